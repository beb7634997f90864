/*
 * Shows the words of the current level as rows of covered tiles and keeps track of which are
 * found. A row is opened by a matching answer, by its last hint or by
 * showwordByWordForMultiplayer; each marks it found at once and starts an animation whose last
 * tile carries checkForLevelComplete. The owner learns of progress only through the integer codes
 * sent by raise. In play mode the found rows are kept in the store as a string of row digits,
 * which init reads back together with the bought letters.
 */
#include "games/wordconnect/WC_AnswerGrid.h"

#include <algorithm>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_Manager.h"

using namespace engine;

// --- one tile ------------------------------------------------------------------

WC_GridElement* WC_GridElement::create(std::string unit) {
    return createWithInit<WC_GridElement>(unit);
}

WC_GridElement::~WC_GridElement() = default;

bool WC_GridElement::init(const std::string& unit) {
    if (!Node::init()) return false;
    setName("WC_GridElement");
    // The animations scale and shift this inner node, so the scale and position that the grid
    // gives the element itself stay untouched.
    m_pCover = Node::create();
    addChild(m_pCover);
    Sprite* tile = Sprite::create("Tile.png");
    if (tile == nullptr) return false;
    tile->setColor(Color3B::WHITE);
    m_pCover->addChild(tile);
    m_pLabel = Label::createWithTTF(unit, "Fonts/Oswald.ttf", 128.f);
    m_pLabel->setColor(Color3B(0, 123, 81));
    // The letter is present from the start but invisible; show and showFadeIn bring it up to full
    // opacity.
    m_pLabel->setOpacity(0);
    const Size s = tile->getContentSize();
    m_pLabel->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    const float w = m_pLabel->getContentSize().width;
    // A wide letter group is shrunk to 90% of the tile: 200 wide on a tile of 100 gives 0.9 * 100
    // / 200 = 0.45.
    if (w > 0.9f * s.width) m_pLabel->setScale(0.9f * s.width / w);
    tile->addChild(m_pLabel);
    return true;
}

// Measured once and kept for all grids. If the picture cannot be loaded, 100 by 100 is kept
// instead and the load is not tried again.
Size WC_GridElement::getElementSize() {
    static Size size;
    if (size.width <= 0.f) {
        if (Sprite* sprite = Sprite::create("Tile.png")) size = sprite->getContentSize();
        if (size.width <= 0.f) size = Size(100.f, 100.f);
    }
    return size;
}

// The tile shrinks, swells and settles within 0.5 seconds after the delay, while the letter fades
// in. An action given here runs another 0.5 seconds later, so one second after the delay.
void WC_GridElement::show(float delay, CallFunc* action) {
    m_bShown = true;
    std::vector<FiniteTimeAction*> steps = {DelayTime::create(delay), ScaleTo::create(0.1f, 0.1f),
                                            ScaleTo::create(0.35f, 1.05f), ScaleTo::create(0.05f, 1.f)};
    if (action != nullptr) {
        steps.push_back(DelayTime::create(0.5f));
        steps.push_back(action);
    }
    m_pCover->runAction(Sequence::create(steps));
    m_pLabel->runAction(Sequence::create(DelayTime::create(delay + 0.1f), FadeTo::create(0.5f, 255)));
}

void WC_GridElement::showFadeIn() {
    m_bShown = true;
    m_pLabel->runAction(FadeTo::create(0.5f, 255));
}

// Shakes the tile sideways twice, 0.25 seconds each time. The moves are absolute and end at zero,
// so repeated shakes do not make the tile drift.
void WC_GridElement::showExists() {
    auto shake = Sequence::create(MoveTo::create(0.0625f, Vec2(10.f, 0.f)), MoveTo::create(0.125f, Vec2(-10.f, 0.f)),
                                  MoveTo::create(0.0625f, Vec2(0.f, 0.f)));
    m_pCover->runAction(Repeat::create(shake, 2));
}

// --- the grid ------------------------------------------------------------------

std::string WC_AnswerGrid::foundRowsKey() { return "WC_CURRENT_LEVEL_STATUS_" + me_Language; }
// The language is part of the key, so progress in one language does not overwrite that in another.
std::string WC_AnswerGrid::hintsKey() { return "WC_CURRENT_LEVEL_HINTS_" + me_Language; }

