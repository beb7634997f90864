// The packaged assets of the economy popups: every text they show in all
// twelve languages, the share messages, and the pictures they load.
#include <gtest/gtest.h>

#include <set>

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Sprite.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "popups/ShareMessages.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Runs against the real asset folder instead of test data, so a text or picture missing from the
// package fails here. The fixture points the file lookup at that folder and loads the translation
// table; the text tests then go through each pair of tag and language, while the others pick share
// messages, walk the raw table for repeated tags and create sprites. The checks inside the loops
// are mostly EXPECTs, so one run lists all the gaps it meets.
class PackagedPopUpAssetsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root path has to be set before the translation file is loaded, or the table would be
        // looked for in whatever folder was set before.
        FileUtils::getInstance()->setDefaultResourceRootPath(ZUZE_ASSETS_DIR);
        LanguageTranslator::getInstance()->LoadTranslationFile();
    }
};

// These are the keys of the translation table and must match it to the letter: "NotEnoughZandri?"
// and "NotEnoughZandri" are two separate entries. A tag that is not listed here or in the account
// popups' list below is not checked for its translations.
const char* const kTags[] = {
    "BuyZandri", "FreeZandri", "WatchVideo", "Extra", "NotEnoughZandri?", "NotEnoughZandri",
    "MiniRoll", "YourLuck", "LikeUs", "ReferFriend", "NextRoll", "Later", "GetHints", "FreeHints",
    "FreeHint", "Claim", "Invite", "FreeReward", "GotHint", "GotHints", "ClaimHints", "WatchVideoClaimHint",
    "Prizes", "Jackpot", "StopClock", "Start", "Stop", "FreeRoll", "MinirollAvailableNotification",
    "DailyBonus", "Day", "Claimed", "ComeTomorrow", "ExitShare", "ExitNotification", "Yes", "No",
    "Share", "OutofHints", "RunninglowOnHints", "Hint", "Hints", "InvitefrndsTogetHint",
    "AskfrndForHint", "WatchVideoTogetHint", "GethintsForEveryfriend", "moreHintsFrndAccepts",
    "GetHintsOnceReqAccept", "WatchCompleteVideoForHint", "Invitefriends", "Askfriend", "BuyHints",
    "Change_Background", "Default", "WH_Background_Waves", "WH_Background_Ocean", "Apply", "Active",
    "Watch", "Watch_X_Video_To_Unlock_Background", "Watch_X_More_Video_To_Unlock_Background",
    "Watch_X_More_Videos_To_Unlock_Background", "Background_Unlocked",
};

// The names are the ones the translator takes as its language argument. ENGLISH is in the list and
// is also the text the other eleven are compared with.
const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
                                  "MALAYALAM", "MARATHI", "ODIA", "PUNJABI", "TAMIL", "TELUGU"};

TEST_F(PackagedPopUpAssetsTest, EveryTextInEveryLanguage) {
    LanguageTranslator* translator = LanguageTranslator::getInstance();
    for (const char* language : kLanguages) {
        for (const char* tag : kTags) {
            const std::string text = translator->getTranslatorStringWithTagAndLanguage(tag, language);
            EXPECT_FALSE(text.empty()) << tag << " in " << language;
            // English is the one language written in Latin letters.
            if (std::string(language) != "ENGLISH") {
                // An entry that was filled with the English text to be translated later is not
                // empty, so only this comparison catches it.
                EXPECT_NE(text, translator->getTranslatorStringWithTagAndLanguage(tag, "ENGLISH"))
                    << tag << " in " << language;
            }
        }
    }
}

// The texts of the sign-in, statistics, saved-game, landing, research, poll
// and feedback popups; and each tag of the translation file once, since a
// second entry of a tag (two pieces of work adding it) would hide one of
// the two texts.
TEST_F(PackagedPopUpAssetsTest, TheAccountPopUpsTextsInEveryLanguageAndEveryTagOnce) {
    // Some keys are whole English sentences. They are looked up exactly as written, so a change to
    // their wording or punctuation, here or in the table, breaks the match.
    const char* const tags[] = {"SignIn", "SignOut", "NewSignInNotify", "DontRemind", "CheckingInternet", "Stats",
                                "Play", "Challenge", "ShortestTime", "LongestTime", "TimePlayed", "HintUsed",
                                "Best", "Score", "TotalWords", "SavedGames", "SavedGamesNotification", "SyncFailed",
                                "Multiplayer", "DeepLinkChallenge1", "DeepLinkChallenge2", "DeepLinkChallenge3",
                                "DeepLinkMultiPlayer1", "DeepLinkMultiPlayer2", "TryNow", "NotNow",
                                "Which new quiz mode do you want to be added to Zandri?",
                                "Thank you for you feedback",
                                "We will soon be adding your favorite game modes in zandri.",
                                "Please help us get your valuable feedback to improve the game.", "Name",
                                "Phone no", "Submit", "Invalid"};
    LanguageTranslator* translator = LanguageTranslator::getInstance();
    for (const char* language : kLanguages) {
        for (const char* tag : tags) {
            const std::string text = translator->getTranslatorStringWithTagAndLanguage(tag, language);
            EXPECT_FALSE(text.empty()) << tag << " in " << language;
            if (std::string(language) != "ENGLISH") {
                EXPECT_NE(text, translator->getTranslatorStringWithTagAndLanguage(tag, "ENGLISH"))
                    << tag << " in " << language;
            }
        }
    }
    // The file is parsed again here because the translator answers by tag and cannot show a
    // repeat. A rapidjson object keeps members of the same name side by side, so walking it meets
    // both.
    const std::string file = FileUtils::getInstance()->getStringFromFile("LanguageData/LanguageData.json");
    rapidjson::Document table;
    ASSERT_TRUE(engine::json::parse(table, file).ok);
    ASSERT_TRUE(table.IsObject());
    std::set<std::string> seen;
    for (auto it = table.MemberBegin(); it != table.MemberEnd(); ++it) {
        // The insert reports false when the name is already in the set, which names the repeated
        // tag in the failure.
        EXPECT_TRUE(seen.insert(it->name.GetString()).second) << it->name.GetString() << " stands twice";
    }
}

TEST_F(PackagedPopUpAssetsTest, ShareMessagesInEveryLanguage) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        me_Language = language;
        // The message is a global that outlasts each pass; without the clear, the text picked for
        // the language before could pass for this one's.
        me_str_Share_Msg.clear();
        ASSERT_EQ(ShareMessages::pickNext(), ShareMessages::Pick::Picked);
        EXPECT_FALSE(me_str_Share_Msg.empty());
        EXPECT_FALSE(me_str_Share_Disp.empty());
        EXPECT_FALSE(me_str_Deep_Link.empty());
    }
}

TEST_F(PackagedPopUpAssetsTest, PicturesLoad) {
    for (const char* file : {"Popupbg.png", "PopupbgTop.png", "particle.png", "Zandri.png", "Close_N.png",
                             "RedBigButton_N.png", "RedButton3_N.png", "RedCollor.png", "RedFiller.png",
                             "SquareButton_N.png", "FreeHintClaimPopupBG.png", "PrizeRibbon.png",
                             "Qz_question.png", "CH_Overbutton_2.png", "Backgrounds/WH/BG3.jpg",
                             "InterimLayer/White_Progression_Bar.png"}) {
        // The names are relative to the asset root set in SetUp, and create returns null when a
        // picture cannot be loaded.
        EXPECT_NE(Sprite::create(file), nullptr) << file;
    }
}

}  // namespace
