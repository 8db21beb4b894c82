# The standard control classes, the caret and the clipboard, compiled into w16_user.
set(W16_CONTROLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caret.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combobox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/static.cpp)
list(APPEND W16_USER_SOURCES ${W16_CONTROLS_SOURCES})
target_sources(w16_user PRIVATE ${W16_CONTROLS_SOURCES})
target_include_directories(w16_user PRIVATE ${CMAKE_CURRENT_LIST_DIR})
