/*
 * Runs one question of the daily quiz on screen, from the round announcement through the timed
 * answer to the next question or the end of the run. Control passes along a chain of timed
 * actions: setGameLayer leads to AddRoundCount, removeRoundCount and startTheAnimations, which
 * hands over to the level manager; startGame then starts the clock that OnUpdateFrame polls.
 * OnAnswerCompleted closes the question and either shows a fresh CH_GameScene or calls
 * ChallengeGameOver. Score and question index pass between questions through the user store, under
 * keys ending in the language name, so each language keeps its own run.
 */
#include "games/quiz/daily/CH_HudLayer.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AdsPrioritywrapper.h"
#include "common/FitText.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/network/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "platform/InterfaceManager.h"
#include "popups/CH_ExitPopUp.h"
#include "platform/RemoteConfig.h"
#include "popups/PopUpManager.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
std::string lang() { return safeLanguageName(me_Language); }
std::int64_t nowMillis() { return Clock::nowMillis(); }
const Color3B kRingColour(96, 140, 20);

// The default box, Size::ZERO, is for short captions; the question passes a real box for its
// longer text.
Label* boldLabel(const std::string& text, float size, const Color3B& colour, const Size& box = Size::ZERO) {
    Label* l = systemLabel(text, size, box);
    l->enableBold();
    l->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
    return l;
}
}  // namespace

const char* const CH_HudLayer::kPictureFile = "DailyQuizPicture.png";

float CH_HudLayer::getRespectiveHeight(float y) { return rh(y); }

// The time is clamped first, so a clock that moved back earns at most 11,000 and a tap past the
// limit still earns the base 10,000. The division drops the remainder: 2,505 ms leaves 7,495,
// which adds 749 for 10,749 points.
int CH_HudLayer::pointsFor(std::int64_t elapsed) {
    if (elapsed < 0) elapsed = 0;
    if (elapsed > kAnswerMillis) elapsed = kAnswerMillis;
    return 10000 + static_cast<int>((kAnswerMillis - elapsed) / 10);
}