games::PuzzleHints WC_AnswerGrid::questHints() const {
    if (m_eGameType != eGameType_Play || m_pLevel == nullptr) return games::PuzzleHints(hintsKey(), "");
    // Ties bought letters to language and level: level 12 in Tamil gives "TAMIL:12".
    return games::PuzzleHints(hintsKey(), me_Language + ":" + std::to_string(m_pLevel->Level_id));
}

WC_AnswerGrid* WC_AnswerGrid::create(std::function<void(int)> callback, const Size& area, float availableHeight,
                                     eGameType type) {
    return autoreleaseIfInitialized(new WC_AnswerGrid(std::move(callback), area, availableHeight, type),
                                    [](WC_AnswerGrid* grid) { return grid->init(); });
}

WC_AnswerGrid::WC_AnswerGrid(std::function<void(int)> callback, const Size& area, float availableHeight,
                             eGameType type)
    : m_eGameType(type), m_fAvailableHeight(availableHeight), m_Callback(std::move(callback)), m_AreaSize(area) {
    wordconnect::breadcrumb("WC_AnswerGrid", "Constructor");
}

WC_AnswerGrid::~WC_AnswerGrid() {
    wordconnect::breadcrumb("WC_AnswerGrid", "Destructor");
    clearRows();
}

// Each tile was retained in createGrid, so it is still valid after leaving its parent, and the
// release here balances that. The rows are owned by this object and are deleted with their tiles.
void WC_AnswerGrid::clearRows() {
    for (GridWord* row : m_vRows) {
        for (WC_GridElement* tile : row->tiles) {
            tile->removeFromParentAndCleanup(true);
            tile->release();
        }
        delete row;
    }
    m_vRows.clear();
}

bool WC_AnswerGrid::init() {
    if (!Node::init()) return false;
    setName("WC_AnswerGrid");
    createGrid();
    if (m_eGameType == eGameType_Play) {
        m_sFoundRows = UserDefault::getInstance()->getStringForKey(foundRowsKey().c_str());
        // Only digits naming a row of this level count; anything else in a
        // damaged value is passed over.
        std::string kept;
        for (char c : m_sFoundRows) {
            if (c < '0' || c > '9') continue;
            const int i = c - '0';
            // With five rows, a stored "0x073" is cut to "03": the x is no digit, the second 0 is
            // already found and 7 names no row.
            if (i >= static_cast<int>(m_vRows.size()) || m_vRows[static_cast<std::size_t>(i)]->found) continue;
            GridWord* row = m_vRows[static_cast<std::size_t>(i)];
            row->found = true;
            for (WC_GridElement* tile : row->tiles) tile->showFadeIn();
            kept += c;
        }
        m_sFoundRows = kept;
        // The letters bought on this level before the app was killed come
        // back with it, free.
        // A row whose every letter was bought is found.
        for (int i : questHints().places()) {
            if (i >= static_cast<int>(m_vRows.size())) continue;
            GridWord* row = m_vRows[static_cast<std::size_t>(i)];
            if (row->found) continue;
            if (row->revealed + 1 < static_cast<int>(row->tiles.size())) {
                row->tiles[static_cast<std::size_t>(row->revealed)]->show(0.f, nullptr);
                ++row->revealed;
                continue;
            }
            row->found = true;
            for (WC_GridElement* tile : row->tiles) tile->showFadeIn();
            // The stored form has one digit per row, so only rows 0 to 9 can be written.
            if (i < 10) m_sFoundRows += std::to_string(i);
        }
        storeFoundRows();
    }
    // Ends a level whose rows all came back as found, once their 0.5 second fade is over. With
    // false, an unfinished level raises nothing.
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this] { checkForLevelComplete(false); })));
    return true;
}

void WC_AnswerGrid::raise(int code) {
    if (m_Callback) m_Callback(code);
}

// With no rows found the key is removed instead of holding an empty value. The flush writes each
// change out at once, so it survives the app being killed.
void WC_AnswerGrid::storeFoundRows() {
    UserDefault* store = UserDefault::getInstance();
    if (m_sFoundRows.empty()) {
        store->deleteValueForKey(foundRowsKey().c_str());
    } else {
        store->setStringForKey(foundRowsKey().c_str(), m_sFoundRows);
    }
    store->flush();
}

