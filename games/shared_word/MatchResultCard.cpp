/*
 * Takes one match's result popup through its entry, its stay and its exit, and posts the match's
 * analytics event. show() puts up the dim sprite and the popup and starts the slide in; hide()
 * runs the reverse and ends in remove(), which the destructor also calls. m_bShown and m_bLeaving
 * are not reset once set, so one object serves one match. The slide callbacks capture `this`, so
 * the card has to live until remove() has stopped the popup's actions.
 */
#include "games/shared_word/MatchResultCard.h"

#include "base/Globals.h"
#include "common/TimerClass.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "popups/MGameCompletePopUp.h"

using namespace engine;
using namespace games;

namespace {
// The dim background's opacity behind the card.
constexpr float kDimOpacity = 230.4f;
}  // namespace

MatchResultCard::MatchResultCard(Node* screen, const std::string& dimName) : m_pScreen(screen), m_strDimName(dimName) {}

MatchResultCard::~MatchResultCard() { remove(); }

bool MatchResultCard::show(bool won, int playerRounds, int opponentRounds, const std::function<void()>& closed,
                           const std::function<void()>& entered) {
    if (m_bShown) return false;
    m_bShown = true;
    m_pDim = addDimBackground(m_pScreen, m_strDimName, 3);
    // The reference from `new` is kept beside the one addChild takes, so m_pPopUp stays valid
    // until remove() releases it.
    m_pPopUp = new MGameCompletePopUp(closed, won, playerRounds, opponentRounds);
    m_pPopUp->setPosition(Vec2(-384.f, 512.f));
    m_pPopUp->setScaleX(1.05f);
    m_pPopUp->setScaleY(1.05f * me_fScaleY);
    m_pScreen->addChild(m_pPopUp, 4);
    // The cast drops the fraction, so the fade ends at 230 of 255.
    m_pDim->runAction(FadeTo::create(0.2f, static_cast<uint8_t>(kDimOpacity)));
    me_bAds = TimerClass::getInstance()->IsAdsEnabled();
    const bool ads = me_bAds;
    MGameCompletePopUp* popup = m_pPopUp;
    popup->runAction(popUpSlide(
        true, []() { playSound("Sound/sfx_transition.mp3"); },
        [this, popup, ads, entered]() {
            m_bEntered = true;
            popup->setNativeAdsVisible(ads);
            if (entered) entered();
        }));
    return true;
}

void MatchResultCard::hide(const std::function<void()>& gone) {
    if (m_bLeaving || m_pPopUp == nullptr) return;
    m_bLeaving = true;
    m_bEntered = false;
    if (Sprite* dim = m_pDim) {
        fadeOutDim(dim, [this, dim]() {
            if (m_pDim == dim) removeDim();
        });
    }
    m_pPopUp->m_bIsButtonPressed = true;
    m_pPopUp->setNativeAdsVisible(false);
    // Ends a slide in that is still running, so its end callback cannot set m_bEntered or show the
    // ads on a leaving card.
    m_pPopUp->stopAllActions();
    m_pPopUp->runAction(popUpSlide(false, []() { playSound("Sound/sfx_transition.mp3"); }, [this, gone]() {
        remove();
        if (gone) gone();
    }));
}

void MatchResultCard::remove() {
    if (m_pPopUp != nullptr) {
        MGameCompletePopUp* popup = m_pPopUp;
        // Cleared before the teardown, so a nested or second call finds null and does not release
        // twice.
        m_pPopUp = nullptr;
        popup->stopAllActions();
        popup->removeFromParentAndCleanup(true);
        popup->release();
    }
}

void MatchResultCard::removeDim() {
    if (m_pDim == nullptr) return;
    m_pDim->removeFromParentAndCleanup(true);
    m_pDim = nullptr;
}

void postMatchCompletion(const std::string& prefix, const std::string& result, int stake, bool won,
                         const std::string& earnedKey) {
    FirEvent event;
    event.name = prefix + me_Language + "Multiplayer";
    event.k[0] = "Result";
    event.v[0] = result;
    event.k[1] = "EntryFee";
    event.v[1] = std::to_string(stake);
    event.nk[2] = earnedKey;
    // A won stake of 50 reports 100, a lost one 0.
    event.nv[2] = won ? 2 * stake : 0;
    event.value = stake;
    event.hasValue = true;
    post(event);
}
