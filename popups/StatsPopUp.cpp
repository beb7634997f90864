/*
 * Shows one set of figures at a time, for puzzle play or for the timed challenge, and swaps the
 * rows when a tab is pressed. The constructor builds the fixed parts and an empty rows node, then
 * fills it with the career figures. Each tab handler recolours the two tabs, disables the one now
 * open and calls its Show method, which empties the rows node, zeroes the figures, copies the
 * current language's record and adds the rows again. The figure members are shared by both tabs,
 * so they hold only what was shown last.
 */
#include "popups/StatsPopUp.h"

#include <cmath>
#include <cstdio>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// An invisible touch area of one picture.
MenuItemSprite* area(const std::string& picture, const std::function<void(Ref*)>& callback) {
    // Two sprites are made because the normal and the pressed face each need their own node. The
    // area becomes invisible only through the opacity of 0 that the callers set.
    return MenuItemSprite::create(EconomyPopUp::spriteOrBlank(picture), EconomyPopUp::spriteOrBlank(picture), callback);
}

// The number of word-hunt puzzles of each language.
int puzzleCap(const std::string& language) {
    static const std::pair<const char*, int> kCaps[] = {
        {"BANGLA", 1000}, {"BANGLADESH", 1000}, {"ENGLISH", 1700}, {"GUJARATI", 1000}, {"HINDI", 1600},
        {"KANNADA", 2100}, {"MALAYALAM", 1960}, {"MARATHI", 2000}, {"ODIA", 1000},     {"TAMIL", 1700},
        {"TELUGU", 2100}};
    for (const auto& c : kCaps) {
        if (language == c.first) return c.second;
    }
    // 0 marks a language that is not in the table; the percentage below tests for it before
    // dividing.
    return 0;
}

// Gives the same ": " lead as the times, so 12 becomes ": 12". The longest int takes 11
// characters, so the text with its end mark needs at most 14 of the 24.
std::string count(int n) {
    char text[24];
    std::snprintf(text, sizeof text, ": %d", n);
    return text;
}

}  // namespace

