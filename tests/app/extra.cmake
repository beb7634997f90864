# The app-shell tests read the host's options.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/HostOptions.cpp)

# The main program from an empty writable directory: launch, splash, hub,
# a trip to the background and back, in real time.
if(TARGET zuze_host)
  set(_host_dir ${CMAKE_BINARY_DIR}/host-test-writable)
  add_test(NAME HostRunReachesTheHub
           COMMAND sh -c "rm -rf '${_host_dir}' && '$<TARGET_FILE:zuze_host>' --writable '${_host_dir}' --headless 3 --background-at 1.5 --foreground-at 2 --tree --bridge-log")
  set_tests_properties(HostRunReachesTheHub PROPERTIES
    TIMEOUT 60
    ENVIRONMENT "ZUZE_ASSETS=${ZUZE_ASSETS_DIR}"
    PASS_REGULAR_EXPRESSION "back to the foreground.*running scene +GamesVemba.*hand-over to hub +after")
endif()
