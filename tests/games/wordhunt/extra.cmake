# The clue is measured as the window shapes and draws it.
target_link_libraries(${target} PRIVATE zuze_render)
