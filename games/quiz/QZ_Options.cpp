/*
 * Builds the answer options of a quiz question and carries a tap from the button to the HUD. The
 * tapped option checks the board's shared answered flag, colours itself and, if right, has the
 * board fade the wrong options; after the third fade the right option moves to the top and reports
 * to the HUD. Outside a match a wrong tap is reported too, while in a match it leaves the question
 * to the opponent and the clock. The opponent's answers are shown on the same options but skip the
 * board's animation.
 */
#include "games/quiz/QZ_Options.h"

#include <cmath>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
// The right answer's button: a deep green its white caption reads on (the
// caption kept white; a green laid over the whole option turned the text
// green on green).
const Color3B kGreen(24, 128, 56);
const Color3B kRed(255, 0, 0);
// Asked at each use, because the same options serve the match and the other modes, which report to
// different HUDs.
bool inMatch() { return me_eQZGameMode == QZ_eGameMode_Multiplayer; }

// The eased pulse of a tapped option.
FiniteTimeAction* pulse() {
    // Swells to 1.1 and back in 0.4 s. Both steps carry me_fScaleY, since ending at a plain 1
    // would lose the vertical scale the constructor gave the button.
    return EaseIn::create(Sequence::create(ScaleTo::create(0.2f, 1.1f, 1.1f * me_fScaleY),
                                           ScaleTo::create(0.2f, 1.f, me_fScaleY), nullptr),
                          0.2f);
}
}  // namespace

// ---------------------------------------------------------------------------
// One option

QZ_OptionsObject::QZ_OptionsObject(QZ_GameLayer* layer, const Vec2& position, const std::string& text, int)
    : m_pGameLayer(layer), m_Position(position), m_strText(text) {
    // The click callback and the later actions hold a plain this, so the object has to live for as
    // long as its button can be tapped or animated. The board keeps it until its own destructor.
    breadcrumb("QZ_OptionsObject", "Constructor");
    Sprite* normal = picture("Quiz_option.png");
    normal->setColor(me_colorButton);
    Sprite* selected = picture("Quiz_selected.png");
    selected->setColor(me_colorButton);
    const OptionButton option =
        addOptionButton(layer, normal, selected, [this](Ref* sender) { OptionClicked(sender); }, "QuizOption",
                        position, text, me_Language == "TELUGU" ? 35.f : 40.f,
                        normal->getContentSize().width, Color4B::WHITE);
    m_pButton = option.button;
    m_pLabel = option.label;
    m_pMenu = option.menu;
    m_pButton->setScaleY(me_fScaleY);
}

// Works through the option's menu. The match HUD turns the options on this way when its shutter
// has opened.
void QZ_OptionsObject::setLive(bool live) {
    if (m_pMenu != nullptr) m_pMenu->setEnabled(live);
}

QZ_OptionsObject::~QZ_OptionsObject() { breadcrumb("QZ_OptionsObject", "Destructor"); }

void QZ_OptionsObject::tintImages(const Color3B& colour) {
    if (Node* n = m_pButton->getNormalImage()) n->setColor(colour);
    if (Node* s = m_pButton->getSelectedImage()) s->setColor(colour);
}

