/*
 * Builds and animates the start menu of a retro console and turns its key presses into stored
 * settings and scene changes. Demo cells reach the m_aDemo buffer through setLED, and
 * OnUpdateFrame copies a moving window of that buffer onto the LED tiles. Store keys, demo file
 * and target scene come from m_kind, while the chosen level and speed sit under keys that both
 * consoles share. The top bar holds a plain pointer to the menu layer, so the menu has to be
 * initialised before the bar and removed after it.
 */
#include "games/retro/Retro_MenuLayer.h"

#include <cstring>
#include <string>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_Parsing.h"
#include "games/retro/Brick_PopUpManager.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/WelcomeBackKey.h"

using namespace engine;

namespace {
using games::store;
using games::bridge;
}  // namespace

// --- LED panel --------------------------------------------------------------

Brick_LedTileManager::Brick_LedTileManager(Node* layer, float cornerY, int z) : m_fCornerY(cornerY) {
    // The batch is owned by the layer it is added to; m_pBatch is a plain pointer, so this manager
    // must be destroyed while that layer still holds the batch.
    m_pBatch = SpriteBatchNode::create("Brick22.png", 29);
    layer->addChild(m_pBatch, z);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) createTileAtLocation(Vec2(168.f + 30.f * c, cornerY + 30.f * r));
}

Brick_LedTileManager::~Brick_LedTileManager() {
    // The tiles were built on the batch, so they go before it does.
    m_vTiles.clear();
    m_pBatch->removeFromParentAndCleanup(true);
}

void Brick_LedTileManager::createTileAtLocation(const Vec2& corner) {
    // The corner is moved by half of the 30-unit pitch to get the tile's centre: cell (0, 0) has
    // its corner at x 168 and its centre at 183, the same point cellCentre gives.
    m_vTiles.push_back(std::make_unique<Brick_LedTile>(m_pBatch, Vec2(corner.x + 15.f, corner.y + 15.f)));
}

