# vx_control_library(NAME VXTREE SOURCES ... [RESOURCES script] [TITLE "..."] [VERSION "..."])
#
# One control library: the ELF shared object ${VX_VBX_DIR}/NAME.VBX, built with
# hidden visibility (only VXAPI entry points are exported), with the per-control
# module of common/ compiled in, and linked against win16 and win16dll only.
# The resources every library carries (palette bitmaps 8000, 8001, 8003, 8006,
# the icon MAIN and the ABOUT dialog with TITLE and VERSION) are added from
# common/resources; RESOURCES names the library's own script, if it has one.
# A library that exports GETCONTROLCOLOR adds the compile definition
# VX_EXPORT_GETCONTROLCOLOR to its target.

set(VX_COMMON_DIR ${CMAKE_CURRENT_LIST_DIR}/../common)
get_filename_component(VX_COMMON_DIR ${VX_COMMON_DIR} ABSOLUTE)
set(VX_COMMON_SOURCES
  ${VX_COMMON_DIR}/src/hostcalls.cpp
  ${VX_COMMON_DIR}/src/frame.cpp
  ${VX_COMMON_DIR}/src/border.cpp
  ${VX_COMMON_DIR}/src/picture.cpp)

function(vx_control_library)
  cmake_parse_arguments(V "" "NAME;RESOURCES;TITLE;VERSION" "SOURCES" ${ARGN})
  if(NOT V_NAME MATCHES "^VX[A-Z0-9_]+$")
    message(FATAL_ERROR "vx_control_library: NAME must be the upper-case file name, e.g. VXTREE")
  endif()
  string(SUBSTRING ${V_NAME} 2 -1 rest)
  set(class "vx${rest}")
  if(NOT DEFINED V_TITLE)
    set(V_TITLE "${class} Custom Control")
  endif()
  if(NOT DEFINED V_VERSION)
    set(V_VERSION "Version 1.0")
  endif()

  add_library(${V_NAME} SHARED ${V_SOURCES} ${VX_COMMON_SOURCES})
  set_target_properties(${V_NAME} PROPERTIES
    PREFIX "" SUFFIX ".VBX" OUTPUT_NAME ${V_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${VX_VBX_DIR}
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  vx_warnings(${V_NAME})
  target_include_directories(${V_NAME} PRIVATE ${VX_COMMON_DIR}/include)
  target_link_libraries(${V_NAME} PRIVATE vxhost_contract win16)
  if(TARGET win16dll)
    target_link_libraries(${V_NAME} PRIVATE win16dll)
  endif()
  if(NOT VX_SANITIZE)
    target_link_options(${V_NAME} PRIVATE -Wl,-z,defs)
  endif()

  # The common resources, with this library's caption, title and version, and
  # the library's own script included after them.
  if(COMMAND vx_add_resources)
    set(VX_ABOUT_CAPTION "About ${class}.vbx Custom Control")
    set(VX_ABOUT_TITLE "${V_TITLE}")
    set(VX_ABOUT_VERSION "${V_VERSION}")
    set(VX_COMMON_RES "${VX_COMMON_DIR}/resources")
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${V_NAME}.rc)
    configure_file(${VX_COMMON_DIR}/resources/about.rc.in ${script}.in @ONLY)
    file(READ ${script}.in text)
    if(V_RESOURCES)
      get_filename_component(own ${V_RESOURCES} ABSOLUTE)
      string(APPEND text "\ninclude \"${own}\"\n")
    endif()
    file(WRITE ${script}.tmp "${text}")
    file(COPY_FILE ${script}.tmp ${script} ONLY_IF_DIFFERENT)
    vx_add_resources(${V_NAME} ${script})
  endif()
endfunction()
