/*
 * Lays out the square of letter tiles and turns a tap on one into a flight to an answer slot,
 * followed by a verdict on the rows. OnTouchBegan claims a slot, doLetterAnimation sends a copy of
 * the tile there, and doAfterLetterAnimation reports a solved answer, flashes a wrong one or opens
 * the board again. m_bInputEnabled is off during the flight, so m_pFlyingTile and m_pFlyingSlot
 * describe one letter at a time. The answer grid must exist before saved data is restored or a tap
 * is handled. Calls meant for any mode's HUD go through withModeHud, which picks it by
 * me_eGameMode.
 */
#include "games/wordhunt/ClueGrid.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/FitText.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ParticleSystem.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {
// Side of the square that the tiles share, before the correction of x by me_fScaleY: a grid of 5
// has tiles of 70, a grid of 4 tiles of 87.5.
constexpr float kGridBox = 350.f;
const char* const kBurstPicture = "StarParticle.png";
// Finds the ring among a tile sprite's children, so a child added there for another purpose needs
// a different tag.
constexpr int kRingTag = 1;
constexpr int kRingActionTag = 1;
const Color3B kGrey(178, 178, 178);
const Color3B kGreen(0, 255, 0);
const Color3B kRed(255, 0, 0);

// The clue's font size, box width, and the least size it is drawn at: 20
// points are letters of 7 px on a 270 x 480 phone frame, the least a
// caption reads at. kClueBottom is where the answer rows start without a
// grid to ask.
constexpr float kClueSize = 45.f;
constexpr float kClueWidth = 700.f;
constexpr float kSmallestClueSize = 20.f;
constexpr float kClueBottom = 596.f;
// Kept free between the clue's letters and the header or the answer rows.
constexpr float kCluePadding = 4.f;

float gridTop() { return Globals::getRespectiveHeight(469.f); }
// 175 is half of kGridBox, which centres the grid on x = 384. It is divided by me_fScaleY because
// the steps across in layOut are too.
float gridLeft() { return 384.f - 175.f / me_fScaleY; }

// The same identity-then-n*n-transpositions shuffle for units and tiles.
std::vector<std::size_t> shuffledOrder(std::size_t n) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (n == 0) return order;
    // Swapping entries of the identity list keeps each index in it exactly once, whatever the
    // random numbers are. 25 tiles take 625 swaps, and a swap of an entry with itself changes
    // nothing.
    const std::size_t swaps = n * n;
    for (std::size_t k = 0; k < swaps; ++k) {
        const unsigned int a = games::randomBelow(static_cast<unsigned int>(n));
        const unsigned int b = games::randomBelow(static_cast<unsigned int>(n));
        std::swap(order[a], order[b]);
    }
    return order;
}
}  // namespace

// ---------------------------------------------------------------------------
// ClueLetterTile

