/*
 * Runs one quiz question, from choosing it to asking for the next scene. The game layer builds a
 * question panel, an options board and a level manager; the level manager picks the question from
 * a stored per-language counter and fills the other two. Once a HUD is attached, frames and
 * touches go to it according to the quiz mode and the shared game state. Each following question
 * is a newly built scene, so the puzzle counter and the tutorial step pass through the user
 * defaults store. The mode global must be set before the game layer is constructed.
 */
#include "games/quiz/QZ_GameLayer.h"

#include <cmath>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Random.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_Options.h"
#include "games/quiz/QZ_Questions.h"
#include "games/quiz/QZ_TutorialManager.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace quiz;

namespace quiz {
const char* const kTutorialCountKey = "QZ_TutCount";
unsigned int random32() { return static_cast<unsigned int>(Random::engine()()); }
}  // namespace quiz

namespace {
GameManager* game() { return GameManager::getInstance(); }
float labelSize() { return me_Language == "TELUGU" ? 35.f : 40.f; }
}  // namespace

// ---------------------------------------------------------------------------
// The question panel

QZ_AnswerObject::QZ_AnswerObject(QZ_GameLayer* layer, const Vec2& position, const std::string& text)
    : m_pGameLayer(layer), m_Position(position) {
    // The object is made with plain new, so its constructor has to run init() itself.
    init();
    breadcrumb("QZ_AnswerObject", "Constructor");
    m_pLabel = systemLabel(text, labelSize(), Size(700.f, 420.f));
    m_pLabel->setName("QuestionLabel");
    // A dark brown question reads on the quiz's beige ground, where white would not.
    m_pLabel->setTextColor(Color4B(64, 36, 24, 255));
    m_pLabel->setScaleY(me_fScaleY);
    m_pLabel->setPosition(position);
    // The question starts invisible and stays so until scaleUpanimationForStart() fades it in.
    m_pLabel->setOpacity(0);
    // The label is a child of the layer, not of this object, which is itself not added to the
    // scene. The layer's child list keeps the label alive; m_pLabel is a borrowed pointer.
    layer->addChild(m_pLabel, 1);
}

QZ_AnswerObject::~QZ_AnswerObject() { breadcrumb("QZ_AnswerObject", "Destructor"); }

// Fades the question from opacity 0 to 255 in 0.3 seconds. Nothing is scaled, and the float
// argument is ignored.
void QZ_AnswerObject::scaleUpanimationForStart(float) {
    if (m_pLabel != nullptr) m_pLabel->runAction(FadeTo::create(0.3f, 255));
}

QZ_AnswerObjectManager::QZ_AnswerObjectManager(QZ_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("QZ_AnswerObjectManager", "Constructor");
}

QZ_AnswerObjectManager::~QZ_AnswerObjectManager() {
    breadcrumb("QZ_AnswerObjectManager", "Destructor");
    // Gives back the reference each object got from new in createAnswerObject().
    for (QZ_AnswerObject* o : m_Objects) o->release();
}

void QZ_AnswerObjectManager::createAnswerObject(const std::string& text) {
    // The offset from the top stretches with the screen: a scale of 1 puts the question at y =
    // 1024 - 354 = 670, a scale of 1.2 at 1024 - 424.8 = 599.2.
    auto* object = new QZ_AnswerObject(m_pGameLayer, Vec2(384.f, 1024.f - 354.f * me_fScaleY), text);
    m_Objects.push_back(object);
}

void QZ_AnswerObjectManager::startingAnimationForAnswerObjects() {
    for (QZ_AnswerObject* o : m_Objects) o->scaleUpanimationForStart(0.f);
}

// ---------------------------------------------------------------------------
// The level manager

QZ_LevelManager::QZ_LevelManager(QZ_GameLayer* layer) : m_pGameLayer(layer) {
    breadcrumb("QZ_LevelManager", "Constructor");
    // The mode is read once, here. In menu mode neither branch runs, so no question is loaded and
    // hasQuestion() stays false.
    if (me_eQZGameMode == QZ_eGameMode_Challenge) {
        parseJson();
        startingAnimations();
    } else if (me_eQZGameMode == QZ_eGameMode_Multiplayer) {
        playMultiplayer();
        startingAnimations();
    }
}

