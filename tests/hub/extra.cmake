zuze_use_jvm(${target})
# The tile names are measured as the window shapes them.
target_link_libraries(${target} PRIVATE zuze_render)
