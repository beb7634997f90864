// Runs scripts/make-placeholders on a table of its own and reads the
// pictures back through the engine.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/2d/Image.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The table and the assets directory both lie under the writable path, so the script never touches
// the project's own pictures.
class PlaceholderScriptTest : public test::EngineTest {
protected:
    // Gives the script's exit code, or -1 if the command did not exit normally. Its error output
    // is dropped, so the rows it rejects on purpose do not fill the test log.
    int run(const std::string& table, const std::string& extra = "") {
        const std::string cmd = std::string("python3 ") + ZUZE_TEST_SOURCE_DIR + "/scripts/make-placeholders --quiet --assets " +
                                writablePath() + "assets --table " + table + " " + extra + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The stream is a temporary that is closed at the end of its statement, so the text is on disk
    // before the path is returned. The name is fixed: a second call in a test replaces the first
    // table.
    std::string writeTable(const std::string& text) {
        const std::string path = writablePath() + "table.tsv";
        std::ofstream(path) << text;
        return path;
    }
    // Nanoseconds, because a rerun can easily fall within the same second as the first run. A
    // missing file gives -1.
    static long mtimeNs(const std::string& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return -1;
        return static_cast<long>(st.st_mtim.tv_sec) * 1000000000L + st.st_mtim.tv_nsec;
    }
};

TEST_F(PlaceholderScriptTest, WritesMissingPicturesOfTheListedSizesAndKeepsGoodOnes) {
    // The tests need a Python interpreter; without one they are skipped instead of failing.
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    // Columns are parted by tabs: path, width, height and an optional colour. A comment, an empty
    // line, a row without columns and a path leading out of the assets directory are mixed in with
    // three good rows.
    const std::string table = writeTable(
        "# comment\n"
        "\n"
        "ui/Popupbg.png\t700\t500\tffffffff\n"
        "ui/deep/Tile.png\t90\t90\n"
        "photo.jpg\t33\t44\t102030\n"
        "bad row\n"
        "../escape.png\t5\t5\n");
    EXPECT_EQ(run(table), 0);  // bad rows are reported, not fatal
    EXPECT_NE(run(table, "--strict"), 0);

    const std::string assets = writablePath() + "assets/";
    // The second path lies two directories deep, so the script has to create missing directories
    // on its way.
    const struct { const char* path; int w, h; } expected[] = {
        {"ui/Popupbg.png", 700, 500}, {"ui/deep/Tile.png", 90, 90}, {"photo.jpg", 33, 44}};
    for (const auto& e : expected) {
        Image image;
        ASSERT_TRUE(image.initWithImageFile(assets + e.path)) << e.path;
        EXPECT_EQ(image.getWidth(), e.w);
        EXPECT_EQ(image.getHeight(), e.h);
    }
    // Had the last row been followed, the picture would lie beside the assets directory, not in
    // it.
    std::ifstream escaped(writablePath() + "escape.png");
    EXPECT_FALSE(escaped.good());

    // A rerun leaves a picture of the right size alone and rewrites one of
    // the wrong size.
    const long before = mtimeNs(assets + "ui/deep/Tile.png");
    ASSERT_TRUE(writeSolidPng(assets + "ui/Popupbg.png", 3, 3, 0, 0, 0));
    EXPECT_EQ(run(table), 0);
    // An unchanged time shows that the file was not written at all; comparing its contents would
    // not tell that from a rewrite with the same bytes.
    EXPECT_EQ(mtimeNs(assets + "ui/deep/Tile.png"), before);
    int w = 0, h = 0;
    ASSERT_TRUE(Image::readImageSizeFromFile(assets + "ui/Popupbg.png", w, h));
    EXPECT_EQ(w, 700);
    EXPECT_EQ(h, 500);
}

TEST_F(PlaceholderScriptTest, LeavesTheArtSetsPicturesAloneAndListsTheStandInsItDraws) {
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string assets = writablePath() + "assets/";
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(assets + "art"));
    // Two art rows: the source of the first is written next, that of the second never exists.
    std::ofstream(assets + "art/art.tsv") << "# picture, source\n"
                                             "Drawn.png\tshape.svg\tfill=#ffffff\n"
                                             "Ghost.png\tmissing.svg\n";
    std::ofstream(assets + "art/shape.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
    // What the art set rendered: another size than the table's, so only a
    // picture left alone keeps it.
    ASSERT_TRUE(writeSolidPng(assets + "Drawn.png", 3, 3, 0, 0, 0));
    // One row for each case: art with its source, art without it, a picture the art set does not
    // name, and an engine fixture.
    const std::string table = writeTable(
        "Drawn.png\t20\t20\n"
        "Ghost.png\t20\t20\n"
        "ui/Other.png\t10\t10\n"
        "test/fixture.png\t10\t10\n");
    ASSERT_EQ(run(table), 0);

    int w = 0, h = 0;
    ASSERT_TRUE(Image::readImageSizeFromFile(assets + "Drawn.png", w, h));
    EXPECT_EQ(w, 3) << "the art set's picture is left to scripts/make-art";
    for (const char* standIn : {"Ghost.png", "ui/Other.png", "test/fixture.png"}) {
        ASSERT_TRUE(Image::readImageSizeFromFile(assets + standIn, w, h)) << standIn;
        // Ghost.png is listed at 20 wide, the other two at 10.
        EXPECT_EQ(w, std::string(standIn) == "ui/Other.png" || std::string(standIn) == "test/fixture.png" ? 10 : 20);
    }
    // A row whose source is missing has no art yet: it is a stand-in, and
    // listed; the engine's own fixtures are not screen pictures.
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(assets + ".placeholders"), "Ghost.png\nui/Other.png\n");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PlaceholderScriptTest, PicturesShowTheirShapeAndBorderButNoNameAndAreTheSameOnEveryRun) {
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    // The colours are eight hex digits, red, green, blue and alpha. The last picture is only 4 x
    // 4, to check what happens when there is no room for a border.
    const std::string table = writeTable(
        "ui/Panel.png\t120\t40\t3070c0ff\n"
        "Coin_dot.png\t40\t40\tffcc00ff\n"
        "tiny.png\t4\t4\tff0000ff\n");
    ASSERT_EQ(run(table), 0);
    const std::string assets = writablePath() + "assets/";
    // Checks for pixels as well as success, because the helper below dereferences them without
    // looking.
    auto load = [](const std::string& path, Image& image) {
        return image.initWithImageFile(path, true) && image.getPixels() != nullptr;
    };
    auto pixel = [](const Image& image, int x, int y) {
        // Rows follow each other from the top, four bytes to a pixel: in a picture 40 wide, (20,
        // 4) starts at byte (4 x 40 + 20) x 4 = 720.
        const unsigned char* p = &(*image.getPixels())[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    };

    Image panel;
    ASSERT_TRUE(load(assets + "ui/Panel.png", panel));
    // The border is the fill at three fifths, rounded down: 48, 112 and 192 become 28, 67 and 115,
    // with alpha left as it is.
    EXPECT_EQ(pixel(panel, 0, 20), Color4B(0x30 * 3 / 5, 0x70 * 3 / 5, 0xc0 * 3 / 5, 0xff)) << "the border";
    // Leaves out two pixels along each edge and checks every one inside, so a name drawn anywhere
    // on the fill would be found.
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 118; ++x)
            ASSERT_EQ(pixel(panel, x, y), Color4B(0x30, 0x70, 0xc0, 0xff)) << "a quiet fill, no name, at " << x << "," << y;

    Image coin;
    ASSERT_TRUE(load(assets + "Coin_dot.png", coin));
    EXPECT_EQ(pixel(coin, 0, 0).a, 0) << "a round thing has clear corners";
    EXPECT_EQ(pixel(coin, 39, 39).a, 0);
    // 16 above the middle of a 40-wide picture is still inside the round shape, so the clear
    // corners do not come from an empty picture.
    EXPECT_EQ(pixel(coin, 20, 4).a, 255);

    Image tiny;
    ASSERT_TRUE(load(assets + "tiny.png", tiny));
    EXPECT_EQ(pixel(tiny, 1, 1), Color4B(255, 0, 0, 255)) << "too small for a border or a name";

    // The same bytes on every run; a picture of an older look is redrawn.
    std::ifstream first(assets + "ui/Panel.png", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    // The picture already has the right size, so without the force option it would be kept and the
    // comparison would prove nothing.
    ASSERT_EQ(run(table, "--force"), 0);
    std::ifstream second(assets + "ui/Panel.png", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>()), bytes);
    // The size is right but the contents are not, and this run is not forced: the script must go
    // by more than the size to know its own picture.
    ASSERT_TRUE(writeSolidPng(assets + "ui/Panel.png", 120, 40, 0, 0, 0));
    ASSERT_EQ(run(table), 0);
    std::ifstream third(assets + "ui/Panel.png", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(third)), std::istreambuf_iterator<char>()), bytes);
}

}  // namespace
}  // namespace engine
