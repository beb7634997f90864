/*
 * Runs the option tiles of a Quilo board: it draws them, turns touches into taken or returned
 * letter units, and plays their entry and exit animations. Each tile keeps its own state (emptied,
 * highlighted, hint-locked), and the manager picks the tile under the finger and changes that
 * state. The start of a touch highlights a tile; a swipe then empties tiles as it enters them and
 * writes straight to the answer manager, while a lift empties the highlighted tile and reports it
 * through the return value, the touched index and the touched letter. Tile indexes start at 1, so
 * a touched index of 0 means nothing was taken.
 */
#include "games/quilo/Quilo_OptionObjectManager.h"

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;
using games::breadcrumb;
using games::picture;

namespace {
// The diamond: top, left, right, bottom; a fifth unit takes the bottom.
const Vec2 kPlaces[] = {Vec2(380.f, 418.f), Vec2(230.f, 264.f), Vec2(538.f, 264.f), Vec2(380.f, 103.f)};
constexpr float kGlowScale = 2.5f;
constexpr float kGlowScaleHighlighted = 2.7f;
}  // namespace

// ---------------------------------------------------------------------------
// One tile

Quilo_OptionsObject::Quilo_OptionsObject(Quilo_GameLayer* layer, const Vec2& position, const std::string& unit,
                                         int index)
    : m_pGameLayer(layer), m_vPosition(position), m_strLetter(unit), m_iTileIndex(index) {
    breadcrumb("Quilo_OptionsObject", "Constructor");
    m_pTileSprite = picture("OptionTile.png");
    m_pTileSprite->setName("OptionTile" + std::to_string(index));
    m_pTileSprite->setPosition(position);
    // The tile stays at zero size, with practically no touch area, until scaleUpanimationForStart
    // grows it.
    m_pTileSprite->setScale(0.f);
    layer->addChild(m_pTileSprite, 0);
    const Size size = m_pTileSprite->getContentSize();
    m_pGlowSprite = picture("particle.png");
    m_pGlowSprite->setPosition(Vec2(0.5f * size.width, 0.5f * size.height + 10.f));
    m_pGlowSprite->setScale(kGlowScale);
    m_pGlowSprite->setRotation(-45.f);
    m_pGlowSprite->setColor(Color3B(255, 178, 32));
    // The glow is a halo behind the tile: over it, it would wash out the letter.
    m_pTileSprite->addChild(m_pGlowSprite, -1);
    // A long letter unit (a Malayalam conjunct) shrinks to stay on its tile.
    m_pLetterLabel = Label::createWithTTF(unit, "Fonts/Oswald.ttf", 60, Size(size.width - 12.f, size.height - 12.f),
                                          TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pLetterLabel->setOverflow(Label::Overflow::SHRINK);
    m_pLetterLabel->setName("OptionLetter");
    m_pLetterLabel->setPosition(Vec2(0.5f * size.width, 0.5f * size.height));
    m_pTileSprite->addChild(m_pLetterLabel, 1);
}

Quilo_OptionsObject::~Quilo_OptionsObject() {
    breadcrumb("Quilo_OptionsObject", "Destructor");
    // The children go before the tile. Nothing here retains the sprites, so removing the tile
    // first could free the label and glow while these pointers are still to be used.
    m_pLetterLabel->removeFromParentAndCleanup(true);
    m_pGlowSprite->removeFromParentAndCleanup(true);
    m_pTileSprite->removeFromParentAndCleanup(true);
}

// The box follows the sprite's current scale and is in the layer's coordinates, so touch points
// must be in that space too.
Rect Quilo_OptionsObject::getOptionrect() const { return m_pTileSprite->getBoundingBox(); }

// The width grows to 1.2, holds there because the next leg has the same target, then settles at 1.
// The height goes to the screen factor and stays, so the tile ends at (1, sY) half a second after
// the delay.
void Quilo_OptionsObject::scaleUpanimationForStart(float delay) {
    const float sY = me_fScaleY;
    auto* grow = ScaleTo::create(0.2f, 1.2f, sY);
    auto* settle = EaseIn::create(Sequence::create(ScaleTo::create(0.2f, 1.2f, sY), ScaleTo::create(0.1f, 1.f, sY),
                                                   nullptr),
                                  0.2f);
    m_pTileSprite->runAction(Sequence::create(DelayTime::create(delay), grow, settle, nullptr));
}

void Quilo_OptionsObject::scaleUpTileForRightAnswer() {
    auto* burst = EaseIn::create(Sequence::create(ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.25f, 2.5f), nullptr),
                                 0.2f);
    m_pTileSprite->runAction(
        Sequence::create(DelayTime::create(0.38f), Spawn::create(burst, FadeTo::create(0.3f, 0), nullptr), nullptr));
}

// Only the label and glow are hidden; the unit stays in m_strLetter, so the letter can still be
// read after the tile is emptied and shown again when it is refilled.
void Quilo_OptionsObject::setOptionGridTouched() {
    m_bIsTouched = true;
    scaleDownanimationForLetterRemove();
    setTileLetterEmptyAndInvisble();
}

