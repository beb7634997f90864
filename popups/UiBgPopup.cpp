/*
 * Lays out three background rows and keeps their buttons in step with the stored choice and the
 * stored count of watched videos. A tap on an open row recolours the owner's sprite, reports the
 * change, stores the id and refreshes the buttons. A tap on the locked third row asks for a video
 * instead; the success event then raises the count and refreshes both buttons and progress bar.
 * The configuration is the single source for id and count, so it must be written before the
 * refresh methods run.
 */
#include "popups/UiBgPopup.h"

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ActionResize.h"

using namespace engine;

namespace {

UserConfiguration* config() { return UserConfiguration::getInstance(); }

std::string pictureOf(int id) { return "Backgrounds/WH/BG" + std::to_string(id) + ".jpg"; }
// Each background is shown at a tenth of its size: from a thumbnail of a
// quarter of it, not from the whole picture (three of those, decoded, took
// some 9 MiB to draw three small squares).
std::string thumbnailOf(int id) { return "Backgrounds/WH/Thumbs/BG" + std::to_string(id) + ".jpg"; }
// A quarter-size thumbnail at 0.4 gives the tenth: a picture 1000 wide has a thumbnail of 250,
// drawn 100 wide.
constexpr float kThumbnailScale = 0.4f;

// Translation keys for the row captions, indexed by id - 1. They differ from getBackgroundName,
// whose plain names go into the statistics.
const char* const kShownName[3] = {"Default", "WH_Background_Waves", "WH_Background_Ocean"};

void counter(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    StatsController::sharedController()->count("gameplay", 1, "background_popup", a, b, c, d, false);
}

}  // namespace

UiBgPopup::UiBgPopup(const std::function<void()>& closeCallback, Sprite* background)
    : EconomyPopUp(closeCallback, nullptr), m_pBackground(background) {
    setName("UiBgPopup");
    // Holds the sprite for as long as the popup may retexture it; the destructor releases it under
    // the same null test.
    if (m_pBackground != nullptr) m_pBackground->retain();
    PlayerController::sharedController()->backgroundPopupOpen = true;
    addBody(Vec2(1.237f, 1.289f), 988.f);
    Label* title = systemLabel(tr("Change_Background"), 30.f, Size(0.f, 150.f));
    title->setPosition(at(384.f, 988.f));
    addChild(title, 1);
    MenuItem* close = makeCloseButton(673.f, 988.f, [this](Ref* s) { onCloseButtonPressed(s); });
    // The menu has to exist before the loop below, because addActivateButton adds its button to
    // it.
    m_pMenu = Menu::create(close, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 2);
    const float rows[3] = {827.f, 664.f, 501.f};
    // Ids run upwards so that button i in m_vButtons belongs to background i + 1, which
    // updateActivateButton relies on.
    for (int id = 1; id <= 3; ++id) {
        addAlphaBg(Vec2(384.f, rows[id - 1]), id);
        addActivateButton(Vec2(543.f, rows[id - 1]), id);
    }
    // The buttons are built with the "Apply" caption, so this call is what first marks the active
    // one and gives the locked one its "Watch" text.
    updateActivateButton();
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

UiBgPopup::~UiBgPopup() {
    sendStatsData(false, "background_popup", "wordhunt", false);
    PlayerController::sharedController()->backgroundPopupOpen = false;
    if (m_pBackground != nullptr) m_pBackground->release();
}

// Counts 0 to 4 are locked; the fifth video opens the picture.
bool UiBgPopup::oceanLocked() { return config()->getBgRewardWatchCount() <= 4; }

std::string UiBgPopup::getBackgroundName(int id) {
    switch (id) {
        case 1: return "Default";
        case 2: return "Waves";
        case 3: return "Ocean";
        default: return "";
    }
}

void UiBgPopup::addAlphaBg(const Vec2& p, int id) {
    // While locked, the third row sits 30 lower with a taller band to make room for the progress
    // bar. addActivateButton tests the same condition, so the button stays level with the name and
    // thumbnail.
    const bool shifted = id == 3 && oceanLocked();
    const float y = shifted ? p.y - 30.f : p.y;
    if (Sprite* band = addSprite("particle.png", p.x, y, 1)) {
        band->setColor(Color3B::BLACK);
        band->setOpacity(51);
        band->setScaleX(m_fBandWidth);
        band->setScaleY(shifted ? 3.f : 2.03125f);
    }
    Label* name = systemLabel(tr(kShownName[id - 1]), 35.f);
    name->setPosition(at(p.x - 75.f, y));
    addChild(name, 1);
    if (Sprite* thumb = addSprite(thumbnailOf(id), p.x - 250.f, y, 1)) thumb->setScale(kThumbnailScale);
    // Gets the unshifted point: for a row at 501 the band lies at 471 and the bar at 391.
    if (shifted) createRewardVideoProgressBar(p);
}

void UiBgPopup::addActivateButton(const Vec2& p, int id) {
    CMenuItemImage* button = getButtonMadeSmall([this](Ref* s) { onApplyButtonTapped(s); });
    button->setName("ApplyButton" + std::to_string(id));
    button->setPosition(at(p.x, id == 3 && oceanLocked() ? p.y - 30.f : p.y));
    button->setScale(0.8f);
    button->setTag(id);
    const Size s = button->getContentSize();
    Label* label = systemLabel(tr("Apply"), 35.f);
    // updateActivateButton finds the caption by this tag. The inlay also has tag 1 but hangs under
    // the button's normal image, so the two lookups do not collide.
    label->setTag(1);
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
    button->addCustomChild(label, 1);
    fitLabelToParent(label);
    m_pMenu->addChild(button);
    m_vButtons.push_back(button);
}

CMenuItemImage* UiBgPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTaggedInlay(), callback);
}

