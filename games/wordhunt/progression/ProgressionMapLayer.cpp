/*
 * Draws the level map and keeps it in step with the saved position held by ProgressionManager. The
 * constructor copies the level count and position, init builds the pictures, banner, list and bar
 * from those copies, and setCurrentProgress reads the position again later. Scrolling runs from
 * listViewScrolled through updateRegion and switchingLevel to playBackgroundUpdateAnimation, which
 * fades between two stacked background sprites and moves the read-ahead along. List cells count
 * from the top and levels from the bottom, so most index arithmetic here turns one into the other.
 * Textures read ahead are retained by hand and must be given back through letGoOf.
 */
#include "games/wordhunt/progression/ProgressionMapLayer.h"

#include <algorithm>
#include <cstdint>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/CustomListView.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/ui/Scale9Sprite.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionManager.h"

using namespace engine;

namespace {

// Width of the bar before its 0.4 scale, which makes it 184 units wide in the layer. The bar's
// children are placed in the unscaled space, so they use this value directly.
constexpr float kBarWidth = 460.f;

ProgressionManager* progression() { return ProgressionManager::getInstance(); }

// A region picture, from the texture cache when it is loaded.
Sprite* regionSprite(int region) {
    const std::string file = CommonHudLayer::regionPicture(region);
    if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(file)) {
        return Sprite::createWithTexture(texture);
    }
    return games::picture(file);
}

Label* oswald(float size, const Color4B& colour) {
    Label* label = Label::createWithTTF("", "Fonts/Oswald.ttf", size, Size::ZERO, TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    label->setTextColor(colour);
    return label;
}

}  // namespace

