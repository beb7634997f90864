#include "popups/LevelUpPopUp.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

const Color3B kBrown(183, 101, 23);
// The title's ink on the yellow ribbon, and the number's on the dark dim:
// each a shade that reads on what is behind it.
const Color3B kRibbonInk(120, 60, 8);
const Color3B kNumberInk(252, 213, 40);
// The bands' own grey: the plate the number stands on inside the ring, so
// the rays turning behind it shine around the ring and not through the
// number's strokes.
const Color3B kPlate(47, 52, 56);
// The ring's opening, as a share of its picture: the plate reaches under
// the ring's inner edge.
constexpr float kRingOpening = 0.82f;

Sprite* spriteOf(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

float bandY(int i) { return 608.f - 64.f * static_cast<float>(i - 1); }
float bandSide(int i) { return i % 2 == 1 ? -1920.f : 1920.f; }

// The stored level of one game: "<prefix><language>_PLAYER" for the
// languages the word games are played in, 1 for any other.
int storedLevel(const char* prefix) {
    static const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "HINDI",  "GUJARATI", "KANNADA",
                                             "MALAYALAM", "MARATHI", "TAMIL",   "TELUGU", "ODIA"};
    for (const char* language : kLanguages) {
        if (me_Language != language) continue;
        UserDefault* store = UserDefault::getInstance();
        const int level = store->getIntegerForKey((std::string(prefix) + language + "_PLAYER").c_str(), 0);
        store->flush();
        return level;
    }
    return 1;
}

// Levels count from 1: a game or language without a stored level (0) shows
// 0 and then 1. Only the new level is raised to 1; the old one is the level
// before it, so a first level-up (stored 0, now 1) reads 0 and then 1.
int newLevel(int level) { return std::max(1, level); }
int oldLevel(int level) { return newLevel(level) - 1; }

}  // namespace

