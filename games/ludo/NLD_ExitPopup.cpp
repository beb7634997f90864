/*
 * Runs a yes-or-no popup that is built once and shown many times. show clears both flags and
 * slides it in; either button goes through answer, which slides it out and reports to the callback
 * when the slide has ended. m_leaving blocks presses during the slide and m_answered blocks them
 * from then until the next show, so each show gives at most one answer.
 */
#include "games/ludo/NLD_ExitPopup.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/ui/ImageView.h"
#include "games/shared_word/ModeCommon.h"

namespace ludo {

using engine::Size;
using engine::Vec2;

namespace {
using games::tr;
}  // namespace

NLD_ExitPopup* NLD_ExitPopup::create(std::function<void(bool)> onAnswer) {
    auto* popup = new NLD_ExitPopup();
    popup->m_onAnswer = std::move(onAnswer);
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool NLD_ExitPopup::init() {
    if (!initPopup()) {
        return false;
    }
    setName("NLD_ExitPopup");
    auto* body = engine::Sprite::create("Popupbg.png");
    body->setColor(me_colorPopup);
    m_content->addChild(body);
    // Kept as a member because setNativeAdsVisible sizes the ad from it later; init has to come
    // before show.
    m_body = body->getContentSize();
    const float W = m_body.width, H = m_body.height;
    auto* header = engine::Sprite::create("PopupbgTop.png");
    header->setColor(me_colorPopupTop);
    header->setAnchorPoint(Vec2(0.5f, 1.f));
    header->setPosition(Vec2(0.f, 0.5f * H));
    m_content->addChild(header);
    auto* title = text(tr("ExitShare"), 45.f);
    title->enableBold();
    title->setAnchorPoint(Vec2(0.5f, 1.f));
    title->setPosition(Vec2(0.f, 0.48f * H));
    m_content->addChild(title, 1);
    // The question keeps to its band, between the header's foot and the
    // tip's band: a long one (TAMIL's three lines) is drawn smaller there
    // rather than over the header.
    constexpr float kTipBand = 0.53f, kTipAt = -0.05f;
    const float headerFoot = 0.5f * H - header->getContentSize().height;
    const float bandTop = (kTipAt + 0.5f * kTipBand) * H;
    // With a body 1000 high and a header of 100, the header's foot is at 400 and the tip band's
    // top at (-0.05 + 0.265) * 1000 = 215, leaving 400 - 215 - 12 = 173, which the label's limit
    // cuts to 150. The floor of 40 keeps the box usable when a tall header leaves little or
    // negative room.
    const float room = std::max(40.f, headerFoot - bandTop - 12.f);
    auto* notice = text(tr("ExitNotification"), 38.f, Size(0.9f * W, std::min(150.f, room)));
    notice->setName("LudoExitQuestion");
    notice->setOverflow(engine::Label::Overflow::SHRINK);
    notice->setPosition(Vec2(0.f, 0.5f * (headerFoot + bandTop)));
    m_content->addChild(notice, 1);
    addGameTip(kTipBand, kTipAt, 28.f);

    CMenuItemImage* yes = getButtonMadeSmall([this](engine::Ref*) { yesButtonPressed(); });
    addButtonFace(yes, "", tr("Yes"));
    yes->setName("LudoExitYes");
    yes->setPosition(Vec2(-130.f, -0.4f * H));
    CMenuItemImage* no = getButtonMadeSmall([this](engine::Ref*) { noButtonPressed(); });
    addButtonFace(no, "", tr("No"));
    no->setName("LudoExitNo");
    no->setPosition(Vec2(130.f, -0.4f * H));
    m_yes = yes;
    m_no = no;
    auto* menu = engine::Menu::create(yes, no);
    menu->setPosition(Vec2(0.f, 0.f));
    m_content->addChild(menu, 4);
    me_bShowAds = true;
    setVisible(false);
    return true;
}

void NLD_ExitPopup::show() {
    playTransition();
    setVisible(true);
    setNativeAdsVisible(true);
    // The last answer left this true; without the reset both buttons would be dead on a second
    // show.
    m_answered = false;
    m_leaving = false;
    slideInReadied(nullptr);
}

void NLD_ExitPopup::hide(const std::function<void()>& done) {
    playTransition();
    // The ad is taken down as the slide starts, not when it ends.
    setNativeAdsVisible(false);
    slideOut(done);
}

void NLD_ExitPopup::yesButtonPressed() { answer(true); }

void NLD_ExitPopup::noButtonPressed() { answer(false); }

void NLD_ExitPopup::answer(bool leave) {
    if (m_answered || m_leaving) {
        return;
    }
    // Set before the slide begins, so that a press on the other button meanwhile returns at the
    // check above.
    m_leaving = true;
    playClick();
    hide([this, leave]() {
        // The flags and the resting place are settled before the callback runs: isAnswered is
        // already true inside it, and a show called from there is not undone by these steps.
        m_answered = true;
        m_leaving = false;
        if (!leave) {
            // The game goes on: the popup waits off screen for its next show.
            m_content->setPosition(Vec2(-engine::Director::getInstance()->getWinSize().width, 0.f));
            setVisible(false);
        }
        if (m_onAnswer) m_onAnswer(leave);
    });
}

void NLD_ExitPopup::setNativeAdsVisible(bool visible) {
    if (!visible) {
        hideNativeAd();
        return;
    }
    const float W = m_body.width;
    // The ad's size follows the body's width, a width of 600 giving 564 by 420 for the first size,
    // but its position is fixed.
    showNativeAd(Vec2(375.f, 475.f), Size(0.94f * W, 0.7f * W), Size(0.9f * W, 0.7f * W), NATIVE_AD_EXIT_SHARE_POPUP);
}

}  // namespace ludo