// A layer whose init fails is deleted here and null is returned; otherwise the layer is
// autoreleased, so the caller has to add it to a parent or retain it to keep it.
ProgressionMapLayer* ProgressionMapLayer::create(std::function<void(int)> onLevelTap, std::function<void()> onBack) {
    auto* layer = new ProgressionMapLayer(std::move(onLevelTap), std::move(onBack));
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ProgressionMapLayer::ProgressionMapLayer(std::function<void(int)> onLevelTap, std::function<void()> onBack)
    : CommonHudLayer(std::move(onBack)), m_OnLevelTap(std::move(onLevelTap)) {
    games::breadcrumb("ProgressionMapLayer", "Constructor");
    // Taken once and not refreshed by setCurrentProgress. The generator indexes the manager's list
    // with numbers derived from this count, so that list must not get shorter while the map is in
    // use.
    m_iLevelCount = static_cast<int>(progression()->levels.size());
    readPosition();
    // The region beside the current one, so the first look at the map
    // fades to the current region's own picture. With one region its
    // neighbour is itself.
    const int regions = regionCount();
    // With three regions, current region 1 starts with 2 as the shown one, and current region 3
    // starts with 2. Being different from the current region is what lets switchingLevel start the
    // first fade.
    if (regions <= 1) {
        m_iShownRegion = m_iCurrentRegion;
    } else {
        m_iShownRegion = m_iCurrentRegion < regions ? m_iCurrentRegion + 1 : m_iCurrentRegion - 1;
    }
}

ProgressionMapLayer::~ProgressionMapLayer() {
    games::breadcrumb("ProgressionMapLayer", "Destructor");
    letGoOf(m_aheadPictures);
}

// Takes over one reference per texture: the caller must have retained each of them and must not
// use the pointers afterwards.
void ProgressionMapLayer::letGoOf(const std::vector<Texture2D*>& textures) {
    for (Texture2D* texture : textures) {
        // One that no sprite shows leaves the cache, and its pixels and the
        // renderer's copies of them go too rather than stay within the
        // budgets beside the region in view: a region is read ahead again
        // before a scroll can bring it back.
        const bool unshown = texture->getReferenceCount() == 2;
        // The path is copied first because the release below can destroy the texture, while the
        // decoded pixels are still to be looked up by that path.
        const std::string path = texture->getPath();
        if (unshown) TextureCache::getInstance()->removeTexture(texture);
        texture->release();
        if (unshown) DecodedPictures::getInstance()->letGo(path);
    }
}

void ProgressionMapLayer::replaceRegionPicture(Sprite* sprite, int region) {
    if (sprite == nullptr) return;
    Texture2D* before = sprite->getTexture();
    // Keeps the old texture alive across the swap, since the sprite may drop the last other
    // reference to it. Each way out below gives this reference back.
    if (before != nullptr) before->retain();
    setBackgroundTexture(sprite, region);
    if (before == nullptr) return;
    // The sprite already showed this region's picture, so nothing was replaced and the copies in
    // use must stay.
    if (before == sprite->getTexture()) {
        before->release();
        return;
    }
    // Held still (a region read ahead beside the one in view), it keeps its
    // pixels but not the copies it was drawn from.
    DecodedPictures::getInstance()->letGo(before->getPath());
    letGoOf({before});
}

void ProgressionMapLayer::onEnter() {
    // Once reading ahead has begun, entering again schedules nothing; later calls of
    // readAheadAround load pictures directly.
    CommonHudLayer::onEnter();
    if (m_bReadingAhead) return;
    // The frame that visits the map first is this one, or the next when it
    // enters between frames; the one after it finds that frame drawn.
    const std::uint64_t firstFrame = Director::getInstance()->getTotalFrames();
    schedule(
        [this, firstFrame](float) {
            // Runs each frame until the frame count has passed the one noted on entry. By then
            // m_iAheadRegion may have been changed by a fade, so the region is read from the
            // member and not captured.
            if (Director::getInstance()->getTotalFrames() <= firstFrame) return;
            m_bReadingAhead = true;
            readAheadAround(m_iAheadRegion);
            unschedule("map_read_ahead");
        },
        "map_read_ahead");
}

void ProgressionMapLayer::readAheadAround(int region) {
    m_iAheadRegion = region;
    if (!m_bReadingAhead) return;
    // The new neighbours are retained before the old ones are let go, so a picture in both sets is
    // not dropped and decoded again. Going from region 3 to 5 replaces the set 2, 4 with 4, 6, and
    // 4 stays held throughout.
    std::vector<Texture2D*> ahead;
    for (int next : {region - 1, region + 1}) {
        // The first and last regions have one neighbour, and a single region has none.
        if (next < 1 || next > regionCount()) continue;
        if (Texture2D* texture = TextureCache::getInstance()->addImage(CommonHudLayer::regionPicture(next))) {
            texture->retain();
            ahead.push_back(texture);
        }
    }
    letGoOf(m_aheadPictures);
    m_aheadPictures.swap(ahead);
}

int ProgressionMapLayer::regionCount() const { return static_cast<int>(progression()->regions.size()); }

void ProgressionMapLayer::readPosition() {
    ProgressionManager* p = progression();
    // Level ids start at 1 and this index at 0, so it also equals the number of levels before the
    // current one. Without a current level the map acts as if level 1 were current.
    m_iCurrentLevelIndex = p->currentLevel != nullptr ? p->currentLevel->Level_id - 1 : 0;
    m_iCurrentRegion = savedRegion();
}

// With five regions, a stored region of 6 gives 5. The inner max keeps the upper bound at 1 or
// more when there are no regions, as std::clamp needs bounds in order.
int ProgressionMapLayer::savedRegion() {
    const ProgressionManager* p = progression();
    const int region = p->currentRegion != nullptr ? p->currentRegion->Region_id : 1;
    // Past the end of the game the position names a region after the last.
    return std::clamp(region, 1, std::max(1, static_cast<int>(p->regions.size())));
}

// The order of the steps matters. addScrollView already scrolls to the player and can start a
// cross-fade, so both backgrounds and both name labels must exist before it. The locate-me button
// and banner are added after the list so that they draw over it.
bool ProgressionMapLayer::init() {
    if (!Layer::init()) return false;
    setName("ProgressionMapLayer");
    const Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;

    m_pBackground = regionSprite(m_iCurrentRegion);
    m_pBackground->setName("MapBackground");
    // Transparent until a cross-fade gives it the region it brings in: the
    // current region's picture, decoded for the background already.
    m_pIncomingBackground = regionSprite(m_iCurrentRegion);
    m_pIncomingBackground->setName("MapIncomingBackground");
    const float s = ProgressionManager::getScaleFector(m_pBackground->getContentSize(), size);
    for (Sprite* background : {m_pBackground, m_pIncomingBackground}) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPosition(Vec2(w / 2.f, h / 2.f));
        background->setScale(s, s * me_fScaleY);
        // Lets the dimming child fade together with its picture; otherwise the hidden incoming
        // background would still darken the map.
        background->setCascadeOpacityEnabled(true);
        addChild(background);
        LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 64));
        dim->setScaleY(1.5f);
        background->addChild(dim);
    }
    m_pIncomingBackground->setOpacity(0);
    // Reading ahead has not begun yet, so this only notes the region for the callback set up in
    // onEnter.
    readAheadAround(m_iCurrentRegion);

    Sprite* banner = games::picture("ProgressionMap/RegionNameBg.png");
    banner->setName("RegionBanner");
    banner->setAnchorPoint(Vec2(0.5f, 1.f));
    banner->setScaleY(me_fScaleY);
    banner->setPosition(Vec2(384.f, getRespectiveHeight(910.f)));
    banner->setCascadeOpacityEnabled(true);
    m_pRegionName = oswald(45.f, Color4B::WHITE);
    m_pRegionName->setName("RegionName");
    m_pIncomingRegionName = oswald(45.f, Color4B::WHITE);
    m_pIncomingRegionName->setName("IncomingRegionName");
    for (Label* label : {m_pRegionName, m_pIncomingRegionName}) {
        label->setPosition(Vec2(banner->getContentSize().width / 2.f, banner->getContentSize().height / 2.f));
        banner->addChild(label);
    }
    m_pIncomingRegionName->setOpacity(0);
    setRegionName(m_pRegionName, m_iCurrentRegion);
    setRegionName(m_pIncomingRegionName, m_iShownRegion);

    addScrollView();

    m_pLocateMe = LocateMeButton::create([this]() { onLocateMeButtonPressed(); });
    m_pLocateMe->setPosition(Vec2(w - 60.f, 60.f * me_fScaleY));
    addChild(m_pLocateMe);
    addChild(banner);

    // A map built after the game is completed has no bar at all, which is why later code checks
    // the bar for null.
    if (!UserConfiguration::getInstance()->isPlayerCompletedGame()) {
        addProgressBar();
        setProgressBar();
    }
    addCommonHud();
    return true;
}

