# A popup opening is drawn as the window draws it.
target_link_libraries(${target} PRIVATE zuze_render)
