#include "games/retro/BrickG1_Scene.h"

#include <cmath>

#include "backend/PlayerController.h"
#include "common/CMenuItemImage.h"
#include "common/GameTable.h"
#include "common/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/2d/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/retro/BrickG1_ShapeManager.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_LedTileManager1.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

constexpr int kKeyFinger = 1000;  // the touch id a desktop key presses with

bool brickPaused() { return store()->getBoolForKey("BRICK_PAUSE", false); }

// Design-space point of a touch: the layer is scaled vertically about the
// bottom edge.
Vec2 designPoint(const Vec2& location) {
    const float scale = me_fScaleY > 0.f ? me_fScaleY : 1.f;
    return Vec2(location.x, location.y / scale);
}

}  // namespace

// --- direction buttons ------------------------------------------------------

Brick_DirectionButton::Brick_DirectionButton(Kind kind, BrickG1_ShapeManager* target, Sprite* normal,
                                             Sprite* pressed)
    : m_kind(kind), m_pTarget(target), m_pNormal(normal), m_pPressed(pressed) {
    m_pPressed->setVisible(false);
    const float w = m_pNormal->getContentSize().width;
    m_fRadius = kind == Kind::Left ? w * 0.5f * 1.5f : kind == Kind::Right ? w * 0.5f * 1.55f : w * 0.5f;
}

bool Brick_DirectionButton::OnTouchBegan(int id, const Vec2& point) {
    if (m_iTouch >= 0) return false;
    const Vec2 at = m_pNormal->getPosition();
    if (std::hypot(point.x - at.x, point.y - at.y) > m_fRadius) return false;
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    if (m_kind == Kind::Down || !brickPaused()) on();
    m_iTouch = id;
    m_pNormal->setVisible(false);
    m_pPressed->setVisible(true);
    return true;
}

void Brick_DirectionButton::OnTouchEnded(int id) {
    if (id != m_iTouch) return;
    m_iTouch = -1;
    if (m_kind == Kind::Down || !brickPaused()) off();
    m_pNormal->setVisible(true);
    m_pPressed->setVisible(false);
}

void Brick_DirectionButton::on() {
    if (!m_pTarget) return;
    switch (m_kind) {
        case Kind::Left: m_pTarget->LeftButtonOn(); break;
        case Kind::Right: m_pTarget->RightButtonOn(); break;
        case Kind::Down: m_pTarget->DownButtonOn(); break;
    }
}

void Brick_DirectionButton::off() {
    if (!m_pTarget) return;
    switch (m_kind) {
        case Kind::Left: m_pTarget->LeftButtonOff(); break;
        case Kind::Right: m_pTarget->RightButtonOff(); break;
        case Kind::Down: m_pTarget->DownButtonOff(); break;
    }
}

// --- game layer ---------------------------------------------------------------

BrickG1_Layer* BrickG1_Layer::create() {
    auto* layer = new BrickG1_Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

BrickG1_Layer::~BrickG1_Layer() {
    m_pLeft.reset();
    m_pRight.reset();
    m_pDown.reset();
    m_pPieces.reset();
    m_pBoard.reset();
    m_pScore.reset();
    m_pLevel.reset();
    m_pSpeed.reset();
    m_pHighScore.reset();
    removeAllChildrenWithCleanup(true);
}

bool BrickG1_Layer::init() {
    if (!Layer::init()) return false;
    setContentSize(Size(0, 0));
    me_strLoaction = "Brick_Gameplay";
    bridge()->PostAnalyticsFirebaseScreen("Brick_Gameplay");

    auto* touches = EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<Touch*>& list, Event*) {
        if (m_bStopped) return;
        for (Touch* t : list) {
            const Vec2 p = designPoint(t->getLocation());
            for (auto* b : {m_pLeft.get(), m_pRight.get(), m_pDown.get()}) b->OnTouchBegan(t->getID(), p);
        }
    };
    auto ended = [this](const std::vector<Touch*>& list, Event*) {
        if (m_bStopped) return;
        for (Touch* t : list)
            for (auto* b : {m_pLeft.get(), m_pRight.get(), m_pDown.get()}) b->OnTouchEnded(t->getID());
    };
    touches->onTouchesEnded = ended;
    touches->onTouchesCancelled = ended;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    // Desktop keys press the console's own buttons.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) { keyChanged(static_cast<int>(code), true); };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        keyChanged(static_cast<int>(code), false);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    schedule([this](float dt) { onUpdateFrame(dt); }, "brick_frame");
    store()->setBoolForKey("BRICK_PAUSE", false);
    buildLayout();
    return true;
}

