#include "games/retro/Brick_MainMenuScene.h"

#include <cmath>
#include <cstring>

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
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/StandInMenuScenes.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_Parsing.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

const bool s_installed = [] {
    setHomeSceneFactory(eGame_RetroBricks, [] {
        // Entering from the hub starts the choice at level and speed 1.
        store()->setIntegerForKey("MenuLevelNumber", 1);
        store()->setIntegerForKey("MenuSpeedNumber", 1);
        return Brick_MainMenuScene::create();
    });
    return true;
}();

}  // namespace

// --- LED panel --------------------------------------------------------------

Brick_LedTileManager::Brick_LedTileManager(Node* layer) {
    m_pBatch = SpriteBatchNode::create("Brick22.png", 29);
    layer->addChild(m_pBatch, 1);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) createTileAtLocation(Vec2(168.f + 30.f * c, 672.f + 30.f * r));
}

Brick_LedTileManager::~Brick_LedTileManager() {
    m_vTiles.clear();
    m_pBatch->removeFromParentAndCleanup(true);
}

void Brick_LedTileManager::createTileAtLocation(const Vec2& corner) {
    m_vTiles.push_back(std::make_unique<Brick_LedTile>(m_pBatch, Vec2(corner.x + 15.f, corner.y + 15.f)));
}

// Tiles are made in cell order: (c, r) is tile 10r + c.
Brick_LedTile* Brick_LedTileManager::getTileAtIndex(const Vec2& cell) const {
    const int c = static_cast<int>(std::lround(cell.x));
    const int r = static_cast<int>(std::lround(cell.y));
    if (std::fabs(cell.x - c) > 0.1f || std::fabs(cell.y - r) > 0.1f) return nullptr;
    if (c < 0 || c > 9 || r < 0 || r > 19) return nullptr;
    return m_vTiles[static_cast<size_t>(r * 10 + c)].get();
}

void Brick_LedTileManager::setTileOn(bool lit, const Vec2& cell) {
    Brick_LedTile* tile = getTileAtIndex(cell);
    if (!tile) return;
    lit ? tile->setSolidOpacity() : tile->setFadeOpacity();
}

void Brick_LedTileManager::clearAllTiles() {
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) setTileOn(false, Vec2(float(c), float(r)));
}

bool Brick_LedTileManager::isLit(int column, int row) const {
    const Brick_LedTile* tile = getTileAtIndex(Vec2(float(column), float(row)));
    return tile && tile->isLit();
}

// --- menu layer ---------------------------------------------------------------

