#pragma once
// Small services every word-connect screen uses.

#include <string>

namespace wordconnect {

// The crash-log breadcrumb: class label and operation.
void breadcrumb(const std::string& tag, const std::string& method);
// Plays an effect while the sound is on.
void playSound(const std::string& file);
// A design y measured from the top of the 1024-point height, placed for
// the frame's height.
float getRespectiveHeight(float y);
// The translation of a tag in the current language.
std::string text(const std::string& tag);
// The word-connect interstitial clock: the shared spacing rule.
bool DidShowAd();
void resetAdTime();

// The analytics event of a hint used in a mode ("WordConnect_Quest", ...).
void postSpentHint(const std::string& gameMode);

}  // namespace wordconnect

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace wordconnect {

// The coin panel of a top bar (its back at tag 2, the coin, the balance in
// black at z 2); the balance's font is `bigSize` above 999999 coins.
struct CoinPanel {
    engine::Sprite* back = nullptr;
    engine::Label* label = nullptr;
};
CoinPanel addCoinPanel(engine::Node* parent, float coinX, float bigSize, const std::string& labelName);

}  // namespace wordconnect
