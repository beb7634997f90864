// Every sound a screen plays is a packaged file made from the sound set:
// each sound file the library's sources name, written out or built with a
// number, is a row of the sound table (assets/sound/sounds.tsv) and is
// there under the assets, and the table names no sound the screens no
// longer play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>


namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZUZE_TEST_SOURCE_DIR;
const fs::path kAssets = ZUZE_ASSETS_DIR;

// The folders of the game library (the engine below it plays only what
// these name).
const char* const kLibraryFolders[] = {"app", "backend", "base", "common", "games", "hub", "platform", "popups",
                                       "stats"};

// A sound name a screen builds from a fixed part, a number and ".mp3", with
// the numbers it counts through: the word-hunt level's praise for the
// first, second and third clean solve in a row, and its progress bar's
// three steps.
const std::map<std::string, std::vector<int>> kNumbered = {
    {"Sound/Zandri_Appreciation_", {1, 2, 3}},
    {"Sound/Zandri_Progress_", {1, 2, 3}},
};

// Sound file -> the first source that names it, written out or built with
// a number.
std::map<std::string, std::string> soundsTheSourcesName() {
    const std::regex literal("\"([^\"\\s]+\\.mp3)\"");
    const std::regex numbered("\"([^\"\\s]+)\"\\s*\\+\\s*std::to_string\\([^;]*\\+\\s*\"\\.mp3\"");
    std::map<std::string, std::string> out;
    for (const char* folder : kLibraryFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string body = text.str();
            const std::string where = fs::relative(entry.path(), kSource).string();
            for (std::sregex_iterator m(body.begin(), body.end(), literal), end; m != end; ++m)
                out.emplace((*m)[1].str(), where);
            for (std::sregex_iterator m(body.begin(), body.end(), numbered), end; m != end; ++m) {
                const auto counted = kNumbered.find((*m)[1].str());
                // A new numbered name says here which numbers it plays.
                EXPECT_NE(counted, kNumbered.end()) << where << " builds a sound name from " << (*m)[1].str()
                                                    << " and a number this test does not know";
                if (counted == kNumbered.end()) continue;
                for (int n : counted->second) out.emplace(counted->first + std::to_string(n) + ".mp3", where);
            }
        }
    }
    return out;
}

std::set<std::string> tableRows() {
    std::set<std::string> rows;
    std::ifstream in(kAssets / "sound" / "sounds.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        rows.insert(line.substr(0, line.find('\t')));
    }
    return rows;
}

TEST(SoundSetTest, EverySoundTheScreensPlayIsMadeFromTheSetAndPackaged) {
    const auto named = soundsTheSourcesName();
    // The scan found the sounds at all (the click every screen plays).
    ASSERT_TRUE(named.count("Sound/sfx_button_click.mp3"));
    const std::set<std::string> rows = tableRows();
    for (const auto& [sound, where] : named) {
        EXPECT_TRUE(rows.count(sound)) << sound << " (played in " << where << ") has no row in assets/sound/sounds.tsv";
        const fs::path file = kAssets / sound;
        EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0)
            << sound << " (played in " << where << ") is not packaged";
    }
    for (const std::string& row : rows)
        EXPECT_TRUE(named.count(row)) << row << " is in the sound table but no screen plays it";
}

}  // namespace
