# The live display: an SDL2 window showing the screen, with mouse, keyboard and
# the speaker's tone (SDL2, which scripts/install-deps installs).
find_package(SDL2 CONFIG REQUIRED GLOBAL)
target_sources(w16_display PRIVATE ${CMAKE_CURRENT_LIST_DIR}/live.cpp)
target_link_libraries(w16_display PUBLIC SDL2::SDL2)
