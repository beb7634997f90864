/*
 * Builds the screen shown between two levels and, each time it is refreshed, decides what the
 * player has just finished, pays the hints for it and plays the matching content. The nodes are
 * made once in init and reused: setCurrentInfo reads the progression state, works out whether a
 * reward is due, stores the claim, and hands over to one of the show methods. Those set texts and
 * visibility anew and start timed actions, with the amounts to fly up taken from what was just
 * paid. A finished region runs on by itself into the announcement of the next one. Init must have
 * succeeded before setCurrentInfo is called, since that uses the nodes without checking them.
 */
#include "games/wordhunt/progression/InterimLayer.h"

#include "common/LanguageTranslator.h"

#include <algorithm>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Transition.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "games/wordhunt/progression/ProgressionMapLayer.h"
#include "popups/PopUpManager.h"

using namespace engine;
using games::picture;
using games::systemLabel;
using games::tr;

namespace {

// Used in two places: once while building, to get hold of the burst's picture, and again when a
// region is completed and the burst really plays.
const char* const kGiftBurst = "InterimLayer/GiftBoxStarBurstParticle.plist";

ProgressionManager* progression() { return ProgressionManager::getInstance(); }

// Variants up to 1 pay hints for each level and take the region's reward from the progression
// data. Variants 2 and 3 pay nothing per level and a fixed 5 or 1 hints per region.
int economyVariant() {
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_regulate_economy");
}

// Players outside English get one hint more per level.
int languageBonus() { return me_Language != "ENGLISH" ? 1 : 0; }

void playEffect(const char* file) {
    if (me_bSound) AudioEngine::getInstance()->playEffect(file);
}

// A missing region gives an empty string, so the captions built from it need no null check of
// their own.
std::string nameOf(const ProgressionRegionInfo* region) {
    return region != nullptr ? region->nameIn(me_Language) : std::string();
}

}  // namespace