QZ_LevelManager::~QZ_LevelManager() { breadcrumb("QZ_LevelManager", "Destructor"); }

// Reads the stored counter without changing it. A value at or past the total counts as 0: with a
// total of 51, 50 is returned as it is and 51 gives 0. A language without a counter key also gives
// 0.
int QZ_LevelManager::getLanguagePuzzleCounts() {
    const std::string key = counterKeyFor(me_Language);
    if (key.empty()) return 0;
    const int total = totalFor(me_Language);
    const int v = store()->getIntegerForKey(key.c_str());
    return v < total ? v : 0;
}

int QZ_LevelManager::fetchTotalPuzzForLaguage() { return totalFor(me_Language); }

void QZ_LevelManager::parseJson() { load(eGameType_Challenge, 0); }

// The argument is ignored; the stake reported with a match comes from the stored entry fee.
void QZ_LevelManager::parseJsonMultiPlayer(int) { load(eGameType_Multiplayer, store()->getIntegerForKey("BetEntryFee")); }

void QZ_LevelManager::playMultiplayer() { parseJsonMultiPlayer(0); }

void QZ_LevelManager::load(int gameType, int stake) {
    const std::vector<QZ_Question> questions = readQuestions(me_Language);
    // One more than the number of questions, because counters 1 to n stand for indexes 0 to n - 1.
    // With 50 questions the total is 51: counter 50 is still valid and gives index 49, while 51
    // falls back to 0.
    const int total = questions.empty() ? 0 : static_cast<int>(questions.size()) + 1;
    int c = store()->getIntegerForKey(counterKeyFor(me_Language).c_str());
    if (c >= total || c < 0) c = 0;
    // The start is reported with the counter, not the index, and before the range check below, so
    // it is also sent when the list is empty.
    PlayerController::sharedController()->sendGameStartCounter(eGame_Quiz, static_cast<eGameType>(gameType),
                                                               std::to_string(c), 0, stake);
    // Counters 0 and 1 both lead to index 0. The two sides are equal only for an empty list, where
    // c and total are both 0; the index then stays 0 and the next check returns before anything is
    // read.
    const int k = c == total ? 1 : c;
    if (k > 0) m_iIndex = k - 1;
    if (m_iIndex < 0 || m_iIndex >= static_cast<int>(questions.size())) return;
    const QZ_Question& q = questions[static_cast<std::size_t>(m_iIndex)];
    if (QZ_AnswerObjectManager* panel = m_pGameLayer->getAnswerManager()) panel->createAnswerObject(q.text);
    // The right answer is handed on as text, because its index in q.options means nothing once the
    // options have been shuffled.
    const std::string right = q.options[static_cast<std::size_t>(q.answer)];
    if (QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager()) {
        board->createOptionObjects(randomShuffle(q.options), right);
    }
    m_bLoaded = true;
}

// Shuffles a list of indexes and copies the strings out in that order, leaving the caller's list
// untouched. An empty list gives an empty result: the swap loop does not run, so there is no
// remainder by zero.
std::vector<std::string> QZ_LevelManager::randomShuffle(const std::vector<std::string>& list) {
    const std::size_t n = list.size();
    std::vector<std::size_t> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = i;
    // Makes n * n random swaps, 16 for four options. Both picks may be the same place, which
    // leaves the order as it was.
    for (std::size_t r = 0; r < n * n; ++r) {
        const std::size_t a = random32() % n, b = random32() % n;
        std::swap(p[a], p[b]);
    }
    std::vector<std::string> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(list[p[i]]);
    return out;
}

void QZ_LevelManager::startingAnimations() {
    // The steps run on the layer and reach the manager through it, so that
    // none is left to run after the layer (and with it the manager) is gone.
    QZ_GameLayer* layer = m_pGameLayer;
    // The short delay is needed as well: this is called from the manager's own constructor, before
    // the layer has stored the pointer that getLevelManager() returns.
    layer->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([layer]() {
                                          if (QZ_LevelManager* m = layer->getLevelManager())
                                              m->startingAnimationsForOptionObjects();
                                      }),
                                      nullptr));
}

