/*
 * Builds a level on the map from child nodes and turns taps on it into a callback, and does the
 * same for a button that can turn and fade. A level passes through create, initWithName and
 * setHeaderNode; the last makes the pieces, and refreshes them when updateNode brings a new
 * status. That status decides the pictures, the moving marks of the current level and whether a
 * tap reaches the callback. A null child pointer means the piece is not there, so removing one
 * also clears its pointer.
 */
#include "games/wordhunt/progression/ProgressionMapNodes.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;
using games::picture;

namespace {

void playEffect(const char* file) {
    if (me_bSound) AudioEngine::getInstance()->playEffect(file);
}

Label* oswald(const std::string& text, float size, const Color4B& colour) {
    Label* label = Label::createWithTTF(text, "Fonts/Oswald.ttf", size, Size::ZERO, TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    label->setTextColor(colour);
    return label;
}

}  // namespace

// ---- a level on the map --------------------------------------------------------------

const char* MapUnitNode::normalPicture(LevelStatus status) {
    // Locked has no case of its own and takes the default picture, as would a value outside the
    // enum.
    switch (status) {
        case LevelStatus_Completed: return "ProgressionMap/CompletedLocation_Normal.png";
        case LevelStatus_Current: return "ProgressionMap/CurrentLocation_Normal.png";
        default: return "ProgressionMap/UnlockedLocation_Normal.png";
    }
}

const char* MapUnitNode::pressedPicture(LevelStatus status) {
    switch (status) {
        case LevelStatus_Completed: return "ProgressionMap/CompletedLocation_Pressed.png";
        case LevelStatus_Current: return "ProgressionMap/CurrentLocation_Pressed.png";
        default: return "ProgressionMap/UnlockedLocation_Pressed.png";
    }
}

MapUnitNode* MapUnitNode::create(LevelStatus status, int levelNumber, int levelCount, const std::string& levelName,
                                 bool leftSide, std::function<void(int)> onTap, bool dashed) {
    auto* node = new MapUnitNode(status, levelNumber, levelCount, leftSide, std::move(onTap));
    // initWithName can fail, which the constructor has no way to report; the half-built node is
    // then deleted here and the caller gets null.
    if (!node->initWithName(levelName, dashed)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

MapUnitNode::MapUnitNode(LevelStatus status, int levelNumber, int levelCount, bool leftSide,
                         std::function<void(int)> onTap)
    : m_eStatus(status),
      m_iLevelNumber(levelNumber),
      m_iLevelCount(levelCount),
      m_bLeftSide(leftSide),
      m_OnTap(std::move(onTap)) {}

MapUnitNode::~MapUnitNode() = default;

bool MapUnitNode::initWithName(const std::string& levelName, bool dashed) {
    if (!Node::init()) return false;
    setName("MapUnitNode");
    // The order matters. setDashedLine stores its flag even without a curve, so a curve made after
    // it would stay solid and a repeated request for dashes would be ignored. The name label
    // further down reads the button's y, so setHeaderNode has to run before it.
    setPathCurve();
    setDashedLine(dashed);
    setHeaderNode(m_eStatus);
    // A name that is only the level's number would repeat the button's.
    m_pNameLabel = oswald(levelName == std::to_string(m_iLevelNumber) ? std::string() : levelName, 50.f,
                          Color4B::WHITE);
    m_pNameLabel->setName("LevelName");
    // The anchor is the outer edge, so a name of any length grows towards the middle: from -200
    // rightwards on the left side, from 200 leftwards on the right.
    m_pNameLabel->setAnchorPoint(m_bLeftSide ? Vec2(0.f, 0.5f) : Vec2(1.f, 0.5f));
    m_pNameLabel->setPosition(Vec2(m_bLeftSide ? -200.f : 200.f, m_pHeaderButton->getPositionY()));
    addChild(m_pNameLabel, 5);
    return true;
}

void MapUnitNode::setPathCurve() {
    // The first level gets no curve, which is why setDashedLine has to check for null.
    if (m_iLevelNumber == 1 || m_pPathCurve != nullptr) return;
    m_pPathCurve = picture("ProgressionMap/S_Curve.png");
    m_pPathCurve->setName("PathCurve");
    m_pPathCurve->setPosition(Vec2::ZERO);
    m_pPathCurve->setScaleX(m_bLeftSide ? 1.f : -1.f);
    if (m_iLevelNumber == m_iLevelCount) m_pPathCurve->setPositionY(-64.f * me_fScaleY);
    addChild(m_pPathCurve, 0);
}

void MapUnitNode::setDashedLine(bool dashed) {
    // m_bDashed starts false to match the solid picture setPathCurve loads.
    if (dashed == m_bDashed) return;
    if (m_pPathCurve != nullptr) {
        m_pPathCurve->setTexture(dashed ? "ProgressionMap/Dotted_SCurve.png" : "ProgressionMap/S_Curve.png");
    }
    m_bDashed = dashed;
}

void MapUnitNode::setHeaderNode(LevelStatus status) {
    Sprite* normal = picture(normalPicture(status));
    Sprite* pressed = picture(pressedPicture(status));
    if (m_pHeaderButton != nullptr) {
        m_pHeaderButton->setNormalImage(normal);
        m_pHeaderButton->setSelectedImage(pressed);
    } else {
        // The holder keeps depth 1, between the curve at 0 and the menu at 2, so a pulse circle
        // added later still lies behind the button.
        m_pPulseHolder = Node::create();
        addChild(m_pPulseHolder, 1);
        m_pHeaderButton = MenuItemSprite::create(normal, pressed, [this](Ref*) { onHeaderPressed(); });
        m_pHeaderButton->setName("Level_" + std::to_string(m_iLevelNumber));
        Menu* menu = Menu::create(m_pHeaderButton, nullptr);
        menu->setPosition(Vec2::ZERO);
        addChild(menu, 2);
    }
    const std::string number = std::to_string(m_iLevelNumber);
    if (m_pNumberLabel == nullptr) {
        // The number stands on the map's sky or hills, light in places:
        // a night-blue disc under it is the ground its white reads on.
        m_pNumberBadge = picture("Solid_circle.png");
        m_pNumberBadge->setName("LevelNumberBadge");
        m_pNumberBadge->setColor(Color3B(25, 45, 75));
        m_pNumberBadge->setOpacity(230);
        addChild(m_pNumberBadge, 3);
        m_pNumberLabel = oswald(number, 60.f, Color4B::WHITE);
        m_pNumberLabel->setName("LevelNumber");
        addChild(m_pNumberLabel, 3);
    } else {
        m_pNumberLabel->setString(number);
    }
    // Level 7 keeps the 60 the label was made with, 42 gets 50 and 100 gets 40. The size has to be
    // settled before the label is measured for its disc below.
    if (m_iLevelNumber > 99) {
        m_pNumberLabel->setSystemFontSize(40.f);
    } else if (m_iLevelNumber >= 10) {
        m_pNumberLabel->setSystemFontSize(50.f);
    }

    const float buttonHeight = m_pHeaderButton->getContentSize().height;
    Vec2 at(m_bLeftSide ? -265.f : 265.f, 207.f);
    // With a button 100 high, the last level stands at 207 - 30 = 177. The first level is tested
    // before the last, so the only level of a one-level map stands at 100.
    if (m_iLevelNumber == 1) {
        at.y = 100.f;
    } else if (m_iLevelNumber == m_iLevelCount) {
        at.y = 207.f - 0.3f * buttonHeight;
    }
    if (status != LevelStatus_Current) {
        // Clearing the pointers makes a later return to Current build both marks afresh instead of
        // reaching for removed nodes.
        if (m_pLocatorIcon != nullptr) m_pLocatorIcon->removeFromParentAndCleanup(true);
        if (m_pPulseCircle != nullptr) m_pPulseCircle->removeFromParentAndCleanup(true);
        m_pLocatorIcon = nullptr;
        m_pPulseCircle = nullptr;
    } else {
        if (m_pLocatorIcon == nullptr) {
            m_pLocatorIcon = picture("ProgressionMap/LocatorIcon.png");
            m_pLocatorIcon->setName("LocatorIcon");
            m_pLocatorIcon->setAnchorPoint(Vec2(0.5f, 0.f));
            m_pLocatorIcon->setPosition(at);
            const Vec2 lift(0.f, 0.6f * buttonHeight);
            // The two moves cancel out, so the icon does not drift however often they repeat.
            m_pLocatorIcon->runAction(RepeatForever::create(Sequence::create(
                EaseBounceIn::create(MoveBy::create(1.f, lift)), EaseBounceOut::create(MoveBy::create(1.f, -lift)))));
            addChild(m_pLocatorIcon, 4);
        }
        if (m_pPulseCircle == nullptr) {
            m_pPulseCircle = picture("ProgressionMap/WhiteCircle.png");
            m_pPulseCircle->setName("PulseCircle");
            m_pPulseCircle->setColor(Color3B(30, 144, 255));
            m_pPulseCircle->setOpacity(128);
            // A round lasts 1.4 seconds: the circle grows to 1.6 for 0.7, fading out in the second
            // half of that, then shrinks to 0.9 for 0.7 and is back at opacity 128 halfway
            // through.
            m_pPulseCircle->runAction(RepeatForever::create(Sequence::create(
                Spawn::create(ScaleTo::create(0.7f, 1.6f),
                              Sequence::create(DelayTime::create(0.35f), FadeTo::create(0.35f, 0))),
                Spawn::create(ScaleTo::create(0.7f, 0.9f), FadeTo::create(0.35f, 128)))));
            m_pPulseHolder->addChild(m_pPulseCircle);
        }
    }

    m_pHeaderButton->setPosition(at);
    // The number stands under its button, whose tick, star or lock it would
    // otherwise cover, on its disc. The
    // first level's button is the lowest, over the map's progress bar: its
    // number stands low on the button's inner side, under the way that
    // arrives there.
    const float buttonWidth = m_pHeaderButton->getContentSize().width;
    // With a 100 by 100 button, a first level on the left has its button at (-265, 100) and its
    // number at (-190, 65). A middle level's number stands at y 207 - 88 = 119.
    m_pNumberLabel->setPosition(m_iLevelNumber == 1
                                    ? at + Vec2((m_bLeftSide ? 1.f : -1.f) * (0.5f * buttonWidth + 25.f),
                                                -0.35f * buttonHeight)
                                    : at - Vec2(0.f, 0.5f * buttonHeight + 38.f));
    const Size digits = m_pNumberLabel->getContentSize();
    // The 0.7 of the height is a lower limit that keeps the disc from shrinking under a narrow
    // digit. Digits 30 wide and 70 high give 49 + 20 = 69, so a disc picture 100 wide is scaled to
    // 0.69.
    const float across = std::max(digits.width, 0.7f * digits.height) + 20.f;
    m_pNumberBadge->setPosition(m_pNumberLabel->getPosition());
    m_pNumberBadge->setScale(across / m_pNumberBadge->getContentSize().width);
    if (m_pPulseCircle != nullptr) m_pPulseCircle->setPosition(at);
}

// setHeaderNode does not store the status it draws, so it is stored here. Calling setHeaderNode
// directly changes the look but not the tap, since onHeaderPressed reads m_eStatus.
void MapUnitNode::updateNode(LevelStatus status, bool dashed) {
    if (status != m_eStatus) {
        setHeaderNode(status);
        m_eStatus = status;
    }
    setDashedLine(dashed);
}

// Taps on a locked level are counted too, because the counter is sent before the lock is checked;
// the callback is reached only from a level that is not locked.
void MapUnitNode::onHeaderPressed() {
    PlayerController* counters = PlayerController::sharedController();
    switch (m_eStatus) {
        case LevelStatus_Completed: counters->sendProgressionButtonCounter("tap_completed_level"); break;
        case LevelStatus_Current: counters->sendProgressionButtonCounter("tap_current_level"); break;
        default: counters->sendProgressionButtonCounter("tap_locked_level"); break;
    }
    if (m_eStatus == LevelStatus_Locked) {
        playEffect("Sound/map_locked_level_clicked.mp3");
        return;
    }
    playEffect("Sound/map_cleared_level_clicked.mp3");
    if (m_OnTap) m_OnTap(m_iLevelNumber);
}

// ---- locate me ---------------------------------------------------------------------

LocateMeButton* LocateMeButton::create(std::function<void()> onPress) {
    auto* button = new LocateMeButton(std::move(onPress));
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

LocateMeButton::LocateMeButton(std::function<void()> onPress) : m_OnPress(std::move(onPress)) {}

LocateMeButton::~LocateMeButton() = default;

bool LocateMeButton::init() {
    if (!Node::init()) return false;
    setName("LocateMeButton");
    m_pButton = MenuItemSprite::create(picture("ProgressionMap/LocateMe_Normal.png"),
                                       picture("ProgressionMap/LocateMe_Pressed.png"), [this](Ref*) {
                                           if (m_OnPress) m_OnPress();
                                       });
    m_pButton->setName("LocateMe");
    m_pButton->setScaleY(me_fScaleY);
    // Seen only once it has been hidden and shown again.
    m_pButton->setOpacity(0);
    Menu* menu = Menu::create(m_pButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

// Moves the button inside its menu and leaves this node where it is, so the place has to be read
// from getButton.
void LocateMeButton::setPosition(const Vec2& position) {
    if (m_pButton != nullptr) m_pButton->setPosition(position);
}

// Leaves m_bShown alone, so the next show or hide that changes the state overrides this setting.
void LocateMeButton::setEnabled(bool enabled) {
    if (m_pButton != nullptr) m_pButton->setEnabled(enabled);
}

void LocateMeButton::setDirection(bool up) {
    // m_bUp starts true, so the unrotated picture counts as pointing up.
    if (up == m_bUp) return;
    m_bUp = up;
    m_pButton->runAction(RotateTo::create(m_fFadeTime, up ? 0.f : 180.f));
}

void LocateMeButton::show() {
    if (m_bShown) return;
    // The flag turns at once while the fade takes 0.4 seconds, so repeated calls do not pile up
    // actions.
    m_bShown = true;
    m_pButton->setEnabled(true);
    m_pButton->runAction(FadeTo::create(m_fFadeTime, 255));
}

void LocateMeButton::hide() {
    if (!m_bShown) return;
    m_bShown = false;
    // Taps are refused from the start of the fade, not from its end.
    m_pButton->setEnabled(false);
    m_pButton->runAction(FadeTo::create(m_fFadeTime, 0));
}