void BrickG1_Layer::buildLayout() {
    Brick_buildConsoleBody(this, 1);
    m_pSoundOn = Brick_placeSprite(this, "Sound12.png", Vec2(520, 805), 4, me_fScaleY);
    m_pSoundOff = Brick_placeSprite(this, "Sound22.png", Vec2(520, 805), 4, me_fScaleY);
    m_pStop = Brick_consoleButton("BrickStop", Vec2(629.5f, 552), [this](Ref*) { OnStopButtonPressed(); });
    m_pPause = Brick_consoleButton("BrickPause", Vec2(138.5f, 552), [this](Ref*) { OnPauseButtonPressed(); });
    m_pResume = Brick_consoleButton("BrickResume", Vec2(138.5f, 552), [this](Ref*) { OnResumeButtonPressed(); });
    m_pResume->setVisible(false);
    m_pPausedSign = Brick_placeSprite(this, "Paused2.png", Vec2(555, 735), 4, me_fScaleY);
    m_pPausedSign->setVisible(false);
    m_bSoundOn = store()->getBoolForKey(kBrickSoundKey, true);
    const std::string soundImage = m_bSoundOn ? "Speaker.png" : "Mute.png";
    m_pSound = CMenuItemImage::create(soundImage, soundImage, [this](Ref*) { OnSoundButtonPressed(); }, Vec2(0, 0));
    m_pSound->setName("BrickSound");
    m_pSound->setPosition(Vec2(364, 552));
    m_pSound->setScale(0.7f);
    m_pSoundLabel = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25.f);
    m_pSoundLabel->enableBold();
    m_pSoundLabel->setPosition(Vec2(414, 552));
    addChild(m_pSoundLabel, 5);
    m_pRotate = Brick_consoleButton("BrickRotate", Vec2(629.5f, 300), [this](Ref*) { OnEnterButtonPressed(); });
    m_pMenu = Menu::create(m_pRotate, m_pPause, m_pStop, m_pSound, m_pResume);
    m_pMenu->setPosition(Vec2(0, 0));
    addChild(m_pMenu, 4);
    if (m_bSoundOn) Brick_playSound("NEW_LEVEL.mp3");
    showSound(m_bSoundOn);

    m_pDigitBatch = SpriteBatchNode::create("Numbers2.png");
    addChild(m_pDigitBatch, 3);
    m_pScore = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(500, 1232), 6);
    m_pHighScore = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(501, 1164), 6);
    m_pHighScore->setDigitValue(store()->getIntegerForKey("G1_HighScore", 0));
    m_pLevel = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(499, 931), 6);
    m_pLevel->setDigitValue(store()->getIntegerForKey("Level", 1));
    m_pSpeed = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(499, 856), 6);
    m_pSpeed->setDigitValue(store()->getIntegerForKey("Speed", 1));
    m_pBoard = std::make_unique<Brick_LedTileManager1>(this);
    m_pPieces = std::make_unique<BrickG1_ShapeManager>(this);

    auto arrow = [this](const std::string& name, const Vec2& at, bool hidePressed) {
        Sprite* n = Brick_placeSprite(this, name + "_N.png", at, 2);
        Sprite* p = Brick_placeSprite(this, name + "_P.png", at, 2);
        n->setName(name);
        n->setScale(0.8f);
        p->setScale(0.8f);
        if (hidePressed) p->setVisible(false);
        return std::make_pair(n, p);
    };
    auto left = arrow("BrickLeft", Vec2(115, 310), true);
    auto right = arrow("BrickRight", Vec2(390, 310), true);
    arrow("BrickUp", Vec2(253, 412), false);
    auto down = arrow("BrickDown", Vec2(253, 204), true);
    using Kind = Brick_DirectionButton::Kind;
    m_pLeft = std::make_unique<Brick_DirectionButton>(Kind::Left, m_pPieces.get(), left.first, left.second);
    m_pRight = std::make_unique<Brick_DirectionButton>(Kind::Right, m_pPieces.get(), right.first, right.second);
    m_pDown = std::make_unique<Brick_DirectionButton>(Kind::Down, m_pPieces.get(), down.first, down.second);
}

