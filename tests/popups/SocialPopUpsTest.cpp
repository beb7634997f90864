// The achievement and share popups, opened by number on their owners and
// used by touch: what they send through the bridge, the counters they
// queue and the share rotation they move on.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "popups/AchievementPopUp.h"
#include "popups/ZD_SharePopUp.h"
#include "stats/AchievementManager.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/ScriptedSocialService.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Opens the achievement, share and invite popups on recorded owners, presses their buttons by
// touch and checks what goes out: bridge calls, queued counters, sounds and calls on the owner.
// The first fixture covers the achievement unlock and the rotation of share messages, the second
// the two invite offers. Popups are opened by number, and named() looks for nodes in whichever
// popup is up. Language, flags and share files are set before a popup opens, and a closing popup
// needs time stepped before the next one is opened.
class SocialPopUpsTest : public PopUpTest {
protected:
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // Adds 1 for each counter that contains both texts, in either order. Commas in an argument, as
    // in ",share,", are what hold a match to a whole field.
    int countersWith(const std::string& a, const std::string& b) const {
        int n = 0;
        for (const std::string& c : counters()) n += c.find(a) != std::string::npos && c.find(b) != std::string::npos;
        return n;
    }
    // The update records the progress and the check turns it into a pending unlock, so they run in
    // this order. The flag asserted here is cleared again once the achievement popup shows.
    void unlockNovice() {
        AchievementManager* m = AchievementManager::getInstance();
        m->OnAchievementUpdate("Puzzle", 1);
        m->CheckAllAchievementsComplete();
        ASSERT_TRUE(me_bShareAchievement);
    }
    int levelUpSounds() const {
        int n = 0;
        for (const auto& c : AudioEngine::getInstance()->getLog()) {
            n += c.call == "playEffect" && c.file == "Sound/sfx_level_up.mp3";
        }
        return n;
    }
};

TEST_F(SocialPopUpsTest, AnUnlockOnTheHomeScreenShowsItsAchievementOnce) {
    makeOwner(eScreenType_Menu);
    unlockNovice();
    // Another popup closes on the home screen while the unlock is pending.
    registerProbes({40});
    open(40);
    // Closing the probe is what gives the pending unlock its turn; the wait covers that closing
    // and the opening of the achievement popup.
    finish("Close");
    stepSeconds(1.2f);
    auto* popup = shown<AchievementPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(me_bShareAchievement);
    EXPECT_TRUE(owner->called("setEnableUIButtons(false)"));
    EXPECT_EQ(textOf(named("AchievementName")), "Novice");
    EXPECT_EQ(textOf(named("AchievementDescription")), "Solve the first puzzle in any language");
    EXPECT_EQ(bridge->argsOf("PostAnalyticsScreen").back(), std::vector<std::string>{"NewAchievement"});
    EXPECT_EQ(countersWith("show", "achievement_popup"), 1);
    stepSeconds(0.6f);
    EXPECT_EQ(levelUpSounds(), 1);

    // Share twice: one counter, one event, one message; it stays open.
    press(named("ShareButton"));
    press(named("ShareButton"));
    EXPECT_EQ(bridge->count("messageSend"), 1);
    EXPECT_EQ(bridge->argsOf("messageSend")[0],
              (std::vector<std::string>{AchievementPopUp::kMessengerPackage, "welcome to Zandri"}));
    EXPECT_EQ(bridge->argsOf("PostAnalyticsEvents").back(),
              (std::vector<std::string>{"Share", "ENGLISH", "ShareOnAchievement", "0"}));
    EXPECT_EQ(countersWith("achievement_popup", "share"), 1);
    EXPECT_FALSE(popups()->IsPopUpClosing());

    // Later closes it once; the cross after it does nothing more.
    popup->retain();
    // The popup is retained through these two presses so that its result can still be read while
    // it leaves. It is released before time moves on, and the pointer is not used after that.
    press(named("LaterButton"));
    press(named("CloseButton"));
    EXPECT_EQ(popup->m_ResultName, "Close");
    EXPECT_EQ(countersWith("achievement_popup", "later"), 1);
    // Still on screen, sliding out: it has not gone yet.
    EXPECT_EQ(countersWith("hide", "achievement_popup"), 0);
    popup->release();
    stepSeconds(1.5f);
    // Closing it does not bring it back.
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    // Gone: one hide stat, naming the achievement its show stat named.
    const std::string tag = "," + std::to_string(AchievementManager::getInstance()->getAchievementTag()) + ",";
    int hidden = 0;
    for (const std::string& c : counters()) {
        if (c.find("hide") == std::string::npos || c.find("achievement_popup") == std::string::npos) continue;
        ++hidden;
        // The commas around the tag make it a whole field: with tag 1, ",1," does not match a stat
        // that names tag 12.
        EXPECT_NE(c.find("hide,achievement_popup" + tag), std::string::npos) << c;
    }
    EXPECT_EQ(hidden, 1);
}