// Builds the list with one cell per level. Only sizes are handed over; the nodes come from
// listViewElemGenerator and are brought up to date by listViewElemUpdater.
void ProgressionMapLayer::addScrollView() {
    const Size size = getContentSize();
    m_pListView = CustomListView::create();
    m_pListView->setName("MapList");
    m_pListView->setContentSize(Size(size.width, size.height - 132.75f * me_fScaleY));
    m_pListView->setAnchorPoint(Vec2::ZERO);
    m_pListView->setPosition(Vec2::ZERO);
    m_pListView->setItemsMargin(0.f);
    m_pListView->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_pListView->setScrollBarEnabled(false);
    m_pListView->setElemGenerator([this](int i) { return listViewElemGenerator(i); });
    m_pListView->setScrollCallback([this](float offset) { listViewScrolled(offset); });
    m_pListView->setElemUpdaterCallback([this](Node* node, int i) { listViewElemUpdater(node, i); });
    addChild(m_pListView);

    const int n = m_iLevelCount;
    std::vector<Size> sizes;
    const float step = 399.f * m_fNodeScale * me_fScaleY;
    for (int i = 0; i < n; ++i) {
        float height = step;
        // Cell 0 is the last level, at the top, and gets extra room above it; cell n - 1 is level
        // 1 and is shorter. With a node scale of 0.75 and no vertical stretch the heights are
        // 459.25 at the top, 299.25 between and 150 at the bottom. A single level counts as the
        // top cell.
        if (i == 0) {
            height = step + 160.f * me_fScaleY;
        } else if (i == n - 1) {
            height = 200.f * m_fNodeScale * me_fScaleY;
        }
        sizes.emplace_back(size.width, height);
    }
    // Without levels the list stays empty and there is nothing to scroll to.
    if (sizes.empty()) return;
    m_pListView->initWithSizes(sizes);
    m_pListView->setClippingType(ui::Layout::ClippingType::SCISSOR);
    m_pListView->setClippingEnabled(true);
    scrollToPlayerPosition();
}

Node* ProgressionMapLayer::listViewElemGenerator(int index) {
    const int n = m_iLevelCount;
    if (index < 0 || index >= n) return nullptr;
    // With 50 levels, cell 0 gives index 49 (level 50) and cell 49 gives index 0 (level 1).
    const int levelIndex = n - index - 1;
    const ProgressionLevelInfo* level = progression()->levels[static_cast<std::size_t>(levelIndex)].get();
    MapUnitNode* node = MapUnitNode::create(getLevelStatusForIndex(levelIndex), level->Level_id, n, level->Level_name,
                                            levelIndex % 2 == 0, m_OnLevelTap, isRequiredDashedLine(level->Level_id));
    node->setScale(m_fNodeScale, m_fNodeScale * me_fScaleY);
    return node;
}

