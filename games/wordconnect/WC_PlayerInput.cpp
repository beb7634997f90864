/*
 * Turns a finger's path over a ring of letters into a word and judges it. A touch collects buttons
 * into m_vSelection, drawing links, a rubber band and the word so far; letting go sends the word
 * to the answer grid and then to the level's extra words, and the result picks the sound, tint and
 * report. m_vLetters and m_vSelection each hold their own retain on a button, so each list has to
 * release what it drops. refresh() rebuilds the ring when the current level changes.
 */
#include "games/wordconnect/WC_PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Device.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_Manager.h"

using namespace engine;
using engine::ui::Scale9Sprite;

namespace {

const Color3B kChosen(248, 207, 67);
const Color3B kDisc(40, 60, 72);
const char* const kBar = "InterimLayer/White_Progression_Bar.png";

}  // namespace

// --- one button ------------------------------------------------------------------

WC_InputCharacter* WC_InputCharacter::create(WC_PlayerInput* wheel, std::string unit, float scale) {
    auto* button = new WC_InputCharacter(wheel, std::move(unit), scale);
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

WC_InputCharacter::WC_InputCharacter(WC_PlayerInput* wheel, std::string unit, float scale)
    : m_pWheel(wheel), m_sUnit(std::move(unit)), m_fScale(scale) {}

WC_InputCharacter::~WC_InputCharacter() = default;

bool WC_InputCharacter::init() {
    if (!Sprite::initWithFile("ProgressionMap/WhiteCircle.png")) return false;
    setName("WC_InputCharacter");
    setScale(m_fScale);
    // The link to the next letter of a word has no length until the letter
    // is in a word, as when a word is let go.
    m_pLink = Scale9Sprite::create(kBar);
    m_pLink->setPreferredSize(Size(0.f, 0.f));
    // Anchored at the middle of its left end, so the link stretches and turns around its own
    // letter.
    m_pLink->setAnchorPoint(Vec2(0.f, 0.5f));
    // A child of the wheel, not of the button: it lies behind the letters and keeps clear of the
    // button's scale. The price is that removing a button doesn't remove its link; clearLetters()
    // does that separately.
    m_pWheel->addChild(m_pLink, -1);
    const Size s = getContentSize();
    m_pInner = Sprite::create("ProgressionMap/WhiteCircle.png");
    m_pInner->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    addChild(m_pInner);
    m_pLabel = Label::createWithTTF(m_sUnit, "Fonts/Oswald.ttf", 72.f);
    m_pLabel->setColor(Color3B::BLACK);
    m_pLabel->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    addChild(m_pLabel, 1);
    const float disc = m_pInner->getContentSize().width;
    const float w = m_pLabel->getContentSize().width;
    // Shrinks only a unit that is too wide. On a disc of 100, a label 120 wide is scaled to 86 /
    // 120, about 0.72, while one of 80 gets the normal 0.88.
    m_pLabel->setScale(w > 0.86f * disc ? 0.86f * disc / w : 0.88f);
    setInputCharacterSelected(false);
    return true;
}

// Changes only the look and the flag. Membership in m_vSelection is the wheel's business, and the
// two must be changed together.
void WC_InputCharacter::setInputCharacterSelected(bool selected) {
    if (m_bSelected == selected) return;
    m_bSelected = selected;
    if (selected) {
        setColor(kChosen);
        m_pInner->setColor(kChosen);
        m_pLabel->setColor(kDisc);
    } else {
        setColor(Color3B::WHITE);
        m_pInner->setColor(kDisc);
        m_pLabel->setColor(Color3B::WHITE);
    }
}

// --- the wheel ---------------------------------------------------------------------

WC_PlayerInput* WC_PlayerInput::create(WC_GameLayer* board, WC_AnswerGrid* grid) {
    auto* wheel = new WC_PlayerInput(board, grid);
    if (wheel->init()) {
        wheel->autorelease();
        return wheel;
    }
    delete wheel;
    return nullptr;
}

WC_PlayerInput::WC_PlayerInput(WC_GameLayer* board, WC_AnswerGrid* grid) : m_pBoard(board), m_pGrid(grid) {
    wordconnect::breadcrumb("WC_PlayerInput", "Constructor");
}

// A button that is still chosen is held twice, once by each list, and so is released twice.
WC_PlayerInput::~WC_PlayerInput() {
    wordconnect::breadcrumb("WC_PlayerInput", "Destructor");
    for (WC_InputCharacter* b : m_vSelection) b->release();
    m_vSelection.clear();
    for (WC_InputCharacter* b : m_vLetters) b->release();
    m_vLetters.clear();
}

bool WC_PlayerInput::init() {
    if (!Node::init()) return false;
    setName("WC_PlayerInput");
    setScaleY(me_fScaleY);
    Sprite* backdrop = Sprite::create("wordConnect/Circle_InterimScreen.png");
    backdrop->setAnchorPoint(Vec2(0.5f, 0.5f));
    backdrop->setPosition(Vec2::ZERO);
    addChild(backdrop, -1);
    // The letters sit on 80 percent of the backdrop's width: a backdrop of 500 gives 400, so their
    // centres are 200 from the middle and the answer bar is 300 above it.
    m_fRingDiameter = backdrop->getContentSize().width * backdrop->getScaleX() * 0.8f;
    m_pRubberBand = Scale9Sprite::create(kBar);
    m_pRubberBand->setPreferredSize(Size(0.f, 0.f));
    m_pRubberBand->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pRubberBand->setPosition(Vec2(50.f, 50.f));
    addChild(m_pRubberBand);
    m_pAnswerBar = Scale9Sprite::create(kBar);
    m_pAnswerBar->setPreferredSize(Size(0.f, 70.f));
    m_pAnswerBar->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pAnswerBar->setPosition(Vec2(0.f, m_fRingDiameter * 0.5f + 100.f));
    m_pAnswerBar->setColor(kChosen);
    m_pAnswerBar->setName("WC_AnswerBar");
    addChild(m_pAnswerBar);
    m_pAnswerLabel = Label::createWithTTF("", "Fonts/Oswald.ttf", 64.f);
    m_pAnswerLabel->setColor(Color3B::BLACK);
    m_pAnswerBar->addChild(m_pAnswerLabel, 1);
    setContentSize(Size(m_fRingDiameter, m_fRingDiameter));
    // Comes last, as it places letters by m_fRingDiameter and writes to the answer bar and label.
    refresh();
    return true;
}

// Empties the ring and drops a half-drawn word with it. A chosen button outlives the first loop
// through the selection's own retain, which the second loop gives back.
void WC_PlayerInput::clearLetters() {
    for (WC_InputCharacter* b : m_vLetters) {
        b->removeAllChildrenWithCleanup(true);
        if (b->getLink()) b->getLink()->removeFromParentAndCleanup(true);
        b->removeFromParentAndCleanup(true);
        b->release();
    }
    m_vLetters.clear();
    for (WC_InputCharacter* b : m_vSelection) b->release();
    m_vSelection.clear();
}

// Cheap to call again: the same level with letters on the ring is left alone, including the extra
// words already found. Levels are compared by pointer, not by content. With no current level the
// wheel ends up empty.
void WC_PlayerInput::refresh() {
    const LevelRecord* current = WC_Manager::getInstance()->getCurrentLevel();
    if (m_pLevel == current && !m_vLetters.empty()) return;
    // A level without units never fills m_vLetters, so the test above can't recognise it; this one
    // keeps it from being rebuilt on each call.
    if (m_pLevel == current && current != nullptr && current->units.empty()) return;
    clearLetters();
    m_vFoundExtra.clear();
    m_pLevel = current;
    m_vUnits.clear();
    m_vWords.clear();
    m_vExtraWords.clear();
    if (m_pLevel != nullptr) {
        m_vUnits = m_pLevel->units;
        m_vWords = m_pLevel->words;
        m_vExtraWords = m_pLevel->extraWords;
    }
    addInputCharacters();
    updateAnswerLabel();
}

// Spreads the units evenly over the full circle: four units stand at 0, 90, 180 and 270 degrees.
// Above five the buttons get smaller. With no units the loop doesn't run, so nothing is divided by
// zero.
void WC_PlayerInput::addInputCharacters() {
    const std::size_t n = m_vUnits.size();
    const float scale = n > 5 ? 0.65f : 0.8f;
    for (std::size_t i = 0; i < n; ++i) {
        WC_InputCharacter* button = WC_InputCharacter::create(this, m_vUnits[i], scale);
        // The angle goes by `i`, so a button that couldn't be made leaves a gap and the others
        // keep their places.
        if (button == nullptr) continue;
        addChild(button);
        const Vec2 at = getStraightPointWithRadius(m_fRingDiameter / 2.f, 360.f / static_cast<float>(n) * i);
        button->setPosition(at);
        button->getLink()->setPosition(at);
        button->retain();
        m_vLetters.push_back(button);
    }
}

// Angle 0 is the top and angles run clockwise: with radius 200, 0 gives (0, 200) and 90 gives
// (200, 0).
Vec2 WC_PlayerInput::getStraightPointWithRadius(float radius, float angle) {
    const float t = (angle + 180.f) * 0.017453292f;
    return Vec2(-std::sin(t) * radius, -std::cos(t) * radius);
}

// Gives the rotation for a bar that starts at `q` and points to `p`, so callers pass the far end
// first. For p = (0, 100) and q = (0, 0), atan2 gives -90 degrees and the result is 270, a
// clockwise turn that points up.
float WC_PlayerInput::getAnglebetweenTwoPoints(Vec2 p, Vec2 q) {
    const Vec2 d(q.x - p.x, q.y - p.y);
    float a = 180.f - std::atan2(d.y, d.x) * 180.f / 3.1415f;
    if (a < 0.f) a += 360.f;
    return std::fabs(a);
}

WC_InputCharacter* WC_PlayerInput::getLastSelectedCharacter() const {
    return m_vSelection.empty() ? nullptr : m_vSelection.back();
}

// With fewer than two letters this is nullptr, which equals no real button, so a single chosen
// letter can't be taken back by OnTouchMoved().
WC_InputCharacter* WC_PlayerInput::getLastButOneSelectedCharacter() const {
    return m_vSelection.size() < 2 ? nullptr : m_vSelection[m_vSelection.size() - 2];
}

// A letter already in the word is ignored, so each button is used at most once per word. The
// retain is given back on removal, on clearing or when the word is judged.
void WC_PlayerInput::addSelectedInputCharacter(WC_InputCharacter* button) {
    if (button->isSelected()) return;
    button->setInputCharacterSelected(true);
    m_vSelection.push_back(button);
    button->retain();
    drawLineBetweenCharacter();
    wordconnect::playSound("Sound/WC_WordConnect.mp3");
}

void WC_PlayerInput::removeSelectedInputCharacter(WC_InputCharacter* button) {
    if (!button->isSelected()) return;
    button->setInputCharacterSelected(false);
    auto it = std::find(m_vSelection.begin(), m_vSelection.end(), button);
    if (it != m_vSelection.end()) {
        m_vSelection.erase(it);
        button->release();
    }
    // Redrawn after the erase, so the link that led to this letter folds. The button itself is
    // still held by m_vLetters.
    drawLineBetweenCharacter();
    wordconnect::playSound("Sound/WC_WordConnect.mp3");
}

// Folds each link first and then opens those between neighbours. For A, B, C the link of A reaches
// B and that of B reaches C, while C's stays folded; from there the rubber band runs to the
// finger.
void WC_PlayerInput::drawLineBetweenCharacter() {
    for (WC_InputCharacter* b : m_vSelection) b->getLink()->setPreferredSize(Size(0.f, 0.f));
    // The links of buttons no longer chosen are folded too.
    for (WC_InputCharacter* b : m_vLetters)
        if (!b->isSelected()) b->getLink()->setPreferredSize(Size(0.f, 0.f));
    updateAnswerLabel();
    for (std::size_t i = 1; i < m_vSelection.size(); ++i) {
        WC_InputCharacter* p = m_vSelection[i - 1];
        WC_InputCharacter* c = m_vSelection[i];
        p->getLink()->setPreferredSize(Size(p->getPosition().distance(c->getPosition()), 16.f));
        p->getLink()->setRotation(getAnglebetweenTwoPoints(c->getPosition(), p->getPosition()));
    }
}

// Shows the word as chosen so far. An empty selection gives the bar no width, which hides it.
void WC_PlayerInput::updateAnswerLabel() {
    if (m_vSelection.empty()) {
        m_pAnswerBar->setColor(kChosen);
        m_pAnswerLabel->setString("");
        m_pAnswerBar->setPreferredSize(Size(0.f, 100.f));
        return;
    }
    std::string word;
    for (const WC_InputCharacter* b : m_vSelection) word += b->getUnit();
    m_pAnswerLabel->setString(word);
    // The width is read after the new string is set, and the label is centred only after the bar
    // has its new size.
    m_pAnswerBar->setPreferredSize(Size(m_pAnswerLabel->getContentSize().width + 10.f, 70.f));
    m_pAnswerBar->setColor(kChosen);
    const Size bar = m_pAnswerBar->getContentSize();
    m_pAnswerLabel->setPosition(Vec2(bar.width / 2.f, bar.height / 2.f));
}

// `local` must be in the wheel's own coordinates, as the buttons are its children. Boxes are
// rectangles, so near a corner two letters may be hit at once and both are returned.
std::vector<WC_InputCharacter*> WC_PlayerInput::hitButtons(const Vec2& local) const {
    std::vector<WC_InputCharacter*> hits;
    for (WC_InputCharacter* b : m_vLetters)
        if (b->getBoundingBox().containsPoint(local)) hits.push_back(b);
    return hits;
}

void WC_PlayerInput::OnTouchBegan(Vec2 point) {
    const Vec2 local = convertToNodeSpace(point);
    for (WC_InputCharacter* b : hitButtons(local)) addSelectedInputCharacter(b);
}

void WC_PlayerInput::OnTouchMoved(Vec2 point) {
    const Vec2 local = convertToNodeSpace(point);
    if (WC_InputCharacter* last = getLastSelectedCharacter()) {
        m_pRubberBand->setPosition(last->getPosition());
        m_pRubberBand->setPreferredSize(Size(last->getPosition().distance(local), 16.f));
        m_pRubberBand->setRotation(getAnglebetweenTwoPoints(local, last->getPosition()));
    }
    // A new letter extends the word, and going back to the one before the last undoes the last:
    // after A, B, C, a finger on B drops C. Touching A at that point changes nothing.
    for (WC_InputCharacter* b : hitButtons(local)) {
        if (!b->isSelected()) {
            addSelectedInputCharacter(b);
        } else if (b == getLastButOneSelectedCharacter()) {
            removeSelectedInputCharacter(getLastSelectedCharacter());
        }
    }
}

void WC_PlayerInput::OnTouchEnded(Vec2) { checkAnswerAndClearSelectedCharacter(); }

// A touch taken away by the system is judged like a finished one, so no letters stay chosen.
void WC_PlayerInput::OnTouchCancelled(Vec2) { checkAnswerAndClearSelectedCharacter(); }

// The found list is searched first because a found word also stays in m_vExtraWords: the first
// time gives kNewExtra, later ones kOldExtra.
int WC_PlayerInput::checkIsExtraAnswerFound(std::string word) {
    if (std::find(m_vFoundExtra.begin(), m_vFoundExtra.end(), word) != m_vFoundExtra.end()) return kOldExtra;
    if (std::find(m_vExtraWords.begin(), m_vExtraWords.end(), word) != m_vExtraWords.end()) {
        m_vFoundExtra.push_back(word);
        return kNewExtra;
    }
    return kNone;
}

// Judges the word, shows the outcome and leaves the wheel ready for the next touch. The grid is
// asked first, so a word that is both an answer and an extra counts as an answer. m_pGrid must be
// set, while the board may be null.
int WC_PlayerInput::checkAnswerAndClearSelectedCharacter() {
    const bool nothingChosen = m_vSelection.empty();
    std::string word;
    for (WC_InputCharacter* b : m_vSelection) {
        b->setInputCharacterSelected(false);
        b->getLink()->setPreferredSize(Size(0.f, 0.f));
        word += b->getUnit();
    }
    int result = m_pGrid->checkAnswerIsFound(word);
    if (result == kNone) result = checkIsExtraAnswerFound(word);
    Color3B tint(255, 0, 0);
    switch (result) {
    case kNone:
        // A touch that chose no letter also gets here; it makes no sound or vibration and isn't
        // reported as a wrong attempt.
        if (!nothingChosen) {
            wordconnect::playSound("Sound/WC_WrongLetter.mp3");
            if (me_bVibration) Device::vibrate(0.2f);
            PlayerController::sharedController()->sendWCIncorrectAttempt(word);
        }
        break;
    case kNewAnswer:
        wordconnect::playSound("Sound/WC_CorrectWord.mp3");
        if (m_pBoard) m_pBoard->showAppreciationWord(m_pGrid->getFoundCount(), true);
        tint = Color3B(0, 255, 0);
        break;
    case kOldAnswer:
        wordconnect::playSound("Sound/WC_SameWord.mp3");
        tint = Color3B(75, 255, 75);
        break;
    // New and repeated extra words both land here and get the same sound, report and blue tint.
    default:
        wordconnect::playSound("Sound/WC_HiddenWord.mp3");
        PlayerController::sharedController()->sendWCExtraAttempt(word);
        if (m_pBoard) m_pBoard->showAppreciationWord(0, false);
        tint = Color3B(0, 0, 255);
        break;
    }
    // The flags and links were reset in the first loop, so only the selection's retains are left
    // to give back.
    for (WC_InputCharacter* b : m_vSelection) b->release();
    m_vSelection.clear();
    m_pRubberBand->setPreferredSize(Size(0.f, 0.f));
    // Stops the sequence of an earlier word, whose delayed update would otherwise cut this word's
    // tint short. The word stays readable for about 0.6 seconds, then updateAnswerLabel() folds
    // the bar or shows whatever has been chosen since.
    m_pAnswerBar->stopAllActions();
    m_pAnswerBar->runAction(Sequence::create(TintTo::create(0.1f, tint), DelayTime::create(0.5f),
                                             CallFunc::create([this] { updateAnswerLabel(); })));
    m_iLastResult = result;
    return result;
}
