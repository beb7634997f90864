# The packaged-asset tests play the generated word-hunt puzzles; the
# generator writes them (from WordNet and the tables) before the program is
# built, as scripts/setup does.
if(NOT TARGET zuze_puzzles)
  add_custom_target(zuze_puzzles
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-puzzles --quiet
    COMMENT "Writing word-hunt puzzle files"
    VERBATIM)
endif()
add_dependencies(${target} zuze_puzzles)
