/*
 * Runs the row of answer tiles in a word puzzle: units picked from the options fill the tiles from
 * the left, and a full row is reported to the level manager. A tile holds two strings, the unit it
 * should have and the unit it shows, and m_iOptionIndex links it to the option its unit came from,
 * with 0 for none. That link lets either side undo a placement. Units placed by a hint are locked
 * and survive the emptying calls. The row must be created before it is animated or filled, and
 * checkWeatherAnsweredRight joins the shown units to compare them with the accepted words.
 */
#include "games/quilo/Quilo_AnswerObjectManager.h"

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/quilo/Quilo_OptionObjectManager.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;
using games::breadcrumb;
using games::picture;

namespace {
constexpr float kGlowScale = 1.38f;
constexpr float kGlowScalePressed = 1.28f;
constexpr float kPressDrop = 10.f;
// The tile's dark rim round a placed unit's white letters: it keeps their
// shapes where the glow under them fades into the tile.
const Color4B kLetterEdge(46, 14, 30, 255);

// The ease wraps the two steps as one. Where the first scale equals the size already reached, as
// with 1.48 after a ScaleTo to 1.48, the first step is just a hold.
FiniteTimeAction* easedPair(float first, float scaleA, float second, float scaleB) {
    return EaseIn::create(Sequence::create(ScaleTo::create(first, scaleA), ScaleTo::create(second, scaleB), nullptr),
                          0.2f);
}
}  // namespace

// ---------------------------------------------------------------------------
// One tile