// Second step of the opening: the options start first, and the question text follows 0.05 seconds
// later, roughly 0.06 seconds after the manager was built.
void QZ_LevelManager::startingAnimationsForOptionObjects() {
    if (QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager()) board->startingAnimationsOptionObjects();
    QZ_GameLayer* layer = m_pGameLayer;
    layer->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([layer]() {
                                          if (QZ_LevelManager* m = layer->getLevelManager())
                                              m->startingAnimationsForAnswerObjects();
                                      }),
                                      nullptr));
}

void QZ_LevelManager::startingAnimationsForAnswerObjects() {
    if (QZ_AnswerObjectManager* panel = m_pGameLayer->getAnswerManager()) panel->startingAnimationForAnswerObjects();
}

// ---------------------------------------------------------------------------
// The game layer

QZ_GameLayer::QZ_GameLayer() {
    init();
    setName("QZ_GameLayer");
    breadcrumb("QZ_GameLayer", "Constructor");
    scheduleUpdate();
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    const float h = me_fWinSizeHeight <= 1024.f ? 1024.f : std::floor(me_fWinSizeHeight);
    // The loop below includes the last row, so a part row at the top is covered too. At height
    // 1024 and scale 1 this is 8, giving 9 rows of 6 tiles; six tiles of 128 span a width of 768.
    const int rows = static_cast<int>(h / (128.f * me_fScaleY));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            Sprite* tile = picture("Pattern_6.png");
            tile->setPosition(Vec2(64.f + 128.f * c, 64.f * me_fScaleY + 128.f * me_fScaleY * r));
            tile->setOpacity(5);
            tile->setColor(Color3B::BLACK);
            tile->setScaleY(me_fScaleY);
            addChild(tile, 0);
        }
    }
    // The panel and the board must exist before the level manager. Its constructor loads the
    // question at once and fetches both through the layer; a null one would be skipped and its
    // part of the question left out.
    m_pAnswerManager = new QZ_AnswerObjectManager(this);
    m_pOptionsManager = new QZ_OptionObjectManager(this);
    m_pLevelManager = new QZ_LevelManager(this);
    m_pTutorialManager = newAutoreleased<QZ_TutorialManager>();
    m_pTutorialManager->setPosition(Vec2::ZERO);
    addChild(m_pTutorialManager, 6);
    m_bTutorial = false;
    // With the shutter flag set, the state is left alone here, and the HUD's startGame() switches
    // to playing once the shutter has opened.
    if (!me_bIsShutter) game()->SetGameState(eGameState_Playing);
}

QZ_GameLayer::~QZ_GameLayer() {
    breadcrumb("QZ_GameLayer", "Destructor");
    // Pending opening steps hold a plain pointer to this layer and reach the managers through it,
    // so they are stopped before the managers are released.
    stopAllActions();
    if (m_pLevelManager != nullptr) m_pLevelManager->release();
    if (m_pAnswerManager != nullptr) m_pAnswerManager->release();
    if (m_pOptionsManager != nullptr) m_pOptionsManager->release();
    m_pLevelManager = nullptr;
    m_pAnswerManager = nullptr;
    m_pOptionsManager = nullptr;
}