// Returns null when init fails. Otherwise the layer is autoreleased: the caller has to add it to a
// parent or retain it before the pool is drained, and must not delete it.
InterimLayer* InterimLayer::create(std::function<void()> onNext, std::function<void()> onBack) {
    auto* layer = new InterimLayer(std::move(onNext), std::move(onBack));
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

InterimLayer::InterimLayer(std::function<void()> onNext, std::function<void()> onBack)
    : CommonHudLayer(std::move(onBack)), m_NextCallback(std::move(onNext)) {
    games::breadcrumb("InterimLayer", "Constructor");
}

InterimLayer::~InterimLayer() { games::breadcrumb("InterimLayer", "Destructor"); }

// The order matters: the region-complete nodes are sized by the background and hung on it, so
// addInterimLayerContent has to run first. The gift sound is preloaded because it plays in the
// middle of a timed sequence, where loading it would show as a stutter.
bool InterimLayer::init() {
    if (!Layer::init()) return false;
    setName("InterimLayer");
    addInterimLayerContent();
    addRegionCompleteContent();
    addCommonHud();
    AudioEngine::getInstance()->preloadEffect("Sound/Zandri_Gift_Box.mp3");
    return true;
}

// Builds what the level and region contents share. Nearly everything is a child of the background,
// so positions are fractions of its unscaled size and sizes have to allow for its scale.
void InterimLayer::addInterimLayerContent() {
    const Size size = getContentSize();
    // The current region's picture from the start: every region's is of one
    // size, and the one shown is the one decoded.
    const ProgressionRegionInfo* region = progression()->currentRegion;
    // Without a current region the picture of region 1 stands in, so the background is made either
    // way and its size can be relied on below.
    m_pBackground = picture(regionPicture(region != nullptr ? region->Region_id : 1));
    m_pBackground->setName("InterimBackground");
    m_fE = ProgressionManager::getScaleFector(m_pBackground->getContentSize(), size);
    // The factor that takes the background's own scale out of its children. With m_fE at 2 and
    // me_fScaleY at 1 it is 0.5, and a child scaled by it appears at 2 * 0.5 = 1, its natural
    // size.
    m_fK = me_fScaleY / m_fE;
    m_pBackground->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pBackground->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    m_pBackground->setScale(m_fE, m_fE * me_fScaleY);
    addChild(m_pBackground, 0);
    const Size bg = m_pBackground->getContentSize();

    // A light shade, 70 of 255, over the whole picture. It is the first child at order 0, so the
    // circle, the title and the panel added after it are drawn above it and stay bright.
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 70), bg.width, bg.height);
    m_pBackground->addChild(cover, 0);

    // The ring, the level's name and the small caption are children of the circle and so share its
    // scale and centre. Their positions are in the circle's units, not the background's.
    m_pCircle = picture("InterimLayer/Black circle.png");
    m_pCircle->setName("InterimCircle");
    m_pCircle->setPosition(Vec2(bg.width * 0.5f, bg.height * 0.625f));
    m_pCircle->setScale(m_fK);
    m_pBackground->addChild(m_pCircle, 0);
    const Size circle = m_pCircle->getContentSize();
    const Vec2 circleCentre(circle.width / 2.f, circle.height / 2.f);
    m_pPulseRing = picture("InterimLayer/WhiteOuterCircle.png");
    m_pPulseRing->setPosition(circleCentre);
    // Stays hidden until showCirclePulseAction turns it on for a newly unlocked region.
    m_pPulseRing->setVisible(false);
    m_pCircle->addChild(m_pPulseRing, 0);
    m_pName = systemLabel("", 64.f);
    m_pName->setName("InterimName");
    m_pName->setPosition(circleCentre);
    m_pCircle->addChild(m_pName, 0);
    m_pNextLabel = systemLabel("", 48.f);
    m_pNextLabel->setName("InterimNextLabel");
    m_pNextLabel->setPosition(Vec2(circle.width * 0.5f, circle.height * 0.68f));
    m_pCircle->addChild(m_pNextLabel, 0);

    m_pTitle = systemLabel("", 72.f);
    m_pTitle->setName("InterimTitle");
    // The sky behind the title is light: white letters on it did not read,
    // the night blue's do.
    m_pTitle->setTextColor(Color4B(25, 45, 75, 255));
    m_pTitle->setPosition(Vec2(bg.width * 0.5f, bg.height * 0.825f));
    m_pBackground->addChild(m_pTitle, 0);

    m_pPanel = ui::Scale9Sprite::create("InterimLayer/BlackTransparentPatch.png");
    // The width is divided by the scale set below, so the strip spans the whole background: at a
    // width of 1000 and m_fK 0.5 it is made 2000 wide and drawn at 1000.
    m_pPanel->setPreferredSize(Size(bg.width / m_fK, 330.f));
    m_pPanel->setPosition(Vec2(bg.width * 0.5f, bg.height * 0.29f));
    m_pPanel->setScale(m_fK);
    m_pBackground->addChild(m_pPanel, 0);
    const Size panel = m_pPanel->getContentSize();

    // The number is right-aligned and anchored at its right edge just left of the panel's middle,
    // and the icon is anchored at its left edge just right of it. The gap between them stays the
    // same for one digit or two.
    m_pRewardCount = systemLabel("", 42.f, Size(84.f, 42.f), TextHAlignment::RIGHT, TextVAlignment::CENTER);
    m_pRewardCount->setName("InterimRewardCount");
    m_pRewardCount->setAnchorPoint(Vec2(1.f, 0.5f));
    m_pRewardCount->setPosition(Vec2(panel.width * 0.495f, panel.height * 0.765f));
    // Undoes the panel's scale, so the number and the icon beside it are sized in the background's
    // units.
    m_pRewardCount->setScale(1.f / m_fK);
    m_pPanel->addChild(m_pRewardCount, 0);
    m_pRewardIcon = picture("RewardHint.png");
    m_pRewardIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pRewardIcon->setPosition(Vec2(panel.width * 0.505f, panel.height * 0.765f));
    m_pRewardIcon->setScale(1.f / m_fK);
    m_pPanel->addChild(m_pRewardIcon, 0);

    m_pProgressBar = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    m_pProgressBar->setPreferredSize(Size(566.f, 65.f));
    m_pProgressBar->setPosition(Vec2(panel.width / 2.f, panel.height / 2.f));
    m_pPanel->addChild(m_pProgressBar, 0);
    const Size bar = m_pProgressBar->getContentSize();
    m_pProgressFill = ui::Scale9Sprite::create("InterimLayer/White_Progression_Fill_Bar.png");
    m_pProgressFill->setName("InterimProgressFill");
    m_pProgressFill->setPreferredSize(Size(554.f, 54.f));
    // Anchored at the left edge, so changing only the horizontal scale makes the bar grow to the
    // right. The scale is the share of the region done: 0 is empty, 1 is full.
    m_pProgressFill->setAnchorPoint(Vec2(0.f, 0.5f));
    // The fill is 12 units narrower than its bar, and 0.01 of 566 is 5.66, which leaves about the
    // same margin at both ends.
    m_pProgressFill->setPosition(Vec2(bar.width * 0.01f, bar.height * 0.5f));
    m_pProgressFill->setColor(Color3B(0, 0, 255));
    m_pProgressBar->addChild(m_pProgressFill, 0);

    m_pGiftBox = picture("InterimLayer/Giftbox.png");
    m_pGiftBox->setName("InterimGiftBox");
    m_pGiftBox->setScale(0.2f);
    // The gift box is a child of the background while the bar lies inside the panel, so the bar's
    // centre is carried over through world space. The panel must already be attached to the
    // background and have its final position and scale.
    const Vec2 barInBackground =
        m_pBackground->convertToNodeSpace(m_pPanel->convertToWorldSpace(m_pProgressBar->getPosition()));
    const Size gift = m_pGiftBox->getContentSize();
    // The right end of the bar plus a part of the box's drawn width, 0.2 being the scale the box
    // gets at rest. A picture 300 wide gives 300 * 0.37 * 0.2 = 22.2 units past the end. The place
    // is kept because the region sequence moves the box away and later contents put it back.
    m_GiftHome = Vec2(barInBackground.x + bar.width * 0.5f * m_fK + gift.width * 0.37f * 0.2f,
                      barInBackground.y + gift.height * 0.05f * m_fK);
    m_pGiftBox->setPosition(m_GiftHome);
    m_pBackground->addChild(m_pGiftBox, 1);
    // The burst's picture is named in its file: a burst made now, never
    // shown, takes it.
    if (ParticleSystemQuad* burst = ParticleSystemQuad::create(kGiftBurst)) m_BurstPicture.hold(burst->getTexture());

    m_pProgressText = systemLabel("", 48.f);
    m_pProgressText->setName("InterimProgressText");
    m_pProgressText->setPosition(Vec2(panel.width * 0.5f, panel.height * 0.15f));
    m_pPanel->addChild(m_pProgressText, 0);

    m_pNextButton = getButtonForInterimScreen([this](Ref*) { onNextButtonPressed(); });
    m_pNextButton->setName("InterimNextButton");
    m_pNextButton->setPosition(Vec2(bg.width * 0.5f, bg.height * 0.13f));
    Label* caption = systemLabel(tr("Next_Level"), 48.f);
    caption->setPosition(
        Vec2(m_pNextButton->getContentSize().width / 2.f, m_pNextButton->getContentSize().height / 2.f));
    m_pNextButton->addCustomChild(caption, 2);
    // "Next level" outgrows the button in the longer scripts (TAMIL).
    fitLabelToParent(caption, 18.f, true);
    Menu* menu = Menu::create(m_pNextButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    m_pBackground->addChild(menu, 0);
}