Quilo_AnswerObject::Quilo_AnswerObject(Quilo_GameLayer* layer, const Vec2& position, const std::string& rightUnit)
    : m_pGameLayer(layer), m_vPosition(position), m_strAnswerLetter(rightUnit) {
    breadcrumb("Quilo_AnswerObject", "Constructor");
    init();
    m_pTileSprite = picture("Tile_Kaju.png");
    m_pTileSprite->setName("AnswerTile");
    m_pTileSprite->setPosition(position);
    // The tile starts at nothing and stays unseen until scaleUpanimationForStart.
    m_pTileSprite->setScale(0.f);
    layer->addChild(m_pTileSprite, 0);
    m_pGlowSprite = picture("particle.png");
    // A burnt orange: the placed unit's white letters stand on the glow's
    // middle, where the option tiles' bright amber read at under 2:1.
    m_pGlowSprite->setColor(Color3B(176, 78, 0));
    m_pGlowSprite->setVisible(false);
    m_pTileSprite->addChild(m_pGlowSprite, 1);
    // A wide unit (a Tamil தொ, a Malayalam conjunct) shrinks to stay inside
    // the slot's rim, as it does on its option tile.
    const Size slot = m_pTileSprite->getContentSize();
    m_pLetterLabel = Label::createWithTTF("", "Fonts/Oswald.ttf", 40, Size(slot.width - 12.f, slot.height - 12.f),
                                          TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pLetterLabel->setOverflow(Label::Overflow::SHRINK);
    m_pLetterLabel->setName("AnswerLetter");
    m_pLetterLabel->enableOutline(kLetterEdge, 3);
    m_pLetterLabel->setVisible(false);
    m_pTileSprite->addChild(m_pLetterLabel, 1);
    // Comes last because it places the glow and the label, which must both exist.
    setactualParams();
}

Quilo_AnswerObject::~Quilo_AnswerObject() {
    breadcrumb("Quilo_AnswerObject", "Destructor");
    // The sprites hang on the layer, not on this object, so they would stay on screen if they
    // weren't removed here. Removal with cleanup also stops the running actions whose callbacks
    // use this object.
    m_pLetterLabel->removeFromParentAndCleanup(true);
    m_pTileSprite->removeFromParentAndCleanup(true);
}

// The box is in the layer's coordinates, so touch points must be too. It follows the tile's scale
// and has no area before the start animation.
Rect Quilo_AnswerObject::getAnswerRect() const { return m_pTileSprite->getBoundingBox(); }

// Grows to 1.3, holds, and settles at 1.1, with the height also multiplied by the screen's
// vertical factor.
void Quilo_AnswerObject::scaleUpanimationForStart(float delay) {
    const float sY = me_fScaleY;
    auto* hold = EaseIn::create(Sequence::create(ScaleTo::create(0.2f, 1.3f, 1.3f * sY),
                                                 ScaleTo::create(0.1f, 1.1f, 1.1f * sY), nullptr),
                                0.2f);
    m_pTileSprite->runAction(
        Sequence::create(DelayTime::create(delay), ScaleTo::create(0.2f, 1.3f, 1.3f * sY), hold, nullptr));
}

void Quilo_AnswerObject::setAnswerTileLetter(const std::string& unit) {
    m_bHasContent = true;
    m_pGlowSprite->setVisible(true);
    m_pLetterLabel->setVisible(true);
    m_pLetterLabel->setString(unit);
    m_strAnsweredLetter = unit;
    scaleUpanimationForLetterAdd();
}

// The tile counts as empty at once, though its letter takes 0.4 seconds to shrink away, so a new
// unit can land here in the meantime. setactualParams also undoes a press.
void Quilo_AnswerObject::setAnswerTileLetterEmpty() {
    scaleDownanimationForLetterRemove();
    m_bHasContent = false;
    setactualParams();
    m_strAnsweredLetter.clear();
    // A tile emptied holds no option's unit any more: a later emptying by
    // that option's index must not reach it.
    m_iOptionIndex = 0;
}

void Quilo_AnswerObject::scaleUpanimationForLetterAdd() {
    // Stops a shrink still under way, which would otherwise go on pulling the new letter down to
    // nothing.
    m_pGlowSprite->stopAllActions();
    m_pLetterLabel->stopAllActions();
    m_pGlowSprite->setScale(0.f);
    m_pLetterLabel->setScale(0.f);
    m_pGlowSprite->runAction(
        Sequence::create(ScaleTo::create(0.2f, 1.48f), easedPair(0.2f, 1.48f, 0.1f, kGlowScale), nullptr));
    m_pLetterLabel->runAction(
        Sequence::create(ScaleTo::create(0.2f, 1.2f), easedPair(0.2f, 1.2f, 0.1f, 1.f), nullptr));
}

void Quilo_AnswerObject::scaleDownanimationForLetterRemove() {
    m_pGlowSprite->stopAllActions();
    m_pLetterLabel->stopAllActions();
    m_pGlowSprite->setScale(kGlowScale);
    m_pLetterLabel->setScale(1.f);
    Sprite* glow = m_pGlowSprite;
    Label* label = m_pLetterLabel;
    m_pGlowSprite->runAction(Sequence::create(ScaleTo::create(0.1f, 1.48f), easedPair(0.1f, 1.48f, 0.2f, 0.f),
                                              CallFunc::create([this, glow, label]() {
                                                  // A unit placed while it shrank stays shown.
                                                  if (m_bHasContent) return;
                                                  glow->setVisible(false);
                                                  label->setVisible(false);
                                                  label->setString(" ");
                                              }),
                                              nullptr));
    m_pLetterLabel->runAction(
        Sequence::create(ScaleTo::create(0.1f, 1.2f), easedPair(0.1f, 1.2f, 0.2f, 0.f), nullptr));
}

// Sets absolute positions and scale, so it can be called repeatedly and on a tile that isn't
// pressed.
void Quilo_AnswerObject::setactualParams() {
    m_bIsPressed = false;
    m_pTileSprite->setTexture("Tile_Kaju.png");
    // The tile picture draws its face in its middle, so a placed unit and
    // its glow stand there too: placed off it they fall up and to the left
    // of the slot they fill.
    const Vec2 middle(0.5f * m_pTileSprite->getContentSize().width, 0.5f * m_pTileSprite->getContentSize().height);
    m_pGlowSprite->setScale(kGlowScale);
    m_pGlowSprite->setPosition(middle);
    m_pLetterLabel->setPosition(middle);
}

void Quilo_AnswerObject::setTouchedParams() {
    // The drop below is relative: without this check a second call would lower the letter by 20
    // instead of 10.
    if (m_bIsPressed) return;
    m_bIsPressed = true;
    m_pGlowSprite->setScale(kGlowScalePressed);
    m_pGlowSprite->setPositionY(m_pGlowSprite->getPositionY() - kPressDrop);
    m_pLetterLabel->setPositionY(m_pLetterLabel->getPositionY() - kPressDrop);
    m_pTileSprite->setTexture("ans_selected.png");
}

void Quilo_AnswerObject::setAnswerGridTouchedonBegan() { setTouchedParams(); }

void Quilo_AnswerObject::setAnsGridTouchBeganRemoved() { setactualParams(); }

// Fills in the tile's own right unit without animation. Stopping the actions first keeps an
// unfinished shrink from taking the letter away again. The option link is left as it was.
void Quilo_AnswerObject::setAnswerOnSkip() {
    m_pGlowSprite->stopAllActions();
    m_pLetterLabel->stopAllActions();
    m_pGlowSprite->setScale(kGlowScale);
    m_pLetterLabel->setScale(1.f);
    m_bHasContent = true;
    m_pGlowSprite->setVisible(true);
    m_pLetterLabel->setVisible(true);
    m_pLetterLabel->setString(m_strAnswerLetter);
    m_strAnsweredLetter = m_strAnswerLetter;
}

// Four tints of an eighth of a second make half a second of green flashes; then the tile turns
// transparent while its glow and letter swell and fade. This is an end state: nothing here brings
// the opacity back.
void Quilo_AnswerObject::AnimateLetterTile() {
    auto* blink = Sequence::create(TintTo::create(0.125f, 0, 255, 0), TintTo::create(0.125f, 255, 255, 255),
                                   TintTo::create(0.125f, 0, 255, 0), TintTo::create(0.125f, 255, 255, 255), nullptr);
    Sprite* glow = m_pGlowSprite;
    Label* label = m_pLetterLabel;
    m_pTileSprite->runAction(Sequence::create(
        blink, CallFunc::create([this, glow, label]() {
            m_pTileSprite->setOpacity(0);
            glow->runAction(Spawn::create(easedPair(0.2f, 0.8f, 0.5f, 2.5f), FadeTo::create(0.3f, 0), nullptr));
            label->runAction(Spawn::create(easedPair(0.1f, 0.8f, 0.25f, 2.5f), FadeTo::create(0.3f, 0), nullptr));
        }),
        nullptr));
}

void Quilo_AnswerObject::AnimateLetterTileForWrong() {
    m_pTileSprite->runAction(Sequence::create(TintTo::create(0.125f, 255, 0, 0), TintTo::create(0.125f, 255, 255, 255),
                                              TintTo::create(0.125f, 255, 0, 0),
                                              TintTo::create(0.125f, 255, 255, 255), nullptr));
}

// ---------------------------------------------------------------------------
// The row

Quilo_AnswerObjectManager::Quilo_AnswerObjectManager(Quilo_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("Quilo_AnswerObjectManager", "Constructor");
}

Quilo_AnswerObjectManager::~Quilo_AnswerObjectManager() {
    breadcrumb("Quilo_AnswerObjectManager", "Destructor");
    // Balances the new in createAnswerObject; the tile's destructor then takes its sprites off the
    // layer.
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) tile->release();
    m_pAnswerObjects.clear();
}

