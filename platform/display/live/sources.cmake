# The live display: an SDL2 window showing the screen, with mouse, keyboard and
# the speaker's tone. Left out when SDL2 is not installed (headless only then).
find_package(SDL2 CONFIG QUIET GLOBAL)
if(SDL2_FOUND)
  target_sources(w16_display PRIVATE ${CMAKE_CURRENT_LIST_DIR}/live.cpp)
  if(TARGET SDL2::SDL2)
    target_link_libraries(w16_display PUBLIC SDL2::SDL2)
  else()
    target_include_directories(w16_display PRIVATE ${SDL2_INCLUDE_DIRS})
    target_link_libraries(w16_display PUBLIC ${SDL2_LIBRARIES})
  endif()
endif()