// Adds the nodes for a finished region, all hidden or inside a hidden parent. They wait here until
// showRegionComplete needs them.
void InterimLayer::addRegionCompleteContent() {
    const Size bg = m_pBackground->getContentSize();
    // Added after the circle, title, panel and button at the same order, so it darkens those. The
    // gift box at order 1, the gift animation at 5 and the message added later stay above it.
    m_pRegionDim = LayerColor::create(Color4B(0, 0, 0, 120), bg.width, bg.height);
    m_pRegionDim->setVisible(false);
    m_pBackground->addChild(m_pRegionDim, 0);

    m_pGiftAnimation = SkeletonAnimation::createWithBinaryFile("InterimLayer/GiftBoxAnimation/Trial3535.skel",
                                                               "InterimLayer/GiftBoxAnimation/Trial3535.atlas", 0.5f);
    // The skeleton may fail to load. The screen then works without it, so every use of this
    // pointer has to be checked, and showRegionComplete has a fallback for its position.
    if (m_pGiftAnimation != nullptr) {
        m_pGiftAnimation->setName("InterimGiftAnimation");
        m_pGiftAnimation->setPosition(Vec2(bg.width * 0.5f, bg.height * 0.37f));
        m_pGiftAnimation->setVisible(false);
        m_pBackground->addChild(m_pGiftAnimation, 5);
    }

    // The text is aligned to the bottom of a box 300 high, so its last line stays just above the
    // icon however many lines a language needs.
    m_pRewardMessage =
        systemLabel("", 48.f, Size(bg.width * 0.9f, 300.f), TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    m_pRewardMessage->setName("InterimRewardMessage");
    // The icon and the count keep opacities of their own, which showRegionComplete sets one by
    // one.
    m_pRewardMessage->setCascadeOpacityEnabled(false);
    m_pRewardMessage->setPosition(Vec2(bg.width * 0.5f, bg.height * 0.8f));
    m_pRewardMessage->setVisible(false);
    m_pBackground->addChild(m_pRewardMessage, 0);
    const Size message = m_pRewardMessage->getContentSize();
    m_pMessageCount = systemLabel("", 48.f, Size(100.f, 100.f), TextHAlignment::RIGHT, TextVAlignment::CENTER);
    m_pMessageCount->setName("InterimMessageCount");
    m_pMessageCount->setAnchorPoint(Vec2(1.f, 0.5f));
    m_pMessageCount->setPosition(Vec2(message.width * 0.5f, -35.f));
    m_pRewardMessage->addChild(m_pMessageCount, 0);
    // The number is in the message's own words: the count beside the icon
    // would say it twice.
    m_pMessageCount->setVisible(false);
    m_pMessageIcon = picture("RewardHint.png");
    m_pMessageIcon->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pMessageIcon->setPosition(Vec2(message.width * 0.5f, -35.f));
    m_pRewardMessage->addChild(m_pMessageIcon, 0);
}

// Made when the game is completed, not with the screen: its picture is as
// large as the background's and most visits never show it.
void InterimLayer::addGameCompleteContent() {
    const Size size = getContentSize();
    m_pGameComplete = picture("InterimLayer/WordHunt_GameCompleteScreenBG.jpg");
    m_pGameComplete->setName("InterimGameComplete");
    const float e = ProgressionManager::getScaleFector(m_pGameComplete->getContentSize(), size);
    m_pGameComplete->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pGameComplete->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    m_pGameComplete->setScale(e, e * me_fScaleY);
    m_pGameComplete->setVisible(false);
    // Added to the layer itself, after the background and at the same order, so once visible it
    // covers the background with all its children.
    addChild(m_pGameComplete, 0);
    // From here on the name picture means this size and hides the function that makes sprites, so
    // no sprite can be made with it further down in this method.
    const Size picture = m_pGameComplete->getContentSize();
    m_pOkayButton = getButtonForInterimScreen([this](Ref*) { onGameCompleteButtonPressed(); });
    m_pOkayButton->setName("InterimOkayButton");
    m_pOkayButton->setPosition(Vec2(picture.width * 0.5f, picture.height * 0.175f));
    Label* caption = systemLabel("Okay", 48.f);
    caption->setPosition(
        Vec2(m_pOkayButton->getContentSize().width / 2.f, m_pOkayButton->getContentSize().height / 2.f));
    m_pOkayButton->addCustomChild(caption, 2);
    Menu* menu = Menu::create(m_pOkayButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    m_pGameComplete->addChild(menu, 0);
}

// ---- choosing the content and paying for it -----------------------------------------

void InterimLayer::setCurrentInfo() {
    // The counters are brought up to date before anything is paid. The reward is added to the
    // wallet below, and the flying label asks for another update when it arrives, so the number
    // can rise with the animation.
    UpdateHints();
    UpdateCoins();
    // The screen is reused, and pressing Next leaves its buttons disabled. They are enabled again
    // here for the new content.
    m_pNextButton->setEnabled(true);
    if (m_pOkayButton != nullptr) m_pOkayButton->setEnabled(true);
    setEnableUIButtons(true);
    // What the last content left running (a region sequence the player
    // left by back) must not turn this one into another.
    for (Node* node : {static_cast<Node*>(m_pTitle), static_cast<Node*>(m_pName), static_cast<Node*>(m_pGiftBox),
                       static_cast<Node*>(m_pRegionDim), static_cast<Node*>(m_pRewardMessage),
                       static_cast<Node*>(m_pProgressFill)}) {
        node->stopAllActions();
    }
    if (m_pGiftAnimation != nullptr) m_pGiftAnimation->stopAllActions();
    // The amounts start at zero, so a content reached without a payment passes 0 to showHintFlyUp
    // and nothing flies.
    m_iLevelHints = 0;
    m_iRegionHints = 0;

    ProgressionManager* p = progression();
    UserConfiguration* saved = UserConfiguration::getInstance();
    PlayerController* wallet = PlayerController::sharedController();
    const ProgressionLevelInfo* finished = p->getCompletedLeveInfo();
    const int finishedId = finished != nullptr ? finished->Level_id : 0;
    // Zero means the finished level does not belong to the current region. That is how a completed
    // region is told apart from a completed level: the current region has already moved on.
    const int inRegion = p->getLevelIdInRegion(finishedId, p->currentRegion);
    const int reached = saved->getCurrentLevelId();
    // A reward is due only for the newest level, and once. With level 12 finished, 13 reached and
    // 12 stored, it is due; after 13 is stored it no longer is. Replaying level 5 gives 12 against
    // 5 and pays nothing.
    m_bRewardFlag = finished != nullptr && reached - 1 == finishedId && reached > saved->getRewardGrantedLevelId();
    const int variant = economyVariant();

    // Tested before the region logic, so finishing the last level leads here and not to a next
    // region. The claim is marked as taken, but no hints are added.
    if (p->isAllLevelsCompleted) {
        saved->setRewardGrantedLevelId(reached);
        showGameComplete();
        return;
    }
    // The claim is stored before the hints, so the wallet's commit takes
    // both: a kill at any point pays each reward once.
    if (inRegion != 0) {
        if (m_bRewardFlag && variant <= 1 && p->currentRegion != nullptr) {
            // A region granting 1 hint per level gives 1 in English and 2 in other languages. The
            // amount is kept for the animation as well as for the wallet.
            m_iLevelHints = p->currentRegion->Hint_grant_per_level + languageBonus();
            saved->setRewardGrantedLevelId(reached);
            wallet->addHints(m_iLevelHints, HINT_REWARD_PROGRESSION_LEVEL_COMPLETE, "");
        }
        showLevelComplete();
        return;
    }
    const ProgressionRegionInfo* done = p->getCompletedRegionInfo();
    // Worked out even when no reward is due, because the count label below is filled in either
    // case. Only the block guarded by the reward flag pays it.
    const int regionReward = variant == 2 ? 5 : variant == 3 ? 1 : p->getRegionCompleteHintReward();
    if (m_bRewardFlag) {
        m_iRegionHints = regionReward;
        if (variant <= 1 && done != nullptr) m_iLevelHints = done->Hint_grant_per_level + languageBonus();
        // The level's hints and the region's are one reward: one commit.
        PlayerController::OneCommit commit;
        // Stored while the commit object above is alive. That object lasts to the end of this
        // block, so both payments fall within it; moving one of them out would split the reward.
        saved->setRewardGrantedLevelId(reached);
        wallet->addHints(m_iLevelHints, HINT_REWARD_PROGRESSION_LEVEL_COMPLETE, "");
        wallet->addHints(m_iRegionHints, HINT_REWARD_PROGRESSION_REGION_COMPLETE, "");
    }
    m_pMessageCount->setString(std::to_string(regionReward));
    showRegionComplete();
}

// ---- the contents -------------------------------------------------------------------------

void InterimLayer::fitAndPop(Label* label, float limit, float delay, float duration) {
    // Measures the label unscaled, so the text has to be set before the call. A label 790 wide
    // with a limit of 395 ends at scale 0.5, and a shorter one ends at 1, since text is never
    // enlarged. The scale starts at 0, which keeps the label invisible during the delay.
    const float width = label->getContentSize().width;
    const float fit = width > limit ? limit / width : 1.f;
    label->setScale(0.f);
    label->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(duration, fit)));
}

