# vx_add_resources(TARGET SCRIPT): compiles a resource script (and the images
# and scripts it names) into TARGET. The tool re-runs when any of them changes
# (it writes a depfile). One script per target; use `include` to share.
function(vx_add_resources target script)
  get_filename_component(script_abs ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(script_name ${script} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_res.cpp)
  set(dep ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_res.d)
  add_custom_command(
    OUTPUT ${out}
    COMMAND vxrc ${script_abs} ${out} ${dep}
    DEPENDS vxrc ${script_abs}
    DEPFILE ${dep}
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${W16_INCLUDE})
endfunction()
