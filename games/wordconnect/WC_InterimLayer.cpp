/*
 * Draws the full-screen layers shown around a Quest level: a home screen, a screen between levels
 * and a game-complete screen, chosen by two flags given at construction. updatedlevelData turns
 * the level store's position and milestones into bar measurements, and UpdateUIProperties writes
 * them to the widgets. Between levels, UpdateUIProperties must be followed by
 * playProgressAnimation, which fills the bar, plays a due milestone gift and ends in
 * afterLevelCounted. Only there does the store move on and the Next button appear, or the
 * game-complete callback run.
 */
#include "games/wordconnect/WC_InterimLayer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_Manager.h"

using namespace engine;
using engine::ui::Scale9Sprite;

namespace {

const char* const kBar = "InterimLayer/White_Progression_Bar.png";

// The cap insets leave the ends of the picture unstretched and pull only its middle, so the
// rounded bar keeps its shape at different widths.
Scale9Sprite* bar(const Size& size) {
    Scale9Sprite* s = Scale9Sprite::create(kBar);
    s->setCapInsets(Rect(30.f, 30.f, 40.f, 4.f));
    s->setPreferredSize(size);
    return s;
}

// A label shrunk (uniformly) to fit `width`.
void fitWidth(Label* label, float width, float scaleY = 1.f) {
    const float w = label->getContentSize().width;
    // A label that already fits keeps the scale it has, so text that changes must have its scale
    // reset before this call. For example, 800 units of text in a width of 400 gets 0.5 both ways,
    // and a scaleY of 1.2 makes the vertical one 0.6.
    if (w > width && w > 0.f) {
        label->setScaleX(width / w);
        label->setScaleY(width / w * scaleY);
    }
}

}  // namespace

// Makes the home screen or the one between levels. The callbacks are stored before init runs, and
// the buttons read them when pressed, so an empty one merely makes its button do nothing.
WC_InterimLayer* WC_InterimLayer::create(std::function<void()> back, std::function<void()> next,
                                         std::function<void()> gameComplete, bool betweenLevels) {
    auto* layer = new WC_InterimLayer(std::move(back), betweenLevels, false);
    layer->m_Next = std::move(next);
    layer->m_GameComplete = std::move(gameComplete);
    return autoreleaseIfInitialized(layer, [](WC_InterimLayer* l) { return l->init(); });
}

// Makes the game-complete screen, the variant without a progress bar. Its two game buttons take
// the place of Next, and m_Next and m_GameComplete stay empty.
WC_InterimLayer* WC_InterimLayer::create(std::function<void()> back, std::function<void()> wordHunt,
                                         std::function<void()> wordSearch) {
    auto* layer = new WC_InterimLayer(std::move(back), false, true);
    layer->m_WordHunt = std::move(wordHunt);
    layer->m_WordSearch = std::move(wordSearch);
    return autoreleaseIfInitialized(layer, [](WC_InterimLayer* l) { return l->init(); });
}

static const char* variantName(bool betweenLevels, bool gameComplete) {
    return gameComplete ? "WC_InterimLayer_GameComplete"
                        : (betweenLevels ? "WC_InterimLayer_Interim" : "WC_InterimLayer_Home");
}

// The back callback is kept twice: the base class gets it for the common HUD, and m_Back serves
// the game-complete screen, which does not add that HUD and makes a back button of its own.
WC_InterimLayer::WC_InterimLayer(std::function<void()> back, bool betweenLevels, bool gameComplete)
    : CommonHudLayer(back), m_bBetweenLevels(betweenLevels), m_Back(back), m_bGameComplete(gameComplete) {
    wordconnect::breadcrumb(variantName(m_bBetweenLevels, m_bGameComplete), "Constructor");
}

WC_InterimLayer::~WC_InterimLayer() {
    wordconnect::breadcrumb(variantName(m_bBetweenLevels, m_bGameComplete), "Destructor");
}

// The size is read before anything is added, because the positions below are fractions of it. The
// level numbers are also worked out before the widgets that show them.
bool WC_InterimLayer::init() {
    if (!Layer::init()) return false;
    setName(variantName(m_bBetweenLevels, m_bGameComplete));
    m_Size = getContentSize();
    updatedlevelData();
    addBackground();
    return true;
}

