// The hub's rewards: the watch-video button with its gift box, the hint and
// coin cards, and the share strip.
#include "hub/GamesVemba.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "common/RewardedVideo.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventCustom.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/platform/Device.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ActionResize.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "hub/GamesVembaShared.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace hubshared;

namespace {

// Pays the hub's rewards and shows them. A watched video comes back as an event, pays hints and
// moves a progress bar; when the stored watch count reaches the target, playGiftBoxAnimation pays
// a prize and plays a timed sequence that resetGiftBox ends. Amounts go to PlayerController first,
// and the labels catch up through events or at the end of doHintAddUpAnimation. Prizes up to 100
// are hints and larger ones are coins, a limit tested in several places that must agree. The share
// strip pays through grantHintAsReward, which OnUpdateFrame calls after a successful WhatsApp
// share.
constexpr int kBadgeIconTag = 34456;

}  // namespace

// ---- reward video and gift box ----------------------------------------------------------

CMenuItemImage* GamesVembaLayer::getButtonForRewardVideo(const std::function<void()>& onClick) {
    return CMenuItemImage::create("NewLobby/lobby_links_base.png", "NewLobby/lobby_links_base.png",
                                  [onClick](Ref*) { onClick(); }, Vec2::ZERO);
}

// Builds the button from parts that may be absent: a missing picture is left out and a missing top
// bar counts as height 0. The progress bar comes only with experiment variants 2 and 3.
void GamesVembaLayer::createRewardVideoButton() {
    const float sy = me_fScaleY;
    CMenuItemImage* button = getButtonForRewardVideo([this]() { OnWatchVideoButtonPressed(); });
    button->setName("WatchVideoButton");
    // This is the unscaled size. The children are placed in the button's own coordinates, so the
    // 0.8 scale set below shrinks them together with it.
    const Size b = button->getContentSize();
    const float barHeight = m_sprTopBar != nullptr ? m_sprTopBar->getContentSize().height : 0.f;
    button->setPosition(Vec2(0.6f * b.width, getRespectiveHeight(978.f) - 1.125f * barHeight - 0.5f * b.height));
    button->setScale(0.8f);
    button->setTag(2);

    m_watchVideoLabel = Label::createWithSystemFont(tr("WatchVideo"), kFont, 30.f, Size(200.f, 150.f),
                                                    TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_watchVideoLabel->setName("WatchVideoLabel");
    m_watchVideoLabel->setTextColor(Color4B(177, 182, 118, 255));
    m_watchVideoLabel->setScaleY(sy);
    m_watchVideoLabel->setPosition(Vec2(0.5f * b.width - 20.f, 0.5f * b.height));
    button->addCustomChild(m_watchVideoLabel, 2);

    if (Sprite* video = Sprite::create("NewLobby/watch_videos_icon_Without_Shadow.png")) {
        video->setScale(1.5f, 1.5f * sy);
        video->setPosition(Vec2(0.f, 0.5f * b.height));
        button->addCustomChild(video, 2);
        // One beat lasts 0.85 seconds: 0.1 to grow, 0.25 to shrink back and 0.5 of rest. The
        // height factor sy is repeated in each step because ScaleTo sets both axes.
        video->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 1.7f, 1.7f * sy),
                                                                ScaleTo::create(0.25f, 1.5f, 1.5f * sy),
                                                                DelayTime::create(0.5f), nullptr)));
    }
    if (Sprite* hint = Sprite::create("NewLobby/hint_icon.png")) {
        hint->setScale(2.f, 2.f * sy);
        hint->setPosition(Vec2(b.width - 0.5f * hint->getContentSize().width, 0.325f * b.height));
        button->addCustomChild(hint, 2);
    }
    m_rewardVideoMenu = Menu::create(button, nullptr);
    m_rewardVideoMenu->setName("RewardVideoMenu");
    m_rewardVideoMenu->setPosition(Vec2::ZERO);
    addChild(m_rewardVideoMenu, 1);

    const int bar = variant("zandri_reward_video_progress_bar");
    if (bar == 2 || bar == 3) {
        // Variant 2 asks for three videos and variant 3 for six. The target must be set before the
        // bar is built, because the bar divides by it.
        m_iRewardVideoTarget = bar == 2 ? 3 : 6;
        createRewardVideoProgressBar(button);
    }
    auto* update = EventListenerCustom::create("RewardVideoHintUpdate", [this](EventCustom*) { updateHintLabel(); });
    // The listener is bound to this layer, so the dispatcher drops it with the layer and the
    // captured pointer is not called afterwards.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(update, this);
}

