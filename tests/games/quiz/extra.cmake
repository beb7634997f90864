# The quiz tests play the packaged question files and daily samples; the
# generator writes them from the tables before the program is built, again
# only when their sources changed.
if(NOT TARGET zuze_quiz_content)
  add_custom_target(zuze_quiz_content
    COMMAND ${Python3_EXECUTABLE} -S ${CMAKE_SOURCE_DIR}/scripts/generate quiz
    COMMENT "Writing the quiz question files"
    VERBATIM)
endif()
add_dependencies(${target} zuze_quiz_content)
# The home's captions are measured as the window shapes and draws them.
target_link_libraries(${target} PRIVATE zuze_render)