ClueLetterTile::ClueLetterTile(GameLayer* board, const Vec2& position, const CPoint& cell, float tileSize,
                               const std::string& letter)
    : m_pBoard(board), m_Position(position), m_Cell(cell), m_strLetter(letter) {
    init();
    games::breadcrumb("WH_ClueLetterTile", "Constructor");
    m_pSprite = Sprite::create("Tile.png");
    // An empty sprite takes the place of a picture that did not load, so that the code below
    // always has a sprite to work on.
    if (m_pSprite == nullptr) m_pSprite = Sprite::create();
    m_pSprite->setName("ClueTile");
    // The 1 keeps the divisions below defined for a sprite without a size. With a tile of 70, a
    // picture 140 wide and me_fScaleY at 1.25, the scale is 0.5 in y and 0.4 in x.
    const float w = m_pSprite->getContentSize().width > 0.f ? m_pSprite->getContentSize().width : 1.f;
    m_pSprite->setScaleX(tileSize / w / me_fScaleY);
    m_pSprite->setScaleY(tileSize / w);
    m_pSprite->setPosition(position);
    // The tile holds its own reference beside the board's, so the pointer stays good until the
    // destructor even if the board drops its children first.
    m_pSprite->retain();
    m_pBoard->addChild(m_pSprite);

    float size = 100.f;
    if (UserDefault::getInstance()->getIntegerForKey("GAMEIDWH") == 606 && me_Language == "KANNADA") size = 80.f;
    // size() counts bytes, not characters. With me_fScaleY at 1, three bytes at size 100 make 300
    // and stay, while four make 400, over the 350 of the box, and the size drops to 75.
    if (static_cast<float>(letter.size()) * size > kGridBox / me_fScaleY) size *= 0.75f;
    m_pLabel = Label::createWithSystemFont(letter, "Fonts/Oswald.ttf", size,
                                           Size(kGridBox / me_fScaleY, kGridBox / me_fScaleY),
                                           TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pLabel->setTextColor(Color4B::BLACK);
    m_pLabel->setLineBreakWithoutSpace(true);
    const Size content = m_pSprite->getContentSize();
    m_pLabel->setPosition(Vec2(content.width / 2.f, content.height / 2.f));
    m_pLabel->retain();
    m_pSprite->addChild(m_pLabel, 1);
    // A long syllable of some scripts is wider than the tile even at the
    // smaller size: it shrinks to fit rather than break across lines.
    fitLabelToParent(m_pLabel, 0.f, true);
}

ClueLetterTile::~ClueLetterTile() {
    games::breadcrumb("WH_ClueLetterTile", "Destructor");
    // Taking the label off its parent drops the parent's reference, and release gives back the one
    // retained in the constructor. The sprite below follows the same two steps.
    if (m_pLabel != nullptr) {
        m_pLabel->removeFromParentAndCleanup(true);
        m_pLabel->release();
    }
    if (m_pSprite != nullptr) {
        m_pSprite->removeFromParentAndCleanup(true);
        m_pSprite->release();
    }
}

void ClueLetterTile::MoveTileTo(const Vec2& point, const std::function<void()>& callback) {
    // Moves the sprite and nothing else: the tile's cell and the grid's table are brought up to
    // date by RandomShuffleTile. The callback comes when the half second is over.
    m_pSprite->runAction(Sequence::create(EaseElasticOut::create(MoveTo::create(0.5f, point), 0.85f),
                                          CallFunc::create(callback)));
}

void ClueLetterTile::doFadeAnimation(float delay, const std::function<void()>& callback) {
    m_pLabel->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(FadeOut::create(1.f), EaseElasticIn::create(ScaleTo::create(1.f, 0.f), 0.3f))));
    // The label and the sprite run the same timing side by side, but the callback hangs on the
    // sprite's sequence alone, so it comes once per tile, one second after the delay.
    m_pSprite->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(FadeOut::create(1.f), EaseElasticIn::create(ScaleTo::create(1.f, 0.f), 0.3f)),
        CallFunc::create(callback)));
}

void ClueLetterTile::SetSelected() {
    m_bSelected = true;
    m_pSprite->setColor(kGrey);
}

void ClueLetterTile::doReset() {
    m_bSelected = false;
    m_pSprite->setColor(Color3B::WHITE);
    // In the first puzzles OnTouchBegan rings a misplaced tile in red; that ring has to go
    // together with the selection.
    if (me_iTotalPuzzlePlayed <= 4) ClueGrid::RemoveSelectorSprite(m_pSprite);
}

// ---------------------------------------------------------------------------
// ClueGrid

ClueGrid::ClueGrid(GameLayer* board, bool embedded) : m_pBoard(board), m_bEmbedded(embedded) {
    games::breadcrumb("WH_ClueGrid", "Constructor");
    m_BurstPicture.hold(kBurstPicture);
}

ClueGrid::~ClueGrid() {
    games::breadcrumb("WH_ClueGrid", "Destructor");
    // Each tile was made with new and never autoreleased, so m_vTiles owns that one reference.
    // m_aCells points at the same tiles without owning them.
    for (ClueLetterTile* tile : m_vTiles) tile->release();
    m_vTiles.clear();
    if (m_pClueLabel != nullptr) {
        m_pClueLabel->removeFromParentAndCleanup(true);
        m_pClueLabel->release();
    }
}

float ClueGrid::getRespectiveHeight(float y) { return Globals::getRespectiveHeight(y); }

std::vector<std::string> ClueGrid::randomShuffle(const std::vector<std::string>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (std::size_t index : shuffledOrder(list.size())) out.push_back(list[index]);
    return out;
}

ClueLetterTile* ClueGrid::addClueLetterTile(const Vec2& position, const CPoint& cell, const std::string& letter) {
    auto* tile = new ClueLetterTile(m_pBoard, position, cell, m_fTileSize, letter);
    m_vTiles.push_back(tile);
    return tile;
}