// Recomputes the numbers the bar is drawn from and changes no widget. On the home screen the bar
// stands for all levels; between levels it stands for the stretch from the previous milestone to
// the next.
void WC_InterimLayer::updatedlevelData() {
    WC_Manager* levels = WC_Manager::getInstance();
    m_bGiftPending = false;
    // At least 1, so that the step below never divides by zero when there are no levels.
    m_iTarget = m_iSegment = std::max(1, levels->getLevelCount());
    m_iCurrent = levels->getPosition();
    m_fStep = m_fBarLength / static_cast<float>(m_iSegment);
    m_iMilestone = levels->getMaxMilestone();
    if (!m_bBetweenLevels) return;
    m_iTarget = m_iMilestone;
    // The length of the present stretch: a milestone at 10 after one at 5 gives 5 levels, each a
    // fifth of the bar.
    m_iSegment = std::max(1, m_iMilestone - levels->getPreviosMilestoneLevelCount());
    // Past the last milestone the table reports 1: the bar then keeps to
    // segments of five levels.
    if (m_iMilestone < m_iCurrent) {
        m_iSegment = 5;
        // Rounds up to the end of the current group of five: level 12 gives (11 / 5 + 1) * 5 = 15,
        // level 15 stays at 15 and level 16 gives 20.
        m_iTarget = ((m_iCurrent - 1) / 5 + 1) * 5;
    }
    m_fStep = m_fBarLength / static_cast<float>(m_iSegment);
    // A milestone's gift is paid once: never for a level at or below the
    // last one whose gift was granted (a replay after the run past the last
    // level, a scene left before the store moved on).
    if (m_iTarget == m_iCurrent && m_iMilestone == m_iCurrent &&
        m_iCurrent > UserConfiguration::getInstance()->getWCRewardGrantedLevelId()) {
        m_bGiftPending = true;
        // The gift is one hint for each level of the stretch, so a stretch of 5 pays 5, unless the
        // experiment fixes it at 3 or 1.
        m_iReward = m_iSegment;
        const int variant = ExperimentController::sharedController()->getVariantForExperiment("zandri_regulate_economy");
        if (variant == 2) m_iReward = 3;
        if (variant == 3) m_iReward = 1;
    }
}

void WC_InterimLayer::addBackground() {
    Sprite* bg = games::picture(m_bBetweenLevels ? "wordConnect/BG_Final_Game.png" : "wordConnect/Green_Gradient_BG.png");
    bg->setPosition(Vec2(m_Size.width / 2.f, m_Size.height / 2.f));
    // The picture is given the layer's size whatever its own, so that it covers the screen.
    bg->setContentSize(m_Size);
    addChild(bg);
    if (m_bGameComplete) {
        addGameCompleteScreen();
    } else {
        addProgressPannel();
    }
}

// The colouring comes after filledButton has made its images, and a missing image is skipped.
CMenuItemImage* WC_InterimLayer::createButton(const std::function<void(Ref*)>& click) {
    CMenuItemImage* button = games::filledButton("RedButton3", "RedCollor.png", Color3B(24, 133, 200), Vec2(0.f, -10.f),
                                                 click, 1);
    // The body is in the screen's blue; its inlay stays the lighter blue.
    for (Node* image : {button->getNormalImage(), button->getSelectedImage()})
        if (image) image->setColor(Color3B(0, 95, 148));
    return button;
}

// The name serves three purposes: picture file, node name and text key. The position is given in
// fractions of the layer. The caption is added to the layer itself, while the button is only
// returned and the caller has to put it in a menu.
CMenuItemImage* WC_InterimLayer::createGameButtons(const std::string& name, const Vec2& at,
                                                   const std::function<void(Ref*)>& click) {
    Sprite* normal = games::picture("wordConnect/" + name + ".png");
    // The picture whose name ends in "Normal" is the one shown while pressed, drawn at nine tenths
    // of its size.
    Sprite* pressed = games::picture("wordConnect/" + name + "Normal.png");
    pressed->setScale(0.9f);
    CMenuItemImage* button = CMenuItemImage::create(normal, pressed, click, Vec2(-10.f, -10.f));
    button->setName("WC_" + name + "Button");
    button->setScaleY(me_fScaleY);
    button->setPosition(Vec2(at.x * m_Size.width, at.y * m_Size.height));
    Label* label = games::systemLabel(wordconnect::text(name), 25.f, Size(1.3f * button->getContentSize().width, 150.f));
    label->setScaleY(me_fScaleY);
    label->setPosition(Vec2(at.x * m_Size.width, button->getPositionY() - 0.6f * button->getContentSize().height));
    addChild(label, 2);
    return button;
}

