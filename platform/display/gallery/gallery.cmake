# gallery: every standard control, a menu bar, a dialog from a template, a message
# box and an MDI frame with two children. Headless, it tours them and writes a
# screenshot of each step into the directory named on its command line.
add_executable(gallery ${CMAKE_CURRENT_LIST_DIR}/gallery.cpp)
vx_warnings(gallery)
target_link_libraries(gallery PRIVATE win16main)
vx_add_resources(gallery ${CMAKE_CURRENT_LIST_DIR}/gallery.rc)