// Refreshes an existing node in place after the position has changed. The same reversal as in the
// generator finds its level, and a node of another type is left alone.
void ProgressionMapLayer::listViewElemUpdater(Node* node, int index) {
    auto* unit = dynamic_cast<MapUnitNode*>(node);
    const int levelIndex = m_iLevelCount - index - 1;
    if (unit == nullptr || levelIndex < 0) return;
    unit->updateNode(getLevelStatusForIndex(levelIndex), isRequiredDashedLine(unit->getLevelNumber()));
}

// With current index 6 (level 7), indexes 0 to 5 are completed, 6 is current and 7 onwards are
// locked. An index at or past the level count makes every level completed.
LevelStatus ProgressionMapLayer::getLevelStatusForIndex(int levelIndex) const {
    if (levelIndex < m_iCurrentLevelIndex) return LevelStatus_Completed;
    if (levelIndex == m_iCurrentLevelIndex) return LevelStatus_Current;
    return LevelStatus_Locked;
}

// True just for the first level of the region after the current one. With regions of 10 and 15
// levels and region 1 current, level 11 qualifies and level 12 does not. In the last region no
// level belongs to the next one, so the first test already answers false and the lookup below is
// not reached.
bool ProgressionMapLayer::isRequiredDashedLine(int levelNumber) const {
    const int next = m_iCurrentRegion + 1;
    if (progression()->getRegionIdForLevelNumber(levelNumber) != next) return false;
    return progression()->getLevelIdInRegion(levelNumber, progression()->getProgressionRegionInfoById(next)) == 1;
}

MapUnitNode* ProgressionMapLayer::getLevelNode(int levelNumber) const {
    if (m_pListView == nullptr) return nullptr;
    // Level 1 of 50 is cell 49, the same reversal as in the generator written for level numbers
    // instead of indexes.
    return dynamic_cast<MapUnitNode*>(m_pListView->getNodeForIdx(m_iLevelCount - levelNumber));
}

Node* ProgressionMapLayer::getProgressBar() const { return m_pProgressBar; }

// The shadow is a sibling of the bar, added first so that it lies beneath, and has to be hidden
// separately. The fill, gift and texts are children of the bar and follow its scale and
// visibility.
void ProgressionMapLayer::addProgressBar() {
    const float sy = me_fScaleY;
    m_pProgressShadow = ui::Scale9Sprite::create("InterimLayer/Progression_Shadow.png");
    m_pProgressShadow->setName("MapProgressShadow");
    m_pProgressShadow->setPreferredSize(Size(515.f, 100.f));
    m_pProgressShadow->setScale(0.4f, 0.4f * sy);
    m_pProgressShadow->setAnchorPoint(Vec2::ZERO);
    m_pProgressShadow->setPosition(Vec2(17.f, 24.f));
    addChild(m_pProgressShadow);

    const Rect insets(30.f, 30.f, 30.f, 30.f);
    m_pProgressBar = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    m_pProgressBar->setName("MapProgressBar");
    m_pProgressBar->setCapInsets(insets);
    m_pProgressBar->setPreferredSize(Size(kBarWidth, 70.f));
    m_pProgressBar->setScale(0.4f, 0.4f * sy);
    m_pProgressBar->setAnchorPoint(Vec2::ZERO);
    m_pProgressBar->setPosition(Vec2(20.f, 30.f));
    addChild(m_pProgressBar);

    m_pProgressFill = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    m_pProgressFill->setName("MapProgressFill");
    m_pProgressFill->setCapInsets(insets);
    m_pProgressFill->setAnchorPoint(Vec2(0.f, 0.5f));
    // Starts 1% in from the left; setProgressBar limits the fill to 98% of the width, which leaves
    // 1% free on the right too.
    m_pProgressFill->setPosition(Vec2(0.01f * kBarWidth, 0.5f * 70.f));
    m_pProgressFill->setColor(Color3B(30, 144, 255));
    m_pProgressFill->setPreferredSize(Size(20.f, 63.f));
    m_pProgressBar->addChild(m_pProgressFill);

    Sprite* gift = games::picture("InterimLayer/Giftbox.png");
    gift->setScale(0.3f);
    gift->setPosition(Vec2(kBarWidth, 0.8f * 70.f));
    m_pProgressBar->addChild(gift);

    m_pProgressText = oswald(56.f, Color4B::BLACK);
    m_pProgressText->setName("MapProgressText");
    m_pProgressText->setPosition(Vec2(kBarWidth / 2.f, 35.f));
    m_pProgressBar->addChild(m_pProgressText);

    m_pProgressRegion = oswald(70.f, Color4B::WHITE);
    m_pProgressRegion->setName("MapProgressRegion");
    m_pProgressRegion->setAnchorPoint(Vec2::ZERO);
    m_pProgressRegion->setPosition(Vec2(0.f, 1.4f * 70.f));
    m_pProgressBar->addChild(m_pProgressRegion);
}

