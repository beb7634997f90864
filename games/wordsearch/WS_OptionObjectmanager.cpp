/*
 * Builds a word-search board, turns finger strokes into answers and draws lines over found words.
 * createOptionObjects comes first: it places the words in m_grid, fills the free cells, then makes
 * a tile per cell, whose labels getWord reads back. A stroke runs through beginDrag, moveDrag and
 * endDrag, which share m_startCell, m_endCell, m_bTileHit and the single m_pCurrentLine. endDrag
 * hands the selected units to the answer list and, when they are right, recolours the line, counts
 * the word and tells the layer or hud. Hint and opponent reveals set a stroke under way aside
 * first.
 */
#include "games/wordsearch/WS_OptionObjectmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/DrawNode.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_HudLayer.h"
#include "games/wordsearch/WS_LevelManager.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "games/wordsearch/WS_RushHudLayer.h"

using namespace engine;

namespace {

// Indexed by direction together with kColumnStep: 0 up, 1 down, 2 left, 3 right, then the
// diagonals 4 up-left, 5 up-right, 6 down-left, 7 down-right. Both tables must keep the same
// order. Row 0 is the top row, so a step of -1 goes up.
const int kRowStep[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
const int kColumnStep[8] = {0, 0, -1, 1, -1, 1, -1, 1};

const Color4F kStrokeColours[3] = {Color4F(1.f, 0.f, 0.f, 0.5f), Color4F(0.2f, 0.3f, 0.f, 0.5f),
                                   Color4F(0.1f, 0.3f, 0.2f, 0.5f)};
const Color4F kFoundColour(0.1f, 0.54f, 0.89f, 0.5f);
const Color4F kGuidedColour(0.f, 1.f, 0.f, 0.5f);
const Color4F kPlayerMatchColour(0.5568628f, 0.20392157f, 0.33333334f, 0.5f);
const Color4F kOpponentColour(0.3764706f, 0.5764706f, 0.25490198f, 0.5f);
constexpr float kRadius = 30.f;

int sign(int v) { return (v > 0) - (v < 0); }

// The cell pitch of a grid side; sides without a layout use the nearest.
float pitchOf(int n) {
    // The board is 700 wide: 7 x 100 and 10 x 70 fill it exactly, while 8 x 87 = 696 and 9 x 77 =
    // 693 end a few units short.
    switch (n) {
        case 7: return 100.f;
        case 8: return 87.f;
        case 9: return 77.f;
        default: return n < 7 ? 100.f : 70.f;
    }
}

// getUnit returns a reference, so a cell outside the grid needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

// ---------------------------------------------------------------------------
// One tile

namespace {

bool endsWithVirama(const std::string& unit) {
    // The viramas of Devanagari to Malayalam sit at 0x4D in each script's
    // block (U+094D ... U+0D4D): E0 A5 8D, E0 A7 8D, ..., E0 B5 8D.
    if (unit.size() < 3) return false;
    // Read as unsigned, because where plain char is signed a byte of 0xE0 would be negative and
    // never equal 0xE0. The test on evenness keeps every second value of the middle byte: 0xB5 -
    // 0xA5 = 16 passes, 0xA6 - 0xA5 = 1 does not.
    const auto* last = reinterpret_cast<const unsigned char*>(unit.data() + unit.size() - 3);
    return last[0] == 0xE0 && last[1] >= 0xA5 && last[1] <= 0xB5 && (last[1] - 0xA5) % 2 == 0 && last[2] == 0x8D;
}

}  // namespace

// Each band of tile sizes has its own picture, drawn near the size it is
// shown at: the 10 x 10 grid's tiles of 70 take "OptTile_3.png".
const char* WS_OptionsObject::pictureFor(float size) {
    // The size compared is 700 / me_fScaleY / side, not the cell pitch. At a scale of 1 a side of
    // 7 gives 100 and a side of 8 gives 87.5, both "OptTile_1.png", and a side of 9 gives 77.8,
    // "OptTile_2.png".
    if (size < 70.f) return "OptTile.png";
    if (size < 73.f) return "OptTile_3.png";
    if (size < 82.f) return "OptTile_2.png";
    return "OptTile_1.png";
}

// The tile sprite goes on the game layer and the letter is its child, so moving, scaling or
// removing the tile takes the letter along. A null unit gives an empty label.
WS_OptionsObject::WS_OptionsObject(WS_GameLayer* layer, const Vec2& position, const CPoint& /*cell*/, float size,
                                   const char* unit)
    : m_pGameLayer(layer) {
    wordsearch::breadcrumb("WS_OptionsObject", "Constructor");
    m_pTile = Sprite::create(pictureFor(size));
    // A missing picture is replaced by an empty sprite, so the rest of the class can use m_pTile
    // without a null test.
    if (m_pTile == nullptr) m_pTile = Sprite::create();
    m_pTile->setName("LetterTile");
    m_pTile->setPosition(position);
    // A tile never reaches into its neighbour's cell: each keeps a gap a
    // finger between two tiles falls into.
    const float width = m_pTile->getContentSize().width;
    // Pictures are only ever shrunk. At a size of 70 the limit is 65.8, so a picture 80 wide is
    // scaled by 0.8225 and one 60 wide stays as it is. An empty sprite has width 0 and never
    // reaches the division.
    if (width > 0.94f * size) m_pTile->setScale(0.94f * size / width);
    if (m_pGameLayer != nullptr) m_pGameLayer->addChild(m_pTile);
    m_pLabel = Label::createWithSystemFont(unit ? unit : "", "Fonts/Oswald-bold.ttf", size / 10.f + 30.f,
                                           Size(0, 150), TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pLabel->setColor(Color3B::BLACK);
    m_pLabel->setTag(1);
    const Size tile = m_pTile->getContentSize();
    // A long syllable (a Malayalam conjunct with its vowel sign, a Telugu
    // consonant with its sign hanging right) is drawn smaller rather than
    // past its tile: what it draws is measured, not its advance. A unit that
    // ends in a virama has the sign drawn out past the width its letters
    // take (Malayalam's chandrakkala above the last one's right side), room
    // kept where the measurer knows no glyphs.
    float text = 2.f * m_pLabel->getInkHalfWidth();
    // The null test has to come first, since endsWithVirama takes a std::string and one cannot be
    // built from a null pointer.
    if (unit != nullptr && endsWithVirama(unit)) {
        text = std::max(text, m_pLabel->getContentSize().width + 0.3f * m_pLabel->getSystemFontSize());
    }
    // The letter may take 80 percent of the tile. On a tile 60 wide that is 48, so text measuring
    // 64 gets a fit of 0.75. Narrower text keeps the fit it had.
    if (text > 0.8f * tile.width && text > 0.f) m_fFit = 0.8f * tile.width / text;
    m_pLabel->setScaleX(m_fFit);
    m_pLabel->setScaleY(m_fFit * me_fScaleY);
    m_pLabel->setPosition(Vec2(tile.width / 2.f, tile.height / 2.f));
    m_pTile->addChild(m_pLabel, 1);
}

// Removing the tile also takes the label and any hint glow with it, as they are its children; the
// label pointer is therefore just cleared.
WS_OptionsObject::~WS_OptionsObject() {
    wordsearch::breadcrumb("WS_OptionsObject", "Destructor");
    if (m_pTile != nullptr) m_pTile->removeFromParentAndCleanup(true);
    m_pTile = nullptr;
    m_pLabel = nullptr;
}

Vec2 WS_OptionsObject::getTilePosition() const { return m_pTile->getPosition(); }

// Stops a pop still running before starting the next, because moveDrag restarts the letters on
// each move. The scales are absolute targets, so a letter caught half grown still ends at its
// resting size. Those end values must match the scale the constructor set, m_fFit across and
// m_fFit * me_fScaleY up.
void WS_OptionsObject::animateLetter(float delay) {
    m_pLabel->stopAllActions();
    auto* pop = Sequence::create(ScaleTo::create(0.2f, 1.5f * m_fFit, 1.5f * m_fFit * me_fScaleY),
                                 ScaleTo::create(0.2f, m_fFit, m_fFit * me_fScaleY));
    m_pLabel->runAction(Sequence::create(DelayTime::create(delay), EaseIn::create(pop, 0.2f)));
}

namespace {
constexpr std::uint8_t kHintGlowOpacity = 90;
}  // namespace

void WS_OptionsObject::setTileAsHint() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/CorrectAnswerGlitter.mp3", false, 1.f, 0.f, 1.f);
    m_pLabel->setColor(Color3B(0, 0, 255));
    Sprite* glow = Sprite::create("TokenGlow.png");
    // Without the glow picture the letter has already turned blue, so the hint still shows.
    if (glow == nullptr) return;
    glow->setName("HintGlow");
    glow->setColor(Color3B(0, 0, 255));
    // A light tint behind the letter, not a blue as deep as the letter's
    // own: the revealed letter has to stay readable on it.
    glow->setOpacity(kHintGlowOpacity);
    const Size tile = m_pTile->getContentSize();
    glow->setPosition(Vec2(tile.width / 2.f, tile.height / 2.f));
    // Order 0 keeps the glow beneath the letter, which was added at 1. Nothing here removes it, so
    // it stays on the tile after the turning ends at 5 x 0.5 = 2.5 seconds.
    m_pTile->addChild(glow, 0);
    glow->runAction(Spawn::create(Blink::create(0.5f, 5), Repeat::create(RotateBy::create(0.5f, 360.f), 5)));
}

// ---------------------------------------------------------------------------
// Building

WS_OptionObjectmanager::WS_OptionObjectmanager(WS_GameLayer* layer) : m_pGameLayer(layer) {
    wordsearch::breadcrumb("WS_OptionObjectmanager", "Constructor");
    // The top edge of the board for now: createOptionObjects starts drawing from this value and
    // afterwards stores the bottom edge in the same member.
    m_fLayoutY = getRespectiveHeight(744.f);
    m_fAreaWidth = 700.f / me_fScaleY;
    m_fAreaHeight = 700.f / me_fScaleY;
}

// Each tile was made with new and the manager holds that one reference, so it is released here. If
// nobody else retains it, its destructor takes the sprite off the layer.
WS_OptionObjectmanager::~WS_OptionObjectmanager() {
    wordsearch::breadcrumb("WS_OptionObjectmanager", "Destructor");
    removeCurrentLine();
    for (auto& row : m_tiles) {
        for (WS_OptionsObject*& tile : row) {
            if (tile != nullptr) tile->release();
            tile = nullptr;
        }
    }
    for (auto& row : m_grid)
        for (std::string& unit : row) unit.clear();
}

float WS_OptionObjectmanager::getRespectiveHeight(float y) { return wordsearch::respectiveHeight(y); }

std::vector<std::string>& WS_OptionObjectmanager::split(const std::string& s, char delimiter,
                                                        std::vector<std::string>& out) {
    return wordsearch::split(s, delimiter, out);
}

std::vector<std::string> WS_OptionObjectmanager::split(const std::string& s, char delimiter) {
    return wordsearch::split(s, delimiter);
}

const std::string& WS_OptionObjectmanager::getUnit(int row, int column) const {
    if (!inside({row, column})) return kEmpty;
    return m_grid[row][column];
}

// Null outside the grid is part of the contract: getPositions and getWord walk along a line until
// they meet it.
WS_OptionsObject* WS_OptionObjectmanager::getTile(int row, int column) const {
    if (!inside({row, column})) return nullptr;
    return m_tiles[row][column];
}

Vec2 WS_OptionObjectmanager::cellPosition(int row, int column) const {
    WS_OptionsObject* tile = getTile(row, column);
    return tile ? tile->getTilePosition() : Vec2::ZERO;
}

// Runs in a fixed order: clear the grid, place the words, fill the rest, then draw. The tiles copy
// their text from m_grid, so nothing may change the grid after them and expect it to show.
void WS_OptionObjectmanager::createOptionObjects(int gridSize, const std::vector<std::string>& words,
                                                 int filledCells) {
    // Clamped so that the loops below stay inside the fixed arrays; a request for 1 becomes 2.
    m_iGridSize = std::max(2, std::min(kMaxSide, gridSize));
    m_iFilledCells = filledCells;
    // "x" marks a free cell. CanInsert and Fillgrid both test for exactly this string, so no word
    // unit or filler may be a lower-case x.
    for (int r = 0; r < m_iGridSize; ++r)
        for (int c = 0; c < m_iGridSize; ++c) m_grid[r][c] = "x";
    m_iWordCount = static_cast<int>(words.size());

    std::vector<std::string> order;
    if (WS_LevelManager* levels = m_pGameLayer ? m_pGameLayer->getLevelManagerObject() : nullptr)
        order = levels->randomShuffle(words);
    else
        order = words;
    // Long words go first, while there is still room for them. The length is that of the stored
    // text in bytes, commas included, and not the number of units: "A,B,C,D,E" has 9 bytes, while
    // two units of 6 and 3 bytes with their comma have 10 and come earlier.
    std::sort(order.begin(), order.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

    WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr;
    std::vector<std::string> pool;
    m_vLeftOut.clear();
    for (const std::string& stored : order) {
        const std::vector<std::string> units = split(stored, ',');
        // Done before the word is placed, so the units of a word that finds no room still serve as
        // filler.
        pool.insert(pool.end(), units.begin(), units.end());
        std::string text;
        for (const std::string& u : units) text += u;
        const std::vector<std::vector<int>> cells = InsertWord(units);
        if (cells.empty()) {
            m_vLeftOut.push_back(text);
            continue;
        }
        if (list != nullptr) list->setAnswerIndex(text, units, cells);
    }
    if (!m_vLeftOut.empty()) {
        // A board never asks for a word it does not hold: the words left
        // out leave the list too, and the board counts only those placed.
        for (const std::string& text : m_vLeftOut)
            std::fprintf(stderr, "WS_OptionObjectmanager: no room for %s on a %d x %d grid; left out\n",
                         text.c_str(), m_iGridSize, m_iGridSize);
        // The board is won when the solved words reach this count, so it has to drop with the
        // list: 8 words with 1 left out makes 7.
        m_iWordCount -= static_cast<int>(m_vLeftOut.size());
        if (list != nullptr) list->removeUnplacedWords();
    }
    // Has to follow the last word, because it overwrites every cell still marked free and leaves
    // no room for another.
    Fillgrid(pool);

    // Lines and tiles.
    const int n = m_iGridSize;
    const float pitch = pitchOf(n);
    // Must be set before the tiles are made, as addClueLetterTile passes it on. It chooses the
    // picture, font and largest width, while the pitch alone decides where a tile sits.
    m_fTileSize = m_fAreaWidth / static_cast<float>(n);
    const float top = m_fLayoutY;
    float y = top;
    // Each pass draws the line above row i and, since the board is square, the vertical line left
    // of column i as well. Cell centres lie half a pitch in: with a pitch of 100 the first tile is
    // at x = 34 + 50 = 84, 50 below the top. The bottom and right edges are left for after the
    // loop.
    for (int i = 0; i < n; ++i) {
        createLine(Vec2(34.f, y), Vec2(734.f, y));
        createLine(Vec2(34.f + i * pitch, top), Vec2(34.f + i * pitch, top - 700.f));
        for (int j = 0; j < n; ++j)
            addClueLetterTile(Vec2(34.f + (j + 0.5f) * pitch, y - pitch / 2.f), CPoint(i, j), m_grid[i][j].c_str(), i, j);
        y -= pitch;
    }
    createLine(Vec2(34.f, y), Vec2(734.f, y));
    createLine(Vec2(34.f + n * pitch, top), Vec2(34.f + n * pitch, top - 700.f));
    m_fLayoutX = 34.f;
    m_fLayoutY = y;
}

// The start is taken by value, so a caller may pass the same point as start and result, as
// CanInsert does. A step off the grid returns false but has still been written to out; a direction
// outside 0 to 7 leaves out alone.
bool WS_OptionObjectmanager::ShiftPoint(point p, direction d, point& out) const {
    if (d < 0 || d > 7) return false;
    out = {p.row + kRowStep[d], p.column + kColumnStep[d]};
    return inside(out);
}

bool WS_OptionObjectmanager::CanInsert(int length, point start, direction d) const {
    if (!inside(start)) return false;
    point p = start;
    for (int i = 0; i < length; ++i) {
        // Words never cross or share a cell, even where their letters agree: one taken cell rules
        // the start and direction out.
        if (m_grid[p.row][p.column] != "x") return false;
        // The cell after the last letter must lie inside too: a word keeps
        // a cell of room in its direction, as the boards always have.
        if (!ShiftPoint(p, d, p)) return false;
    }
    return true;
}

// Returns one {row, column} pair per placed unit, in reading order. An empty result means that
// nothing was placed, and the caller then drops the word from the board.
std::vector<std::vector<int>> WS_OptionObjectmanager::InsertWord(const std::vector<std::string>& units) {
    std::vector<std::vector<int>> cells;
    const int length = static_cast<int>(units.size());
    if (length == 0) return cells;
    // The first three words of the guided board have fixed places starting in row 0: the first
    // runs down the diagonal, the second down column 4, the third down column 7. Free cells are
    // not checked: the first two paths meet at row 4, column 4, so if both words have five units
    // or more the second overwrites that cell.
    if (m_pGameLayer != nullptr && m_pGameLayer->IsTutorial() && m_iTutorialWordsPlaced < 3) {
        const int column = m_iTutorialWordsPlaced == 1 ? 4 : 7;
        for (int i = 0; i < length && i < m_iGridSize; ++i) {
            const point p = m_iTutorialWordsPlaced == 0 ? point{i, i} : point{i, column};
            if (!inside(p)) break;
            m_grid[p.row][p.column] = units[static_cast<size_t>(i)];
            cells.push_back({p.row, p.column});
        }
        ++m_iTutorialWordsPlaced;
        return cells;
    }
    // Every start and direction that fits, then one of them at random: the
    // search ends, and a word with no room is left out.
    struct Fit {
        point start;
        direction d;
    };
    // At most side x side x 8 entries, 800 on a 10 x 10 grid. As a free cell is required past the
    // last letter, a word of 6 fits along a row of 7 and a word of 7 does not.
    std::vector<Fit> fits;
    for (int r = 0; r < m_iGridSize; ++r)
        for (int c = 0; c < m_iGridSize; ++c)
            for (int d = 0; d < 8; ++d)
                if (CanInsert(length, {r, c}, static_cast<direction>(d))) fits.push_back({{r, c}, static_cast<direction>(d)});
    if (fits.empty()) return cells;
    const Fit& fit = fits[wordsearch::randomBelow(static_cast<unsigned int>(fits.size()))];
    point p = fit.start;
    for (const std::string& unit : units) {
        m_grid[p.row][p.column] = unit;
        cells.push_back({p.row, p.column});
        // The result can be ignored: CanInsert has already walked these same cells, including the
        // step past the last one.
        ShiftPoint(p, fit.d, p);
    }
    return cells;
}

// The entries are split at the commas, as one unit may be several characters long. An entry listed
// twice is drawn twice as often: the English list has 16 entries with Y among them twice, and as
// drawFrom leaves out the last, Y comes up 2 times in 15.
std::string WS_OptionObjectmanager::getExtraLetter() const {
    const std::string& l = me_Language;
    if (l == "BANGLA" || l == "BANGLADESH") return "ভা,খ,টা,ফা,জ্ঞ,জং,রু,ঢে,ক্রু,ন্না,তু,স্লু,পু,উ,তং,দে";
    if (l == "ENGLISH") return "A,S,F,G,H,Y,T,R,E,Y,U,O,P,D,K,L";
    if (l == "GUJARATI") return "ચ,તુ,ર્વે,દી,વે,દી,નો,ડી,યા,ઉ,પે,ત્રિ,વે,દી,બૂ,ચ,દા,ડ";
    if (l == "HINDI") return "जा,च,कि,खां,घू,ते,ला,वे,शे,वि,का,ल,सा,ग्रा,को,ई";
    if (l == "KANNADA") return "ಜೆ,ಕೆ,ಹೊ,ನಾ,ಜೋ,ಶೇ,ನೇ,ವೇ,ರೇ,ಟಿ,ರೇ,ಟಿ";
    if (l == "MALAYALAM") return "പെ,പ്ര,ന,ന്\u200d,ചോ,ള,ടു,വ,ണ്ടി,ബു,പു,ത";
    if (l == "MARATHI") return "द,की,ह,क,र,य,ट,ई,नु,ला,स,ब्रि,स,जा,च,वे";
    if (l == "ODIA") return "ଉ,ଞ,ଣ,ଜ,ଥ,ଉଃ,ୟୁ,ଙୁ,ଊ,ଆ,ଈ,ୱେ,ଡ଼,ଙ,ଚ,ତୂ";
    if (l == "TAMIL") return "ரு,ல,த்,தை,தி,யு,யா,க,ப,ர,த,ற்,வ,இ,ங்,ச்,ம";
    if (l == "TELUGU") return "గి,ని,వ,మా,క,లో,త,చి,లు,పు,డ";
    return "";
}

namespace {
// An entry drawn the way the boards always have (the remainder by the
// count less one, so the last entry is never drawn); a list of one gives
// its only entry and an empty one nothing.
const std::string* drawFrom(const std::vector<std::string>& list) {
    if (list.empty()) return nullptr;
    // This case cannot fall through to the line below, where a remainder by size - 1 would divide
    // by zero.
    if (list.size() == 1) return &list[0];
    // Points into the caller's list, so it is good only while that list is unchanged; Fillgrid
    // copies the unit at once.
    return &list[wordsearch::random32() % static_cast<unsigned int>(list.size() - 1)];
}
}  // namespace

// Fills the free cells with a mix of language fillers and units from the board's own words. The
// higher the level, the more cells take word units, which makes the real words harder to pick out;
// from level 20 on no fillers are used.
void WS_OptionObjectmanager::Fillgrid(const std::vector<std::string>& pool) {
    // Relies on the caller's count of filled cells, not on a count of the grid. With a side of 7
    // and 20 filled cells this is 29. Levels 5 to 9 reduce it to 29 * 75 / 100 = 21 and levels 10
    // to 19 to 29 / 4 = 7, both rounded down.
    int remaining = m_iGridSize * m_iGridSize - m_iFilledCells;
    std::vector<std::string> fillers;
    const int level = me_iLevelNumber;
    if (level <= 4) {
        fillers = split(getExtraLetter(), ',');
    } else if (level <= 9) {
        fillers = split(getExtraLetter(), ',');
        remaining = remaining * 75 / 100;
    } else if (level <= 19) {
        fillers = split(getExtraLetter(), ',');
        remaining = remaining / 4;
    } else {
        remaining = 0;
    }
    int k = 0;
    for (int r = 0; r < m_iGridSize; ++r) {
        for (int c = 0; c < m_iGridSize; ++c) {
            if (m_grid[r][c] != "x") continue;
            ++k;
            const std::string* unit = nullptr;
            // k is already 1 at the first free cell, so a limit of 21 gives 20 fillers. They go to
            // the first free cells in row order, and the later ones draw from the pool. Either
            // source stands in when the other has nothing to give.
            if (k < remaining) unit = drawFrom(fillers);
            if (unit == nullptr) unit = drawFrom(pool);
            if (unit == nullptr) unit = drawFrom(fillers);
            m_grid[r][c] = unit ? *unit : "";
        }
    }
}

void WS_OptionObjectmanager::addClueLetterTile(const Vec2& p, const CPoint& cell, const char* unit, int row,
                                               int column) {
    if (!inside({row, column})) return;
    // A tile already in this cell gives up its reference before the pointer is overwritten;
    // otherwise its sprite would stay on the layer with nothing left to remove it.
    if (m_tiles[row][column] != nullptr) m_tiles[row][column]->release();
    m_tiles[row][column] = new WS_OptionsObject(m_pGameLayer, p, cell, m_fTileSize, unit);
}

void WS_OptionObjectmanager::createLine(const Vec2& from, const Vec2& to) {
    if (m_pGameLayer == nullptr) return;
    DrawNode* line = DrawNode::create();
    line->setName("GridLine");
    line->drawLine(from, to, Color4F(0.f, 0.f, 0.f, 0.2f));
    line->setOpacity(50);
    m_pGameLayer->addChild(line, 4);
}

void WS_OptionObjectmanager::setHint(int row, int column) {
    if (WS_OptionsObject* tile = getTile(row, column)) tile->setTileAsHint();
}

// ---------------------------------------------------------------------------
// Lines

void WS_OptionObjectmanager::removeCurrentLine() {
    // Takes the line off the board as well as forgetting it. A line that is meant to stay must no
    // longer be the current one when this runs.
    if (m_pCurrentLine != nullptr) m_pCurrentLine->removeFromParentAndCleanup(true);
    m_pCurrentLine = nullptr;
}

// Replaces m_pCurrentLine without removing the node it pointed to. Callers call removeCurrentLine
// first, or the earlier line would stay on the board out of reach.
DrawNode* WS_OptionObjectmanager::newLine() {
    DrawNode* line = DrawNode::create();
    line->setName("Stroke");
    if (m_pGameLayer != nullptr) m_pGameLayer->addChild(line);
    m_pCurrentLine = line;
    return line;
}

// Each call swaps the old node for a new one, so a moving stroke never piles up lines. It leaves
// m_pCurrentLine set, which is why callers can rename the line straight afterwards.
void WS_OptionObjectmanager::drawSegment(const Vec2& from, const Vec2& to, const Color4F& colour) {
    removeCurrentLine();
    newLine()->drawSegment(from, to, kRadius, colour);
}

// The colour is drawn once per stroke and kept in m_strokeColour, so that drawingbrush uses the
// same one for each later move.
void WS_OptionObjectmanager::createbrush(const Vec2& position) {
    removeCurrentLine();
    m_strokeColour = kStrokeColours[wordsearch::random32() % 3];
    newLine()->drawDot(position, kRadius * me_fScaleY, m_strokeColour);
}

void WS_OptionObjectmanager::drawingbrush(const Vec2& from, const Vec2& to) { drawSegment(from, to, m_strokeColour); }

void WS_OptionObjectmanager::drawingbrushonCompletion(const Vec2& from, const Vec2& to) {
    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->IsTutorial();
    // The guided board takes precedence over the mode. In game mode 3 the player's lines have a
    // colour of their own, to tell them from the opponent's.
    const Color4F colour = tutorial ? kGuidedColour : (me_eGameMode == 3 ? kPlayerMatchColour : kFoundColour);
    drawSegment(from, to, colour);
    // Set after drawing, because newLine calls every new node "Stroke".
    m_pCurrentLine->setName("FoundLine");
}

void WS_OptionObjectmanager::drawingbrushonHintCompletion(const Vec2& from, const Vec2& to) {
    drawSegment(from, to, kGuidedColour);
    m_pCurrentLine->setName("HintLine");
}

void WS_OptionObjectmanager::drawingbrushonOpponentAnswered(const Vec2& from, const Vec2& to) {
    drawSegment(from, to, me_eGameMode == 3 ? kOpponentColour : kGuidedColour);
    m_pCurrentLine->setName("OpponentLine");
}

// The text comes from m_strAnswer and not from the two points, so that member must already hold
// the found word. The label rises 100 from the middle of the line while fading for a second, then
// removes itself.
void WS_OptionObjectmanager::popOutAnswer(const Vec2& from, const Vec2& to) {
    if (m_pGameLayer == nullptr) return;
    Label* label = Label::createWithSystemFont(m_strAnswer, "Fonts/Oswald.ttf", 30, Size::ZERO,
                                               TextHAlignment::CENTER, TextVAlignment::TOP);
    label->setName("FoundWord");
    label->setScaleY(me_fScaleY);
    label->setColor(Color3B::BLACK);
    const Vec2 mid((from.x + to.x) / 2.f, (from.y + to.y) / 2.f);
    label->setPosition(mid);
    m_pGameLayer->addChild(label, 2);
    label->runAction(Sequence::create(
        Spawn::create(MoveTo::create(1.f, Vec2(mid.x, mid.y + 100.f)), FadeOut::create(1.f)), RemoveSelf::create()));
}

// ---------------------------------------------------------------------------
// Dragging

bool WS_OptionObjectmanager::hitTile(const Vec2& location, bool guidedOnly, point& cell) const {
    // The cell is written on a hit alone, so a miss, such as a finger between two tiles, leaves
    // the caller's value as it was. The scan does not stop early; if two tiles held the point, the
    // last one tested would win. Guided strokes test just the cells gathered for the tutorial.
    bool hit = false;
    const auto test = [&](int r, int c) {
        WS_OptionsObject* tile = getTile(r, c);
        if (tile != nullptr && tile->getLetterTileSprite()->getBoundingBox().containsPoint(location)) {
            cell = {r, c};
            hit = true;
        }
    };
    if (guidedOnly) {
        for (const point& p : m_vTutorialCells) test(p.row, p.column);
    } else {
        for (int r = 0; r < m_iGridSize; ++r)
            for (int c = 0; c < m_iGridSize; ++c) test(r, c);
    }
    return hit;
}

void WS_OptionObjectmanager::beginDrag(const Vec2& location, bool guidedOnly) {
    // createbrush removes whatever line is still current, so the previous one has to be let go
    // before a new stroke starts. If the touch then misses, m_bTileHit stays false and the moves
    // and the release that follow draw nothing.
    letGoOfCurrentLine();
    m_bTileHit = false;
    point cell;
    if (!hitTile(location, guidedOnly, cell)) return;
    m_bTileHit = true;
    m_startCell = cell;
    // A new stroke is judged from its own start: a release without a move
    // is the start cell alone, never the end of the stroke before.
    m_endCell = cell;
    m_startPosition = cellPosition(cell.row, cell.column);
    m_endPosition = m_startPosition;
    createbrush(m_startPosition);
}

void WS_OptionObjectmanager::moveDrag(const Vec2& location, bool guidedOnly) {
    if (!m_bTileHit) return;
    point cell;
    if (!hitTile(location, guidedOnly, cell)) return;
    // Set first, because getPositions reads this cell and then replaces it with the one the stroke
    // snaps to.
    m_endCell = cell;
    m_endPosition = getPositions();
    drawingbrush(m_startPosition, m_endPosition);
}

// Snaps the stroke to a row, column or diagonal, moves m_endCell to the last cell on it and
// returns that tile's position. It also makes each letter on the way pop, 0.05 seconds after the
// one before.
Vec2 WS_OptionObjectmanager::getPositions() {
    int dr = m_endCell.row - m_startCell.row;
    int dc = m_endCell.column - m_startCell.column;
    const float d = std::sqrt(static_cast<float>(dr * dr + dc * dc));
    // Distances up to 1.5 are the neighbours, diagonal ones included (1.41), and are kept exactly.
    // Further out, a drift of one cell is dropped: from (2,2) to (3,6) gives dr = 1, dc = 4, so dr
    // becomes 0 and the stroke ends at (2,6). At least one offset is 2 or more here, so both can
    // never be dropped.
    if (d > 1.5f) {
        if (std::abs(dr) <= 1) dr = 0;
        if (std::abs(dc) <= 1) dc = 0;
    }
    const int length = std::max(std::abs(dr), std::abs(dc));
    const int sr = sign(dr), sc = sign(dc);
    Vec2 last = Vec2::ZERO;
    point p = m_startCell;
    // Offsets that still differ follow the longer one diagonally: from (2,2) to (5,4) is 3 steps
    // and ends at (5,5). If the grid runs out, the last tile stands: with a side of 7, (2,4) to
    // (6,6) stops at (4,6).
    for (int i = 0; i <= length; ++i, step(p, sr, sc)) {
        WS_OptionsObject* tile = getTile(p.row, p.column);
        if (tile == nullptr) break;
        tile->animateLetter(i * 0.05f);
        m_endCell = p;
        last = tile->getTilePosition();
    }
    return last;
}

// Cuts the stroke to the answer's length, so a stroke that ran too far is marked over the word
// alone. The start cell counts as one: from (0,0) towards (0,5) with a count of 4 the end becomes
// (0,3). The count must be at least 1, or the end would land behind the start.
Vec2 WS_OptionObjectmanager::getEndPosition(int count) {
    const int sr = sign(m_endCell.row - m_startCell.row), sc = sign(m_endCell.column - m_startCell.column);
    point p = m_startCell;
    step(p, sr * (count - 1), sc * (count - 1));
    m_endCell = p;
    return cellPosition(p.row, p.column);
}

// True for a row, a column or an exact diagonal. A single cell passes too, since its start and end
// share a row.
bool WS_OptionObjectmanager::isValidRange(point start, point end) const {
    return start.row == end.row || start.column == end.column ||
           std::abs(start.row - end.row) == std::abs(start.column - end.column);
}

// Returns the units in the order they were stroked, both end cells included, so (0,0) to (2,2)
// gives three. They are kept apart and not joined, because one unit may be several characters. The
// cells must lie on a straight line, which endDrag checks beforehand.
std::vector<std::string> WS_OptionObjectmanager::getWord() const {
    std::vector<std::string> units;
    const int dr = m_endCell.row - m_startCell.row, dc = m_endCell.column - m_startCell.column;
    const int length = std::max(std::abs(dr), std::abs(dc));
    point p = m_startCell;
    for (int i = 0; i <= length; ++i, p.row += sign(dr), p.column += sign(dc)) {
        WS_OptionsObject* tile = getTile(p.row, p.column);
        if (tile == nullptr) break;
        units.push_back(tile->getLetterLabel()->getString());
    }
    return units;
}

void WS_OptionObjectmanager::endDrag(const Vec2& location, bool oneWord, bool guided) {
    // The finger is judged where it is lifted: moves close to the start
    // are not passed on, so a stroke that comes back to its first tile
    // would otherwise be judged at a tile it left.
    point lifted;
    if (m_bTileHit && hitTile(location, guided, lifted)) {
        m_endCell = lifted;
        m_endPosition = getPositions();
    }
    // A release off any tile keeps the end cell of the last move, and that stroke is still judged.
    if (!m_bTileHit || !isValidRange(m_startCell, m_endCell)) {
        removeCurrentLine();
        m_bTileHit = false;
        return;
    }
    // Cleared before judging, so that a reveal set off from here on does not take this line for a
    // stroke under way.
    m_bTileHit = false;
    WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr;
    const std::vector<std::string> selection = getWord();
    // One word at a time or the whole list, depending on the mode. The check has to come before
    // m_iAnswerLength is read below. A missing list counts as a wrong answer.
    const bool right = list != nullptr &&
                       (oneWord ? list->isAnswerCorrectForChlng(selection) : list->CheckWeatherAnswerRight(selection));
    if (!right) {
        removeCurrentLine();
        return;
    }
    if (!oneWord) removeCurrentLine();
    if (m_iAnswerLength > 0) {
        // The end is shortened before the line is redrawn, so both the found line and the rising
        // word use the trimmed position.
        m_endPosition = getEndPosition(m_iAnswerLength);
        drawingbrushonCompletion(m_startPosition, m_endPosition);
        popOutAnswer(m_startPosition, m_endPosition);
    }
    m_iAnswerLength = 0;
    // Without this the next stroke would remove the found word's line from the board.
    letGoOfCurrentLine();
    if (guided && m_pGameLayer != nullptr) m_pGameLayer->setHideTutor();
    // Comes last because it calls out to the layer and the hud: by then the length is reset and
    // the line is no longer current.
    oneWord ? checkweatherAllPuzzlesGotSolvedChlng() : checkweatherAllPuzzlesGotSolved();
}

void WS_OptionObjectmanager::cancelDrag() {
    // Only a stroke under way: the current line may be a found word's.
    if (!m_bTileHit) return;
    removeCurrentLine();
    m_bTileHit = false;
}

void WS_OptionObjectmanager::onTouchBeganOptionGrid(const Vec2& location, bool) { beginDrag(location, false); }

void WS_OptionObjectmanager::onTouchMoveOptionGrid(const Vec2& location, const Vec2&, bool) { moveDrag(location, false); }

void WS_OptionObjectmanager::onTouchEnded(const Vec2& location) { endDrag(location, false, false); }

void WS_OptionObjectmanager::onTouchEndedForChlng(const Vec2& location) { endDrag(location, true, false); }

void WS_OptionObjectmanager::onTouchBeganOptionGridTut(const Vec2& location, bool) { beginDrag(location, true); }

void WS_OptionObjectmanager::onTouchMoveOptionGridForTut(const Vec2& location, const Vec2&, bool) {
    moveDrag(location, true);
}

// Guided strokes are judged against one word at a time, and a right one also has the layer hide
// the tutor.
void WS_OptionObjectmanager::onTouchEndedForTut(const Vec2& location) { endDrag(location, true, true); }

// Does its work a single time: the flag is stored in UserDefault, so once it is set further calls
// just read it and leave the current line alone.
void WS_OptionObjectmanager::updateFrame(float /*dt*/) {
    UserDefault* store = UserDefault::getInstance();
    if (!store->getBoolForKey("WS_CHALLENGE_PLAYED")) {
        removeCurrentLine();
        store->setBoolForKey("WS_CHALLENGE_PLAYED", true);
    }
}

// The ending for boards where the words may be found in any order. The word is counted even
// without a layer; the hud hears of single words, and the last one goes to the layer instead.
void WS_OptionObjectmanager::checkweatherAllPuzzlesGotSolved() {
    ++m_iWordsSolved;
    if (m_pGameLayer == nullptr) return;
    if (m_iWordsSolved >= m_iWordCount)
        m_pGameLayer->onAnaswerCompleted();
    else if (WS_HudLayer* hud = m_pGameLayer->getQuestHud())
        hud->OnSingleWordCompleted();
}

// The ending for boards that ask for one word at a time. The guided board is tested first,
// whatever the mode, and simply moves on to its next word.
void WS_OptionObjectmanager::checkweatherAllPuzzlesGotSolvedChlng() {
    ++m_iWordsSolved;
    if (m_pGameLayer == nullptr) return;
    WS_AnswerObjectManager* list = m_pGameLayer->getAnswerManagerObject();
    if (m_pGameLayer->IsTutorial()) {
        if (list != nullptr) list->showwordByWord(0);
    } else if (me_eGameMode == 2) {
        // The last word finishes the board and asks for no further word. With 7 words, finds 1 to
        // 6 tell the hud and then show the next word, and the 7th goes to the layer.
        if (m_iWordsSolved >= m_iWordCount) {
            m_pGameLayer->onAnaswerCompleted();
        } else {
            if (WS_RushHudLayer* hud = m_pGameLayer->getRushHud()) hud->onCurrentWordCompleted();
            if (list != nullptr) list->showwordByWord(0);
        }
    } else if (me_eGameMode == 3) {
        // The count is not compared here: the hud is told of the find and decides how the match
        // goes on.
        if (WS_MultiplayerHud* hud = m_pGameLayer->getMatchHud()) hud->answeredbyPlayer(0.f);
    } else if (me_eGameMode == 1) {
        if (m_iWordsSolved >= m_iWordCount) m_pGameLayer->onAnaswerCompleted();
    }
}

// ---------------------------------------------------------------------------
// Reveals

void WS_OptionObjectmanager::RightAnswerFromHint(const std::vector<int>& first, const std::vector<int>& last) {
    // Both cells are {row, column}; a shorter vector means the word has no place on the board, and
    // then nothing is drawn or counted.
    if (first.size() < 2 || last.size() < 2) return;
    const Vec2 from = cellPosition(first[0], first[1]);
    const Vec2 to = cellPosition(last[0], last[1]);
    // A reveal leaves a drag in progress alone: its line is drawn on its
    // own and the stroke under the finger stays the one tracked.
    DrawNode* stroke = m_bTileHit ? m_pCurrentLine : nullptr;
    // Drawing the reveal removes the current line, so the stroke is taken out of that member first
    // and would otherwise vanish under the finger.
    if (stroke != nullptr) m_pCurrentLine = nullptr;
    drawingbrushonHintCompletion(from, to);
    popOutAnswer(from, to);
    letGoOfCurrentLine();
    m_pCurrentLine = stroke;
    if (me_eGameMode == 1) {
        checkweatherAllPuzzlesGotSolved();
    } else if (me_eGameMode == 2) {
        // The list's index moves before the word is counted, because counting it goes on to ask
        // the list for the next word. In mode 3 a hint draws its line but counts nothing.
        if (WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr)
            list->changeIndexForHint();
        checkweatherAllPuzzlesGotSolvedChlng();
    }
}

// Works like the hint reveal, with the same setting aside of the player's stroke, but never
// touches m_iWordsSolved: the caller has to deal with the point and the next word.
void WS_OptionObjectmanager::RightAnswerFromOppo(const std::vector<int>& first, const std::vector<int>& last) {
    if (first.size() < 2 || last.size() < 2) return;
    const Vec2 from = cellPosition(first[0], first[1]);
    const Vec2 to = cellPosition(last[0], last[1]);
    DrawNode* stroke = m_bTileHit ? m_pCurrentLine : nullptr;
    if (stroke != nullptr) m_pCurrentLine = nullptr;
    drawingbrushonOpponentAnswered(from, to);
    popOutAnswer(from, to);
    letGoOfCurrentLine();
    m_pCurrentLine = stroke;
}

// ---------------------------------------------------------------------------
// The guided board

void WS_OptionObjectmanager::getAllPositionsOfTheCurrentWordForTut(const std::vector<std::vector<int>>& cells) {
    // Adds to the cells already gathered and does not clear them, so earlier words stay strokable.
    // A cell listed twice does no harm, as hitTile just tests it again.
    for (const std::vector<int>& cell : cells)
        if (cell.size() >= 2) m_vTutorialCells.push_back({cell[0], cell[1]});
}

// Writes the same two positions a stroke uses. The next beginDrag that hits a tile replaces them,
// so the layer is given its copy straight away.
void WS_OptionObjectmanager::getstrtAndEndForTut(const std::vector<int>& first, const std::vector<int>& last) {
    if (first.size() < 2 || last.size() < 2) return;
    m_startPosition = cellPosition(first[0], first[1]);
    m_endPosition = cellPosition(last[0], last[1]);
    if (m_pGameLayer != nullptr) m_pGameLayer->setPositionsForTut(m_startPosition, m_endPosition);
}

// Starts the guide line fully transparent and lets setAnimatedColors fade it in. The ends are kept
// in m_guideFrom and m_guideTo, because the stroke positions may change while the fade runs.
void WS_OptionObjectmanager::drawingbrushonCompletionTut(const Vec2& from, const Vec2& to) {
    drawSegment(from, to, Color4F(0.1f, 0.54f, 0.89f, 0.f));
    m_pCurrentLine->setName("GuideLine");
    m_guideFrom = from;
    m_guideTo = to;
    m_iGuideStep = 0;
    // The callback holds a plain pointer to this manager, so the manager must live until the
    // layer's action has run or been stopped.
    if (m_pGameLayer != nullptr)
        m_pGameLayer->runAction(
            Sequence::create(DelayTime::create(0.05f), CallFunc::create([this] { setAnimatedColors(); })));
}

void WS_OptionObjectmanager::setAnimatedColors() {
    // Steps 1 to 5 draw with an alpha of 0.1 up to 0.5, one every 0.05 seconds, so the line is
    // fully shown after a quarter of a second. The call after the fifth step returns here and
    // schedules nothing more.
    if (m_iGuideStep > 4) return;
    ++m_iGuideStep;
    drawSegment(m_guideFrom, m_guideTo, Color4F(0.1f, 0.54f, 0.89f, 0.1f * m_iGuideStep));
    m_pCurrentLine->setName("GuideLine");
    if (m_pGameLayer != nullptr)
        m_pGameLayer->runAction(
            Sequence::create(DelayTime::create(0.05f), CallFunc::create([this] { setAnimatedColors(); })));
}

void WS_OptionObjectmanager::RemoveDrawnodeOnTutor() { removeCurrentLine(); }