// Takes the first tap on the board and ignores the rest. A tap is also refused while the layer's
// touch is off or the state is Paused or RoundOver, which covers the closed shutter and finished
// questions.
void QZ_OptionsObject::OptionClicked(Ref*) {
    QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager();
    const eGameState s = game()->getGameState();
    if (!m_pGameLayer->getTouchEnabled() || s == eGameState_Paused || s == eGameState_RoundOver || board == nullptr ||
        board->isAnswered())
        return;
    playSound("Sound/bubble.mp3");
    if (m_bClicked) return;
    m_bClicked = true;
    // Set at the tap and not after the animation, because every option tests it: a second option
    // tapped during the pulse is refused.
    board->setAnswered(true);
    disableAllButtons();
    Node* button = m_pButton;
    // Compares the text and not the index, so of two options with the same text either counts as
    // right.
    if (m_strText == board->getRightText()) {
        game()->SetGameState(eGameState_RoundOver);
        m_bRight = true;
        tintImages(kGreen);
        // The pulse takes 0.4 s, the sound comes at 0.9 s and the fades start at 1.4 s. With the
        // right option on top, the last fade ends about 1.06 s later and a 0.5 s wait follows, so
        // the HUD hears of the answer roughly 3 s after the tap.
        m_pButton->runAction(Sequence::create(pulse(), DelayTime::create(0.5f),
                                              CallFunc::create([this, button]() { makeAnswerGreen(button); }),
                                              DelayTime::create(0.5f), CallFunc::create([this]() { animateTiles(); }),
                                              nullptr));
    } else {
        // In a match the state stays Playing after a wrong tap, so the opponent goes on with the
        // question. The player has no second try, as the board stays answered.
        if (!inMatch()) game()->SetGameState(eGameState_RoundOver);
        m_bRight = false;
        tintImages(kRed);
        m_pButton->runAction(Sequence::create(pulse(), DelayTime::create(0.5f),
                                              CallFunc::create([this, button]() { makeAnswerRED(button); }),
                                              DelayTime::create(0.5f), CallFunc::create([this]() { answeredWrong(); }),
                                              nullptr));
    }
}

void QZ_OptionsObject::makeAnswerGreen(Ref*) {
    playSound("Sound/CorrectAnswerGlitter.mp3");
    tintImages(kGreen);
}

void QZ_OptionsObject::makeAnswerRED(Ref*) {
    playSound("Sound/sfx_wrong_answer.mp3");
    tintImages(kRed);
}

void QZ_OptionsObject::answeredWrong() {
    if (!inMatch()) {
        if (QZ_HudLayer* hud = m_pGameLayer->getHudLayer()) hud->OnAnswerCompleted(false);
    }
}

void QZ_OptionsObject::animateTiles() {
    if (QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager()) board->animateOptionObjects();
}

// The end of the right option's move, where the HUD learns the result. Outside a match m_bRight
// separates a right tap from a mere reveal, which leads to checkForReviveOption. In a match the
// flag is not read: getting here claims the question for the player.
void QZ_OptionsObject::answeredChange() {
    if (!inMatch()) {
        QZ_HudLayer* hud = m_pGameLayer->getHudLayer();
        if (hud == nullptr) return;
        if (m_bRight) {
            hud->OnAnswerCompleted(true);
        } else {
            hud->checkForReviveOption();
        }
    } else if (QZ_MultiplayerHud* hud = m_pGameLayer->getMultiplayerHud()) {
        hud->OnAnswerCompleted();
    }
}

// Reveals the option without a tap: no pulse and no sound, then the same fades and move as after a
// right tap.
void QZ_OptionsObject::showAnswer() {
    tintImages(kGreen);
    m_pButton->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { animateTiles(); }),
                                          nullptr));
}

// Moves upwards only, and ends in answeredChange either way; the callback and the last argument
// are not read. An option 272 points below the target takes 272 / 1000 + 0.2 = 0.472 s, and one
// already there just waits 0.5 s.
void QZ_OptionsObject::MoveTileTo(const Vec2& target, const std::function<void()>&, float) {
    const float y = m_pButton->getPositionY();
    const float duration = std::fabs(target.y - y) / 1000.f + 0.2f;
    if (target.y > y + 0.5f) {
        m_pButton->runAction(Sequence::create(EaseIn::create(MoveTo::create(duration, target), 0.2f),
                                              DelayTime::create(0.5f),
                                              CallFunc::create([this]() { answeredChange(); }), nullptr));
    } else {
        m_pButton->runAction(Sequence::create(DelayTime::create(0.5f),
                                              CallFunc::create([this]() { answeredChange(); }), nullptr));
    }
}

void QZ_OptionsObject::doMoveAnimation(float delay, const Vec2& target, const std::function<void()>& done) {
    m_pButton->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(FadeOut::create(1.f), EaseElasticIn::create(MoveTo::create(1.f, target), 0.3f), nullptr),
        CallFunc::create([done]() {
            if (done) done();
        }),
        nullptr));
}

