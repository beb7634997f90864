/*
 * Builds the side menu in its constructor and turns taps on it into either an action or a result.
 * Taps take two paths: some rows call the platform bridge and leave the menu open, while the other
 * rows, the header and the back area go through OnButtonPressed, which maps the sender's tag to a
 * result name and reports it. m_pRows is the shared state: the constructor fills it in table
 * order, and the handlers address rows by index to move the highlight. m_bIsButtonPressed lets a
 * single result out; the rows that act in place neither read nor set it.
 */
#include "popups/ZD_MenuPopUp.h"

#include <algorithm>

#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }

// Shared by the band, the header and the tap areas behind the header, so that they look like one
// surface.
const Color3B kDark(43, 50, 69);

}  // namespace

ZD_MenuPopUp::ZD_MenuPopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "ZD_MenuPopUp") {
    setName("ZD_MenuPopUp");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    m_fRowOffset = 91.f;
    bridge()->HideNativeAds();

    if (Sprite* panel = addSprite("particle.png", 312.f, 512.f, 0)) {
        panel->setName("Panel");
        panel->setColor(Color3B::WHITE);
        panel->setScale(9.375f, 16.f);
        // Taken after setScale, because the bounding box includes the scale; read earlier it would
        // be the size of the bare picture.
        m_PopUpContentRect = panel->getBoundingBox();
    }
    if (Sprite* band = addSprite("particle.png", 312.f, 889.f, 2)) {
        band->setColor(kDark);
        band->setScale(9.375f, 1.25f);
    }

    struct Row {
        const char* name;
        int tag;
        float y;
        const char* label;
        const char* icon;
        std::function<void(Ref*)> callback;
        bool wideInKannada;
    };
    auto closing = [this](Ref* s) { OnButtonPressed(s); };
    // The table order fixes the indices in m_pRows that selectOnly, the handlers and getRow rely
    // on. A new row needs a larger kRows and a place in the list that fills the menu. Rows with a
    // callback of their own never pass their tag to OnButtonPressed when tapped, so sharing tag 6
    // with the settings row does not make them report "Settings".
    const Row rows[kRows] = {
        {"AllGamesRow", 1, 798.f, "AllGames", "ICN_Allgames.png", closing, false},
        {"AboutUsRow", 5, 728.f, "AboutUs", "ICN_AboutUs.png", [this](Ref*) { onAboutButtonPressed(); }, true},
        {"RateUsRow", 6, 658.f, "RateUs", "ICN_RateUs.png", [this](Ref*) { onRateUsPressed(); }, false},
        {"PrivacyRow", 6, 588.f, "PrivacyPolicy", "ICN_Privacy.png", [this](Ref*) { onPrivacyclicked(); }, false},
        {"SettingsRow", 6, 518.f, "Account&Settings", "ICN_Settings.png", closing, true},
        // The player's statistics have no other way in.
        {"StatsRow", 7, 448.f, "Stats", "ICN_Stats.png", closing, false},
        // The hub's layouts with the rewarded-video button leave no room for
        // an inbox button in the top bar: the inbox is reached from here.
        {"InboxRow", 8, 378.f, "Inbox", "NewMailIcon.png", closing, false},
    };
    for (int i = 0; i < kRows; ++i) {
        const Row& r = rows[i];
        CMenuItemImage* item = getMenuItemForTop("particle.png", "particle.png", r.callback);
        item->setName(r.name);
        item->setTag(r.tag);
        item->setColor(Color3B::WHITE);
        item->setScale(9.375f, 1.09375f);
        item->setPosition(at(312.f, r.y));
        m_pRows[i] = item;
        // The labels stay inside the panel whatever the language.
        const float width = r.wideInKannada && me_Language == "KANNADA" ? 500.f : 440.f;
        // SHRINK needs a box to shrink into, hence the explicit size. In KANNADA the "AboutUs" row
        // gets 500 and the "RateUs" row 440, because only flagged rows widen.
        Label* label = systemLabel(tr(r.label), 32.f, Size(width, 150.f), false);
        label->setOverflow(Label::Overflow::SHRINK);
        label->setAnchorPoint(Vec2(0.f, 0.5f));
        label->setColor(Color3B(72, 73, 74));
        label->setPosition(at(148.f, r.y));
        label->setScaleY(me_fScaleY);
        addChild(label, 2);
        if (Sprite* icon = addSprite(r.icon, 107.f, r.y, 2)) {
            // Every icon takes the rows' 44-point size, whatever its picture's.
            const float fit = 44.f / std::max(44.f, icon->getContentSize().width);
            // A picture 88 wide gets 44 / 88 = 0.5, while one 30 wide gets 44 / 44 = 1, since the
            // max above keeps small pictures from being enlarged.
            icon->setScale(fit, fit * me_fScaleY);
            // The mail icon is drawn white for the hub's dark top bar.
            if (r.tag == 8) icon->setColor(Color3B(72, 73, 74));
        }
    }
    m_pRows[0]->selected();
    m_pMenu = Menu::create();
    m_pMenu->setName("SideMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    // Settings is added before privacy here, but the rows were already placed by their own y, so
    // the order on screen still follows the table.
    for (int i : {0, 1, 2, 4, 3, 5, 6}) m_pMenu->addChild(m_pRows[i]);
    addChild(m_pMenu, 1);

    if (Sprite* header = addSprite("particle.png", 317.f, 975.f, 2)) {
        header->setColor(kDark);
        header->setScale(9.375f, 1.56f);
    }
    Sprite* frame = addSprite("ProfileBg.png", 202.f, 975.f, 2);
    if (frame != nullptr) frame->setScale(0.7f, 0.7f * me_fScaleY);
    // A missing name is replaced by the default picture and written back, so the next opening
    // finds a value.
    std::string avatar = store()->getStringForKey("playerAvatarName");
    if (avatar.empty()) {
        avatar = "Avatar1.png";
        store()->setStringForKey("playerAvatarName", avatar);
    }
    m_pAvatar = Sprite::create(avatar);
    if (m_pAvatar != nullptr) {
        m_pAvatar->setName("Avatar");
        m_pAvatar->setScale(0.5f);
        // Inside the frame the avatar uses the frame's coordinates and inherits its scale, so 0.5
        // becomes 0.5 * 0.7 = 0.35 across. Without a frame it is placed directly on the popup and
        // stays at 0.5.
        if (frame != nullptr) {
            m_pAvatar->setPosition(Vec2(frame->getContentSize().width / 2.f, frame->getContentSize().height / 2.f));
            frame->addChild(m_pAvatar, 1);
        } else {
            m_pAvatar->setPosition(at(202.f, 975.f));
            addChild(m_pAvatar, 2);
        }
    } else {
        // The stored name may point to a picture that cannot be loaded. The menu then opens
        // without an avatar, getAvatar() returns null, and the bad name is counted.
        StatsController::sharedController()->count("debug", 1, "player_frame_issue", avatar,
                                                    "sprite is null in ZD_MenuPopup", "", "", false);
    }
    me_ProfileName = store()->getStringForKey("PlayerProfileName");
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        store()->setStringForKey("PlayerProfileName", me_ProfileName);
        store()->flush();
    }
    // Shortened only after the store has been dealt with, so the full name stays stored and just
    // the label shows the short form.
    me_ProfileName = PopUpText::shortName(me_ProfileName);
    m_pNameLabel = systemLabel(me_ProfileName, 35.f, Size(0.f, 100.f), false);
    m_pNameLabel->setName("PlayerName");
    m_pNameLabel->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pNameLabel->setColor(Color3B::WHITE);
    m_pNameLabel->setPosition(at(252.f, 975.f));
    m_pNameLabel->setScaleY(me_fScaleY);
    addChild(m_pNameLabel, 2);

    // Adds a tappable area to the existing menu, so m_pMenu must be created first. The menu has z
    // order 1 and the header pieces 2, so they are drawn over these areas. An empty sprite stands
    // in for a picture that fails to load, which keeps null out of the item.
    auto darkArea = [this, closing](const char* name, int tag, float x, float sx) {
        Sprite* normal = Sprite::create("particle.png");
        Sprite* selected = Sprite::create("particle.png");
        auto* item = CMenuItemImage::create(normal != nullptr ? normal : Sprite::create(),
                                            selected != nullptr ? selected : Sprite::create(), closing, Vec2::ZERO);
        item->setName(name);
        item->setColor(kDark);
        item->setTag(tag);
        item->setScale(sx, 1.56f);
        item->setPosition(at(x, 974.f));
        m_pMenu->addChild(item);
    };
    darkArea("ProfileHeader", 9, 387.f, 7.03f);
    darkArea("BackArea", 1, 67.f, 3.125f);
    if (Sprite* arrow = addSprite("back_arrow.png", 114.f, 974.f, 2)) arrow->setScale(0.8f, 0.8f * me_fScaleY);
}