// Counts letter units, not bytes, as one unit may be several bytes long. Needs a level and a valid
// row.
int WC_AnswerGrid::rowUnits(int row) const {
    return static_cast<int>(m_pLevel->wordUnits[static_cast<std::size_t>(row)].size());
}

// Tiles fill 90% of the height, divided among four lines for up to four words and five lines for
// more; longer lists share lines. With height 500 and tiles of 100 the scale is 1.125 or 0.9.
float WC_AnswerGrid::getScaleForGridElement() const {
    const Size e = WC_GridElement::getElementSize();
    const int n = m_pLevel ? static_cast<int>(m_pLevel->wordUnits.size()) : 0;
    return n <= 4 ? 0.9f * m_fAvailableHeight / (4.f * e.height) : 0.9f * m_fAvailableHeight / (5.f * e.height);
}

// Measures only the last row and, for 6 to 10 words, the last pair with one tile's width between
// them. That is the true maximum only if longer words come later in the level. For n = 8 the last
// pair is rows 4 and 5.
float WC_AnswerGrid::getMaxWidthWord(float scale) const {
    const Size e = WC_GridElement::getElementSize();
    const int n = static_cast<int>(m_pLevel->wordUnits.size());
    if (n == 0) return 0.f;
    float m = e.width * scale * rowUnits(n - 1) * 1.05f;
    if (n >= 6 && n <= 10) {
        const int a = 2 * n - 12;
        const int b = 2 * n - 11;
        m = std::max(m, e.width * scale * (1.f + 1.05f * rowUnits(a) + 1.05f * rowUnits(b)));
    }
    return m;
}

// Shares the remaining 10% of the height: three gaps between four lines, four between five. A
// height of 500 gives about 16.7 or 12.5.
float WC_AnswerGrid::getVerticalGap() const {
    const int n = static_cast<int>(m_pLevel->wordUnits.size());
    return n <= 4 ? 0.1f * m_fAvailableHeight / 3.f : 0.1f * m_fAvailableHeight * 0.25f;
}

// Heights run downwards from 0, so half a tile puts the first line's top edge at 0. A grid
// narrowed to fit the width moves down by half the height it lost. Up to three rows are centred in
// four lines: two rows with tiles of 100 start at -50 - 100 = -150.
float WC_AnswerGrid::getStartPosY(float scale, float maxWidth) const {
    const Size e = WC_GridElement::getElementSize();
    const int n = static_cast<int>(m_pLevel->wordUnits.size());
    const float a = m_AreaSize.width;
    float y0 = -e.height * scale / 2.f;
    if (a < maxWidth) {
        y0 -= e.height * scale * n * (maxWidth / a - 1.f) / 2.f;
    } else if (n <= 3) {
        y0 -= e.height * scale * (4 - n) / 2.f;
    }
    return y0;
}

int WC_AnswerGrid::getLineOfRow(int row) const {
    const int n = static_cast<int>(m_pLevel->wordUnits.size());
    if (n <= 5) return row;
    const int paired = 2 * (n - 5);
    if (row < paired) return row / 2;
    return (n - 5) + (row - paired);
}

float WC_AnswerGrid::getPosY(int row, float scale, float maxWidth) const {
    const Size e = WC_GridElement::getElementSize();
    const float step = scale * e.width * 1.02f;
    return me_fScaleY * (getStartPosY(scale, maxWidth) - (step + getVerticalGap()) * getLineOfRow(row));
}

// Gives the centre of the row's first tile. With a step of 100, a single row of five starts at
// -200. A pair of three and four units starts at -350 and 50: its tiles run to -150 and 350,
// leaving one empty tile between the words and the whole line centred.
float WC_AnswerGrid::getStartPosX(int row, float step) const {
    const int n = static_cast<int>(m_pLevel->wordUnits.size());
    const int units = rowUnits(row);
    if (n <= 5 || row >= 2 * (n - 5)) return -(units - 1) * step / 2.f;
    if (row % 2 == 0) return -step * units - (rowUnits(row + 1) - units) * step / 2.f;
    return step - (units - rowUnits(row - 1)) * step / 2.f;
}

