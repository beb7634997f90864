/*
 * Builds the parts that the console screens share and ties a game's own keys to its callbacks.
 * Sprites and labels go straight to a parent node, which owns them, while keys come back
 * unattached for a menu to take. Retro_GameKeys::build has to run before its other methods,
 * because they use the pointers and the console kind it stores. A sound change takes one path:
 * toggleSound refreshes soundIsOn, and showSound redraws the marks, key and label from it.
 */
#include "games/retro/Brick_ConsoleParts.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/Retro_Console.h"
#include "platform/InterfaceManager.h"

using namespace engine;

// scaleY stretches the vertical axis only. A later setScale on the returned sprite replaces it on
// both axes.
Sprite* Brick_placeSprite(Node* parent, const std::string& file, const Vec2& at, int z, float scaleY) {
    Sprite* s = Sprite::create(file);
    s->setPosition(at);
    s->setScaleY(scaleY);
    parent->addChild(s, z);
    return s;
}

// The tint lies at z -2, so bodyZ and screenZ must be above that or the backdrop covers the
// console.
void Brick_buildConsoleBody(Node* layer, int bodyZ, int screenZ) {
    Sprite* tint = Brick_placeSprite(layer, "particle.png", Vec2(384, 1125), -2);
    tint->setColor(Color3B(79, 90, 119));
    tint->setScaleX(12.f);
    tint->setScaleY(16.25f);
    Brick_placeSprite(layer, "base.png", Vec2(384, 967), bodyZ);
    Brick_placeSprite(layer, "Screen2.png", Vec2(383, 968), screenZ);
}

CMenuItemImage* Brick_consoleButton(const std::string& name, const Vec2& at, const ccMenuCallback& callback) {
    CMenuItemImage* item = CMenuItemImage::create(name + "_N.png", name + "_P.png", callback, Vec2(0, -5));
    item->setName(name);
    item->setPosition(at);
    return item;
}

// Both states begin with the speaker picture; Brick_showSound puts in the one that matches the
// setting.
CMenuItemImage* Brick_soundItem(const ccMenuCallback& callback) {
    CMenuItemImage* item = CMenuItemImage::create("Speaker.png", "Speaker.png", callback, Vec2(0, 0));
    item->setName("BrickSound");
    item->setPosition(Vec2(364, 552));
    item->setScale(0.7f);
    return item;
}

// The label is created without text and shows nothing until Brick_showSound fills it in.
Label* Brick_soundLabel(Node* parent) {
    Label* label = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25.f);
    label->setName("SoundCaption");
    label->enableBold();
    // The caption starts just right of the speaker key (56 wide at 364), so
    // that a long word ("on" in Tamil or Malayalam) runs away from the key,
    // not over it.
    label->setAnchorPoint(Vec2(0.f, 0.5f));
    label->setPosition(Vec2(398, 552));
    parent->addChild(label, 5);
    return label;
}

void Brick_showSound(bool on, Sprite* onMark, Sprite* offMark, CMenuItemImage* item, Label* label,
                     bool tintFollowsSound) {
    onMark->setVisible(on);
    offMark->setVisible(!on);
    label->setString(
        LanguageTranslator::getInstance()->getTranslatorStringWithTag(on ? "Brick_SoundOn" : "Brick_SoundOff"));
    const std::string image = on ? "Speaker.png" : "Mute.png";
    item->setNormalImage(Sprite::create(image));
    item->setSelectedImage(Sprite::create(image));
    // The dim colour needs both conditions: sound off and tintFollowsSound true. With sound off
    // and tintFollowsSound false, the key stays at (225, 208, 20) and the marks, picture and text
    // alone tell the state.
    const Color3B colour = on || !tintFollowsSound ? Color3B(225, 208, 20) : Color3B(165, 163, 32);
    item->setColor(colour);
    label->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
}

// Both marks share one spot and start visible, so Brick_showSound must run afterwards to hide one
// of them.
void Brick_placeSoundMarks(Node* layer, const Retro_ConsoleKind& kind, Sprite*& onMark, Sprite*& offMark) {
    if (kind.snake) {
        onMark = Brick_placeSprite(layer, "Sound12.png", Vec2(520, 815), 4);
        offMark = Brick_placeSprite(layer, "Sound22.png", Vec2(520, 815), 4);
        onMark->setScale(0.5f);
        offMark->setScale(0.5f);
    } else {
        onMark = Brick_placeSprite(layer, "Sound12.png", Vec2(520, 805), 4, me_fScaleY);
        offMark = Brick_placeSprite(layer, "Sound22.png", Vec2(520, 805), 4, me_fScaleY);
    }
}

