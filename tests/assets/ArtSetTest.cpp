// The pictures the built screens load come from the art set: the hub, every
// popup the library registers (opened on the hub), and the screens the host
// opens, stepped as a player sees them, load only pictures the art table
// draws, none the set-up still stands in for (assets/.placeholders), each
// at the size the layouts assume (the size table's).

#include "tests/games/wordhunt/WordHuntTest.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/2d/Image.h"
#include "engine/2d/TextureCache.h"
#include "host/HostScreens.h"
#include "hub/GamesVemba.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

using namespace engine;

namespace wordhunt_test {
namespace {

const std::string kAssets = std::string(ZUZE_ASSETS_DIR) + "/";

// The first column of each row of a table (blank lines and '#' skipped),
// with the second and third when `sizes` is given.
std::set<std::string> tableColumn(const std::string& path, std::map<std::string, std::pair<int, int>>* sizes = nullptr) {
    std::set<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Tab-separated: a picture's name may hold a space.
        std::istringstream fields(line);
        std::string name, w, h;
        if (!std::getline(fields, name, '\t') || name.empty()) continue;
        out.insert(name);
        if (sizes != nullptr && std::getline(fields, w, '\t') && std::getline(fields, h, '\t'))
            sizes->emplace(name, std::make_pair(std::atoi(w.c_str()), std::atoi(h.c_str())));
    }
    return out;
}

class ArtSetTest : public WordHuntTest {
protected:
    void SetUp() override {
        WordHuntTest::SetUp();
        // The real popups, in place of the recording ones of the fixture.
        registerLibraryPopUps(*PopUpRegistry::getInstance());
        store()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
        store()->setBoolForKey("isAskedForLocationPermission", true);
        me_bIsNewUser = false;
    }

    // The packaged pictures the texture cache holds now, relative to the
    // asset root.
    static std::set<std::string> loadedPictures() {
        std::set<std::string> out;
        std::istringstream info(TextureCache::getInstance()->getCachedTextureInfo());
        std::string line;
        while (std::getline(info, line)) {
            if (line.size() < 2 || line[0] != '"') continue;
            const std::string key = line.substr(1, line.find('"', 1) - 1);
            if (key.compare(0, kAssets.size(), kAssets) == 0) out.insert(key.substr(kAssets.size()));
        }
        return out;
    }
    void collect(const std::string& where) {
        for (const std::string& p : loadedPictures()) seen[p].insert(where);
    }

    GamesVembaLayer* showHub() {
        auto* hub = new GamesVemba(false);
        hub->autorelease();
        runScene(hub);
        stepSeconds(2.f);
        return hub->getLayer();
    }

    std::map<std::string, std::set<std::string>> seen;
};

TEST_F(ArtSetTest, BuiltScreensLoadOnlyArtSetPicturesAtTheirLayoutSizes) {
    std::map<std::string, std::pair<int, int>> sizes;
    tableColumn(kAssets + "placeholders.tsv", &sizes);
    const std::set<std::string> art = tableColumn(kAssets + "art/art.tsv");
    std::ifstream standInList(kAssets + ".placeholders");
    ASSERT_TRUE(standInList.good()) << "run scripts/setup (it writes assets/.placeholders)";
    const std::set<std::string> standIns = tableColumn(kAssets + ".placeholders");

    for (const char* language : {"ENGLISH", "HINDI"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        store()->setStringForKey("Language", language);
        LanguageTranslator::getInstance()->LoadTranslationFile();
        GamesVembaLayer* hub = showHub();
        collect("the hub");
        ASSERT_NE(hub->getPopUpManager(), nullptr);
        for (int type = 1; type <= 99; ++type) {
            if (PopUpRegistry::getInstance()->find(type) == nullptr) continue;
            hub->getPopUpManager()->UnLoadPopUp();
            stepSeconds(0.5f);
            hub->getPopUpManager()->LoadPopUp(type, 0);
            stepSeconds(1.f);
            collect("popup " + std::to_string(type));
        }
        hub->getPopUpManager()->UnLoadPopUp();
        stepSeconds(0.5f);
        for (const HostScreen& screen : hostScreens()) {
            runScene(screen.make(language));
            stepSeconds(2.f);
            collect(screen.name);
        }
    }

    // The walk reaches the pictures of every family: a check on the walk
    // itself, so a screen that stops loading its pictures is noticed.
    for (const char* expected : {"Popupbg.png", "PopupbgTop.png", "Tile.png", "Zandri.png", "Close_N.png",
                                 "LobbyIcons/LobbyIconsLudo.png", "Backgrounds/WH/BG1.jpg", "Flags/India.png"}) {
        EXPECT_TRUE(seen.count(expected)) << expected << " was not loaded by any screen";
    }
    for (const auto& [picture, where] : seen) {
        const std::string screens = ::testing::PrintToString(where);
        EXPECT_FALSE(standIns.count(picture)) << picture << " is still a stand-in, loaded by " << screens;
        EXPECT_TRUE(art.count(picture)) << picture << " has no art source, loaded by " << screens;
        auto size = sizes.find(picture);
        ASSERT_NE(size, sizes.end()) << picture << " has no size in placeholders.tsv";
        int w = 0, h = 0;
        ASSERT_TRUE(Image::readImageSizeFromFile(kAssets + picture, w, h)) << picture;
        EXPECT_EQ(std::make_pair(w, h), size->second) << picture;
    }
}

}  // namespace
}  // namespace wordhunt_test
