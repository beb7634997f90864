/*
 * Ends a run: it counts the session, gathers score, best score and coins from wherever the current
 * game keeps them, shows them on a card and offers home or replay. me_iGame selects the sources.
 * The constructor fixes the order: updateStatsForEchGame fills the members, buildCard completes
 * and draws them, and only then are the stored WS_ values zeroed. Both buttons clear stored run
 * values before answering. Home answers at once, while a paid replay waits half a second, so
 * m_bReplayPressed and hasAnswered() together keep a second tap from answering again.
 */
#include "popups/ZD_RgameCompletePopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/SessionManager.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/LanguageStats.h"
#include "stats/StatsManager.h"
#include "stats/StatsObserver.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }
SessionManager* session() { return SessionManager::getInstance(); }

int storedInt(const char* key) { return store()->getIntegerForKey(key, 0); }

// A best score that a run beats becomes the run's score at once.
int raisedBest(const char* key, int score) {
    // With 120 stored, a score of 150 is written and returned, while 90 writes nothing and returns
    // 120. The result is therefore never below the score.
    int best = storedInt(key);
    if (best < score) {
        best = score;
        store()->setIntegerForKey(key, best);
        store()->flush();
    }
    return best;
}

// These two helpers only set values; flushing is left to the caller, so that a group of keys can
// be written out together.
void setBools(std::initializer_list<const char*> keys, bool v) {
    for (const char* k : keys) store()->setBoolForKey(k, v);
}
void setInts(std::initializer_list<const char*> keys, int v) {
    for (const char* k : keys) store()->setIntegerForKey(k, v);
}

// The Challenge leaderboards, one per game and language. The numbers are
// the Java side's board ids and must never repeat: a pair that is not listed
// (a language without a board of that game, or a game without boards) has
// no board, and its score is not submitted.
struct Leaderboard {
    int game;  // me_iGame
    const char* language;
    int board;
};
// Each game has a block of ten boards in the same language order. The block follows the game's
// place in the table, not its number: game 4 is the fourth block, so its TAMIL board is 35.
const Leaderboard kLeaderboards[] = {
    {0, "ENGLISH", 1},   {0, "HINDI", 2},     {0, "MARATHI", 3},   {0, "KANNADA", 4},   {0, "TAMIL", 5},
    {0, "TELUGU", 6},    {0, "MALAYALAM", 7}, {0, "BANGLA", 8},    {0, "GUJARATI", 9},  {0, "ODIA", 10},
    {1, "ENGLISH", 11},  {1, "HINDI", 12},    {1, "MARATHI", 13},  {1, "KANNADA", 14},  {1, "TAMIL", 15},
    {1, "TELUGU", 16},   {1, "MALAYALAM", 17}, {1, "BANGLA", 18},  {1, "GUJARATI", 19}, {1, "ODIA", 20},
    {2, "ENGLISH", 21},  {2, "HINDI", 22},    {2, "MARATHI", 23},  {2, "KANNADA", 24},  {2, "TAMIL", 25},
    {2, "TELUGU", 26},   {2, "MALAYALAM", 27}, {2, "BANGLA", 28},  {2, "GUJARATI", 29}, {2, "ODIA", 30},
    {4, "ENGLISH", 31},  {4, "HINDI", 32},    {4, "MARATHI", 33},  {4, "KANNADA", 34},  {4, "TAMIL", 35},
    {4, "TELUGU", 36},   {4, "MALAYALAM", 37}, {4, "BANGLA", 38},  {4, "GUJARATI", 39}, {4, "ODIA", 40},
};

// The board of a game's Challenge in a language, or -1 when it has none.
int leaderboardOf(int game, const std::string& language) {
    // The language has to match exactly. Game 4 with "TAMIL" gives 35, while game 8 has no rows
    // and gives -1 in any language.
    for (const Leaderboard& row : kLeaderboards) {
        if (row.game == game && language == row.language) return row.board;
    }
    return -1;
}

}  // namespace