std::string WC_InterimLayer::progressText(int done) const {
    // Two 32-bit numbers of up to 11 characters, the three characters between them and the closing
    // zero make 26, so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", done, m_iTarget);
    return text;
}

// Builds the home screen and the one between levels. The bar and the navigation button are common
// to both, and the branch adds what differs. Some members are made in one branch only, so code
// that uses them has to know which screen it is on.
void WC_InterimLayer::addProgressPannel() {
    const float W = m_Size.width;
    const float H = m_Size.height;
    Sprite* curves = games::picture("wordConnect/Blue_Curves.png");
    curves->setAnchorPoint(Vec2(0.5f, 0.f));
    curves->setContentSize(Size(W, H / 2.f));
    curves->setPosition(Vec2(W / 2.f, H / 2.f));
    addChild(curves);
    const float barHeight = m_bBetweenLevels ? 65.f : 60.f;
    m_pBarBack = bar(Size(600.f, barHeight));
    m_pBarBack->setName("WC_ProgressBar");
    m_pBarBack->setPosition(Vec2(W / 2.f, 0.3f * H));
    m_pBarBack->setScaleY(me_fScaleY);
    addChild(m_pBarBack, 1);
    m_pBarFill = bar(Size(0.f, barHeight));
    m_pBarFill->setColor(Color3B(35, 233, 255));
    // Anchored at its left edge, so that a growing width extends to the right and the left end
    // stays put.
    m_pBarFill->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pBarFill->setPosition(Vec2(0.f, barHeight / 2.f));
    m_pBarBack->addChild(m_pBarFill);

    m_pNavigation = createButton([this](Ref*) { onNavigationButtonPressed(); });
    m_pNavigation->setName(m_bBetweenLevels ? "WC_NextButton" : "WC_PlayButton");
    m_pNavigation->setPosition(Vec2(W / 2.f, H / 8.f));
    m_pNavigation->setScale(1.1f, 1.1f * me_fScaleY);
    m_pNavigation->setTag(1);
    const Size nb = m_pNavigation->getContentSize();
    Label* caption = games::systemLabel(wordconnect::text(m_bBetweenLevels ? "Next_Button" : "Play_Button"),
                                        me_Language == "TAMIL" ? 35.f : 45.f, Size(0.9f * nb.width, 150.f));
    caption->setPosition(Vec2(nb.width * 0.5f, nb.height * 0.55f));
    // The label has a fixed box of 0.9 of the button's width, which is wider than the 0.85 allowed
    // here.
    fitWidth(caption, 0.85f * nb.width);
    m_pNavigation->addCustomChild(caption, 2);

    if (m_bBetweenLevels) {
        Sprite* rays = games::picture("wordConnect/SunRays.png");
        rays->setAnchorPoint(Vec2(0.5f, 0.f));
        rays->setPosition(Vec2(W / 2.f, 0.45f * H));
        rays->setScaleY(me_fScaleY);
        addChild(rays);
        m_pPraise = games::systemLabel("", 100.f, Size(0.f, 165.f));
        m_pPraise->enableShadow(Color4B::BLACK, Size(3.f, -3.f));
        m_pPraise->setPosition(Vec2(W / 2.f, 0.8f * H));
        addChild(m_pPraise, 1);
        m_pCircle = games::picture("wordConnect/Circle_InterimScreen.png");
        m_pCircle->setPosition(Vec2(W / 2.f, 0.55f * H));
        m_pCircle->setScaleY(me_fScaleY);
        addChild(m_pCircle);
        m_pTitle = games::systemLabel("", 64.f);
        m_pTitle->setName("WC_InterimTitle");
        // The disc is a pale veil over the sea: white letters alone wash
        // into it, so they carry an edge of the sea's own deep shade.
        m_pTitle->enableOutline(Color4B(16, 62, 78, 255), 3);
        m_pTitle->setPosition(Vec2(m_pCircle->getContentSize().width / 2.f, m_pCircle->getContentSize().height / 2.f));
        m_pCircle->addChild(m_pTitle);
        m_pGiftBox = games::picture("InterimLayer/Giftbox.png");
        addChild(m_pGiftBox, 3);
        // The orders from here up form the gift scene: box at 3, dimming at 4, opening animation
        // at 5, caption at 6. The dimming therefore covers the bar, the buttons and the still box,
        // but not the animation or the reward text.
        m_pDim = LayerColor::create(Color4B(0, 0, 0, 120), W, H);
        m_pDim->setAnchorPoint(Vec2::ZERO);
        m_pDim->setVisible(false);
        addChild(m_pDim, 4);
        SkeletonAnimation* gift = SkeletonAnimation::createWithBinaryFile(
            "InterimLayer/GiftBoxAnimation/Trial3535.skel", "InterimLayer/GiftBoxAnimation/Trial3535.atlas", 0.5f);
        // If the skeleton cannot be loaded, an empty node stands in for it. The calls that place,
        // show and hide it then work unchanged, and only the playing itself has to check the type.
        m_pGiftAnimation = gift ? static_cast<Node*>(gift) : Node::create();
        m_pGiftAnimation->setPosition(Vec2(W / 2.f, 0.37f * H));
        m_pGiftAnimation->setVisible(false);
        addChild(m_pGiftAnimation, 5);
        m_pRewardCaption = games::systemLabel("", 85.f, Size(0.95f * W, 300.f), TextHAlignment::CENTER,
                                              TextVAlignment::BOTTOM);
        m_pRewardCaption->setName("WC_RewardCaption");
        m_pRewardCaption->setVisible(false);
        addChild(m_pRewardCaption, 6);
        Sprite* icon = games::picture("RewardHint.png");
        icon->setAnchorPoint(Vec2(0.f, 0.5f));
        icon->setScale(1.8f);
        icon->setPosition(Vec2(0.475f * W + 10.f, -45.f));
        // A child of the caption, so the icon is hidden, scaled and moved with the text and needs
        // no actions of its own.
        m_pRewardCaption->addChild(icon);
        m_pBubble = games::picture("wordConnect/SpeechBubble.png");
        m_pBubble->setAnchorPoint(Vec2(0.5f, 0.f));
        // The bubble lives in the bar's own coordinates, so its x is the same number as the width
        // of the fill it points at.
        m_pBubble->setPosition(Vec2(0.f, barHeight));
        m_pBarBack->addChild(m_pBubble, 2);
        const Size bs = m_pBubble->getContentSize();
        m_pProgressLabel = games::systemLabel("", 25.f, Size(0.9f * bs.width, 0.6f * bs.height));
        m_pProgressLabel->setColor(Color3B::BLACK);
        m_pProgressLabel->setPosition(Vec2(0.5f * bs.width, 0.65f * bs.height));
        m_pBubble->addChild(m_pProgressLabel, 2);
    } else {
        Sprite* logo = games::picture("wordConnect/WordConnectLogo.png");
        logo->setPosition(Vec2(W / 2.f, 0.7f * H));
        logo->setScaleY(me_fScaleY);
        addChild(logo);
        Label* title = games::systemLabel(wordconnect::text("WordConnect"), 80.f, Size(0.9f * W, 0.f));
        title->setPosition(Vec2(W / 2.f, 0.45f * H));
        title->setScaleY(me_fScaleY);
        addChild(title);
        m_pTick = games::picture("particle.png");
        // Scales the picture to 4 by 60 units whatever its real size; the lower bound of 1 avoids
        // dividing by zero for an empty picture.
        m_pTick->setScale(4.f / std::max(1.f, m_pTick->getContentSize().width),
                          60.f / std::max(1.f, m_pTick->getContentSize().height));
        m_pTick->setColor(Color3B(128, 128, 128));
        m_pBarBack->addChild(m_pTick, 1);
        m_pGiftBox = games::picture("InterimLayer/Giftbox.png");
        m_pGiftBox->setScale(0.23f);
        m_pGiftBox->setAnchorPoint(Vec2(0.5f, 0.f));
        m_pGiftBox->setPosition(Vec2(600.f, 0.f));
        m_pBarBack->addChild(m_pGiftBox, 1);
        m_pTooltip = games::picture("PopupbgTop.png");
        m_pTooltip->setColor(Color3B(87, 100, 121));
        // Lets the label inside share the panel's opacity, so both start unseen until the star is
        // pressed.
        m_pTooltip->setCascadeOpacityEnabled(true);
        m_pTooltip->setOpacity(0);
        m_pTooltip->setPosition(Vec2(W / 2.f, 0.2f * H));
        addChild(m_pTooltip, 3);
        const Size ts = m_pTooltip->getContentSize();
        m_pTooltipLabel = games::systemLabel("", 25.f, Size(0.9f * ts.width, 150.f));
        m_pTooltipLabel->setPosition(Vec2(ts.width / 2.f, ts.height / 2.f));
        m_pTooltip->addChild(m_pTooltipLabel);
        Sprite* star = games::picture("wordConnect/Star.png");
        Sprite* starPressed = games::picture("wordConnect/Star.png");
        auto* item = MenuItemSprite::create(star, starPressed, [this](Ref*) { onStarIconPressed(); });
        item->setName("WC_MilestoneStar");
        item->setColor(Color3B(253, 198, 48));
        item->setAnchorPoint(Vec2(0.5f, 0.f));
        item->setScale(0.6f);
        Label* number = games::systemLabel("", 35.f);
        number->setColor(Color3B::BLACK);
        number->setPosition(Vec2(0.5f * item->getContentSize().width, 0.4f * item->getContentSize().height));
        // The tag 101 is how UpdateUIProperties finds this number again on the star, so the two
        // places must agree.
        item->addChild(number, 1, 101);
        m_pStar = item;
        Menu* starMenu = Menu::create();
        starMenu->setPosition(Vec2::ZERO);
        starMenu->addChild(item);
        m_pBarBack->addChild(starMenu, 2);
        m_pProgressLabel = games::systemLabel("", 25.f, Size(0.9f * 600.f, 0.6f * barHeight));
        m_pProgressLabel->enableBold();
        m_pProgressLabel->setColor(Color3B::BLACK);
        m_pProgressLabel->setPosition(Vec2(300.f, barHeight / 2.f));
        m_pBarBack->addChild(m_pProgressLabel, 3);
    }
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(m_pNavigation);
    addChild(menu, 2);
    // The common HUD is added before the refresh, because UpdateUIProperties also updates the
    // hints and the state of the buttons. The refresh comes last of all, since it writes to
    // widgets made above without checking them.
    addCommonHud();
    UpdateUIProperties();
}

