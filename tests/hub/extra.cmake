zuze_use_jvm(${target})