ZD_RgameCompletePopUp::ZD_RgameCompletePopUp(const std::function<void()>& closeCallback, bool endReported)
    : FlowPopUp(closeCallback, "ZD_RgameCompletePopUp") {
    setName("ZD_RgameCompletePopUp");
    me_bIsPopUpCanRemove = true;
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    me_bIsVideoAds = false;
    // Allows one interstitial for this card; onReplayPressed clears it when it takes that chance.
    me_bShowAds = true;
    ++me_iTotalSessionPlayed;
    store()->setIntegerForKey("TotalSessionPlayed", me_iTotalSessionPlayed);
    store()->flush();
    // The counter was raised just above, so the first finished session sees 1 and keeps the
    // tutorial flag. From the second on it is switched off and stored.
    if (me_iTotalSessionPlayed > 1) {
        me_bTutorialChallenge = false;
        store()->setBoolForKey("TUTORIAL_CHALLENGE", false);
        store()->flush();
    }
    // Must come before buildCard, which copies the score members into its rows.
    updateStatsForEchGame();
    buildCard();
    // Zeroed only now, because updateStatsForEchGame has just read "WS_SCORE" and buildCard
    // "WS_R_COINS"; done earlier, the card would show zeros for game 1.
    setInts({"WS_R_COINS", "WS_R_HINTS", "WS_SCORE"}, 0);
    if (!endReported) PlayerController::sharedController()->sendGameEndCounter(true);
}

ZD_RgameCompletePopUp::~ZD_RgameCompletePopUp() { removeAllChildrenWithCleanup(true); }

// Gives a 1-based position: ENGLISH is 1, TAMIL 5, ODIA 10, and an unlisted language 0. The loop
// bound must stay equal to the length of kOrder.
int ZD_RgameCompletePopUp::getSelectedLanguageTag() {
    static const char* const kOrder[] = {"ENGLISH", "HINDI", "MARATHI", "KANNADA", "TAMIL",
                                         "TELUGU",  "MALAYALAM", "BANGLA", "GUJARATI", "ODIA"};
    for (int i = 0; i < 10; ++i) {
        if (me_Language == kOrder[i]) return i + 1;
    }
    return 0;
}

// Loads the score for the current game and, for games 0, 1, 2 and 4, submits it and starts the
// frame updates. Game 0 goes on to look up its record, report the session and save. The coins of
// games 1, 4 and 8 are not read here but in buildCard.
void ZD_RgameCompletePopUp::updateStatsForEchGame() {
    bool timed = true;
    switch (me_iGame) {
        case 0: {
            m_iScore = session()->getCollectedItemCount(CollectedItemType_Score);
            m_iCoinsEarned = session()->getCollectedItemCount(CollectedItemType_Coins);
            break;
        }
        case 1:
            m_iScore = storedInt("WS_SCORE");
            m_iBestScore = raisedBest("WS_BEST_SCORE", m_iScore);
            break;
        case 2:
            m_iScore = storedInt("QUILO_SCORE");
            m_iBestScore = storedInt("QUILO_BEST_SCORE");
            m_iCoinsEarned = storedInt("QUILO_COINS");
            break;
        case 4:
            m_iScore = storedInt("QZ_CURRENT_SCORE");
            m_iBestScore = raisedBest("QZ_BEST_SCORE", m_iScore);
            break;
        case 8: m_iScore = session()->getCollectedItemCount(CollectedItemType_Score); timed = false; break;
        default: timed = false; break;
    }
    if (!timed) return;
    const int board = leaderboardOf(me_iGame, me_Language);
    // A negative board means that this game and language have none, so nothing is submitted.
    if (board >= 0) bridge()->SubmitScore(board, m_iScore);
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");
    // The rest deals with game 0 alone, whose figures live in the session object and the language
    // records.
    if (me_iGame != 0) return;

    // Without a Challenge record for the language the run's own score is the best shown.
    m_iBestScore = m_iScore;
    // The first record for the current language replaces the fallback. With no observer, or no
    // matching record, the run's own score stays as the best.
    if (StatsObserver* observer = StatsManager::getInstance()->getStatsObserver()) {
        for (RushLanguageStats* record : observer->getRushLanguageStatsArray()) {
            if (record != nullptr && record->getLanguage() == me_Language) {
                m_iBestScore = record->getBestScore();
                break;
            }
        }
    }
    // The session figures are copied into locals and members here because ResetSession at the end
    // of this method ends their use.
    const int levels = session()->getLevelPlayedCount();
    const int hints = session()->getCollectedItemCount(CollectedItemType_Hints);
    m_iWordsAnswered = session()->getCollectedItemCount(CollectedItemType_Words);
    m_fSessionTime = session()->getSessionPlayedTime();
    m_fShortestTime = session()->getShortestPlayedTime();
    m_fLongestTime = session()->getLongestPlayedTime();
    bridge()->PostAnalyticsScreen("ChallengeGameOver");
    bridge()->PostAnalyticsEvents("Challenge", "WordCompleted", me_Language, levels);
    bridge()->PostAnalyticsEvents("Challenge", "HintsUsed", me_Language, hints);
    // The cast drops the fraction, so a played time of 61.9 is reported as 61.
    bridge()->PostAnalyticsEvents("Challenge", "TimeUsed", me_Language, static_cast<int>(m_fSessionTime));
    bridge()->PostAnalyticsEvents("Challenge", "SessionCompleted", me_Language, me_iTotalSessionPlayed);
    // The order matters: the statistics are saved first, then handed to the cloud call, and the
    // session is reset last, once nothing here needs it.
    StatsManager::getInstance()->SaveStats();
    bridge()->SaveDataToCloud(StatsManager::getInstance()->getStatsData());
    session()->ResetSession();
}

