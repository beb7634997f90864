/*
 * Thin forwards give the word-connect screens the breadcrumbs, sounds, translations, height rule
 * and interstitial clock kept in the games namespace. Only the ad check and the coin panel add
 * steps of their own: the check restarts the clock it reads, and the panel reads the balance once,
 * while it is built.
 */
#include "games/wordconnect/WC_Common.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "games/shared_word/ModeCommon.h"

namespace wordconnect {

void breadcrumb(const std::string& tag, const std::string& method) { games::breadcrumb(tag, method); }

void playSound(const std::string& file) { games::playSound(file); }

float getRespectiveHeight(float y) { return games::respectiveHeight(y); }

std::string text(const std::string& tag) { return games::tr(tag); }

// The shared interstitial clock of the games: it keeps its spacing across
// midnight, which a plain difference of day times does not.
bool DidShowAd() {
    // A true result also restarts the clock, so callers test their other conditions first: asking
    // without then showing an ad would use up the turn.
    if (!games::interstitialDue()) return false;
    resetAdTime();
    return true;
}

void resetAdTime() { games::resetInterstitialClock(); }

}  // namespace wordconnect

namespace wordconnect {

void postSpentHint(const std::string& gameMode) { games::postSpentHint("WordConnect", gameMode); }

CoinPanel addCoinPanel(engine::Node* parent, float coinX, float bigSize, const std::string& labelName) {
    using engine::Vec2;
    CoinPanel panel;
    const float y = getRespectiveHeight(968.f);
    panel.back = games::picture("Coins_Back.png");
    panel.back->setPosition(Vec2(624.f, y));
    panel.back->setScaleY(me_fScaleY);
    parent->addChild(panel.back, 1, 2);
    engine::Sprite* coin = games::picture("Zandri.png");
    coin->setPosition(Vec2(coinX, y));
    coin->setScaleY(me_fScaleY);
    parent->addChild(coin, 1);
    const int balance = PlayerController::sharedController()->getCoinCount();
    // A balance of 999999 still gets size 30, while 1000000 takes bigSize. A later change of the
    // label's text does not repeat this choice.
    panel.label = games::ttfLabel(std::to_string(balance), balance > 999999 ? bigSize : 30.f);
    panel.label->setName(labelName);
    panel.label->setColor(engine::Color3B::BLACK);
    panel.label->setPosition(Vec2(627.f, y));
    panel.label->setScaleY(me_fScaleY);
    parent->addChild(panel.label, 2);
    return panel;
}

}  // namespace wordconnect