void WC_InterimLayer::setEnableUIButtons(bool enable) {
    CommonHudLayer::setEnableUIButtons(enable);
    // The game-complete screen makes no navigation button, hence the check.
    if (m_pNavigation) m_pNavigation->setEnabled(enable);
}

void WC_InterimLayer::onNavigationButtonPressed() {
    // Tests the flag as well as relying on the disabled menu item, so a call that arrives while
    // the screen is sliding or counting is ignored.
    if (!areButtonsEnabled()) return;
    if (m_Next) m_Next();
}

void WC_InterimLayer::onGameComplete() {
    if (m_GameComplete) m_GameComplete();
}

// Reads the level store again and puts the widgets back to their starting state, so a layer that
// is kept can be shown for one level after another. The game-complete screen has none of these
// widgets and returns at once.
void WC_InterimLayer::UpdateUIProperties() {
    if (m_bGameComplete) return;
    updatedlevelData();
    UpdateHints();
    // One less than the current level, as that level is not counted yet: at level 8 of a target of
    // 10 the text is "7 / 10", and between levels playProgressAnimation later makes it "8 / 10".
    m_pProgressLabel->setString(progressText(m_iCurrent - 1));
    if (m_bBetweenLevels) {
        const int m = m_iTarget == m_iSegment ? 5 : m_iTarget - m_iSegment;
        const int done = m > 0 ? (m_iCurrent - 1) % m : 0;
        const int d = std::min(done, m_iSegment);
        m_pBarFill->setPreferredSize(Size(d * m_fStep, 65.f));
        m_pBubble->setPosition(Vec2(d * m_fStep, m_pBubble->getPositionY()));
        // Between levels the buttons go off here and Next is hidden below. Both come back in
        // afterLevelCounted, so without a following playProgressAnimation the player has no way
        // on.
        setEnableUIButtons(false);
        WC_Manager* levels = WC_Manager::getInstance();
        const std::vector<std::string>& praise = levels->getMsg3();
        // The exclamation mark is added to a phrase from the list only; the fallback text is used
        // as it stands. The empty case has to be caught first, since the highest index would
        // otherwise be -1.
        const std::string text = praise.empty()
                                     ? wordconnect::text("Great")
                                     : praise[static_cast<std::size_t>(Random::randomInt(0, static_cast<int>(praise.size()) - 1))] + "!";
        m_pPraise->setString(text);
        // Undoes the shrinking done for the previous phrase; otherwise a short one after a long
        // one would stay small.
        m_pPraise->setScale(1.f, me_fScaleY);
        fitWidth(m_pPraise, 0.9f * m_Size.width, me_fScaleY);
        m_pTitle->setString(wordconnect::text(m_bGiftPending ? "Milestone_Reached" : "Level_Completed"));
        m_pTitle->setScale(1.f);
        fitWidth(m_pTitle, 0.7f * m_pCircle->getContentSize().width);
        // Title and praise start transparent and are faded in by playProgressAnimation once the
        // bar has filled.
        m_pTitle->setOpacity(0);
        m_pPraise->setOpacity(0);
        m_pGiftAnimation->setVisible(false);
        m_pNavigation->setVisible(false);
        m_pRewardCaption->setVisible(false);
        m_pDim->setOpacity(0);
        m_pDim->setVisible(false);
        // A gift from an earlier level has moved, enlarged and hidden the box, so its actions are
        // stopped before size, place and visibility are restored.
        m_pGiftBox->stopAllActions();
        m_pGiftBox->setScale(0.23f, 0.23f * me_fScaleY);
        m_pGiftBox->setVisible(true);
        m_pGiftBox->setPosition(Vec2(m_pBarBack->getPositionX() + 300.f,
                                     m_pBarBack->getPositionY() + 0.038f * m_pGiftBox->getContentSize().height));
    } else {
        // Counts the finished levels: with 100 levels on a length of 600 the step is 6, and at
        // level 31 the fill is 30 * 6 = 180.
        const int d = m_iSegment > 0 ? (m_iCurrent - 1) % m_iSegment : 0;
        m_pBarFill->setPreferredSize(Size(d * m_fStep, 60.f));
        // The star and the tick stand where the next milestone falls among all levels, but never
        // beyond the bar's 600 units. With that step of 6, milestone 40 sits at 240.
        const float x = std::min(600.f, m_iMilestone * m_fStep);
        m_pStar->setPosition(Vec2(x, 60.f));
        m_pTick->setPosition(Vec2(x, 30.f));
        if (auto* number = dynamic_cast<Label*>(m_pStar->getChildByTag(101))) number->setString(std::to_string(m_iMilestone));
        starJumpAnimation();
    }
}