// Lays out the card in one of two forms, with or without room for a native ad. E lifts the rows
// and D lowers the title and buttons: the title is at 928 + 40 = 968 in the plain form and at 928
// + 80 - 10 = 998 with the ad, while the score row moves from 878 to 918.
void ZD_RgameCompletePopUp::buildCard() {
    m_bNativeAdLayout = nativeAdLayout();
    const float E = m_bNativeAdLayout ? 80.f : 40.f;
    const float D = m_bNativeAdLayout ? 10.f : 0.f;
    // Set before any row is drawn, because addBuyItemBg takes its strip width from this member.
    m_fStripScale = m_bNativeAdLayout ? 10.625f : 9.375f;
    const float sx = m_bNativeAdLayout ? 1.237f : 1.091f;
    addBody(Vec2(sx, m_bNativeAdLayout ? 1.327f : 1.25f), 928.f + E - D);
    addText(tr("GameOver"), 40.f, Size(0.f, 150.f), 384.f, 928.f + E - D)->setName("Title");
    if (!m_bNativeAdLayout) {
        addStrip(Vec2(384.f, 414.f), m_fStripScale, 6.25f);
        addGameTip(384.f, 414.f, 28.f, true);
    }
    // These games' coins have to be read before the rows are built, since each row copies its
    // value.
    if (me_iGame == 1) m_iCoinsEarned = storedInt("WS_R_COINS");
    if (me_iGame == 4) m_iCoinsEarned = storedInt("QZ_COINS");
    if (me_iGame == 8) {
        m_iCoinsEarned = session()->getCollectedItemCount(CollectedItemType_WCCoins);
        m_iBestScore = storedInt("WC_BEST_SCORE");
    }
    struct Row {
        float y;
        std::string caption;
        int value;
        const char* name;
    };
    const Row rows[] = {{838.f + E, tr("Current") + " " + tr("Score"), m_iScore, "Score"},
                        {754.f + E, tr("Best") + " " + tr("Score"), m_iBestScore, "BestScore"},
                        {670.f + E, tr("YouEarned"), m_iCoinsEarned, "CoinsEarned"}};
    for (const Row& r : rows) {
        addBuyItemBg(Vec2(384.f, r.y), 0);
        // The coin row is recognised by its address, which works only because the loop takes each
        // row by reference; a copy would never compare equal to rows[2].
        const bool coins = &r == &rows[2];
        addText(r.caption, 30.f, Size(0.f, coins ? 150.f : 350.f), 280.5f, r.y);
        addText(std::to_string(r.value), 30.f, Size(0.f, coins ? 150.f : 350.f), 543.f, r.y)->setName(r.name);
        if (coins) {
            if (Sprite* coin = Sprite::create("Zandri.png")) {
                coin->setScale(0.45f);
                // The picture is moved left by a quarter of its unscaled width: 40 wide gives 613
                // - 10 = 603.
                coin->setPosition(at(613.f - coin->getContentSize().width / 4.f, r.y));
                addChild(coin, 1);
            }
        }
    }
    if (m_bNativeAdLayout) addAdRoomWithTip(384.f, 354.f + E, Size(670.f, 500.f), true);
    else addStrip(Vec2(384.f, 354.f + E), m_fStripScale, 8.13f);

    m_pHomeButton = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
    m_pHomeButton->setName("HomeButton");
    m_pHomeButton->setPosition(at(246.5f, 152.5f - 2.f * D));
    // Tag 3 is what OnButtonPressed accepts as home; a different tag would be reported as "None".
    m_pHomeButton->setTag(3);
    Size s = m_pHomeButton->getContentSize();
    Label* home = systemLabel(tr("Home"), 35.f, Size(150.f, 150.f));
    // Positions of added children are in the button's own coordinates. The caption goes 30 right
    // of the centre and the icon 70 left of it, and the caption is fitted to the button first,
    // then to the space beside the icon.
    home->setPosition(Vec2(s.width / 2.f + 30.f, s.height / 2.f + 5.f));
    m_pHomeButton->addCustomChild(home, 2);
    fitLabelToParent(home);
    if (Sprite* icon = Sprite::create("HomeIcon_Big.png")) {
        icon->setPosition(Vec2(s.width / 2.f - 70.f, s.height / 2.f));
        m_pHomeButton->addCustomChild(icon, 1);
        fitCaptionBesideIcon(home, icon, 6.f, nullptr, kButtonRimMargin);
    }
    m_pReplayButton = getButtonMadeSmall([this](Ref* r) { onReplayPressed(r); });
    m_pReplayButton->setName("ReplayButton");
    m_pReplayButton->setPosition(at(521.5f, 152.5f - 2.f * D));
    m_pReplayButton->setTag(2);
    s = m_pReplayButton->getContentSize();
    if (Sprite* icon = Sprite::create("Repeat.png")) {
        // The name lets the caption fitting below find the icon once this block's local pointer is
        // gone.
        icon->setName("ReplayIcon");
        icon->setPosition(Vec2(s.width / 2.f - 70.f, s.height / 2.f));
        m_pReplayButton->addCustomChild(icon, 1);
    }
    Label* again = systemLabel(tr("PlayAgain"), 35.f, Size(170.f, 150.f));
    again->setPosition(Vec2(s.width / 2.f + 30.f, s.height / 2.f + 5.f));
    m_pReplayButton->addCustomChild(again, 2);
    fitLabelToParent(again);
    fitCaptionBesideIcon(again, m_pReplayButton->getChildByName("ReplayIcon"), 6.f, nullptr, kButtonRimMargin);
    // "Play Again" takes two lines in most languages.
    keepToButtonFace(again);
    // The closing nullptr ends the variable list of items and must stay last.
    m_pMenu = Menu::create(m_pHomeButton, m_pReplayButton, nullptr);
    // The buttons' positions are relative to the menu, so this puts both 70 lower than their own
    // y.
    m_pMenu->setPosition(Vec2(0.f, -70.f));
    addChild(m_pMenu, 4);
}