// Scales the distance from the top edge at 1024, not the height itself: with a factor of 0.5, 780
// is 244 below the top and becomes 1024 - 122 = 902. A factor of 1 changes nothing.
float Quilo_AnswerObjectManager::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

std::vector<std::string>& Quilo_AnswerObjectManager::split(const std::string& text, char delimiter,
                                                           std::vector<std::string>& out) {
    return games::splitInto(text, delimiter, out);
}

std::vector<std::string> Quilo_AnswerObjectManager::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

// Words arrive as units parted by commas. They are stored joined, "a,b,c,d" as "abcd", because
// getAnsweredString gives the row in that form. Words are added to those already stored.
void Quilo_AnswerObjectManager::createWord(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        std::string joined;
        for (const std::string& unit : split(word, ',')) joined += unit;
        m_WordArray.push_back(joined);
    }
}

void Quilo_AnswerObjectManager::createAnswerObject(const std::vector<std::string>& words,
                                                   const std::vector<std::string>& units) {
    createWord(words);
    const float y = getRespectiveHeight(me_eQuiloGameMode == 1 ? 700.f : 780.f);
    // Tiles stand 117.6 apart from x = 208, so the fourth is at 560.8. The order of the units is
    // the order of the answer, left to right.
    for (std::size_t i = 0; i < units.size(); ++i) {
        m_pAnswerObjects.push_back(
            new Quilo_AnswerObject(m_pGameLayer, Vec2(208.f + 117.6f * static_cast<float>(i), y), units[i]));
    }
}