void ProgressionMapLayer::setProgressBar() {
    if (m_pProgressBar == nullptr) return;
    const ProgressionRegionInfo* region = progression()->getProgressionRegionInfoById(m_iCurrentRegion);
    // A region without levels would divide by zero below, so the bar is left as it was.
    if (region == nullptr || region->Number_of_levels <= 0) return;
    // The current index equals the id of the level before the current one, so n counts the
    // finished levels of this region. If region 2 starts at level 11 and has 15 levels, current
    // level 14 gives index 13, the text "3 / 15" and a width of 90 (90.16 cut to a whole number).
    // At the region's first level n is 0 and the fill is hidden.
    const int n = std::max(0, progression()->getLevelIdInRegion(m_iCurrentLevelIndex, region));
    const int t = region->Number_of_levels;
    const float width = static_cast<float>(static_cast<int>(kBarWidth * 0.98f * static_cast<float>(n) / t));
    m_pProgressFill->setPreferredSize(Size(width, m_pProgressFill->getContentSize().height));
    m_pProgressFill->setVisible(width > 0.f);
    m_pProgressText->setString(std::to_string(n) + " / " + std::to_string(t));
    m_pProgressRegion->setString(region->nameIn(me_Language));
}

// An unknown region, like a missing name, clears the label instead of leaving the previous name on
// it.
void ProgressionMapLayer::setRegionName(Label* label, int region) {
    const ProgressionRegionInfo* info = progression()->getProgressionRegionInfoById(region);
    if (label != nullptr) label->setString(info != nullptr ? info->nameIn(me_Language) : std::string());
}

void ProgressionMapLayer::listViewScrolled(float offset) {
    if (offset <= 0.f) return;
    const float d = m_fLastScrollOffset - offset;
    // Only steps of more than 2 and less than 100 count as scrolling; smaller ones and jumps just
    // update the remembered offset. Going from 300 to 340 gives d = -40, a move up towards later
    // levels. The starting offset of -1 makes a first large offset count as a jump.
    if ((d > -100.f && d < -2.f) || (d > 2.f && d < 100.f)) updateRegion(d <= 0.f);
    m_fLastScrollOffset = offset;
}

void ProgressionMapLayer::updateRegion(bool up) {
    if (m_pListView == nullptr) return;
    const int m = m_pListView->getMiddleIdx();
    const int c = m_pListView->getWindowSize();
    const int n = m_iLevelCount;
    // The level looked at lies half a window behind the direction of motion, so a region takes
    // over when it has moved well into view and not at its first node. With n = 50, m = 20 and c =
    // 6, the middle cell is level 30; moving up gives 26 and moving down 33, which switchingLevel
    // turns into levels 27 and 32.
    const int reference = up ? n - m - c / 2 - 1 : n - m + c / 2;
    if (reference > 0 && reference < n - 1) switchingLevel(reference, up);
    // Still null during the first scroll from init, because the list is built before the button.
    // The region switch above has been handled by then.
    if (m_pLocateMe == nullptr) return;
    const int current = m_iCurrentLevelIndex;
    // With reference 26 going up, the player's index counts as near from 24 to 28; with reference
    // 33 going down, from 31 to 33.
    const bool near = up ? (reference - 2 <= current && current <= reference + 2)
                         : (reference - 2 <= current && current <= reference);
    if (near) {
        m_pLocateMe->hide();
    } else {
        // True when the player's level lies further up the map than the level looked at.
        m_pLocateMe->setDirection(reference < current);
        m_pLocateMe->show();
    }
}