ClueLetterTile* ClueGrid::getTileAt(int row, int column) const {
    // The bound is the table's 5 by 5, which is also the largest grid that the create methods
    // accept.
    if (row < 0 || row >= 5 || column < 0 || column >= 5) return nullptr;
    return m_aCells[row][column];
}

void ClueGrid::layOut(int gridSize, const std::vector<std::string>& letters) {
    m_iGridSize = gridSize;
    // Has to be set before the loop, since addClueLetterTile reads m_fTileSize for each tile it
    // makes.
    m_fTileSize = kGridBox / static_cast<float>(gridSize);
    const float t = m_fTileSize;
    Vec2 cursor(gridLeft(), gridTop());
    for (int i = 0; i < gridSize; ++i) {
        // The cursor goes half a tile to the centre, places the tile and goes the other half. For
        // a grid of 5 with me_fScaleY at 1 the left edge is 209 and the centres lie at x = 244,
        // 314, 384, 454 and 524.
        cursor.y -= t / 2.f;
        for (int j = 0; j < gridSize; ++j) {
            cursor.x += t / (2.f * me_fScaleY);
            const std::size_t k = static_cast<std::size_t>(i * gridSize + j);
            // Letters fill the grid row by row, so in a grid of 5 index 7 is row 1, column 2. A
            // list that is too short gives tiles with an empty letter, and letters beyond the last
            // cell are dropped.
            const std::string& letter = k < letters.size() ? letters[k] : std::string();
            m_aCells[i][j] = addClueLetterTile(cursor, CPoint(i, j), letter);
            cursor.x += t / (2.f * me_fScaleY);
        }
        cursor.y -= t / 2.f;
        cursor.x = gridLeft();
    }
}

void ClueGrid::createClueGrid(int gridSize, const std::vector<std::string>& letters) {
    // Keeps layOut from dividing by zero and from writing outside m_aCells. A refused size leaves
    // the grid as it was.
    if (gridSize < 1 || gridSize > 5) return;
    layOut(gridSize, randomShuffle(letters));
}

void ClueGrid::createClueGridWithPreviousData(int gridSize, const std::vector<ClueGridData>& records) {
    if (gridSize < 1 || gridSize > 5) return;
    std::vector<std::string> letters;
    for (const ClueGridData& record : records) letters.push_back(record.letter);
    // Not shuffled, unlike a new grid: record k must become tile k, because the loop below matches
    // the two by index.
    layOut(gridSize, letters);
    AnswerGrid* answers = m_pBoard->getAnswerGrid();
    const auto& words = answers->getAnswerWordArray();
    for (std::size_t k = 0; k < records.size() && k < m_vTiles.size(); ++k) {
        const ClueGridData& record = records[k];
        // -1 marks a letter that was still lying in the grid, so its tile stays free.
        if (record.answerTileIndex == -1) continue;
        // The loader checked the indexes; a stray one is passed over.
        if (record.wordIndex < 0 || record.wordIndex >= static_cast<int>(words.size())) continue;
        const auto& slots = words[static_cast<std::size_t>(record.wordIndex)]->getAnswerLetterTileArray();
        if (record.answerTileIndex < 0 || record.answerTileIndex >= static_cast<int>(slots.size())) continue;
        AnswerLetterTile* slot = slots[static_cast<std::size_t>(record.answerTileIndex)];
        ClueLetterTile* tile = m_vTiles[k];
        // A filled slot refuses the letter. If two records name the same slot, the first keeps it
        // and the later tile stays unselected.
        if (!slot->didReceiveLetter(tile, record.isHint)) continue;
        // There is no flight on a restore, so what the flight would have led to is done here at
        // once: the tile is greyed and linked to its slot, and the letter shown.
        tile->SetSelected();
        tile->SetHintStatus(record.isHint);
        tile->setAnswerTile(slot);
        slot->setLetterVisible(tile);
    }
}

