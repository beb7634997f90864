# The game library, one static library per layer. A layer links only the
# layers below it, so the dependencies run one way:
#
#   engine -> base -> platform -> backend -> common -> stats -> popups
#          -> games (games/shared_word, games/shared_board) -> games/<game>
#          -> hub -> app
#
# base/ is what every layer reads (the program-wide globals, the language
# names, the game table). games/shared_word/ holds the pieces the word
# games' screens share (snakes and ludo use four of them too),
# games/shared_board/ those of the board games; every other folder of
# games/ is a game, side by side with the others. Where a
# lower layer must reach a higher one, it names the call in a hook
# (platform/PlatformHooks.h, backend/BackendHooks.h) and the higher layer
# installs the handler as it loads (its InstalledHooks.cpp).
#
# <layer>_check (zuze_base_check, ...) links each layer whole, with only
# what lies below it and no unresolved symbol allowed: a call upward fails
# the build of an unsanitized tree.
# The same order, written to ${CMAKE_BINARY_DIR}/layers.txt (a layer, its
# folders, the layers right below it), is what scripts/check-layers reads
# (the layer_includes test): an include from a layer to one above it or
# beside it fails.

set(ZUZE_GAME_LIBRARIES "")

# zuze_layer_table(name "folders" "below"): one line of layers.txt.
function(zuze_layer_table name folders below)
  string(REPLACE ";" "," folders "${folders}")
  string(REPLACE ";" "," below "${below}")
  set_property(GLOBAL APPEND PROPERTY ZUZE_LAYER_TABLE "${name}|${folders}|${below}")
endfunction()

# zuze_layer(NAME name FOLDERS folders... BELOW libraries...): the sources
# of its folders (and their subfolders).
function(zuze_layer)
  cmake_parse_arguments(ARG "" "NAME" "FOLDERS;BELOW" ${ARGN})
  set(srcs "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${folder_srcs})
  endforeach()
  zuze_layer_table(${ARG_NAME} "${ARG_FOLDERS}" "${ARG_BELOW}")
  if(NOT srcs)
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${srcs})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_BELOW})
  set(ZUZE_GAME_LIBRARIES ${ZUZE_GAME_LIBRARIES} ${ARG_NAME} PARENT_SCOPE)
endfunction()

# The engine and the desktop's drawing and sound (CMakeLists.txt).
zuze_layer_table(zuze_engine "engine" "")
zuze_layer_table(zuze_render "engine/render" "zuze_engine")
zuze_layer_table(zuze_desktop_audio "engine/audio/desktop" "zuze_engine")

zuze_layer(NAME zuze_base FOLDERS base BELOW zuze_engine)
zuze_layer(NAME zuze_platform FOLDERS platform BELOW zuze_base)
zuze_layer(NAME zuze_backend FOLDERS backend BELOW zuze_platform)
zuze_layer(NAME zuze_common FOLDERS common BELOW zuze_backend)
zuze_layer(NAME zuze_stats FOLDERS stats BELOW zuze_common)

# The games open popups; a popup that opens a game goes through a
# registration the game installs. The games stand side by side.
zuze_layer(NAME zuze_popups FOLDERS popups BELOW zuze_stats)
set(_shared games/shared_word games/shared_board)
zuze_layer(NAME zuze_games FOLDERS ${_shared} BELOW zuze_popups)
set(_games "")
file(GLOB _game_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*)
foreach(dir ${_game_dirs})
  get_filename_component(game ${dir} NAME)
  if(IS_DIRECTORY ${dir} AND NOT "games/${game}" IN_LIST _shared)
    zuze_layer(NAME zuze_games_${game} FOLDERS games/${game} BELOW zuze_games)
    if(TARGET zuze_games_${game})
      list(APPEND _games zuze_games_${game})
    endif()
  endif()
endforeach()

zuze_layer(NAME zuze_hub FOLDERS hub BELOW ${_games})
zuze_layer(NAME zuze_app FOLDERS app BELOW zuze_hub)

get_property(_table GLOBAL PROPERTY ZUZE_LAYER_TABLE)
list(JOIN _table "\n" _table)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${_table}\n" @ONLY)

# Every static library, for the shared game library (cmake/GameLibrary.cmake).
set(ZUZE_ARCHIVES ${ZUZE_GAME_LIBRARIES} zuze_engine)

# Programs (the host, tests, benchmarks, fuzz targets) link the game library
# as the app loads it, libzuze_game.so (cmake/GameLibrary.cmake), which holds
# every object of every layer, the hook installers that no call reaches
# included. Each program linking its own copy of the layers would put one
# such copy on disk per program, some forty of them in a test tree. The
# include folders and the libraries a program calls itself (SQLite, curl...)
# come along from the engine.
add_library(zuze_library INTERFACE)
target_link_libraries(zuze_library INTERFACE zuze_game ${ZUZE_ENGINE_DEPENDENCIES})
target_include_directories(zuze_library INTERFACE
  $<TARGET_PROPERTY:zuze_engine,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(zuze_library INTERFACE
  $<TARGET_PROPERTY:zuze_engine,INTERFACE_COMPILE_DEFINITIONS>)
set(ZUZE_LIBRARIES zuze_library)

# The one-way check. A sanitized tree links the same objects, so it leaves
# the check to the plain tree (each layer's library is as large as the layer
# and all below it).
if(NOT ZUZE_SANITIZE)
  set(_check_source ${CMAKE_BINARY_DIR}/generated/zuze_layer_check.cpp)
  file(CONFIGURE OUTPUT ${_check_source}
    CONTENT "// A layer linked on its own, with only the layers below it.\n")
  foreach(lib ${ZUZE_GAME_LIBRARIES})
    add_library(${lib}_check SHARED ${_check_source})
    set_target_properties(${lib}_check PROPERTIES
      OUTPUT_NAME ${lib}_check LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-check)
    target_link_libraries(${lib}_check PRIVATE -Wl,--whole-archive ${lib} -Wl,--no-whole-archive ${lib})
    target_link_options(${lib}_check PRIVATE -Wl,--no-undefined)
  endforeach()
endif()
