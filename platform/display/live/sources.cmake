# The live display: an SDL2 window showing the screen, with mouse, keyboard and
# the speaker's tone (SDL2, which scripts/install-deps installs). SDL2 is opened
# at run time, when the live display is chosen: only its headers are used here.
find_package(SDL2 CONFIG REQUIRED GLOBAL)
target_sources(w16_display PRIVATE ${CMAKE_CURRENT_LIST_DIR}/live.cpp)
target_include_directories(w16_display PRIVATE $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(w16_display PRIVATE $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_COMPILE_DEFINITIONS>)
target_link_libraries(w16_display PUBLIC ${CMAKE_DL_LIBS})