// The title sits on the background, which is scaled to cover the frame:
// three quarters of the frame's width, in the background's own units.
float InterimLayer::titleLimit() const {
    // With a layer 768 wide and the background at scale 1.5 this gives 576 / 1.5 = 384. A scale of
    // zero or less is replaced by 1 to keep the division valid.
    const float scale = m_pBackground->getScaleX() > 0.f ? m_pBackground->getScaleX() : 1.f;
    return 0.75f * getContentSize().width / scale;
}

void InterimLayer::setRegionPicture(int region) { setBackgroundTexture(m_pBackground, region); }

// Passes on the path of whichever region picture the background shows at that moment, so it has to
// be called before another picture is set. Without a background or texture it does nothing.
void InterimLayer::letGoOfPictures() {
    if (m_pBackground != nullptr && m_pBackground->getTexture() != nullptr)
        DecodedPictures::getInstance()->letGo(m_pBackground->getTexture()->getPath());
}

// Shows progress inside the current region and offers the next level. It touches every node
// another content may have hidden, moved or scaled, because the screen may come from any of them.
void InterimLayer::showLevelComplete() {
    m_eContent = Content::LevelComplete;
    ProgressionManager* p = progression();
    const ProgressionRegionInfo* region = p->currentRegion;
    // At least 1, since it divides the progress below.
    const int n = region != nullptr ? std::max(1, region->Number_of_levels) : 1;
    const ProgressionLevelInfo* finished = p->getCompletedLeveInfo();
    const int i = p->getLevelIdInRegion(finished != nullptr ? finished->Level_id : 0, region);
    // The count beside the bar appears only when this visit really paid per-level hints, by the
    // same conditions as in setCurrentInfo.
    const bool countShown = economyVariant() <= 1 && m_bRewardFlag;
    m_pRewardCount->setVisible(countShown);
    m_pRewardIcon->setVisible(countShown);
    getTopBarGroup()->setVisible(true);
    getBackGroup()->setVisible(true);
    m_pNextLabel->setVisible(true);
    m_pNextButton->setVisible(true);
    m_pNextButton->setEnabled(true);
    m_pRegionDim->setVisible(false);
    m_pRewardMessage->setVisible(false);
    m_pPulseRing->setVisible(false);
    if (m_pGameComplete != nullptr) m_pGameComplete->setVisible(false);
    m_pGiftBox->setVisible(true);
    // The region sequence leaves the box moved to the middle, enlarged and hidden, so its place,
    // size and visibility are all restored.
    m_pGiftBox->setPosition(m_GiftHome);
    m_pGiftBox->setScale(0.2f);
    if (region != nullptr) setRegionPicture(region->Region_id);

    m_pTitle->setString(tr("Level_Completed"));
    fitAndPop(m_pTitle, titleLimit(), 0.3f, 0.25f);
    m_pNextLabel->setString(tr("Next_Level"));
    // The name in the circle is that of the level to be played next, under the "next level"
    // caption, while the progress text counts the one just finished.
    m_pName->setString(p->currentLevel != nullptr ? p->currentLevel->Level_name : std::string());
    fitAndPop(m_pName, 395.f, 0.f, 0.5f);
    m_pProgressText->setString(nameOf(region) + " " + std::to_string(i) + " / " + std::to_string(n));
    m_pRewardCount->setString(
        std::to_string((region != nullptr ? region->Hint_grant_per_level : 0) + languageBonus()));
    // The bar starts one level back and grows to the present state: for level 3 of 10 it is set to
    // 0.2 and then runs to 0.3.
    m_pProgressFill->setScaleX(static_cast<float>(i - 1) / n);
    // Copied into the callback, so the animation shows the amount of this visit and does not
    // depend on the member's later value.
    const int granted = m_iLevelHints;
    m_pProgressFill->runAction(Sequence::create(
        DelayTime::create(0.3f), ScaleTo::create(0.5f, static_cast<float>(i) / n, 1.f),
        CallFunc::create([this, granted]() { showHintFlyUp(granted); })));
}