// The items' callbacks hold this, so the children are removed while the popup's members still
// exist.
ZD_MenuPopUp::~ZD_MenuPopUp() { removeAllChildrenWithCleanup(true); }

// The second picture name is ignored: the item is made from the first picture, a light grey colour
// and an offset of (0, -9).
CMenuItemImage* ZD_MenuPopUp::getMenuItemForTop(const std::string& normal, const std::string&,
                                                const std::function<void(Ref*)>& callback) {
    return pictureItem(normal, Color3B(237, 237, 237), Vec2(0.f, -9.f), callback);
}

// Moves the highlight to the given row, which must not be null. Only rows 0 to 3 are cleared: the
// first, highlighted when the menu opens, and the three that leave the menu open.
void ZD_MenuPopUp::selectOnly(CMenuItemImage* row) {
    for (int i : {0, 1, 2, 3}) {
        if (m_pRows[i] != row) m_pRows[i]->unselected();
    }
    row->selected();
}

void ZD_MenuPopUp::onAboutButtonPressed() {
    selectOnly(m_pRows[1]);
    bridge()->OpenUrl(kAboutUrl);
}

void ZD_MenuPopUp::onRateUsPressed() {
    selectOnly(m_pRows[2]);
    bridge()->OpenInStore();
    // The rated mark is set once the store has been asked to open, whatever the player then does
    // there. The flush writes it out at once.
    me_bIsRated = true;
    store()->setBoolForKey("RateApp", true);
    store()->flush();
}

void ZD_MenuPopUp::onPrivacyclicked() {
    selectOnly(m_pRows[3]);
    bridge()->OpenUrl(kPrivacyUrl);
}

void ZD_MenuPopUp::OnButtonPressed(Ref* sender) {
    for (int i : {0, 1, 2, 3}) m_pRows[i]->unselected();
    if (m_bIsButtonPressed) return;
    clickSound();
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->selected();
    auto* node = dynamic_cast<Node*>(sender);
    // A sender that is not a Node gets tag 0, which falls through the chain below to "None". Tag 1
    // gives "Close" for both the all-games row and the back area.
    const int tag = node != nullptr ? node->getTag() : 0;
    m_ResultName = tag == 1 ? "Close" : tag == 6 ? "Settings" : tag == 7 ? "Stats" : tag == 8 ? "Inbox" : tag == 9 ? "Profile" : "None";
    m_bIsButtonPressed = true;
    reportWithoutClosing(m_ResultName);
}
