// The board drawn from the track geometry, and the result popup of a game:
// where the winner's label stands, the match's avatars, prize and coin
// flight, and its two buttons.

#include <algorithm>
#include <cmath>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "games/ludo/NLD_Board.h"
#include "tests/games/ludo/LudoScreenFixture.h"

namespace ludo {
namespace test {
namespace {

using engine::Vec2;

class BoardTest : public LudoScreenTest {
protected:
    NLD_Board* board = nullptr;
    void SetUp() override {
        LudoScreenTest::SetUp();
        runScene();
        board = NLD_Board::create();
        runningScene()->addChild(board);
    }
    // A point of a zone's frame on the board.
    Vec2 onBoard(engine::Node* inZoneFrame, const Vec2& p) {
        const Vec2 world = inZoneFrame->convertToWorldSpace(p);
        return board->convertToNodeSpace(world);
    }
    // The cells of the arms with a tint, as board points.
    std::vector<std::pair<Vec2, engine::Color3B>> tintedCells() {
        std::vector<std::pair<Vec2, engine::Color3B>> out;
        for (engine::Node* arm : engine::test::findAllByName(board, "LudoArm")) {
            for (engine::Node* cell : arm->getChildren()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(cell);
                if (!sprite || sprite->getScale() != 0.75f || sprite->getColor() == engine::Color3B(255, 255, 255)) continue;
                const Vec2 at = board->convertToNodeSpace(arm->convertToWorldSpace(cell->getPosition()));
                out.push_back({Vec2(std::round(at.x), std::round(at.y)), sprite->getColor()});
            }
        }
        return out;
    }
};

TEST_F(BoardTest, StartAndStarSquaresAreTheSafeSquaresOfTheRedPath) {
    std::vector<int> safeSeen;
    for (const auto& cell : tintedCells()) {
        const auto& path = NLD_PlayerCoin::pathPositions();
        for (int i = 0; i <= kLastTrackIndex; ++i) {
            if (std::abs(path[static_cast<size_t>(i)].x - cell.first.x) < 1.f &&
                std::abs(path[static_cast<size_t>(i)].y - cell.first.y) < 1.f) {
                safeSeen.push_back(i);
            }
        }
    }
    std::sort(safeSeen.begin(), safeSeen.end());
    // Every tinted track cell is a start or a star square; the lanes are not
    // on the track.
    EXPECT_EQ(safeSeen, (std::vector<int>{0, 8, 13, 21, 26, 34, 39, 47}));
    for (int i : safeSeen) {
        NLD_PlayerCoin* c = NLD_PlayerCoin::create(0, RED);
        c->setIndex(i);
        EXPECT_TRUE(c->isInSafeZone()) << i;
    }
}

TEST_F(BoardTest, GreensStartSquareIsTheTintedCellAtFiftyThreeHundred) {
    bool found = false;
    for (const auto& cell : tintedCells()) {
        if (cell.first == Vec2(50.f, 300.f)) {
            EXPECT_EQ(cell.second, boardColour(GREEN));
            found = true;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(NLD_PlayerCoin::pathPositions()[13], Vec2(50.f, 300.f));
}

TEST_F(BoardTest, CoinsSitOnTheYardCirclesOfTheirArmAndTakeTheirColours) {
    for (int zone = RED; zone <= BLUE; ++zone) {
        SCOPED_TRACE(zone);
        const auto coins = board->addPlayerCoins(zone, static_cast<BoardZone>(zone));
        ASSERT_EQ(coins.size(), 4u);
        engine::Node* layer = coins[0]->getParent();
        EXPECT_FLOAT_EQ(layer->getRotation(), 90.f * static_cast<float>(zone));
        EXPECT_EQ(layer->getLocalZOrder(), zone + 1);
        engine::Node* arm = engine::test::findAllByName(board, "LudoArm")[static_cast<size_t>(zone)];
        std::vector<Vec2> circles;
        for (engine::Node* n : arm->getChildren()) {
            if (n->getChildrenCount() == 4) {
                for (engine::Node* c : n->getChildren()) circles.push_back(onBoard(n, c->getPosition()));
            }
        }
        ASSERT_EQ(circles.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 at = onBoard(layer, coins[i]->getPosition());
            EXPECT_NEAR(at.x, circles[i].x, 0.01f);
            EXPECT_NEAR(at.y, circles[i].y, 0.01f);
            EXPECT_EQ(coins[i]->getPicture()->getColor(), coinColour(static_cast<BoardZone>(zone)));
        }
    }
}

TEST_F(BoardTest, ADiceHolderStandsAtItsCornerWithItsNameAndCrossesOnItsSide) {
    NLD_Dice* person = board->addPlayerDice(BLUE, "Asha", true);
    NLD_Dice* computer = board->addPlayerDice(GREEN, "Computer", false);
    EXPECT_EQ(person->getPosition(), Vec2(-275.f, -430.f));
    EXPECT_EQ(computer->getPosition(), Vec2(275.f, 460.f));
    EXPECT_EQ(person->getNameLabel()->getString(), "Asha");
    EXPECT_FLOAT_EQ(person->getCross(0)->getPositionX(), 140.f);
    EXPECT_FLOAT_EQ(computer->getCross(2)->getPositionX(), -140.f);
    EXPECT_FLOAT_EQ(computer->getCross(2)->getPositionY(), -60.f);
    // A fresh dice holds 1 and shows no face until its seat plays.
    EXPECT_EQ(person->getFaceValue(), 1);
    EXPECT_FLOAT_EQ(person->getFace()->getScale(), 0.f);
    person->highLight(true);
    stepSeconds(0.1f);
    EXPECT_NE(person->getHolder()->getColor(), boardColour(BLUE));
    EXPECT_TRUE(person->isTouchArmed());
    person->highLight(false);
    EXPECT_EQ(person->getHolder()->getColor(), boardColour(BLUE));
}

class ResultTest : public LudoScreenTest {
protected:
    NLD_GameCompletePopup* popup(const SeatList& seats, bool match) {
        runScene();
        auto* p = NLD_GameCompletePopup::create(seats, [this]() { ++replays; }, match);
        p->setPosition(Vec2(384.f, 512.f));
        runningScene()->addChild(p);
        return p;
    }
    int replays = 0;
};

SeatList seats(int n) {
    const BoardZone zones[4] = {BLUE, RED, GREEN, YELLOW};
    SeatList out;
    for (int i = 0; i < n; ++i) out.push_back(makeSeat(i, "P" + std::to_string(i + 1), zones[i], HUMAN, AI_NONE));
    return out;
}

TEST_F(ResultTest, TheWinnerLabelStandsOverTheWinningSeat) {
    struct Case {
        int seats, winner;
        float x;  // in parts of the body
    };
    const Case cases[] = {{2, 0, -0.25f}, {2, 1, 0.25f}, {3, 2, -0.25f}, {4, 0, -0.25f},
                          {4, 1, 0.25f},  {4, 2, -0.25f}, {4, 3, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, winner " + std::to_string(c.winner));
        NLD_GameCompletePopup* p = popup(seats(c.seats), false);
        EXPECT_FALSE(p->isVisible());
        p->show(c.winner);
        stepSeconds(0.3f);
        EXPECT_TRUE(p->isVisible());
        EXPECT_NEAR(p->getWinnerLabel()->getPositionX(), c.x * 583.f, 0.01f);
        EXPECT_FLOAT_EQ(p->getContent()->getPositionX(), 0.f);
        EXPECT_EQ(p->getDimBackground()->getOpacity(), 200);
        // Outside a match no coins fly and none are paid.
        EXPECT_TRUE(engine::test::findAllByName(p, "LudoFlyingCoin").empty());
        EXPECT_EQ(p->getPlayerAmount(), nullptr);
        p->removeFromParent();
    }
}

// The winner's word stands between its seat's circle and what is above it
// (the header, or the name of the seat over it), touching neither and no
// other seat's circle or name, in every language and over every seat: four
// seats leave little room, and Punjabi's and Odia's signs above and below
// their letters made the word reach the circle or the name.
TEST_F(ResultTest, TheWinnerLabelStaysClearOfEverySeatAndName) {
    const std::string names[4] = {"PLAYER 1", "PLAYER 2", "PLAYER 3", "PLAYER 4"};
    for (const std::string& language : allLanguageNames()) {
        me_Language = language;
        for (int count : {2, 3, 4}) {
            SeatList list;
            const BoardZone zones[4] = {BLUE, RED, GREEN, YELLOW};
            for (int i = 0; i < count; ++i) list.push_back(makeSeat(i, names[i], zones[i], HUMAN, AI_NONE));
            for (int winner = 0; winner < count; ++winner) {
                SCOPED_TRACE(language + ", " + std::to_string(count) + " seats, winner " + std::to_string(winner));
                NLD_GameCompletePopup* p = popup(list, false);
                p->show(winner);
                stepSeconds(0.6f);
                engine::Label* word = p->getWinnerLabel();
                ASSERT_EQ(word->getString(), tr("Winner"));
                const engine::Rect drawn = engine::test::worldLinesBox(word);
                // Readable: not stepped down below about half its size.
                EXPECT_GE(word->getSystemFontSize(), 20.f);
                for (engine::Node* n : p->getContent()->getChildren()) {
                    if (n == word || !n->isVisible()) continue;
                    // Every text, and the seats' circles (the large panels behind are not in its way).
                    const bool inTheWay = dynamic_cast<engine::Label*>(n) != nullptr ||
                                          (dynamic_cast<engine::Sprite*>(n) != nullptr && n->getScale() > 1.f);
                    if (!inTheWay) continue;
                    const engine::Rect other = dynamic_cast<engine::Label*>(n) != nullptr
                                                   ? engine::test::worldLinesBox(static_cast<engine::Label*>(n))
                                                   : engine::test::worldBoundingBox(n);
                    const bool meets = drawn.getMinX() < other.getMaxX() && other.getMinX() < drawn.getMaxX() &&
                                       drawn.getMinY() < other.getMaxY() && other.getMinY() < drawn.getMaxY();
                    EXPECT_FALSE(meets) << "the winner's word meets \"" << n->getName() << "\" "
                                        << (dynamic_cast<engine::Label*>(n) ? static_cast<engine::Label*>(n)->getString() : "");
                }
                // Under the header.
                EXPECT_LT(drawn.getMaxY(), p->getContent()->convertToWorldSpace(Vec2(0.f, 0.5f * 946.f - 72.f)).y + 0.5f);
                p->removeFromParent();
            }
        }
    }
}

// What a text draws, in world space.
engine::Rect worldInk(const engine::Label* label) {
    return label->getNodeToWorldAffineTransform().apply(label->getInkBox());
}

bool meet(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// A match's result in every language, with the long names the matching
// screen gives: no two texts' letters meet (the pot's "Win" over its amount,
// in the scripts whose letters run taller; the winner's word beside "VS"),
// and neither name reaches into the pot between them. Nor does the word over
// a four-player game's lower seat reach "VS".
TEST_F(ResultTest, NoTwoTextsMeetAndTheNamesKeepClearOfThePot) {
    store()->setIntegerForKey("WinAmount", 100);
    store()->setIntegerForKey("BetEntryFee", 50);
    for (const std::string& language : allLanguageNames()) {
        me_Language = language;
        struct Case {
            SeatList seats;
            bool match;
            int winner;
        };
        SeatList match = {makeSeat(0, "Guest", BLUE, HUMAN, AI_NONE),
                          makeSeat(1, "Ananya Krishnan", GREEN, COMPUTER, AI_RANKED)};
        SeatList four;
        const BoardZone zones[4] = {BLUE, RED, GREEN, YELLOW};
        for (int i = 0; i < 4; ++i)
            four.push_back(makeSeat(i, "PLAYER " + std::to_string(i + 1), zones[i], HUMAN, AI_NONE));
        const Case cases[] = {{match, true, 0}, {match, true, 1}, {four, false, 2}, {four, false, 3}};
        for (const Case& c : cases) {
            SCOPED_TRACE(language + (c.match ? ", a match" : ", four seats") + ", winner " +
                         std::to_string(c.winner));
            NLD_GameCompletePopup* p = popup(c.seats, c.match);
            p->show(c.winner);
            // Before the coins fly: every amount at its first figure.
            stepSeconds(0.1f);
            std::vector<engine::Label*> texts;
            for (engine::Label* l : engine::test::findAll<engine::Label>(p->getContent()))
                if (l->isVisible() && !l->getString().empty() && l->getParent()->getName() != "LudoFlyingCoin" &&
                    worldInk(l).size.height > 0.f)
                    texts.push_back(l);
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(meet(worldInk(texts[i]), worldInk(texts[j])))
                        << "\"" << texts[i]->getString() << "\" meets \"" << texts[j]->getString() << "\"";
            if (c.match) {
                engine::Node* pot = p->getMiddleAmount()->getParent();
                const engine::Rect potBox = engine::test::worldBoundingBox(pot);
                for (engine::Label* l : texts) {
                    if (l->getParent() != p->getContent()) continue;
                    EXPECT_FALSE(meet(worldInk(l), potBox)) << "\"" << l->getString() << "\" reaches into the pot";
                }
            }
            p->removeFromParent();
        }
    }
}

TEST_F(ResultTest, AMatchWonFliesTwentyCoinsAndPaysThePrizeOnce) {
    store()->setIntegerForKey("WinAmount", 200);
    store()->setIntegerForKey("BetEntryFee", 100);
    store()->setIntegerForKey("OpponentAvatarNumber", 7);
    store()->setStringForKey("playerAvatarName", "../../etc/passwd");
    setCoins(100);
    NLD_GameCompletePopup* p = popup(seats(2), true);
    // The avatars: the player's from the packaged list only, the opponent's
    // by the number the matching screen stores.
    std::vector<std::string> pictures;
    for (auto* s : engine::test::findAll<engine::Sprite>(p)) {
        const std::string f = s->getTexture() ? s->getTexture()->getPath() : "";
        if (f.find("Avatar") != std::string::npos) pictures.push_back(f.substr(f.rfind('/') + 1));
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Avatar1.png", "Avatar7.png"}));
    p->show(0);
    p->show(0);
    EXPECT_EQ(wallet()->getCoinCount(), 300);
    EXPECT_EQ(occurrences(economy(), "multiplayer_game_complete"), 1);
    stepSeconds(0.21f);
    EXPECT_EQ(engine::test::findAllByName(p, "LudoFlyingCoin").size(), 20u);
    stepSeconds(2.f);
    EXPECT_TRUE(engine::test::findAllByName(p, "LudoFlyingCoin").empty());
    EXPECT_EQ(p->getPlayerAmount()->getString(), "200");
    EXPECT_EQ(p->getMiddleAmount()->getString(), "0");
    EXPECT_EQ(p->getOpponentAmount()->getString(), "0");
    EXPECT_EQ(wallet()->getCoinCount(), 300);
}

TEST_F(ResultTest, AMatchLostFliesTheCoinsToTheOpponentAndPaysNothing) {
    store()->setIntegerForKey("WinAmount", 5000);
    store()->setIntegerForKey("BetEntryFee", 2500);
    setCoins(10);
    NLD_GameCompletePopup* p = popup(seats(2), true);
    EXPECT_FLOAT_EQ(p->getMiddleAmount()->getSystemFontSize(), 25.f);
    p->show(1);
    stepSeconds(2.5f);
    EXPECT_EQ(wallet()->getCoinCount(), 10);
    EXPECT_EQ(p->getOpponentAmount()->getString(), "5000");
    EXPECT_EQ(p->getPlayerAmount()->getString(), "0");
}

TEST_F(ResultTest, PlayAgainAnswersOnceAndShowsAnInterstitialOnlyWhenDue) {
    me_bAds = true;
    NLD_GameCompletePopup* p = popup(seats(2), false);
    p->show(0);
    stepSeconds(0.5f);
    me_iAdsDisplayCount = 0;
    press(p->getPlayAgainButton());
    press(p->getPlayAgainButton());
    press(p->getHomeButton());
    stepSeconds(0.3f);
    EXPECT_EQ(replays, 1);
    const auto ads = bridge->named("ShowInterstitial");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].values.at(1), "NLD_gameover_playagain");
    // The next game's popup within the spacing shows none.
    me_iAdsDisplayCount = 100000;
    NLD_GameCompletePopup* next = popup(seats(2), false);
    next->show(1);
    stepSeconds(0.5f);
    press(next->getPlayAgainButton());
    stepSeconds(0.3f);
    EXPECT_EQ(bridge->count("ShowInterstitial"), 1);
    EXPECT_EQ(replays, 2);
}

}  // namespace
}  // namespace test
}  // namespace ludo