void ClueGrid::setHintText(const std::string& text) {
    m_strClue = text;
    if (m_pClueLabel != nullptr) {
        m_pClueLabel->removeFromParentAndCleanup(true);
        m_pClueLabel->release();
    }
    // The clue has the room between the header and the answer rows: a clue
    // of three lines at the full size runs up under the header. Its box is
    // that room, and only a clue too long for it at the full size is drawn
    // smaller, as far as a caption still reads; past that it is let run
    // over rather than lose a line.
    const float top = games::headerBottom(me_eGameMode == 3);
    AnswerGrid* answers = m_pBoard->getAnswerGrid();
    // The rows are measured as they are laid out now, so the words have to be created before the
    // clue is set for the room to match them.
    const float bottom = answers != nullptr ? answers->getRowsTop() : Globals::getRespectiveHeight(kClueBottom);
    // The label is stretched by me_fScaleY further down, so the room is divided by it here. With
    // top 900, bottom 650 and a scale of 1.25, 250 becomes 200, and 192 after the padding on both
    // sides.
    const float room = std::max(0.f, (top - bottom) / me_fScaleY - 2.f * kCluePadding);
    m_pClueLabel = Label::createWithSystemFont(text, "Fonts/Oswald.ttf", kClueSize, Size(kClueWidth, room),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pClueLabel->setOverflow(Label::Overflow::SHRINK);
    // The box holds the lines; their letters may reach past it (a KANNADA
    // conjunct's subscript below its line), so the size steps down until
    // what they draw fits the room too.
    while (m_pClueLabel->getRenderingFontSize() > kSmallestClueSize && m_pClueLabel->getInkBox().size.height > room) {
        // Steps from the size really drawn, which SHRINK may have put below the one set. A size of
        // 20.5 can step to 19.5; the check below then brings it back to 20 and lets the text run
        // over.
        m_pClueLabel->setSystemFontSize(m_pClueLabel->getRenderingFontSize() - 1.f);
    }
    if (m_pClueLabel->getRenderingFontSize() < kSmallestClueSize) {
        m_pClueLabel->setOverflow(Label::Overflow::NONE);
        m_pClueLabel->setSystemFontSize(kSmallestClueSize);
    }
    m_pClueLabel->setName("ClueText");
    m_pClueLabel->setTextColor(Color4B::WHITE);
    // What the letters draw stands in the middle of the room.
    const Rect ink = m_pClueLabel->getInkBox();
    const float inkMiddle = ink.size.height > 0.f ? ink.getMidY() : 0.5f * m_pClueLabel->getContentSize().height;
    // An empty clue draws nothing, so its middle is the box's and the lift is 0. With a box 192
    // high, ink centred at 100 and a scale of 1.25, the lift is -5 and the label moves down by 5.
    const float lift = (0.5f * m_pClueLabel->getContentSize().height - inkMiddle) * me_fScaleY;
    m_pClueLabel->setPosition(Vec2(384.f, 0.5f * (top + bottom) + lift));
    m_pClueLabel->setScaleY(me_fScaleY);
    m_pClueLabel->retain();
    m_pBoard->addChild(m_pClueLabel, 1);
}

void ClueGrid::resetProgressionAppreciation() {
    // A board that is not embedded leaves the progression's count alone.
    if (m_bEmbedded) ProgressionManager::getInstance()->appreciationCount = 0;
}

namespace {
// Runs `call` on the screen of the current mode, if it is set.
template <typename Call>
void withModeHud(GameLayer* board, Call call) {
    // `call` is a generic lambda, compiled once for each of the three HUD types. A method used
    // through here must therefore exist on all of them, whichever mode is running.
    switch (me_eGameMode) {
        case 1:
            if (HudLayer* hud = board->getHudLayer()) call(hud);
            break;
        case 2:
            if (RushHudLayer* hud = board->getRushHudLayer()) call(hud);
            break;
        case 3:
            if (MultiplayerHud* hud = board->getMultiplayerHud()) call(hud);
            break;
        default:
            break;
    }
}
}  // namespace

void ClueGrid::setScreenButtons(bool enabled) {
    withModeHud(m_pBoard, [enabled](auto* hud) { hud->setEnableUIButtons(enabled); });
}

void ClueGrid::moveScreenClearButton() {
    const Vec2 point = getPositionForClearButton();
    withModeHud(m_pBoard, [&point](auto* hud) { hud->setClearButtonsPosition(point); });
}

void ClueGrid::setScreenClearButtonEnable(bool enabled) {
    withModeHud(m_pBoard, [enabled](auto* hud) { hud->setClearButtonEnable(enabled); });
}

void ClueGrid::setScreenClearStatus(bool cleared) {
    withModeHud(m_pBoard, [cleared](auto* hud) { hud->setClearStatus(cleared); });
}

void ClueGrid::OnTouchBegan(const Vec2& point) {
    if (!m_bInputEnabled) return;
    ClueLetterTile* tile = nullptr;
    for (ClueLetterTile* candidate : m_vTiles) {
        // The sprite's current box is tested, not the cell, so a tap finds a tile where it stands
        // after a shuffle.
        if (candidate->getClueLetterSprite()->getBoundingBox().containsPoint(point)) {
            tile = candidate;
            break;
        }
    }
    if (tile == nullptr) return;
    HudLayer* quest = m_pBoard->getHudLayer();

    if (tile->GetSelected()) {
        // A tap on a used tile asks for its letter back. The slot may refuse, as it does for a
        // hint letter, and the Clear button is then judged by what the rows still hold.
        if (AnswerLetterTile* slot = tile->getAnswerTile()) slot->doClear();
        resetProgressionAppreciation();
        checkForClearButtonRemoval();
        if (me_eGameMode == 1 && me_bTutorialAnswer) {
            RemoveSelectorSprite(tile->getClueLetterSprite());
            CheckForTutorial();
        }
        return;
    }

    AnswerLetterTile* slot = m_pBoard->getAnswerGrid()->didReceiveLetter(tile, false);
    // Runs before the slot is checked, so a tap that finds the rows full sets the start time too.
    if (quest != nullptr) quest->setStartTime();
    if (slot == nullptr) return;
    games::playSound("Sound/sfx_selection.mp3");
    tile->SetHintStatus(false);
    doLetterAnimation(slot, tile, false);
    // This link is what lets a second tap on the tile find the slot to empty.
    tile->setAnswerTile(slot);

    if (me_eGameMode != 1 || quest == nullptr) return;
    quest->setButtonAnimationTime(0);
    const bool fits = slot->getAnswerLetter() == tile->getClueLetter();
    Sprite* sprite = tile->getClueLetterSprite();
    if (me_bTutorialAnswer && quest->getTutorialManager() != nullptr) {
        if (fits) {
            RemoveSelectorSprite(sprite);
            // doLetterAnimation has already selected the tapped tile and its slot is claimed, so
            // this passes both over and rings a tile for the next empty slot.
            CheckForTutorial();
        } else {
            RemoveSelectorSprite(sprite);
            CreateSelectorSprite(kRed, sprite);
        }
    }
    // Can run for the same tap as the tutorial block above. Removing before creating keeps a
    // misplaced tile at one red ring.
    if (me_iTotalPuzzlePlayed <= 4) {
        RemoveSelectorSprite(sprite);
        if (!fits) CreateSelectorSprite(kRed, sprite);
    }
}

void ClueGrid::doLetterAnimation(AnswerLetterTile* slot, ClueLetterTile* tile, bool byHint) {
    // The buttons and the input stay off until doAfterLetterAnimation or enableInputs turns them
    // on, so no second letter can start while this one is in the air.
    setScreenButtons(false);
    moveScreenClearButton();
    // Kept as members because the callback at the end of the flight is handed nothing but the
    // flying sprite.
    m_pFlyingTile = tile;
    m_pFlyingSlot = slot;
    m_bInputEnabled = false;
    tile->SetSelected();
    if (tile->getClueLetter() != slot->getAnswerLetter()) {
        // Counted letter by letter at take-off, so a misplaced letter counts even if it is taken
        // back before the rows are full.
        AchievementManager::getInstance()->OnAchievementUpdate("WrongAttempt", 1);
    }
    m_bLastByHint = byHint;

    Sprite* source = tile->getClueLetterSprite();
    // A copy makes the flight while the tile itself stays in the grid, greyed.
    Sprite* flying = Sprite::create("Tile.png");
    if (flying == nullptr) flying = Sprite::create();
    flying->setName("FlyingTile");
    if (byHint) flying->setColor(kGreen);
    flying->setScaleX(source->getScaleX());
    flying->setScaleY(source->getScaleY());
    flying->setPosition(source->getPosition());
    m_pBoard->addChild(flying, 1);
    Label* letter = Label::createWithSystemFont(tile->getClueLetter(), "Fonts/Oswald.ttf", 100.f);
    letter->setTextColor(Color4B::BLACK);
    letter->setPosition(Vec2(flying->getContentSize().width / 2.f, flying->getContentSize().height / 2.f));
    flying->addChild(letter);

    const Vec2 target = slot->getLetterTileSprite()->getPosition();
    // The time grows with the distance, at 5000 units a second: a slot 500 units away is reached
    // in 0.1 s.
    const float d = source->getPosition().distance(target) / 5000.f;
    flying->runAction(Sequence::create(
        Spawn::create(EaseElasticOut::create(MoveTo::create(d, target), 0.9f), ScaleTo::create(d, 0.3f)),
        CallFuncN::create([this](Node* node) { doAfterLetterAnimation(node); })));
}

void ClueGrid::doAfterLetterAnimation(Node* flyingSprite) {
    flyingSprite->stopAllActions();
    flyingSprite->removeAllChildrenWithCleanup(true);
    flyingSprite->removeFromParentAndCleanup(true);
    // The slot was claimed before take-off, but its letter is shown on landing.
    if (m_pFlyingSlot != nullptr) m_pFlyingSlot->setLetterVisible(m_pFlyingTile);
    m_pFlyingSlot = nullptr;
    m_pFlyingTile = nullptr;

    AnswerGrid* answers = m_pBoard->getAnswerGrid();
    if (answers->didValided()) {
        for (AnswerWord* word : answers->getAnswerWordArray()) {
            for (AnswerLetterTile* slot : word->getAnswerLetterTileArray()) {
                doParticleEffect(slot->getLetterTileSprite()->getPosition());
            }
        }
        withModeHud(m_pBoard, [](auto* hud) { hud->OnAnswerCompleted(); });
        // Leaves the input and the buttons off, so a solved board takes no further taps from here
        // on.
        return;
    }
    if (answers->didWordsFull()) {
        games::playSound("Sound/sfx_wrong_answer.mp3");
        PlayerController::sharedController()->sendWordHuntIncorrectAttempt(answers->getCurrentAnswer());
        resetProgressionAppreciation();
        // Counts full but wrong answers, not single letters; CheckForSkipOption compares it with
        // its thresholds.
        ++m_iWrongAnswers;
        answers->AnimateAnswerWords();
        if (me_bVibration) Device::vibrate(0.5f);
        // Input stays off for 0.6 s, so that the rows can flash before a tap changes them.
        m_pBoard->runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { enableInputs(); })));
        return;
    }
    m_bInputEnabled = true;
    // A hint does not bring up Clear, since its letter cannot be cleared. m_bClearShown keeps
    // later letters from showing the button again until checkForClearButtonRemoval resets it.
    if (!m_bLastByHint && !m_bClearShown) {
        moveScreenClearButton();
        setScreenClearButtonEnable(true);
        m_bClearShown = true;
    }
    setScreenButtons(true);
}

