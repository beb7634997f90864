# The unlock and hand-off tests run the Android bridge against the Java
# stand-ins of the app, so this program starts a JVM.
zuze_use_jvm(${target})