void BrickG1_Layer::keyChanged(int key, bool down) {
    using K = EventKeyboard::KeyCode;
    const K code = static_cast<K>(key);
    if (code == K::KEY_SPACE || code == K::KEY_UP_ARROW) {
        if (down && m_pRotate->isEnabled() && m_pRotate->isVisible()) m_pRotate->activate();
        return;
    }
    Brick_DirectionButton* b = code == K::KEY_LEFT_ARROW    ? m_pLeft.get()
                               : code == K::KEY_RIGHT_ARROW ? m_pRight.get()
                               : code == K::KEY_DOWN_ARROW  ? m_pDown.get()
                                                            : nullptr;
    if (!b || m_bStopped) return;
    if (down) {
        // A key presses at the arrow's own centre, through the same path as a finger.
        Node* picture = getChildByName(b == m_pLeft.get() ? "BrickLeft" : b == m_pRight.get() ? "BrickRight" : "BrickDown");
        if (picture) b->OnTouchBegan(kKeyFinger, picture->getPosition());
    } else {
        b->OnTouchEnded(kKeyFinger);
    }
}

void BrickG1_Layer::onUpdateFrame(float dt) {
    if (!m_bRunning) return;
    if (m_bStopped) {
        if (m_pPieces) {
            for (auto* b : {m_pLeft.get(), m_pRight.get(), m_pDown.get()}) b->setTarget(nullptr);
            m_pPieces.reset();
        }
    } else if (m_pPieces) {
        m_pPieces->onUpdateFrame(dt);
    }
    m_pBoard->onUpdateFrame(dt);
    if (m_fCollected + dt >= 1.f) {
        m_fSecondsPlayed += 1.f;
        m_fCollected = 0.f;
        store()->setFloatForKey("BrickTimeConsumed", m_fSecondsPlayed);
    } else {
        m_fCollected += dt;
    }
}

void BrickG1_Layer::OnEnterButtonPressed() {
    if (brickPaused()) {
        Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
        return;
    }
    if (m_pPieces) m_pPieces->doRotation();
}

