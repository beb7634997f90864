# The drawing tests draw with the desktop renderer.
target_link_libraries(${target} PRIVATE zuze_render)