// The board counts the done calls to learn when the wrong options are gone, so a fade cut short
// would hold up the right option's move.
void QZ_OptionsObject::doFadeAnimation(float delay, const std::function<void()>& done) {
    m_pButton->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(FadeOut::create(1.f), EaseElasticIn::create(ScaleTo::create(1.f, 0.f), 0.3f), nullptr),
        CallFunc::create([done]() {
            if (done) done();
        }),
        nullptr));
}

// Swells the width alone; the height stays at me_fScaleY throughout. The board staggers the
// delays, so the last of four options starts at 0.1 + 0.05 * 3 = 0.25 s.
void QZ_OptionsObject::scaleUpanimationForStart(float delay) {
    m_pButton->runAction(Sequence::create(
        DelayTime::create(delay), ScaleTo::create(0.2f, 1.2f, me_fScaleY),
        EaseIn::create(Sequence::create(ScaleTo::create(0.2f, 1.2f, me_fScaleY), ScaleTo::create(0.1f, 1.f, me_fScaleY),
                                        nullptr),
                       0.2f),
        nullptr));
}

// Nothing to do in a match, where the HUD switches off its own back button when the question ends.
void QZ_OptionsObject::disableAllButtons() {
    if (inMatch()) return;
    if (QZ_HudLayer* hud = m_pGameLayer->getHudLayer()) {
        hud->setEnableUIButtons(false);
        hud->setBackButtonDisabled();
    }
}

// Turns green at once, sounds at 1.5 s and claims the question for the opponent at 2.5 s. If the
// question is over by then, onRightAnswer ignores the claim.
void QZ_OptionsObject::RightanswerFromOpponent() {
    tintImages(kGreen);
    QZ_GameLayer* layer = m_pGameLayer;
    m_pButton->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this]() {
                                              playSound("Sound/CorrectAnswerGlitter.mp3");
                                              tintImages(kGreen);
                                          }),
                                          DelayTime::create(1.f), CallFunc::create([layer]() {
                                              if (QZ_MultiplayerHud* hud = layer->getMultiplayerHud())
                                                  hud->onRightAnswer(false);
                                          }),
                                          nullptr));
}

// Shows the opponent's miss and tells the HUD nothing, so the question stays open for the player.
void QZ_OptionsObject::WronganswerFromOpponent() {
    tintImages(kRed);
    m_pButton->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() {
                                              playSound("Sound/sfx_wrong_answer.mp3");
                                              tintImages(kRed);
                                          }),
                                          nullptr));
}

// ---------------------------------------------------------------------------
// The board

QZ_OptionObjectManager::QZ_OptionObjectManager(QZ_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("QZ_OptionObjectManager", "Constructor");
}

QZ_OptionObjectManager::~QZ_OptionObjectManager() {
    breadcrumb("QZ_OptionObjectManager", "Destructor");
    // Matches the new in createOptionObjects, which left the board with one reference to each
    // option.
    for (QZ_OptionsObject* o : m_Options) o->release();
}

// Appends to m_Options, so it is meant for one call per board. With a vertical scale of 1 four
// options stand at y 500, 364, 228 and 92. If the right text occurs twice, the last one gives
// m_iRightIndex; if it is missing, the index keeps its former value.
void QZ_OptionObjectManager::createOptionObjects(const std::vector<std::string>& options, const std::string& right) {
    m_strRight = right;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == right) m_iRightIndex = static_cast<int>(i);
        const Vec2 at(384.f, 1024.f - 524.f * me_fScaleY - 136.f * static_cast<float>(i));
        m_Options.push_back(new QZ_OptionsObject(m_pGameLayer, at, options[i], static_cast<int>(i) + 1));
    }
}

void QZ_OptionObjectManager::setLive(bool live) {
    for (QZ_OptionsObject* o : m_Options) o->setLive(live);
}

void QZ_OptionObjectManager::startingAnimationsOptionObjects() {
    for (std::size_t i = 0; i < m_Options.size(); ++i)
        m_Options[i]->scaleUpanimationForStart(0.1f + 0.05f * static_cast<float>(i));
}

