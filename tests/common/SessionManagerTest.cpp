// Session counters, rotating shutter texts, the puzzle picker and the round
// state.
#include <set>

#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/SessionManager.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Drives the session singleton through its public calls and checks both what they return and the
// globals they write, such as me_ShutterWord and me_GameTipsMessage. Expected texts are looked up
// by tag in the translator, so rewording a translation breaks nothing here. Many checks count from
// the values of a fresh session (block 1, rotating indices at 0), so they need a session no
// earlier test has advanced. Tests that go through several cases call ResetSession in between,
// which restores the counters but leaves the rotating texts where they were.
class SessionTest : public CommonTest {
protected:
    SessionManager* session() { return SessionManager::getInstance(); }
    // Translates into the language current at the time of the call, so set me_Language before
    // asking for an expected text.
    static std::string text(const char* tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    }
};

TEST_F(SessionTest, ConstructionSetsTheShutterAndTipTexts) {
    // Both globals are emptied and the instance destroyed, so the texts checked below can only
    // come from the new session's construction.
    me_ShutterWord.clear();
    me_GameTipsMessage.clear();
    SessionManager::destroyInstance();
    session();
    // "SmartJob" and "GameTips1" sit at index 0 of their rotations. A request steps on before it
    // answers, so the first one gives "Wow", and these two come round last.
    EXPECT_EQ(me_ShutterWord, text("SmartJob"));
    EXPECT_EQ(me_GameTipsMessage, text("GameTips1"));
    EXPECT_FALSE(me_ShutterWord.empty());
    EXPECT_EQ(session()->getShutterMessageType(), eShutterMessageType_Praise);
    EXPECT_TRUE(session()->IsRevive());
}

TEST_F(SessionTest, ResetKeepsTheRotatingState) {
    SessionManager* s = session();
    // Each value is moved off its start first, so a reset that forgets one is noticed.
    s->UpdateCollectedItem(CollectedItemType_Coins, 7);
    s->UpdateCollectedItem(CollectedItemType_WCCoins, 9);
    s->UpdateSessionTime(TimeType_CurrentSession, 4.f);
    s->UpdateSessionTime(TimeType_TotalSession, 5.f);
    s->UpdatePlayedTime(3.f);
    s->setRevive(false);
    s->setSessionStart(true);
    // One pick moves the block to 2 and the level count to 1; the reset must bring them back to 1
    // and 0.
    s->getRandomIndex(500);
    s->UpdateShutterMessageNumber();
    s->UpdateGameTipsMessageNumber();
    s->UpdatePatternNumber();
    s->setShutterMessageType(eShutterMessageType_Opponent);
    s->setOpponentShutterMesg(eShutterOpponentMesg_TimeUp);

    s->ResetSession();
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_Coins), 0);
    // The current and total session times restart at 20, while the played times restart at 0.
    EXPECT_EQ(s->getCurrentSessionTime(), 20.f);
    EXPECT_EQ(s->getTotalSessionTime(), 20.f);
    EXPECT_EQ(s->getSessionPlayedTime(), 0.f);
    EXPECT_EQ(s->getPlayedTime(), 0.f);
    EXPECT_EQ(s->getShortestPlayedTime(), 0.f);
    EXPECT_EQ(s->getLongestPlayedTime(), 0.f);
    EXPECT_EQ(s->getLevelPlayedCount(), 0);
    EXPECT_EQ(s->getRandomBlock(), 1);
    EXPECT_TRUE(s->IsRevive());
    EXPECT_FALSE(s->IsSessionStart());
    // Kept: word-connect coins, indices, message kinds.
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_WCCoins), 9);
    EXPECT_EQ(s->getShutterMessageNumber(), 1);
    EXPECT_EQ(s->getGameTipsNumber(), 1);
    EXPECT_EQ(s->getPatternNumber(), 1);
    EXPECT_EQ(s->getShutterMessageType(), eShutterMessageType_Opponent);
    EXPECT_EQ(s->getOpponentMesgType(), eShutterOpponentMesg_TimeUp);
}