// A share blocks further ones until me_bShareButtonClick is cleared: two presses with the flag
// cleared between them send two messages, where the test before gets one message from two presses.
TEST_F(SocialPopUpsTest, SharingAgainWaitsUntilTheJavaSideAllowsIt) {
    makeOwner(eScreenType_Menu);
    unlockNovice();
    open<AchievementPopUp>(1);
    press(named("ShareButton"));
    me_bShareButtonClick = false;  // the Java side re-enables sharing
    press(named("ShareButton"));
    EXPECT_EQ(bridge->count("messageSend"), 2);
    press(named("CloseButton"));
    EXPECT_EQ(countersWith("achievement_popup", "later"), 1);
}

TEST_F(SocialPopUpsTest, ShareMessagesRotateAcrossTheShareAndExitPopUps) {
    writeShareFile(R"({"HINDI": [{"ShareMsg": "one", "DisplayMsg": "d1", "Deeplink": "l1"},
                                  {"ShareMsg": "two", "DisplayMsg": "d2", "Deeplink": "l2"},
                                  {"ShareMsg": "three", "DisplayMsg": "d3", "Deeplink": "l3"}],
                        "TAMIL": [{"ShareMsg": "only", "DisplayMsg": "t", "Deeplink": "tl"}]})");
    makeOwner(eScreenType_QuestHud);
    struct Step {
        const char* language;
        int type;
        const char* shown;
    };
    // The exit popup in between moves the same rotation on; each language
    // keeps its own place.
    const Step steps[] = {{"HINDI", 59, "one"},  {"TAMIL", 59, "only"}, {"HINDI", 60, "two"},
                          {"TAMIL", 59, "only"}, {"HINDI", 59, "three"}, {"HINDI", 59, "one"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.language) + " " + s.shown);
        me_Language = s.language;
        open(s.type, 12);
        EXPECT_EQ(textOf(named("ShareMessage")), s.shown);
        // The two popups are closed by different buttons, and the closing has to finish before the
        // next step opens one.
        press(named(s.type == 59 ? "LaterButton" : "CloseButton"));
        stepSeconds(0.6f);
        ASSERT_EQ(popups()->getPopUp(), nullptr);
    }
    // Four Hindi openings over three messages use the indexes 0, 1, 2 and 0 and leave 1 stored.
    // Tamil has a single message, so its index wraps back to 0 each time.
    EXPECT_EQ(store()->getIntegerForKey("HINDI_SHARE_MESSAGE_COUNT"), 1);
    EXPECT_EQ(store()->getIntegerForKey("TAMIL_SHARE_MESSAGE_COUNT"), 0);

    // A copy in the writable directory, which the app searches first for
    // its other files, is never shown.
    FileUtils::getInstance()->createDirectory(writablePath() + "ShareMessagesData");
    FileUtils::getInstance()->writeStringToFile(R"({"HINDI": [{"ShareMsg": "planted"}]})",
                                                writablePath() + "ShareMessagesData/ShareMessage.json");
    // The directory goes to the front of the search path, where a plain lookup would find the
    // planted file first. The stored Hindi index is 1, so the next message must be "two".
    FileUtils::getInstance()->addSearchPath(writablePath(), true);
    me_Language = "HINDI";
    open(59, 12);
    EXPECT_EQ(textOf(named("ShareMessage")), "two");
    press(named("LaterButton"));
    stepSeconds(0.6f);

    // A stored index past the end (a file with fewer messages) wraps round.
    me_Language = "HINDI";
    // Three messages and an index of 5 give 5 % 3 = 2, the third message.
    store()->setIntegerForKey("HINDI_SHARE_MESSAGE_COUNT", 5);
    open(59, 12);
    EXPECT_EQ(textOf(named("ShareMessage")), "three");
}

