# The host's own pieces, and the host program itself for the tests that run
# it (headless, and in a window under Xvfb).
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/FrameClock.cpp ${CMAKE_SOURCE_DIR}/host/HostOptions.cpp
               ${CMAKE_SOURCE_DIR}/host/AtlasAllowList.cpp ${CMAKE_SOURCE_DIR}/host/AtlasChecks.cpp
               ${CMAKE_SOURCE_DIR}/host/AtlasSight.cpp)
target_link_libraries(${target} PRIVATE zuze_render)
if(TARGET zuze_host)
  add_dependencies(${target} zuze_host)
  target_compile_definitions(${target} PRIVATE ZUZE_HOST_BINARY="$<TARGET_FILE:zuze_host>")
endif()
# The host program's bridge answers purchases and sign-ins through the JNI entry points,
# on the JVM of the harness.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/HostBillingBridge.cpp ${CMAKE_SOURCE_DIR}/host/HostSignIn.cpp
               ${CMAKE_SOURCE_DIR}/host/HostJvm.cpp
               ${CMAKE_SOURCE_DIR}/host/NodeWatch.cpp)
zuze_use_jvm(${target})
# A window run waits on the host's reports, not on the clock: on a machine
# busy with a whole parallel suite (a sanitizer build above all) one run can
# take several minutes.
set(test_timeout 900)