TEST_F(SessionTest, CollectedItemsAndTimes) {
    SessionManager* s = session();
    struct Case {
        int type;
        int value;
    };
    // Raw numbers are used so that 0 and 6, outside the valid types 1 to 5, can be passed too;
    // they must change nothing and read as 0. Coins, words and hints add up (coins 3 + 4 = 7),
    // whereas score and word-connect coins are replaced (40 then 55 leaves 55, 8 then 2 leaves 2).
    const Case updates[] = {{4, 1}, {4, 1}, {3, 40}, {3, 55}, {1, 3}, {1, 4}, {2, 1}, {5, 8}, {5, 2}, {0, 9}, {6, 9}};
    for (const Case& u : updates) s->UpdateCollectedItem(static_cast<CollectedItemType>(u.type), u.value);
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_Hints), 2);
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_Score), 55);
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_Coins), 7);
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_Words), 1);
    EXPECT_EQ(s->getCollectedItemCount(CollectedItemType_WCCoins), 2);
    EXPECT_EQ(s->getCollectedItemCount(static_cast<CollectedItemType>(0)), 0);
    EXPECT_EQ(s->getCollectedItemCount(static_cast<CollectedItemType>(6)), 0);

    // Played time adds up (1 + 1 = 2), the other two kinds overwrite, and the unknown kind 3 is
    // ignored.
    s->UpdateSessionTime(TimeType_PlayedTime, 1.f);
    s->UpdateSessionTime(TimeType_PlayedTime, 1.f);
    s->UpdateSessionTime(TimeType_CurrentSession, 12.f);
    s->UpdateSessionTime(TimeType_TotalSession, 45.f);
    s->UpdateSessionTime(static_cast<TimeType>(3), 99.f);
    EXPECT_EQ(s->getSessionPlayedTime(), 2.f);
    EXPECT_EQ(s->getCurrentSessionTime(), 12.f);
    EXPECT_EQ(s->getTotalSessionTime(), 45.f);

    // The first time must set the shortest outright: a plain minimum against the starting 0 would
    // stay 0 for good. The sum is 12.5 + 8 + 15 = 35.5 and does not include the 2 seconds recorded
    // above, which belong to a separate counter.
    s->UpdatePlayedTime(12.5f);
    s->UpdatePlayedTime(8.0f);
    s->UpdatePlayedTime(15.0f);
    EXPECT_EQ(s->getShortestPlayedTime(), 8.0f);
    EXPECT_EQ(s->getLongestPlayedTime(), 15.0f);
    EXPECT_EQ(s->getPlayedTime(), 35.5f);
}

TEST_F(SessionTest, PraiseWordsTipsAndPatternsRotate) {
    SessionManager* s = session();
    // Seven words and eight requests, so the last "Wow" proves the wrap. Each request also moves
    // the rotation on, so asking twice for the same shutter would change its word.
    const char* praise[] = {"Wow", "Great", "Clever", "Awesome", "Bravo", "NiceWork", "SmartJob", "Wow"};
    for (const char* tag : praise) {
        EXPECT_EQ(s->getShutterMessage(), text(tag)) << tag;
        EXPECT_EQ(me_ShutterWord, text(tag));
    }
    // Word hunt's tips for an English reader, wrapping round.
    const char* tips[] = {"GameTips2", "GameTips5", "GameTips4", "GameTips7", "GameTips3", "GameTips9",
                          "GameTips6", "GameTips1", "GameTips2"};
    for (const char* tag : tips) {
        EXPECT_EQ(s->getGameTipsMessage(), text(tag)) << tag;
        EXPECT_EQ(me_GameTipsMessage, text(tag));
    }
    // Reading the pattern name does not advance it; only the update does. The file number is the
    // index plus 1, and seven updates lead from 0 back to 0.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s->getPatternTextureName(), "Pattern_" + std::to_string(i + 1) + ".png");
        s->UpdatePatternNumber();
    }
    EXPECT_EQ(s->getPatternNumber(), 0);
    s->setPatternType(static_cast<ePatternType>(1));
    EXPECT_EQ(s->getPatternTextureName(), "");

    // An index outside its range stays where it is.
    s->setGameTips(42);
    s->UpdateGameTipsMessageNumber();
    EXPECT_EQ(s->getGameTipsNumber(), 42);

    // After a language change the current word is translated again.
    me_Language = "HINDI";
    // Translating again must not step the rotation: the word stays "Wow", the last one requested
    // above, and only its language changes.
    s->TranslateShutterMessage();
    EXPECT_EQ(me_ShutterWord, LanguageTranslator::getInstance()->getTranslatorStringWithTag("Wow"));
}

// What each game has, and what each tip talks about: a tip may show in a game
// only when the game has everything the tip names.
enum Feature : unsigned {
    kHints = 1u << 0,        // a hint button, hints bought, won and watched for
    kOpponent = 1u << 1,     // a match where the faster answer wins
    kPuzzles = 1u << 2,      // puzzles solved for Zandri
    kShake = 1u << 3,        // shaking shuffles the letters
    kLongerWords = 1u << 4,  // a longer word scores more
    kLudoDice = 1u << 5,     // ludo's coins, home and sixes
    kLadders = 1u << 6,      // snakes and ladders
};