void GamesVembaLayer::OnWatchVideoButtonPressed() {
    me_bIsVideoAds = false;
    me_bIsPopUpCanRemove = true;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeZandri", 0);
    bridge()->PostFirBaseAnalyticsEvents("GetFreeZandri", "Actions", "WatchVideo", "Source", me_strLoaction, "", "",
                                         "", 0, "", 0, "", 0, "", 0, "", 0, 0, false);
    PlayerController::sharedController()->sendRewardVideoStats("", "", "hint");
    RewardedVideo::request(this, 5);
    // One pair for the layer: only the result of its own request pays.
    if (!m_bVideoListenersRegistered) {
        // Without this flag a second press would add a second pair, and one event would run each
        // handler twice.
        m_bVideoListenersRegistered = true;
        auto* ok = EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(ok, this);
        auto* failed = EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(failed, this);
    }
}

void GamesVembaLayer::OnVideoAdsSucceed() {
    // The event reaches every listener, so takeResult decides whether this layer made the request.
    // Only then are hints paid and the success counted.
    if (RewardedVideo::takeResult(this)) {
        bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
        bridge()->PostFirBaseAnalyticsEvents("EarnedHintsVideos", "Source", me_strLoaction, "", "", "Hints",
                                             std::to_string(me_eVideoHints), "", 0, "", 0, "", 0, "", 0, "", 0,
                                             me_eVideoHints, true);
        PlayerController* wallet = PlayerController::sharedController();
        wallet->addHints(me_eRewardVideoHints, HINT_REWARD_REWARD_VIDEO, "lobby");
        wallet->sendRewardVideoStats("Success", "", "hint");
        getEventDispatcher()->dispatchCustomEvent("UpdateHints");
        // The label is written directly as well, so the new count appears even if
        // CreateUpdateCoinEvent has not been called and nothing here listens for the event.
        if (m_hintCountLabel != nullptr) m_hintCountLabel->setString(std::to_string(wallet->getHintCount()));
    }
    // Outside the test on purpose of the count: a video requested by another screen pays nothing
    // here, but the bar is still redrawn from the stored watch count.
    showWatchedVideo();
}

void GamesVembaLayer::showWatchedVideo() {
    if (variant("zandri_reward_video_progress_bar") > 1 && m_sprProgressFill != nullptr) {
        // A count of 1 is the first video of a new round. The fill starts from zero width, so the
        // bar grows from empty and not from the short stub shown between rounds.
        if (UserConfiguration::getInstance()->getRewardVideoWatchCountProgress() == 1) {
            m_sprProgressFill->setPreferredSize(Size(0.f, 30.f));
        }
        updateRewardVideoProgressBar();
    }
}

bool GamesVembaLayer::isRewardVideoPending() const { return RewardedVideo::isPending(this); }

void GamesVembaLayer::OnVideoAdsFailed() {
    // A failure that belongs to another requester is ignored, so it is not counted as this
    // button's.
    if (!RewardedVideo::takeResult(this)) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    PlayerController::sharedController()->sendRewardVideoStats("Failed", "", "hint");
}

void GamesVembaLayer::onVideoAdsSuccedFor(int) {
    // The popup paid its own video: only the watch-count bar moves here.
    showWatchedVideo();
}