// Plays one timed sequence spread over several nodes. The bar fills by 0.8 s and the level's hints
// fly; the title is full at 1 s and the star burst starts; the box moves to the middle from 1.5 s;
// at 2 s it gives way to the gift animation under the dim; the message rises from 3 s to 3.5 s and
// the region's hints fly; at 5.5 s the new region is shown. Changing one delay means checking the
// others.
void InterimLayer::showRegionComplete() {
    m_eContent = Content::RegionComplete;
    ProgressionManager* p = progression();
    const ProgressionRegionInfo* done = p->getCompletedRegionInfo();
    const int n = done != nullptr ? std::max(1, done->Number_of_levels) : 1;
    const bool countShown = economyVariant() <= 1 && m_bRewardFlag;
    m_pRewardCount->setVisible(countShown);
    m_pRewardIcon->setVisible(countShown);
    getTopBarGroup()->setVisible(true);
    getBackGroup()->setVisible(true);
    m_pNextLabel->setVisible(false);
    m_pNextButton->setVisible(false);
    m_pPulseRing->setVisible(false);
    if (m_pGameComplete != nullptr) m_pGameComplete->setVisible(false);
    m_pGiftBox->setVisible(true);
    m_pGiftBox->setPosition(m_GiftHome);
    m_pGiftBox->setScale(0.2f);
    if (done != nullptr) setRegionPicture(done->Region_id);

    const int levelHints = m_iLevelHints;
    // The last step of the region: with 8 levels the bar starts at 0.875 and fills to 1.
    m_pProgressFill->setScaleX(static_cast<float>(n - 1) / n);
    m_pProgressFill->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.5f, 1.f, 1.f),
                                                CallFunc::create([this, levelHints]() { showHintFlyUp(levelHints); })));
    m_pName->setString(nameOf(done));
    fitAndPop(m_pName, 395.f, 0.f, 0.5f);
    m_pProgressText->setString(nameOf(done) + " " + std::to_string(n) + " / " + std::to_string(n));
    m_pRewardCount->setString(std::to_string((done != nullptr ? done->Hint_grant_per_level : 0) + languageBonus()));

    const float bgWidth = m_pBackground->getContentSize().width;
    const float bgHeight = m_pBackground->getContentSize().height;
    m_pTitle->setString(tr("Region_Completed"));
    const float titleWidth = m_pTitle->getContentSize().width;
    // The same fitting as in fitAndPop, written out because the burst has to follow in the same
    // sequence once the title has its full size.
    const float fit = titleWidth > titleLimit() ? titleLimit() / titleWidth : 1.f;
    m_pTitle->setScale(0.f);
    m_pTitle->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.5f, fit), CallFunc::create([this]() {
                                             ParticleSystemQuad* burst = ParticleSystemQuad::create(kGiftBurst);
                                             if (burst != nullptr) {
                                                 burst->setName("InterimStarBurst");
                                                 const Size gift = m_pGiftBox->getContentSize();
                                                 burst->setPosition(Vec2(gift.width / 2.f, gift.height / 2.f));
                                                 // The burst is a child of the box, so its scale is
                                                 // inverted to be drawn at the background's scale: at
                                                 // 0.2 it becomes 5.
                                                 burst->setScale(1.f / m_pGiftBox->getScale());
                                                 // The burst removes itself when its last particle is
                                                 // gone, so nothing keeps a pointer to it.
                                                 burst->setAutoRemoveOnFinish(true);
                                                 m_pGiftBox->addChild(burst);
                                             }
                                             playEffect("Sound/Zandri_Star_Burst.mp3");
                                         })));
    // Where the box travels to and where the message comes from. If the skeleton did not load, the
    // same place is calculated, so the movement looks alike.
    const Vec2 giftTarget = m_pGiftAnimation != nullptr ? m_pGiftAnimation->getPosition()
                                                         : Vec2(bgWidth * 0.5f, bgHeight * 0.37f);
    m_pGiftBox->runAction(Sequence::create(
        DelayTime::create(1.5f),
        Spawn::create(MoveTo::create(0.25f, Vec2(giftTarget.x, giftTarget.y + m_pGiftBox->getContentSize().height * 0.25f)),
                      ScaleTo::create(0.25f, 0.5f))));
    m_pRegionDim->setVisible(true);
    m_pRegionDim->setOpacity(0);
    m_pRegionDim->runAction(Sequence::create(DelayTime::create(2.f), FadeTo::create(0.5f, 120)));
    // A second action beside the fade, started after the same delay: the box is exchanged for the
    // skeleton just as the screen begins to darken.
    m_pRegionDim->runAction(Sequence::create(DelayTime::create(2.f), CallFunc::create([this]() {
                                                 m_pGiftBox->setVisible(false);
                                                 if (m_pGiftAnimation != nullptr) {
                                                     m_pGiftAnimation->setVisible(true);
                                                     // The last argument turns looping off, so the box
                                                     // opens once.
                                                     m_pGiftAnimation->setAnimation(1, "animation", false);
                                                 }
                                                 playEffect("Sound/Zandri_Gift_Box.mp3");
                                             })));

    // Starts on the gift at scale 0 and later grows while moving up, so the message seems to come
    // out of the box.
    m_pRewardMessage->setPosition(giftTarget);
    // "You have got 5" in the language's own order, the hints' icon under it.
    m_pRewardMessage->setString(LanguageTranslator::withNumber(tr("You_have_got"), m_iRegionHints));
    m_pRewardMessage->setVisible(true);
    m_pRewardMessage->setScale(0.f);
    // Made opaque again first, because an earlier visit without a reward may have left them
    // transparent.
    m_pMessageIcon->setOpacity(255);
    m_pMessageCount->setOpacity(255);
    // The region was finished before and paid then. The sequence still plays, with another text
    // and without the icon, and the amount passed to the fly-up is 0.
    if (!m_bRewardFlag) {
        m_pMessageIcon->setOpacity(0);
        m_pMessageCount->setOpacity(0);
        m_pRewardMessage->setString(tr("You_have_already_claimed_the_reward"));
    }
    const int regionHints = m_iRegionHints;
    // This sequence also leads on to the next content. Stopping the message's actions, as
    // setCurrentInfo does, therefore cancels the change to the new region.
    m_pRewardMessage->runAction(Sequence::create(
        DelayTime::create(3.f),
        Spawn::create(ScaleTo::create(0.5f, 1.f), MoveTo::create(0.5f, Vec2(bgWidth * 0.5f, bgHeight * 0.8f))),
        CallFunc::create([this, regionHints]() { showHintFlyUp(regionHints); }), DelayTime::create(2.f),
        CallFunc::create([this]() { showNewRegionUnlocked(); })));
}