StatsPopUp::StatsPopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "StatsPopUp") {
    setName("StatsPopUp");
    bridge()->PostAnalyticsScreen("Stats");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    zeroFigures();

    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f, 0)) {
        body->setName("Body");
        body->setColor(me_colorPopup);
        // The content rectangle follows the body picture; if that picture cannot be had, the
        // rectangle stays as it was.
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* panel = addSprite("particle.png", 384.f, 728.f, 0)) {
        panel->setColor(m_inactiveColour);
        // With a 64-unit tile this is about 550 by 272. Centred on 728 it reaches from 592, the
        // height of the separator line, up to 864, the centre of the header.
        panel->setScale(8.59f, 4.25f);
    }
    if (Sprite* header = addSprite("PopupbgTop.png", 384.f, 864.f, 0)) header->setColor(me_colorPopupTop);
    Label* title = systemLabel(tr("Stats"), 40.f, Size(300.f, 150.f));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setPosition(at(me_Language == "TAMIL" ? 400.f : 384.f, 864.f));
    addChild(title, 1);
    if (Sprite* icon = addSprite("StatIcon.png", 200.f, 828.f, 1)) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setScale(0.8f);
    }
    // The rows have a node of their own so that a tab change can clear them without touching the
    // tabs, the title or the menu.
    m_pRowsNode = Node::create();
    m_pRowsNode->setName("Rows");
    addChild(m_pRowsNode, 1);

    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    Sprite* avatarFace = spriteOrBlank("ProfileBg.png");
    auto* avatarButton = MenuItemSprite::create(avatarFace, EconomyPopUp::spriteOrBlank("ProfileBg.png"), handler);
    avatarButton->setName("AvatarButton");
    avatarButton->setTag(2);
    // Puts the button's right edge on 384 whatever its width: a button 100 wide is centred on 334.
    // The name starts at 404, which leaves 20 between them.
    avatarButton->setPosition(at(384.f - avatarButton->getContentSize().width / 2.f, 740.f));
    UserDefault* store = UserDefault::getInstance();
    // A stored avatar name that gives no sprite leaves the frame without a picture; the button
    // still works.
    if (Sprite* avatar = Sprite::create(store->getStringForKey("playerAvatarName"))) {
        avatar->setName("Avatar");
        avatar->setScale(0.6f);
        avatar->setPosition(Vec2(avatarButton->getContentSize().width / 2.f, avatarButton->getContentSize().height / 2.f));
        avatarButton->addChild(avatar, 1);
    }
    MenuItemSprite* nameArea = area("PopupbgTop.png", handler);
    nameArea->setName("NameArea");
    nameArea->setTag(2);
    nameArea->setScaleX(0.5f);
    nameArea->setOpacity(0);
    // The content size is the unscaled one, while the item is drawn at half width. For a picture
    // 400 wide the area is 200 wide around 504, so it covers 404 to 604 and begins where the name
    // does.
    nameArea->setPosition(at(584.f - 0.2f * nameArea->getContentSize().width, 740.f));

    me_ProfileName = store->getStringForKey("PlayerProfileName");
    // The fallback name is written back at once, so later readers of the key find a name too.
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        store->setStringForKey("PlayerProfileName", me_ProfileName);
        store->flush();
    }
    // The name as headers show it; the full one stays in the store.
    Label* name = systemLabel(PopUpText::shortName(me_ProfileName), 40.f, Size(0.f, 150.f), false);
    name->setName("PlayerName");
    name->setAnchorPoint(Vec2(0.f, 0.5f));
    name->setPosition(at(404.f, 740.f));
    addChild(name, 1);

    // Builds the look of one tab and hands its cover and strip back through the two reference
    // parameters, which are members, so that the tab handlers can recolour them later. The frame
    // lies at order 0 and is slightly larger than the cover, which leaves a rim showing round it.
    auto tabParts = [this](float x, bool active, Sprite*& cover, Sprite*& strip) {
        if (Sprite* underline = addSprite("particle.png", x, 595.f, 0)) {
            underline->setAnchorPoint(Vec2(0.5f, 0.f));
            underline->setScale(2.65625f, 0.1875f);
        }
        if (Sprite* frame = addSprite("ButtonWhiteCover.png", x, 592.f, 0)) {
            frame->setAnchorPoint(Vec2(0.5f, 0.f));
            frame->setScale(85.f / 112.f);
        }
        cover = EconomyPopUp::spriteOrBlank("ButtonWhiteCover.png");
        cover->setColor(active ? m_activeColour : m_inactiveColour);
        cover->setAnchorPoint(Vec2(0.5f, 0.f));
        cover->setScale(79.f / 112.f);
        cover->setPosition(at(x, 590.f));
        addChild(cover, 1);
        strip = EconomyPopUp::spriteOrBlank("particle.png");
        strip->setColor(active ? m_activeColour : m_inactiveColour);
        strip->setAnchorPoint(Vec2(0.5f, 0.f));
        strip->setScale(2.46875f, 0.28125f);
        strip->setPosition(at(x, 589.f));
        // The separator line lies at order 2 and covers 589 to 595. The active tab's strip, 18
        // high from 589, goes above it at order 3 and breaks the line, so the open tab joins the
        // panel beneath; the inactive strip at order 1 stays under the line.
        addChild(strip, active ? 3 : 1);
    };
    tabParts(246.5f, true, m_pCareerCover, m_pCareerStrip);
    if (Sprite* separator = addSprite("particle.png", 384.f, 592.f, 2)) {
        separator->setName("Separator");
        separator->setScale(550.f / 64.f, 6.f / 64.f);
    }
    auto tabLabel = [this](const char* name, const std::string& text, float size, float x) {
        Label* l = systemLabel(text, size, Size(160.f, 60.f));
        l->setName(name);
        l->setOverflow(Label::Overflow::SHRINK);
        l->setPosition(at(x, 620.f));
        addChild(l, 4);
    };
    tabLabel("PlayTab", tr("Play"), 25.f, 246.5f);
    // The touch area is a separate item laid over the tab's drawing, 170 by 62 units with a
    // 64-unit tile. The cover, strip and label take no touches themselves.
    m_pCareerButton = area("particle.png", [this](Ref*) { OnCareerButtonPressed(); });
    m_pCareerButton->setName("CareerTab");
    m_pCareerButton->setScale(2.65625f, 0.96875f);
    m_pCareerButton->setOpacity(0);
    m_pCareerButton->setPosition(at(246.5f, 620.f));

    tabParts(521.5f, false, m_pChallengeCover, m_pChallengeStrip);
    tabLabel("ChallengeTab", tr("Challenge"), me_Language == "MALAYALAM" || me_Language == "ENGLISH" ? 22.f : 25.f,
             521.5f);
    m_pChallengeButton = area("particle.png", [this](Ref*) { OnChallengeButtonPressed(); });
    m_pChallengeButton->setName("ChallengeTabButton");
    m_pChallengeButton->setScale(2.65625f, 0.96875f);
    m_pChallengeButton->setOpacity(0);
    m_pChallengeButton->setPosition(at(521.5f, 620.f));

    MenuItem* close = makeCloseButton(623.f, 864.f, handler);
    Menu* menu = Menu::create(close, m_pCareerButton, m_pChallengeButton, avatarButton, nameArea, nullptr);
    menu->setName("StatsMenu");
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);

    // The open tab is the disabled one, here the career tab, which matches the colours and orders
    // given to tabParts above.
    m_pCareerButton->setEnabled(false);
    ShowCareerStats();
}

