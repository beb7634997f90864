/*
 * Builds the profile popup and writes the player's name and avatar to UserDefault. The constructor
 * lays out the disc, the avatar grid and the edit box, with the popup itself as the box's
 * delegate. From then on a tap on an avatar goes to avatarAction and typing goes to the editBox
 * callbacks, which settle on a name in me_ProfileName before storeName writes it. The avatar is
 * stored as a file name, and that same text loads the picture and marks the chosen button.
 */
#include "popups/ProfilePopUp.h"

#include <cstdio>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"

using namespace engine;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }

const Color3B kDiscTint(64, 169, 163);
// These tags are looked up on a button and the numbers 1 to 12 on the menu, so the shared values 1
// and 2 do not clash.
constexpr int kAvatarTag = 1;
constexpr int kBorderTag = 2;

std::string avatarFile(int n) {
    // Avatar12.png takes 12 characters and the terminator; even the longest 32-bit int fits in 32.
    char name[32];
    std::snprintf(name, sizeof name, "Avatar%d.png", n);
    return name;
}

}  // namespace

ProfilePopUp::ProfilePopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "ProfilePopUp") {
    setName("ProfilePopUp");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;

    addBody(Vec2(1.f, 1.f), 864.f);
    Label* title = systemLabel(tr("Profile"), 30.f, Size(350.f, 80.f));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    m_pDisc = Sprite::create("Solid_circle.png");
    // The disc must exist even when its picture is missing, since its size is read and children
    // are added below and in avatarAction.
    if (m_pDisc == nullptr) m_pDisc = Sprite::create();
    m_pDisc->setColor(kDiscTint);
    m_pDisc->setScale(0.75f);
    m_pDisc->setPosition(at(384.f - m_pDisc->getContentSize().width, 740.f));
    addChild(m_pDisc, 1);
    const Vec2 discCentre(m_pDisc->getContentSize().width / 2.f, m_pDisc->getContentSize().height / 2.f);
    if (Sprite* border = Sprite::create("Circle_bordr.png")) {
        border->setPosition(discCentre);
        m_pDisc->addChild(border, 0);
    }

    // The name held at opening is what an emptied edit box falls back to, so it must not be empty
    // itself.
    m_strPreviousName = store()->getStringForKey("PlayerProfileName");
    if (m_strPreviousName.empty()) {
        m_strPreviousName = "Guest";
        store()->setStringForKey("PlayerProfileName", m_strPreviousName);
        store()->flush();
    }

    // Stays null when no picture loads; the first tap on an avatar then creates the sprite.
    m_pDiscAvatar = Sprite::create(store()->getStringForKey("playerAvatarName"));
    if (m_pDiscAvatar != nullptr) {
        m_pDiscAvatar->setName("DiscAvatar");
        m_pDiscAvatar->setPosition(discCentre);
        m_pDisc->addChild(m_pDiscAvatar, 0);
    }
    if (Sprite* grid = addSprite("particle.png", 384.f, 390.f, 1)) {
        grid->setColor(Color3B::BLACK);
        grid->setOpacity(51);
        grid->setScale(8.59f, 7.63f);
    }
    m_pCloseButton = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
    if (Sprite* pencil = addSprite("pencil.png", 590.f, 720.f, 3)) pencil->setColor(Color3B::GRAY);
    Menu* closeMenu = Menu::create(m_pCloseButton, nullptr);
    closeMenu->setPosition(Vec2::ZERO);
    addChild(closeMenu, 4);
    m_pAvatarMenu = Menu::create();
    m_pAvatarMenu->setName("AvatarMenu");
    m_pAvatarMenu->setPosition(Vec2::ZERO);
    // Fills m_pAvatarMenu, so the menu must be created first.
    createAvatars();
    addChild(m_pAvatarMenu, 0);

    m_pEditHolder = Node::create();
    addChild(m_pEditHolder, 2);
    m_pEditBox = ui::EditBox::create(Size(300.f, 50.f), "ProfileEditBox.png");
    m_pEditBox->setName("NameBox");
    m_pEditBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pEditBox->setPosition(at(464.f, 720.f));
    m_pEditBox->setFont("Oswald", 26);
    m_pEditBox->setFontColor(Color3B::BLACK);
    m_pEditBox->setPlaceHolder("Enter Your Name");
    m_pEditBox->setPlaceholderFontColor(Color3B(118, 118, 118));  // a grey that reads on the white box
    m_pEditBox->setInputFlag(ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    m_pEditBox->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    m_pEditBox->setMaxLength(kMaxNameLength);
    m_pEditBox->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    m_pEditBox->setDelegate(this);
    m_pEditHolder->addChild(m_pEditBox, 2);
}

ProfilePopUp::~ProfilePopUp() {
    // The box was given a plain pointer to this popup, so it is cleared before the children go; a
    // late callback would otherwise reach an object being destroyed.
    if (m_pEditBox != nullptr) m_pEditBox->setDelegate(nullptr);
    removeAllChildrenWithCleanup(true);
}

void ProfilePopUp::createAvatars() {
    const std::string chosen = store()->getStringForKey("playerAvatarName");
    float x = 182.f;
    float y = 540.f;
    for (int n = 1; n <= 12; ++n) {
        Sprite* normal = Sprite::create("Solid_circle.png");
        Sprite* selected = Sprite::create("Solid_circle.png");
        if (normal == nullptr) normal = Sprite::create();
        if (selected == nullptr) selected = Sprite::create();
        normal->setColor(kDiscTint);
        selected->setColor(kDiscTint);
        auto* item = MenuItemSprite::create(normal, selected, [this](Ref* s) { avatarAction(s); });
        item->setName("Avatar" + std::to_string(n));
        item->setTag(n);
        item->setScale(0.75f);
        item->setPosition(at(x, y));
        const Size s = item->getContentSize();
        const Vec2 centre(s.width / 2.f, s.height / 2.f);
        if (Sprite* face = Sprite::create(avatarFile(n))) {
            face->setPosition(centre);
            item->addChild(face, 0, kAvatarTag);
        }
        if (Sprite* border = Sprite::create("Circle_bordr.png")) {
            border->setPosition(centre);
            if (chosen == avatarFile(n)) border->setColor(Color3B::GREEN);
            item->addChild(border, 0, kBorderTag);
        }
        // With a button 100 wide and high, the columns stand at x 182, 262, 342 and 422, and the
        // rows at y 540, 450 and 360. The steps are taken from the content size, so another circle
        // picture moves the whole grid.
        x += 0.8f * s.width;
        if (n == 4 || n == 8) {
            x = 182.f;
            y -= 0.9f * s.height;
        }
        m_pAvatarMenu->addChild(item);
    }
}

void ProfilePopUp::avatarAction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // The tag picks the file name, so a number outside 1 to 12 is turned away before anything is
    // stored.
    if (item == nullptr || item->getTag() < 1 || item->getTag() > 12) return;
    clickSound();
    const std::string file = avatarFile(item->getTag());
    store()->setStringForKey("playerAvatarName", file);
    // Kept like the name: a choice must survive the app being killed.
    store()->flush();
    if (m_pDiscAvatar != nullptr) {
        m_pDiscAvatar->setTexture(file);
    } else if ((m_pDiscAvatar = Sprite::create(file)) != nullptr) {
        m_pDiscAvatar->setName("DiscAvatar");
        m_pDiscAvatar->setPosition(Vec2(m_pDisc->getContentSize().width / 2.f, m_pDisc->getContentSize().height / 2.f));
        m_pDisc->addChild(m_pDiscAvatar, 0);
    }
    // Every border goes white first, which clears the earlier choice without having to remember
    // which it was; the tapped one turns green afterwards.
    for (int n = 1; n <= 12; ++n) {
        Node* button = m_pAvatarMenu->getChildByTag(n);
        if (Node* border = button != nullptr ? button->getChildByTag(kBorderTag) : nullptr) {
            border->setColor(Color3B::WHITE);
        }
    }
    if (Node* border = item->getChildByTag(kBorderTag)) border->setColor(Color3B::GREEN);
}

void ProfilePopUp::storeName() {
    store()->setStringForKey("PlayerProfileName", me_ProfileName);
    store()->flush();
}

void ProfilePopUp::editBoxEditingDidBegin(ui::EditBox* box) {
    m_strTypedName.clear();
    box->setPlaceHolder("");
}

void ProfilePopUp::editBoxTextChanged(ui::EditBox*, const std::string& text) {
    m_strTypedName = text;
    // Opened with the name Ann, typing Bo stores Bo, and deleting it again stores Ann, so an empty
    // text is not stored.
    me_ProfileName = m_strTypedName.empty() ? m_strPreviousName : m_strTypedName;
    storeName();
}

void ProfilePopUp::editBoxReturn(ui::EditBox* box) {
    // The box's final text replaces what the change callback collected; if it is empty, the name
    // from opening is stored and shown as the placeholder.
    m_strTypedName = box->getText();
    if (m_strTypedName.empty()) m_strTypedName = m_strPreviousName;
    me_ProfileName = m_strTypedName;
    box->setPlaceHolder(m_strTypedName);
    storeName();
}

void ProfilePopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }

void ProfilePopUp::SetBannerHide() { hideBannerOnTablet(); }
