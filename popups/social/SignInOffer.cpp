/*
 * Builds the blue sign-in button and decides what a tap on it may do, asking the platform bridge
 * for the network state, the toast and the login dialog. The button only runs the action it is
 * given; askToSignIn is the separate step such an action can call.
 */
#include "popups/social/SignInOffer.h"

#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/social/FriendPickerPopUp.h"

using namespace engine;

namespace social {

namespace {
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
}  // namespace

CMenuItemImage* makeSignInButton(const std::function<void()>& action) {
    CMenuItemImage* button = CMenuItemImage::create(FriendPickerPopUp::face("FbBlueButton.png", 0.f),
                                                    FriendPickerPopUp::face("FbBlueButton.png", 5.f),
                                                    [action](Ref*) { action(); }, Vec2(0.f, -5.f));
    button->setName("SignInButton");
    const Size s = button->getContentSize();
    // Without the picture the button still gets its caption. The anchor is mid-bottom, so x =
    // width / 2 + 28 puts the icon's left edge at 28 whatever its width.
    if (Sprite* icon = Sprite::create("fb.png")) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setPosition(Vec2(icon->getContentSize().width / 2.f + 28.f, 20.f));
        button->addCustomChild(icon, 1);
    }
    Label* text = Label::createWithSystemFont(tr("SignIn"), "Fonts/Oswald.ttf", 40.f, Size(0.f, 150.f),
                                              TextHAlignment::CENTER, TextVAlignment::CENTER);
    text->setName("SignInText");
    text->setPosition(Vec2(s.width / 2.f + 20.f, s.height / 2.f));
    button->addCustomChild(text, 2);
    fitLabelToParent(text, 70.f, true);
    return button;
}

// The network is tested first, so a signed-in player who is offline gets the toast and `signedIn`
// does not run. Nor is `signedIn` kept for after the login dialog.
void askToSignIn(const std::function<void()>& signedIn) {
    if (!bridge()->isNetworkAvailable()) {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
    } else if (FacebookCustomInterface::getInstance()->_customisLoggedin()) {
        if (signedIn) signedIn();
    } else {
        bridge()->ShowloginPopUp(1);
    }
}

}  // namespace social
