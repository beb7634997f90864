// The out-of-hints offers and the background picker.
#include <gtest/gtest.h>

#include "backend/UserConfiguration.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Label.h"
#include "engine/2d/Texture2D.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "popups/OutOfHintsPopUp.h"
#include "popups/UiBgPopup.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Drives the out-of-hints offers, the video offer and the background picker as a player would:
// make an owner screen, open a popup by number, press nodes found by name, then step time so
// delayed answers arrive. Results are read back from shared state: the wallet, the user
// configuration, the analytics events recorded by the bridge and the calls logged by the owner.
// Bridge counts and events pile up within a test, so loops expect running totals. Videos are
// finished by dispatching the success event by hand.
class HintOffersAndBackgroundTest : public PopUpTest {
protected:
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // Joins fields 0 and 4 of each posted event into one string such as "OutOfHints:BuyMore", so a
    // test can count name and action together.
    std::vector<std::string> offerEvents() {
        std::vector<std::string> out;
        for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) out.push_back(e[0] + ":" + e[4]);
        return out;
    }
    // The caption of a picker button is its child with tag 1.
    std::string label(CMenuItemImage* button) {
        return textOf(button->getChildByTag(1));
    }
    UserConfiguration* config() { return UserConfiguration::getInstance(); }
};

TEST_F(HintOffersAndBackgroundTest, OffersNameTheirEventsAndLeadToTheHintStore) {
    makeOwner(eScreenType_QuestHud);
    // The same popup serves both offers and m_bShowHintsPopUp picks which. It has to be set before
    // opening, since the title size and event names are checked on the popup it opens.
    for (bool low : {false, true}) {
        SCOPED_TRACE(low);
        m_bShowHintsPopUp = low;
        me_iNumberofHints = 2;
        open<ZD_HintsInvitePopUp>(49);
        EXPECT_EQ(textOf(named("Amount")), "+2");
        EXPECT_FLOAT_EQ(dynamic_cast<Label*>(named("Title"))->getSystemFontSize(), low ? 55.f : 60.f);
        press(named("OfferButton"));
        // The bridge's count is never reset between passes, so one toast for each press reads 1
        // and then 2.
        EXPECT_EQ(bridge->count("ShowToastMessage"), low ? 2 : 1);
        press(named("BuyHintsLink"));
        // The store link has already fixed the answer, so a close pressed after it must neither
        // replace "Get_Hints" nor post a Closed event.
        press(named("CloseButton"));
        EXPECT_EQ(shown()->m_ResultName, "Get_Hints");
        const auto events = offerEvents();
        const std::string e = low ? "RunningLowOnHints" : "OutOfHints";
        // Events of the first pass are still in the list, but each pass looks for its own name, so
        // the expected count stays 1.
        EXPECT_EQ(std::count(events.begin(), events.end(), e + ":BuyMore"), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), e + ":Closed"), 0);
        stepSeconds(0.6f);
        EXPECT_TRUE(owner->called("LoadOtherPopUpWithDelay(Get_Hints)"));
        stepSeconds(0.6f);
        // Answers the popup now on show by hand, as if it had been closed, so that the next pass
        // starts by opening the offer again.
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
    // From the press until the video ends the popup may not be removed; the back key check below
    // relies on this flag.
    EXPECT_FALSE(me_bIsPopUpCanRemove);
    // The back key waits for the video.
    setRound(eGameState_Paused);
    popups()->OnKeyButtonPressed();
    EXPECT_FALSE(popups()->IsPopUpClosing());
    const int before = wallet()->getHintCount();
    // The success event is sent twice on purpose: the second must not pay again, so the wallet
    // ends at before + 1.
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), before + 1);
    for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) {
        if (e[0] == "EarnedHintsVideos") {
            // Field 6 reports the configured video amount, the 5 set in me_eVideoHints, while the
            // wallet rose by a single hint.
            EXPECT_EQ(e[6], "5");
        }
    }
    // The popup closes itself a moment after the reward: still open at 0.7 s, closing by 0.85 s.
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
    // The first background is the one in use at the start, so its button is disabled; the second
    // can be applied at once and the third has to be earned with videos.
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_EQ(label(buttons[1]), apply);
    EXPECT_EQ(label(buttons[2]), watch);
    EXPECT_EQ(textOf(named("ProgressCount")), "0/5");
    press(buttons[1]);
    // Ids count from 1 while the buttons count from 0, so button 1 stores id 2.
    EXPECT_EQ(config()->getBackgroundId(), 2);
    EXPECT_TRUE(config()->getBgChangeStatus());
    EXPECT_FALSE(buttons[1]->isEnabled());
    EXPECT_EQ(label(buttons[1]), active);
    // Compares the texture objects themselves: creating a sprite from the same file has to yield
    // the very texture the owner's background now uses.
    EXPECT_EQ(owner->background->getTexture(), Sprite::create("Backgrounds/WH/BG2.jpg")->getTexture());
    for (int video = 1; video <= 5; ++video) {
        press(buttons[2]);
        // A second press while the video is still pending must not count twice; progress moves by
        // one for each success event, from 1/5 to 5/5.
        press(buttons[2]);
        dispatchCustom("VideoAdsSucceed");
        EXPECT_EQ(config()->getBgRewardWatchCount(), video);
        EXPECT_EQ(textOf(named("ProgressCount")), std::to_string(video) + "/5");
    }
    // The fifth video turns Watch into Apply. It unlocks the background without applying it; the
    // unlocked message is checked about a second later.
    EXPECT_EQ(label(buttons[2]), apply);
    stepSeconds(1.1f);
    EXPECT_EQ(textOf(named("ProgressMessage")),
              LanguageTranslator::getInstance()->getTranslatorStringWithTag("Background_Unlocked"));
    press(named("CloseButton"));
    stepSeconds(0.6f);
    EXPECT_FALSE(wallet()->backgroundPopupOpen);
}