StatsPopUp::~StatsPopUp() {
    // The rows node is itself a child of the popup, so it must be emptied before the next line
    // removes it; afterwards the pointer may no longer be valid.
    if (m_pRowsNode != nullptr) m_pRowsNode->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
}

// Called before each read of the records, so a language without a record shows zeros and not the
// figures left by the other tab.
void StatsPopUp::zeroFigures() {
    m_fShortestTime = m_fLongestTime = m_fTotalTime = 0.f;
    m_iHintsUsed = m_iBestScore = m_iWordCount = 0;
}

// Part seconds are dropped, not rounded: 3725.9 becomes 3725 and shows as ": 01:02:05". Infinity
// counts as damaged too and shows zero.
std::string StatsPopUp::getStringForValue(float seconds) {
    // A damaged record (negative, not a number) shows zero.
    const double s = std::isfinite(seconds) && seconds > 0.f ? std::floor(static_cast<double>(seconds)) : 0.0;
    return ": " + PopUpText::clock(static_cast<long long>(s));
}

float StatsPopUp::getLanguagePuzzleCompletePercentage() {
    const int cap = puzzleCap(me_Language);
    const int* counter = levelGlobalOfLanguage(me_Language);
    // No puzzles in the language: nothing to have played, not a division by 0.
    if (cap <= 0 || counter == nullptr) return 0.f;
    // The counter starts at 1 and stands one past the puzzles played, hence the minus 1. In
    // ENGLISH, with 1700 puzzles, a counter of 1 gives 0, 426 gives 425 * 100 / 1700 = 25, and
    // 1701 gives 100. The casts keep the division from dropping the fraction.
    return static_cast<float>(*counter - 1) * 100.f / static_cast<float>(cap);
}

// Label and value meet at 48 to the right of the point. The label's box is 290 wide and centred
// 145 to the left of that line, so it covers -242 to 48, and the value grows to the right from 48.
// The backdrop is about 550 wide, -275 to 275. All three share order 1 and are drawn in the order
// they are added, so the backdrop has to come first.
void StatsPopUp::AddDataBgWithValue(const Vec2& point, const std::string& label, const std::string& value) {
    Sprite* backdrop = EconomyPopUp::spriteOrBlank("particle.png");
    backdrop->setColor(Color3B::BLACK);
    backdrop->setOpacity(51);
    backdrop->setScale(8.59f, 1.f);
    backdrop->setPosition(point);
    m_pRowsNode->addChild(backdrop, 1);
    Label* name = systemLabel(label, 30.f, Size(290.f, 60.f));
    name->setName("RowLabel");
    name->setOverflow(Label::Overflow::SHRINK);
    name->setPosition(Vec2(point.x + 48.f - 145.f, point.y));
    m_pRowsNode->addChild(name, 1);
    Label* figure = systemLabel(value, 30.f, Size(0.f, 150.f), false);
    figure->setName("RowValue");
    figure->setAnchorPoint(Vec2(0.f, 0.5f));
    figure->setPosition(Vec2(point.x + 48.f, point.y));
    m_pRowsNode->addChild(figure, 1);
}