Brick_LedTile* Brick_LedTileManager::getTileAtIndex(const Vec2& cell) const {
    // Tiles are stored row by row, ten to a row, so cell (3, 2) is entry 23, and brickSquareIndex
    // has to number the squares the same way. A negative index means there is no such cell and
    // gives null, which setTileOn and isLit both accept.
    const int index = brickSquareIndex(cell);
    return index < 0 ? nullptr : m_vTiles[static_cast<size_t>(index)].get();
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

Vec2 Brick_LedTileManager::cellCentre(int column, int row) const {
    return Vec2(183.f + 30.f * column, m_fCornerY + 15.f + 30.f * row);
}

// --- menu layer ---------------------------------------------------------------

Retro_MenuLayer::~Retro_MenuLayer() {
    // Null when Layer::init() failed and the half-built layer is being deleted.
    if (m_pParsing) m_pParsing->release();
    // Displays and panel go before the children: the panel's destructor still calls its batch
    // node, which removing the children first would already have freed.
    m_displays.reset();
    m_pPanel.reset();
    removeAllChildrenWithCleanup(true);
}

bool Retro_MenuLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(Size(0, 0));
    PlayerController::sharedController()->sendScreenVisitCounter(m_kind.menuVisitScreen, "", "", "");
    // The array has no initialiser, and cells the demo never sets must read as dark. The fill is
    // the character '0', not a zero byte, because the move methods light every cell that differs
    // from '0'.
    std::memset(m_aDemo, '0', sizeof m_aDemo);
    me_strLoaction = m_kind.menuLocation;
    bridge()->PostAnalyticsFirebaseScreen(m_kind.menuLocation);
    // The shared popups tell the consoles apart by this flag.
    m_bBrickMenu = m_kind.snake;

    Brick_buildConsoleBody(this, -1, m_kind.snake ? -1 : 1);
    Brick_placeSoundMarks(this, m_kind, m_pSoundOn, m_pSoundOff);
    // Start, pause and sound have to exist before buildButtons, which puts them in the menu, and
    // showSound needs the sound item and its label.
    m_pStart = Brick_consoleButton("BrickStart", Vec2(629.5f, 552), [this](Ref*) { OnStartButtonPressed(); });
    m_pPause = Brick_consoleButton("BrickPause", Vec2(138.5f, 552), [this](Ref*) { OnPauseButtonPressed(); });
    m_pSound = Brick_soundItem([this](Ref*) { OnSoundButtonPressed(); });
    m_pSoundLabel = Brick_soundLabel(this);
    showSound(Retro_soundOn(m_kind));

    // Both consoles read these two keys, so a choice made on one shows on the other. With nothing
    // stored the selection is 0; the first Up makes it 1, and Down leaves it at 0.
    m_iLevel = store()->getIntegerForKey("MenuLevelNumber", 0);
    m_iSpeed = store()->getIntegerForKey("MenuSpeedNumber", 0);
    buildButtons();

    m_displays.build(this);
    showSelection();

    m_pParsing = new Brick_Parsing([this](const Vec2& cell, bool lit) { setLED(cell, lit); });
    // The subclass supplies the panel. This can only be asked from init(), since a virtual call in
    // the base constructor would not reach the subclass. The panel and displays must both exist
    // before LoadGameType draws on them.
    m_pPanel = makePanel();
    m_pPanel->clearAllTiles();
    LoadGameType();
    // LoadGameType has already stepped both counters once; setting them back to 0 makes the next
    // two calls redraw the same first frame instead of moving on.
    m_iBanner = 0;
    m_iPicture = 0;
    m_fThreshold = 0.04f;
    m_fStepsPerPicture = 20.f;
    m_fAccumulator = 0.f;
    m_fStepsSincePicture = 0.f;
    moveDisplayVirtually();
    moveDisplayVirtually2();

    schedule([this](float dt) { OnUpdateFrame(dt); }, "console_menu_frame");
    auto* settings = EventListenerCustom::create("KESTRINSETTINGS", [this](EventCustom*) { EnableButtons(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(settings, this);
    return true;
}

void Retro_MenuLayer::buildButtons() {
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
    // An item answers only while both it and this menu are enabled. SetEnableUIButtons switches
    // single items, EnableButtons the menu as a whole.
    m_pMenu = Menu::create(m_pRotate, m_pPause, m_pSound, m_pLeft, m_pRight, m_pUp, m_pDown, m_pStart);
    m_pMenu->setPosition(Vec2(0, 0));
    addChild(m_pMenu, 4);
    // Desktop keys press the console's own buttons.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
        using K = EventKeyboard::KeyCode;
        CMenuItemImage* item = code == K::KEY_UP_ARROW      ? m_pUp
                               : code == K::KEY_DOWN_ARROW  ? m_pDown
                               : code == K::KEY_LEFT_ARROW  ? m_pLeft
                               : code == K::KEY_RIGHT_ARROW ? m_pRight
                               : code == K::KEY_SPACE       ? m_pRotate
                               : code == K::KEY_ENTER       ? m_pStart
                                                            : nullptr;
        // activate() runs the item's own callback, so a key does just what a tap does; the checks
        // keep it from working while the button is hidden or switched off.
        if (item && item->isEnabled() && item->isVisible() && m_pMenu->isEnabled()) item->activate();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void Retro_MenuLayer::LoadGameType() {
    // The demo must be in the buffer before the two moves below copy from it to the panel.
    m_pParsing->LoadGame(m_kind.demoFile);
    m_iBanner = 0;
    m_iPicture = 0;
    moveDisplayVirtually();
    moveDisplayVirtually2();
    m_displays.level->blink();
    m_displays.speed->blink();
    m_displays.highScore->setDigitValue(store()->getIntegerForKey(m_kind.highScoreKey, 0));
    // The last game's score is kept for this launch only, while the high score above comes from
    // the store.
    m_displays.score->setDigitValue(Retro_lastScore(m_kind));
}

void Retro_MenuLayer::setLED(const Vec2& cell, bool lit) {
    const int c = static_cast<int>(cell.x);
    const int r = static_cast<int>(cell.y);
    // The buffer is 50 columns wide, but the panel draws only from columns 0 to 39; cells outside
    // the buffer are dropped.
    if (c < 0 || c >= 50 || r < 0 || r >= 20) return;
    m_aDemo[r][c] = lit ? '1' : '0';
}

void Retro_MenuLayer::moveDisplayVirtually() {
    ++m_iBanner;
    for (int i = 0; i < 10; ++i) {
        // The banner is a loop of 39 columns shown ten at a time in the top eight rows. With
        // m_iBanner at 35 the panel shows columns 35 to 38 and then 0 to 5.
        const int column = (m_iBanner + i) % 39;
        for (int r = 12; r <= 19; ++r) m_pPanel->setTileOn(m_aDemo[r][column] != '0', Vec2(float(i), float(r)));
    }
}

void Retro_MenuLayer::moveDisplayVirtually2() {
    // The four pictures lie side by side, ten columns each, in rows 0 to 11: picture 3 is columns
    // 30 to 39, and the next step wraps to 0. Stepping comes before drawing, so after a reset
    // picture 1 is the first one seen.
    m_iPicture = (m_iPicture + 1) % 4;
    for (int i = 0; i < 10; ++i)
        for (int r = 0; r <= 11; ++r)
            m_pPanel->setTileOn(m_aDemo[r][i + 10 * m_iPicture] != '0', Vec2(float(i), float(r)));
}

// Frame based: a banner step every fourth frame, a new picture every 20.
void Retro_MenuLayer::OnUpdateFrame(float) {
    // A fixed amount per frame, whatever time has passed: four additions reach the 0.04 threshold.
    // Twenty banner steps then make 80 frames per picture, about 1.3 seconds at 60 frames a
    // second.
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

void Retro_MenuLayer::showSelection() {
    m_displays.level->setDigitValue(m_iLevel);
    m_displays.speed->setDigitValue(m_iSpeed);
}

void Retro_MenuLayer::OnUpButtonPressed() {
    Retro_playKeySounds(m_kind);
    // Speed stops at 15: 14 still goes up, 15 stays. The level is then overwritten with the speed,
    // so any stored difference between them ends at the first press.
    if (m_iSpeed <= 14) ++m_iSpeed;
    m_iLevel = m_iSpeed;
    showSelection();
    store()->setIntegerForKey("MenuLevelNumber", m_iLevel);
    store()->setIntegerForKey("MenuSpeedNumber", m_iSpeed);
}

void Retro_MenuLayer::OnDownButtonPressed() {
    Retro_playKeySounds(m_kind);
    // Stops at 1, and a 0 from an empty store is left as it is.
    if (m_iSpeed > 1) --m_iSpeed;
    m_iLevel = m_iSpeed;
    showSelection();
    store()->setIntegerForKey("MenuLevelNumber", m_iLevel);
    store()->setIntegerForKey("MenuSpeedNumber", m_iSpeed);
}

// On the menu this key and the three below only make a sound; they change neither the selection
// nor the demo.
void Retro_MenuLayer::OnEnterButtonPressed() { Retro_playSound(m_kind, "PHYSICAL_BUTTON_SOUND.mp3"); }
void Retro_MenuLayer::OnLeftButtonPressed() { Retro_playSound(m_kind, "ROTATE_SOUND.mp3"); }
void Retro_MenuLayer::OnRightButtonPressed() { Retro_playSound(m_kind, "ROTATE_SOUND.mp3"); }
void Retro_MenuLayer::OnPauseButtonPressed() { Retro_playSound(m_kind, "PHYSICAL_BUTTON_SOUND.mp3"); }

void Retro_MenuLayer::OnStartButtonPressed() {
    // Further presses during the fade would count another game start and build a second game
    // scene. The flag is not cleared, as this layer is on its way out.
    if (m_bStarting) return;
    m_bStarting = true;
    store()->setIntegerForKey(m_kind.startLevelKey, m_iLevel);
    PlayerController::sharedController()->sendGameStartCounter(static_cast<eGame>(m_kind.game), eGameType_Play,
                                                                std::to_string(m_iSpeed), 0, 0);
    Retro_playKeySounds(m_kind);
    // Written before gameScene() builds the next scene, so the choice is already in the store when
    // that scene is made.
    store()->setIntegerForKey("Level", m_iLevel);
    store()->setIntegerForKey("Speed", m_iSpeed);
    Retro_replaceScene(m_kind.gameScene(), 0.3f);
}

void Retro_MenuLayer::OnSoundButtonPressed() { showSound(Retro_toggleSound(m_kind)); }

// The snake console's switch keeps its colour in both states.
void Retro_MenuLayer::showSound(bool on) {
    Brick_showSound(on, m_pSoundOn, m_pSoundOff, m_pSound, m_pSoundLabel, !m_kind.snake);
}

void Retro_MenuLayer::SetEnableUIButtons(bool enable) {
    for (CMenuItemImage* item : {m_pStart, m_pPause, m_pUp, m_pLeft, m_pRight, m_pDown, m_pSound})
        item->setEnabled(enable);
}

void Retro_MenuLayer::EnableDeviceBack(bool enable) { m_backbutton = enable; }
void Retro_MenuLayer::EnableButtons() { m_pMenu->setEnabled(true); }

void Retro_MenuLayer::onExitTransitionDidStart() {
    // Drops the desktop keys and the settings listener as soon as the screen starts to leave, so
    // neither can act on it during the transition.
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExitTransitionDidStart();
}

// --- top bar ------------------------------------------------------------------

bool Retro_MenuTopLayer::init() {
    if (!Layer::init()) return false;
    m_pBack = Retro_backButton(Vec2(52.5f, 980.5f), [this] { goBackToHome(); });
    Menu* menuNode = Menu::create(m_pBack);
    menuNode->setPosition(Vec2(0, 0));
    addChild(menuNode, 2);
    m_pPopUps = Brick_PopUpManager::create(this, m_pMenuLayer->kind().menuScreenType);
    addChild(m_pPopUps, 3);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        if (code != EventKeyboard::KeyCode::KEY_BACK) return;
        // While m_backbutton is false the popup host handles the key; while it is true the key can
        // only press the button of the open controls help.
        if (!m_backbutton) {
            m_pPopUps->OnKeyButtonPressed();
            return;
        }
        // The first visit's controls help takes the back key as its button.
        Brick_PopUpManager* popUps = m_pPopUps;
        tapWelcomeOnBack(
            this,
            [popUps]() -> Node* {
                // Looked up when asked for, not stored, because the help may not be open yet or
                // may have closed; null then means there is nothing to press.
                return popUps->isPopUpOpen() && popUps->openType() == kConsoleHelpPopUp ? popUps->openPopUp() : nullptr;
            },
            [popUps]() { return popUps->isAnimationDone(); }, "OkButton");
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Comes last because it switches the back item and the menu layer's buttons and may start the
    // delayed popup on m_pPopUps.
    CheckForTutorial();
    return true;
}

// The first visit of each console shows its controls, the back key held
// until the help is closed.
void Retro_MenuTopLayer::CheckForTutorial() {
    const char* key = m_pMenuLayer->kind().tutorialKey;
    if (store()->getBoolForKey(key, false)) {
        m_backbutton = false;
        SetEnableUIButtons(true);
        return;
    }
    bridge()->HideBanner();
    SetEnableUIButtons(false);
    m_backbutton = true;
    // The visit counts as soon as the help is scheduled, and the flush writes it out at once, so
    // quitting before the popup appears does not bring it back next time.
    store()->setBoolForKey(key, true);
    store()->flush();
    m_pPopUps->runAction(Sequence::create(DelayTime::create(0.6f),
                                          CallFunc::create([this] { m_pPopUps->LoadPopUp(kConsoleHelpPopUp); }),
                                          nullptr));
}

void Retro_MenuTopLayer::goBackToHome() {
    if (m_bLeaving) return;
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
    Scene* hub = PopUpManager::newHubScene();
    if (!hub) return;
    // Set only once the hub scene exists: if creating it fails, the back button can be tried
    // again, and after success a second press during the slide does nothing.
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}

void Retro_MenuTopLayer::SetEnableUIButtons(bool enable) {
    m_pBack->setEnabled(enable);
    // The popup host knows only the top bar as its owner, so this one call has to cover the back
    // item and the console's buttons together.
    m_pMenuLayer->SetEnableUIButtons(enable);
}

void Retro_MenuTopLayer::EnableDeviceBack(bool enable) { m_pMenuLayer->EnableDeviceBack(enable); }

void Retro_MenuTopLayer::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExitTransitionDidStart();
}

// --- scene ----------------------------------------------------------------------

bool Retro_MenuScene::initMenu(const char* name, Retro_MenuLayer* menu, Retro_MenuTopLayer* top) {
    if (!Scene::init() || !menu || !top) return false;
    setName(name);
    m_pMenu = menu;
    m_pTop = top;
    addConsoleLayers(menu, top, 0);
    // The bar points to the menu layer, so it is listed, and therefore removed, first.
    removeFirstOnEnd(top);
    removeFirstOnEnd(menu);
    return true;
}
