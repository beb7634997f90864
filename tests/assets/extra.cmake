# The packaged-asset tests play the generated word-hunt puzzles; the
# generator writes them (from WordNet and the tables) before the program is
# built, as scripts/setup does, again only when their sources changed.
if(NOT TARGET zuze_puzzles)
  add_custom_target(zuze_puzzles
    COMMAND ${Python3_EXECUTABLE} -S ${CMAKE_SOURCE_DIR}/scripts/generate puzzles
    COMMENT "Writing word-hunt puzzle files"
    VERBATIM)
endif()
add_dependencies(${target} zuze_puzzles)

# The art-set walk opens the screens the host opens.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/HostScreens.cpp)
