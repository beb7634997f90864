// The end of a daily quiz run on the HUD of its last question: the result
// card with the day's title and picture, the score and the reward, the
// share and invite buttons and the way back to the hub.

#include <algorithm>
#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/DrawNode.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "popups/CH_ExitPopUp.h"
#include "popups/PopUpManager.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace quiz;

namespace {
std::string lang() { return safeLanguageName(me_Language); }

Label* cardLabel(const std::string& text, float size, const Size& box, bool bold, const Color3B& colour) {
    Label* l = systemLabel(text, size, box);
    if (bold) l->enableBold();
    l->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
    l->setScaleY(me_fScaleY);
    return l;
}

// The share and invite buttons stretch along their plain middle, never at
// their rounded ends, so that the icon and the caption beside it fit on one
// line at the caption's size in every language.
constexpr float kButtonEnds = 50.f;
constexpr float kButtonWidest = 640.f;
constexpr float kIconGap = 10.f;
constexpr float kCaptionEnd = 28.f;

Node* cardButtonFace(const std::string& image, float width) {
    if (ui::Scale9Sprite* face = ui::Scale9Sprite::create(image)) {
        const Size original = face->getOriginalSize();
        if (original.width > 2.f * kButtonEnds) {
            face->setCapInsets(Rect(kButtonEnds, 0.f, original.width - 2.f * kButtonEnds, original.height));
            face->setPreferredSize(Size(std::max(width, original.width), original.height));
        }
        return face;
    }
    return picture(image);
}

CMenuItemImage* cardButton(const std::string& image, float width, const std::function<void(Ref*)>& action) {
    auto layered = [&image, width](float dy) {
        Node* outer = cardButtonFace(image, width);
        outer->setOpacity(0);
        outer->setCascadeOpacityEnabled(false);
        Node* inner = cardButtonFace(image, width);
        inner->setPosition(Vec2(outer->getContentSize().width / 2.f, outer->getContentSize().height / 2.f + dy));
        outer->addChild(inner);
        return outer;
    };
    return CMenuItemImage::create(layered(0.f), layered(-5.f), action, Vec2(0.f, -5.f));
}

// The rewarded challenge ids, one a line. A store written when only the
// last id was kept reads as a list of that one.
bool listedChallenge(const std::string& ids, const std::string& id) {
    std::string::size_type start = 0;
    while (start <= ids.size()) {
        std::string::size_type end = ids.find('\n', start);
        if (end == std::string::npos) end = ids.size();
        if (ids.compare(start, end - start, id) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string withChallenge(const std::string& ids, const std::string& id) {
    return ids.empty() ? id : ids + "\n" + id;
}

// Only an https address of the day's picture is fetched.
bool secureAddress(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }
}  // namespace

void CH_HudLayer::ChallengeGameOver() {
    if (m_bGameOver) return;
    PlayerController* wallet = PlayerController::sharedController();
    // A run ended early from the exit popup is not a finished game.
    wallet->sendGameEndCounter(!store()->getBoolForKey("QUITCHALLENGE"));
    bridge()->PostAnalyticsFirebaseScreen("DailyChallengeGameOver");
    m_bGameOver = true;
    bridge()->HideNativeAds();
    const std::string l = lang();
    store()->setBoolForKey(("CHALLENGEON_" + l).c_str(), false);
    store()->flush();
    store()->setIntegerForKey(("ChallengeQuesIndex_" + l).c_str(), 0);
    store()->flush();

    // The card covers the question's HUD whole: what lies under it goes,
    // so that nothing of the question is read or tapped through it.
    for (Node* child : getChildren())
        if (child != static_cast<Node*>(m_pPopUpManager)) child->setVisible(false);
    const float sy = me_fScaleY;
    m_pCardBackground = picture("particle.png");
    m_pCardBackground->setName("ResultCard");
    m_pCardBackground->setColor(Color3B(35, 44, 55));
    m_pCardBackground->setScaleX(12.f);
    m_pCardBackground->setScaleY(16.f);
    m_pCardBackground->setPosition(Vec2(384.f, 512.f));
    addChild(m_pCardBackground, 4);
    const bool quit = store()->getBoolForKey("QUITCHALLENGE");
    Label* heading = cardLabel(tr(quit ? "ChallengeOver" : "Congrats"), 60.f, Size(0.f, 150.f), true, Color3B::WHITE);
    heading->setName("ResultHeading");
    heading->setPosition(Vec2(384.f, 930.f));
    addChild(heading, 5, 1);
    const bool small = me_Language == "MALAYALAM" || me_Language == "TAMIL";
    Label* sub = cardLabel(tr(quit ? "ChallengeInComplete" : "ChallengeComplete"), small ? 25.f : 30.f, Size::ZERO,
                           false, Color3B::WHITE);
    sub->setName("ResultSubheading");
    sub->setPosition(Vec2(384.f, 880.f));
    addChild(sub, 5, 1);
    m_pAvatarFrame = picture("ProfileBgEffect.png");
    m_pAvatarFrame->setScaleY(sy);
    m_pAvatarFrame->setPosition(Vec2(384.f, 715.f));
    addChild(m_pAvatarFrame, 5);
    m_pAvatar = picture("Avatar1.png");
    m_pAvatar->setName("ResultAvatar");
    m_pAvatar->setScale(0.8f * sy);
    m_pAvatar->setPosition(
        Vec2(m_pAvatarFrame->getContentSize().width / 2.f, m_pAvatarFrame->getContentSize().height / 2.f));
    m_pAvatarFrame->addChild(m_pAvatar, 1);
    Sprite* titleBar = picture("particle.png");
    titleBar->setColor(Color3B(190, 73, 92));
    titleBar->setScaleX(10.156f);
    titleBar->setScaleY(sy);
    titleBar->setPosition(Vec2(384.f, 832.f));
    addChild(titleBar, 5, 1);
    Label* title = cardLabel(me_eStrQuizTitle, 35.f, Size(0.f, 150.f), false, Color3B::WHITE);
    title->setPosition(Vec2(384.f, 832.f));
    addChild(title, 5, 1);
    Sprite* panel = picture("CH_Score_Bg.png");
    panel->setScaleY(sy);
    panel->setPosition(Vec2(384.f, 600.f));
    addChild(panel, 5, 1);
    CH_ExitPopUp::addScoreLines(panel, m_iScore, "ResultScore");

    if (bridge()->isNetworkAvailable()) LoadImage();
    bridge()->SubmitScore(500, m_iScore);

    // A challenge is rewarded once ever: the id of every rewarded run is
    // kept, and the same challenge finished again (delivered twice, or after
    // another day's) pays nothing. A run without an id cannot be told from
    // any other and pays nothing.
    const std::string doneKey = "ChallengeRewarded_" + l;
    const std::string paidIds = store()->getStringForKey(doneKey.c_str());
    const bool payable = !me_eStrDailyChallengeId.empty() && !listedChallenge(paidIds, me_eStrDailyChallengeId);
    int coins = quit || !payable ? 0 : me_iDailyRewradCoins;
    int hints = quit || !payable ? 0 : me_iDailyRewradHints;
    if (coins < 0) coins = 0;
    if (hints < 0) hints = 0;
    char text[96];
    std::snprintf(text, sizeof text, "+%d %s", coins, tr("Zandries").c_str());
    Label* coinReward = cardLabel(text, 35.f, Size(0.f, 150.f), false, Color3B(202, 237, 105));
    coinReward->setName("CoinReward");
    coinReward->setPosition(Vec2(245.f, 525.f));
    addChild(coinReward, 5, 1);
    std::snprintf(text, sizeof text, "+%d %s", hints, tr("DailyHints").c_str());
    Label* hintReward = cardLabel(text, 35.f, Size(0.f, 150.f), false, Color3B(202, 237, 105));
    hintReward->setName("HintReward");
    hintReward->setPosition(Vec2(500.f, 525.f));
    addChild(hintReward, 5, 1);
    if (coins == 0 && hints == 0) {
        coinReward->setVisible(false);
        hintReward->setVisible(false);
    }
    {
        // The challenge marked rewarded, its coins and its hints: one
        // commit, so a kill pays all of it or none and the next run of the
        // same challenge finds it as it was.
        PlayerController::OneCommit commit;
        if (!quit && payable)
            store()->setStringForKey(doneKey.c_str(), withChallenge(paidIds, me_eStrDailyChallengeId));
        wallet->addCoins(coins, COIN_REWARD_DAILY_CHALLENGE_GAME_COMPLETE, eGame_None);
        wallet->addHints(hints, HINT_REWARD_DAILY_CHALLENGE_GAME_COMPLETE, "");
    }
    bridge()->PostFirBaseAnalyticsEvents("ZandriEarned", "Type", "DailyChallenge", "Source", "DailyChallengeGameOver",
                                         "Language", me_Language, "Zandri", coins, "", 0, "", 0, "", 0, "", 0, coins,
                                         true);
    bridge()->PostFirBaseAnalyticsEvents("EarnedHintsDailyQuiz", "Type", "DailyChallenge", "Source",
                                         "DailyChallengeGameOver", "Language", me_Language, "Hints", hints, "", 0, "",
                                         0, "", 0, "", 0, hints, true);

    struct Face {
        CMenuItemImage** button;
        const char* name;
        const char* image;
        const char* icon;
        float dx, y;
        const char* tag;
        Vec2 at;
        std::function<void(Ref*)> action;
    };
    for (const Face& f : {Face{&m_pShareButton, "ShareButton", "CH_Overbutton_1.png", "CH_Share_Icon.png", 27.f, 34.f,
                               "ShareResult", Vec2(384.f, 395.f), [this](Ref*) { ShareResultButtonPressed(); }},
                          Face{&m_pInviteButton, "InviteButton", "CH_Overbutton_2.png", "fb.png", 28.f, 26.f,
                               "Invitefriends", Vec2(384.f, 260.f), [this](Ref*) { ChallengeButtonPressed(); }}}) {
        Sprite* icon = picture(f.icon);
        Label* label = systemLabel(tr(f.tag), 40.f, Size(0.f, 150.f));
        label->setName("Caption");
        // As wide as the icon and the caption beside it need.
        const float iconEnd = f.dx + icon->getContentSize().width;
        const float needed = iconEnd + kIconGap + label->getContentSize().width + kCaptionEnd;
        CMenuItemImage* button = cardButton(f.image, std::min(needed, kButtonWidest), f.action);
        *f.button = button;
        button->setName(f.name);
        button->setScaleY(sy);
        button->setPosition(f.at);
        const Size s = button->getContentSize();
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setPosition(Vec2(0.5f * icon->getContentSize().width + f.dx, f.y));
        button->addCustomChild(icon, 1);
        label->setPosition(Vec2(0.5f * (iconEnd + kIconGap + s.width - kCaptionEnd), s.height / 2.f));
        button->addCustomChild(label, 2);
        fitCaptionBesideIcon(label, icon, kIconGap);
    }
    // The title bar's rose, lightened: on the card's dark ground the bar's
    // own shade reads at under 3:1, and the small link needs 4.5:1.
    const Color3B closeInk(235, 120, 135);
    Label* closeText = systemLabel(me_Language == "ENGLISH" ? "CLOSE" : tr("Close"), 40.f, Size(0.f, 48.f));
    closeText->setTextColor(Color4B(closeInk.r, closeInk.g, closeInk.b, 255));
    Sprite* underline = picture("particle.png");
    underline->setColor(closeInk);
    const Size cs = closeText->getContentSize();
    underline->setScaleX(cs.width * 0.015625f);
    underline->setScaleY(0.03125f);
    // Under the text's box: a letter reaching below its line (Tamil,
    // Kannada) keeps clear of it.
    underline->setPosition(Vec2(0.5f * cs.width, -0.2f * cs.height));
    closeText->addChild(underline, 1);
    MenuItemLabel* closeItem = MenuItemLabel::create(closeText, [this](Ref*) { PlayMoreGamesButtonPressed(); });
    closeItem->setName("CloseText");
    closeItem->setScaleY(sy);
    closeItem->setPosition(Vec2(384.f, 135.f));
    MenuItemSprite* closeIcon = MenuItemSprite::create(picture("Close_N.png"), picture("Close_P.png"),
                                                       [this](Ref*) { PlayMoreGamesButtonPressed(); });
    closeIcon->setName("CloseIcon");
    closeIcon->setScaleY(sy);
    closeIcon->setPosition(Vec2(720.f, 985.f));
    Menu* menu = Menu::create(m_pShareButton, m_pInviteButton, closeItem, closeIcon, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 5);
    CaptureScreenShot();
}

void CH_HudLayer::LoadImage() {
    if (!secureAddress(me_eStrImageUrl) || m_pImageRequest != nullptr) return;
    auto* request = new network::HttpRequest();
    request->setRequestType(network::HttpRequest::Type::GET);
    request->setUrl(me_eStrImageUrl);
    request->setTag("test");
    request->setTimeout(15.f);
    request->setTimeoutForConnect(10);
    request->setMaxResponseSize(kPictureLimit);
    request->setResponseCallback(
        [this](network::HttpClient* client, network::HttpResponse* response) { onRequestImgCompleted(client, response); });
    m_pImageRequest = request;
    network::HttpClient::getInstance()->send(request);
}

void CH_HudLayer::onRequestImgCompleted(network::HttpClient*, network::HttpResponse* response) {
    if (response == nullptr || !response->isSucceed() || response->getResponseCode() != 200) return;
    std::vector<char>* body = response->getResponseData();
    if (body == nullptr || body->empty() || body->size() > kPictureLimit) return;
    auto* image = new Image();
    if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(body->data()), body->size(), true)) {
        image->release();
        return;
    }
    auto* texture = new Texture2D();
    const bool made = texture->initWithImage(image);
    if (made) image->saveToFile(FileUtils::getInstance()->getWritablePath() + kPictureFile);
    image->release();
    if (!made) {
        texture->release();
        return;
    }
    if (m_pAvatar != nullptr) m_pAvatar->setVisible(false);
    m_pStencil = DrawNode::create(2.f);
    m_pStencil->drawSolidCircle(Vec2::ZERO, 70.f, 0.f, 32, Color4F(1.f, 1.f, 1.f, 1.f));
    m_pStencil->setScaleY(me_fScaleY);
    m_pPictureClip = ClippingNode::create(m_pStencil);
    m_pPictureClip->setName("DailyPicture");
    m_pPictureClip->setPosition(Vec2(384.f, 715.f));
    addChild(m_pPictureClip, 5, 1);
    Sprite* picture = Sprite::createWithTexture(texture);
    texture->release();
    const float h = picture->getContentSize().height > 0.f ? picture->getContentSize().height : 1.f;
    picture->setScaleX(153.f / h);
    picture->setScaleY(153.f / h * me_fScaleY);
    m_pPictureClip->addChild(picture, 5, 1);
}

void CH_HudLayer::CaptureScreenShot() {
    Device::captureScreen(
        [this, alive = m_Lifetime.watch()](bool ok, const std::string& path) {
            if (!alive.expired() && ok) m_strScreenshot = path;
        },
        "screenshot.png");
}

void CH_HudLayer::ShareResultButtonPressed() {
    // The share shows the card the player saw: the captured picture.
    const std::string path =
        !m_strScreenshot.empty() ? m_strScreenshot : FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    bridge()->ShareScreenShot(5, path);
}

void CH_HudLayer::ChallengeButtonPressed() {
    if (bridge()->isNetworkAvailable()) {
        bridge()->ChallengeFriends();
    } else {
        toast("NoInternet");
    }
}