void ClueGrid::enableInputs() {
    // The delay that leads here was run on the board node, so this ends that sequence together
    // with anything else running on the board itself.
    m_pBoard->stopAllActions();
    m_bInputEnabled = true;
    if (!m_bLastByHint) setScreenClearButtonEnable(true);
    setScreenButtons(true);
    if (me_eGameMode == 1) CheckForSkipOption();
}

void ClueGrid::CheckForSkipOption() {
    int total = 0;
    for (AnswerWord* word : m_pBoard->getAnswerGrid()->getAnswerWordArray()) {
        total += static_cast<int>(word->getAnswerLetterTileArray().size());
    }
    // Short answers wait longer: 9 slots get the offer at the 6th wrong answer, 6 slots at the 8th
    // and 4 slots at the 10th. The counts are compared for equality, so 9 slots get no new offer
    // at the 7th.
    const bool offer = (m_iWrongAnswers == 6 && total >= 8) || (m_iWrongAnswers == 8 && total >= 5 && total <= 7) ||
                       (m_iWrongAnswers == 10 && total >= 1 && total <= 4);
    if (!offer) return;
    if (HudLayer* hud = m_pBoard->getHudLayer()) hud->setSkipOptionAvailable(true);
    m_bSkipOffered = true;
}

void ClueGrid::ResetSkipOption() {
    m_iWrongAnswers = 0;
    m_bSkipOffered = false;
}