// Null when the index points at no option, so callers have to test the result.
QZ_OptionsObject* QZ_OptionObjectManager::getansweredObjectRef() const {
    if (m_iRightIndex < 0 || m_iRightIndex >= static_cast<int>(m_Options.size())) return nullptr;
    return m_Options[static_cast<std::size_t>(m_iRightIndex)];
}

// Returns an option, not an index, and null for fewer than four. With the right one at 0 or 3 the
// three wrong ones are equally likely; at 1, option 0 comes up half the time and 2 and 3 a quarter
// each, and at 2, option 3 is the favoured one.
QZ_OptionsObject* QZ_OptionObjectManager::getwrongIndex() const {
    if (m_Options.size() < 4) return nullptr;
    int pick = 0;
    switch (m_iRightIndex) {
        case 0: pick = 1 + static_cast<int>(random32() % 3); break;
        case 1: pick = random32() % 2 == 0 ? 0 : (random32() % 2 == 0 ? 2 : 3); break;
        case 2: pick = random32() % 2 == 0 ? 3 : (random32() % 2 == 0 ? 0 : 1); break;
        case 3: pick = static_cast<int>(random32() % 3); break;
        default: pick = 0; break;
    }
    return m_Options[static_cast<std::size_t>(pick)];
}

void QZ_OptionObjectManager::setButtonsEnableAgain() {
    m_bAnswered = false;
    getansweredObjectFromRevive();
}

// The flag is cleared before the reveal so that its end is not reported as a right answer by the
// player.
void QZ_OptionObjectManager::getansweredObjectFromRevive() {
    if (QZ_OptionsObject* right = getansweredObjectRef()) {
        right->setRight(false);
        right->showAnswer();
    }
}

std::vector<int> QZ_OptionObjectManager::randomShuffle(const std::vector<int>& list) {
    const std::size_t n = list.size();
    std::vector<int> out(list);
    // An empty list must leave here, as the loop's modulo would divide by zero.
    if (n == 0) return out;
    std::vector<std::size_t> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = i;
    // Swaps random pairs of positions n * n times, 16 for four entries, and leaves the input as it
    // was. Positions {2, 0, 1} turn {5, 7, 9} into {9, 5, 7}.
    for (std::size_t r = 0; r < n * n; ++r) {
        const std::size_t a = random32() % n, b = random32() % n;
        std::swap(p[a], p[b]);
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = list[p[i]];
    return out;
}

void QZ_OptionObjectManager::onFiftyFiftyClicked() {
    if (m_Options.size() != 4) return;
    const std::vector<int> order = randomShuffle({0, 1, 2, 3});
    int removed = 0;
    for (std::size_t k = 0; k < order.size() && removed < 2; ++k) {
        const int i = order[k];
        if (i == m_iRightIndex) continue;
        QZ_OptionsObject* o = m_Options[static_cast<std::size_t>(i)];
        const Vec2 target(removed == 0 ? -500.f : 1500.f, o->getButton()->getPositionY());
        // Gone from play at once, not only when the flight ends.
        o->getButton()->setEnabled(false);
        o->doMoveAnimation(0.1f * static_cast<float>(k), target, [] {});
        ++removed;
    }
}

// Fades the options other than the right one. The count starts from zero each time, since
// onAnimationCompleted waits for an exact number.
void QZ_OptionObjectManager::animateOptionObjects() {
    m_iFadeCount = 0;
    const int n = static_cast<int>(std::min<std::size_t>(m_Options.size(), 4));
    for (int i = 0; i < n; ++i) {
        if (i == m_iRightIndex) continue;
        m_Options[static_cast<std::size_t>(i)]->doFadeAnimation(0.02f * static_cast<float>(i),
                                                                [this]() { onAnimationCompleted(); });
    }
}

void QZ_OptionObjectManager::onAnimationCompleted() {
    ++m_iFadeCount;
    // Four options with one right leave three fades. The exact test starts the move once, and the
    // target is the first option's place, so a right option already there does not travel.
    if (m_iFadeCount == 3) {
        if (QZ_OptionsObject* right = getansweredObjectRef())
            right->MoveTileTo(Vec2(384.f, 1024.f - 524.f * me_fScaleY), nullptr, 0.f);
    }
}
