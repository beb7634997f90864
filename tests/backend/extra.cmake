# The wire-format tests read a device id and a build version from the Java
# stand-ins, so this program starts a JVM.
zuze_use_jvm(${target})