void ProgressionMapLayer::switchingLevel(int referenceLevel, bool up) {
    const int region = progression()->getRegionIdForLevelNumber(up ? referenceLevel + 1 : referenceLevel - 1);
    // Region 0 means that no region holds the level, so the present picture stays.
    if (region != m_iShownRegion && region != 0) playBackgroundUpdateAnimation(region);
}

void ProgressionMapLayer::playBackgroundUpdateAnimation(int region) {
    // A request during a fade is dropped, not queued. The shown region is unchanged by it, so a
    // later scroll step asks again if the region still differs.
    if (m_bBackgroundBusy) return;
    // Regions beyond the player's current one are darkened. With region 2 current, region 3 is
    // dark while 1 and 2 keep their full colours.
    const Color3B tint = m_iCurrentRegion < region ? Color3B(50, 50, 50) : Color3B::WHITE;
    m_pIncomingBackground->setColor(tint);
    setBackgroundTexture(m_pIncomingBackground, region);
    setRegionName(m_pIncomingRegionName, region);
    m_iShownRegion = region;
    // Called after the incoming sprite has taken the new picture: that sprite's reference keeps
    // the picture cached when the earlier read-ahead set is let go.
    readAheadAround(region);
    m_bBackgroundBusy = true;
    m_pBackground->runAction(FadeTo::create(0.45f, 0));
    // The incoming fade is the longer one, so the old background is fully transparent before this
    // callback gives it the new picture and tint. Both sprites then show the same picture, and
    // swapping their opacities makes no visible jump. The busy flag kept m_iShownRegion from
    // changing during the fade.
    m_pIncomingBackground->runAction(Sequence::create(FadeTo::create(0.5f, 255), CallFunc::create([this, tint]() {
        m_bBackgroundBusy = false;
        m_pBackground->setColor(tint);
        // The region faded out is not shown again until the player scrolls
        // back to it: its picture, copies and all, need not stay beside the
        // one in view (one of the regions read ahead stays held for that).
        replaceRegionPicture(m_pBackground, m_iShownRegion);
        m_pBackground->setOpacity(255);
        m_pIncomingBackground->setOpacity(0);
        m_pIncomingRegionName->setOpacity(0);
        m_pRegionName->setOpacity(255);
        setRegionName(m_pRegionName, m_iShownRegion);
    })));
    m_pRegionName->runAction(FadeTo::create(0.45f, 0));
    m_pIncomingRegionName->runAction(FadeTo::create(0.5f, 255));
}

void ProgressionMapLayer::onLocateMeButtonPressed() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/map_cleared_level_clicked.mp3");
    PlayerController::sharedController()->sendProgressionButtonCounter("find_me");
    scrollToPlayerPosition();
}

void ProgressionMapLayer::scrollToPlayerPosition() {
    if (m_pListView == nullptr) return;
    m_pListView->scrollToIndex(m_iLevelCount - m_iCurrentLevelIndex - 1);
    // A jump can move the offset by 100 or more, which listViewScrolled does not act on, so the
    // region and the locate-me button are updated here directly.
    updateRegion(true);
}

// Each step uses the result of the one before: the saved position replaces a level that was being
// replayed, readPosition copies it, and only then can the nodes, the scroll and the bar be brought
// up to date.
void ProgressionMapLayer::setCurrentProgress() {
    UpdateHints();
    UpdateCoins();
    progression()->loadUserSavedProgress();
    readPosition();
    if (m_pListView != nullptr) m_pListView->refreshCurrentElements();
    scrollToPlayerPosition();
    const bool completed = UserConfiguration::getInstance()->isPlayerCompletedGame();
    // The bar and its shadow are created together, so one check covers both. A bar made earlier is
    // hidden, not removed, when the game is completed.
    if (m_pProgressBar != nullptr) {
        m_pProgressBar->setVisible(!completed);
        m_pProgressShadow->setVisible(!completed);
    }
    if (!completed) setProgressBar();
}

// Adds the map's own controls to what the base class switches. While disabled, the list takes no
// touches, so the map cannot be dragged either.
void ProgressionMapLayer::setEnableUIButtons(bool enable) {
    CommonHudLayer::setEnableUIButtons(enable);
    // A hidden locate-me button stays untappable: it is transparent.
    if (m_pLocateMe != nullptr) m_pLocateMe->setEnabled(enable && m_pLocateMe->isShown());
    if (m_pListView != nullptr) m_pListView->setTouchEnabled(enable);
}
