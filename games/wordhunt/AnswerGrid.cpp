/*
 * Builds the answer rows of a puzzle and tracks which letter sits in which slot. A grid owns words
 * and a word owns slots; most questions and commands go to the grid and are passed down. A clue
 * tile first claims a slot through didReceiveLetter(), and its letter appears only when
 * setLetterVisible() is called for that same tile. Clearing gives the tile back to the clue grid,
 * but a letter placed by a hint stays. The slots' sprites are children of the board, not of the
 * grid, so each slot removes its own.
 */
#include "games/wordhunt/AnswerGrid.h"

#include <algorithm>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/WordHuntCommon.h"

using namespace engine;

namespace {
// One unit of row width. The 28 in createWord() is half of it.
constexpr float kSlotStep = 56.f;
// A slot's and an opponent's mark's size, as shares of the tile picture.
constexpr float kSlotScale = 0.26f;
// Larger than the slot's 0.26 and drawn on a lower level, so a mark shows as a rim around its
// slot.
constexpr float kMarkScale = 0.36f;
// The room in the first row, in units; a gap between two words takes one unit as well.
constexpr int kFirstRowUnits = 10;
// The design height of the first answer row (a second one is lower).
constexpr float kFirstRowY = 570.f;
// Green is for hinted and revealed letters, purple for a resting opponent's mark and red for a
// flash.
const Color3B kGreen(0, 255, 0);
const Color3B kPurple(193, 0, 255);
const Color3B kRed(255, 0, 0);

// 80 for the one Kannada puzzle whose letters run wide, else 100.
float slotFontSize() {
    if (me_Language == "KANNADA" && UserDefault::getInstance()->getIntegerForKey("GAMEIDWH") == 606) return 80.f;
    return 100.f;
}
}  // namespace

// ---------------------------------------------------------------------------
// AnswerLetterTile

