# The app-shell tests that watch what the hooks hand to the Java side
# (analytics events, breadcrumbs, the foreground mark) start a JVM; the
# bridge itself stays the scripted test bridge.
zuze_use_jvm(${target})