LevelUpPopUp::LevelUpPopUp(const std::function<void()>& closeCallback) : FlowPopUp(closeCallback, "LevelUpPopUp") {
    setName("LevelUpPopUp");
    holdStarBurstPicture();
    me_bIsVideoAds = false;
    m_PopUpCentre = Vec2::ZERO;
    me_iRewardCoin = 10;
    bridge()->PostAnalyticsScreen("LevelComplete");
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    m_pBands = Node::create();
    m_pBands->setName("Bands");
    m_pBands->setPosition(Vec2(384.f, 512.f));
    m_pBands->setRotation(-45.f);
    addChild(m_pBands);
    for (int i = 1; i <= 20; ++i) {
        Sprite* band = spriteOf("particle.png");
        band->setScaleX(20.f);
        band->setScaleY(1.01f);
        band->setColor(Color3B(47, 52, 56));
        band->setOpacity(230);
        band->setPosition(Vec2(bandSide(i), bandY(i)));
        m_pBands->addChild(band, 2, i);
        moveBand(band, i, true);
    }

    m_pSunRayContainer = Node::create();
    m_pSunRayContainer->setScaleY(me_fScaleY);
    addChild(m_pSunRayContainer);
    m_pSunRays = spriteOf("sunrays.png");
    m_pSunRays->setName("SunRays");
    m_pSunRays->setPosition(Vec2(384.f, static_cast<float>(526.5 / static_cast<double>(me_fScaleY) + 20.0)));
    m_pSunRays->setScale(0.f);
    m_pSunRays->runAction(RepeatForever::create(RotateBy::create(12.f, 360.f)));
    m_pSunRayContainer->addChild(m_pSunRays);

    m_pRibbon = spriteOf("PrizeRibbon.png");
    m_pRibbon->setName("Ribbon");
    m_pRibbon->setPosition(Vec2(384.f, 1132.f));
    m_pRibbon->setScaleY(me_fScaleY);
    addChild(m_pRibbon, 1);
    const Size rs = m_pRibbon->getContentSize();
    // The title keeps to the ribbon's band, clear of its folded tails.
    Label* title = systemLabel(tr("LevelUp"), me_Language == "MALAYALAM" ? 55.f : 80.f,
                               Size(0.68f * rs.width, 110.f));
    title->setOverflow(Label::Overflow::SHRINK);
    title->setName("Title");
    title->setColor(kRibbonInk);
    title->setPosition(Vec2(rs.width / 2.f, rs.height - 54.f));
    m_pRibbon->addChild(title, 1);
    fitLabelToParent(title);

    // Drawn before the star and the number, which stand on it, and before
    // the ring, which frames it.
    m_pNumberPlate = spriteOf("Solid_circle.png");
    m_pNumberPlate->setName("NumberPlate");
    m_pNumberPlate->setColor(kPlate);
    m_pNumberPlate->setScale(0.f);
    addChild(m_pNumberPlate, 1);

    m_pStar = spriteOf("star.png");
    m_pStar->setPosition(Vec2(384.f, 714.f - m_pStar->getContentSize().height / 2.f));
    m_pStar->setScale(0.f);
    addChild(m_pStar, 1);

    // The number stands inside the ring, under the star, clear of the ring's
    // rim.
    m_pLevelLabel = ttfLabel(std::to_string(oldLevel(getThelevelCountDiffGame())), 90.f);
    m_pLevelLabel->setName("LevelLabel");
    m_pLevelLabel->setPosition(Vec2(384.f, 563.f));
    m_pLevelLabel->setColor(kNumberInk);
    // The sun's rays turn behind the number: a brown edge keeps its gold
    // strokes apart from their white.
    m_pLevelLabel->enableOutline(Color4B(kRibbonInk.r, kRibbonInk.g, kRibbonInk.b, 255), 4);
    m_pLevelLabel->setScale(0.f);
    addChild(m_pLevelLabel, 1);

    m_pCircle = spriteOf("HollowCircle.png");
    m_pCircle->setPosition(Vec2(384.f, 750.f - m_pCircle->getContentSize().height / 2.f));
    m_pCircle->setColor(kBrown);
    m_pCircle->setScale(0.f);
    addChild(m_pCircle, 1);
    m_pNumberPlate->setPosition(m_pCircle->getPosition());
    const float plateWidth = m_pNumberPlate->getContentSize().width;
    m_fPlateScale = plateWidth > 0.f ? kRingOpening * m_pCircle->getContentSize().width / plateWidth : 0.f;
    Sprite* ringSprite = spriteOf("HollowCircle.png");
    ringSprite->setColor(Color3B(252, 213, 40));
    m_pRing = ProgressTimer::create(ringSprite);
    m_pRing->setName("Ring");
    m_pRing->setType(ProgressTimer::Type::RADIAL);
    m_pRing->setPosition(m_pCircle->getPosition());
    m_pRing->setScaleY(me_fScaleY);
    m_pRing->setPercentage(0.f);
    addChild(m_pRing, 1);

    m_pNextButton = getButtonMade([this](Ref*) { UnLoadLevelUpElement(); });
    m_pNextButton->setName("NextButton");
    m_pNextButton->setPosition(Vec2(384.f, 179.f - m_fButtonDrop));
    m_pNextButton->setTag(1);
    m_pNextButton->setScaleY(me_fScaleY);
    const Size bs = m_pNextButton->getContentSize();
    Label* next = systemLabel(tr("Next"), 60.f, Size(0.f, 150.f));
    next->setPosition(Vec2(bs.width / 2.f + 20.f, bs.height / 2.f + 5.f));
    m_pNextButton->addCustomChild(next, 1);
    // The play icon stands at the button's left and the caption beside it,
    // as on every button with an icon: a long "Next" no longer runs under it.
    Sprite* icon = spriteOf("PlayIcon.png");
    const Size is = icon->getContentSize();
    icon->setPosition(Vec2(30.f + is.width / 2.f, is.height / 2.f + 16.f));
    m_pNextButton->addCustomChild(icon, 1);
    fitCaptionBesideIcon(next, icon, 6.f, nullptr, kButtonRimMargin);

    LoadLevelUpElement();
    Menu* menu = Menu::create(m_pNextButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
    setEnableMenuItem(false);

    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

LevelUpPopUp::~LevelUpPopUp() { removeAllChildrenWithCleanup(true); }

float LevelUpPopUp::bandDuration(int i) {
    const int fromEdge = std::min(i, 21 - i);  // 1 at either end, 10 in the middle
    return 1.f - 0.1f * static_cast<float>((fromEdge - 1) / 2);
}

void LevelUpPopUp::moveBand(Node* band, int i, bool arriving) {
    m_fBandDuration = bandDuration(i);
    const Vec2 target(arriving ? 0.f : bandSide(i), bandY(i));
    band->runAction(Sequence::create(DelayTime::create(arriving ? 0.05f : 0.5f),
                                     EaseSineInOut::create(MoveTo::create(m_fBandDuration, target)),
                                     CallFunc::create([this]() { stripAnimationCallback(); }), nullptr));
}

void LevelUpPopUp::LoadLevelUpElement() {
    const float y = me_fScaleY;
    m_pStar->runAction(Sequence::create(DelayTime::create(0.5f),
                                        Spawn::create(ScaleTo::create(0.5f, 1.f, y),
                                                      CallFunc::create([this]() { playLevelUpSound(); }), nullptr),
                                        EaseElasticIn::create(ScaleTo::create(1.f, 0.f), 0.3f), nullptr));
    m_pLevelLabel->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.5f, 1.f, y),
                                              EaseElasticIn::create(ScaleTo::create(1.f, 0.f), 0.3f),
                                              CallFunc::create([this]() { UpdateLevelCount(); }), nullptr));
    m_pCircle->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.5f, 1.f, y), nullptr));
    m_pNumberPlate->runAction(Sequence::create(DelayTime::create(0.5f),
                                               ScaleTo::create(0.5f, m_fPlateScale, m_fPlateScale * y), nullptr));
    m_pRibbon->runAction(Sequence::create(DelayTime::create(0.5f),
                                          EaseSineInOut::create(MoveTo::create(0.5f, Vec2(384.f, 925.f))), nullptr));
    m_pRing->runAction(Sequence::create(DelayTime::create(1.f),
                                        EaseSineInOut::create(ProgressFromTo::create(2.f, m_pRing->getPercentage(), 100.f)),
                                        nullptr));
    const Vec2 up = m_pNextButton->getPosition() + Vec2(0.f, m_fButtonDrop);
    m_pNextButton->runAction(
        Sequence::create(DelayTime::create(2.1f), EaseSineInOut::create(MoveTo::create(0.5f, up)), nullptr));
    Action* ads = Sequence::create(DelayTime::create(2.6f), CallFunc::create([this]() { setNativeAdsVisible(true); }),
                                   nullptr);
    ads->setTag(1);
    runAction(ads);
}