// Refilling also drops the highlight, so a new touch must begin on the tile before a tap can take
// it again.
void Quilo_OptionsObject::setOptionGridTouchRemoved() {
    m_bIsTouched = false;
    scaleUpanimationForLetterAdd();
    setTileLetterFilledAndVisible();
    setactualParams();
}

void Quilo_OptionsObject::setOptionGridTouchedonBegan() { setonTouchedParams(); }

void Quilo_OptionsObject::setOptionGridTouchBeganRemoved() { setactualParams(); }

void Quilo_OptionsObject::scaleDownanimationForLetterRemove() {}

void Quilo_OptionsObject::setTileLetterEmptyAndInvisble() {
    m_pLetterLabel->setVisible(false);
    m_pGlowSprite->setVisible(false);
}

void Quilo_OptionsObject::scaleUpanimationForLetterAdd() {}

void Quilo_OptionsObject::setTileLetterFilledAndVisible() {
    m_pLetterLabel->setVisible(true);
    m_pGlowSprite->setVisible(true);
    m_pTileSprite->setColor(Color3B::WHITE);
}

void Quilo_OptionsObject::setactualParams() {
    m_bIsHighlighted = false;
    m_pGlowSprite->setScale(kGlowScale);
}

// An emptied tile gets the flag as well, but its glow is hidden, so its scale is left alone.
void Quilo_OptionsObject::setonTouchedParams() {
    m_bIsHighlighted = true;
    if (!m_bIsTouched) m_pGlowSprite->setScale(kGlowScaleHighlighted);
}

// ---------------------------------------------------------------------------
// The diamond

Quilo_OptionObjectManager::Quilo_OptionObjectManager(Quilo_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("Quilo_OptionObjectManager", "Constructor");
}

Quilo_OptionObjectManager::~Quilo_OptionObjectManager() {
    breadcrumb("Quilo_OptionObjectManager", "Destructor");
    for (Quilo_OptionsObject* tile : m_pOptionObjects) tile->release();
    m_pOptionObjects.clear();
}

// Scales the distance from the top edge (1024) rather than the height itself. With a factor of
// 1.2, y = 418 lies 606 below the top, which becomes 727.2, giving 296.8; a factor of 1 changes
// nothing.
float Quilo_OptionObjectManager::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

// Appends without clearing, so call it once per manager: a second call would hand out the indexes
// from 1 again, and lookups by index would match two tiles.
void Quilo_OptionObjectManager::createOptionObjects(const std::vector<std::string>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Vec2 place = kPlaces[i < 4 ? i : 3];
        m_pOptionObjects.push_back(new Quilo_OptionsObject(
            m_pGameLayer, Vec2(place.x, getRespectiveHeight(place.y)), units[i], static_cast<int>(i) + 1));
    }
}

void Quilo_OptionObjectManager::startingAnimationsOptionObjects() {
    for (std::size_t i = 0; i < m_pOptionObjects.size(); ++i) {
        m_pOptionObjects[i]->scaleUpanimationForStart(0.1f + 0.05f * static_cast<float>(i));
    }
}

void Quilo_OptionObjectManager::animateOptionAfterRightAnswerDone() {
    for (Quilo_OptionsObject* tile : m_pOptionObjects) tile->scaleUpTileForRightAnswer();
}

// Empties hint-locked tiles too, and tells the answer manager nothing.
void Quilo_OptionObjectManager::setAlloptionGridsTouchedOnSkip() {
    for (Quilo_OptionsObject* tile : m_pOptionObjects) tile->setOptionGridTouched();
}

// In this step swipes are ignored, just the next tile in line reacts to a touch, and an emptied
// tile is not given back.
bool Quilo_OptionObjectManager::tutorialStepTwo() const {
    return m_pGameLayer->getIsTutorialExsits() && m_pGameLayer->getTutorialCount() == 2;
}

void Quilo_OptionObjectManager::highlight(Quilo_OptionsObject* tile, bool quiet) {
    if (!quiet) games::playSound("Sound/sfx_selection.mp3");
    tile->setOptionGridTouchedonBegan();
}

void Quilo_OptionObjectManager::onTouchBeganOptionGrid(const Vec2& point, bool quiet) {
    if (tutorialStepTwo()) {
        onTutorOfQuilo(point, quiet);
        return;
    }
    for (Quilo_OptionsObject* tile : m_pOptionObjects) {
        if (tile->getOptionrect().containsPoint(point) && !tile->isHintLocked()) {
            highlight(tile, quiet);
            return;
        }
    }
}

void Quilo_OptionObjectManager::onTutorOfQuilo(const Vec2& point, bool quiet) {
    // The tap count doubles as the position of the next tile, so tiles are taken in creation
    // order. With four tiles, a count of 4 means all are used and the touch is ignored.
    if (m_iTutorialTapCount < 0 || m_iTutorialTapCount >= static_cast<int>(m_pOptionObjects.size())) return;
    Quilo_OptionsObject* tile = m_pOptionObjects[static_cast<std::size_t>(m_iTutorialTapCount)];
    if (tile->getOptionrect().containsPoint(point) && !tile->isHintLocked()) highlight(tile, quiet);
}

