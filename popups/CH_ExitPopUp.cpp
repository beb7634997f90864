/*
 * Asks whether to end a daily challenge run and reports the answer through m_ResultName and the
 * close callback. The constructor reads the score stored for the current language, draws it on a
 * panel and builds two buttons whose tags OnButtonPressed tells apart. The score drawing is static
 * and works on the panel it is given, so it needs no popup. Ending the run is also written to the
 * QUITCHALLENGE setting before the callback runs.
 */
#include "popups/CH_ExitPopUp.h"

#include "common/FitText.h"

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
UserDefault* kv() { return UserDefault::getInstance(); }
InterfaceManager* java() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

CMenuItemImage* layeredButton(const std::string& picture, const std::string& caption,
                              const std::function<void(Ref*)>& callback) {
    // Each face is an invisible outer sprite with the visible picture as its child. Only the child
    // moves by dy, so both faces keep the same size while the pressed one is drawn 5 units lower.
    auto face = [&picture](float dy) {
        Sprite* outer = Sprite::create(picture);
        if (outer == nullptr) outer = Sprite::create();
        outer->setOpacity(0);
        // Without this the outer sprite's zero opacity would pass down and hide the inner picture
        // too.
        outer->setCascadeOpacityEnabled(false);
        Sprite* inner = Sprite::create(picture);
        if (inner == nullptr) inner = Sprite::create();
        inner->setPosition(Vec2(outer->getContentSize().width / 2.f, outer->getContentSize().height / 2.f + dy));
        outer->addChild(inner);
        return outer;
    };
    CMenuItemImage* button = CMenuItemImage::create(face(0.f), face(-5.f), callback, Vec2(0.f, -5.f));
    const Size s = button->getContentSize();
    // The caption stays on its button in the longer scripts: it shrinks to
    // the button's face.
    Label* label = Label::createWithSystemFont(caption, "Fonts/Oswald.ttf", 40.f, Size(s.width - 20.f, s.height - 10.f),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setOverflow(Label::Overflow::SHRINK);
    label->enableBold();
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    button->addCustomChild(label, 2);
    return button;
}
}  // namespace

CH_ExitPopUp::CH_ExitPopUp(const std::function<void()>& closeCallback)
    : FlowPopUp(closeCallback, "CH_ExitPopUp") {
    setName("CH_ExitPopUp");
    java()->PostAnalyticsFirebaseScreen("DailyChallengeQuit");
    me_bIsPopUpCanRemove = true;
    // The same cleaned name picks the text size and completes the score's key, for example
    // ChallengeScore_TAMIL.
    const std::string language = safeLanguageName(me_Language);
    const bool small = language == "TAMIL" || language == "MALAYALAM";
    m_pBackground = addSprite("Popupbg.png", 384.f, 512.f, 0);
    if (m_pBackground != nullptr) {
        m_pBackground->setColor(Color3B(44, 49, 70));
        m_pBackground->setScaleX(1.18f);
        // Taken after the scaling, so the content rectangle includes the 1.18 stretch in width.
        m_PopUpContentRect = m_pBackground->getBoundingBox();
    }
    addText(tr("Quit"), 45.f, Size(550.f, 150.f), 384.f, 824.f)->enableBold();
    addText(tr("QuitNotification"), small ? 25.f : 30.f, Size(550.f, 150.f), 384.f, 700.f);
    m_iScore = kv()->getIntegerForKey(("ChallengeScore_" + language).c_str());
    // The score lines are placed by the panel's own size, so they are left out when there is no
    // panel.
    if (Sprite* panel = addSprite("CH_Score_Bg.png", 384.f, 550.f, 5)) {
        panel->setTag(1);
        addScoreLines(panel, m_iScore, "ExitScore");
    }
    Label* rewards = addText(tr("QuitRewards"), 30.f, Size(550.f, 150.f), 384.f, 400.f, 2);
    rewards->setTextColor(Color4B(199, 234, 103, 255));
    CMenuItemImage* end = layeredButton("CH_EndNow.png", tr("EndNow"), [this](Ref* s) { OnButtonPressed(s); });
    end->setName("EndNowButton");
    // The tags are the contract with OnButtonPressed: 2 ends the run, 1 goes on playing.
    end->setTag(2);
    end->setPosition(at(246.5f, 240.f));
    CMenuItemImage* play = layeredButton("CH_PlayButton.png", tr("PlayOn"), [this](Ref* s) { OnButtonPressed(s); });
    play->setName("PlayOnButton");
    play->setTag(1);
    play->setPosition(at(523.f, 240.f));
    Menu* menu = Menu::create(play, end, nullptr);
    // With the menu at the origin, the positions given to the buttons hold as they are.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

CH_ExitPopUp::~CH_ExitPopUp() { removeAllChildrenWithCleanup(true); }

// Sorts the press by the sender's tag. A null sender, or one that is no Node, counts as tag 0 and
// reports "None"; that branch leaves m_bIsButtonPressed alone, so a later press on a real button
// is still accepted.
void CH_ExitPopUp::OnButtonPressed(Ref* sender) {
    kv()->setBoolForKey("QUITCHALLENGE", false);
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 1) {
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    } else if (tag == 2) {
        clickSound();
        kv()->setBoolForKey("QUITCHALLENGE", true);
        // The answer is flushed before the callback, so it is stored by the time the close is
        // handled.
        kv()->flush();
        m_ResultName = "Yes";
        m_bIsButtonPressed = true;
        java()->PostFirBaseAnalyticsEvents("DailyQuizQuit", "GameMode", "DailyQuiz", "Language", me_Language, "", "",
                                           "", 0, "", 0, "", 0, "", 0, "", 0, 0, false);
    } else {
        m_ResultName = "None";
    }
    // Calling an empty std::function throws, hence the test. The result name is set in each branch
    // above, so it is ready when the callback runs.
    if (m_CloseCallback) m_CloseCallback();
}

// Places the caption at 71% of the panel's height, above the score at 34%: on a panel 100 high
// they sit at 71 and 34. The label is returned so that a caller can go on adjusting it.
Label* CH_ExitPopUp::addScoreCaption(Sprite* panel, const Color4B& colour) {
    const Size ps = panel->getContentSize();
    Label* caption = systemLabel(tr("YourScore"), kScoreCaptionSize);
    caption->setName("ScoreCaption");
    caption->enableBold();
    caption->setTextColor(colour);
    caption->setPosition(Vec2(0.5f * ps.width, 0.71f * ps.height));
    panel->addChild(caption, 1);
    // A long "YourScore" (TAMIL, MALAYALAM) says just "Score" rather than
    // shrinking past reading on the small panel.
    shortenToWidth(caption, tr("Score"), ps.width - 2.f * kScoreCaptionMargin);
    return caption;
}

void CH_ExitPopUp::addScoreLines(Sprite* panel, int score, const std::string& scoreName) {
    const Size ps = panel->getContentSize();
    addScoreCaption(panel, Color4B(112, 110, 108, 255));
    Label* value = systemLabel(std::to_string(score), 45.f);
    // The name is the caller's choice, so each screen can find its own score label on the panel.
    value->setName(scoreName);
    value->enableBold();
    value->setTextColor(Color4B(180, 54, 79, 255));
    value->setPosition(Vec2(0.5f * ps.width, 0.34f * ps.height));
    panel->addChild(value, 1);
}
