# Purchases and videos through the real JNI entry points: this program links
# the shared game library that the JVM loads.
zuze_use_jvm_with_shared_library(${target})