void Quilo_OptionObjectManager::onTouchMoveOptionGrid(const Vec2& point, bool, const std::vector<Vec2>&) {
    if (tutorialStepTwo()) return;
    // Cleared on each move, so a non-zero index means that this very move took a tile. The touched
    // letter is not cleared and may be from an earlier take.
    m_iTouchedIndex = 0;
    for (Quilo_OptionsObject* tile : m_pOptionObjects) {
        if (!tile->getOptionrect().containsPoint(point)) {
            if (tile->isHighlighted()) tile->setOptionGridTouchBeganRemoved();
            continue;
        }
        if (!tile->IsTouched() && !tile->isHintLocked()) {
            games::playSound("Sound/sfx_selection.mp3");
            m_iTouchedIndex = tile->getTileIndex();
            tile->setOptionGridTouched();
            m_strTouchedLetter = tile->getOptionLetter();
            if (Quilo_AnswerObjectManager* answers = m_pGameLayer->getAnswerManager()) {
                answers->setAnsweredObject(m_strTouchedLetter, m_iTouchedIndex);
            }
        }
        // An emptied tile under the finger also ends the scan, so resting on it or swiping back
        // over it neither takes it twice nor returns its unit.
        return;
    }
}

bool Quilo_OptionObjectManager::onTouchOptionGrid(const Vec2& point, bool unused, const std::vector<Vec2>&) {
    return TouchingSinglegrid(point, unused);
}

bool Quilo_OptionObjectManager::TouchingSinglegrid(const Vec2& point, bool) {
    m_iTouchedIndex = 0;
    bool taken = false;
    for (Quilo_OptionsObject* tile : m_pOptionObjects) {
        if (!tile->getOptionrect().containsPoint(point)) {
            if (tile->isHighlighted()) tile->setOptionGridTouchBeganRemoved();
            continue;
        }
        if (tile->IsTouched()) {
            // A unit placed by a hint stays in place: its tile is locked and cannot be refilled by
            // a tap.
            if (!tile->isHintLocked() && !tutorialStepTwo()) touchOnEmptyOption(tile);
        } else if (tile->isHighlighted() && !tile->isHintLocked()) {
            // The highlight shows that the touch began here. Unlike a swipe, this path does not
            // write to the answer manager; the caller learns of the take from the result.
            m_iTouchedIndex = tile->getTileIndex();
            tile->setOptionGridTouched();
            m_strTouchedLetter = tile->getOptionLetter();
            taken = true;
        }
        break;
    }
    if (taken && m_pGameLayer->getIsTutorialExsits()) {
        ++m_iTutorialTapCount;
        // Points the hand at the next tile. With four tiles, takes 1 to 3 move it to positions 1
        // to 3 of the list, and the fourth ends the step below.
        if (m_iTutorialTapCount <= 3 && m_iTutorialTapCount < static_cast<int>(m_pOptionObjects.size())) {
            m_pGameLayer->sethandPositionDiff(
                m_pOptionObjects[static_cast<std::size_t>(m_iTutorialTapCount)]->getPosition());
        }
        if (m_pGameLayer->getTutorialCount() == 2 && m_iTutorialTapCount == 4) {
            m_pGameLayer->CallbackFromTut();
            m_pGameLayer->removeHand();
        }
    }
    return taken;
}

void Quilo_OptionObjectManager::touchOnEmptyOption(Quilo_OptionsObject* tile) {
    tile->setOptionGridTouchRemoved();
    if (Quilo_AnswerObjectManager* answers = m_pGameLayer->getAnswerManager()) {
        // The index, not the letter, names the tile, since two tiles may carry the same unit.
        answers->setSingAnsGridNotTouched(tile->getTileIndex());
    }
}

int Quilo_OptionObjectManager::onHintTouched(int, const std::string& unit) {
    for (Quilo_OptionsObject* tile : m_pOptionObjects) {
        if (tile->getOptionLetter() != unit) continue;
        // An already emptied match is locked and the search goes on. For units A, B, A, C with
        // tile 1 emptied, a hint for A locks tiles 1 and 3, empties tile 3 and returns 3.
        tile->setHintLocked();
        if (!tile->IsTouched()) {
            tile->setOptionGridTouched();
            return tile->getTileIndex();
        }
    }
    return 0;
}

// Refills the tile without calling the answer manager, so the caller has to clear the answer side
// itself. A hint lock is not checked here, and an index of 0 matches no tile.
void Quilo_OptionObjectManager::setSingoptionGridNotTouched(int index) {
    for (Quilo_OptionsObject* tile : m_pOptionObjects) {
        if (tile->getTileIndex() == index) tile->setOptionGridTouchRemoved();
    }
}

void Quilo_OptionObjectManager::setoptionGridsNotTouched() {
    for (Quilo_OptionsObject* tile : m_pOptionObjects) {
        if (!tile->isHintLocked()) tile->setOptionGridTouchRemoved();
    }
    // The tiles refill first, then the level manager is told to empty the answer side, so both
    // halves of the board are reset together.
    if (Quilo_LevelManager* level = m_pGameLayer->getLevelManager()) level->setAnswerGridsAlsoEmpty();
}