void UiBgPopup::updateActivateButton() {
    const int active = config()->getBackgroundId();
    for (std::size_t i = 0; i < m_vButtons.size(); ++i) {
        CMenuItemImage* button = m_vButtons[i];
        Node* inlay = button->getNormalImage() != nullptr ? button->getNormalImage()->getChildByTag(1) : nullptr;
        if (inlay != nullptr) inlay->setColor(me_colorButton);
        // Every button is first reset to its usable look, so the previously active one recovers
        // when the choice moves on.
        button->setEnabled(true);
        std::string text = tr("Apply");
        if (active == static_cast<int>(i) + 1) {
            text = tr("Active");
            button->setEnabled(false);
            if (inlay != nullptr) inlay->setColor(Color3B::GRAY);
        }
        // Comes after the active test so that "Watch" overrides the caption chosen above while the
        // row is locked.
        if (i == 2 && oceanLocked()) text = tr("Watch");
        if (auto* label = dynamic_cast<Label*>(button->getChildByTag(1))) label->setString(text);
    }
}

void UiBgPopup::createRewardVideoProgressBar(const Vec2& p) {
    const Rect insets(30.f, 30.f, 40.f, 4.f);
    m_pBarBackground = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    // Without the bar neither message nor count is made, and updateRewardVideoProgressBar returns
    // early on their null pointers, as it also does when the row was already unlocked at opening.
    if (m_pBarBackground == nullptr) return;
    m_pBarBackground->setName("ProgressBar");
    m_pBarBackground->setCapInsets(insets);
    m_pBarBackground->setPreferredSize(Size(500.f, 30.f));
    m_pBarBackground->setPosition(at(p.x - 30.f, p.y - 110.f));
    m_pBarBackground->setScaleY(me_fScaleY);
    addChild(m_pBarBackground);
    // Five steps of 100 fill the bar's width of 500; a count of 2 gives a fill 200 wide.
    m_fFillStep = 100.f;
    m_pBarFill = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    if (m_pBarFill != nullptr) {
        m_pBarFill->setName("ProgressFill");
        m_pBarFill->setCapInsets(insets);
        m_pBarFill->setPreferredSize(Size(config()->getBgRewardWatchCount() * m_fFillStep, 30.f));
        m_pBarFill->setColor(Color3B(35, 233, 255));
        // Anchored at its left edge, so a change of width grows the fill to the right only.
        m_pBarFill->setAnchorPoint(Vec2(0.f, 0.5f));
        m_pBarFill->setPosition(Vec2(0.f, m_pBarBackground->getContentSize().height / 2.f));
        m_pBarBackground->addChild(m_pBarFill);
    }
    const float barWidth = m_pBarBackground->getContentSize().width;
    m_pMessage = Label::createWithSystemFont("Watch 5 videos to unlock", "Fonts/Oswald.ttf", 20.f,
                                             Size(barWidth * 1.1f, 100.f), TextHAlignment::CENTER,
                                             TextVAlignment::TOP);
    if (m_pMessage == nullptr) m_pMessage = systemLabel("Watch 5 videos to unlock", 20.f);
    m_pMessage->setName("ProgressMessage");
    m_pMessage->setAnchorPoint(Vec2(0.5f, 1.f));
    m_pMessage->setPosition(at(p.x - 10.f, p.y - 70.f));
    addChild(m_pMessage, 2);
    m_pCount = systemLabel("1/5", 20.f);
    m_pCount->setName("ProgressCount");
    m_pCount->setPosition(at(p.x + barWidth * 0.55f, p.y - 110.f));
    addChild(m_pCount, 2);
    // Replaces the fixed starting texts of message and count with the real ones.
    updateRewardVideoProgressBar();
}

