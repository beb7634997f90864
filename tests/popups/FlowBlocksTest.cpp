// The level-complete card, the taunts and the small pieces the game-flow
// popups share.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "common/CMenuItemImage.h"
#include "engine/2d/Sprite.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "popups/BetNewPopUp.h"
#include "popups/LevelUpPopUp.h"
#include "popups/MGameCompletePopUp.h"
#include "popups/Toasts.h"
#include "popups/Tonts.h"
#include "popups/ZD_GameCompletePopUp.h"
#include "popups/ZD_RgameCompletePopUp.h"
#include "tests/support/AdSlotCheck.h"
#include "tests/support/ReadyPictures.h"
#include "tests/popups/FlowPopUpTest.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Opens the game-flow cards, the taunts, the stake picker and the banner panel, steps frames, and
// reads back their nodes by name along with what they left in the store. Some tests open through
// the popup manager, which is what lets text and named find nodes. Others add a node to the
// running scene, or build one and inspect it without any scene. The cards here look at the network
// and ad settings while they are being built, so a test sets those first and constructs
// afterwards.
class FlowBlocksTest : public FlowPopUpTest {
protected:
    // The popup opened over the running scene and run, drawn, to its first
    // star burst: what its first frame decoded on the engine thread (see
    // burstPictureWork).
    std::string firstStarBurstOf(PopUp* popup) {
        // The popup comes from a plain new, so its creation reference goes to the autorelease pool
        // and the scene's reference keeps it alive while the frames run.
        popup->autorelease();
        runningScene()->addChild(popup);
        Renderer renderer;
        FrameBuffer frame{1, 1};
        return engine::test::burstPictureWork("StarBurst", FlowPopUp::kStarBurstPicture, renderer, frame, 300,
                                              [this] { stepFrames(1); });
    }
};

// A popup that bursts stars (a level up as its new level comes, a match won
// as its rays come in) takes their picture as it is made: the workers decode
// it while the popup opens, and the burst's first frame decodes nothing.
TEST_F(FlowBlocksTest, ALevelUpsStarBurstDrawsAPictureDecodedAsThePopUpOpened) {
    EXPECT_EQ(firstStarBurstOf(new LevelUpPopUp(nullptr)), "");
}

TEST_F(FlowBlocksTest, AMatchWonsStarBurstDrawsAPictureDecodedAsThePopUpOpened) {
    EXPECT_EQ(firstStarBurstOf(new MGameCompletePopUp(nullptr, true, 2, 1)), "");
}