TEST_F(SocialPopUpsTest, ShareAndLaterSendTheirCountersAndTheShareRequest) {
    me_Language = "HINDI";
    // The location is set before opening, because the event that carries it has already been
    // posted when the popup is up.
    me_strLoaction = "WordHuntQuest";
    makeOwner(eScreenType_QuestHud);
    auto* popup = open<ZD_SharePopUp>(59, 17);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(bridge->argsOf("PostFirBaseAnalyticsEvents").back()[4], "WordHuntQuest");
    // Unlike the achievement popup, this one sends a request and a counter for each press, and it
    // stays open.
    press(named("ShareButton"));
    press(named("ShareButton"));
    EXPECT_EQ(bridge->count("ChallengeGameOver"), 2);
    EXPECT_EQ(countersWith("button", ",share,"), 2);
    EXPECT_FALSE(popups()->IsPopUpClosing());
    EXPECT_FALSE(me_str_Share_Disp.empty());
    popup->retain();
    press(named("LaterButton"));
    press(named("LaterButton"));
    EXPECT_EQ(popup->m_ResultName, "Close");
    EXPECT_EQ(countersWith("button", ",later,"), 1);
    popup->release();
}

TEST_F(SocialPopUpsTest, NoMessageForTheLanguageOpensNoSharePopUp) {
    // A language the file has no usable message for: the screen is
    // answered at once, nothing opens empty, the index stays.
    struct Case {
        const char* file;
        const char* why;
    };
    // The third row mixes entries that do not count: a number in place of an object, an object
    // without ShareMsg and a ShareMsg that is not text.
    const Case cases[] = {{R"({"HINDI": [{"ShareMsg": "one"}]})", "language absent"},
                          {R"({"BHOJPURI": {"ShareMsg": "one"}})", "not an array"},
                          {R"({"BHOJPURI": [7, {"DisplayMsg": "no text"}, {"ShareMsg": 3}]})", "no usable message"}};
    makeOwner(eScreenType_QuestHud);
    me_Language = "BHOJPURI";
    // Starting at 1 rather than 0 lets the check tell an untouched index from one that was reset.
    store()->setIntegerForKey("BHOJPURI_SHARE_MESSAGE_COUNT", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        writeShareFile(c.file);
        // The log is cleared for each case, so the setEnableUIButtons(true) found below belongs to
        // this load and shows that the screen gets its buttons back though no popup opened.
        owner->log.clear();
        popups()->LoadPopUp(59, 3);
        EXPECT_EQ(popups()->getPopUp(), nullptr);
        EXPECT_TRUE(owner->called("setEnableUIButtons(true)"));
        EXPECT_EQ(store()->getIntegerForKey("BHOJPURI_SHARE_MESSAGE_COUNT"), 1);
        EXPECT_EQ(bridge->count("PostFirBaseAnalyticsEvents"), 0);
    }
    // A damaged copy gives way to the packaged file.
    writeShareFile(R"({"ENGLISH": [)");
    me_Language = "ENGLISH";
    open(59, 3);
    EXPECT_FALSE(textOf(named("ShareMessage")).empty());
}

}  // namespace

namespace {

class InviteOffersTest : public PopUpTest {
protected:
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // Joins the first and fifth arguments of each event in posting order, giving texts such as
    // "RunningLowOnHints:BuyMore".
    std::vector<std::string> offerEvents() const {
        std::vector<std::string> out;
        for (const auto& a : bridge->argsOf("PostFirBaseAnalyticsEvents")) out.push_back(a[0] + ":" + a[4]);
        return out;
    }
};

TEST_F(InviteOffersTest, TheInviteButtonFollowsTheConnectionAndTheSignIn) {
    auto* service = engine::test::ScriptedSocialService::install();
    struct Case {
        int type;
        bool online;
        bool signedIn;
        int dialogs, logins, toasts;
        bool fromNri;
    };
    // Offline an invite shows a toast, online but signed out it asks for the login, and online and
    // signed in it opens the dialog. Type 53 sets me_bFromNriPopUp only when the dialog opens;
    // type 52 leaves it false.
    const Case cases[] = {
        {53, false, true, 0, 0, 1, false}, {53, true, false, 0, 1, 0, false}, {53, true, true, 1, 0, 0, true},
        {52, false, false, 0, 0, 1, false}, {52, true, false, 0, 1, 0, false}, {52, true, true, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.online ? " online" : " offline") + (c.signedIn ? " in" : " out"));
        bridge->clearCalls();
        me_bFromNriPopUp = false;
        bridge->setNetwork(c.online);
        service->loggedIn = c.signedIn;
        makeOwner(eScreenType_Hub);
        open(c.type);
        press(named("InviteButton"));
        EXPECT_EQ(bridge->count("showFBInviteDialog"), c.dialogs);
        EXPECT_EQ(bridge->count("ShowloginPopUp"), c.logins);
        if (c.logins == 1) {
            EXPECT_EQ(bridge->argsOf("ShowloginPopUp")[0], std::vector<std::string>{"1"});
        }
        EXPECT_EQ(bridge->count("ShowToastMessage"), c.toasts);
        EXPECT_EQ(me_bFromNriPopUp, c.fromNri);
        // The offer stays open for another try.
        EXPECT_FALSE(popups()->IsPopUpClosing());
        // Type 53 reports the press even when it ends in a toast or a login; type 52 reports
        // nothing.
        EXPECT_EQ(offerEvents().size(), c.type == 53 ? 1u : 0u);
        press(named("CloseButton"));
        stepSeconds(0.6f);
        EXPECT_EQ(popups()->getPopUp(), nullptr);
        owner->removeFromParent();
    }
}