CH_HudLayer::CH_HudLayer() {
    init();
    setName("CH_HudLayer");
    breadcrumb("CH_HudLayer", "Constructor");
    bridge()->PostAnalyticsFirebaseScreen("DailyChallengePlay");
    // The round counts as over until startGame sets the playing state, so the intro's frames
    // cannot run the timer.
    game()->SetGameState(eGameState_RoundOver);
    // ChallengeGameOver reads this flag to choose between the finished and the abandoned card and
    // to withhold the reward, so a value left by an earlier run must not survive.
    store()->setBoolForKey("QUITCHALLENGE", false);
    RemoteConfig::getInstance()->fetchDailychallengerewards();
    // Picks up the total OnAnswerCompleted stored for the questions before this one.
    m_iScore = store()->getIntegerForKey(("ChallengeScore_" + lang()).c_str());
    // True blocks the back key: onKeyReleased returns at once while it is set. startGame clears it
    // when the question goes live.
    m_backbutton = true;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    // The listener's lambda holds a bare this, so m_Keys has to be cleared before the layer is
    // gone; both the exit hook and the destructor do so.
    m_Keys.add(this, keys);

    const float sy = me_fScaleY;
    Sprite* band = picture("particle.png");
    band->setColor(Color3B(35, 43, 53));
    band->setScaleX(12.2f);
    band->setScaleY(7.25f * sy);
    band->setPosition(Vec2(384.f, rh(968.f)));
    addChild(band, 0);
    m_pQuestionBoard = picture("Qz_question.png");
    m_pQuestionBoard->setName("DailyQuestionBoard");
    // Zero width keeps the board unseen until animateQuestion grows it; the question label starts
    // the same way.
    m_pQuestionBoard->setScaleX(0.f);
    m_pQuestionBoard->setScaleY(sy);
    m_pQuestionBoard->setPosition(Vec2(384.f, rh(664.f)));
    addChild(m_pQuestionBoard, 0);
    Sprite* scorePanel = picture("CH_Score_Bg.png");
    scorePanel->setColor(Color3B(84, 105, 121));
    scorePanel->setScaleY(sy);
    scorePanel->setPosition(Vec2(182.f, rh(940.f)));
    addChild(scorePanel, 1);
    const Size ps = scorePanel->getContentSize();
    CH_ExitPopUp::addScoreCaption(scorePanel, Color4B(225, 235, 205, 255));
    m_pScoreLabel = boldLabel(std::to_string(m_iScore), 45.f, Color3B(203, 238, 106));
    m_pScoreLabel->setName("ScoreLabel");
    m_pScoreLabel->setPosition(Vec2(0.5f * ps.width, 0.34f * ps.height));
    scorePanel->addChild(m_pScoreLabel, 1);
    Sprite* face = picture("timer.png");
    face->setScaleY(sy);
    face->setPosition(Vec2(688.f, rh(940.f)));
    addChild(face, 1);
    // The stopwatch's white hand runs through the middle of its face, where
    // the number stands: the number is drawn over the hand and the ring, its
    // light green edged in the band's dark so each digit reads whole where
    // the hand passes behind it.
    // A dark disc of the band's colour lies under the number: the hand
    // passes behind it, never through a digit.
    Sprite* disc = picture("Circle.png");
    disc->setName("ClockNumberDisc");
    disc->setColor(Color3B(35, 43, 53));
    disc->setScale(1.55f, 1.55f * sy);
    disc->setPosition(Vec2(688.f, rh(940.f)));
    addChild(disc, 2);
    Label* ten = ttfLabel(std::to_string(kAnswerMillis / 1000), 40.f);
    m_pClockNumber = ten;
    ten->setName("ClockNumber");
    ten->enableBold();
    ten->setTextColor(Color4B(175, 202, 106, 255));
    edgeLightText(ten, 35, 43, 53);
    ten->setScaleY(sy);
    ten->setPosition(Vec2(688.f, rh(940.f)));
    addChild(ten, 2);
    m_pAnswerRing = ProgressTimer::create(picture("timer1.png"));
    m_pAnswerRing->setName("AnswerRing");
    m_pAnswerRing->setType(ProgressTimer::Type::RADIAL);
    m_pAnswerRing->setReverseDirection(true);
    // The ring starts full and setTimer lowers the percentage; reaching zero is what OnUpdateFrame
    // takes as the time-out.
    m_pAnswerRing->setPercentage(100.f);
    // The ring's picture is white like the stopwatch under it: a green that
    // stands out from the white face and from the dark band shows it run.
    m_pAnswerRing->setColor(kRingColour);
    m_pAnswerRing->setScaleY(sy);
    m_pAnswerRing->setPosition(Vec2(688.f, rh(940.f)));
    addChild(m_pAnswerRing, 1, 2);
    m_pIntroOverlay = picture("particle.png");
    m_pIntroOverlay->setColor(Color3B(35, 43, 53));
    m_pIntroOverlay->setScaleX(12.f);
    m_pIntroOverlay->setScaleY(16.f);
    m_pIntroOverlay->setPosition(Vec2(384.f, 512.f));
    m_pIntroOverlay->setVisible(false);
    m_pIntroOverlay->setOpacity(0);
    addChild(m_pIntroOverlay, 0);
    m_pIntroPanel = picture("Qz_question.png");
    m_pIntroPanel->setColor(Color3B(59, 73, 93));
    m_pIntroPanel->setScaleY(sy);
    m_pIntroPanel->setPosition(Vec2(384.f, 512.f));
    m_pIntroPanel->setVisible(false);
    m_pIntroPanel->setOpacity(0);
    addChild(m_pIntroPanel, 3);
    m_pTitleLabel = boldLabel(me_eStrQuizTitle, 45.f, Color3B::WHITE);
    m_pTitleLabel->setName("QuizTitle");
    m_pTitleLabel->setPosition(Vec2(384.f, 573.44f));
    // A blank holds the place until AddRoundCount writes the round number; the counter below is
    // filled there too.
    m_pRoundLabel = boldLabel(" ", 75.f, Color3B::WHITE);
    m_pRoundLabel->setName("RoundLabel");
    m_pRoundLabel->setPosition(Vec2(384.f, 512.f));
    m_pRoundCounterLabel = boldLabel(" ", 40.f, Color3B::WHITE);
    m_pRoundCounterLabel->setName("RoundCounter");
    m_pRoundCounterLabel->setPosition(Vec2(384.f, 450.56f));
    for (Label* l : {m_pTitleLabel, m_pRoundLabel, m_pRoundCounterLabel}) {
        l->setScaleX(0.f);
        l->setScaleY(sy);
        addChild(l, 3);
    }
    m_pPopUpManager = PopUpManager::create(this, eScreenType_DailyQuizHud);
    addChild(m_pPopUpManager, 3);
    // The text is empty here and comes from the store in AddRoundCount. Telugu gets a smaller size
    // within the same 680 by 420 box.
    m_pQuestionLabel = boldLabel("", me_Language == "TELUGU" ? 40.f : 45.f, Color3B(20, 57, 69), Size(680.f, 420.f));
    m_pQuestionLabel->setName("DailyQuestion");
    m_pQuestionLabel->setScaleX(0.f);
    m_pQuestionLabel->setScaleY(sy);
    m_pQuestionLabel->setPosition(Vec2(384.f, rh(664.f)));
    addChild(m_pQuestionLabel, 1);
    bridge()->HideNativeAds();
    AdsPrioritywrapper::getInstance()->ShowBanner();
    m_pIntroOverlay->setVisible(true);
    m_pIntroPanel->setVisible(true);
    m_pIntroOverlay->runAction(FadeTo::create(0.4f, 255));
    m_pIntroPanel->runAction(FadeTo::create(0.4f, 255));
}