Vec2 ClueGrid::getPositionForClearButton() const {
    const Vec2 p = m_pBoard->getAnswerGrid()->getLastGridPosition();
    // The comparison is exact: the shift of 32 to the left applies when the last position's y
    // equals what this same conversion gives for 570.
    if (p.y == Globals::getRespectiveHeight(570.f)) return Vec2(p.x - 32.f, p.y);
    return p;
}

void ClueGrid::checkForClearButtonRemoval() {
    AnswerGrid* answers = m_pBoard->getAnswerGrid();
    if (me_eGameMode == 2 || me_eGameMode == 3) {
        // Noted even if other letters remain in the rows: it tells the HUD that something was
        // taken back, not that the rows are empty.
        setScreenClearStatus(true);
        if (!answers->HasContain()) {
            setScreenClearButtonEnable(false);
            // With the flag down, the next letter that lands without a hint shows the button
            // again.
            m_bClearShown = false;
        }
        return;
    }
    if (me_eGameMode != 1) return;
    HudLayer* hud = m_pBoard->getHudLayer();
    if (hud != nullptr) {
        hud->setButtonAnimationTime(0);
        hud->setClearStatus(true);
    }
    resetProgressionAppreciation();
    if (!answers->HasContain()) {
        if (hud != nullptr) hud->setClearButtonEnable(false);
        m_bClearShown = false;
        if (me_bTutorialAnswer) CheckForTutorial();
    }
}