void Retro_addDisplayCaptions(engine::Node* layer) {
    struct Caption {
        const char* name;
        const char* tag;
        float y;  // the display's digits stand at this height
    };
    const Caption captions[] = {{"ScoreCaption", "Score", 1232.f},
                                {"HighScoreCaption", "Best", 1164.f},
                                {"LevelCaption", "ConsoleLevel", 931.f},
                                {"SpeedCaption", "ConsoleSpeed", 856.f}};
    for (const Caption& c : captions) {
        engine::Label* label = engine::Label::createWithSystemFont(
            LanguageTranslator::getInstance()->getTranslatorStringWithTag(c.tag), "Fonts/Oswald.ttf", 22.f,
            engine::Size(130.f, 30.f), engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM);
        // A long translation is made smaller to fit the fixed 130 x 30 box instead of running out
        // of it.
        label->setOverflow(engine::Label::Overflow::SHRINK);
        label->setName(c.name);
        label->setTextColor(engine::Color4B(196, 202, 188, 255));
        // Right-aligned with the digits' right end (the sixth digit's edge,
        // 600), just above them: further right, a long word (TAMIL's
        // மதிப்பெண்) ran onto the glass's rim. Its box starts clear of the
        // LED field's right edge (468).
        label->setAnchorPoint(engine::Vec2(1.f, 0.f));
        // The anchor is the box's bottom right corner, so a box ending at 600 begins at 470, two
        // points clear of the LED field. The score caption, for example, has its bottom at 1232 +
        // 18 = 1250.
        label->setPosition(engine::Vec2(600.f, c.y + 18.f));
        layer->addChild(label, 3);
    }
}

void Retro_playKeySounds(const Retro_ConsoleKind& kind) {
    Retro_playSound(kind, "MOVE_SOUND.mp3");
    Retro_playSound(kind, "PHYSICAL_BUTTON_SOUND.mp3");
}

// --- a game's own keys ------------------------------------------------------------

void Retro_GameKeys::build(Node* layer, const Retro_ConsoleKind& kind, CMenuItemImage* first,
                           const Actions& actions) {
    // Only the address is kept, so the kind must outlive these keys; showPaused, toggleSound and
    // stopGame read it later.
    m_kind = &kind;
    Brick_placeSoundMarks(layer, kind, soundOn, soundOff);
    // Each callback holds its own copy of the action, so `actions` may be a temporary. All four
    // actions must be set, because calling an empty std::function throws.
    stop = Brick_consoleButton("BrickStop", Vec2(629.5f, 552), [f = actions.stop](Ref*) { f(); });
    pause = Brick_consoleButton("BrickPause", Vec2(138.5f, 552), [f = actions.pause](Ref*) { f(); });
    resume = Brick_consoleButton("BrickResume", Vec2(138.5f, 552), [f = actions.resume](Ref*) { f(); });
    // Resume lies exactly on Pause, so only one of them may be visible; a freshly built set of
    // keys offers Pause.
    resume->setVisible(false);
    pausedSign = Brick_placeSprite(layer, "Paused2.png", Vec2(555, 735), 4, kind.snake ? 1.f : me_fScaleY);
    pausedSign->setVisible(false);
    soundIsOn = Retro_soundOn(kind);
    sound = Brick_soundItem([f = actions.sound](Ref*) { f(); });
    soundLabel = Brick_soundLabel(layer);
    std::vector<MenuItem*> items;
    if (first) items.push_back(first);
    for (MenuItem* item : {static_cast<MenuItem*>(pause), static_cast<MenuItem*>(stop),
                           static_cast<MenuItem*>(sound), static_cast<MenuItem*>(resume)})
        items.push_back(item);
    menu = Menu::createWithArray(items);
    menu->setPosition(Vec2(0, 0));
    layer->addChild(menu, 4);
    if (soundIsOn) Retro_playSound(kind, "NEW_LEVEL.mp3");
    showSound();
}

// Changes the display and the stored flag only; nothing here halts or restarts the game itself.
void Retro_GameKeys::showPaused(bool paused) {
    pausedSign->setVisible(paused);
    pause->setVisible(!paused);
    resume->setVisible(paused);
    UserDefault::getInstance()->setBoolForKey(m_kind->pauseKey, paused);
}

void Retro_GameKeys::toggleSound() {
    // The new state is taken from the switch's answer, not flipped here, so the display follows
    // what the switch reports.
    soundIsOn = Retro_toggleSound(*m_kind);
    showSound();
}

void Retro_GameKeys::showSound() { Brick_showSound(soundIsOn, soundOn, soundOff, sound, soundLabel); }

// Submits the stored best, or 0 when none is stored, not the score of the game being left. With a
// null hud the score is still submitted, but the screen does not change.
void Retro_GameKeys::stopGame(Retro_PopUpOwner* hud) {
    Retro_playKeySounds(*m_kind);
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->SubmitScore(
        m_kind->leaderboard, UserDefault::getInstance()->getIntegerForKey(m_kind->highScoreKey, 0));
    if (hud) hud->gotoMainMenu();
}

// `keys` is asked again for each touch, so a change of the active keys takes effect within the
// same list. A key hears of a lifted finger only if it is still among those returned then. The
// returned pointers must stay valid while the inner loop runs.
void Retro_listenForKeyTouches(Node* layer, std::function<std::vector<Retro_ConsoleButton*>()> keys) {
    auto* touches = EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [keys](const std::vector<Touch*>& list, Event*) {
        for (Touch* t : list)
            for (Retro_ConsoleButton* b : keys()) b->OnTouchBegan(t->getID(), t->getLocation());
    };
    auto ended = [keys](const std::vector<Touch*>& list, Event*) {
        for (Touch* t : list)
            for (Retro_ConsoleButton* b : keys()) b->OnTouchEnded(t->getID());
    };
    touches->onTouchesEnded = ended;
    // A cancelled touch counts as lifted; otherwise a key could stay held after the system takes
    // the touch away.
    touches->onTouchesCancelled = ended;
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
}