void Quilo_AnswerObjectManager::startingAnimationForAnswerObjects() {
    for (std::size_t i = 0; i < m_pAnswerObjects.size(); ++i) {
        // Starts are a tenth of a second apart, which makes the row appear as a wave from the
        // left.
        m_pAnswerObjects[i]->scaleUpanimationForStart(0.2f + 0.1f * static_cast<float>(i));
    }
}

// Takes the leftmost empty tile, which may be a gap in the middle of the row. The index is kept so
// that the option can be given back later. The check for a full row comes after the placing, so
// the last unit triggers it.
void Quilo_AnswerObjectManager::setAnsweredObject(const std::string& unit, int optionIndex) {
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) {
        if (tile->HasContain()) continue;
        tile->setAnswerTileLetter(unit);
        tile->m_iOptionIndex = optionIndex;
        break;
    }
    if (isAllTilesFulled()) {
        if (Quilo_LevelManager* level = m_pGameLayer->getLevelManager()) level->setAnswerCompleted();
    }
}

bool Quilo_AnswerObjectManager::tutorialStepTwo() const {
    return m_pGameLayer->getIsTutorialExsits() && m_pGameLayer->getTutorialCount() == 2;
}

void Quilo_AnswerObjectManager::onToucbeganOnAnswerGrid(const Vec2& point) {
    if (tutorialStepTwo()) return;
    // Forgets the previous press first, so that touchedGridNorma can't restore a tile from an
    // earlier touch.
    m_pPressedTile = nullptr;
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) {
        if (tile->getAnswerRect().containsPoint(point) && !tile->isHintLocked()) {
            games::playSound("Sound/sfx_selection.mp3");
            m_pPressedTile = tile;
            tile->setAnswerGridTouchedonBegan();
            return;
        }
    }
}

// The tile under the lifted finger decides, not the one pressed: a filled, unlocked tile there is
// emptied even if the touch began elsewhere. An empty or locked tile still returns true, as the
// touch did land on the row. touchedGridNorma restores the tile pressed at the start wherever the
// finger lifts.
bool Quilo_AnswerObjectManager::onTouchAnswerGrid(const Vec2& point) {
    if (tutorialStepTwo()) return false;
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) {
        if (!tile->getAnswerRect().containsPoint(point)) {
            if (tile->isPressed()) tile->setAnsGridTouchBeganRemoved();
            continue;
        }
        if (tile->HasContain() && !tile->isHintLocked()) {
            MakeSingleTileEmpty(tile);
        } else if (tile->isPressed()) {
            tile->setAnsGridTouchBeganRemoved();
        }
        return true;
    }
    return false;
}

void Quilo_AnswerObjectManager::touchedGridNorma() {
    if (m_pPressedTile != nullptr) m_pPressedTile->setAnsGridTouchBeganRemoved();
}

void Quilo_AnswerObjectManager::setSingAnsGridNotTouched(int optionIndex) {
    // Tiles without an option carry 0, so an index of 0 would match them.
    if (optionIndex <= 0) return;
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) {
        // A unit the hint placed stays for the puzzle.
        if (tile->m_iOptionIndex == optionIndex && !tile->isHintLocked()) tile->setAnswerTileLetterEmpty();
    }
}

void Quilo_AnswerObjectManager::MakeSingleTileEmpty(Quilo_AnswerObject* tile) {
    // Read before the emptying, which sets it to 0; the option tile could not be found afterwards.
    const int index = tile->m_iOptionIndex;
    tile->setAnswerTileLetterEmpty();
    if (index <= 0) return;
    if (Quilo_OptionObjectManager* options = m_pGameLayer->getoptionsManager()) {
        options->setSingoptionGridNotTouched(index);
    }
}

void Quilo_AnswerObjectManager::makeAnswerTilesEmpty() {
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) {
        if (!tile->isHintLocked()) tile->setAnswerTileLetterEmpty();
    }
}