void WC_AnswerGrid::createGrid() {
    m_pLevel = WC_Manager::getInstance()->getCurrentLevel();
    if (m_pLevel == nullptr) return;
    const Size e = WC_GridElement::getElementSize();
    float scale = getScaleForGridElement();
    const float maxWidth = getMaxWidthWord(scale);
    // maxWidth keeps its value from before this reduction; getStartPosY compares it with the
    // area's width to see that the grid was narrowed.
    if (maxWidth > m_AreaSize.width && maxWidth > 0.f) scale = scale * m_AreaSize.width / maxWidth;
    const float step = scale * e.width * 1.02f;
    m_fScale = scale;
    m_fStep = step;
    const int n = static_cast<int>(m_pLevel->wordUnits.size());
    for (int r = 0; r < n; ++r) {
        auto* row = new GridWord();
        const std::vector<std::string>& units = m_pLevel->wordUnits[static_cast<std::size_t>(r)];
        const float x0 = getStartPosX(r, step);
        const float y = getPosY(r, scale, maxWidth);
        for (std::size_t k = 0; k < units.size(); ++k) {
            WC_GridElement* tile = WC_GridElement::create(units[k]);
            if (tile == nullptr) continue;
            tile->setScale(scale, scale * me_fScaleY);
            tile->setPosition(Vec2(x0 + static_cast<float>(k) * step, y));
            addChild(tile);
            // The grid's own hold on the tile, given up in clearRows.
            tile->retain();
            row->tiles.push_back(tile);
            row->word += units[k];
        }
        row->centreX = x0 + (static_cast<float>(units.size()) - 1.f) * step / 2.f;
        row->centreY = y;
        m_vRows.push_back(row);
    }
}

// Does nothing while the manager still returns the same level object. Otherwise the old rows go
// before createGrid fills the list again.
void WC_AnswerGrid::refresh() {
    if (m_pLevel == WC_Manager::getInstance()->getCurrentLevel()) return;
    m_bComplete = false;
    m_iFoundCount = 0;
    clearRows();
    createGrid();
}

bool WC_AnswerGrid::isLevelCompleted() const {
    // True for an empty list as well, so a grid without rows counts as completed.
    return std::all_of(m_vRows.begin(), m_vRows.end(), [](const GridWord* r) { return r->found; });
}

bool WC_AnswerGrid::hasUnfoundRow() const { return !isLevelCompleted(); }

int WC_AnswerGrid::indexOf(const GridWord* row) const {
    for (std::size_t i = 0; i < m_vRows.size(); ++i)
        if (m_vRows[i] == row) return static_cast<int>(i);
    return -1;
}

// Returns 1 for a new find, 2 for a word already found and 0 for no match. Unfound rows are tried
// first, so if a level holds the same word twice, the second entry opens the second row.
int WC_AnswerGrid::checkAnswerIsFound(std::string word) {
    for (std::size_t i = 0; i < m_vRows.size(); ++i) {
        GridWord* row = m_vRows[i];
        if (row->found || row->word != word) continue;
        m_LastFound = Vec2(row->centreX, row->centreY);
        row->found = true;
        // Tested after the row is marked. The row that ends the level is not stored, since
        // checkForLevelComplete empties the record anyway; touches go off until then.
        if (isLevelCompleted()) {
            raise(kTouchesOff);
        } else if (m_eGameType == eGameType_Play) {
            m_sFoundRows += std::to_string(i);
            storeFoundRows();
        }
        if (m_eGameType == eGameType_Challenge || m_eGameType == eGameType_Multiplayer) raise(kWordFound);
        answerFoundAnimationForGrid(row, true, CallFunc::create([this] { checkForLevelComplete(true); }));
        ++m_iFoundCount;
        return 1;
    }
    for (GridWord* row : m_vRows) {
        if (row->found && row->word == word) {
            answerFoundAnimationForGrid(row, false, nullptr);
            return 2;
        }
    }
    return 0;
}

