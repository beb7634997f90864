# The game library as the app loads it: one shared library, libzuze_game.so,
# made of every static library whole (nothing is dropped for being unused
# here, since Java reaches the library only through its exported
# Java_com_orvane_zandri_* entry points and JNI_OnLoad).

set(_zuze_game_source ${CMAKE_BINARY_DIR}/generated/zuze_game_library.cpp)
file(CONFIGURE OUTPUT ${_zuze_game_source}
  CONTENT "// The shared game library is made of the static libraries alone.\n")

add_library(zuze_game SHARED ${_zuze_game_source})
set_target_properties(zuze_game PROPERTIES OUTPUT_NAME zuze_game
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
# Every object of every static library goes in; their own dependencies
# (curl, SQLite, ...) follow as usual.
target_link_libraries(zuze_game PRIVATE
  -Wl,--whole-archive ${ZUZE_ARCHIVES} -Wl,--no-whole-archive)
# As on a phone, where the loader refuses a library with an unresolved
# symbol, every reference must be satisfied when the library is linked.
# Under clang's sanitizers the runtime lives in the program alone, so a
# library's references to it stay open until the program loads it.
if(NOT (ZUZE_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
  target_link_options(zuze_game PRIVATE -Wl,--no-undefined)
endif()
