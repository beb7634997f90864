// The out-of-hints offers and the background picker.
#include <gtest/gtest.h>

#include "backend/UserConfiguration.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "popups/OutOfHintsPopUp.h"
#include "popups/UiBgPopup.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace {

class HintOffersAndBackgroundTest : public PopUpTest {
protected:
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    std::vector<std::string> offerEvents() {
        std::vector<std::string> out;
        for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) out.push_back(e[0] + ":" + e[4]);
        return out;
    }
    std::string label(CMenuItemImage* button) {
        return textOf(button->getChildByTag(1));
    }
    UserConfiguration* config() { return UserConfiguration::getInstance(); }
};

TEST_F(HintOffersAndBackgroundTest, OffersNameTheirEventsAndLeadToTheHintStore) {
    makeOwner(eScreenType_QuestHud);
    for (bool low : {false, true}) {
        SCOPED_TRACE(low);
        m_bShowHintsPopUp = low;
        me_iNumberofHints = 2;
        open<ZD_HintsInvitePopUp>(49);
        EXPECT_EQ(textOf(named("Amount")), "+2");
        EXPECT_FLOAT_EQ(dynamic_cast<Label*>(named("Title"))->getSystemFontSize(), low ? 55.f : 60.f);
        press(named("OfferButton"));
        EXPECT_EQ(bridge->count("ShowToastMessage"), low ? 2 : 1);
        press(named("BuyHintsLink"));
        press(named("CloseButton"));
        EXPECT_EQ(shown()->m_ResultName, "Get_Hints");
        const auto events = offerEvents();
        const std::string e = low ? "RunningLowOnHints" : "OutOfHints";
        EXPECT_EQ(std::count(events.begin(), events.end(), e + ":BuyMore"), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), e + ":Closed"), 0);
        stepSeconds(0.6f);
        EXPECT_TRUE(owner->called("LoadOtherPopUpWithDelay(Get_Hints)"));
        stepSeconds(0.6f);
        popups()->getPopUp()->m_ResultName = "Close";
        popups()->PopUpCallBack();
        stepSeconds(0.6f);
    }
    // Online without a login, the ask offer asks for one and stays.
    bridge->setNetwork(true);
    open<ZD_AskHintsPopUp>(50);
    press(named("OfferButton"));
    EXPECT_EQ(bridge->argsOf("ShowloginPopUp").back(), std::vector<std::string>({"2"}));
    EXPECT_FALSE(popups()->IsPopUpClosing());
}

TEST_F(HintOffersAndBackgroundTest, VideoOfferGivesOneHintThenCloses) {
    makeOwner(eScreenType_QuestHud);
    me_eVideoHints = 5;
    open<ZD_WatchVideoPopUp>(51);
    press(named("OfferButton"));
    EXPECT_FALSE(me_bIsPopUpCanRemove);
    // The back key waits for the video.
    setRound(eGameState_Paused);
    popups()->OnKeyButtonPressed();
    EXPECT_FALSE(popups()->IsPopUpClosing());
    const int before = wallet()->getHintCount();
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), before + 1);
    for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) {
        if (e[0] == "EarnedHintsVideos") {
            EXPECT_EQ(e[6], "5");
        }
    }
    stepSeconds(0.7f);
    EXPECT_FALSE(popups()->IsPopUpClosing());
    stepSeconds(0.15f);
    EXPECT_TRUE(popups()->IsPopUpClosing());
}

TEST_F(HintOffersAndBackgroundTest, BackgroundPickerAppliesAndUnlocksTheOcean) {
    makeOwner(eScreenType_Menu);
    me_iGame = 0;
    auto* picker = open<UiBgPopup>(66);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(wallet()->backgroundPopupOpen);
    const auto& buttons = picker->getApplyButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const std::string active = LanguageTranslator::getInstance()->getTranslatorStringWithTag("Active");
    const std::string apply = LanguageTranslator::getInstance()->getTranslatorStringWithTag("Apply");
    const std::string watch = LanguageTranslator::getInstance()->getTranslatorStringWithTag("Watch");
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_EQ(label(buttons[1]), apply);
    EXPECT_EQ(label(buttons[2]), watch);
    EXPECT_EQ(textOf(named("ProgressCount")), "0/5");
    press(buttons[1]);
    EXPECT_EQ(config()->getBackgroundId(), 2);
    EXPECT_TRUE(config()->getBgChangeStatus());
    EXPECT_FALSE(buttons[1]->isEnabled());
    EXPECT_EQ(label(buttons[1]), active);
    EXPECT_EQ(owner->background->getTexture(), Sprite::create("Backgrounds/WH/BG2.jpg")->getTexture());
    for (int video = 1; video <= 5; ++video) {
        press(buttons[2]);
        press(buttons[2]);
        dispatchCustom("VideoAdsSucceed");
        EXPECT_EQ(config()->getBgRewardWatchCount(), video);
        EXPECT_EQ(textOf(named("ProgressCount")), std::to_string(video) + "/5");
    }
    EXPECT_EQ(label(buttons[2]), apply);
    stepSeconds(1.1f);
    EXPECT_EQ(textOf(named("ProgressMessage")),
              LanguageTranslator::getInstance()->getTranslatorStringWithTag("Background_Unlocked"));
    press(named("CloseButton"));
    stepSeconds(0.6f);
    EXPECT_FALSE(wallet()->backgroundPopupOpen);
}

TEST_F(HintOffersAndBackgroundTest, BackgroundPickerWithoutABackground) {
    makeOwner(eScreenType_Hub);
    auto* picker = open<UiBgPopup>(66);
    ASSERT_NE(picker, nullptr);
    press(picker->getApplyButtons()[1]);
    EXPECT_EQ(config()->getBackgroundId(), 2);
}

}  // namespace
