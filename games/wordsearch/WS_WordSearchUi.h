#pragma once
// The screen pieces the word-search screens build alike: the top bar with
// its coin plate, balance and buttons, the small red button, the button
// pulse and the coin flight.

#include <functional>

#include "engine/base/Types.h"

namespace engine {
class Label;
class MenuItem;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class CMenuItemImage;

namespace wordsearch {

struct TopBar {
    engine::Sprite* bar = nullptr;
    engine::Sprite* coinPlate = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::MenuItem* addCoins = nullptr;
    engine::MenuItem* back = nullptr;
};
// Adds the bar, the coin plate, icon and balance to `parent`; the two
// buttons are returned for the caller's menu.
TopBar buildTopBar(engine::Node* parent, const std::function<void(engine::Ref*)>& onAddCoins,
                   const std::function<void(engine::Ref*)>& onBack);

// "RedButton3" with its inlay tinted in the button colour (or `inlay`).
CMenuItemImage* smallRedButton(const std::function<void(engine::Ref*)>& callback, const engine::Vec2& pressOffset);
CMenuItemImage* bigRedButton(const std::function<void(engine::Ref*)>& callback);

// The pulse of a button that asks to be pressed; stopPulse puts its scale back.
void startPulse(CMenuItemImage* button, float scale, bool withCover);
void stopPulse(CMenuItemImage* button, float scale, bool withCover);

// A wallet change shown as a coin and its amount ("+5", "-25") rising (or,
// for a spend, falling) 100 points and fading out.
void flyCoins(engine::Node* parent, const engine::Vec2& start, float scale, int amount);

}  // namespace wordsearch