AnswerLetterTile::AnswerLetterTile(GameLayer* board, const Vec2& position, const CPoint& index,
                                   const std::string& correctUnit)
    : m_pBoard(board), m_Position(position), m_Index(index), m_strCorrect(correctUnit) {
    // Sprite and label are retained on top of their parents' references, so the pointers stay
    // valid until the destructor releases them. If the picture cannot be loaded, an empty sprite
    // takes its place and the calls below still have an object.
    games::breadcrumb("WH_AnswerLetterTile", "Constructor");
    m_pSprite = Sprite::create("Tile.png");
    if (m_pSprite == nullptr) m_pSprite = Sprite::create();
    m_pSprite->setName("AnswerTile");
    m_pSprite->setScale(kSlotScale);
    m_pSprite->setScaleY(kSlotScale * me_fScaleY);
    m_pSprite->setPosition(position);
    m_pSprite->retain();
    m_pBoard->addChild(m_pSprite, 1);

    // The label is a child of the scaled sprite, so its sizes are in picture units: a font of 100
    // shows about 26 wide-scale units on the board.
    m_pLabel = Label::createWithSystemFont("", "Fonts/Oswald.ttf", slotFontSize(), Size(350.f, 350.f),
                                           TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pLabel->setTextColor(Color4B::BLACK);
    const Size content = m_pSprite->getContentSize();
    m_pLabel->setPosition(Vec2(content.width / 2.f, content.height / 2.f));
    m_pLabel->setLineBreakWithoutSpace(true);
    m_pLabel->retain();
    m_pSprite->addChild(m_pLabel, 1);
}

// Removal with cleanup also stops the nodes' running actions. Their callbacks capture this slot
// and must not run once it is gone.
AnswerLetterTile::~AnswerLetterTile() {
    games::breadcrumb("WH_AnswerLetterTile", "Destructor");
    if (m_pLabel != nullptr) {
        m_pLabel->removeFromParentAndCleanup(true);
        m_pLabel->release();
    }
    if (m_pMark != nullptr) {
        m_pMark->removeFromParentAndCleanup(true);
        m_pMark->release();
    }
    if (m_pSprite != nullptr) {
        m_pSprite->removeFromParentAndCleanup(true);
        m_pSprite->release();
    }
}

// Claims the slot but shows nothing yet. A filled slot refuses, which is how the word's search
// moves on to the next one. The clue tile is not retained, so it has to outlive the link or be
// cleared first.
bool AnswerLetterTile::didReceiveLetter(ClueLetterTile* tile, bool byHint) {
    if (m_bFilled) return false;
    m_bByHint = byHint;
    m_bFilled = true;
    m_pClueTile = tile;
    return true;
}

// The estimate counts bytes, not characters: at size 100 a three-byte letter is taken as 300 wide
// and compared with the picture's width.
void AnswerLetterTile::fitLabel(const std::string& letter) {
    if (m_pLabel->getSystemFontSize() * static_cast<float>(letter.size()) > m_pSprite->getContentSize().width) {
        m_pLabel->setSystemFontSize(80.f);
    }
}

// Ignores a tile that the slot no longer holds, so a letter arriving after the slot was cleared or
// given to another tile is not drawn.
void AnswerLetterTile::setLetterVisible(ClueLetterTile* tile) {
    if (tile == nullptr || tile != m_pClueTile) return;
    if (m_bByHint) m_pSprite->setColor(kGreen);
    m_strShown = tile->getClueLetter();
    m_pLabel->setString(m_strShown);
    fitLabel(m_strShown);
    m_pLabel->setVisible(true);
}

// Compares letters, not tiles: when a puzzle has two tiles with an A, either one is right in an A
// slot.
bool AnswerLetterTile::didValided() const {
    return m_bFilled && m_pClueTile != nullptr && m_pClueTile->getClueLetter() == m_strCorrect;
}

// Refuses hinted letters, empty slots and slots that are still flashing. The result tells the
// caller whether a letter really went back.
bool AnswerLetterTile::doClear() {
    if (m_bByHint || m_pClueTile == nullptr || m_bAnimating) return false;
    m_pLabel->setString("");
    m_bFilled = false;
    m_pClueTile->doReset();
    m_pLabel->setVisible(false);
    m_pClueTile = nullptr;
    return true;
}

// Two red flashes, 4 * 0.125 = 0.5 seconds in all, during which doClear() is refused. Hinted slots
// are left out, since the last tint is white and would wipe out their green.
void AnswerLetterTile::AnimateLetterTile() {
    if (m_bByHint) return;
    m_bAnimating = true;
    m_pSprite->runAction(Sequence::create(TintTo::create(0.125f, kRed), TintTo::create(0.125f, 255, 255, 255),
                                          TintTo::create(0.125f, kRed), TintTo::create(0.125f, 255, 255, 255),
                                          CallFunc::create([this]() { setAnimationComplete(); })));
}

// The target is worked out from the slot's original place and uses only the offset's y. From a
// height of 500, an offset of 40 leads to 540, and repeating it leads to 540 again.
void AnswerLetterTile::MoveTileTo(const Vec2& offset, float duration, const std::function<void()>& callback) {
    const Vec2 target(m_Position.x, m_Position.y + offset.y);
    m_pSprite->runAction(Sequence::create(EaseElasticInOut::create(MoveTo::create(duration, target), 0.95f),
                                          CallFunc::create(callback)));
}

// Makes a new sprite each time. Removing the old one with cleanup also ends its flash, so a
// pending change of colour cannot reach the new mark.
void AnswerLetterTile::replaceMark(const Color3B& color) {
    if (m_pMark != nullptr) {
        m_pMark->removeFromParentAndCleanup(true);
        m_pMark->release();
    }
    m_pMark = Sprite::create("Tile.png");
    if (m_pMark == nullptr) m_pMark = Sprite::create();
    m_pMark->setName("OpponentMark");
    m_pMark->setPosition(m_Position);
    m_pMark->setScale(kMarkScale);
    m_pMark->setScaleY(kMarkScale * me_fScaleY);
    m_pMark->setColor(color);
    m_pMark->retain();
    m_pBoard->addChild(m_pMark);
}

// The sound plays only when an unmarked slot becomes marked; repeating true just renews the purple
// mark. False removes the mark, and the pointer is set to null so that later calls know there is
// none.
void AnswerLetterTile::setAnswerTileColor(bool marked) {
    if (marked) {
        if (!m_bMarked) games::playSound("Sound/beep_oppo.mp3");
        m_bMarked = true;
        replaceMark(kPurple);
        return;
    }
    m_bMarked = false;
    if (m_pMark != nullptr) {
        m_pMark->removeFromParentAndCleanup(true);
        m_pMark->release();
        m_pMark = nullptr;
    }
}

// Flashes red for 4 * 0.1 seconds, holds for 0.3 and turns purple, 0.7 seconds in all. m_bMarked
// does not change, so this does not count as marking the slot.
void AnswerLetterTile::setAnswerTileRed(bool /*unused*/) {
    replaceMark(kRed);
    m_pMark->runAction(Sequence::create(FadeTo::create(0.1f, 50), FadeTo::create(0.1f, 255),
                                        FadeTo::create(0.1f, 50), FadeTo::create(0.1f, 255),
                                        DelayTime::create(0.3f), CallFunc::create([this]() { createTileBlue(); })));
}

void AnswerLetterTile::createTileBlue() { replaceMark(kPurple); }

// Changes the label only: the slot is not filled by this and still counts as empty.
void AnswerLetterTile::ShowLetterTile() {
    m_pLabel->setString(m_strCorrect);
    fitLabel(m_strCorrect);
    m_pLabel->setVisible(true);
}

// ---------------------------------------------------------------------------
// AnswerWord

AnswerWord::AnswerWord(GameLayer* board, const std::string& word, const Vec2& start, int wordIndex)
    : m_pBoard(board), m_Cursor(start), m_iWordIndex(wordIndex) {
    // A word arrives as units split by commas, and a unit may be longer than one character.
    // "C,A,T" starting at x 300 gives centres at 328, 384 and 440, and leaves the cursor at 468.
    games::breadcrumb("WH_AnswerWord", "Constructor");
    const std::vector<std::string> units = split(word, ',');
    for (std::size_t k = 0; k < units.size(); ++k) {
        const Vec2 centre(start.x + kSlotStep / 2.f + kSlotStep * static_cast<float>(k), start.y);
        createAnswerLetterTile(centre, CPoint(static_cast<int>(k), wordIndex), units[k]);
    }
    m_Cursor = Vec2(start.x + kSlotStep * static_cast<float>(units.size()), start.y);
}

AnswerWord::~AnswerWord() {
    games::breadcrumb("WH_AnswerWord", "Destructor");
    for (AnswerLetterTile* tile : m_vTiles) tile->release();
}

std::vector<std::string>& AnswerWord::split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    return games::splitInto(text, delimiter, out);
}