void ClueGrid::doParticleEffect(const Vec2& point) {
    ParticleFireworks* burst = ParticleFireworks::createWithTotalParticles(15);
    if (burst == nullptr) return;
    burst->setName("SolvedBurst");
    burst->setTexture(m_BurstPicture.texture());
    burst->setBlendAdditive(true);
    burst->setDuration(0.07f);
    // At 1000 a second, the 0.07 s would allow 70 particles, but the total of 15 is reached after
    // about 15 ms. The shortest life is 0.25 s, so none dies in time to be replaced and a burst
    // stays at 15.
    burst->setEmissionRate(1000.f);
    burst->setPosVar(Vec2(50.f, 0.f));
    burst->setLife(0.75f);
    burst->setLifeVar(0.5f);
    burst->setAngle(90.f);
    burst->setAngleVar(153.59f);
    burst->setSpeed(250.f);
    burst->setSpeedVar(150.f);
    burst->setGravity(Vec2(0.f, -250.f));
    burst->setRadialAccel(0.f);
    burst->setRadialAccelVar(0.f);
    burst->setTangentialAccel(0.f);
    burst->setTangentialAccelVar(0.f);
    burst->setStartSize(60.f);
    burst->setStartSizeVar(10.f);
    burst->setEndSize(20.f);
    burst->setEndSizeVar(0.f);
    burst->setStartColor(Color4F(1.f, 1.f, 1.f, 1.f));
    burst->setStartColorVar(Color4F(0.f, 0.f, 0.f, 0.f));
    burst->setEndColor(Color4F(1.f, 1.f, 1.f, 0.f));
    burst->setEndColorVar(Color4F(0.f, 0.f, 0.f, 0.f));
    burst->setStartSpin(0.f);
    burst->setStartSpinVar(45.f);
    burst->setEndSpin(90.f);
    burst->setEndSpinVar(90.f);
    burst->setPositionType(ParticleSystem::PositionType::RELATIVE);
    burst->setPosition(point);
    burst->setScaleY(me_fScaleY);
    // The burst takes itself off the board when it is over, so no pointer to it is kept.
    burst->setAutoRemoveOnFinish(true);
    m_pBoard->addChild(burst, -1);
}

void ClueGrid::CreateSelectorSprite(const Color3B& color, Sprite* tileSprite) {
    Sprite* ring = Sprite::create("roundcircle.png");
    if (ring == nullptr) ring = Sprite::create();
    ring->setName("TutorialRing");
    ring->setColor(color);
    ring->setScale(0.05f);
    ring->setPosition(Vec2(tileSprite->getContentSize().width / 2.f, tileSprite->getContentSize().height / 2.f));
    tileSprite->addChild(ring, 1, kRingTag);
    // For one second the ring grows from 0.05 to 0.5 while it fades out. The two steps of no
    // length then make it opaque and small again, so each round starts alike.
    Action* pulse = RepeatForever::create(Sequence::create(
        Spawn::create(EaseOut::create(FadeTo::create(1.f, 0), 0.9f), EaseInOut::create(ScaleTo::create(1.f, 0.5f), 0.9f)),
        FadeIn::create(0.f), ScaleTo::create(0.f, 0.05f)));
    pulse->setTag(kRingActionTag);
    ring->runAction(pulse);
}

void ClueGrid::RemoveSelectorSprite(Sprite* tileSprite) {
    if (tileSprite == nullptr) return;
    // A tile without a ring is left as it is, so callers need not check first.
    if (Node* ring = tileSprite->getChildByTag(kRingTag)) {
        ring->stopActionByTag(kRingActionTag);
        tileSprite->removeChild(ring, true);
    }
}

