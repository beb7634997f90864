# The game library, one static library per layer. A layer links only the
# layers below it, so the dependencies run one way:
#
#   engine -> base -> platform -> backend -> common -> stats -> popups
#          -> games (the shared pieces) -> wordhunt, games/<game> -> hub -> app
#
# base is the part of common/ every layer reads (the program-wide globals,
# the language names, the game table). Where a lower layer must reach a
# higher one, it names the call in a hook (platform/PlatformHooks.h,
# backend/BackendHooks.h) and the higher layer installs the handler as it
# loads (its InstalledHooks.cpp).
#
# zuze_layer_check_<layer> links each layer whole, with only what lies
# below it and no unresolved symbol allowed: a call upward fails the build.

set(ZUZE_BASE_SOURCES
  ${CMAKE_SOURCE_DIR}/common/Globals.cpp
  ${CMAKE_SOURCE_DIR}/common/LanguageNames.cpp
  ${CMAKE_SOURCE_DIR}/common/GameTable.cpp)

set(ZUZE_GAME_LIBRARIES "")

# zuze_layer(NAME name SOURCES files... BELOW libraries...)
function(zuze_layer)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;BELOW" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_BELOW})
  set(ZUZE_GAME_LIBRARIES ${ZUZE_GAME_LIBRARIES} ${ARG_NAME} PARENT_SCOPE)
endfunction()

# The sources of one folder (and its subfolders).
function(zuze_folder_sources out folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

zuze_layer(NAME zuze_base SOURCES ${ZUZE_BASE_SOURCES} BELOW zuze_engine)
zuze_folder_sources(_srcs platform)
zuze_layer(NAME zuze_platform SOURCES ${_srcs} BELOW zuze_base)
zuze_folder_sources(_srcs backend)
zuze_layer(NAME zuze_backend SOURCES ${_srcs} BELOW zuze_platform)
zuze_folder_sources(_srcs common)
list(REMOVE_ITEM _srcs ${ZUZE_BASE_SOURCES})
zuze_layer(NAME zuze_common SOURCES ${_srcs} BELOW zuze_backend)
zuze_folder_sources(_srcs stats)
zuze_layer(NAME zuze_stats SOURCES ${_srcs} BELOW zuze_common)

# The games open popups; a popup that opens a game goes through a
# registration the game installs. The games stand side by side.
set(_games "")
zuze_folder_sources(_srcs popups)
zuze_layer(NAME zuze_popups SOURCES ${_srcs} BELOW zuze_stats)
# What games/ holds beside the game folders is shared by the games, word
# hunt among them: the HUD pieces, the betting layer, the match-result
# card and the taunt panel of the word games.
file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*.cpp)
zuze_layer(NAME zuze_games SOURCES ${_srcs} BELOW zuze_popups)
zuze_folder_sources(_srcs wordhunt)
zuze_layer(NAME zuze_wordhunt SOURCES ${_srcs} BELOW zuze_games)
file(GLOB _game_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*)
foreach(dir ${_game_dirs})
  if(IS_DIRECTORY ${dir})
    get_filename_component(game ${dir} NAME)
    zuze_folder_sources(_srcs games/${game})
    zuze_layer(NAME zuze_games_${game} SOURCES ${_srcs} BELOW zuze_games)
  endif()
endforeach()
if(TARGET zuze_wordhunt)
  list(APPEND _games zuze_wordhunt)
endif()
foreach(lib ${ZUZE_GAME_LIBRARIES})
  if(lib MATCHES "^zuze_games")
    list(APPEND _games ${lib})
  endif()
endforeach()

zuze_folder_sources(_srcs hub)
zuze_layer(NAME zuze_hub SOURCES ${_srcs} BELOW ${_games})
zuze_folder_sources(_srcs app)
zuze_layer(NAME zuze_app SOURCES ${_srcs} BELOW zuze_hub)

# Every static library, for the shared game library (cmake/GameLibrary.cmake).
set(ZUZE_ARCHIVES ${ZUZE_GAME_LIBRARIES} zuze_engine)

# Programs (the host, tests, benchmarks) take every object of every layer:
# the hook installers are reached by no call.
add_library(zuze_library INTERFACE)
set(_archives "")
foreach(lib ${ZUZE_GAME_LIBRARIES})
  list(APPEND _archives $<TARGET_FILE:${lib}>)
endforeach()
target_link_libraries(zuze_library INTERFACE
  -Wl,--whole-archive ${_archives} -Wl,--no-whole-archive ${ZUZE_GAME_LIBRARIES} zuze_engine)
set(ZUZE_LIBRARIES zuze_library)

# The one-way check.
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
