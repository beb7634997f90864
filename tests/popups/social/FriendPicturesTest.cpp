// Friends' pictures on the pickers' tiles and the inbox's rows: fetched from
// the loopback server, kept in their own folder under a hash, and refused
// when the answer, the address or the picture is not one to keep.
#include <gtest/gtest.h>

#include <filesystem>

#include "popups/FB_InvitePopUp.h"
#include "popups/FB_RequestPopUp.h"
#include "popups/social/FriendRow.h"
#include "tests/popups/social/SocialScreenTest.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::HttpTestServer;

namespace {

// Each test scripts the loopback server's answers, opens a picker over friends whose picture
// addresses point there, lets the downloads settle, then checks three places: the sprite on the
// tile, the files in the folder and the requests the server saw.
class FriendPicturesTest : public SocialScreenTest {
protected:
    // A fatal failure here keeps gtest from running the test body, so a server that did not start
    // cannot leave a body using the null service.
    void SetUp() override {
        SocialScreenTest::SetUp();
        ASSERT_TRUE(server.start());
        makeOwner(eScreenType_Menu);
        service = signedIn();
    }
    // Opens a picker whose friends' pictures are under the server's /pic/.
    void openWith(int type, int friends, const std::string& base = std::string()) {
        // Both lists get the same friends, so one helper serves either picker. An empty base
        // stands for the server's own /pic/, which can be asked for once the server runs.
        service->invitable = service->requestable =
            engine::test::ScriptedSocialService::friends(friends, base.empty() ? server.url("/pic/") : base);
        ASSERT_NE(open(type), nullptr);
        stepFrames(2);
        settleDownloads();
    }
    // The index counts tiles as shown, not friends as listed; at() throws when there is no such
    // tile.
    Sprite* picture(int i) {
        auto tiles = findAllByName(popups()->getPopUp(), "FriendTile");
        return static_cast<Sprite*>(tiles.at(static_cast<std::size_t>(i))->getChildByTag(FriendRow::kPictureTag));
    }
    // Told by the resource name: a fetched picture carries its path in the folder instead.
    bool placeholder(int i) { return picture(i)->getResourceName() == "OptTile_3.png"; }
    void closePicker() {
        stepSeconds(1.f);
        press(engine::test::findByName(popups()->getPopUp(), "CloseButton"));
        stepSeconds(1.f);
        ASSERT_EQ(popups()->getPopUp(), nullptr);
    }

    HttpTestServer server;
    // Not owned here; SetUp assigns it.
    engine::test::ScriptedSocialService* service = nullptr;
};

TEST_F(FriendPicturesTest, APictureIsFetchedOnceAndKeptUnderAHashInItsOwnFolder) {
    // Both friends get the same bytes, so the two files expected below show that names come from
    // the friend and not from the content.
    const std::string body = png(50, 50);
    server.setAnswer("/pic/f1.png", {200, body, "image/png"});
    server.setAnswer("/pic/f2.png", {200, body, "image/png"});
    openWith(54, 2);
    // The picker of type 54 keys a picture by the friend's id.
    EXPECT_EQ(picture(0)->getResourceName(), FriendPictures::pathFor("f1"));
    EXPECT_FALSE(placeholder(1));
    // Fitted to the placeholder's place.
    EXPECT_FLOAT_EQ(picture(0)->getScale(), FriendRow::kPictureSide / 50.f);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(filesIn(FriendPictures::folder()),
              (std::vector<std::string>{FriendPictures::pathFor("f1").substr(FriendPictures::folder().size()),
                                        FriendPictures::pathFor("f2").substr(FriendPictures::folder().size())}));
    // Nothing else was written beside the folder but the store.
    for (const std::string& name : filesIn(writablePath())) {
        EXPECT_TRUE(name == "FriendPictures" || name.find("UserDefault") != std::string::npos) << name;
    }
    closePicker();

    // The invite picker keeps its pictures by address; a second opening
    // reads the kept files and asks the server nothing more.
    openWith(55, 2);
    EXPECT_EQ(picture(1)->getResourceName(), FriendPictures::pathFor(server.url("/pic/f2.png")));
    // Two requests from the first picker plus two from this one: a file kept under an id does not
    // serve a lookup by address.
    EXPECT_EQ(server.requests().size(), 4u);
    closePicker();
    openWith(55, 2);
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_FALSE(placeholder(0));
}

TEST_F(FriendPicturesTest, OnlyAWholePictureOfABoundedSizeInAnOkAnswerIsKept) {
    struct Case {
        const char* what;
        HttpTestServer::Answer answer;
    };
    // A valid picture, so the answers with a bad status can be refused for the status alone.
    const std::string good = png(40, 40);
    // 1 MiB and 4 KiB long, and it begins with a whole valid picture, so its length is what rules
    // it out.
    std::string huge(1024 * 1024 + 4096, 'x');
    huge.replace(0, good.size(), good);
    const Case cases[] = {
        {"not found, with a picture as its body", {404, good, "image/png"}},
        {"a server error", {500, good, "image/png"}},
        {"a redirect", {302, good, "image/png"}},
        {"a body past the cap", {200, huge, "image/png"}},
        {"a picture too wide", {200, png(2000, 8), "image/png"}},
        {"not a picture", {200, "<html>hello</html>", "text/html"}},
        {"a cut-off picture", HttpTestServer::Answer::truncated(good)},
        {"no answer", HttpTestServer::Answer::close()},
    };
    // The cases share one friend and address. A picture wrongly kept in one would also be found by
    // the next, hence the check for an empty folder each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setAnswer("/pic/f1.png", c.answer);
        openWith(54, 1);
        EXPECT_TRUE(placeholder(0));
        // The stand-in fills the place the picture would have.
        EXPECT_FLOAT_EQ(picture(0)->getBoundingBox().size.width, FriendRow::kPictureSide);
        EXPECT_TRUE(filesIn(FriendPictures::folder()).empty());
        closePicker();
    }
}