// Builds the bar, the gift box and the hidden parts of the prize sequence, then draws the stored
// progress. The target must already be 3 or 6. Without the bar picture it stops at once, and the
// later steps rely on their test for a missing fill.
void GamesVembaLayer::createRewardVideoProgressBar(CMenuItemImage* button) {
    const float sy = me_fScaleY;
    const Size b = button->getContentSize();
    m_sprProgressBarBg = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    if (m_sprProgressBarBg == nullptr) return;
    m_sprProgressBarBg->setName("ProgressBar");
    m_sprProgressBarBg->setInsetLeft(30.f);
    m_sprProgressBarBg->setInsetRight(30.f);
    m_sprProgressBarBg->setInsetTop(30.f);
    m_sprProgressBarBg->setInsetBottom(30.f);
    m_sprProgressBarBg->setPreferredSize(Size(0.8f * b.width, 30.f));
    m_sprProgressBarBg->setPosition(Vec2(0.45f * b.width, -0.3f * b.height));
    m_sprProgressBarBg->setScaleY(sy);
    button->addChild(m_sprProgressBarBg);
    // One unit is a hundredth of the bar's width, so widths can be given as percentages. With a
    // button 500 wide the bar is 400 and a unit is 4.
    m_fProgressUnitWidth = 0.8f * b.width / 100.f;

    m_sprProgressFill = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    m_sprProgressFill->setName("ProgressFill");
    m_sprProgressFill->setInsetLeft(30.f);
    m_sprProgressFill->setInsetRight(30.f);
    m_sprProgressFill->setInsetTop(30.f);
    m_sprProgressFill->setInsetBottom(30.f);
    m_sprProgressFill->setPreferredSize(Size(10.f * m_fProgressUnitWidth, 30.f));
    m_sprProgressFill->setColor(Color3B(35, 233, 255));
    // Anchored at its left edge, so a change of width extends the fill to the right and does not
    // spread it from the middle.
    m_sprProgressFill->setAnchorPoint(Vec2(0.f, 0.5f));
    const Size bg = m_sprProgressBarBg->getContentSize();
    m_sprProgressFill->setPosition(Vec2(0.f, 0.5f * bg.height));
    m_sprProgressBarBg->addChild(m_sprProgressFill);

    m_sprGiftBox = Sprite::create("InterimLayer/Giftbox.png");
    if (m_sprGiftBox == nullptr) m_sprGiftBox = Sprite::create();
    m_sprGiftBox->setName("GiftBox");
    m_sprGiftBox->setScale(0.1f);
    // The anchor is at the bottom middle, so the small box stands on the bar's right end, the
    // place resetGiftBox returns it to.
    m_sprGiftBox->setAnchorPoint(Vec2(0.5f, 0.f));
    m_sprGiftBox->setPosition(Vec2(bg.width, 0.f));
    m_sprProgressBarBg->addChild(m_sprGiftBox);

    m_giftBoxOverlay = LayerColor::create(Color4B(0, 0, 0, 120), 768.f, getRespectiveHeight(1024.f));
    m_giftBoxOverlay->setName("GiftBoxOverlay");
    m_giftBoxOverlay->setVisible(false);
    // Added to the layer at order 2, above the button's menu at 1 and below the cards at 3, so the
    // cards stay bright while the rest is dimmed.
    addChild(m_giftBoxOverlay, 2);

    m_giftBoxAnimation = SkeletonAnimation::createWithBinaryFile("InterimLayer/GiftBoxAnimation/Trial3535.skel",
                                                                 "InterimLayer/GiftBoxAnimation/Trial3535.atlas", 0.5f);
    // The skeleton may fail to load. The sequence then runs without it, which is why each later
    // use tests the pointer.
    if (m_giftBoxAnimation != nullptr) {
        m_giftBoxAnimation->setName("GiftBoxAnimation");
        m_giftBoxAnimation->setScaleY(sy);
        m_giftBoxAnimation->setVisible(false);
        m_giftBoxAnimation->setPosition(Vec2(384.f, getRespectiveHeight(200.f)));
        addChild(m_giftBoxAnimation, 2);
    }

    m_progressCaptionLabel = Label::createWithSystemFont(
        tr(m_iRewardVideoTarget == 6 ? "reward_Video_Var3" : "reward_Video_Var2"), kFont, 25.f,
        Size(1.1f * bg.width, 100.f), TextHAlignment::CENTER, TextVAlignment::TOP);
    m_progressCaptionLabel->setName("ProgressCaption");
    m_progressCaptionLabel->setAnchorPoint(Vec2(0.5f, 1.f));
    m_progressCaptionLabel->setPosition(Vec2(0.5f * bg.width, -2.f));
    m_sprProgressBarBg->addChild(m_progressCaptionLabel, 2);

    m_rewardLabel = Label::createWithSystemFont("", kFont, 40.f, Size(0.95f * m_layerSize.width, 300.f),
                                                TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    m_rewardLabel->setName("GiftRewardLabel");
    m_rewardLabel->setPosition(Vec2(384.f, getRespectiveHeight(200.f)));
    m_rewardLabel->setVisible(false);
    addChild(m_rewardLabel, 2);
    m_sprRewardIcon = Sprite::create("RewardHint.png");
    if (m_sprRewardIcon == nullptr) m_sprRewardIcon = Sprite::create();
    m_sprRewardIcon->setScale(1.8f);
    m_sprRewardIcon->setPosition(Vec2(0.5f * m_rewardLabel->getContentSize().width, -45.f));
    m_rewardLabel->addChild(m_sprRewardIcon);

    PlayerController* wallet = PlayerController::sharedController();
    const int count = UserConfiguration::getInstance()->getRewardVideoWatchCountProgress();
    // Videos counted but not yet shown are taken off, so the bar starts at the old progress and
    // then grows. With count 2, one pending and target 3, it starts at 1 * 33 = 33 units and moves
    // to about 67. A negative difference keeps the stub and the pending number.
    const int drawn = count - wallet->pendingProgressVideos;
    if (drawn >= 0) {
        m_sprProgressFill->setPreferredSize(
            Size(static_cast<float>(drawn * (100 / m_iRewardVideoTarget)) * m_fProgressUnitWidth, 30.f));
        wallet->pendingProgressVideos = 0;
    }
    updateRewardVideoProgressBar();
}

// Redraws from the stored count, so calling it again is harmless to the total. It does nothing
// until the bar exists and a target is set.
void GamesVembaLayer::updateRewardVideoProgressBar() {
    if (m_sprProgressFill == nullptr || m_iRewardVideoTarget <= 0) return;
    const int count = UserConfiguration::getInstance()->getRewardVideoWatchCountProgress();
    // Stops a resize still running, which would pull against the new one, and drops its callback,
    // so the gift box check runs only after the latest move.
    m_sprProgressFill->stopAllActions();
    // An empty round shows a stub of 10 units, not an invisible bar, and skips the gift box check.
    if (count == 0) {
        m_sprProgressFill->setPreferredSize(Size(10.f * m_fProgressUnitWidth, 30.f));
        return;
    }
    // Dividing as floats lets the last video fill the bar: 3 * 33.33 is 100 units, where whole
    // numbers would stop at 99, or at 96 with a target of 6.
    const float width = static_cast<float>(count) * (100.f / static_cast<float>(m_iRewardVideoTarget)) *
                        m_fProgressUnitWidth;
    m_sprProgressFill->runAction(Sequence::create(ResizeTo::create(1.f, Size(width, 30.f)),
                                                  CallFunc::create([this]() { playGiftBoxAnimation(); }), nullptr));
}

void GamesVembaLayer::playGiftBoxAnimation() {
    UserConfiguration* config = UserConfiguration::getInstance();
    const int count = config->getRewardVideoWatchCountProgress();
    // Called after each growth of the bar, so it has to check for itself that the round is
    // complete. With target 3, counts 1 and 2 end here.
    if (m_iRewardVideoTarget <= 0 || count != m_iRewardVideoTarget) return;
    // The buttons stay off for the whole sequence, about seven seconds, until resetGiftBox
    // switches them on.
    setEnableUIButtons(false);
    // At this point the remainder is 0, which opens a new round. Storing it before the prize is
    // paid means a later call finds the round unfinished and does not pay again.
    config->setRewardVideoWatchCountProgress(count % m_iRewardVideoTarget);
    int amount = PlayerController::sharedController()->getRewardVideoProbablity();
    // Six videos earn double, and the limit of 100 is applied to the doubled amount: a draw of 60
    // becomes 120 and is paid as coins, not hints.
    if (m_iRewardVideoTarget == 6) amount *= 2;
    // The prize is paid and stored now; the sequence only shows it.
    addHintCount(amount);

    const float sy = me_fScaleY;
    m_sprRewardIcon->setTexture(amount <= 100 ? "RewardHint.png" : "RewardZandri.png");
    // The gift box is a child of the bar, so the target point is carried from the layer through
    // world coordinates into the bar's. The raw layer point would send the box somewhere else.
    const Vec2 centre = m_sprProgressBarBg->convertToNodeSpace(convertToWorldSpace(Vec2(384.f, getRespectiveHeight(200.f))));
    m_sprGiftBox->runAction(Spawn::create(MoveTo::create(1.f, centre), ScaleTo::create(1.f, 0.5f, 0.5f * sy),
                                          DelayTime::create(1.5f), nullptr));
    m_giftBoxOverlay->setVisible(true);
    m_giftBoxOverlay->runAction(Sequence::create(DelayTime::create(1.f), FadeTo::create(0.5f, 128), nullptr));
    // One second is the time the box takes to fly to the centre. It is hidden then, and the
    // opening animation and its sound take over in the same place.
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() {
                                   m_sprGiftBox->setVisible(false);
                                   if (m_giftBoxAnimation != nullptr) {
                                       m_giftBoxAnimation->setVisible(true);
                                       m_giftBoxAnimation->setAnimation(1, "animation", false);
                                   }
                                   if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/Zandri_Gift_Box.mp3");
                               }),
                               nullptr));
    // The last round left the label near the top, so it is put back to the start before it rises
    // again.
    m_rewardLabel->setPosition(m_giftBoxAnimation != nullptr ? m_giftBoxAnimation->getPosition()
                                                             : Vec2(384.f, getRespectiveHeight(200.f)));
    m_rewardLabel->setScaleY(sy);
    m_rewardLabel->setString(LanguageTranslator::withNumber(tr("You_have_got"), amount));
    m_rewardLabel->setVisible(true);
    m_rewardLabel->setScale(0.f);
    m_sprRewardIcon->setPosition(Vec2(0.5f * m_rewardLabel->getContentSize().width, -45.f));
    // The start point lies 100 below the card that receives the prize and 10 to its right: x is
    // 364 for the hint card at 354 and 634 for the coin card at 624.
    const Vec2 from = amount <= 100 ? Vec2(364.f, getRespectiveHeight(950.f) - 100.f)
                                    : Vec2(634.f, getRespectiveHeight(950.f) - 100.f);
    // The text waits 3 seconds for the box to open, then takes 1 second to grow. The flying number
    // starts at second 4 and the reset comes at second 7, well after that number's own 1 second is
    // over.
    m_rewardLabel->runAction(Sequence::create(
        DelayTime::create(3.f),
        Spawn::create(ScaleTo::create(1.f, 1.f, sy), MoveTo::create(0.5f, Vec2(384.f, getRespectiveHeight(700.f) + 20.f)),
                      nullptr),
        CallFunc::create([this, from, amount]() { doHintAddUpAnimation(from, amount); }), DelayTime::create(3.f),
        CallFunc::create([this]() { resetGiftBox(); }), nullptr));
}