TEST_F(InviteOffersTest, TheOfferOfTheDayReportsEachActionAndClosesOnce) {
    me_iNumberofHints = 5;
    m_bShowHintsPopUp = true;
    makeOwner(eScreenType_Hub);
    auto* offer = open(53);
    EXPECT_EQ(textOf(named("HintAmount")), "+ 10");
    offer->retain();
    press(named("InviteButton"));
    press(named("InviteButton"));
    press(named("BuyHintsButton"));
    // BuyHintsButton has already given the answer, so this press must neither replace Get_Hints
    // nor add a Closed event.
    press(named("CloseButton"));
    EXPECT_EQ(offer->m_ResultName, "Get_Hints");
    EXPECT_EQ(offerEvents(), (std::vector<std::string>{"RunningLowOnHints:NRIFriendInvited",
                                                        "RunningLowOnHints:NRIFriendInvited",
                                                        "RunningLowOnHints:BuyMore"}));
    offer->release();
    stepSeconds(0.6f);
    EXPECT_TRUE(owner->called("LoadOtherPopUpWithDelay(Get_Hints)"));

    // The flag picks the first part of the event text: RunningLowOnHints while it is true,
    // OutOfHints while it is false.
    m_bShowHintsPopUp = false;
    stepSeconds(1.f);
    // Whatever is still up is closed through the key, one popup at a time, so that the next offer
    // opens with none before it.
    while (popups()->getPopUp() != nullptr) {
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
    }
    open(53);
    press(named("CloseButton"));
    EXPECT_EQ(offerEvents().back(), "OutOfHints:Closed");

    // The other offer shows two hints whatever the setting.
    stepSeconds(0.6f);
    open(52);
    // Just the amount and the line break are compared; the text after them is left open.
    EXPECT_EQ(textOf(named("HintAmount")).substr(0, 3), "+2\n");
}

TEST_F(InviteOffersTest, KannadaAndTeluguMoveTheOfferLines) {
    struct Case {
        const char* language;
        float offerY, offerSize, rewardY, rewardSize, moreY;
    };
    // Kannada moves all three lines and takes 3 off the font sizes of the first two. Telugu
    // differs from English in the last line alone, at 410 instead of 425.
    const Case cases[] = {{"ENGLISH", 560.f, 40.f, 495.f, 35.f, 425.f},
                          {"KANNADA", 570.f, 37.f, 490.f, 32.f, 410.f},
                          {"TELUGU", 560.f, 40.f, 495.f, 35.f, 410.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        me_Language = c.language;
        makeOwner(eScreenType_Hub);
        open(53);
        auto* offer = dynamic_cast<Label*>(named("OfferLine"));
        auto* reward = dynamic_cast<Label*>(named("RewardLine"));
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(offer->getPosition(), EconomyPopUp::at(384.f, c.offerY));
        EXPECT_FLOAT_EQ(offer->getSystemFontSize(), c.offerSize);
        EXPECT_EQ(reward->getPosition(), EconomyPopUp::at(384.f, c.rewardY));
        EXPECT_FLOAT_EQ(reward->getSystemFontSize(), c.rewardSize);
        EXPECT_EQ(named("MoreLine")->getPosition(), EconomyPopUp::at(384.f, c.moreY));
        press(named("CloseButton"));
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

}  // namespace