void WC_AnswerGrid::checkForLevelComplete(bool touchesOn) {
    // Several animations may each end in this check; the flag lets completion be raised only once
    // per level.
    if (m_bComplete) return;
    if (isLevelCompleted()) {
        m_bComplete = true;
        if (m_eGameType == eGameType_Play) {
            questHints().clear();
            m_sFoundRows.clear();
            storeFoundRows();
        }
        raise(kLevelComplete);
    } else if (touchesOn) {
        raise(kTouchesOn);
    }
}

bool WC_AnswerGrid::showHint() { return showHintIn(chooseHintRow()); }

// Keeps the hints even: with 2, 1 and 1 letters revealed, one of the last two rows is picked at
// random. With no open row it returns -1, which showHintIn refuses.
int WC_AnswerGrid::chooseHintRow() const {
    std::vector<GridWord*> open;
    for (GridWord* row : m_vRows)
        if (!row->found) open.push_back(row);
    if (open.empty()) return -1;
    int fewest = open.front()->revealed;
    for (const GridWord* row : open) fewest = std::min(fewest, row->revealed);
    std::vector<GridWord*> kept;
    for (GridWord* row : open)
        if (row->revealed == fewest) kept.push_back(row);
    return indexOf(kept[static_cast<std::size_t>(engine::Random::randomInt(0, static_cast<int>(kept.size()) - 1))]);
}

bool WC_AnswerGrid::showHintIn(int index) {
    if (index < 0 || index >= static_cast<int>(m_vRows.size())) return false;
    GridWord* row = m_vRows[static_cast<std::size_t>(index)];
    if (row->found) return false;
    const int k = row->revealed;
    row->revealed = k + 1;
    // The last letter is not shown alone but finds the row. In a row of four, the first three
    // hints open tiles 0 to 2 and the fourth plays the whole row as found.
    if (k + 1 >= static_cast<int>(row->tiles.size())) {
        wordconnect::playSound("Sound/WC_CorrectWord.mp3");
        row->found = true;
        if (isLevelCompleted()) raise(kTouchesOff);
        if (m_eGameType == eGameType_Challenge || m_eGameType == eGameType_Multiplayer) raise(kWordFound);
        saveAnsweredGrid(row);
    } else {
        row->tiles[static_cast<std::size_t>(k)]->show(0.f, nullptr);
    }
    return true;
}

// The row must already be marked found, because isLevelCompleted decides here whether it is the
// last one and needs no storing.
void WC_AnswerGrid::saveAnsweredGrid(GridWord* row) {
    const int i = indexOf(row);
    if (m_eGameType == eGameType_Play && i >= 0 && !isLevelCompleted()) {
        m_sFoundRows += std::to_string(i);
        storeFoundRows();
    }
    answerFoundAnimationForGrid(row, true, CallFunc::create([this] { checkForLevelComplete(true); }));
}

void WC_AnswerGrid::showwordByWordForMultiplayer() {
    // Also makes sure that the list below is not empty, which the random index relies on.
    if (isLevelCompleted()) return;
    raise(kTouchesOff);
    std::vector<GridWord*> open;
    for (GridWord* row : m_vRows)
        if (!row->found) open.push_back(row);
    GridWord* row = open[static_cast<std::size_t>(engine::Random::randomInt(0, static_cast<int>(open.size()) - 1))];
    row->found = true;
    answerFoundAnimationForGrid(row, true, CallFunc::create([this] { checkForLevelComplete(true); }));
    ++m_iFoundCount;
}

void WC_AnswerGrid::showAnswerFromOpponent(std::string) { showwordByWordForMultiplayer(); }

// Tiles open 0.2 seconds apart and only the last carries the action. For five tiles it starts at
// 0.8 seconds, and the action runs at 1.8. For a word already found the tiles just shake and the
// action is not used.
void WC_AnswerGrid::answerFoundAnimationForGrid(GridWord* row, bool newFind, CallFunc* action) {
    if (row->tiles.empty()) {
        // No tile to carry the check: run it at once so the level can end.
        if (newFind && action != nullptr) runAction(action);
        return;
    }
    for (std::size_t k = 0; k < row->tiles.size(); ++k) {
        if (newFind) {
            const bool last = k + 1 == row->tiles.size();
            row->tiles[k]->show(0.2f * static_cast<float>(k), last ? action : nullptr);
        } else {
            row->tiles[k]->showExists();
        }
    }
}
