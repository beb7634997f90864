#pragma once
// Packaged progression files for a test: a temporary folder outside the
// writable directory, first in the search path, standing for the packaged
// assets (the progression reads its data from there only).

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace wordhunt_test {

class PackagedFiles {
public:
    PackagedFiles() : m_dir(engine::test::makeTempDir("zuze-packaged-")) {
        engine::FileUtils::getInstance()->addSearchPath(m_dir, true);
    }
    ~PackagedFiles() { engine::test::removeTree(m_dir); }
    PackagedFiles(const PackagedFiles&) = delete;
    PackagedFiles& operator=(const PackagedFiles&) = delete;

    void write(const std::string& name, const std::string& text) const {
        const std::string path = m_dir + name;
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path)) << path;
    }
    const std::string& dir() const { return m_dir; }

private:
    std::string m_dir;
};

}  // namespace wordhunt_test
