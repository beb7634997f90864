/*
 * Checks engine::FileUtils against real files in a temporary directory made anew for each fixture
 * test. FileUtilsTest puts a packaged root and a writable directory side by side in it, so a test
 * can place the same relative name in either one and see which the lookup picks. Tests of the
 * defaults change the environment through ScopedEnv and then destroy the singleton, so that the
 * next files() call builds an instance without the paths SetUp gave. The safe-name test uses
 * static functions and needs no fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/engine/storage/StorageFixture.h"
#include "tests/support/SyncCounter.h"

using engine::FileUtils;
using storagetest::StorageTest;

namespace {

class FileUtilsTest : public StorageTest {
protected:
    // The base SetUp has to run first: dir() is empty until it has made the temporary directory,
    // and both paths here are built from it.
    void SetUp() override {
        StorageTest::SetUp();
        // A packaged-asset root of our own and the writable directory.
        m_assets = dir() + "assets/";
        // Neither level exists yet, so this also relies on createDirectory making the missing
        // parent, assets/.
        ASSERT_TRUE(files()->createDirectory(m_assets + "LanguageData"));
        m_writable = dir() + "writable/";
        // Replaces the path the base fixture set, which is dir() itself. With a subdirectory of
        // its own, a listing of m_writable does not show assets/.
        files()->setWritablePath(m_writable);
        files()->setDefaultResourceRootPath(m_assets);
    }
    // Both paths end in a slash, so tests append names to them directly.
    std::string m_assets;
    std::string m_writable;
};

// Gives an environment variable another value, or none when value is null, until the end of the
// scope. The environment belongs to the whole process, so without the restore a changed HOME would
// reach the tests that run later.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        // Copied before the variable is changed, because the pointer from getenv may not outlive a
        // setenv or unsetenv of the same name.
        if (old) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    // Tells a variable that was unset from one set to an empty string; m_old is empty in both
    // cases, but the first must be unset again.
    bool m_had = false;
};

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithSlash) {
    std::string nested = dir() + "a/b/c";
    files()->setWritablePath(nested);
    EXPECT_EQ(files()->getWritablePath(), nested + "/");
    EXPECT_TRUE(files()->isDirectoryExist(nested));
    // Removed behind our back: asking again makes it again.
    files()->removeDirectory(nested);
    // The getter does the creating, so it has to be called before the directory check below.
    EXPECT_EQ(files()->getWritablePath(), nested + "/");
    EXPECT_TRUE(files()->isDirectoryExist(nested));
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir() + "xdg").c_str());
        // Must follow the change of the environment and precede files(): the old instance still
        // holds the writable path from SetUp, which would hide the default.
        FileUtils::destroyInstance();
        EXPECT_EQ(files()->getWritablePath(), dir() + "xdg/zuze/");
        EXPECT_TRUE(files()->isDirectoryExist(dir() + "xdg/zuze"));
    }
    {
        // A relative XDG_DATA_HOME is passed over rather than resolved against the current
        // directory, so the path comes from HOME with .local/share added.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", (dir() + "home").c_str());
        FileUtils::destroyInstance();
        EXPECT_EQ(files()->getWritablePath(), dir() + "home/.local/share/zuze/");
    }
}

TEST_F(FileUtilsTest, DefaultResourceRootComesFromTheEnvironment) {
    ScopedEnv assets("ZUZE_ASSETS", "/some/assets");
    FileUtils::destroyInstance();
    EXPECT_EQ(files()->getDefaultResourceRootPath(), "/some/assets/");
    // Declared while the first ScopedEnv is alive. They are destroyed in reverse order, so this
    // one puts back /some/assets and the first then puts back what was there before the test.
    ScopedEnv none("ZUZE_ASSETS", nullptr);
    FileUtils::destroyInstance();
    EXPECT_EQ(files()->getDefaultResourceRootPath(), std::string(ZUZE_ASSETS_DIR) + "/");
}

TEST_F(FileUtilsTest, WritableDirectoryFirstShadowsPackagedFiles) {
    std::string name = "LanguageData/LanguageData.json";
    ASSERT_TRUE(files()->writeStringToFile("packaged", m_assets + name));
    EXPECT_EQ(files()->fullPathForFilename(name), m_assets + name);

    // The list names the writable directory alone; the packaged root is still tried after it, as
    // the next check shows.
    files()->setSearchPaths({files()->getWritablePath()});
    EXPECT_EQ(files()->fullPathForFilename(name), m_assets + name) << "falls through to the root";
    ASSERT_TRUE(files()->createDirectory(m_writable + "LanguageData"));
    ASSERT_TRUE(files()->writeStringToFile("downloaded", m_writable + name));
    EXPECT_EQ(files()->fullPathForFilename(name), m_writable + name);
    EXPECT_EQ(files()->getStringFromFile(name), "downloaded");
    // The same name must now resolve to the packaged file again, so a lookup that remembered the
    // earlier full path without checking it would fail here.
    files()->removeFile(m_writable + name);
    EXPECT_EQ(files()->getStringFromFile(name), "packaged");
}

TEST_F(FileUtilsTest, SearchPathsResolveAgainstTheRootAndKeepOrder) {
    // Four entries become three: "hd" and "hd/" are the same directory once the slash is added, so
    // the second is dropped, and the empty entry stands for the root itself.
    files()->setSearchPaths({"hd", "/abs/dir", "hd/", ""});
    std::vector<std::string> expected = {m_assets + "hd/", "/abs/dir/", m_assets};
    EXPECT_EQ(files()->getSearchPaths(), expected);

    // True puts the entry before the existing ones, false after them.
    files()->addSearchPath("front", true);
    files()->addSearchPath("/back", false);
    expected = {m_assets + "front/", m_assets + "hd/", "/abs/dir/", m_assets, "/back/"};
    EXPECT_EQ(files()->getSearchPaths(), expected);

    // Relative entries follow a later change of the root.
    files()->setDefaultResourceRootPath(dir() + "other");
    EXPECT_EQ(files()->getSearchPaths()[0], dir() + "other/front/");
    EXPECT_EQ(files()->getSearchPaths()[2], "/abs/dir/");
}

TEST_F(FileUtilsTest, FullPathForFilename) {
    // The directory does not exist yet; a search path is accepted without it and is consulted at
    // lookup time.
    files()->setSearchPaths({"hd"});
    ASSERT_TRUE(files()->createDirectory(m_assets + "hd"));
    ASSERT_TRUE(files()->writeStringToFile("hd", m_assets + "hd/pic.png"));
    ASSERT_TRUE(files()->writeStringToFile("sd", m_assets + "pic.png"));
    ASSERT_TRUE(files()->writeStringToFile("only", m_assets + "only.png"));
    EXPECT_EQ(files()->fullPathForFilename("pic.png"), m_assets + "hd/pic.png");
    EXPECT_EQ(files()->fullPathForFilename("only.png"), m_assets + "only.png");
    EXPECT_EQ(files()->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files()->fullPathForFilename(""), "");
    EXPECT_EQ(files()->fullPathForFilename("hd"), "") << "directories are not files";
    // An absolute path skips the search but must still name an existing file, as the next check
    // shows.
    EXPECT_EQ(files()->fullPathForFilename(m_assets + "only.png"), m_assets + "only.png");
    EXPECT_EQ(files()->fullPathForFilename(m_assets + "nope.png"), "");
    EXPECT_TRUE(files()->isFileExist("pic.png"));
    EXPECT_FALSE(files()->isFileExist("missing.png"));
    EXPECT_TRUE(files()->isDirectoryExist("LanguageData"));
    EXPECT_TRUE(files()->isDirectoryExist(m_assets));
    EXPECT_FALSE(files()->isDirectoryExist("pic.png"));
    // The content "only" is 4 bytes long. A missing file gives -1, which keeps it apart from an
    // empty one, whose size is 0.
    EXPECT_EQ(files()->getFileSize("only.png"), 4);
    EXPECT_EQ(files()->getFileSize("missing.png"), -1);
}

TEST_F(FileUtilsTest, ReadingMissingFilesGivesEmptyResults) {
    EXPECT_EQ(files()->getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(files()->getDataFromFile("missing.bin").empty());
    EXPECT_EQ(files()->getStringFromFile(m_writable + "missing.txt"), "");
    EXPECT_EQ(files()->getStringFromFile("LanguageData"), "") << "a directory";
}

TEST_F(FileUtilsTest, DataRoundTripKeepsEveryByte) {
    std::vector<unsigned char> bytes;
    // Since 7 is odd, i * 7 modulo 256 passes through all 256 byte values before repeating: 0, 7,
    // ... 252, then 3. The data therefore holds zero bytes and line ends, which a text-mode or
    // C-string path would damage.
    for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<unsigned char>(i * 7));
    ASSERT_TRUE(files()->writeDataToFile(bytes, m_writable + "blob"));
    EXPECT_EQ(files()->getDataFromFile(m_writable + "blob"), bytes);
    ASSERT_TRUE(files()->writeStringToFile("", m_writable + "blob"));
    EXPECT_TRUE(files()->isFileExist(m_writable + "blob"));
    EXPECT_EQ(files()->getFileSize(m_writable + "blob"), 0);
}

TEST_F(FileUtilsTest, WritesReplaceAtomicallyAndLeaveNoTemporaryFiles) {
    std::string path = m_writable + "StatsData.json";
    ASSERT_TRUE(files()->writeStringToFile("{\"v\":1}", path));
    ::chmod(path.c_str(), 0600);
    // The replacement has to take over the mode of the file it replaces; a newly created file
    // would normally get its mode from the umask instead of 0600.
    ASSERT_TRUE(files()->writeStringToFile("{\"v\":2}", path));
    EXPECT_EQ(files()->getStringFromFile(path), "{\"v\":2}");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a replaced file keeps its permissions";
    // Comparing the whole listing exposes a temporary file left beside the target under whatever
    // name.
    EXPECT_EQ(files()->listFiles(m_writable), std::vector<std::string>{"StatsData.json"});
}

// A write and a rename are in place when they return; their syncs run on
// the file writer, and waitUntilSynced returns once they are on the disk.
TEST_F(FileUtilsTest, WritesSyncOnTheWriterAndCanBeWaitedFor) {
    const std::string path = m_writable + "saved.json";
    engine::test::SyncCounter syncs;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(files()->writeStringToFile("text " + std::to_string(i), path));
        EXPECT_EQ(files()->getStringFromFile(path), "text " + std::to_string(i));
    }
    ASSERT_TRUE(files()->renameFile(path, m_writable + "moved.json"));
    EXPECT_EQ(files()->getStringFromFile(m_writable + "moved.json"), "text 4");
    EXPECT_EQ(syncs.onThisThread(), 0) << syncs.log();
    // Has to come before the log is copied, as syncs may still be outstanding until it returns.
    EXPECT_TRUE(files()->waitUntilSynced());
    // The last file written, under its last name, and the directory.
    const std::string log = syncs.log();
    EXPECT_NE(log.find(m_writable + "moved.json\n"), std::string::npos) << log;
    // The directory is looked up without its final slash and with a line end after it. So
    // ".../writable" has to end a line, and ".../writable/moved.json" does not count as a match.
    EXPECT_NE(log.find(m_writable.substr(0, m_writable.size() - 1) + "\n"), std::string::npos) << log;
    EXPECT_EQ(syncs.onThisThread(), 0) << log;
    EXPECT_EQ(files()->listFiles(m_writable), std::vector<std::string>{"moved.json"});
}

TEST_F(FileUtilsTest, FailedWritesReturnFalseAndKeepTheOldFile) {
    std::string path = m_writable + "WH_GD";
    ASSERT_TRUE(files()->writeStringToFile("old", path));

    // Missing parent directories are not created by a write; it fails instead.
    EXPECT_FALSE(files()->writeStringToFile("x", m_writable + "no/such/dir/file"));
    EXPECT_FALSE(files()->writeStringToFile("x", ""));
    EXPECT_FALSE(files()->writeStringToFile("x", m_writable));
    ASSERT_TRUE(files()->createDirectory(m_writable + "adir"));
    EXPECT_FALSE(files()->writeStringToFile("x", m_writable + "adir"));
    EXPECT_TRUE(files()->isDirectoryExist(m_writable + "adir"));

    // A full disk: the write fails part way, the old text stays whole.
    bool failed = storagetest::runWithFileSizeLimit(4096, [&] {
        // Runs in a forked child, so the limit does not touch this process, while the file on disk
        // is shared with it. 100000 bytes cannot fit under 4096. The result is negated so that
        // true means the write failed; a crashed child gives false and fails the test as well.
        return !FileUtils::getInstance()->writeStringToFile(std::string(100000, 'n'), path);
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(files()->getStringFromFile(path), "old");
    // Directories are listed along with files, and the order is by byte value: 'W' comes before
    // 'a'.
    EXPECT_EQ(files()->listFiles(m_writable), (std::vector<std::string>{"WH_GD", "adir"}));
}

TEST_F(FileUtilsTest, RemoveRenameAndCreateDirectory) {
    std::string a = m_writable + "a.txt";
    ASSERT_TRUE(files()->writeStringToFile("A", a));
    EXPECT_TRUE(files()->renameFile(m_writable, "a.txt", "b.txt"));
    EXPECT_FALSE(files()->isFileExist(a));
    EXPECT_EQ(files()->getStringFromFile(m_writable + "b.txt"), "A");
    EXPECT_FALSE(files()->renameFile(m_writable, "a.txt", "c.txt")) << "source gone";
    EXPECT_FALSE(files()->renameFile(m_writable, "b.txt", "../escape.txt"));
    // This path leads to the existing b.txt, so the refusal is due to the separators in the name,
    // not to a missing source.
    EXPECT_FALSE(files()->renameFile(m_writable, "../writable/b.txt", "c.txt"));
    EXPECT_TRUE(files()->isFileExist(m_writable + "b.txt"));

    ASSERT_TRUE(files()->writeStringToFile("C", m_writable + "c.txt"));
    EXPECT_TRUE(files()->renameFile(m_writable + "b.txt", m_writable + "c.txt")) << "replaces the target";
    EXPECT_EQ(files()->getStringFromFile(m_writable + "c.txt"), "A");

    EXPECT_TRUE(files()->removeFile(m_writable + "c.txt"));
    EXPECT_FALSE(files()->removeFile(m_writable + "c.txt"));
    EXPECT_FALSE(files()->removeFile(m_writable)) << "not for directories";

    EXPECT_TRUE(files()->createDirectory(m_writable + "x/y/z/"));
    EXPECT_TRUE(files()->isDirectoryExist(m_writable + "x/y/z"));
    EXPECT_TRUE(files()->createDirectory(m_writable + "x/y")) << "already there";
    ASSERT_TRUE(files()->writeStringToFile("f", m_writable + "file"));
    EXPECT_FALSE(files()->createDirectory(m_writable + "file/sub"));
    // x still contains y/z, so the removal has to be recursive.
    EXPECT_TRUE(files()->removeDirectory(m_writable + "x"));
    EXPECT_FALSE(files()->isDirectoryExist(m_writable + "x"));
}

TEST_F(FileUtilsTest, ListFilesIsSortedAndEmptyForMissingDirectories) {
    // Written out of order, so that the sorted result cannot come from creation order.
    for (const char* n : {"b", "a", "c"}) ASSERT_TRUE(files()->writeStringToFile(n, m_writable + n));
    EXPECT_EQ(files()->listFiles(m_writable), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(files()->listFiles(m_writable + "none").empty());
}

TEST(FileUtilsSafePath, RefusesSeparatorsDotsAndNul) {
    struct Case {
        std::string component;
        bool safe;
    };
    // Dots are refused only as the whole name: "a..b" and ".hidden" pass, "." and ".." do not. The
    // last case gives its length of 3, because a plain literal would end at the zero byte and
    // become the harmless name "a".
    const Case cases[] = {
        {"HINDI", true},
        {"ACTIVE_GAME_BANGLA.json", true},
        {"1234567890", true},
        {".hidden", true},
        {"a..b", true},
        {"\xe0\xa4\xb9\xe0\xa4\xbf", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/etc", false},
        {"..\\x", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        EXPECT_EQ(FileUtils::isSafePathComponent(c.component), c.safe);
        // A refused name gives an empty string, so callers have to test for that before using the
        // path.
        std::string joined = FileUtils::joinSafe("/w/", c.component);
        EXPECT_EQ(joined, c.safe ? "/w/" + c.component : "");
    }
    EXPECT_EQ(FileUtils::joinSafe("/w", "f"), "/w/f");
    // An empty base gets no slash; "/f" would be an absolute path.
    EXPECT_EQ(FileUtils::joinSafe("", "f"), "f");
}

TEST_F(FileUtilsTest, PlistHelpersReadThroughTheSearchPath) {
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict><key>name</key><string>fire</string>"
        "<key>count</key><integer>3</integer></dict></plist>";
    ASSERT_TRUE(files()->writeStringToFile(plist, m_assets + "fire.plist"));
    ASSERT_TRUE(files()->writeStringToFile("<plist><array><true/></array></plist>", m_assets + "list.plist"));
    // Cut off before its closing tags: the parse must give an empty map, not the part read so far.
    ASSERT_TRUE(files()->writeStringToFile("<plist><dict><key>x</key>", m_assets + "bad.plist"));

    engine::ValueMap map = files()->getValueMapFromFile("fire.plist");
    EXPECT_EQ(map["name"].asString(), "fire");
    EXPECT_EQ(map["count"].asInt(), 3);
    EXPECT_TRUE(files()->getValueMapFromFile("bad.plist").empty());
    EXPECT_TRUE(files()->getValueMapFromFile("missing.plist").empty());
    EXPECT_TRUE(files()->getValueMapFromFile("list.plist").empty()) << "root is an array";
    ASSERT_EQ(files()->getValueVectorFromFile("list.plist").size(), 1u);
    EXPECT_TRUE(files()->getValueVectorFromFile("fire.plist").empty());
    // The same text parsed from memory, with its length passed along; the two entries are name and
    // count.
    EXPECT_EQ(files()->getValueMapFromData(plist.data(), plist.size()).size(), 2u);
    EXPECT_TRUE(files()->getValueMapFromData(nullptr, 0).empty());
}

}  // namespace
