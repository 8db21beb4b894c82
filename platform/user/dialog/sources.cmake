# The dialog manager and message boxes, compiled into w16_user.
target_sources(w16_user PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dlgnav.cpp
  ${CMAKE_CURRENT_LIST_DIR}/msgbox.cpp)