CH_HudLayer::~CH_HudLayer() {
    breadcrumb("CH_HudLayer", "Destructor");
    m_Keys.clear();
    if (m_pImageRequest != nullptr) {
        // A late answer reaches nobody.
        m_pImageRequest->setResponseCallback(nullptr);
        // Gives up the reference LoadImage got from new and kept for the layer. The callback is
        // cleared first because it captures this.
        m_pImageRequest->release();
        m_pImageRequest = nullptr;
    }
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

// Drops the key listener as soon as the scene starts to leave, so a back key released during the
// fade cannot open a popup on an outgoing layer.
void CH_HudLayer::onExitTransitionDidStart() {
    m_Keys.clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// The pointer is kept before the delayed call is queued, because AddRoundCount asks the game layer
// for its level manager.
void CH_HudLayer::setGameLayer(CH_GameLayer* layer) {
    m_pGameLayer = layer;
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this]() { AddRoundCount(); }), nullptr));
}

void CH_HudLayer::announce(Node* label, float delay, const std::function<void()>& then) {
    const float sy = me_fScaleY;
    label->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.2f, 1.1f, 1.1f * sy),
                                      ScaleTo::create(0.2f, 0.9f, 0.9f * sy), ScaleTo::create(0.2f, 0.9f, 0.9f * sy),
                                      CallFunc::create([then]() {
                                          if (then) then();
                                      }),
                                      nullptr));
}

void CH_HudLayer::AddRoundCount() {
    m_backbutton = true;
    bridge()->HideBanner();
    m_pQuestionLabel->setString(store()->getStringForKey("CHALLENGEQUESTION"));
    CH_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    // A run with no question left goes straight to the result card, without announcing a round.
    if (level != nullptr && level->isFinished()) {
        ChallengeGameOver();
        return;
    }
    const int n = store()->getIntegerForKey(("ChallengeQuesIndex_" + lang()).c_str());
    const int count = store()->getIntegerForKey("QUESTIONCOUNTCH");
    m_pRoundCounterLabel->setString(std::to_string(n) + " / " + std::to_string(count));
    m_pRoundLabel->setString(tr("Round") + " " + std::to_string(n));
    announce(m_pTitleLabel, 0.2f, nullptr);
    announce(m_pRoundLabel, 0.3f, nullptr);
    // The counter carries the chain on because it finishes last: 0.4 + 0.6 = 1.0 s, against 0.8 s
    // and 0.9 s for the other two. With the extra second's wait, removeRoundCount runs about 2 s
    // after the announcement began.
    announce(m_pRoundCounterLabel, 0.4f, [this]() {
        runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { removeRoundCount(); }), nullptr));
    });
}

