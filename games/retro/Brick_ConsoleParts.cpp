#include "games/retro/Brick_ConsoleParts.h"

#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

using namespace engine;

Sprite* Brick_placeSprite(Node* parent, const std::string& file, const Vec2& at, int z, float scaleY) {
    Sprite* s = Sprite::create(file);
    s->setPosition(at);
    s->setScaleY(scaleY);
    parent->addChild(s, z);
    return s;
}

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

CMenuItemImage* Brick_soundItem(const ccMenuCallback& callback) {
    CMenuItemImage* item = CMenuItemImage::create("Speaker.png", "Speaker.png", callback, Vec2(0, 0));
    item->setName("BrickSound");
    item->setPosition(Vec2(364, 552));
    item->setScale(0.7f);
    return item;
}

Label* Brick_soundLabel(Node* parent) {
    Label* label = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25.f);
    label->enableBold();
    label->setPosition(Vec2(414, 552));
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
    const Color3B colour = on || !tintFollowsSound ? Color3B(225, 208, 20) : Color3B(165, 163, 32);
    item->setColor(colour);
    label->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
}
