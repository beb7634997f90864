zuze_use_jvm_with_shared_library(${target})