ClueLetterTile* ClueGrid::getClueLetterForTutorial() const {
    for (AnswerWord* word : m_pBoard->getAnswerGrid()->getAnswerWordArray()) {
        // The first word with an empty slot decides. If no free tile has that letter the result is
        // null, and later words are not tried; letters already placed are not disturbed.
        if (AnswerLetterTile* empty = word->GetEmptyTile()) return getClueLetterTileForAnswerTile(empty, false);
    }
    return nullptr;
}

void ClueGrid::CheckForTutorial() {
    if (!me_bTutorialAnswer) return;
    if (ClueLetterTile* tile = getClueLetterForTutorial()) {
        // One tap can lead here twice, through checkForClearButtonRemoval and again from
        // OnTouchBegan. Removing first keeps the tile at a single ring.
        RemoveSelectorSprite(tile->getClueLetterSprite());
        CreateSelectorSprite(kGreen, tile->getClueLetterSprite());
    }
}

ClueLetterTile* ClueGrid::getClueLetterTileForAnswerTile(AnswerLetterTile* slot, bool steal) const {
    const std::string& wanted = slot->getAnswerLetter();
    // Free tiles are searched from the last one made to the first, in the order of m_vTiles, which
    // a shuffle on screen does not change.
    for (auto it = m_vTiles.rbegin(); it != m_vTiles.rend(); ++it) {
        if (!(*it)->GetSelected() && (*it)->getClueLetter() == wanted) return *it;
    }
    if (!steal) return nullptr;
    for (ClueLetterTile* tile : m_vTiles) {
        AnswerLetterTile* seat = tile->getAnswerTile();
        if (!tile->GetSelected() || tile->getClueLetter() != wanted || seat == nullptr) continue;
        // A tile whose slot wants this very letter stays, since taking it would only open the same
        // gap elsewhere. If an A is wanted and a used A sits in a slot for B, that slot is emptied
        // and its tile returned.
        if (seat->getAnswerLetter() == wanted) continue;
        seat->doClear();
        return tile;
    }
    return nullptr;
}

void ClueGrid::RandomShuffleTile() {
    const std::size_t cells = static_cast<std::size_t>(m_iGridSize * m_iGridSize);
    const std::vector<std::size_t> order = shuffledOrder(cells);
    const std::size_t n = m_vTiles.size();
    // Neighbours in the random order trade places: 3, 0, 2, 1 swaps tiles 3 and 0, then 2 and 1.
    // No index comes twice, so a tile gets at most one move. 25 tiles make 12 pairs and one tile
    // stays put.
    for (std::size_t k = 0; 2 * k + 1 < n && 2 * k + 1 < order.size(); ++k) {
        if (order[2 * k] >= n || order[2 * k + 1] >= n) continue;
        ClueLetterTile* a = m_vTiles[order[2 * k]];
        ClueLetterTile* b = m_vTiles[order[2 * k + 1]];
        // Both places are read before either tile is sent off, so each gets the spot the other
        // held.
        const Vec2 posA = a->getClueLetterSprite()->getPosition();
        const Vec2 posB = b->getClueLetterSprite()->getPosition();
        a->MoveTileTo(posB, [this]() { ShuffleTileCallback(); });
        b->MoveTileTo(posA, [this]() { ShuffleTileCallback(); });
        const CPoint cellA = a->getPositionIndex();
        const CPoint cellB = b->getPositionIndex();
        // The table and the tiles' own cells must change together, or getTileAt would return a
        // tile that names another cell. m_vTiles keeps its order.
        std::swap(m_aCells[cellA.x][cellA.y], m_aCells[cellB.x][cellB.y]);
        a->setPositionIndex(cellB);
        b->setPositionIndex(cellA);
    }
}

void ClueGrid::ShuffleTileCallback() {
    // Runs once for each moved tile, so twice a pair; the repeats set the same values again.
    setScreenButtons(true);
    GameManager::getInstance()->SetGameState(eGameState_Playing);
}

void ClueGrid::AnimateClueLetter() {
    for (std::size_t i = 0; i < m_vTiles.size(); ++i) {
        // Each tile starts 0.05 s after the one before. In a grid of 25 the last starts at 1.2 s
        // and ends at 2.2 s, and AnimationCallBack is called once per tile.
        m_vTiles[i]->doFadeAnimation(0.05f * static_cast<float>(i), [this]() { AnimationCallBack(); });
    }
}