void LevelUpPopUp::UpdateLevelCount() {
    doParticleEffect();
    m_pLevelLabel->setString(std::to_string(newLevel(getThelevelCountDiffGame())));
    const float y = me_fScaleY;
    m_pLevelLabel->runAction(Sequence::create(EaseElasticOut::create(ScaleTo::create(1.f, 1.f, y), 0.3f),
                                              CallFunc::create([this]() {
                                                  if (!m_bLeaving) setEnableMenuItem(true);
                                              }),
                                              nullptr));
    m_pStar->runAction(EaseElasticOut::create(ScaleTo::create(1.f, 1.f, y), 0.3f));
    m_pSunRays->runAction(EaseElasticOut::create(ScaleTo::create(1.f, 1.f), 0.3f));
}

void LevelUpPopUp::UnLoadLevelUpElement() {
    if (m_bLeaving || hasAnswered()) return;
    // Next leaves once: the button is off for the whole exit.
    m_bLeaving = true;
    setEnableMenuItem(false);
    clickSound();
    for (Node* n : std::initializer_list<Node*>{m_pSunRays, m_pStar, m_pLevelLabel, m_pRing, m_pCircle, m_pNumberPlate}) {
        n->runAction(EaseElasticIn::create(ScaleTo::create(0.5f, 0.f), 0.3f));
    }
    m_pRibbon->runAction(EaseSineInOut::create(MoveTo::create(0.5f, Vec2(384.f, 1132.f))));
    m_pNextButton->runAction(EaseSineInOut::create(
        MoveTo::create(0.5f, m_pNextButton->getPosition() - Vec2(0.f, m_fButtonDrop))));
    Action* ads = Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { setNativeAdsVisible(false); }),
                                   nullptr);
    ads->setTag(1);
    runAction(ads);
    const auto& bands = m_pBands->getChildren();
    for (std::size_t k = 0; k < bands.size(); ++k) moveBand(bands[k], static_cast<int>(k) + 1, false);
}