// Each background is shown as a small square: drawn, the picker decodes a
// thumbnail of each and no background the screen under it does not show,
// and every square keeps the size a tenth of its background took.
TEST_F(HintOffersAndBackgroundTest, ThePickerDrawsThumbnailsNotTheBackgrounds) {
    makeOwner(eScreenType_Menu);
    me_iGame = 0;
    // Decode counts are kept by full path, so a resource name has to be resolved before asking for
    // its count.
    const auto full = [](const std::string& file) { return FileUtils::getInstance()->fullPathForFilename(file); };
    DecodedPictures* decoded = DecodedPictures::getInstance();
    Renderer renderer;
    FrameBuffer frame(768, 1024);
    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            stepFrames(1);
            renderer.renderRunningScene(frame);
            // Waiting for the decoding worker after every frame makes the counts and held bytes
            // below repeatable instead of dependent on thread timing.
            decoded->waitForWorker();
        }
    };
    draw(2);
    // Taken after the screen beneath has been drawn, so its own pictures are not charged to the
    // picker.
    const std::size_t heldUnder = decoded->heldBytes();
    ASSERT_NE(open<UiBgPopup>(66), nullptr);
    draw(30);
    std::vector<Sprite*> squares;
    // A std::function rather than auto, because the lambda calls itself for each child. It
    // collects the sprites whose texture path lies in a Thumbs folder.
    const std::function<void(Node*)> walk = [&](Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite != nullptr && sprite->getTexture() != nullptr &&
            sprite->getTexture()->getPath().find("/Thumbs/") != std::string::npos)
            squares.push_back(sprite);
        for (Node* child : node->getChildren()) walk(child);
    };
    walk(popups()->getPopUp());
    ASSERT_EQ(squares.size(), 3u);
    for (Sprite* square : squares) {
        EXPECT_EQ(decoded->decodeCount(square->getTexture()->getPath()), 1);
        // A tenth of a 768 by 1024 background is 76.8 by 102.4.
        EXPECT_NEAR(square->getBoundingBox().size.width, 76.8f, 0.01f);
        EXPECT_NEAR(square->getBoundingBox().size.height, 102.4f, 0.01f);
    }
    for (const char* background : {"Backgrounds/WH/BG2.jpg", "Backgrounds/WH/BG3.jpg"})
        EXPECT_EQ(decoded->decodeCount(full(background)), 0) << background;
    // The picker's panel and buttons take about one background's pixels;
    // the two backgrounds it does not show took two more.
    const std::size_t background = std::size_t{768} * 1024 * 4;
    EXPECT_LT(decoded->heldBytes(), heldUnder + 2 * background);
}

// With the hub as owner, pressing Apply must still store the choice; only the configuration is
// checked here, not a picture on the screen.
TEST_F(HintOffersAndBackgroundTest, BackgroundPickerWithoutABackground) {
    makeOwner(eScreenType_Hub);
    auto* picker = open<UiBgPopup>(66);
    ASSERT_NE(picker, nullptr);
    press(picker->getApplyButtons()[1]);
    EXPECT_EQ(config()->getBackgroundId(), 2);
}

}  // namespace