void CH_HudLayer::removeRoundCount() {
    AdsPrioritywrapper::getInstance()->ShowBanner();
    const float sy = me_fScaleY;
    auto away = [sy](float delay) {
        return Sequence::create(DelayTime::create(delay), ScaleTo::create(0.2f, 1.1f * sy), ScaleTo::create(0.2f, 0.9f * sy),
                                ScaleTo::create(0.2f, 0.f), nullptr);
    };
    m_pTitleLabel->runAction(away(0.f));
    m_pRoundLabel->runAction(away(0.2f));
    m_pRoundCounterLabel->runAction(away(0.3f));
    // The panel's fade ends at 0.4 + 0.4 = 0.8 s and starts the question's entrance. The overlay's
    // fade would last until 1.1 s, but startTheAnimations hides it at that moment.
    m_pIntroPanel->runAction(Sequence::create(DelayTime::create(0.4f), FadeTo::create(0.4f, 0),
                                              CallFunc::create([this]() { startTheAnimations(); }), nullptr));
    m_pIntroOverlay->runAction(Sequence::create(DelayTime::create(0.4f), FadeTo::create(0.7f, 0), nullptr));
}

void CH_HudLayer::startTheAnimations() {
    m_pIntroOverlay->setVisible(false);
    m_pIntroPanel->setVisible(false);
    if (m_pGameLayer != nullptr && m_pGameLayer->getLevelManager() != nullptr)
        m_pGameLayer->getLevelManager()->startingAnimations();
}

void CH_HudLayer::animateQuestion() {
    const float sy = me_fScaleY;
    // The casts give both entries one type, Node*, which the braced list needs for the loop to
    // compile.
    for (Node* n : {static_cast<Node*>(m_pQuestionBoard), static_cast<Node*>(m_pQuestionLabel)})
        n->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f, 1.1f * sy), ScaleTo::create(0.2f, 0.9f, 0.9f * sy),
                                      ScaleTo::create(0.2f, 1.f, sy), nullptr));
}

// Shrinks board and text together in 0.3 s, the reverse of animateQuestion, which takes 0.6 s.
void CH_HudLayer::scaleDownQuestion() {
    const float sy = me_fScaleY;
    for (Node* n : {static_cast<Node*>(m_pQuestionBoard), static_cast<Node*>(m_pQuestionLabel)})
        n->runAction(Sequence::create(ScaleTo::create(0.05f, 0.9f, 0.9f * sy), ScaleTo::create(0.05f, 1.1f, 1.1f * sy),
                                      ScaleTo::create(0.2f, 0.f), nullptr));
}

void CH_HudLayer::startGame() {
    // Once: a tap on an option that has grown in may have started it already,
    // and the entrance's own start must not restart the clock or undo the tap.
    if (m_bClockRunning || m_bGameOver) return;
    game()->SetGameState(eGameState_Playing);
    m_bClockRunning = true;
    if (m_pGameLayer != nullptr && m_pGameLayer->getoptionsManager() != nullptr)
        m_pGameLayer->getoptionsManager()->setLive(true);
    // The answer time is measured from here, both for the ring and for the points, so the intro
    // and the entrance cost the player nothing.
    m_iStartTime = nowMillis();
    if (m_pClockNumber != nullptr) m_pClockNumber->setString(std::to_string(kAnswerMillis / 1000));
    // Time away counts for the question it was spent in only.
    store()->setIntegerForKey("CH_REMAINING", 0);
    m_backbutton = false;
}

// The frame's delta is ignored; progress comes from the wall clock, so slow or dropped frames do
// not lengthen the answer time.
void CH_HudLayer::OnUpdateFrame(float) {
    if (!m_bClockRunning || game()->getGameState() == eGameState_RoundOver) return;
    if (m_bExitPopupOpen) return;
    setTimer();
    if (m_pAnswerRing->getPercentage() <= 0.f) {
        // The state changes before the question is closed, so later frames return at the top and
        // do not report the time-out again.
        game()->SetGameState(eGameState_RoundOver);
        OnAnswerCompleted(false);
    }
}

