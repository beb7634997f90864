# The popup tests record the bridge with the host's recording bridge.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/HostBridge.cpp)