TEST_F(FriendPicturesTest, OnlyHttpsAddressesAreFetchedUnlessATestAllowsTheLoopbackServer) {
    // A good answer is ready, so a placeholder below means the address was refused.
    server.setAnswer("/pic/f1.png", {200, png(20, 20), "image/png"});
    FriendPictures::allowLoopbackHttpForTests(false);
    openWith(54, 1);
    EXPECT_TRUE(placeholder(0));
    closePicker();
    // Even allowed, plain http goes only to the loopback server.
    FriendPictures::allowLoopbackHttpForTests(true);
    for (const char* base : {"http://localhost:1/", "ftp://127.0.0.1/", "file:///etc/", "//127.0.0.1/"}) {
        SCOPED_TRACE(base);
        openWith(54, 1, base);
        EXPECT_TRUE(placeholder(0));
        closePicker();
    }
    // Covers both halves of the test: neither the switched-off loopback nor the four odd addresses
    // reached the server.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(FriendPictures::isFetchable("https://graph.example.com/p.png"));
    EXPECT_FALSE(FriendPictures::isFetchable("https://"));
}

TEST_F(FriendPicturesTest, IdsThatAreNotPlainNamesNeverReachAFile) {
    server.setAnswer("/pic/p.png", {200, png(20, 20), "image/png"});
    const std::string url = server.url("/pic/p.png");
    // Set by hand because openWith would overwrite the list. The raw string is closed and reopened
    // around each address to splice it in.
    service->requestable = R"({"data": [
        {"id": "../../escape", "name": "A", "picture": {"data": {"url": ")" + url + R"("}}},
        {"id": "a/b", "name": "B", "picture": {"data": {"url": ")" + url + R"("}}},
        {"id": "", "name": "C"},
        {"id": "ok_1", "name": "D", "picture": {"data": {"url": ")" + url + R"("}}}]})";
    ASSERT_NE(open(54), nullptr);
    stepFrames(2);
    settleDownloads();
    // A bad id drops the whole friend, not just the picture: of four entries one tile is left.
    EXPECT_EQ(findAllByName(popups()->getPopUp(), "FriendTile").size(), 1u);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(filesIn(FriendPictures::folder()).size(), 1u);
    // From inside the folder, "../../escape" climbs past the writable path, which is where this
    // looks.
    EXPECT_FALSE(std::filesystem::exists(writablePath() + "../escape.png"));
    EXPECT_EQ(picture(0)->getResourceName(), FriendPictures::pathFor("ok_1"));
}

TEST_F(FriendPicturesTest, TheFolderKeepsTheNewestPicturesAndNothingElseIsTouched) {
    namespace fs = std::filesystem;
    FileUtils::getInstance()->createDirectory(FriendPictures::folder());
    const std::string body = png(10, 10);
    // A full folder of older pictures, a file of someone else's in the
    // folder and one beside it.
    std::vector<std::string> old;
    for (std::size_t i = 0; i < FriendPictures::kMaxFiles; ++i) {
        const std::string path = FriendPictures::pathFor("old" + std::to_string(i));
        FileUtils::getInstance()->writeStringToFile(body, path);
        // Dated after the write, which sets the current time. File 0 is 1000 hours old, file 1 is
        // 999, so the lowest index is the oldest; this holds while kMaxFiles is at most 1000.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1000 - i));
        old.push_back(path);
    }
    FileUtils::getInstance()->writeStringToFile("mine", FriendPictures::folder() + "notes.txt");
    FileUtils::getInstance()->writeStringToFile("mine", writablePath() + "keep.png");
    server.setAnswer("/pic/f1.png", {200, body, "image/png"});
    server.setAnswer("/pic/f2.png", {200, body, "image/png"});
    openWith(54, 2);
    EXPECT_FALSE(placeholder(0));
    EXPECT_FALSE(placeholder(1));
    // Two new pictures in a full folder push out the two oldest, and old[2] stays.
    EXPECT_FALSE(fs::exists(old[0]));
    EXPECT_FALSE(fs::exists(old[1]));
    EXPECT_TRUE(fs::exists(old[2]));
    EXPECT_TRUE(fs::exists(FriendPictures::pathFor("f1")));
    EXPECT_TRUE(fs::exists(FriendPictures::folder() + "notes.txt"));
    EXPECT_TRUE(fs::exists(writablePath() + "keep.png"));
    // The limit counts pictures: kMaxFiles of them, and notes.txt on top.
    EXPECT_EQ(filesIn(FriendPictures::folder()).size(), FriendPictures::kMaxFiles + 1);
}

TEST_F(FriendPicturesTest, ADownloadThatNeverEndsGivesUpWithinItsDeadline) {
    HttpTestServer::Answer slow(200, png(10, 10), "image/png");
    // Longer than the 20 s wait below, so the answer cannot be what ends the download.
    slow.delay = std::chrono::seconds(30);
    server.setAnswer("/pic/f1.png", slow);
    // Opened without openWith, whose own settling would run before the longer wait.
    service->requestable = engine::test::ScriptedSocialService::friends(1, server.url("/pic/"));
    ASSERT_NE(open(54), nullptr);
    stepFrames(2);
    // Polls for 20 s on an idle machine, for longer on a loaded one: with no
    // deadline the download would still be pending then, or (past 30 s) in.
    settleDownloads(20.f);
    // Nothing pending shows the request ended; the placeholder shows it ended without a picture.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_TRUE(placeholder(0));
    server.stop();
}

}  // namespace