// Plays the counting of the finished level over t seconds. The fill is driven by a scheduled
// function and the bubble by an action, both running to the same x in the same time, and
// everything that follows hangs on the bubble's sequence.
void WC_InterimLayer::playProgressAnimation(float t) {
    setEnableUIButtons(false);
    WC_Manager* levels = WC_Manager::getInstance();
    // The finished level's place within its stretch: level 8 after a milestone at 5 gives 3. Past
    // the last milestone the groups of five take over, so level 12 gives 11 % 5 + 1 = 2.
    int counted = m_iCurrent - levels->getPreviosMilestoneLevelCount();
    if (m_iMilestone < m_iCurrent) counted = (m_iCurrent - 1) % 5 + 1;
    const float x = std::min(600.f, counted * m_fStep);
    const float fromWidth = m_pBarFill->getContentSize().width;
    // Shared between the calls of the scheduled function, which go on long after this method has
    // returned; a plain local would be gone by then.
    auto elapsed = std::make_shared<float>(0.f);
    // Removes a fill still running under this key before the new one is scheduled.
    unschedule("WC_BarFill");
    schedule([this, elapsed, t, fromWidth, x](float dt) {
        *elapsed += dt;
        // Capped at 1, so the last step lands exactly on x even after a long frame, and a t of 0
        // finishes on the first call. From 240 to 360 in 2 seconds, half a second gives k = 0.25
        // and a width of 270.
        const float k = t > 0.f ? std::min(1.f, *elapsed / t) : 1.f;
        m_pBarFill->setPreferredSize(Size(fromWidth + (x - fromWidth) * k, 65.f));
        if (k >= 1.f) unschedule("WC_BarFill");
    }, "WC_BarFill");
    // The title and the praise are faded from within the bubble's sequence, so they appear one
    // after the other and only when the bubble has arrived. The choice between gift and finish is
    // made last, from the flag set by updatedlevelData.
    m_pBubble->runAction(Sequence::create(
        MoveTo::create(t, Vec2(x, m_pBubble->getPositionY())),
        CallFunc::create([this] { m_pProgressLabel->setString(progressText(m_iCurrent)); }),
        TargetedAction::create(m_pTitle, FadeTo::create(0.5f, 255)),
        TargetedAction::create(m_pPraise, FadeTo::create(0.5f, 255)),
        CallFunc::create([this] {
            if (m_bGiftPending) {
                playGiftBoxAnimation();
            } else {
                afterLevelCounted();
            }
        })));
}

// The end of both paths, with and without a gift. Moving the store on is left until here, so that
// the counting and the gift's record still work with the level just finished.
void WC_InterimLayer::afterLevelCounted() {
    WC_Manager* levels = WC_Manager::getInstance();
    levels->setNextQuestion();
    // After the last level the store has wrapped to position 0. It is moved on once more before
    // the callback, and this returns with Next hidden and the buttons still off, so the player
    // leaves only through the game-complete screen.
    if (levels->isWrapped() && levels->getPosition() == 0) {
        levels->setNextQuestion();
        onGameComplete();
        return;
    }
    m_pNavigation->setVisible(true);
    setEnableUIButtons(true);
}

// Runs three timelines from one start. The box reaches the centre after 1 second and is swapped
// for the opening animation with its sound, while the dimming fades in. The caption waits 3
// seconds and grows for 1, the hints are paid at second 4, and afterLevelCounted follows at second
// 6.
void WC_InterimLayer::playGiftBoxAnimation() {
    const Vec2 centre(m_Size.width / 2.f, m_Size.height / 2.f);
    m_pGiftBox->runAction(Spawn::create(MoveTo::create(1.f, centre), ScaleTo::create(1.f, 0.5f, 0.5f * me_fScaleY)));
    m_pDim->setVisible(true);
    m_pDim->runAction(Sequence::create(DelayTime::create(1.f), FadeTo::create(0.5f, 128)));
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] {
                                   m_pGiftBox->setVisible(false);
                                   m_pGiftAnimation->setVisible(true);
                                   if (auto* gift = dynamic_cast<SkeletonAnimation*>(m_pGiftAnimation))
                                       gift->setAnimation(1, "animation", false);
                                   wordconnect::playSound("Sound/Zandri_Gift_Box.mp3");
                               })));
    // A copy taken once, so the number in the caption and the number paid are the same even if
    // m_iReward is worked out again meanwhile.
    const int reward = m_iReward;
    m_pRewardCaption->setString(LanguageTranslator::withNumber(wordconnect::text("You_have_got"), reward));
    m_pRewardCaption->setPosition(m_pGiftAnimation->getPosition());
    // Visible from the start but scaled to nothing, so it shows only when its ScaleTo begins.
    m_pRewardCaption->setScale(0.f);
    m_pRewardCaption->setVisible(true);
    m_pRewardCaption->runAction(Sequence::create(
        DelayTime::create(3.f),
        Spawn::create(ScaleTo::create(1.f, 1.f, me_fScaleY),
                      MoveTo::create(0.5f, Vec2(m_Size.width / 2.f, 0.7f * m_Size.height))),
        CallFunc::create([this, reward] { addHintCount(reward); }), DelayTime::create(2.f),
        CallFunc::create([this] { afterLevelCounted(); })));
}

void WC_InterimLayer::addHintCount(int hints) {
    // Recorded before the hints are added, in the same commit, so that no
    // replay of this milestone pays it again.
    UserConfiguration::getInstance()->setWCRewardGrantedLevelId(m_iCurrent);
    // Used as a point in world space when the HUD has no plus button. With one, the button's
    // anchor point is taken instead, and either is converted into this layer's space below.
    Vec2 from(384.f, 968.f);
    if (getHintPlusButton()) from = getHintPlusButton()->convertToWorldSpaceAR(Vec2::ZERO);
    doHintAddUpAnimation(convertToNodeSpace(from) + Vec2(10.f, -100.f), hints);
    PlayerController::sharedController()->addHints(hints, HINT_REWARD_WC_MILESTONE_COMPLETE, "");
}

// Only the show: the icon and the number rise 100 units and fade within a second. The number's
// sequence refreshes the hint count before removing itself, so the new total appears as the number
// vanishes.
void WC_InterimLayer::doHintAddUpAnimation(const Vec2& at, int hints) {
    Sprite* icon = games::picture("RewardHint.png");
    icon->setScaleY(me_fScaleY);
    icon->setPosition(at);
    addChild(icon, 6);
    Label* label = games::ttfLabel(std::to_string(hints), 30.f);
    label->setPosition(Vec2(at.x - icon->getContentSize().width / 2.f - label->getContentSize().width / 2.f, at.y));
    addChild(label, 6);
    icon->runAction(Sequence::create(MoveBy::create(0.75f, Vec2(0.f, 100.f)), FadeOut::create(0.25f), RemoveSelf::create()));
    label->runAction(Sequence::create(MoveBy::create(0.75f, Vec2(0.f, 100.f)), FadeOut::create(0.25f),
                                      CallFunc::create([this] { UpdateHints(); }), RemoveSelf::create()));
}

void WC_InterimLayer::starJumpAnimation() {
    if (m_pStar == nullptr) return;
    // Without this, each refresh of the home screen would add another endless jump on top of the
    // last. The jumps are relative moves, which is why UpdateUIProperties sets the star's position
    // anew before calling.
    m_pStar->stopAllActions();
    // Six tenths of the star's drawn height: a picture 100 high at scale 0.6 jumps 36 units. The
    // way down uses the same h, so the star returns to its place after each round.
    const float h = 0.6f * m_pStar->getContentSize().height * m_pStar->getScale();
    m_pStar->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(7.f), EaseBounceIn::create(MoveBy::create(0.75f, Vec2(0.f, h))),
        EaseBounceOut::create(MoveBy::create(0.75f, Vec2(0.f, -h))))));
}

void WC_InterimLayer::onStarIconPressed() {
    m_pTooltipLabel->setString(LanguageTranslator::withNumber(wordconnect::text("Complete_level_get_reward"), m_iMilestone));
    // Stopping first makes a second press start the three seconds again and keeps two fades from
    // working against each other. The label gets the same sequence as its panel.
    for (Node* n : {static_cast<Node*>(m_pTooltip), static_cast<Node*>(m_pTooltipLabel)}) {
        n->stopAllActions();
        n->runAction(Sequence::create(FadeIn::create(1.f), DelayTime::create(1.f), FadeOut::create(1.f)));
    }
}

// Builds a fixed screen that is not refreshed later. It has no progress widgets, so the members
// for bar, star and bubble stay unset in this variant.
void WC_InterimLayer::addGameCompleteScreen() {
    const float W = m_Size.width;
    const float H = m_Size.height;
    Sprite* rays = games::picture("wordConnect/SunRays.png");
    rays->setAnchorPoint(Vec2(0.5f, 0.f));
    rays->setPosition(Vec2(W / 2.f, 0.45f * H));
    addChild(rays);
    auto* back = MenuItemSprite::create(games::picture("back_normal.png"), games::picture("back_pressed.png"),
                                        [this](Ref*) {
                                            if (m_Back) m_Back();
                                        });
    back->setName("WC_GameCompleteBack");
    back->setScaleY(me_fScaleY);
    back->setPosition(Vec2(0.6f * back->getContentSize().width, H - 0.4f * back->getContentSize().height));
    Sprite* ribbon = games::picture("wordConnect/Ribbon.png");
    ribbon->setPosition(Vec2(W / 2.f, H - ribbon->getContentSize().height));
    ribbon->setScaleY(me_fScaleY);
    addChild(ribbon);
    Sprite* trophy = games::picture("wordConnect/TrophyWithCircle.png");
    trophy->setPosition(Vec2(W / 2.f, 0.6f * H));
    trophy->setScaleY(me_fScaleY);
    addChild(trophy);
    Label* message = games::systemLabel(wordconnect::text("More_levels_coming_soon"), 40.f, Size(0.95f * W, 150.f));
    message->setPosition(Vec2(W / 2.f, 0.425f * H));
    addChild(message, 2);
    Sprite* panel = games::picture("particle.png");
    panel->setColor(Color3B(13, 115, 80));
    // Stretches the small picture into a band of the full width and 0.3 of the height. Centred at
    // 0.2, it reaches from 0.05 to 0.35 and so lies behind both game buttons and the line inviting
    // to them.
    panel->setScale(W / std::max(1.f, panel->getContentSize().width), 0.3f * H / std::max(1.f, panel->getContentSize().height));
    panel->setPosition(Vec2(W / 2.f, 0.2f * H));
    addChild(panel);
    Label* invite = games::systemLabel(wordconnect::text("Try_other_word_games_in_zandri"), 40.f, Size(0.95f * W, 150.f));
    invite->setPosition(Vec2(W / 2.f, 0.3f * H));
    addChild(invite, 2);
    // The two buttons stand at 0.35 and 0.65 of the width, equally far from the middle. They still
    // have to be added to the menu below to receive taps.
    CMenuItemImage* hunt = createGameButtons("WordHunt", Vec2(0.35f, 0.2f), [this](Ref*) {
        if (m_WordHunt) m_WordHunt();
    });
    CMenuItemImage* search = createGameButtons("WordSearch", Vec2(0.65f, 0.2f), [this](Ref*) {
        if (m_WordSearch) m_WordSearch();
    });
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(back);
    menu->addChild(hunt);
    menu->addChild(search);
    addChild(menu, 2);
}
