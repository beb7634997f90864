// Every popup type of the economy opened by its number on a stand-in hub,
// closed by its own button as a player would, with the result name it
// leaves and what the hub does then.
#include <gtest/gtest.h>

#include "popups/PopUpRegistry.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findByName;

namespace {

class EveryPopUpTest : public PopUpTest {};

TEST_F(EveryPopUpTest, OpensByNumberAndClosesByItsButton) {
    struct Case {
        int type;
        const char* className;
        const char* button;
        const char* result;
        const char* ownerCall;  // what the hub is asked afterwards
    };
    const Case cases[] = {
        {2, "BuyCoinsPopUp", "CloseButton", "Close", "UpdateMenuData(true)"},
        {2, "BuyCoinsPopUp", "FreeZandriButton", "FreeZandri", "LoadOtherPopUpWithDelay(FreeZandri)"},
        {7, "LanguagePopUp", "Language_HINDI", "Close", "UpdateMenuData(true)"},
        {5, "ZD_FreeCoinsPopUp", "LaterButton", "Close", "UpdateMenuData(true)"},
        {5, "ZD_FreeCoinsPopUp", "RollButton", "MiniRoll", "LoadOtherPopUpWithDelay(MiniRoll)"},
        {12, "MiniRollPopUp", "CloseButton", "Close", "UpdateMenuData(true)"},
        {13, "ZD_NotEnoughCoinsPopUp", "LaterButton", "Close", "UpdateMenuData(true)"},
        {45, "ZD_FreeHintsPopUp", "CloseButton", "Close", "UpdateMenuData(true)"},
        {46, "FreeHintsClaimPopup", "ClaimButton", "Close", "UpdateMenuData(true)"},
        {49, "", "BuyHintsLink", "Get_Hints", "LoadOtherPopUpWithDelay(Get_Hints)"},
        {50, "", "CloseButton", "Close", "UpdateMenuData(true)"},
        {51, "ZD_WatchVideoPopUp", "CloseButton", "Close", "UpdateMenuData(true)"},
        {60, "ExitSharePopUp", "CloseButton", "Close", "UpdateMenuData(true)"},
        {1, "AchievementPopUp", "LaterButton", "Close", "UpdateMenuData(true)"},
        {59, "ZD_SharePopUp", "LaterButton", "Close", "UpdateMenuData(true)"},
        {52, "ZD_InviteWinPopUp", "ContinueButton", "Close", "UpdateMenuData(true)"},
        {53, "ZD_InviteNRIPopUp", "BuyHintsButton", "Get_Hints", "LoadOtherPopUpWithDelay(Get_Hints)"},
        {66, "UiBgPopup", "CloseButton", "Close", "UpdateMenuData(true)"},
        {6, "ExitPopUp", "NoButton", "Close", "UpdateMenuData(true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.button);
        makeOwner(eScreenType_Hub);
        PopUp* popup = open(c.type);
        ASSERT_NE(popup, nullptr);
        if (*c.className) {
            EXPECT_EQ(popup->getName(), c.className);
        }
        EXPECT_EQ(popups()->getPopUpType(), c.type);
        // Held until the check below: once freed, its memory may well hold
        // the pop-up opened after it, and the check would compare the new
        // one with itself.
        popup->retain();
        press(findByName(popup, c.button));
        EXPECT_EQ(popup->m_ResultName, c.result);
        EXPECT_TRUE(popups()->IsPopUpClosing());
        EXPECT_TRUE(owner->called(c.ownerCall));
        stepSeconds(0.55f);
        EXPECT_EQ(popups()->getPopUp() == popup, false);
        popup->release();
        owner->removeFromParent();
    }
}

TEST_F(EveryPopUpTest, TypesOfOtherPiecesOpenNothingUntilRegistered) {
    makeOwner(eScreenType_Hub);
    for (int type : {10, 25, 28, 33, 34, 57, 58, 67, 0, -1}) {
        SCOPED_TRACE(type);
        popups()->LoadPopUp(type, 0);
        EXPECT_EQ(popups()->getPopUp(), nullptr);
        EXPECT_EQ(popups()->getPopUpType(), 0);
    }
}

TEST_F(EveryPopUpTest, AnOwnerOfEveryKindHearsAtOnceOfAPopUpThatCannotOpen) {
    // A factory that builds nothing, as a popup whose pictures are missing.
    PopUpRegistry::getInstance()->add(40, PopUpPlacement::Standard, [](const PopUpRequest&) -> PopUp* { return nullptr; });
    const eScreenType kinds[] = {eScreenType_Menu,           eScreenType_QuestHud,     eScreenType_ChallengeHud,
                                 eScreenType_Hub,            eScreenType_MultiplayerHud, eScreenType_DailyQuizHud,
                                 eScreenType_TopBar};
    for (eScreenType kind : kinds) {
        SCOPED_TRACE(kind);
        makeOwner(kind);
        for (int type = 1; type <= 66; ++type) {
            if (type != 40 && PopUpRegistry::getInstance()->find(type) != nullptr) continue;
            SCOPED_TRACE(type);
            owner->log.clear();
            popups()->LoadPopUp(type, 0);
            EXPECT_EQ(popups()->getPopUp(), nullptr);
            EXPECT_EQ(popups()->getPopUpType(), 0);
            EXPECT_EQ(owner->countOf("setEnableUIButtons(true)"), 1);
        }
        owner->removeFromParent();
    }
}

TEST_F(EveryPopUpTest, AFollowUpThatCannotOpenIsAnsweredOnceThePopUpHasLeft) {
    makeOwner(eScreenType_ChallengeHud);
    registerProbes({40});
    open(40);
    finish("Close");
    // Asked for while the popup slides out.
    popups()->LoadPopUp(41, 0);
    EXPECT_FALSE(owner->called("setEnableUIButtons(true)"));
    stepSeconds(0.6f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
    EXPECT_EQ(owner->countOf("setEnableUIButtons(true)"), 1);
}

}  // namespace

namespace {

class PopUpListenersTest : public PopUpTest {};

TEST_F(PopUpListenersTest, ClosedPopupsLeaveOtherListenersAndAreNotPaidTwice) {
    makeOwner(eScreenType_QuestHud);
    int screenHeard = 0;
    // A screen below listens to the same video results.
    auto* listener = EventListenerCustom::create("VideoAdsSucceed", [&screenHeard](EventCustom*) { ++screenHeard; });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    me_eRewardVideoCoins = 100;
    open(5);
    press(findByName(popups()->getPopUp(), "WatchVideoButton"));
    press(findByName(popups()->getPopUp(), "LaterButton"));
    const int before = wallet()->getCoinCount();
    // The video ends while the popup slides out: its coins go to the wallet.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), before + 100);
    stepSeconds(0.6f);
    ASSERT_EQ(popups()->getPopUp(), nullptr);
    // Told again once the popup is gone: nothing more.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(screenHeard, 2);
    EXPECT_EQ(wallet()->getCoinCount(), before + 100);
}

TEST_F(PopUpListenersTest, BackgroundPickerCountsItsHide) {
    makeOwner(eScreenType_Menu);
    open(66);
    EXPECT_TRUE(wallet()->backgroundPopupOpen);
    press(findByName(popups()->getPopUp(), "CloseButton"));
    stepSeconds(0.6f);
    EXPECT_FALSE(wallet()->backgroundPopupOpen);
    bool hide = false;
    for (const std::string& record : counters()) {
        hide = hide || record.find("popup,1,hide,background_popup,wordhunt") != std::string::npos;
    }
    EXPECT_TRUE(hide);
}

}  // namespace