// Follows showRegionComplete by a timed call, with no new payment. It clears away that content's
// nodes and presents the current region with none of its levels done.
void InterimLayer::showNewRegionUnlocked() {
    m_eContent = Content::NewRegionUnlocked;
    const ProgressionRegionInfo* region = progression()->currentRegion;
    // Here the number is only printed, not divided by, so a missing region may leave it at 0.
    const int n = region != nullptr ? region->Number_of_levels : 0;
    m_pRewardCount->setVisible(false);
    m_pRewardIcon->setVisible(false);
    m_pNextLabel->setVisible(false);
    m_pRewardMessage->setVisible(false);
    if (m_pGiftAnimation != nullptr) m_pGiftAnimation->setVisible(false);
    m_pRegionDim->setVisible(false);
    m_pGiftBox->setVisible(true);
    m_pNextButton->setVisible(true);
    m_pNextButton->setEnabled(true);
    // The ring goes on pulsing until Next is pressed, which switches it off.
    showCirclePulseAction(true);
    m_pGiftBox->setPosition(m_GiftHome);
    m_pGiftBox->setScale(0.2f);
    m_pProgressFill->setScaleX(0.f);
    // The finished region is not shown here again.
    if (region != nullptr) ProgressionMapLayer::replaceRegionPicture(m_pBackground, region->Region_id);
    m_pName->setString(nameOf(region));
    fitAndPop(m_pName, 395.f, 0.f, 0.5f);
    m_pProgressText->setString(nameOf(region) + " 0 / " + std::to_string(n));
    m_pTitle->setString(tr("New_Region_Unlocked"));
    fitAndPop(m_pTitle, titleLimit(), 0.3f, 0.25f);
    playEffect("Sound/Zandri_New_Region_Unlocked.mp3");
}