void UiBgPopup::updateRewardVideoProgressBar() {
    if (m_pCount == nullptr || m_pMessage == nullptr) return;
    const int n = config()->getBgRewardWatchCount();
    m_pCount->setString(std::to_string(n) + "/5");
    // The translations have separate texts for no video yet, for one left and for several left: a
    // count of 2 asks for 3 more.
    if (n == 0) {
        m_pMessage->setString(PopUpText::withNumber(tr("Watch_X_Video_To_Unlock_Background"), 5));
    } else if (n == 4) {
        m_pMessage->setString(PopUpText::withNumber(tr("Watch_X_More_Video_To_Unlock_Background"), 1));
    } else {
        m_pMessage->setString(PopUpText::withNumber(tr("Watch_X_More_Videos_To_Unlock_Background"), 5 - n));
    }
    if (m_pBarFill == nullptr) return;
    // The target is an absolute width, so calling this again with an unchanged count leaves the
    // bar where it is. The count is read afresh when the second is over, and the unlocked message
    // appears only once the bar has filled.
    m_pBarFill->runAction(Sequence::create(ResizeTo::create(1.f, Size(n * m_fFillStep, 30.f)),
                                           CallFunc::create([this]() {
                                               if (config()->getBgRewardWatchCount() == 5) {
                                                   m_pMessage->setString(tr("Background_Unlocked"));
                                               }
                                           }),
                                           nullptr));
}

void UiBgPopup::onApplyButtonTapped(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int id = node != nullptr ? node->getTag() : 0;
    // A sender that is no node yields 0 and stops here too, so the picture path and the names
    // below are built only for ids 1 to 3.
    if (id < 1 || id > 3) return;
    PlayerController* wallet = PlayerController::sharedController();
    // Leaves before anything is applied or stored, so a locked picture cannot become the active
    // one.
    if (id == 3 && oceanLocked()) {
        wallet->sendBackgroundPopupButtonStat("Ocean", "wordhunt", "watch");
        OnWatchVideoButtonPressed();
        return;
    }
    // Without a background to recolour the choice is still stored.
    if (m_pBackground != nullptr) m_pBackground->setTexture(pictureOf(id));
    const std::string name = getBackgroundName(id);
    wallet->sendBackgroundPopupButtonStat(name, "wordhunt", "apply");
    // The old name is read from the configuration, so this must run before setBackgroundId. Going
    // from 1 to 2 reports "Waves" and then "Default".
    wallet->sendWHBackgroundCounter("wordhunt", name, getBackgroundName(config()->getBackgroundId()));
    config()->setBackgroundId(id);
    // Runs for the first change only; later choices leave the popup count alone.
    if (!config()->getBgChangeStatus()) {
        config()->setBgChangeStatus(true);
        config()->setCountForBgPopup(0);
    }
    updateActivateButton();
}

void UiBgPopup::OnWatchVideoButtonPressed() {
    // Set before the request, so that a result arriving during it is already expected.
    m_bWaiting = true;
    me_bIsPopUpCanRemove = true;
    clickSound();
    requestVideo();
}

void UiBgPopup::OnVideoAdsSucceed() {
    // takeVideoResult is asked first, whether or not this popup is waiting; the count moves only
    // if both agree.
    if (!takeVideoResult() || !m_bWaiting) return;
    m_bWaiting = false;
    const int n = config()->getBgRewardWatchCount();
    counter("Ocean", "wordhunt", "progress_bar", std::to_string(n + 1) + "/5");
    // With a stored count of 4 this reports "5/5" and the unlock, then stores 5. After that
    // oceanLocked is false and the third button turns from "Watch" to "Apply".
    if (n + 1 == 5) counter("Ocean", "wordhunt", "unlock", "");
    config()->setBgRewardWatchCount(n + 1);
    updateActivateButton();
    updateRewardVideoProgressBar();
}

// The count stays as it was, and the row can be tapped again for another try.
void UiBgPopup::OnVideoAdsFailed() {
    takeVideoResult();
    m_bWaiting = false;
}

void UiBgPopup::onCloseButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }
