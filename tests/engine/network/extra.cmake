# The TLS test runs an HTTPS loopback server, which calls libssl directly.
target_link_libraries(${target} PRIVATE OpenSSL::SSL)