CMenuItemImage* ZD_RgameCompletePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

void ZD_RgameCompletePopUp::addBuyItemBg(const Vec2& point, int /*index*/) { addStrip(point, m_fStripScale, 1.f); }

void ZD_RgameCompletePopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    CoinAddUpStyle style;
    style.plainNumber = true;
    style.direction = -1.f;
    coinAddUp(point, amount, style);
}

// Handles home. A replay waiting for its delayed answer also blocks it, because hasAnswered()
// alone would not yet cover that half second.
void ZD_RgameCompletePopUp::OnButtonPressed(Ref* sender) {
    if (m_bReplayPressed || hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    if (item == nullptr || item->getTag() != 3) {
        reportWithoutClosing("None");
        return;
    }
    clickSound();
    // Both groups of run values are cleared whichever game was played, so the next run of either
    // starts from zero.
    setInts({"WS_SCORE", "WS_R_COINS", "WS_R_HINTS"}, 0);
    store()->setFloatForKey("LIFEBARPREVSCALE", 10.62f);
    setInts({"QUILO_SCORE", "QUILO_COINS", "QUILO_HINTS"}, 0);
    store()->flush();
    answer("Home");
}

// Clears the run values of several games regardless of me_iGame, locks the menus, then checks the
// price. If the player can pay, it shows the spending and perhaps an ad before answering "Replay"
// after a delay.
void ZD_RgameCompletePopUp::onReplayPressed(Ref* sender) {
    if (m_bReplayPressed || hasAnswered()) return;
    // Set before any other work, so a second tap on either button returns at its guard.
    m_bReplayPressed = true;
    setBools({"WH_ISREVIVE", "WH_ISREVIVE_SECOND", "VIDEO_BUTTON_REVIVE", "COIN_BUTTON_REVIVE", "WS_ISREVIVE",
              "WS_ISREVIVE_SECOND", "WS_VIDEO_BUTTON_REVIVE", "WS_COIN_BUTTON_REVIVE"},
             false);
    setInts({"QUILO_XP_VALUE", "WS_XP_VALUE", "QZ_XP_VALUE"}, 0);
    setBools({"FL_ISREVIVE", "FL_ISREVIVE_SECOND", "FL_VIDEO_BUTTON_REVIVE", "FL_COIN_BUTTON_REVIVE", "QZ_ISREVIVE",
              "QZ_FIRST_REVIVE", "QZ_ISREVIVE_SECOND"},
             false);
    store()->setIntegerForKey("QZ_COINREVIVE_COUNT", 0);
    store()->setBoolForKey("QZ_VIDEO_BUTTON_REVIVE", false);
    store()->setIntegerForKey("TOTALREVIVEQUIZ", 0);
    store()->flush();
    store()->setFloatForKey("LIFEBARPREVSCALE", 10.62f);
    setInts({"QUILO_SCORE", "QUILO_COINS", "QUILO_HINTS", "WS_SCORE", "WS_R_COINS", "WS_R_HINTS", "WS_WORD_FOUND"}, 0);
    store()->flush();
    store()->setIntegerForKey("QUIZ_COIN_MULT_COUNT", 0);
    store()->flush();
    setInts({"QZ_CURRENT_SCORE", "QZ_COINS"}, 0);
    m_bIsButtonPressed = true;
    setMenusEnabled(false);
    // The same price as the manager charges: a player who cannot pay it is
    // answered at once, so the manager offers coins instead.
    if (PlayerController::sharedController()->getCoinCount() < kReplayPrice) {
        // Too few coins gives the same "Replay" answer, but with no spending event, coin flight,
        // advert or delay. A balance exactly equal to kReplayPrice passes the check.
        answer("Replay");
        return;
    }
    // Stays null for games other than 0, 1 and 2, which then skip the spending event and the coin
    // flight. Game 4 only sets its location name.
    const char* location = nullptr;
    if (me_iGame == 0) location = "WH";
    if (me_iGame == 1) location = "WS";
    if (me_iGame == 2) location = "FL";
    if (location != nullptr) {
        me_strLoaction = location;
        bridge()->PostFirBaseAnalyticsEvents("ZandriSpent", "", "", "Source", me_strLoaction, "", "", "", 0, "Zandri",
                                             kReplayPrice, "", 0, "", 0, "", 0, kReplayPrice, true);
        auto* item = dynamic_cast<Node*>(sender);
        const Vec2 p = item != nullptr ? item->getPosition() + Vec2(384.f, 512.f) : Vec2(521.5f, 152.5f);
        // The amount is negative because the coins are being spent: a price of 50 would be passed
        // as -50.
        doCoinAddUpAnimation(p, -kReplayPrice);
    } else if (me_iGame == 4) {
        me_strLoaction = "DQ";
    }
    // Both conditions must hold. me_bShowAds is then cleared and the ad time reset even if me_bAds
    // is off, in which case just the interstitial itself is left out. For game 0 the location
    // becomes "WH_gameover_playagain".
    if (TimerClass::getInstance()->DidShowAd() && me_bShowAds) {
        me_bShowAds = false;
        me_strLoaction += "_gameover_playagain";
        TimerClass::getInstance()->resetAdTime();
        if (me_bAds) bridge()->ShowInterstitial(1, me_strLoaction);
    }
    // The answer waits half a second, which gives the coin flight time to be seen. The action runs
    // on the popup itself, whose pointer the callback holds.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { answer("Replay"); }), nullptr));
}

// Adds a smaller home button to the menu made by buildCard, so that must have run. Tag 3 sends its
// taps down the same path as the main home button.
void ZD_RgameCompletePopUp::OnNoThanksPressed() {
    CMenuItemImage* home = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
    home->setTag(3);
    home->setScale(0.8f);
    home->setPosition(at(246.5f, 260.f));
    Label* caption = systemLabel("HOME", 35.f, Size(150.f, 150.f));
    caption->setPosition(Vec2(home->getContentSize().width / 2.f, home->getContentSize().height / 2.f));
    home->addCustomChild(caption, 2);
    fitLabelToParent(caption);
    m_pMenu->addChild(home);
}

void ZD_RgameCompletePopUp::setNativeAdsVisible(bool visible) {
    if (visible) {
        showNativeAd(NativeAdFrame{5, Vec2(384.f, 430.f), Size(670.f, 500.f), Size(670.f, 500.f), 2});
    } else {
        hideNativeAd();
    }
}

// Scheduled by updateStatsForEchGame for games 0, 1, 2 and 4. The timer adds up frame times and
// stops itself at 0.25: with frames of 0.1 it ends on the third.
void ZD_RgameCompletePopUp::OnUpdateFrame(float dt) {
    if (m_bTimerRunning) {
        m_fTimerElapsed += dt;
        if (m_fTimerElapsed >= 0.25f) {
            m_bTimerRunning = false;
            m_fTimerElapsed = 0.f;
        }
    }
    if (m_bCoinFlightPending) {
        // Cleared before the animation starts, so one request gives one flight instead of a new
        // one on each frame.
        m_bCoinFlightPending = false;
        doCoinAddUpAnimation(Vec2(384.f, 597.25f), m_iCoinFlightAmount);
    }
}
