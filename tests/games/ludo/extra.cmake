# The play-screen tests look at the drawn frame round the coins.
target_link_libraries(${target} PRIVATE zuze_render)
