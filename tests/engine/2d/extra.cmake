# The image tests build PNG chunks by hand and need zlib's crc32.
find_package(ZLIB REQUIRED)
target_link_libraries(${target} PRIVATE ZLIB::ZLIB)