void LevelUpPopUp::stripAnimationCallback() {
    if (++m_iBandCount < 20) return;
    m_iBandCount = 0;
    if (m_bBandsArriving) {
        m_bBandsArriving = false;
        return;
    }
    m_bBandsArriving = false;
    answer("Close");
}

void LevelUpPopUp::playLevelUpSound() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_level_up.mp3", false, 1.f, 0.f, 1.f);
}

void LevelUpPopUp::doParticleEffect() { starBurst(this, Vec2(384.f, 534.f), StarBurst::big(), 0); }

void LevelUpPopUp::setEnableMenuItem(bool enabled) { m_pNextButton->setEnabled(enabled); }

void LevelUpPopUp::setNativeAdsVisible(bool /*visible*/) {
    // The banner through the ad wrapper, which leaves it off when the
    // player has bought the ads away.
    AdsPrioritywrapper::getInstance()->ShowBanner();
    if (getActionByTag(1) != nullptr) stopActionByTag(1);
}

void LevelUpPopUp::OnButtonPressed(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (item != nullptr && item->getTag() == 1) {
        answer("Close", true);
    } else if (!hasAnswered()) {
        reportWithoutClosing("None");
    }
}

void LevelUpPopUp::OnUpdateFrame(float /*dt*/) {
    if (!m_bCoinFlightPending) return;
    m_bCoinFlightPending = false;
    doCoinAddUpAnimation(Vec2(449.5f, 260.5f), 20);
}

void LevelUpPopUp::OnEarnCoinButtonPressed() {
    setEnableMenuItem(false);
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnLevelUp", 0);
    requestVideo(RewardedVideo::Reward::ofCoins(20));
}

void LevelUpPopUp::OnVideoAdsSucceed() {
    // Only a video this popup asked for pays.
    if (!takeVideoResult()) return;
    me_iRewardCoin += 20;
    m_iVideoCoinsPaid += 20;
    PlayerController::sharedController()->addCoins(20, COIN_REWARD_REWARD_VIDEO, eGame_None);
    m_bCoinFlightPending = true;
}

void LevelUpPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    if (!m_bLeaving) setEnableMenuItem(true);
}

int LevelUpPopUp::getLanguageLevelCount() { return storedLevel("LEVEL_"); }
int LevelUpPopUp::getWSLanguageLevelCount() { return storedLevel("WS_"); }
int LevelUpPopUp::getQuiloLanguageLevelCount() { return storedLevel("QUILO_"); }
int LevelUpPopUp::getQuizLanguageLevelCount() { return storedLevel("QZ_"); }

int LevelUpPopUp::getThelevelCountDiffGame() {
    switch (me_iGame) {
        case 0: return getLanguageLevelCount();
        case 1: return getWSLanguageLevelCount();
        case 2: return getQuiloLanguageLevelCount();
        case 4: return getQuizLanguageLevelCount();
        default: return 1;
    }
}

CMenuItemImage* LevelUpPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

void LevelUpPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    CoinAddUpStyle style;
    style.alwaysPlus = true;
    // The shared flight takes design points about (384, 512); this popup's
    // own points are design points already.
    coinAddUp(point + Vec2(384.f, 512.f), amount, style);
}