void Quilo_AnswerObjectManager::MakeAllTilesEmpty() {
    makeAnswerTilesEmpty();
    if (Quilo_LevelManager* level = m_pGameLayer->getLevelManager()) level->setoptionGridsAlsoEmpty();
}

// Full means exactly four filled tiles, so the row has to be created with four units: with three
// it would never be reported as complete.
bool Quilo_AnswerObjectManager::isAllTilesFulled() const {
    int filled = 0;
    for (const Quilo_AnswerObject* tile : m_pAnswerObjects) filled += tile->HasContain() ? 1 : 0;
    return filled == 4;
}

std::string Quilo_AnswerObjectManager::getAnsweredString() const {
    std::string out;
    for (const Quilo_AnswerObject* tile : m_pAnswerObjects) out += tile->getLetterAnswered();
    return out;
}

// A match with any accepted word will do, so an answer may differ from the units the tiles were
// created with.
bool Quilo_AnswerObjectManager::checkWeatherAnsweredRight() const {
    const std::string answered = getAnsweredString();
    for (const std::string& word : m_WordArray) {
        if (word == answered) return true;
    }
    return false;
}

void Quilo_AnswerObjectManager::AnimateAnswerForRight() {
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) tile->AnimateLetterTile();
}

void Quilo_AnswerObjectManager::AnimateAnswerForWrong() {
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) tile->AnimateLetterTileForWrong();
    // The half second matches the four red and white tints, so the row empties as the flashing
    // ends. The completed flag is cleared last, after the tiles and options have been reset.
    m_pGameLayer->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() {
                                                 MakeAllTilesEmpty();
                                                 enableTouches();
                                             }),
                                             nullptr));
}

void Quilo_AnswerObjectManager::enableTouches() {
    if (Quilo_LevelManager* level = m_pGameLayer->getLevelManager()) level->m_bIsAnswerCompleted = false;
}

void Quilo_AnswerObjectManager::setAnsweredObjectForHint() { revealHintAt(nextHintTile()); }

int Quilo_AnswerObjectManager::nextHintTile() const {
    for (std::size_t i = 0; i < m_pAnswerObjects.size(); ++i) {
        if (!m_pAnswerObjects[i]->HasContain()) return static_cast<int>(i);
    }
    return -1;
}

void Quilo_AnswerObjectManager::revealHintAt(int index) {
    // Also takes the -1 that nextHintTile gives for a full row, in which case no hint is placed.
    if (index < 0 || index >= static_cast<int>(m_pAnswerObjects.size())) return;
    Quilo_AnswerObject* chosen = m_pAnswerObjects[static_cast<std::size_t>(index)];
    if (chosen->HasContain()) return;
    const std::string unit = chosen->getAnswerLetter();
    chosen->setAnswerTileLetter(unit);
    chosen->setHintLocked();
    // The option tile the hint emptied: emptying the row later gives the
    // unit back through this index.
    int option = 0;
    if (Quilo_OptionObjectManager* options = m_pGameLayer->getoptionsManager()) option = options->onHintTouched(0, unit);
    chosen->m_iOptionIndex = option;
    // The player may already have put this unit in a wrong tile. That tile is then emptied and its
    // option link passes to the hinted one. With the answer A, B, C, D and B sitting in the first
    // tile, a hint for the second tile clears the first and takes over its index. A tile that
    // rightly holds the same unit is left alone, and the search ends at the first match.
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) {
        if (tile == chosen || !tile->HasContain()) continue;
        if (tile->getLetterAnswered() == unit && tile->getAnswerLetter() != unit && !tile->isHintLocked()) {
            chosen->m_iOptionIndex = tile->m_iOptionIndex;
            tile->setAnswerTileLetterEmpty();
            break;
        }
    }
    // Checked after the possible emptying, since a hint that moves a unit leaves a gap elsewhere.
    if (isAllTilesFulled()) {
        if (Quilo_LevelManager* level = m_pGameLayer->getLevelManager()) level->setAnswerCompleted();
    }
}

// Shows the solution without telling the level manager that the row is complete.
void Quilo_AnswerObjectManager::showRightAnswer() {
    for (Quilo_AnswerObject* tile : m_pAnswerObjects) tile->setAnswerOnSkip();
}