void BrickG1_Layer::OnPauseButtonPressed() {
    Brick_playSound("MOVE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    m_bPausedByPlayer = true;
    if (!m_bRunning) return;
    // Only the frame step stops: the arrows still click and Down and Sound
    // still switch while paused.
    m_bRunning = false;
    if (m_pPieces) m_pPieces->doSetPause();
    m_pPausedSign->setVisible(true);
    store()->setBoolForKey("BRICK_PAUSE", true);
    m_pPause->setVisible(false);
    m_pResume->setVisible(true);
    m_pRotate->setEnabled(false);
}

void BrickG1_Layer::OnResumeButtonPressed() {
    m_bPausedByPlayer = false;
    Brick_playSound("MOVE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    m_bRunning = true;
    if (m_pPieces) m_pPieces->doSetResume();
    m_pRotate->setEnabled(true);
    m_pPausedSign->setVisible(false);
    m_pPause->setNormalImage(Sprite::create("BrickPause_N.png"));
    m_pPause->setVisible(true);
    m_pResume->setVisible(false);
    store()->setBoolForKey("BRICK_PAUSE", false);
}

void BrickG1_Layer::OnStopButtonPressed() {
    Brick_playSound("MOVE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    bridge()->SubmitScore(1, store()->getIntegerForKey("G1_HighScore", 0));
    if (m_pHud) m_pHud->gotoMainMenu();
}

void BrickG1_Layer::OnSoundButtonPressed() {
    m_bSoundOn = !m_bSoundOn;
    store()->setBoolForKey(kBrickSoundKey, m_bSoundOn);
    if (m_bSoundOn) {
        Brick_playSound("MOVE_SOUND.mp3");
        Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    } else {
        // The click of the switch itself is heard as it turns the sound off.
        AudioEngine::getInstance()->playEffect("PHYSICAL_BUTTON_SOUND.mp3");
    }
    showSound(m_bSoundOn);
}

void BrickG1_Layer::showSound(bool on) { Brick_showSound(on, m_pSoundOn, m_pSoundOff, m_pSound, m_pSoundLabel); }

void BrickG1_Layer::setenableUiButton(bool enable) {
    for (CMenuItemImage* item : {m_pStop, m_pSound, m_pPause, m_pResume}) item->setEnabled(enable);
}

void BrickG1_Layer::OnGameOver() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    Director::getInstance()->replaceScene(Brick_MainMenuScene::create());
}

void BrickG1_Layer::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// --- top bar --------------------------------------------------------------------

Brick_HudLayer* Brick_HudLayer::create() {
    auto* layer = new Brick_HudLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Brick_HudLayer::init() {
    if (!Layer::init()) return false;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK) gotoMainMenu();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    Sprite* normal = Sprite::create("Brick_Back.png");
    Sprite* selected = Sprite::create("Brick_Back.png");
    selected->setColor(Color3B(82, 191, 177));
    m_pBack = CMenuItemImage::create(normal, selected, [this](Ref*) { gotoMainMenu(); }, Vec2(0, 0));
    m_pBack->setName("BrickBack");
    m_pBack->setPosition(Vec2(52.5f, 1024.f - me_fScaleY * (1024.f - 963.f)));
    m_pBack->setScaleX(0.8f);
    m_pBack->setScaleY(0.8f * me_fScaleY);
    m_pMenu = Menu::create(m_pBack);
    m_pMenu->setPosition(Vec2(0, 0));
    addChild(m_pMenu, 2);
    return true;
}

// The console's exit popup comes with the popup host; until then leaving
// goes straight to the console menu, the game paused on the way.
void Brick_HudLayer::gotoMainMenu() {
    if (m_bLeaving || !m_pGame) return;
    if (!m_pGame->isPausedByPlayer()) m_pGame->OnPauseButtonPressed();
    m_pGame->setenableUiButton(false);
    m_pBack->setEnabled(false);
    OnEndFromExitPopUp();
}

void Brick_HudLayer::OnPlayOnFromExitPopUp() {
    if (!m_pGame) return;
    m_pGame->setenableUiButton(true);
    m_pBack->setEnabled(true);
}

void Brick_HudLayer::OnEndFromExitPopUp() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    PlayerController::sharedController()->sendGameEndCounter(false);
    Director::getInstance()->replaceScene(TransitionFade::create(0.3f, Brick_MainMenuScene::create()));
}

void Brick_HudLayer::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// --- scene ------------------------------------------------------------------------

BrickG1_Scene* BrickG1_Scene::create() {
    auto* scene = new BrickG1_Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

BrickG1_Scene::~BrickG1_Scene() {
    removeAllChildrenWithCleanup(true);
    TextureCache::getInstance()->removeUnusedTextures();
}

bool BrickG1_Scene::init() {
    if (!Scene::init()) return false;
    setName("BrickG1_Scene");
    addChild(LayerColor::create(me_colorBg), -1);
    m_pGame = BrickG1_Layer::create();
    m_pGame->setScaleY(me_fScaleY > 0.f ? me_fScaleY : 1.f);
    addChild(m_pGame, 0);
    m_pHud = Brick_HudLayer::create();
    addChild(m_pHud, 1);
    m_pGame->setHudlayer(m_pHud);
    m_pHud->SetGamelayer(m_pGame);
    return true;
}
