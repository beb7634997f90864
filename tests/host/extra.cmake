# The host's own pieces, and the host program itself for the tests that run
# it (headless, and in a window under Xvfb).
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/FrameClock.cpp ${CMAKE_SOURCE_DIR}/host/HostOptions.cpp)
if(TARGET zuze_host)
  add_dependencies(${target} zuze_host)
  target_compile_definitions(${target} PRIVATE ZUZE_HOST_BINARY="$<TARGET_FILE:zuze_host>")
endif()
