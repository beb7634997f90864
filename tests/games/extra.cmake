# The table of every game drives the quiz too, on its packaged question
# files: the quiz folder's own rule makes them.
include(${CMAKE_SOURCE_DIR}/tests/games/quiz/extra.cmake)
