/*
 * Reads, replaces and probes files under the test's writable path, byte for byte. readFile gives
 * an empty string for a missing file too, so only fileExists tells a missing file from an empty
 * one.
 */
#include "tests/backend/BackendTest.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace backend_test {

std::string BackendTest::readFile(const std::string& name) const {
    std::ifstream in(writablePath() + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void BackendTest::writeFile(const std::string& name, const std::string& content) const {
    std::ofstream out(writablePath() + name, std::ios::binary | std::ios::trunc);
    out << content;
}

bool BackendTest::fileExists(const std::string& name) const {
    struct stat st;
    return ::stat((writablePath() + name).c_str(), &st) == 0;
}

}  // namespace backend_test
