# The stake popup tests draw frames to count the pictures a drawing made.
target_link_libraries(${target} PRIVATE zuze_render)
