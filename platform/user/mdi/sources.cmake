# MDI frame, client and children, compiled into w16_user.
target_sources(w16_user PRIVATE ${CMAKE_CURRENT_LIST_DIR}/mdi.cpp)