// Whole hours used to be dropped: an hour and two minutes read "02:05".
TEST_F(FlowBlocksTest, TheTimeTextShowsHoursFromOneHourUp) {
    // Fractions are cut, so 59.9 stays at 59 and 3599.9 stays below the hour form. 3725 is 3600 +
    // 2 * 60 + 5, which reads 1:02:05, and 40000 leaves 400 after eleven hours, which is 6:40.
    // Negative and NaN times read as zero, and a huge one stops at 24 hours.
    const std::pair<float, const char*> cases[] = {
        {59.9f, "00:59"},    {0.f, "00:00"},          {600.f, "10:00"},        {3599.9f, "59:59"},
        {3600.f, "1:00:00"}, {3725.f, "1:02:05"},     {40000.f, "11:06:40"},   {-5.f, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"}, {1e30f, "24:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(FlowPopUp::getStringForValue(c.first), c.second) << c.first;
}

TEST_F(FlowBlocksTest, AvatarsComeOnlyFromTheKnownList) {
    // The name has to match exactly, case included. A number past twelve, a path or a lower-case
    // name falls back to the first avatar.
    const std::pair<std::string, std::string> names[] = {{"Avatar7.png", "Avatar7.png"}, {"Avatar12.png", "Avatar12.png"},
                                                         {"Avatar13.png", "Avatar1.png"}, {"", "Avatar1.png"},
                                                         {"/etc/passwd", "Avatar1.png"}, {"avatar3.png", "Avatar1.png"}};
    for (const auto& n : names) EXPECT_EQ(FlowPopUp::avatarPicture(n.first), n.second) << n.first;
    // The number form falls back in the same way outside 1 to 12. The first entry spells out its
    // pair type because the list's element type is deduced from it; bare braces alone would give
    // the compiler none.
    for (const std::pair<int, const char*>& n : {std::pair<int, const char*>{12, "Avatar12.png"}, {0, "Avatar1.png"},
                                                {13, "Avatar1.png"}, {-4, "Avatar1.png"}}) {
        EXPECT_EQ(FlowPopUp::avatarPicture(n.first), n.second) << n.first;
    }
}

TEST_F(FlowBlocksTest, TheLevelCompleteCardShowsTheLevelAndClearsItOnEitherButton) {
    makeOwner(eScreenType_TopBar);
    registerProbes({});
    for (const char* button : {"HomeButton", "ContinueButton"}) {
        SCOPED_TRACE(button);
        // Both totals are written again on each round, because the button pressed in the round
        // before set them to 0. The 12.9 coins show as 12: the amount is cut, not rounded.
        store()->setFloatForKey("WS_TOTAL_TIME_PLAYED", 3725.f);
        store()->setFloatForKey("WS_TOTAL_COIN_EARNED", 12.9f);
        auto* card = open<ZD_GameCompletePopUp>(9);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(text("TimeText"), "1:02:05");
        EXPECT_EQ(text("CoinsText"), "12");
        press(named(button));
        // The other button is pressed straight after the first, and the result must still be the
        // first one's: a card answers once.
        press(named(std::string(button) == "HomeButton" ? "ContinueButton" : "HomeButton"));
        EXPECT_EQ(card->m_ResultName, std::string(button) == "HomeButton" ? "Home" : "Replay");
        // The default of -1 tells a total stored as 0 from a key that was removed, which would
        // read -1.
        EXPECT_FLOAT_EQ(store()->getFloatForKey("WS_TOTAL_TIME_PLAYED", -1.f), 0.f);
        EXPECT_FLOAT_EQ(store()->getFloatForKey("WS_TOTAL_COIN_EARNED", -1.f), 0.f);
        popups()->PopUpTransitionAnimation(1);
        stepSeconds(0.6f);
    }
}

TEST_F(FlowBlocksTest, TheLevelCompleteLayoutMovesForTheNativeAd) {
    for (bool online : {true, false}) {
        bridge->setNetwork(online);
        store()->setBoolForKey("ADVERTISEMENTS", true);
        ZD_GameCompletePopUp card(nullptr);
        // Positions are relative to the card, and 512 turns them into screen heights: the online
        // 67.5 is -444.5 inside the card. With a network the button sits 100 lower and the title
        // 75 higher, which opens 175 more between them.
        EXPECT_FLOAT_EQ(findByName(&card, "HomeButton")->getPositionY() + 512.f, online ? 67.5f : 167.5f);
        EXPECT_FLOAT_EQ(findByName(&card, "Title")->getPositionY() + 512.f, online ? 1003.f : 928.f);
        // Online the tip stands in the ad room, for a player whom no ad is
        // shown; offline on its own band.
        Node* tip = findByName(&card, "GameTip");
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->getPositionY() + 512.f, online ? 444.f : 414.f);
    }
}

// The word games' result cards used to hold their one tip line in a big
// grey box where the native ad goes: a player with no ad shown saw an empty
// panel. Where an ad would stand there is now an ad's place round the tip,
// and nothing of the card but its body lies behind the tip.
TEST_F(FlowBlocksTest, TheResultCardsShowAnAdsPlaceRoundTheTipOnlyWhereAnAdWouldBe) {
    using Make = std::function<PopUp*()>;
    // These are makers rather than finished cards, since each round needs a new card built after
    // its network and ad settings are in place.
    const std::pair<const char*, Make> cards[] = {
        {"level complete", [] { return new ZD_GameCompletePopUp(nullptr); }},
        {"challenge over", [] { return new ZD_RgameCompletePopUp(nullptr); }},
        {"match won", [] { return new MGameCompletePopUp(nullptr, true, 2, 1); }},
        {"match lost", [] { return new MGameCompletePopUp(nullptr, false, 0, 2); }},
    };
    struct Room {
        bool online, ads;
    };
    for (const auto& card : cards) {
        // An ad's place needs both the network and the ad setting. The second and third rooms lack
        // one each, which shows that neither is enough alone.
        for (const Room room : {Room{true, true}, Room{true, false}, Room{false, true}}) {
            SCOPED_TRACE(std::string(card.first) + (room.online ? " online" : " offline") +
                         (room.ads ? " with ads" : " without ads"));
            bridge->setNetwork(room.online);
            store()->setBoolForKey("ADVERTISEMENTS", room.ads);
            PopUp* popup = card.second();
            popup->autorelease();
            runningScene()->addChild(popup);
            const bool adRoom = room.online && room.ads;
            engine::test::expectAdSlotAroundTheTip(popup, adRoom);
            if (adRoom) {
                const Vec2 tip = engine::test::worldCenter(findByName(popup, "GameTip"));
                // Only direct children that are sprites are tested, so a box nested deeper would
                // not be caught here.
                for (Node* child : popup->getChildren()) {
                    if (dynamic_cast<Sprite*>(child) == nullptr || child->getName() == "Body") continue;
                    EXPECT_FALSE(engine::test::worldBoundingBox(child).containsPoint(tip))
                        << "a bare box behind the tip: " << child->getName();
                }
            }
            popup->removeFromParent();
        }
    }
}

TEST_F(FlowBlocksTest, AButtonsCaptionIsTenPointsLowerWhileHeld) {
    bool pressed = false;
    CMenuItemImage* b = FlowPopUp::makeButton(ButtonStyle::small(), [&](Ref*) { pressed = true; });
    Label* caption = Label::create();
    b->addCustomChild(caption, 2);
    // Read after the caption is attached, so any position given to it on attaching is already in y
    // and the checks measure the shift alone.
    const float y = caption->getPositionY();
    b->selected();
    EXPECT_FLOAT_EQ(caption->getPositionY(), y - 10.f);
    b->unselected();
    EXPECT_FLOAT_EQ(caption->getPositionY(), y);
    // selected and unselected change only the held look; the callback must not run from them.
    EXPECT_FALSE(pressed);
}

TEST_F(FlowBlocksTest, ACoinFlightOfNothingStillFliesAndIsGoneAfterThreeQuartersOfASecond) {
    ZD_GameCompletePopUp card(nullptr);
    card.coinAddUp(Vec2(384.f, 512.f), 0, CoinAddUpStyle());
    EXPECT_EQ(textOf(findByName(&card, "CoinAddUpLabel")), "+0");
    runningScene()->addChild(&card);
    // 0.8 seconds is just past the flight's 0.75, so both the label and the coin must have removed
    // themselves.
    stepSeconds(0.8f);
    EXPECT_EQ(findByName(&card, "CoinAddUpLabel"), nullptr);
    EXPECT_EQ(findByName(&card, "CoinAddUpCoin"), nullptr);
    // The card lives on the stack, so it has to leave the scene before the test returns, or the
    // scene would keep a pointer to a destroyed node.
    card.removeFromParent();
}

// ---- taunts -------------------------------------------------------------------------------

class TontsTest : public FlowBlocksTest {
protected:
    // Puts a taunt node in the scene with its picker closed and its callback counting into picks.
    // A test has to call enablePlayerTouches before a tap on a taunt counts.
    Tonts* make() {
        picks = 0;
        auto* t = new Tonts([this]() { ++picks; });
        t->autorelease();
        t->setPosition(Vec2(-100.f, 140.f));
        runningScene()->addChild(t, 2);
        t->disablePlayerTouches();
        return t;
    }
    int picks = 0;
};

TEST_F(TontsTest, APickShowsThePlayersBubbleForSixSecondsAndClosesThePicker) {
    Tonts* t = make();
    EXPECT_FALSE(t->isPickerOpen());
    // A closed picker takes no taps.
    const auto items = findAllByName(t, "TauntItem");
    // Stops the test here if the count is wrong, since items[2] is used below.
    ASSERT_EQ(items.size(), 6u);
    tap(engine::test::worldCenter(items[2]));
    stepFrames(1);
    EXPECT_EQ(picks, 0);
    t->enablePlayerTouches();
    EXPECT_EQ(t->getTauntLabels().size(), 6u);
    EXPECT_EQ(t->getDividers().size(), 5u);
    // The list counts from 0 and the translation tags from 1, so index 2 is Taunt3.
    EXPECT_EQ(textOf(t->getTauntLabels()[2]), tr("Taunt3"));
    tap(engine::test::worldCenter(items[2]));
    stepFrames(1);
    EXPECT_EQ(picks, 1);
    EXPECT_FALSE(t->isPickerOpen());
    EXPECT_EQ(textOf(t->getPlayerText()), tr("Taunt3"));
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(t->getPlayerBubble()->getPositionX(), 384.f);
    // With the 0.3 above, 6.8 seconds have passed since the pick: the six the bubble stays, and
    // time to slide out.
    stepSeconds(6.5f);
    EXPECT_FLOAT_EQ(t->getPlayerBubble()->getPositionX(), Tonts::kPlayerOut);
    // Opening the picker again hides the bubble at once.
    t->enablePlayerTouches();
    EXPECT_FALSE(t->getPlayerBubble()->isVisible());
}

TEST_F(TontsTest, SizesByLanguageAndTheOpponentsDraw) {
    for (const char* language : {"ENGLISH", "TAMIL", "HINDI"}) {
        // Set before make, because the panel and bubble take their scale from the language when
        // built. The loop ends on HINDI, so the node made after it is built in that language too.
        me_Language = language;
        Tonts* t = make();
        const bool wide = std::string(language) != "HINDI";
        EXPECT_FLOAT_EQ(t->getPanel()->getScaleX(), wide ? 0.52f : 0.44f);
        EXPECT_FLOAT_EQ(t->getPlayerBubble()->getScaleX(), wide ? 0.52f : 0.41f);
        t->removeFromParent();
    }
    Tonts* t = make();
    std::set<std::string> seen;
    // The opponent's line is drawn at random, so it takes many draws to see the whole set. If the
    // four are equally likely, 60 draws miss one about once in eight million runs.
    for (int i = 0; i < 60; ++i) {
        t->setTontsMultiplayer(false);
        seen.insert(textOf(t->getOpponentText()));
    }
    EXPECT_EQ(seen.count(tr("Taunt5")) + seen.count(tr("Taunt6")), 0u);
    EXPECT_EQ(seen.size(), 4u);
    t->setdisableTontMesg();
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(t->getOpponentBubble()->getPositionX(), Tonts::kOpponentOut);
    EXPECT_EQ(Tonts::getTontDescription(7), "");
}

}  // namespace