void QZ_GameLayer::onExitTransitionDidStart() {
    // The true extends the removal to child nodes, so the outgoing question takes no more touches
    // while the next scene comes in.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// Stores a borrowed pointer to the HUD and sets the mode global again. A HUD of the wrong type
// becomes null through the cast, and the forwarding methods below then skip it.
void QZ_GameLayer::setHudLayer(Layer* hud, int mode) {
    me_eQZGameMode = mode;
    if (mode == QZ_eGameMode_Challenge) {
        m_pHudLayer = dynamic_cast<QZ_HudLayer*>(hud);
    } else if (mode == QZ_eGameMode_Multiplayer) {
        m_pHudLayer = nullptr;
        m_pMultiplayerHud = dynamic_cast<QZ_MultiplayerHud*>(hud);
    }
}

// Playing drives the HUD's normal frame. Paused drives just the revive update of the timed run, so
// a match gets no frames while paused. In other states, such as round over, nothing is forwarded.
void QZ_GameLayer::OnUpdateFrame(float dt) {
    const eGameState s = game()->getGameState();
    if (s == eGameState_Playing && me_eQZGameMode == QZ_eGameMode_Challenge && m_pHudLayer != nullptr) {
        m_pHudLayer->OnUpdateFrame(dt);
    } else if (s == eGameState_Playing && me_eQZGameMode == QZ_eGameMode_Multiplayer && m_pMultiplayerHud != nullptr) {
        m_pMultiplayerHud->OnUpdateFrame(dt);
    } else if (s == eGameState_Paused && me_eQZGameMode == QZ_eGameMode_Challenge && m_pHudLayer != nullptr) {
        m_pHudLayer->onupdateForRevive(dt);
    }
}

bool QZ_GameLayer::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed: this listener gets no move or end for it, and
    // listeners behind it may still take it.
    if (!m_bTouch) return false;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    if (me_eQZGameMode == QZ_eGameMode_Challenge) {
        if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchBegan(p);
    } else if (me_eQZGameMode == QZ_eGameMode_Multiplayer) {
        // A match HUD gets touches just while playing. The timed run's HUD gets them in every
        // state, because it passes them on to its popups, which are open while the game is paused.
        if (m_pMultiplayerHud != nullptr && game()->getGameState() == eGameState_Playing)
            m_pMultiplayerHud->OnTouchBegan(p);
    }
    return true;
}

void QZ_GameLayer::onTouchMoved(Touch* touch, Event*) {
    if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchMoved(convertToNodeSpace(touch->getLocation()));
}

void QZ_GameLayer::onTouchEnded(Touch* touch, Event*) {
    if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchEnded(convertToNodeSpace(touch->getLocation()));
}

void QZ_GameLayer::onTouchCancelled(Touch* touch, Event*) {
    if (m_pHudLayer != nullptr) m_pHudLayer->OnTouchCancelled(convertToNodeSpace(touch->getLocation()));
}

void QZ_GameLayer::OnLevelCompleted() {
    // Set before the scene is built, because the new game layer's constructor reads it.
    me_bIsShutter = true;
    showScene(newAutoreleased<QZ_GameScene>());
}

void QZ_GameLayer::ReloadNewPuzzleMultiPlayer() {
    me_bIsShutter = true;
    showScene(newMultiplayerScene());
}

// Moves the counter on by one in both the language's global and the store, where load() reads it
// for the next scene. With a total of 51, 49 becomes 50, and 50 wraps to 1, not to 0.
int QZ_GameLayer::getPlayedAndUpdateLanguagePuzzleCounts() {
    const std::string key = counterKeyFor(me_Language);
    int* g = levelGlobalFor(me_Language);
    const int total = totalFor(me_Language);
    // A language with no key, no global or no questions has nothing to count; 0 tells the caller
    // so.
    if (key.empty() || g == nullptr || total == 0) {
        store()->flush();
        return 0;
    }
    int v = *g + 1;
    if (v > total - 1 || v < 1) v = 1;
    *g = v;
    store()->setIntegerForKey(key.c_str(), v);
    store()->flush();
    return v;
}

// ---------------------------------------------------------------------------
// The tutorial cards