Brick_MainMenuLayer* Brick_MainMenuLayer::create() {
    auto* layer = new Brick_MainMenuLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

Brick_MainMenuLayer::~Brick_MainMenuLayer() {
    if (m_pParsing) m_pParsing->release();
    m_pScoreDisplay.reset();
    m_pLevelDisplay.reset();
    m_pSpeedDisplay.reset();
    m_pHighDisplay.reset();
    m_pPanel.reset();
    removeAllChildrenWithCleanup(true);
}

bool Brick_MainMenuLayer::soundOn() const { return store()->getBoolForKey(kBrickSoundKey, true); }

bool Brick_MainMenuLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(Size(0, 0));
    PlayerController::sharedController()->sendScreenVisitCounter("BR_menu", "", "", "");
    std::memset(m_aDemo, '0', sizeof m_aDemo);
    me_strLoaction = "BrickHome";
    bridge()->PostAnalyticsFirebaseScreen("BrickHome");
    m_bBrickMenu = false;

    Brick_buildConsoleBody(this, -1);
    m_pSoundOn = Brick_placeSprite(this, "Sound12.png", Vec2(520, 805), 4, me_fScaleY);
    m_pSoundOff = Brick_placeSprite(this, "Sound22.png", Vec2(520, 805), 4, me_fScaleY);
    m_pStart = Brick_consoleButton("BrickStart", Vec2(629.5f, 552), [this](Ref*) { OnStartButtonPressed(); });
    m_pPause = Brick_consoleButton("BrickPause", Vec2(138.5f, 552), [this](Ref*) { OnPauseButtonPressed(); });
    m_pSound = CMenuItemImage::create("Speaker.png", "Speaker.png", [this](Ref*) { OnSoundButtonPressed(); },
                                      Vec2(0, 0));
    m_pSound->setName("BrickSound");
    m_pSound->setPosition(Vec2(364, 552));
    m_pSound->setScale(0.7f);
    m_pSoundLabel = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25.f);
    m_pSoundLabel->enableBold();
    m_pSoundLabel->setPosition(Vec2(414, 552));
    addChild(m_pSoundLabel, 5);
    Brick_showSound(soundOn(), m_pSoundOn, m_pSoundOff, m_pSound, m_pSoundLabel);

    m_iLevel = store()->getIntegerForKey("MenuLevelNumber", 0);
    m_iSpeed = store()->getIntegerForKey("MenuSpeedNumber", 0);
    auto key = [](const std::string& name, const Vec2& at, const ccMenuCallback& cb) {
        CMenuItemImage* item = Brick_consoleButton(name, at, cb);
        item->setScale(0.8f);
        return item;
    };
    m_pLeft = key("BrickLeft", Vec2(115, 310), [this](Ref*) { OnLeftButtonPressed(); });
    m_pRight = key("BrickRight", Vec2(390, 310), [this](Ref*) { OnRightButtonPressed(); });
    m_pUp = key("BrickUp", Vec2(253, 412), [this](Ref*) { OnUpButtonPressed(); });
    m_pDown = key("BrickDown", Vec2(253, 204), [this](Ref*) { OnDownButtonPressed(); });
    m_pRotate = Brick_consoleButton("BrickRotate", Vec2(629.5f, 300), [this](Ref*) { OnEnterButtonPressed(); });
    m_pMenu = Menu::create(m_pRotate, m_pPause, m_pSound, m_pLeft, m_pRight, m_pUp, m_pDown, m_pStart);
    m_pMenu->setPosition(Vec2(0, 0));
    addChild(m_pMenu, 4);

    m_pDigitBatch = SpriteBatchNode::create("Numbers2.png", 29);
    addChild(m_pDigitBatch, 3);
    m_pScoreDisplay = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(500, 1232), 6);
    m_pHighDisplay = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(501, 1164), 6);
    m_pLevelDisplay = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(499, 931), 6);
    m_pSpeedDisplay = std::make_unique<Brick_DigitValues>(m_pDigitBatch, Vec2(499, 856), 6);
    showSelection();

    auto* parsing = new Brick_Parsing([this](const Vec2& cell, bool lit) { setLED(cell, lit); });
    m_pParsing = parsing;
    m_pPanel = std::make_unique<Brick_LedTileManager>(this);
    m_pPanel->clearAllTiles();
    LoadGameType();
    m_iBanner = 0;
    m_iPicture = 0;
    m_fThreshold = 0.04f;
    m_fStepsPerPicture = 20.f;
    m_fAccumulator = 0.f;
    m_fStepsSincePicture = 0.f;
    moveDisplayVirtually();
    moveDisplayVirtually2();

    schedule([this](float dt) { OnUpdateFrame(dt); }, "brick_menu_frame");
    auto* settings = EventListenerCustom::create("KESTRINSETTINGS", [this](EventCustom*) { EnableButtons(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(settings, this);
    return true;
}

void Brick_MainMenuLayer::LoadGameType() {
    static_cast<Brick_Parsing*>(m_pParsing)->LoadGame(1);
    m_iBanner = 0;
    m_iPicture = 0;
    moveDisplayVirtually();
    moveDisplayVirtually2();
    m_pLevelDisplay->blink();
    m_pSpeedDisplay->blink();
    m_pHighDisplay->setDigitValue(store()->getIntegerForKey("G1_HighScore", 0));
}

void Brick_MainMenuLayer::setLED(const Vec2& cell, bool lit) {
    const int c = static_cast<int>(cell.x);
    const int r = static_cast<int>(cell.y);
    if (c < 0 || c >= 50 || r < 0 || r >= 20) return;
    m_aDemo[r][c] = lit ? '1' : '0';
}

void Brick_MainMenuLayer::moveDisplayVirtually() {
    ++m_iBanner;
    for (int i = 0; i < 10; ++i) {
        const int column = (m_iBanner + i) % 39;
        for (int r = 12; r <= 19; ++r) m_pPanel->setTileOn(m_aDemo[r][column] != '0', Vec2(float(i), float(r)));
    }
}

void Brick_MainMenuLayer::moveDisplayVirtually2() {
    m_iPicture = (m_iPicture + 1) % 4;
    for (int i = 0; i < 10; ++i)
        for (int r = 0; r <= 11; ++r)
            m_pPanel->setTileOn(m_aDemo[r][i + 10 * m_iPicture] != '0', Vec2(float(i), float(r)));
}

// Frame based: a banner step every fourth frame, a new picture every 20.
void Brick_MainMenuLayer::OnUpdateFrame(float) {
    m_fAccumulator += 0.01f;
    if (m_fAccumulator >= m_fThreshold) {
        moveDisplayVirtually();
        m_fStepsSincePicture += 1.f;
        m_fAccumulator = 0.f;
    }
    if (m_fStepsSincePicture >= m_fStepsPerPicture) {
        moveDisplayVirtually2();
        m_fStepsSincePicture = 0.f;
    }
}

void Brick_MainMenuLayer::showSelection() {
    m_pLevelDisplay->setDigitValue(m_iLevel);
    m_pSpeedDisplay->setDigitValue(m_iSpeed);
}

void Brick_MainMenuLayer::OnUpButtonPressed() {
    Brick_playSound("MOVE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    if (m_iSpeed <= 14) ++m_iSpeed;
    m_iLevel = m_iSpeed;
    showSelection();
    store()->setIntegerForKey("MenuLevelNumber", m_iLevel);
    store()->setIntegerForKey("MenuSpeedNumber", m_iSpeed);
}

void Brick_MainMenuLayer::OnDownButtonPressed() {
    Brick_playSound("MOVE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    if (m_iSpeed > 1) --m_iSpeed;
    m_iLevel = m_iSpeed;
    showSelection();
    store()->setIntegerForKey("MenuLevelNumber", m_iLevel);
    store()->setIntegerForKey("MenuSpeedNumber", m_iSpeed);
}

void Brick_MainMenuLayer::OnEnterButtonPressed() { Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3"); }
void Brick_MainMenuLayer::OnLeftButtonPressed() { Brick_playSound("ROTATE_SOUND.mp3"); }
void Brick_MainMenuLayer::OnRightButtonPressed() { Brick_playSound("ROTATE_SOUND.mp3"); }
void Brick_MainMenuLayer::OnPauseButtonPressed() { Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3"); }

void Brick_MainMenuLayer::OnStartButtonPressed() {
    if (m_bStarting) return;
    m_bStarting = true;
    store()->setIntegerForKey("BRICK_STARTLEVELNO", m_iLevel);
    PlayerController::sharedController()->sendGameStartCounter(eGame_RetroBricks, eGameType_Play,
                                                                std::to_string(m_iSpeed), 0, 0);
    Brick_playSound("MOVE_SOUND.mp3");
    Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    store()->setIntegerForKey("Level", m_iLevel);
    store()->setIntegerForKey("Speed", m_iSpeed);
    Director::getInstance()->replaceScene(TransitionFade::create(0.3f, BrickG1_Scene::create()));
}

void Brick_MainMenuLayer::OnSoundButtonPressed() {
    const bool on = !soundOn();
    store()->setBoolForKey(kBrickSoundKey, on);
    if (on) {
        Brick_playSound("MOVE_SOUND.mp3");
        Brick_playSound("PHYSICAL_BUTTON_SOUND.mp3");
    } else {
        AudioEngine::getInstance()->playEffect("PHYSICAL_BUTTON_SOUND.mp3");
    }
    Brick_showSound(on, m_pSoundOn, m_pSoundOff, m_pSound, m_pSoundLabel);
}

void Brick_MainMenuLayer::SetEnableUIButtons(bool enable) {
    for (CMenuItemImage* item : {m_pStart, m_pPause, m_pUp, m_pLeft, m_pRight, m_pDown, m_pSound})
        item->setEnabled(enable);
}

void Brick_MainMenuLayer::EnableDeviceBack(bool enable) { m_backbutton = enable; }
void Brick_MainMenuLayer::EnableButtons() { m_pMenu->setEnabled(true); }

void Brick_MainMenuLayer::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExitTransitionDidStart();
}

// --- top bar ------------------------------------------------------------------

Brick_MenuTopLayer* Brick_MenuTopLayer::create(Brick_MainMenuLayer* menu) {
    auto* layer = new Brick_MenuTopLayer();
    if (layer->initWithMenu(menu)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Brick_MenuTopLayer::initWithMenu(Brick_MainMenuLayer* menu) {
    if (!Layer::init()) return false;
    m_pMenuLayer = menu;
    Sprite* normal = Sprite::create("Brick_Back.png");
    Sprite* selected = Sprite::create("Brick_Back.png");
    selected->setColor(Color3B(82, 191, 177));
    m_pBack = CMenuItemImage::create(normal, selected, [this](Ref*) { goBackToHome(); }, Vec2(0, 0));
    m_pBack->setName("BrickBack");
    m_pBack->setPosition(Vec2(52.5f, 980.5f));
    m_pBack->setScaleX(0.8f);
    m_pBack->setScaleY(0.8f * me_fScaleY);
    Menu* menuNode = Menu::create(m_pBack);
    menuNode->setPosition(Vec2(0, 0));
    addChild(menuNode, 2);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK && !m_backbutton) goBackToHome();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    CheckForTutorial();
    return true;
}

// The controls help comes with the console popups; until then the first
// visit is only recorded and the buttons stay live.
void Brick_MenuTopLayer::CheckForTutorial() {
    if (!store()->getBoolForKey("BRICKVERYFIRSTTUT", false)) {
        store()->setBoolForKey("BRICKVERYFIRSTTUT", true);
        store()->flush();
    }
    m_backbutton = false;
    SetEnableUIButtons(true);
}

void Brick_MenuTopLayer::goBackToHome() {
    if (m_bLeaving) return;
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
    Scene* hub = StandInMenuScene::newHubScene();
    if (!hub) return;
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}

void Brick_MenuTopLayer::SetEnableUIButtons(bool enable) {
    m_pBack->setEnabled(enable);
    m_pMenuLayer->SetEnableUIButtons(enable);
}

void Brick_MenuTopLayer::EnableDeviceBack(bool enable) { m_pMenuLayer->EnableDeviceBack(enable); }

void Brick_MenuTopLayer::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExitTransitionDidStart();
}

// --- scene ----------------------------------------------------------------------

Brick_MainMenuScene* Brick_MainMenuScene::create() {
    auto* scene = new Brick_MainMenuScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Brick_MainMenuScene::~Brick_MainMenuScene() {
    removeAllChildrenWithCleanup(true);
    TextureCache::getInstance()->removeUnusedTextures();
}

bool Brick_MainMenuScene::init() {
    if (!Scene::init()) return false;
    setName("Brick_MainMenuScene");
    addChild(LayerColor::create(me_colorBg), 0);
    m_pMenu = Brick_MainMenuLayer::create();
    m_pMenu->setScaleY(me_fScaleY > 0.f ? me_fScaleY : 1.f);
    addChild(m_pMenu, 1);
    m_pTop = Brick_MenuTopLayer::create(m_pMenu);
    addChild(m_pTop, 2);
    return true;
}