std::vector<std::string> AnswerWord::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

AnswerLetterTile* AnswerWord::createAnswerLetterTile(const Vec2& position, const CPoint& index,
                                                     const std::string& unit) {
    // The reference that comes with new belongs to m_vTiles and is released in the word's
    // destructor.
    auto* tile = new AnswerLetterTile(m_pBoard, position, index, unit);
    m_vTiles.push_back(tile);
    return tile;
}

AnswerLetterTile* AnswerWord::GetEmptyTile() const {
    for (AnswerLetterTile* tile : m_vTiles) {
        if (!tile->HasContain()) return tile;
    }
    return nullptr;
}

AnswerLetterTile* AnswerWord::GetIncorrectTile() const {
    for (AnswerLetterTile* tile : m_vTiles) {
        if (tile->HasContain() && !tile->didValided()) return tile;
    }
    return nullptr;
}

// Fills from left to right: the first free slot takes the letter. Null means the word is full.
AnswerLetterTile* AnswerWord::didReceiveLetter(ClueLetterTile* clueTile, bool byHint) {
    for (AnswerLetterTile* tile : m_vTiles) {
        if (tile->didReceiveLetter(clueTile, byHint)) return tile;
    }
    return nullptr;
}

bool AnswerWord::didLetterFull() const {
    return std::all_of(m_vTiles.begin(), m_vTiles.end(), [](AnswerLetterTile* t) { return t->HasContain(); });
}

bool AnswerWord::didValided() const {
    return std::all_of(m_vTiles.begin(), m_vTiles.end(), [](AnswerLetterTile* t) { return t->didValided(); });
}

bool AnswerWord::HasContain() const {
    return std::any_of(m_vTiles.begin(), m_vTiles.end(), [](AnswerLetterTile* t) { return t->HasContain(); });
}

bool AnswerWord::doClear() {
    bool cleared = false;
    // The slot is cleared before the || is evaluated; the other way round, the first success would
    // skip all the slots after it.
    for (AnswerLetterTile* tile : m_vTiles) cleared = tile->doClear() || cleared;
    return cleared;
}

// Takes back tapped letters. The point must be in the board's coordinates, because a bounding box
// is given in its parent's space. m_bTouched is set when a tap really removes a letter; tapping a
// hinted one does not count.
void AnswerWord::OnTouchBegan(const Vec2& point) {
    for (AnswerLetterTile* tile : m_vTiles) {
        if (!tile->HasContain() || !tile->getLetterTileSprite()->getBoundingBox().containsPoint(point)) continue;
        if (tile->doClear() && !m_bTouched) m_bTouched = true;
        m_pBoard->getClueGrid()->checkForClearButtonRemoval();
    }
}

// Reveals the solution by colour and text only; which slots are filled does not change.
void AnswerWord::ShowCorrectAnswerLetter() {
    for (AnswerLetterTile* tile : m_vTiles) {
        tile->getLetterTileSprite()->setColor(kGreen);
        tile->getLetterLabel()->setString(tile->getAnswerLetter());
        tile->getLetterLabel()->setVisible(true);
    }
}