void QZ_GameLayer::CheckForTutorial() {
    if (me_eQZGameMode != QZ_eGameMode_Challenge || m_pHudLayer == nullptr) return;
    // The counter is the tutorial step: 1 calls for card 8 and 2 for card 7. Card 9 depends on the
    // first-launch flag instead and resets the counter to 0.
    const int count = store()->getIntegerForKey(kTutorialCountKey);
    if (!store()->getBoolForKey("Is_first_launch_GL_QZ_new")) {
        store()->setBoolForKey("Is_first_launch_GL_QZ_new", true);
        store()->flush();
        m_bTouch = false;
        m_backbutton = true;
        m_bTutorial = false;
        store()->setIntegerForKey(kTutorialCountKey, 0);
        m_iCard = 9;
        m_pTutorialManager->QZ_GL_tutorial9(m_pHudLayer, [this]() { CallbackFromTut(); }, [this]() { disableTimer(); });
    } else if (count == 1) {
        m_bTouch = false;
        m_backbutton = true;
        m_bTutorial = false;
        m_iCard = 8;
        m_pTutorialManager->QZ_GL_tutorial8(m_pHudLayer, [this]() { CallbackFromTut(); }, [this]() { disableTimer(); });
    } else if (count == 2 && m_pTutorialManager != nullptr) {
        m_bTouch = false;
        m_backbutton = true;
        m_bTutorial = true;
        // Card 7 is the last one. Clearing the step as it goes up means the next question shows no
        // card.
        store()->setIntegerForKey(kTutorialCountKey, 0);
        store()->flush();
        m_pHudLayer->setEnableUIButtons(false);
        m_iCard = 7;
        m_pTutorialManager->QZ_GL_tutorial7(this, [this]() { CallbackFromTut(); });
    } else {
        if (m_bTutorial) {
            m_pHudLayer->setEnableUIButtons(true);
            RemoveTutorial();
        }
        m_bTutorial = false;
        m_bTouch = true;
        m_backbutton = false;
    }
}

// Marks a card as up. Cards 9 and 8 start with the flag false and receive this as their second
// callback; RemoveTutorial() does nothing until the flag is true.
void QZ_GameLayer::disableTimer() { m_bTutorial = true; }

void QZ_GameLayer::CallbackFromTut() {
    // The chain to the next card follows only the card that is up: a second
    // tap on a card already sliding out (after the first card has set the
    // counter for the next question) must not pull that card forward.
    const int count = store()->getIntegerForKey(kTutorialCountKey);
    // Card 8 leads straight to card 7 within the same question: the step goes to 2 and
    // CheckForTutorial() runs again. Touches stay off in between, since the reset below is
    // skipped.
    if (count == 1 && m_iCard == 8) {
        RemoveTutorial();
        m_bTutorial = true;
        m_backbutton = true;
        store()->setIntegerForKey(kTutorialCountKey, 2);
        CheckForTutorial();
        return;
    }
    if (m_bTutorial) RemoveTutorial();
    // Step 1 is stored on closing card 9, so card 8 waits for the next question's scene.
    if (m_iCard == 9) {
        store()->setIntegerForKey(kTutorialCountKey, 1);
        store()->flush();
    }
    m_iCard = 0;
    m_bTouch = true;
    m_backbutton = false;
    m_bTutorial = false;
    if (m_pHudLayer != nullptr) m_pHudLayer->setEnableUIButtons(true);
}

void QZ_GameLayer::RemoveTutorial() {
    if (m_bTutorial && m_pTutorialManager != nullptr) m_pTutorialManager->AnimateAlphaSprite();
}

// ---------------------------------------------------------------------------
// The play scene

QZ_GameScene::QZ_GameScene() {
    init();
    setName("QZ_GameScene");
    breadcrumb("QZ_GameScene", "Constructor");
    me_eQZGameMode = QZ_eGameMode_Challenge;
    addChild(LayerColor::create(me_colorBg));
    m_pGameLayer = newAutoreleased<QZ_GameLayer>();
    addChild(m_pGameLayer);
    m_pHudLayer = newAutoreleased<QZ_HudLayer>();
    addChild(m_pHudLayer);
    // The HUD must be attached before CheckForTutorial(), which returns at once without one. The
    // HUD in turn needs its game layer before its delayed start, 0.5 seconds after construction.
    m_pGameLayer->setHudLayer(m_pHudLayer, me_eQZGameMode);
    m_pHudLayer->setGameLayer(m_pGameLayer);
    m_pGameLayer->CheckForTutorial();
    // Read after CheckForTutorial(), which may have just set the flag.
    if (m_pGameLayer->getIsTutorialExsits()) {
        bridge()->HideBanner();
    } else {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    }
}

QZ_GameScene::~QZ_GameScene() {
    breadcrumb("QZ_GameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}
