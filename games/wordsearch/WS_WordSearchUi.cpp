/*
 * Builds and animates widgets shared by the word-search screens, as free functions that keep no
 * state of their own. Heights go through respectiveHeight and vertical scales through me_fScaleY,
 * while x values stay in design points. startPulse and stopPulse find each other's work by tag
 * alone: 1 marks the pulse action and also the cover child, 2 the glow running on that cover. Both
 * must therefore be given the same scale and withCover.
 */
#include "games/wordsearch/WS_WordSearchUi.h"

#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/ScaleXY.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_Common.h"

using namespace engine;

namespace wordsearch {

namespace {
// A picture that cannot be loaded becomes an empty sprite, so callers can use the result without a
// null check. The shadow and the pulse cover call Sprite::create directly and are left out
// instead.
Sprite* sprite(const std::string& file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}
}  // namespace

TopBar buildTopBar(Node* parent, const std::function<void(Ref*)>& onAddCoins, const std::function<void(Ref*)>& onBack) {
    TopBar top;
    const float y = respectiveHeight(968.f);
    top.bar = sprite("particle.png");
    top.bar->setName("TopBar");
    top.bar->setColor(me_colorTopBar);
    top.bar->setPosition(Vec2(384.f, y));
    top.bar->setScaleX(12.f);
    top.bar->setScaleY(2.25f * me_fScaleY);
    parent->addChild(top.bar, 1);
    if (Sprite* shadow = Sprite::create("shadow.png")) {
        // The shadow lives in the bar's unscaled space and is stretched along with it. Anchored at
        // its bottom middle, it ends one bar height below the bar: for a height of 32, at y = -32.
        const Size s = top.bar->getContentSize();
        shadow->setAnchorPoint(Vec2(0.5f, 0.f));
        shadow->setPosition(Vec2(s.width / 2.f, -s.height));
        top.bar->addChild(shadow, 1);
    }
    top.coinPlate = sprite("Coins_Back.png");
    top.coinPlate->setName("CoinPlate");
    top.coinPlate->setPosition(Vec2(624.f, y));
    top.coinPlate->setScaleY(me_fScaleY);
    top.coinPlate->setTag(2);
    parent->addChild(top.coinPlate, 1);
    Sprite* coin = sprite("Zandri.png");
    coin->setPosition(Vec2(563.f, y));
    coin->setScaleY(me_fScaleY);
    parent->addChild(coin, 1);
    // The balance is read once, here; a caller that changes it later has to update coinLabel
    // itself.
    const int coins = PlayerController::sharedController()->getCoinCount();
    top.coinLabel = Label::createWithTTF(std::to_string(coins), "Fonts/Oswald.ttf", 30);
    top.coinLabel->setName("CoinLabel");
    top.coinLabel->setColor(Color3B::BLACK);
    top.coinLabel->setPosition(Vec2(627.f, y));
    top.coinLabel->setScaleY(me_fScaleY);
    if (coins > 999999) top.coinLabel->setSystemFontSize(20);
    parent->addChild(top.coinLabel, 2);
    auto* plus = MenuItemImage::create("PlusButton_N.png", "PlusButton_P.png", onAddCoins);
    plus->setName("AddCoinsButton");
    // Half the width is added so that the left edge stays at 540 for any picture: a width of 60
    // puts the centre at 570. The back button keeps its left edge at 20 the same way.
    plus->setPosition(Vec2(540.f + plus->getContentSize().width / 2.f, respectiveHeight(967.5f)));
    plus->setScaleY(me_fScaleY);
    top.addCoins = plus;
    auto* back = MenuItemImage::create("back_normal.png", "back_pressed.png", onBack);
    back->setName("BackButton");
    back->setPosition(Vec2(20.f + back->getContentSize().width / 2.f, y));
    back->setScaleY(me_fScaleY);
    top.back = back;
    return top;
}

CMenuItemImage* smallRedButton(const std::function<void(Ref*)>& callback, const Vec2& pressOffset) {
    return games::filledButton("RedButton3", "RedCollor.png", me_colorButton, pressOffset, callback);
}

CMenuItemImage* bigRedButton(const std::function<void(Ref*)>& callback) {
    return games::filledButton("RedBigButton", "RedFiller.png", me_colorButton, Vec2(0.f, -10.f), callback);
}

// Nothing here looks for a pulse already running, so a second call would add another cover, while
// stopPulse removes one.
void startPulse(CMenuItemImage* button, float s, bool withCover) {
    if (button == nullptr) return;
    // The axes are scaled apart because only y carries me_fScaleY. With s = 0.8 and me_fScaleY =
    // 1.2 the button grows to 0.88 by 1.056 and returns to 0.8 by 0.96; with the pause, one round
    // takes 0.75 s.
    auto* grow = Spawn::create(ScaleX::create(0.25f, 1.1f * s), EaseOut::create(ScaleY::create(0.25f, 1.1f * s * me_fScaleY), 0.25f));
    auto* shrink = Spawn::create(EaseIn::create(ScaleX::create(0.25f, s), 0.5f), ScaleY::create(0.25f, s * me_fScaleY));
    Action* pulse = RepeatForever::create(Sequence::create(grow, shrink, DelayTime::create(0.25f)));
    pulse->setTag(1);
    button->runAction(pulse);
    if (!withCover) return;
    Sprite* cover = Sprite::create("ButtonWhiteCover.png");
    if (cover == nullptr) return;
    cover->setColor(Color3B(254, 191, 57));
    const Size size = button->getContentSize();
    cover->setPosition(Vec2(size.width / 2.f, size.height / 2.f + 5.f));
    cover->setTag(1);
    button->addChild(cover, 0);
    // The closing zero-length tint restores the starting colour, so each round begins alike. A
    // round lasts 0.25 s, three to one round of the pulse.
    Action* glow = RepeatForever::create(Sequence::create(
        Spawn::create(EaseOut::create(TintTo::create(0.25f, 22, 240, 50), 0.9f), EaseIn::create(TintTo::create(0.f, 254, 191, 57), 0.9f)),
        FadeIn::create(0.f), TintTo::create(0.f, 254, 191, 57)));
    glow->setTag(2);
    cover->runAction(glow);
}

void stopPulse(CMenuItemImage* button, float s, bool withCover) {
    if (button == nullptr) return;
    // Stopping leaves the scale wherever the pulse had got to, hence the reset. A button without a
    // pulse keeps the scale it has.
    if (button->getActionByTag(1) != nullptr) {
        button->stopActionByTag(1);
        button->setScaleY(s * me_fScaleY);
        button->setScaleX(s);
    }
    if (!withCover) return;
    if (Node* cover = button->getChildByTag(1)) {
        // A child with tag 1 counts as the cover only while it runs the glow; otherwise it is left
        // in place.
        if (cover->getActionByTag(2) != nullptr) {
            cover->stopActionByTag(2);
            cover->removeFromParentAndCleanup(true);
        }
    }
}

void flyCoins(Node* parent, const Vec2& start, float scale, int amount) {
    if (parent == nullptr) return;
    Sprite* coin = sprite("Zandri.png");
    coin->setName("CoinFlight");
    coin->setScaleX(scale);
    coin->setScaleY(scale * me_fScaleY);
    coin->setPosition(start);
    parent->addChild(coin, 2);
    char text[32];
    // A negative amount brings its own minus sign; zero counts as a gain and shows "+0", rising.
    std::snprintf(text, sizeof text, amount >= 0 ? "+%d" : "%d", amount);
    const float dy = amount >= 0 ? 100.f : -100.f;
    Label* label = Label::createWithTTF(text, "Fonts/Oswald.ttf", 50.f * scale);
    label->setName("CoinFlightAmount");
    label->setAlignment(TextHAlignment::CENTER);
    label->setScaleY(me_fScaleY);
    label->setColor(Color3B::BLACK);
    // Puts the label's right edge against the coin's left edge: for a coin 40 wide at x = 300,
    // scale 1 and a label 60 wide, x is 250 and both edges meet at 280. The label's width is not
    // multiplied by scale because its font size already is.
    const float x = start.x - label->getContentSize().width / 2.f - coin->getContentSize().width * scale / 2.f;
    label->setPosition(Vec2(x, start.y));
    parent->addChild(label, 2);
    // One second of movement, then one of fading, after which the node removes itself and the
    // caller has nothing to clean up. The label runs its own sequence with equal times, which
    // keeps the two side by side.
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(start.x, start.y + dy)), FadeOut::create(1.f), RemoveSelf::create()));
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(x, start.y + dy)), FadeOut::create(1.f), RemoveSelf::create()));
}

}  // namespace wordsearch