void CH_HudLayer::setTimer() {
    // The app shell stores the seconds spent away; the clock counts in
    // milliseconds.
    const std::int64_t away = static_cast<std::int64_t>(store()->getIntegerForKey("CH_REMAINING")) * 1000;
    // The absolute value makes a device clock set back use up time instead of refilling the ring.
    // With 2,000 ms run and 3 s away, elapsed is 5,000, the ring stands at 50 percent and the
    // number at 5.
    const std::int64_t elapsed = std::llabs(nowMillis() + away - m_iStartTime);
    const float percent = 100.f - static_cast<float>(elapsed) / static_cast<float>(kAnswerMillis) * 100.f;
    m_pAnswerRing->setPercentage(percent < 0.f ? 0.f : (percent > 100.f ? 100.f : percent));
    // The whole seconds left, a begun one counted, as a stopwatch counts down.
    const std::int64_t left = std::max<std::int64_t>(0, kAnswerMillis - std::min(elapsed, kAnswerMillis));
    // Adding 999 rounds up: 5,001 ms left shows 6, 5,000 shows 5, and 0 appears only when the time
    // is gone.
    const std::string shown = std::to_string((left + 999) / 1000);
    // The label is touched only when its text changes, about once a second rather than each frame.
    if (m_pClockNumber != nullptr && m_pClockNumber->getString() != shown) m_pClockNumber->setString(shown);
}

// Records the result and the tap time without scoring; it has to run before OnAnswerCompleted,
// which reads both.
void CH_HudLayer::setAnswerdStatus(bool right) {
    m_bAnsweredRight = right;
    m_iTapTime = nowMillis();
}

// The argument is ignored: m_bAnsweredRight decides. Both a time-out and an answer can end the
// question, and m_bQuestionDone lets the first one through, so points are added once.
void CH_HudLayer::OnAnswerCompleted(bool) {
    if (m_bQuestionDone) return;
    m_bQuestionDone = true;
    const std::string l = lang();
    if (m_bAnsweredRight) {
        m_iScore += pointsFor(m_iTapTime - m_iStartTime);
        store()->setIntegerForKey(("ChallengeScore_" + l).c_str(), m_iScore);
        m_pScoreLabel->setString(std::to_string(m_iScore));
    }
    const int n = store()->getIntegerForKey(("ChallengeQuesIndex_" + l).c_str());
    CH_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    // The stored index is compared with the question count: of 10 questions, index 9 leads to
    // another scene and index 10 ends the run. Without a level manager the run ends as well.
    if (level != nullptr && n < level->getQuestionCount()) {
        AnswerCompleted();
        return;
    }
    // Frees the back key, which on the result card leads to the hub.
    m_backbutton = false;
    AudioEngine::getInstance()->stopAllEffects();
    store()->setIntegerForKey(("ChallengeQuesIndex_" + l).c_str(), 0);
    store()->flush();
    ChallengeGameOver();
}

// Shares m_bLeaving with leaveForHub, so whichever asks first decides the next scene and the other
// does nothing.
void CH_HudLayer::AnswerCompleted() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    showScene(newAutoreleased<CH_GameScene>());
}

void CH_HudLayer::OnBackButtonPressed() {
    playSound("Sound/sfx_transition.mp3");
    // Stops OnUpdateFrame before it can move the ring or report a time-out while the popup is up.
    m_bExitPopupOpen = true;
    game()->SetGameState(eGameState_Paused);
    m_pPopUpManager->LoadPopUp(48, 0);
}

// Resumes the frames but leaves m_iStartTime as it was, so seconds spent in the popup count
// against the answer time.
void CH_HudLayer::onNoFromExitPopUp() {
    m_bExitPopupOpen = false;
    game()->SetGameState(eGameState_Playing);
}

void CH_HudLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK || m_backbutton) return;
    // On the result card the key leaves for the hub; during the question it goes to the popup
    // manager instead.
    if (m_bGameOver) {
        backtoMenu();
        return;
    }
    m_pPopUpManager->OnKeyButtonPressed();
}

void CH_HudLayer::backtoMenu() { leaveForHub(); }

void CH_HudLayer::leaveForHub() {
    if (m_bLeaving) return;
    Scene* scene = PopUpManager::newHubScene();
    // Returns before m_bLeaving is set, so a failed scene leaves the way out open for another try.
    if (scene == nullptr) return;
    // Set before the half-second fade, during which a second tap or back key would otherwise
    // replace the scene again.
    m_bLeaving = true;
    bridge()->RequestForDailyChallenge();
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, scene));
}

void CH_HudLayer::PlayMoreGamesButtonPressed() { leaveForHub(); }