// The top bar is hidden but the back button stays. The large picture is made on the first call and
// kept for later ones, so its button exists from then on.
void InterimLayer::showGameComplete() {
    m_eContent = Content::GameComplete;
    getTopBarGroup()->setVisible(false);
    getBackGroup()->setVisible(true);
    if (m_pGameComplete == nullptr) addGameCompleteContent();
    m_pGameComplete->setVisible(true);
}

// ---- hints flying up --------------------------------------------------------------------

void InterimLayer::showHintFlyUp(int amount) {
    // Zero or less is a normal input, given when nothing was paid, and is ignored here so the
    // callers need not test for it.
    if (amount <= 0 || getHintPlusButton() == nullptr) return;
    const Vec2 plus = getHintPlusButton()->getPosition();
    // Starts 100 below the plus button, the same distance the animation climbs, so the icon ends
    // level with the button.
    doHintAddUpAnimation(Vec2(plus.x + 10.f, plus.y - 100.f), amount);
}

// Icon and label are separate children of the layer with matching timings: 0.75 s up, 0.25 s
// fading, then each removes itself. Several calls can overlap without disturbing one another.
void InterimLayer::doHintAddUpAnimation(const Vec2& from, int amount) {
    Sprite* icon = picture("RewardHint.png");
    icon->setName("HintFlyUpIcon");
    icon->setScaleY(me_fScaleY);
    icon->setPosition(from);
    addChild(icon, 6);
    Label* label = Label::createWithTTF(std::to_string(amount), "Fonts/Oswald.ttf", 30.f, Size::ZERO,
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setName("HintFlyUpLabel");
    label->setTextColor(Color4B::WHITE);
    // Puts the label's right edge against the icon's left edge. A label 20 wide and an icon drawn
    // 60 wide place its centre 10 + 30 = 40 to the left of the icon's.
    const float x = from.x - label->getContentSize().width / 2.f - icon->getContentSize().width * icon->getScaleX() / 2.f;
    label->setPosition(Vec2(x, from.y));
    addChild(label, 6);
    icon->runAction(Sequence::create(MoveTo::create(0.75f, Vec2(from.x, from.y + 100.f)), FadeTo::create(0.25f, 0),
                                     RemoveSelf::create()));
    // The hint counter is refreshed after the fade, when the wallet already holds the reward. Only
    // the label does this, so it happens once per flight, and before the label is removed.
    label->runAction(Sequence::create(MoveTo::create(0.75f, Vec2(x, from.y + 100.f)), FadeTo::create(0.25f, 0),
                                      CallFunc::create([this]() { UpdateHints(); }), RemoveSelf::create()));
}

// Running actions are stopped first in both directions, so calling it twice does not stack two
// pulses. Opacity and scale each go out and back in 0.5 s, which lets the loop repeat without a
// jump; at 20 of 255 the ring is only a faint glow.
void InterimLayer::showCirclePulseAction(bool on) {
    m_pPulseRing->setVisible(on);
    m_pPulseRing->stopAllActions();
    if (!on) return;
    m_pPulseRing->setOpacity(0);
    m_pPulseRing->setScale(1.f);
    m_pPulseRing->runAction(RepeatForever::create(
        Spawn::create(Sequence::create(FadeTo::create(0.25f, 20), FadeTo::create(0.25f, 0)),
                      Sequence::create(ScaleTo::create(0.25f, 1.05f), ScaleTo::create(0.25f, 1.f)))));
}

// ---- buttons --------------------------------------------------------------------------------

void InterimLayer::onNextButtonPressed() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
    showCirclePulseAction(false);
    if (m_NextCallback) m_NextCallback();
    // After the callback the buttons are locked, so further taps while the screen is being left do
    // not call it again. The next setCurrentInfo unlocks them.
    m_pNextButton->setEnabled(false);
    setEnableUIButtons(false);
}

void InterimLayer::onGameCompleteButtonPressed() {
    // Locked before the hub is made, so a second tap cannot start another transition during the
    // 0.3 s slide.
    setEnableUIButtons(false);
    m_pOkayButton->setEnabled(false);
    PlayerController::sharedController()->sendProgressionButtonCounter("game_complete_okay");
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
    if (Scene* hub = PopUpManager::newHubScene()) Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}

// Extends the base class's switch to this screen's own two buttons. The okay button is made only
// when the game is completed, so it is usually null here.
void InterimLayer::setEnableUIButtons(bool enable) {
    CommonHudLayer::setEnableUIButtons(enable);
    if (m_pOkayButton != nullptr) m_pOkayButton->setEnabled(enable);
    if (m_pNextButton != nullptr) m_pNextButton->setEnabled(enable);
}
