# The app-shell tests that watch what the hooks hand to the Java side
# (analytics events, breadcrumbs, the foreground mark) start a JVM; the
# bridge itself stays the host's recording bridge.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/HostBridge.cpp
                                 ${CMAKE_SOURCE_DIR}/host/HostOptions.cpp)
zuze_use_jvm(${target})
