# The scene tests draw frames as the host does, so a screen handed over
# waits for its pictures as it does there.
target_link_libraries(${target} PRIVATE zuze_render)