// Undoes each change the sequence made, so the next round starts from the same picture. A new
// moving part in playGiftBoxAnimation needs its reset here.
void GamesVembaLayer::resetGiftBox() {
    m_giftBoxOverlay->setVisible(false);
    // The sequence faded the overlay to 128, so the opacity it was created with is restored.
    m_giftBoxOverlay->setOpacity(120);
    m_rewardLabel->setVisible(false);
    if (m_giftBoxAnimation != nullptr) m_giftBoxAnimation->setVisible(false);
    m_sprGiftBox->setScale(0.1f);
    m_sprGiftBox->setPosition(Vec2(m_sprProgressBarBg->getContentSize().width, 0.f));
    m_sprGiftBox->setVisible(true);
    m_sprProgressFill->setPreferredSize(Size(10.f * m_fProgressUnitWidth, 30.f));
    setEnableUIButtons(true);
}

// The amount alone chooses the currency: 100 is still paid as hints and 101 as coins. The icon and
// start point chosen in playGiftBoxAnimation and doHintAddUpAnimation use the same limit, so a
// change here must be made there too.
void GamesVembaLayer::addHintCount(int amount) {
    PlayerController* wallet = PlayerController::sharedController();
    if (amount <= 100) {
        wallet->addHints(amount, HINT_REWARD_VIDEO_PROGRESS_BAR, "");
        wallet->sendRewardAdsProgressStat("reward", std::to_string(amount), "hint");
    } else {
        wallet->sendRewardAdsProgressStat("reward", std::to_string(amount), "zandri");
        wallet->addCoins(amount, COIN_REWARD_VIDEO_PROGRESS_BAR, eGame_Lobby);
    }
}