void AnswerWord::AnimateAnswerLetter() {
    for (AnswerLetterTile* tile : m_vTiles) tile->AnimateLetterTile();
}

// The callback runs once per slot, not once per word. AnswerWordCallBack() relies on that count.
void AnswerWord::MoveAnswerTileTo(const Vec2& offset, const std::function<void()>& callback, float duration) {
    for (AnswerLetterTile* tile : m_vTiles) tile->MoveTileTo(offset, duration, callback);
}

// ---------------------------------------------------------------------------
// AnswerGrid

AnswerGrid::AnswerGrid(GameLayer* board)
    : m_pBoard(board), m_LastPosition(64.f, Globals::getRespectiveHeight(kFirstRowY)) {
    games::breadcrumb("WH_AnswerGrid", "Constructor");
}

AnswerGrid::~AnswerGrid() {
    games::breadcrumb("WH_AnswerGrid", "Destructor");
    for (AnswerWord* word : m_vWords) word->release();
}

// Meant for one call on a fresh grid: the unit counts are appended to m_vUnitCounts but read from
// index 0. Commas are counted here as the word's constructor splits them, so that the widths match
// the slots built.
void AnswerGrid::createWord(const std::vector<std::string>& words) {
    m_iWordCount = static_cast<int>(words.size());
    for (const std::string& word : words) {
        m_vWordList.push_back(word);
        const int units = 1 + static_cast<int>(std::count(word.begin(), word.end(), ','));
        m_vUnitCounts.push_back(units);
        m_iTotalUnits += units;
    }
    // First row: words while units plus gaps stay within ten.
    std::size_t firstRow = 0;
    // Words of 4, 5 and 3 units: 4 fits, 4 + 5 + 1 = 10 fits, 10 + 3 + 1 = 14 does not, so the
    // third word moves down. A first word of more than ten units leaves this row empty and sends
    // all words to the second.
    int used = 0;
    while (firstRow < words.size()) {
        const int next = used + m_vUnitCounts[firstRow] + (firstRow > 0 ? 1 : 0);
        if (next > kFirstRowUnits) break;
        used = next;
        ++firstRow;
    }
    // Centres the row on x 384. Ten units start at 384 - 280 = 104, and a second word after one of
    // 4 units starts at 104 + 56 * 5 = 384.
    float x = 384.f - 28.f * static_cast<float>(used);
    float y = Globals::getRespectiveHeight(kFirstRowY);
    for (std::size_t i = 0; i < firstRow; ++i) {
        AddWord(words[i], Vec2(x, y), static_cast<int>(i));
        x += kSlotStep * static_cast<float>(m_vUnitCounts[i] + 1);
    }
    m_ClearPosition = 0.f;
    if (firstRow < words.size()) {
        // Starts at -1 because the loop adds a gap after each word and the last one needs none. A
        // single word of 3 units gives 3 and starts at 384 - 84 = 300.
        int width = -1;
        for (std::size_t i = firstRow; i < words.size(); ++i) width += m_vUnitCounts[i] + 1;
        x = 384.f - 28.f * static_cast<float>(width);
        y = Globals::getRespectiveHeight(504.f);
        for (std::size_t i = firstRow; i < words.size(); ++i) {
            AddWord(words[i], Vec2(x, y), static_cast<int>(i));
            x += kSlotStep * static_cast<float>(m_vUnitCounts[i] + 1);
        }
        m_ClearPosition = 22.f;
    }
    m_LastPosition = Vec2(x, y);
}

// The upper edge of the highest slot at its present place, so rows that have moved are measured
// where they are. A grid without words gives the first row's height.
float AnswerGrid::getRowsTop() const {
    // In mode 3 the larger mark sets the edge, whether or not a slot has one at the moment. A slot
    // 50 high centred at 570 reaches 595, with the mark's size about 604.6.
    const float grow = me_eGameMode == 3 ? kMarkScale / kSlotScale : 1.f;
    float top = Globals::getRespectiveHeight(kFirstRowY);
    for (const AnswerWord* word : m_vWords) {
        for (const AnswerLetterTile* slot : word->getAnswerLetterTileArray()) {
            const Rect box = slot->getLetterTileSprite()->getBoundingBox();
            top = std::max(top, box.getMidY() + 0.5f * grow * box.size.height);
        }
    }
    return top;
}

void AnswerGrid::AddWord(const std::string& word, const Vec2& start, int wordIndex) {
    m_vWords.push_back(new AnswerWord(m_pBoard, word, start, wordIndex));
}

