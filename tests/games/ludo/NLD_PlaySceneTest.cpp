#include "engine/2d/Sprite.h"
#include "engine/2d/Label.h"
// Whole ludo games on the play screen, by taps and frames: the computer
// seats on their own, a person against the computer, the exit popup, the
// turn timer of a match and its forfeit.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <tuple>

#include "base/GameTable.h"
#include "engine/base/Random.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ProgressTimer.h"
#include "common/OpenMatch.h"
#include "games/ludo/NLD_Board.h"
#include "games/ludo/NLD_Dice.h"
#include "tests/games/ludo/LudoScreenFixture.h"
#include "tests/support/HeldPictureWorkers.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/ReadyPictures.h"
#include "tests/support/StoreFile.h"

namespace ludo {
namespace test {
namespace {

SeatList computers(int n) {
    const BoardZone zones[4] = {BLUE, RED, GREEN, YELLOW};
    SeatList seats;
    for (int i = 0; i < n; ++i) seats.push_back(makeSeat(i, "CPU " + std::to_string(i + 1), zones[i], COMPUTER, AI_RANKED));
    return seats;
}

SeatList personAndComputers(int computersCount) {
    SeatList seats = computers(computersCount + 1);
    SeatList out = {makeSeat(0, "Asha", BLUE, HUMAN, AI_NONE)};
    for (int i = 1; i <= computersCount; ++i) out.push_back(seats[static_cast<size_t>(i)]);
    return out;
}

class PlaySceneTest : public LudoScreenTest {
protected:
    // Every coin stands where its index says: on its path point (give or
    // take its slot on a shared square) or on its yard spot.
    void expectCoinsOnTheirSquares(NLD_GameScene* scene) {
        for (NLD_Player* p : scene->getGameLayer()->getPlayers()) {
            for (NLD_PlayerCoin* c : p->getCoins()) {
                const engine::Vec2 at = c->getPosition();
                const engine::Vec2 want = c->getIndex() == kYard
                                              ? c->getYardSpot()
                                              : NLD_PlayerCoin::pathPositions()[static_cast<size_t>(c->getIndex())];
                EXPECT_LE(std::abs(at.x - want.x), 16.f) << "seat " << p->getPlayerIndex() << " index " << c->getIndex();
                EXPECT_LE(std::abs(at.y - want.y), 16.f) << "seat " << p->getPlayerIndex() << " index " << c->getIndex();
            }
        }
    }
    struct Outcome {
        int winner = -1;
        std::vector<int> finished;
    };
    Outcome outcome(NLD_GameScene* scene) {
        Outcome o;
        o.winner = scene->getCompletePopup()->getWinner();
        for (NLD_Player* p : scene->getGameLayer()->getPlayers()) o.finished.push_back(finished(p));
        return o;
    }
};

TEST_F(PlaySceneTest, FourComputerSeatsPlayToTheEndTheSameWayEachTime) {
    std::vector<Outcome> runs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::Random::seed(2024);
        NLD_GameScene* scene = startGame(kGameTypeComputer, computers(4));
        ASSERT_TRUE(playToTheEnd(scene, 3600.f));
        const Outcome o = outcome(scene);
        ASSERT_GE(o.winner, 0);
        ASSERT_LT(o.winner, 4);
        EXPECT_EQ(o.finished[static_cast<size_t>(o.winner)], 4);
        for (size_t i = 0; i < 4; ++i) {
            if (static_cast<int>(i) != o.winner) {
                EXPECT_LT(o.finished[i], 4);
            }
        }
        expectCoinsOnTheirSquares(scene);
        EXPECT_TRUE(scene->getCompletePopup()->isVisible());
        EXPECT_FALSE(scene->isBackKeyEnabled());
        // The game has stopped: nothing rolls or moves any more.
        std::vector<int> before;
        for (NLD_Player* p : scene->getGameLayer()->getPlayers())
            for (NLD_PlayerCoin* c : p->getCoins()) before.push_back(c->getIndex());
        stepSeconds(5.f);
        std::vector<int> after;
        for (NLD_Player* p : scene->getGameLayer()->getPlayers())
            for (NLD_PlayerCoin* c : p->getCoins()) after.push_back(c->getIndex());
        EXPECT_EQ(before, after);
        backKey();
        stepFrames(2);
        EXPECT_FALSE(scene->getExitPopup()->isVisible());
        runs.push_back(o);
    }
    EXPECT_EQ(runs[0].winner, runs[1].winner);
    EXPECT_EQ(runs[0].finished, runs[1].finished);
}

TEST_F(PlaySceneTest, APersonBeatsOrLosesToThreeComputersByTaps) {
    NLD_GameScene* scene = startGame(kGameTypeComputer, personAndComputers(3));
    NLD_Player* person = scene->getGameLayer()->getPlayers()[0];
    EXPECT_TRUE(person->getDice()->isTouchArmed());
    // The computers never take a touch: their dice and coins ignore taps.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(scene->getGameLayer()->getPlayers()[i]->getDice()->getFace()->isTouchEnabled());
    }
    ASSERT_TRUE(playToTheEnd(scene, 3600.f));
    const Outcome o = outcome(scene);
    EXPECT_EQ(o.finished[static_cast<size_t>(o.winner)], 4);
    expectCoinsOnTheirSquares(scene);
    // The game's start and its end went out once each.
    const std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_EQ(occurrences(counters, "game_start"), 1) << counters;
    EXPECT_EQ(occurrences(counters, "game_end"), 1) << counters;
}

// Two coins out (on squares 5 and 15), two in the yard: every roll offers a
// choice.
void twoOutTwoIn(NLD_Player* a) {
    for (int i = 0; i < 2; ++i) {
        NLD_PlayerCoin* c = a->getCoins()[static_cast<size_t>(i)];
        c->setIndex(5 + 10 * i);
        const auto& at = NLD_PlayerCoin::pathPositions()[static_cast<size_t>(5 + 10 * i)];
        c->engine::Node::setPosition(at.x, at.y);
    }
    a->m_yardCount = 2;
}

TEST_F(PlaySceneTest, ATapOnAGlowingCoinMovesItAndATapOnAnyOtherDoesNothing) {
    NLD_GameScene* scene = startGame(kGameTypeLocal, {makeSeat(0, "A", BLUE, HUMAN, AI_NONE),
                                                        makeSeat(1, "B", GREEN, HUMAN, AI_NONE)});
    NLD_Player* a = scene->getGameLayer()->getPlayers()[0];
    twoOutTwoIn(a);
    stepSeconds(0.3f);  // the dice has grown
    press(a->getDice()->getFace());
    // A second tap during the roll is ignored.
    press(a->getDice()->getFace());
    stepSeconds(1.f);
    const int n = a->getDiceValue();
    ASSERT_EQ(a->getCoinsCanMove(n).size() >= 2, true);
    NLD_PlayerCoin* yard = a->getCoins()[3];
    if (n != 6) {
        press(yard->getPicture());  // does not glow
        stepSeconds(1.f);
        EXPECT_EQ(yard->getIndex(), kYard);
    }
    NLD_PlayerCoin* second = a->getCoins()[1];
    ASSERT_TRUE(second->isHighlighted());
    press(second->getPicture());
    stepSeconds(0.2f * static_cast<float>(n) + 0.3f);
    EXPECT_EQ(second->getIndex(), 15 + n);
    EXPECT_EQ(a->getCoins()[0]->getIndex(), 5);
    for (NLD_PlayerCoin* c : a->getCoins()) EXPECT_FALSE(c->isHighlighted());
}

// The glow has the coin's colour, lost on the yard of that colour: the coins
// a person may move beat, the others stand still, until one is tapped.
TEST_F(PlaySceneTest, TheCoinsAPersonMayMoveBeatUntilOneIsTapped) {
    NLD_GameScene* scene = startGame(kGameTypeLocal, {makeSeat(0, "A", RED, HUMAN, AI_NONE),
                                                        makeSeat(1, "B", GREEN, HUMAN, AI_NONE)});
    NLD_Player* a = scene->getGameLayer()->getPlayers()[0];
    twoOutTwoIn(a);
    stepSeconds(0.3f);
    for (NLD_PlayerCoin* c : a->getCoins()) EXPECT_FLOAT_EQ(c->getPicture()->getScale(), 1.f);
    press(a->getDice()->getFace());
    stepSeconds(1.f);
    // The largest size each coin's picture takes over a beat.
    auto largest = [&]() {
        std::vector<float> out(4, 0.f);
        for (int f = 0; f < 40; ++f) {
            stepFrames(1);
            for (size_t i = 0; i < 4; ++i) out[i] = std::max(out[i], a->getCoins()[i]->getPicture()->getScale());
        }
        return out;
    };
    const std::vector<float> beat = largest();
    for (size_t i = 0; i < 4; ++i) {
        NLD_PlayerCoin* c = a->getCoins()[i];
        SCOPED_TRACE(i);
        if (c->isHighlighted()) {
            EXPECT_GT(beat[i], 1.1f);
        } else {
            EXPECT_FLOAT_EQ(beat[i], 1.f);
        }
    }
    NLD_PlayerCoin* chosen = a->getCoins()[1];
    ASSERT_TRUE(chosen->isHighlighted());
    press(chosen->getPicture());
    for (float s : largest()) EXPECT_FLOAT_EQ(s, 1.f);
}

// The share of the frame's pixels round `centre` (a design point), between
// the coin's own edge and the next yard spot, that differ strongly from the
// same pixels of `before`: what a player sees change round a coin.
float changedRound(const engine::FrameBuffer& before, const engine::FrameBuffer& after, engine::Vec2 centre) {
    const int cx = static_cast<int>(centre.x);
    const int cy = before.height() - static_cast<int>(centre.y);
    int inside = 0;
    int changed = 0;
    for (int y = cy - 42; y <= cy + 42; ++y) {
        for (int x = cx - 42; x <= cx + 42; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 < 24 * 24 || d2 > 42 * 42) continue;
            ++inside;
            const engine::Color4B p = before.pixel(x, y);
            const engine::Color4B q = after.pixel(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            changed += most >= 80;
        }
    }
    return inside > 0 ? static_cast<float>(changed) / static_cast<float>(inside) : 0.f;
}

// After a six a person's game waits for a tap on one of the coins it offers.
// The glow in the coin's colour alone was all but lost on the yard of that
// colour and on a white square: each coin offered now stands out on the
// frame, on every colour's yard and on the track, until one is tapped.
TEST_F(PlaySceneTest, AfterASixTheCoinsOfferedStandOutOnTheFrameUntilOneIsTapped) {
    const std::pair<BoardZone, BoardZone> seats[] = {{BLUE, GREEN}, {RED, YELLOW}, {GREEN, BLUE}, {YELLOW, RED}};
    engine::Renderer renderer;
    engine::FrameBuffer before(768, 1024);
    engine::FrameBuffer after(768, 1024);
    engine::AffineTransform designToFrame;
    designToFrame.d = -1.f;
    designToFrame.ty = 1024.f;
    for (const auto& zones : seats) {
        SCOPED_TRACE("zone " + std::to_string(zones.first));
        NLD_GameScene* scene = nullptr;
        NLD_Player* a = nullptr;
        // A new game until the first roll is a six: one coin on the track
        // (on a white square) and three in the yard, all four offered.
        for (std::uint32_t seed = 1; seed < 300 && (a == nullptr || a->getDiceValue() != 6); ++seed) {
            engine::Random::seed(seed);
            scene = startGame(kGameTypeLocal, {makeSeat(0, "A", zones.first, HUMAN, AI_NONE),
                                               makeSeat(1, "B", zones.second, HUMAN, AI_NONE)});
            a = scene->getGameLayer()->getPlayers()[0];
            NLD_PlayerCoin* out = a->getCoins()[0];
            out->setIndex(5);
            const auto& at = NLD_PlayerCoin::pathPositions()[5];
            out->engine::Node::setPosition(at.x, at.y);
            a->m_yardCount = 3;
            stepSeconds(0.3f);
            renderer.render(scene, designToFrame, before);
            press(a->getDice()->getFace());
            stepSeconds(1.f);
        }
        ASSERT_EQ(a->getDiceValue(), 6);
        for (float phase : {0.f, 0.3f}) {
            stepSeconds(phase);
            renderer.render(scene, designToFrame, after);
            for (NLD_PlayerCoin* c : a->getCoins()) {
                SCOPED_TRACE("index " + std::to_string(c->getIndex()) + " phase " + std::to_string(phase));
                ASSERT_TRUE(c->isHighlighted());
                EXPECT_GT(changedRound(before, after, engine::test::worldCenter(c->getPicture())), 0.3f);
            }
        }
        press(a->getCoins()[1]->getPicture());
        stepFrames(2);
        renderer.render(scene, designToFrame, after);
        for (size_t i : {2u, 3u}) {
            NLD_PlayerCoin* c = a->getCoins()[i];
            EXPECT_FALSE(c->isHighlighted());
            EXPECT_LT(changedRound(before, after, engine::test::worldCenter(c->getPicture())), 0.02f) << i;
        }
    }
}

// Puts every coin of the seat on the track, so that any roll moves one.
void allOnTrack(NLD_Player* p, int from) {
    for (size_t i = 0; i < 4; ++i) {
        NLD_PlayerCoin* c = p->getCoins()[i];
        const int index = from + 3 * static_cast<int>(i);
        c->setIndex(index);
        const auto& at = NLD_PlayerCoin::pathPositions()[static_cast<size_t>(index)];
        c->engine::Node::setPosition(at.x, at.y);
    }
    p->m_yardCount = 0;
}

TEST_F(PlaySceneTest, AMoveThatEndsWhileTheExitPopupIsOpenIsDecidedWhenPlayGoesOn) {
    NLD_GameScene* scene = startGame(kGameTypeComputer, personAndComputers(1));
    NLD_Player* person = scene->getGameLayer()->getPlayers()[0];
    NLD_Player* computer = scene->getGameLayer()->getPlayers()[1];
    allOnTrack(person, 1);
    stepSeconds(0.3f);
    press(person->getDice()->getFace());
    stepSeconds(0.8f);
    // The roll is known: a coin walks (forced or chosen).
    handPlays(scene);
    stepFrames(4);
    ASSERT_NE(person->m_lastMovedCoin, nullptr);
    const int rolled = person->getDiceValue();
    backKey();
    stepFrames(1);
    EXPECT_TRUE(scene->getExitPopup()->isVisible());
    EXPECT_FALSE(scene->isBackKeyEnabled());
    // The walk ends behind the popup; no turn starts while it is open.
    stepSeconds(4.f);
    EXPECT_EQ(scene->getGameManager()->getCurrentSeat(), 0);
    EXPECT_FALSE(computer->getDice()->isShown());
    EXPECT_FALSE(person->getDice()->isTouchArmed());
    // The board behind takes no tap.
    press(person->getDice()->getFace());
    EXPECT_FALSE(person->getDice()->isRolling());
    // A second back key while it is open changes nothing.
    backKey();
    stepFrames(2);
    press(scene->getExitPopup()->getNoButton());
    stepSeconds(0.3f);
    EXPECT_FALSE(scene->getExitPopup()->isVisible());
    EXPECT_TRUE(scene->isBackKeyEnabled());
    // The swallowed decision is taken: a six keeps the turn, anything else
    // hands it to the computer.
    if (rolled == 6) {
        EXPECT_EQ(scene->getGameManager()->getCurrentSeat(), 0);
        EXPECT_TRUE(person->getDice()->isTouchArmed());
    } else {
        EXPECT_EQ(scene->getGameManager()->getCurrentSeat(), 1);
        EXPECT_TRUE(computer->getDice()->isShown());
    }
    // And the game goes on to its end.
    EXPECT_TRUE(playToTheEnd(scene, 3600.f));
}

TEST_F(PlaySceneTest, TheExitAndResultPopupsAreBuiltOnlyWhenTheGameNeedsThem) {
    NLD_GameScene* scene = startGame(kGameTypeComputer, personAndComputers(1));
    stepSeconds(1.f);
    EXPECT_FALSE(scene->hasExitPopup());
    EXPECT_FALSE(scene->hasCompletePopup());
    backKey();
    stepFrames(1);
    ASSERT_TRUE(scene->hasExitPopup());
    EXPECT_TRUE(scene->getExitPopup()->isVisible());
    EXPECT_FALSE(scene->hasCompletePopup());
}

// The exit question keeps inside its band below the header in every
// language, TAMIL's three lines of it too: it is drawn smaller there, not
// over the header.
TEST_F(PlaySceneTest, TheExitQuestionKeepsToItsBandBelowTheHeaderInEveryLanguage) {
    for (const char* language : {"TAMIL", "MALAYALAM", "ENGLISH", "HINDI"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        NLD_GameScene* scene = startGame(kGameTypeComputer, personAndComputers(1));
        backKey();
        stepSeconds(1.f);
        ASSERT_TRUE(scene->hasExitPopup());
        auto* question = dynamic_cast<engine::Label*>(engine::test::findByName(scene->getExitPopup(), "LudoExitQuestion"));
        ASSERT_NE(question, nullptr);
        engine::Node* header = nullptr;
        for (engine::Node* n : engine::test::findAll<engine::Sprite>(scene->getExitPopup()))
            if (static_cast<engine::Sprite*>(n)->getResourceName() == "PopupbgTop.png") header = n;
        ASSERT_NE(header, nullptr);
        const engine::Rect top = engine::test::worldBoundingBox(header);
        const engine::Rect box = engine::test::worldBoundingBox(question);
        EXPECT_LE(box.getMaxY(), top.getMinY() + 1.f);
        EXPECT_EQ(question->getOverflow(), engine::Label::Overflow::SHRINK);
    }
    me_Language = "ENGLISH";
}

// Where the exit question leaves room for a native ad, the player sees the
// ad's marked place with a ludo tip inside it; where no ad can come, the tip
// stands on its plain band. Either way the tip is one about ludo.
TEST_F(PlaySceneTest, TheExitPopupsMiddleIsTheAdsMarkedPlaceOnlineWithAdsAndATipBandOtherwise) {
    const std::string ludoTips[] = {"LudoTips1", "LudoTips2", "LudoTips3", "GameTips3", "GameTips9", "GameTips10"};
    struct Case {
        bool online;
        bool ads;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + (c.ads ? ", ads" : ", no ads"));
        bridge->numbers["isNetworkAvailable"] = c.online ? 1 : 0;
        // Ads off: an ad-free period runs (the ad check stores its answer).
        me_eTimeStampIncentive = c.ads ? 0 : Globals::millisecondNow() + 3600 * 1000;
        me_bAds = c.ads;
        engine::UserDefault::getInstance()->setBoolForKey("ADVERTISEMENTS", c.ads);
        me_iGame = eGame_Ludo;
        NLD_GameScene* scene = startGame(kGameTypeComputer, personAndComputers(1));
        backKey();
        stepSeconds(0.6f);
        NLD_ExitPopup* exit = scene->getExitPopup();
        ASSERT_TRUE(exit->isVisible());
        engine::Node* slot = engine::test::findByName(exit, "AdSlot");
        EXPECT_EQ(slot != nullptr, c.online && c.ads);
        const std::string tip = engine::test::textOf(engine::test::findByName(exit, "GameTip"));
        bool aboutLudo = false;
        for (const std::string& tag : ludoTips)
            aboutLudo = aboutLudo || tip == LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
        EXPECT_TRUE(aboutLudo) << tip;
        if (slot != nullptr) {
            EXPECT_EQ(engine::test::textOf(engine::test::findByName(slot, "AdSlotLabel")),
                      LanguageTranslator::getInstance()->getTranslatorStringWithTag("AdSlot"));
            const engine::Vec2 centre = engine::test::worldCenter(engine::test::findByName(exit, "GameTip"));
            EXPECT_NEAR(centre.y, engine::test::worldCenter(slot).y, 1.f);
        }
        press(exit->getNoButton());
        stepSeconds(0.3f);
    }
}

TEST_F(PlaySceneTest, TheExitPopupSlidesInAgainAfterNoAndYesLeavesForTheLobbyOnce) {
    NLD_GameScene* scene = startGame(kGameTypeComputer, personAndComputers(1));
    NLD_ExitPopup* exit = scene->getExitPopup();
    backKey();
    stepFrames(1);
    EXPECT_TRUE(scene->getGameManager()->m_stopped);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(exit->getContent()->getPositionX(), 0.f);
    press(exit->getNoButton());
    stepSeconds(0.3f);
    EXPECT_FALSE(exit->isVisible());
    EXPECT_FALSE(scene->getGameManager()->m_stopped);
    EXPECT_FLOAT_EQ(exit->getContent()->getPositionX(), -768.f);
    backKey();
    stepFrames(3);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_LT(exit->getContent()->getPositionX(), 0.f);
    stepSeconds(0.5f);
    StatsController::sharedController()->serializeCounterQueue();
    press(exit->getYesButton());
    press(exit->getNoButton());
    stepSeconds(0.2f);
    EXPECT_TRUE(exit->isAnswered());
    EXPECT_EQ(occurrences(StatsController::sharedController()->serializeCounterQueue(), "game_end"), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(runningName(), "NLD_MenuScene");
}

// The exit popup slides in from off the screen, where nothing of it is
// readied with the scene: it readies its pictures on the workers where it
// comes to rest, so no frame of its slide tints or resamples a picture on
// the engine thread, and it still comes to rest.
TEST_F(PlaySceneTest, TheExitPopupSlidesInFromPicturesReadiedWhereItRests) {
    engine::Renderer renderer;
    engine::FrameBuffer frame{540, 960};
    NLD_GameScene* scene = startGame(kGameTypeComputer, computers(2));
    stepSeconds(1.f);
    // The board comes to rest first: its own moves resample their pictures
    // as they land.
    scene->getGameManager()->m_stopped = true;
    stepSeconds(2.f);
    renderer.renderRunningScene(frame);
    backKey();
    NLD_ExitPopup* popup = scene->getExitPopup();
    EXPECT_EQ(engine::test::pictureWorkWhileDrawing(renderer, frame, 60, [this] { stepFrames(1); }), "");
    EXPECT_TRUE(popup->getContent()->isVisible());
    EXPECT_FLOAT_EQ(popup->getContent()->getPositionX(), 0.f);
}

// A person's dice blinks its holder between the seat's colour and its
// blink colour while it waits for a tap. Its tints are asked of the picture
// workers as the board is built: a blink that starts while the workers are
// held up by other work still draws its first cycle from copies made, with
// no tint or resampling on the engine thread. Frames come late now and then,
// as on a phone, and the workers' time passes between them: through the
// cycles after it no frame tints or resamples on the engine thread either,
// and the blink still goes from one colour to the other.
TEST_F(PlaySceneTest, ABlinkingDiceDrawsFromTheFewTintsItStepsThrough) {
    engine::Renderer renderer;
    engine::FrameBuffer frame{540, 960};
    // The renderer draws frames before the board is built, as the host's has.
    renderer.renderRunningScene(frame);
    // A computer plays first: the person's dice first blinks once the
    // board has been drawn, its pictures readied.
    NLD_GameScene* scene = startGame(kGameTypeComputer, {makeSeat(0, "CPU 1", BLUE, COMPUTER, AI_RANKED),
                                                         makeSeat(1, "Asha", RED, HUMAN, AI_NONE)});
    NLD_Dice* dice = scene->getGameLayer()->getPlayers()[1]->getDice();
    const engine::Color3B seat = dice->getHolder()->getColor();
    const float late[] = {kFrame, kFrame, 1.f / 50.f, kFrame, 1.f / 57.f, 1.f / 45.f, kFrame};
    int n = 0;
    for (int i = 0; i < 30; ++i) {
        renderer.renderRunningScene(frame);
        engine::DecodedPictures::getInstance()->waitForWorker();
        stepFrames(1, late[n++ % 7]);
    }
    ASSERT_FALSE(dice->isBlinking());
    {
        // From before the frame the blink starts in, the workers do nothing.
        engine::test::HeldPictureWorkers held(writablePath() + "blocker.png");
        ASSERT_TRUE(held.held());
        std::size_t tinted = 0, resampled = 0;
        for (int i = 0; i < 1200 && !dice->isBlinking(); ++i) {
            tinted = renderer.tintedPictureCount();
            resampled = renderer.resampledPictureCount();
            stepFrames(1, late[n++ % 7]);
            renderer.renderRunningScene(frame);
        }
        ASSERT_TRUE(dice->isBlinking());
        // Its first cycle and a little more.
        for (int i = 0; i < 30; ++i) {
            stepFrames(1, late[n++ % 7]);
            renderer.renderRunningScene(frame);
        }
        EXPECT_EQ(renderer.tintedPictureCount(), tinted);
        EXPECT_EQ(renderer.resampledPictureCount(), resampled);
        EXPECT_TRUE(dice->isBlinking());
    }
    int blinkingFrames = 0;
    std::set<std::tuple<int, int, int>> shades;
    EXPECT_EQ(engine::test::pictureWorkWhileDrawing(renderer, frame, 240,
                                                    [&] {
                                                        engine::DecodedPictures::getInstance()->waitForWorker();
                                                        stepFrames(1, late[n++ % 7]);
                                                        blinkingFrames += dice->isBlinking();
                                                        const engine::Color3B c = dice->getHolder()->getColor();
                                                        shades.insert({c.r, c.g, c.b});
                                                    }),
              "");
    // Further cycles, and more, were drawn.
    EXPECT_GT(blinkingFrames, 30);
    EXPECT_GT(shades.size(), 2u);
    EXPECT_TRUE(shades.count({seat.r, seat.g, seat.b}));
    EXPECT_TRUE(dice->isBlinking());
}

TEST_F(PlaySceneTest, ARollStillInFlightWhenTheTurnTimesOutNeverReachesTheSeat) {
    store()->setIntegerForKey("BetEntryFee", 50);
    store()->setIntegerForKey("WinAmount", 100);
    NLD_GameScene* scene = startGame(kGameTypeMatch, personAndComputers(1));
    NLD_Player* person = scene->getGameLayer()->getPlayers()[0];
    allOnTrack(person, 1);
    const std::vector<int> before = {1, 4, 7, 10};
    // The bar runs out on frame 667; the roll takes some 43 frames.
    stepFrames(650);
    EXPECT_FALSE(scene->getGameLayer()->isTimerStopped());
    press(person->getDice()->getFace());
    EXPECT_TRUE(person->getDice()->isRolling());
    stepFrames(20);
    EXPECT_EQ(person->m_crossCount, 1);
    EXPECT_EQ(person->getDice()->crossesShown(), 1);
    EXPECT_EQ(scene->getGameManager()->getCurrentSeat(), 1);
    stepSeconds(1.f);
    std::vector<int> now;
    for (NLD_PlayerCoin* c : person->getCoins()) {
        EXPECT_FALSE(c->isHighlighted());
        now.push_back(c->getIndex());
    }
    EXPECT_EQ(now, before);
}

TEST_F(PlaySceneTest, AMatchSeatThatLetsItsTimerRunOutThreeTimesLoses) {
    store()->setIntegerForKey("BetEntryFee", 50);
    store()->setIntegerForKey("WinAmount", 100);
    setCoins(300);
    NLD_GameScene* scene = startGame(kGameTypeMatch, personAndComputers(1));
    NLD_Player* person = scene->getGameLayer()->getPlayers()[0];
    for (int i = 0; i < 120 * 60 && !scene->getCompletePopup()->isShown(); ++i) stepFrames(1);
    ASSERT_TRUE(scene->getCompletePopup()->isShown());
    EXPECT_EQ(scene->getCompletePopup()->getWinner(), 1);
    EXPECT_EQ(person->m_crossCount, 3);
    EXPECT_EQ(wallet()->getCoinCount(), 300);
    EXPECT_TRUE(me_bMultiPlayerComplete);
    EXPECT_EQ(occurrences(economy(), "multiplayer_game_complete"), 0);
}

TEST_F(PlaySceneTest, TwoBackPressesWithinTwoSecondsForfeitAMatch) {
    store()->setIntegerForKey("BetEntryFee", 50);
    store()->setIntegerForKey("WinAmount", 100);
    NLD_GameScene* scene = startGame(kGameTypeMatch, personAndComputers(1));
    backKey();
    stepFrames(1);
    ASSERT_EQ(bridge->count("ShowToastMessage"), 1);
    EXPECT_EQ(bridge->named("ShowToastMessage")[0].values.at(0), tr("PressToExit"));
    EXPECT_FALSE(scene->getExitPopup()->isVisible());
    stepSeconds(2.1f);
    backKey();
    stepFrames(1);
    EXPECT_EQ(bridge->count("ShowToastMessage"), 2);
    EXPECT_FALSE(scene->getCompletePopup()->isShown());
    stepSeconds(1.f);
    backKey();
    stepFrames(1);
    EXPECT_TRUE(scene->getCompletePopup()->isShown());
    EXPECT_EQ(scene->getCompletePopup()->getWinner(), 1);
    EXPECT_TRUE(scene->getGameManager()->isOver());
    EXPECT_TRUE(me_bMultiPlayerComplete);
    backKey();
    stepFrames(1);
    EXPECT_EQ(bridge->count("ShowToastMessage"), 2);
}

// A match lost, whichever way, leaves no open match on disk from the frame
// its result shows: a kill after it must not have the next launch record
// the same loss again as a forfeit.
TEST_F(PlaySceneTest, AMatchLostIsSettledOnDiskAtOnce) {
    const struct {
        const char* how;
        std::function<void(NLD_GameScene*)> lose;
    } kLosses[] = {
        {"the turn timer run out three times",
         [this](NLD_GameScene* scene) {
             for (int i = 0; i < 120 * 60 && !scene->getCompletePopup()->isShown(); ++i) stepFrames(1);
         }},
        {"two back presses",
         [this](NLD_GameScene*) {
             backKey();
             stepFrames(1);
             backKey();
             stepFrames(1);
         }},
    };
    for (const auto& loss : kLosses) {
        SCOPED_TRACE(loss.how);
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        setCoins(300);
        // As the matching screen leaves it: the stake taken, the match open.
        open_match::charged(eGame_Ludo, 50);
        store()->flushNow();
        ASSERT_NE(engine::test::committedText("OPEN_MATCH"), "(none)");
        NLD_GameScene* scene = startGame(kGameTypeMatch, personAndComputers(1));
        loss.lose(scene);
        ASSERT_TRUE(scene->getCompletePopup()->isShown());
        EXPECT_EQ(scene->getCompletePopup()->getWinner(), 1);
        EXPECT_EQ(engine::test::committedText("OPEN_MATCH"), "(none)");
        EXPECT_EQ(wallet()->getCoinCount(), 300);
    }
}

TEST_F(PlaySceneTest, TheTimerBarTakesTheColourOfTheSeatWhoseTurnStarts) {
    store()->setIntegerForKey("WinAmount", 100);
    NLD_GameScene* scene = startGame(kGameTypeMatch, {makeSeat(0, "A", RED, HUMAN, AI_NONE),
                                                        makeSeat(1, "B", BLUE, COMPUTER, AI_RANKED)});
    engine::ProgressTimer* bar = scene->getGameLayer()->getTimerBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getColor(), engine::Color3B(0, 255, 255));
    // The first turn passes on its time-out; the next seat's bar is blue's.
    stepFrames(670);
    scene->getGameLayer()->resetTimerBar(RED);
    EXPECT_EQ(bar->getColor(), engine::Color3B(255, 127, 0));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.f);
    scene->getGameLayer()->resetTimerBar(BLUE);
    EXPECT_EQ(bar->getColor(), engine::Color3B(0, 255, 255));
}

}  // namespace
}  // namespace test
}  // namespace ludo