// Without an observer or a matching record the rows still appear, with zeros.
void StatsPopUp::ShowCareerStats() {
    m_pRowsNode->removeAllChildrenWithCleanup(true);
    zeroFigures();
    if (StatsObserver* observer = StatsManager::getInstance()->getStatsObserver()) {
        for (LanguageStats* record : observer->getLanguageStatsArray()) {
            // Empty entries and other languages are passed over. The loop does not stop at a
            // match, so if a language had two records the later one would be shown.
            if (record == nullptr || record->getLanguage() != me_Language) continue;
            m_fShortestTime = record->getShortestTime();
            m_fLongestTime = record->getLongestTime();
            m_fTotalTime = record->getTotalTime();
            m_iHintsUsed = record->getHintUsed();
        }
    }
    const float x = 0.f;
    // Design heights minus 512, the middle of the 1024-high layout, give offsets from the centre:
    // 497 becomes -15. The four rows are 94 apart, which leaves 30 between backdrops 64 high.
    AddDataBgWithValue(Vec2(x, 497.f - 512.f), tr("ShortestTime") + " ", getStringForValue(m_fShortestTime));
    AddDataBgWithValue(Vec2(x, 403.f - 512.f), tr("LongestTime") + " ", getStringForValue(m_fLongestTime));
    AddDataBgWithValue(Vec2(x, 309.f - 512.f), tr("TimePlayed") + " ", getStringForValue(m_fTotalTime));
    AddDataBgWithValue(Vec2(x, 215.f - 512.f), tr("HintUsed") + " ", count(m_iHintsUsed));
}

void StatsPopUp::ShowChallengeStats() {
    m_pRowsNode->removeAllChildrenWithCleanup(true);
    zeroFigures();
    if (StatsObserver* observer = StatsManager::getInstance()->getStatsObserver()) {
        // The timed mode has records of its own type, with a best score and a word count and no
        // shortest time here. Matching works as in the career rows.
        for (RushLanguageStats* record : observer->getRushLanguageStatsArray()) {
            if (record == nullptr || record->getLanguage() != me_Language) continue;
            m_iBestScore = record->getBestScore();
            m_iWordCount = record->getWordCount();
            m_fLongestTime = record->getLongestTime();
            m_fTotalTime = record->getTotalTime();
            m_iHintsUsed = record->getHintUsed();
        }
    }
    const float x = 0.f;
    // Five rows have to fit in the same panel, so they start higher, at +6, and are 80 apart,
    // which leaves 16 between the backdrops.
    AddDataBgWithValue(Vec2(x, 518.f - 512.f), tr("Best") + " " + tr("Score") + " ", count(m_iBestScore));
    AddDataBgWithValue(Vec2(x, 438.f - 512.f), tr("TotalWords") + " ", count(m_iWordCount));
    AddDataBgWithValue(Vec2(x, 358.f - 512.f), tr("LongestTime") + " ", getStringForValue(m_fLongestTime));
    AddDataBgWithValue(Vec2(x, 278.f - 512.f), tr("TimePlayed") + " ", getStringForValue(m_fTotalTime));
    AddDataBgWithValue(Vec2(x, 198.f - 512.f), tr("HintUsed") + " ", count(m_iHintsUsed));
}

// The mirror of OnCareerButtonPressed: a change to the colours, the strip orders or the enabled
// state belongs in both. One tab is enabled as the other is disabled, so the open tab cannot be
// pressed again, and the strip orders 1 and 3 must stay on either side of the separator's 2.
void StatsPopUp::OnChallengeButtonPressed() {
    m_pCareerButton->setEnabled(true);
    m_pChallengeButton->setEnabled(false);
    m_pCareerCover->setColor(m_inactiveColour);
    m_pCareerStrip->setColor(m_inactiveColour);
    m_pCareerStrip->setLocalZOrder(1);
    m_pChallengeCover->setColor(m_activeColour);
    m_pChallengeStrip->setColor(m_activeColour);
    m_pChallengeStrip->setLocalZOrder(3);
    ShowChallengeStats();
}

void StatsPopUp::OnCareerButtonPressed() {
    m_pChallengeButton->setEnabled(true);
    m_pCareerButton->setEnabled(false);
    m_pChallengeCover->setColor(m_inactiveColour);
    m_pChallengeStrip->setColor(m_inactiveColour);
    m_pChallengeStrip->setLocalZOrder(1);
    m_pCareerCover->setColor(m_activeColour);
    m_pCareerStrip->setColor(m_activeColour);
    m_pCareerStrip->setLocalZOrder(3);
    ShowCareerStats();
}

// The avatar and the name area both carry tag 2, so either one answers "Profile".
void StatsPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}, {2, "Profile"}}); }
