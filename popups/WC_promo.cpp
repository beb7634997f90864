/*
 * Shows a promotion whose two buttons share one handler and are told apart by their tags. The
 * constructor places everything and fits the texts to their widths; a press is then counted,
 * turned into a result name and reported through the base class. Once close or play has been
 * accepted, m_bIsButtonPressed makes the handler ignore further presses.
 */
#include "popups/WC_promo.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"

using namespace engine;

namespace {

// Scales a node down, never up, so that it is at most `width` wide.
void fitWidth(Node* node, float width) {
    // The scale is set outright, so a scale given earlier is lost when the node is too wide: 800
    // against a limit of 600 gives 0.75. A node that already fits is not touched.
    const float w = node->getContentSize().width;
    if (w > width && w > 0.f) node->setScale(width / w);
}

}  // namespace

float WC_promo::getRespectiveHeight(float y) {
    const float h = Director::getInstance()->getVisibleSize().height;
    // With a view 1024 high and a scale of 1.2, 490 lies 534 below the top; that becomes 640.8, so
    // the result is 383.2. At scale 1 the height comes back unchanged.
    return h - (h - y) * me_fScaleY;
}

WC_promo::WC_promo(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "WC_promo") {
    setName("WC_promo");
    m_bIsButtonPressed = false;
    const Size visible = Director::getInstance()->getVisibleSize();

    if (Sprite* ribbon = Sprite::create("wordConnect/New_label.png")) {
        ribbon->setName("Ribbon");
        // The zero anchor makes the ribbon turn about its lower left corner, so the position below
        // is that corner's and not the centre's.
        ribbon->setAnchorPoint(Vec2::ZERO);
        ribbon->setRotation(-45.f);
        ribbon->setPosition(Vec2(-345.f, getRespectiveHeight(135.f)));
        addChild(ribbon, 1);
    }
    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    auto* close = MenuItemImage::create("Close_N.png", "Close_P.png", handler);
    close->setName("CloseButton");
    close->setTag(1);
    close->setOpacity(150);
    // Kept inside the screen once the manager has scaled the popup by 1.05.
    const float top = 512.f / 1.05f - 0.6f * close->getContentSize().height;
    // The limit is about 487.6 less 0.6 of the button's height, half for the button itself and a
    // tenth as margin. For an image 80 high that is 439.6, and the lower of the two heights wins.
    close->setPosition(Vec2(310.f, std::min(getRespectiveHeight(490.f), top)));
    Menu* closeMenu = Menu::create(close, nullptr);
    closeMenu->setPosition(Vec2::ZERO);
    addChild(closeMenu, 2);
    if (Sprite* logo = addSprite("wordConnect/WordConnectLogo.png", 380.f, 600.f, 1)) logo->setScale(0.75f);
    Label* title = systemLabel(tr("WordConnect"), 70.f);
    title->setName("Title");
    title->setColor(Color3B::WHITE);
    title->setPosition(at(380.f, 300.f));
    fitWidth(title, 0.85f * visible.width);
    addChild(title, 1);

    CMenuItemImage* play = getButtonMadeSmall(handler);
    play->setName("PlayButton");
    play->setTag(2);
    play->setPosition(at(380.f, 150.f));
    const Size s = play->getContentSize();
    Label* caption = systemLabel("Play Now", 60.f, Size(0.f, 150.f));
    caption->setColor(Color3B::WHITE);
    caption->setPosition(Vec2(0.5f * s.width, 0.55f * s.height));
    // Measured against the button's unscaled width, so the caption keeps a margin at both sides in
    // longer fonts.
    fitWidth(caption, 0.85f * s.width);
    play->addCustomChild(caption, 2);
    Menu* playMenu = Menu::create(play, nullptr);
    playMenu->setPosition(Vec2::ZERO);
    addChild(playMenu, 2);
}

WC_promo::~WC_promo() = default;

CMenuItemImage* WC_promo::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(Color3B(49, 170, 84)), callback);
}

void WC_promo::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    // An unknown tag is still reported, as "None", but leaves the pressed flag clear so that a
    // later press is answered.
    m_ResultName = "None";
    if (tag == 1) {
        clickSound();
        PlayerController::sharedController()->sendWordConnectPromoCounter("Close");
        m_ResultName = "Close";
        m_bIsButtonPressed = true;
    } else if (tag == 2) {
        clickSound();
        PlayerController::sharedController()->sendWordConnectPromoCounter("Play");
        m_bIsButtonPressed = true;
        m_ResultName = "PlayWc";
    }
    reportWithoutClosing(m_ResultName);
}