TEST_F(SessionTest, EveryGameShowsOnlyTipsAboutWhatItHas) {
    // needs holds the feature bits a tip relies on; 0 marks a tip that suits any game.
    struct Tip {
        const char* tag;
        unsigned needs;
    };
    const Tip tipNeeds[] = {
        {"GameTips1", kHints},   {"GameTips2", kHints},      {"GameTips3", 0u},        {"GameTips4", kPuzzles},
        {"GameTips5", kShake},   {"GameTips6", kHints},      {"GameTips7", kOpponent}, {"GameTips8", kLongerWords},
        {"GameTips9", 0u},       {"GameTips10", 0u},         {"LudoTips1", kLudoDice}, {"LudoTips2", kLudoDice},
        {"LudoTips3", kLudoDice}, {"SnakeTips1", kLadders},
    };
    struct Game {
        int game;
        const char* name;
        unsigned has;
    };
    // No row has kLongerWords, so GameTips8 must not show up in any game. Only word hunt has
    // kShake, so GameTips5 belongs to it alone. A new game needs a row here with its true
    // features, or its tips go unchecked.
    const Game games[] = {
        {eGame_WordHunt, "word hunt", kHints | kOpponent | kPuzzles | kShake},
        {eGame_WordSearch, "word search", kHints | kOpponent | kPuzzles},
        {eGame_Quilo, "Quilo", kHints | kOpponent | kPuzzles},
        {eGame_SnakeLadder, "snakes", kLadders},
        {eGame_Quiz, "quiz", kHints | kOpponent},
        {eGame_Ludo, "ludo", kLudoDice},
        {eGame_RetroBricks, "bricks", 0u},
        {eGame_RetroSnake, "retro snake", 0u},
        {eGame_WordConnect, "word connect", kHints | kOpponent | kPuzzles},
        {eGame_DailyQuiz, "daily quiz", 0u},
        {eGame_Lobby, "hub", kHints | kPuzzles},
    };
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL"}) {
        me_Language = language;
        for (const Game& g : games) {
            me_iGame = g.game;
            std::set<std::string> shown;
            // 30 requests are more than twice the 14 known tips, so a list shown in turn is gone
            // through completely. The session is not reset between games or languages, so each
            // starts with whatever state the one before left.
            for (int i = 0; i < 30; ++i) {
                const std::string tip = session()->getGameTipsMessage();
                const Tip* known = nullptr;
                // The session returns text, not a tag, so the tag is found by translating every
                // known one into the current language and comparing.
                for (const Tip& t : tipNeeds) {
                    if (text(t.tag) == tip) known = &t;
                }
                ASSERT_NE(known, nullptr) << g.name << " " << language << ": " << tip;
                // The mask leaves the needed features the game lacks. For GameTips5 in the quiz:
                // needs is 8, has is 1 + 2 = 3, and 8 & ~3 is 8, so the check would fail.
                EXPECT_EQ(known->needs & ~g.has, 0u) << g.name << " " << language << " shows " << known->tag;
                // This rule depends on the reader's language and not on the game, so the feature
                // bits cannot express it.
                EXPECT_FALSE(std::string(language) == "ENGLISH" && std::string(known->tag) == "GameTips10")
                    << g.name << " tells an English reader to play in their own language";
                EXPECT_EQ(me_GameTipsMessage, tip);
                shown.insert(tip);
            }
            // A tip line that never changes is no rotation.
            EXPECT_GE(shown.size(), 2u) << g.name << " " << language;
        }
    }
}

TEST_F(SessionTest, NewTipsReadInEveryLanguage) {
    const char* languages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI",  "KANNADA",
                               "MALAYALAM", "MARATHI", "ODIA",  "PUNJABI",  "TAMIL", "TELUGU"};
    for (const char* tag : {"LudoTips1", "LudoTips2", "LudoTips3", "SnakeTips1"}) {
        std::set<std::string> texts;
        for (const char* language : languages) {
            const std::string t = LanguageTranslator::getInstance()->getTranslatorStringWithTagAndLanguage(tag, language);
            // A text equal to its tag counts as missing too, since an echoed tag would pass a
            // check for emptiness alone.
            EXPECT_FALSE(t.empty() || t == tag) << tag << " " << language;
            texts.insert(t);
        }
        // BANGLADESH shares BANGLA's text; every other language has its own.
        EXPECT_EQ(texts.size(), 11u) << tag;
    }
}