// ---- hint and coin cards -----------------------------------------------------------------

void GamesVembaLayer::addCard(bool hints) {
    // Without the panel picture no card is built and its label pointer is not assigned. That is
    // why the update methods test for null before writing.
    Sprite* panel = Sprite::create("Coins_Back.png");
    if (panel == nullptr) return;
    panel->setName(hints ? "HintCard" : "CoinCard");
    panel->setPosition(Vec2(hints ? 354.f : 624.f, getRespectiveHeight(950.f)));
    panel->setScaleY(me_fScaleY);
    addChild(panel, 3);
    const Size p = panel->getContentSize();
    PlayerController* wallet = PlayerController::sharedController();
    Label* count = Label::createWithSystemFont(std::to_string(hints ? wallet->getHintCount() : wallet->getCoinCount()),
                                               kFont, 25.f, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    count->setName(hints ? "HintCount" : "CoinCount");
    count->setTextColor(Color4B::BLACK);
    count->setPosition(Vec2(0.5f * p.width, 0.5f * p.height));
    panel->addChild(count, 10);
    if (Sprite* icon = Sprite::create(hints ? "NewLobby/hint_icon_Without_Shadow.png" : "NewLobby/zandri_icon.png")) {
        icon->setScale(hints ? 0.8f : 1.f);
        icon->setPosition(Vec2(0.f, 0.5f * p.height));
        panel->addChild(icon, 2);
    }
    auto* plus = CMenuItemImage::create(
        "PlusButton_N.png", "PlusButton_P.png",
        [this, hints](Ref*) { hints ? onBuyHintButtonPressed() : onBuyCoinsButtonPressed(); }, Vec2::ZERO);
    plus->setName(hints ? "HintPlus" : "CoinPlus");
    // Sets the plus against the panel's right edge: on a panel 200 wide, a plus 40 wide is centred
    // at 180.
    plus->setPosition(Vec2(p.width - 0.5f * plus->getContentSize().width, 0.5f * p.height));
    Menu* menu = Menu::create(plus, nullptr);
    menu->setPosition(Vec2::ZERO);
    panel->addChild(menu, 2);
    if (hints) {
        // The panel itself is kept only for hints, because grantHintAsReward needs its position as
        // the starting point of the flying number.
        m_sprHintCard = panel;
        m_hintCountLabel = count;
        m_hintPlusItem = plus;
    } else {
        m_coinCountLabel = count;
        m_coinPlusItem = plus;
    }
}

void GamesVembaLayer::createHintCard() { addCard(true); }
void GamesVembaLayer::createZandriCard() { addCard(false); }

// Refreshes both cards, so the callers need not know which currency was paid.
void GamesVembaLayer::updateHintLabel() {
    updateHints();
    updateCoins();
}

void GamesVembaLayer::updateHints() {
    if (m_hintCountLabel != nullptr) {
        m_hintCountLabel->setString(std::to_string(PlayerController::sharedController()->getHintCount()));
    }
}

void GamesVembaLayer::updateCoins() {
    if (m_coinCountLabel != nullptr) {
        m_coinCountLabel->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
    }
}

void GamesVembaLayer::CreateUpdateCoinEvent() {
    // A repeated call would add a second pair of listeners and refresh each label twice for every
    // event.
    if (m_bUpdateEventsRegistered) return;
    m_bUpdateEventsRegistered = true;
    m_coinsListener = EventListenerCustom::create("UpdateCoins", [this](EventCustom*) { updateCoins(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_coinsListener, this);
    m_hintsListener = EventListenerCustom::create("UpdateHints", [this](EventCustom*) { updateHints(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_hintsListener, this);
}

// Shows an amount that has already been paid; it does not touch the balance. The icon and the
// number are temporary children that remove themselves after one second.
void GamesVembaLayer::doHintAddUpAnimation(const Vec2& from, int amount) {
    Sprite* icon = Sprite::create(amount <= 100 ? "RewardHint.png" : "RewardZandri.png");
    if (icon == nullptr) icon = Sprite::create();
    icon->setName("AddUpIcon");
    icon->setScaleY(me_fScaleY);
    icon->setPosition(from);
    addChild(icon, 6);
    Label* number = Label::createWithTTF(std::to_string(amount), kFont, 30.f, Size::ZERO, TextHAlignment::CENTER);
    number->setName("AddUpNumber");
    // Puts the number's right edge on the icon's left edge: with a number 30 wide and an icon 60
    // wide, its centre is 15 + 30 = 45 left of the icon's.
    const float x = from.x - 0.5f * number->getContentSize().width - 0.5f * icon->getContentSize().width;
    number->setPosition(Vec2(x, from.y));
    addChild(number, 6);
    icon->runAction(Sequence::create(MoveTo::create(0.75f, Vec2(from.x, from.y + 100.f)), FadeOut::create(0.25f),
                                     RemoveSelf::create(), nullptr));
    // The card labels are refreshed when the number has faded, so the total appears to rise as the
    // amount reaches it. The refresh comes before RemoveSelf, the step that takes the number off
    // the layer.
    number->runAction(Sequence::create(MoveTo::create(0.75f, Vec2(x, from.y + 100.f)), FadeOut::create(0.25f),
                                       CallFunc::create([this]() { updateHintLabel(); }), RemoveSelf::create(),
                                       nullptr));
}

// ---- the share strip ------------------------------------------------------------------------

void GamesVembaLayer::addShareButtons() {
    const float sy = me_fScaleY;
    m_sprShareBase = Sprite::create("NewLobby/lobby_links_base.png");
    // An empty sprite stands in for a missing picture, so the buttons still have a parent.
    if (m_sprShareBase == nullptr) m_sprShareBase = Sprite::create();
    m_sprShareBase->setName("ShareBase");
    m_sprShareBase->setPosition(Vec2(0.5f * Director::getInstance()->getWinSize().width, 140.f));
    m_sprShareBase->setScale(1.5f, 1.5f * sy);
    addChild(m_sprShareBase, 1);
    const int taps = UserConfiguration::getInstance()->getLobbyShareButtonTapCount();
    const int shareVariant = variant("zandri_lobby_share_reward");
    int badge = 0;
    // The badge shows what the next share would pay, 3 hints in variant 2 and 20 in variant 3, and
    // disappears after three rewarded shares. The amounts must match those in grantHintAsReward.
    if (taps <= 2) badge = shareVariant == 2 ? 3 : shareVariant == 3 ? 20 : 0;
    const Size base = m_sprShareBase->getContentSize();
    auto make = [&](const char* image, const char* package, float x, const char* name) {
        // The package name is copied into a string that the click callback owns. The outer lambda
        // captures by reference, which works because it is used only inside this method.
        const std::string p = package;
        CMenuItemImage* item = getMenuItemForTopButton(image, image, [this, p]() { onShareButtonPressed(p); });
        item->setName(name);
        // Places are fractions of the base's width: on a base 400 wide the three buttons stand at
        // 60, 200 and 340.
        item->setPosition(Vec2(x * base.width, 0.5f * base.height));
        item->setScale(0.5f);
        return item;
    };
    m_twitterShareItem = make("ShareMessagesData/TwitterIcon.png", "com.twitter.android", 0.15f, "TwitterShare");
    m_whatsAppShareItem = make("ShareMessagesData/WhatsAppIcon.png", "com.whatsapp", 0.5f, "WhatsAppShare");
    m_messageShareItem = make("ShareMessagesData/MessageIcon.png", "message", 0.85f, "MessageShare");
    if (badge != 0) addHintCountOnShareButton(m_whatsAppShareItem, badge);
    m_shareMenu = Menu::create(m_whatsAppShareItem, m_messageShareItem, m_twitterShareItem, nullptr);
    m_shareMenu->setName("ShareMenu");
    m_shareMenu->setPosition(Vec2::ZERO);
    m_sprShareBase->addChild(m_shareMenu, 2);
}

void GamesVembaLayer::addHintCountOnShareButton(CMenuItemImage* button, int amount) {
    Sprite* icon = Sprite::create("NewLobby/hint_icon.png");
    if (icon == nullptr) icon = Sprite::create();
    const Size b = button->getContentSize();
    const Size i = icon->getContentSize();
    icon->setName("ShareBadge");
    // Pulls the icon in from the top right corner by a fifth of its size: on a button 100 wide, an
    // icon 40 wide is centred at 92 and hangs over the edge.
    icon->setPosition(Vec2(b.width - 0.2f * i.width, b.height - 0.2f * i.height));
    // The tag is how grantHintAsReward finds this icon again. The label is the icon's child, so
    // hiding the icon hides both.
    button->addCustomChild(icon, 2, kBadgeIconTag);
    Label* label = Label::createWithTTF("+" + std::to_string(amount), kFont, 40.f);
    label->setName("ShareBadgeLabel");
    label->setTextColor(Color4B::WHITE);
    label->enableShadow(Color4B::BLACK, Size(2.f, -2.f), 0);
    label->setPosition(Vec2(i.width, i.height + 10.f));
    icon->addChild(label, 2);
}

void GamesVembaLayer::CaptureScreen() {
    // The capture answers later, perhaps after the hub has been left. The callback therefore
    // carries a watch on the layer's lifetime and tests it before it uses the captured pointer.
    Device::captureScreen([this, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
            if (!alive.expired()) afterCaptureScreenShot(ok, path);
        },
                          "screenshot_lobby.png");
}

// Covers only the start of a share. The outcome arrives later as wallet->shareStatus, which
// OnUpdateFrame reads, so no hints are paid here.
void GamesVembaLayer::onShareButtonPressed(const std::string& package) {
    CaptureScreen();
    if (bridge()->messageSend(package, "welcome to Zandri") == 1) {
        std::string channel = "message";
        if (package == "com.whatsapp") channel = "whatsapp";
        if (package == "com.twitter.android") channel = "twitter";
        PlayerController::sharedController()->sendShareStats(channel, false, false);
    }
    // Kept so that OnUpdateFrame can tell which channel the later result belongs to and whether it
    // earns the WhatsApp reward.
    m_strLastSharePackage = package;
}

void GamesVembaLayer::grantHintAsReward() {
    const int v = variant("zandri_lobby_share_reward");
    const int amount = v == 2 ? 3 : v == 3 ? 20 : 0;
    // Only a share that pays uses up one of the three rewarded shares.
    if (amount == 0) return;
    UserConfiguration* config = UserConfiguration::getInstance();
    const int n = config->getLobbyShareButtonTapCount() + 1;
    // The stored count holds shares already paid, so counts 0, 1 and 2 give n of 1, 2 and 3 and
    // are paid; a stored 3 gives 4 and is refused.
    if (n > 3) return;
    if (n == 3) {
        // The third share is the last that pays, so its badge goes at once and does not promise a
        // fourth reward.
        if (Node* badge = m_whatsAppShareItem->getChildByTag(kBadgeIconTag)) badge->setVisible(false);
    }
    config->setLobbyShareButtonTapCount(n);
    PlayerController::sharedController()->addHints(amount, HINT_REWARD_SHARE_LOBBY_WHATSAPP, "");
    // Without a hint card the number rises where the card would be.
    const Vec2 card = m_sprHintCard != nullptr ? m_sprHintCard->getPosition() : Vec2(354.f, getRespectiveHeight(950.f));
    // Uses the same offset from the card as the gift box prize, 10 to the right and 100 below. The
    // balance has already changed by now, and the card's number follows when the animation ends.
    doHintAddUpAnimation(Vec2(card.x + 10.f, card.y - 100.f), amount);
}
