#pragma once
// The packaged assets with some files replaced, for a test of what a game
// does when no copy of a file is usable: readers pass over a damaged copy
// in the writable directory for the packaged one, so only a packaged file
// damaged as well leaves them with nothing. A temporary resource root
// mirrors the real one through symbolic links, with the replaced files
// written in it; the real root comes back when the object goes.
//
//   engine::test::ReplacedAssets assets;
//   assets.replace("QZ_leveldata/Q_English_1.json", "[]");

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace test {

class ReplacedAssets {
public:
    ReplacedAssets()
        : m_real(FileUtils::getInstance()->getDefaultResourceRootPath()), m_root(makeTempDir("zuze-assets-")) {
        mirror(m_real, m_root);
        FileUtils::getInstance()->setDefaultResourceRootPath(m_root);
    }
    ~ReplacedAssets() {
        FileUtils::getInstance()->setDefaultResourceRootPath(m_real);
        removeTree(m_root);  // removes the links, never what they point at
    }
    ReplacedAssets(const ReplacedAssets&) = delete;
    ReplacedAssets& operator=(const ReplacedAssets&) = delete;

    // name (relative to the root) holds text from now on.
    void replace(const std::string& name, const std::string& text) {
        std::string folder = m_root;
        std::string realFolder = m_real;
        std::size_t from = 0;
        for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', from)) {
            const std::string part = name.substr(from, slash - from);
            const std::string linked = folder + part;
            // A linked folder becomes a real one of links, so that writing
            // in it never reaches the packaged files.
            if (std::filesystem::is_symlink(linked)) {
                std::filesystem::remove(linked);
                std::filesystem::create_directory(linked);
                mirror(realFolder + part + "/", linked + "/");
            }
            folder = linked + "/";
            realFolder += part + "/";
            from = slash + 1;
        }
        const std::string path = m_root + name;
        std::error_code ec;
        std::filesystem::remove(path, ec);
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path)) << path;
    }

private:
    static void mirror(const std::string& from, const std::string& to) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
            std::filesystem::create_symlink(entry.path(), to + entry.path().filename().string(), ec);
        }
    }

    std::string m_real;
    std::string m_root;
};

}  // namespace test
}  // namespace engine