TEST_F(SessionTest, OpponentMessages) {
    SessionManager* s = session();
    // The order must match the numbers of eShutterOpponentMesg, because the loop casts its index
    // to that type. A value inserted in the middle of the enum shifts every tag after it.
    const char* tags[] = {"OpponentAnswered", "TimeUp", "OpponentWon", "PlayerWon", "CheckingInternet",
                          "OpponentDisconnected", "WaitingOpponent", "OpponentReconnected", "Reconnecting"};
    for (int i = 0; i < 9; ++i) {
        s->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(i));
        EXPECT_EQ(s->getOpponentShutterMessage(), text(tags[i])) << tags[i];
        EXPECT_EQ(me_ShutterWord, text(tags[i]));
    }
    // 9 is one past the last known message. The marker text shows that the call then returns the
    // current word and does not overwrite it.
    s->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(9));
    me_ShutterWord = "kept";
    EXPECT_EQ(s->getOpponentShutterMessage(), "kept");
    // Checking the internet is number 4, the first one beyond the older form's range.
    s->setOpponentShutterMesg(eShutterOpponentMesg_CheckingInternet);
    s->TranslateOpponentShutterMessage();  // the older form knows 0..3 only
    EXPECT_EQ(me_ShutterWord, "kept");
}

TEST_F(SessionTest, RandomIndexGoesBlockByBlock) {
    SessionManager* s = session();
    // 550 puzzles hold five full blocks of 100, and the first five picks take one from each in
    // order: the third lies in 200 to 299. The 50 left over form no block of their own and become
    // reachable only afterwards.
    for (int block = 0; block < 5; ++block) {
        const int index = s->getRandomIndex(550);
        EXPECT_GE(index, block * 100);
        EXPECT_LT(index, block * 100 + 100);
    }
    std::set<int> later;
    // From here picks come from the whole set. Were they evenly spread, each would hit the last 50
    // with a chance of 1 in 11, so 200 picks missing them all is less likely than one in a hundred
    // million.
    for (int i = 0; i < 200; ++i) {
        const int index = s->getRandomIndex(550);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 550);
        later.insert(index / 100);
    }
    // 22 marks that the block-by-block phase is over, whatever the number of puzzles. The level
    // count is 5 + 200 = 205.
    EXPECT_EQ(s->getRandomBlock(), 22);
    EXPECT_EQ(s->getLevelPlayedCount(), 205);
    EXPECT_EQ(later.size(), 6u);  // the whole set, block 5 included

    s->ResetSession();
    // However many puzzles there are, at most 21 blocks are walked, here indices 0 to 2099. After
    // that any of the 5000 can come.
    for (int block = 0; block < 21; ++block) {
        const int index = s->getRandomIndex(5000);
        EXPECT_GE(index, block * 100);
        EXPECT_LT(index, block * 100 + 100);
    }
    EXPECT_EQ(s->getRandomBlock(), 22);
    EXPECT_LT(s->getRandomIndex(5000), 5000);
}

TEST_F(SessionTest, RandomIndexSmallAndEmptyCounts) {
    SessionManager* s = session();
    // Fewer than 100 puzzles make no full block, so the very first pick uses the whole set and
    // sets the counter to 22.
    const int index = s->getRandomIndex(50);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 50);
    EXPECT_EQ(s->getRandomBlock(), 22);

    s->ResetSession();
    // Exactly 100 puzzles make one full block. The first pick only moves the counter to 2; it
    // jumps to 22 on a later pick, when no full block is left.
    EXPECT_LT(s->getRandomIndex(100), 100);
    EXPECT_EQ(s->getRandomBlock(), 2);
    for (int i = 0; i < 50; ++i) EXPECT_LT(s->getRandomIndex(100), 100);
    EXPECT_EQ(s->getRandomBlock(), 22);

    // No puzzles: index 0, never a modulo by zero.
    s->ResetSession();
    EXPECT_EQ(s->getRandomIndex(0), 0);
    EXPECT_EQ(s->getRandomIndex(0), 0);
    EXPECT_EQ(s->getRandomIndex(-5), 0);
    // Calls with nothing to pick from still count as played levels, the negative count included.
    EXPECT_EQ(s->getLevelPlayedCount(), 3);
    EXPECT_EQ(s->getRandomBlock(), 22);
}

TEST_F(SessionTest, ScreenAnalyticsCarriesTheLanguage) {
    me_Language = "HINDI";
    session()->postAnalyitcsScreen("WordHuntQuest_");
    // An assertion that ends the test, because the next line indexes the first recorded call and
    // must not run on an empty list.
    ASSERT_EQ(bridge->count("PostAnalyticsScreen"), 1);
    // The language is appended as it stands; the underscore between the two parts comes from the
    // caller's screen name.
    EXPECT_EQ(bridge->named("PostAnalyticsScreen")[0].values[0], "WordHuntQuest_HINDI");
}

TEST_F(SessionTest, RoundState) {
    GameManager* game = GameManager::getInstance();
    EXPECT_EQ(game->getGameState(), eGameState_Playing);
    game->SetGameState(eGameState_Paused);
    EXPECT_EQ(game->getGameState(), eGameState_Paused);
    game->SetGameState(eGameState_RoundOver);
    // The instance is fetched anew to show that the state lives in the one shared object and not
    // in the pointer held above.
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_RoundOver);
}

}  // namespace
}  // namespace common_test