namespace {

class SpareCardsTest : public FlowBlocksTest {};

TEST_F(SpareCardsTest, TheFiveRowPickerAnswersWithoutStoringAStake) {
    // 77 is a marker: the picker must leave it as it is, whichever row is picked.
    store()->setIntegerForKey("BetEntryFee", 77);
    std::vector<std::string> answers;
    auto* picker = new BetNewPopUp([&]() { answers.push_back("x"); });
    picker->autorelease();
    picker->setPosition(Vec2(384.f, 512.f));
    runningScene()->addChild(picker);
    const auto stakes = findAllByName(picker, "StakeButton");
    ASSERT_EQ(stakes.size(), 5u);
    tap(engine::test::worldCenter(stakes[2]));
    stepFrames(1);
    // A second tap on another row, a frame later, must change neither the result nor the number of
    // answers.
    tap(engine::test::worldCenter(stakes[3]));
    stepFrames(1);
    EXPECT_EQ(picker->m_ResultName, "Bet2");
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(store()->getIntegerForKey("WinsDecide"), 4);
    EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), 77);
}

TEST_F(SpareCardsTest, TheBannerLookups) {
    EXPECT_EQ(Toasts::getDescription("NOVICE"), "FIRST PUZZLE COMPLETED");
    EXPECT_EQ(Toasts::getDescription("NOBODY"), "");
    EXPECT_EQ(Toasts::OpponentString("Reconnecting"), "Reconnecting");
    EXPECT_EQ(Toasts::OpponentString("PlayerReconnected"), "PLAYER RECONNECTED");
    EXPECT_EQ(Toasts::OpponentString("Other"), "");
    // Never added to a scene: the constructor alone has to build all six rows.
    Toasts panel;
    const auto rows = findAllByName(&panel, "ToastText");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(textOf(rows[5]), "I KNOW IT ALL");
}

}  // namespace