AnswerLetterTile* AnswerGrid::didReceiveLetter(ClueLetterTile* tile, bool byHint) {
    for (AnswerWord* word : m_vWords) {
        if (AnswerLetterTile* slot = word->didReceiveLetter(tile, byHint)) return slot;
    }
    return nullptr;
}

// Without words this and didValided() are both true, while HasContain() is false, so ask only
// after createWord().
bool AnswerGrid::didWordsFull() const {
    return std::all_of(m_vWords.begin(), m_vWords.end(), [](AnswerWord* w) { return w->didLetterFull(); });
}

bool AnswerGrid::didValided() const {
    return std::all_of(m_vWords.begin(), m_vWords.end(), [](AnswerWord* w) { return w->didValided(); });
}

bool AnswerGrid::HasContain() const {
    return std::any_of(m_vWords.begin(), m_vWords.end(), [](AnswerWord* w) { return w->HasContain(); });
}

bool AnswerGrid::didTouched() const {
    return std::any_of(m_vWords.begin(), m_vWords.end(), [](AnswerWord* w) { return w->didTouched(); });
}

std::string AnswerGrid::getCurrentAnswer() const {
    std::string answer;
    for (AnswerWord* word : m_vWords) {
        for (AnswerLetterTile* tile : word->getAnswerLetterTileArray()) answer += tile->getShownLetter();
    }
    return answer;
}

// Places one correct letter: in the first empty slot if the clue grid has a tile for it, otherwise
// in the first slot with a wrong letter. Returns true only when a letter was placed, so the caller
// can tell whether the hint was of use.
bool AnswerGrid::doHint() {
    if (m_vWords.empty()) return false;
    ClueGrid* clueGrid = m_pBoard->getClueGrid();
    AnswerLetterTile* slot = nullptr;
    ClueLetterTile* tile = nullptr;
    for (AnswerWord* word : m_vWords) {
        if (AnswerLetterTile* empty = word->GetEmptyTile()) {
            tile = clueGrid->getClueLetterTileForAnswerTile(empty, false);
            if (tile != nullptr) slot = empty;
            // Only the first empty slot is tried. If no tile is found for it, the search ends here
            // and goes on to the wrong letters.
            break;
        }
    }
    if (slot == nullptr) {
        for (AnswerWord* word : m_vWords) {
            if (AnswerLetterTile* wrong = word->GetIncorrectTile()) {
                slot = wrong;
                break;
            }
        }
        // No empty slot could be served and no letter is wrong, so there is nothing to hint.
        if (slot == nullptr) return false;
        slot->doClear();
        tile = clueGrid->getClueLetterTileForAnswerTile(slot, true);
        if (tile == nullptr) return false;
    }
    // Passing true marks the slot as hinted: setLetterVisible() then paints it green, and
    // doClear() no longer takes the letter away.
    slot->didReceiveLetter(tile, true);
    slot->getLetterTileSprite()->stopAllActions();
    tile->setAnswerTile(slot);
    tile->SetHintStatus(true);
    clueGrid->doLetterAnimation(slot, tile, true);
    return true;
}

bool AnswerGrid::doClear() {
    bool cleared = false;
    for (AnswerWord* word : m_vWords) cleared = word->doClear() || cleared;
    // Called after all words are cleared, so the clue grid judges its clear button by the final
    // state.
    m_pBoard->getClueGrid()->checkForClearButtonRemoval();
    return cleared;
}

void AnswerGrid::OnTouchBegan(const Vec2& point) {
    for (AnswerWord* word : m_vWords) word->OnTouchBegan(point);
}

void AnswerGrid::AnimateAnswerWords() {
    for (AnswerWord* word : m_vWords) word->AnimateAnswerLetter();
}

void AnswerGrid::ShowCorrectAnswerWord() {
    for (AnswerWord* word : m_vWords) word->ShowCorrectAnswerLetter();
}

// Each slot's action captures this grid, so the grid has to live until the moves end or the slots
// are destroyed.
void AnswerGrid::MoveAnswerWord(const Vec2& offset, float duration) {
    for (AnswerWord* word : m_vWords) word->MoveAnswerTileTo(offset, [this]() { AnswerWordCallBack(); }, duration);
}

// Counts finished slots, not words. With 12 units in the grid, the twelfth call tells the HUD; the
// test is for equality, so calls beyond the total do not tell it again. Modes other than 1 only
// count.
void AnswerGrid::AnswerWordCallBack() {
    ++m_iFinishedMoves;
    if (m_iFinishedMoves == m_iTotalUnits && me_eGameMode == 1 && m_pBoard->getHudLayer() != nullptr) {
        m_pBoard->getHudLayer()->OnAnswerWordAnimationCompleted();
    }
}
