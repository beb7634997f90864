/*
 * Runs the clue tutorial from its slide-in to its removal. The manager adds a TutorialClue to the
 * HUD; the clue's slide-in ends by switching touch on, the first accepted tap switches it off and
 * starts the slide-out, and the end of that calls RemoveTutorial. Removal hands the game back to
 * the player, clears the clue flag and, if the answer step is still due, starts it on the board.
 * The manager keeps a plain pointer to the clue, which lives as a child of the HUD.
 */
#include "games/wordhunt/TutorialManager.h"

#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/WordHuntCommon.h"

using namespace engine;

namespace {
const Color3B kDim(47, 52, 56);

Sprite* band(float scaleY) {
    Sprite* sprite = Sprite::create("particle.png");
    // An empty sprite stands in for a picture that fails to load, so the setters below have an
    // object to work on.
    if (sprite == nullptr) sprite = Sprite::create();
    sprite->setColor(kDim);
    sprite->setOpacity(230);
    sprite->setScaleX(12.f);
    sprite->setScaleY(scaleY);
    return sprite;
}

Label* overlayText(const std::string& text, float width) {
    Label* label = Label::createWithSystemFont(text, "Fonts/Oswald.ttf", 40.f, Size(width, 150.f),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setScaleY(me_fScaleY);
    // Parked below the screen; the clue's constructor lifts it into view.
    label->setPosition(Vec2(384.f, -100.f));
    // A prompt longer than its box is drawn smaller inside it.
    label->setOverflow(Label::Overflow::SHRINK);
    return label;
}

ActionInterval* eased(ActionInterval* move) { return EaseSineInOut::create(move); }
}  // namespace

// ---------------------------------------------------------------------------

TutorialManager::TutorialManager(HudLayer* hud) : m_pHud(hud) {
    games::breadcrumb("WH_TutorialManager", "Constructor");
}

TutorialManager::~TutorialManager() { games::breadcrumb("WH_TutorialManager", "Destructor"); }

void TutorialManager::CreateTutorialWithType(TutorialType type) {
    m_eType = type;
    if (type != TutorialType_Clue) return;
    auto* clue = new TutorialClue(m_pHud);
    // The HUD's child list becomes the owner: autorelease gives up the reference taken by new. The
    // clue's constructor asks the HUD for its manager, so the HUD must already hold this one.
    clue->autorelease();
    clue->setPosition(Vec2::ZERO);
    m_pHud->addChild(clue, 2);
    m_pCurrentTutorial = clue;
}

void TutorialManager::OnTouchBegan(const Vec2& /*point*/) {
    // Taps during the slide-in are swallowed here, because touch is switched on only when the
    // bottom band has stopped.
    if (m_eType != TutorialType_Clue || m_pCurrentTutorial == nullptr || !m_bTouchEnabled) return;
    // Cleared before the animation starts, so a second tap cannot start another slide-out and
    // shift the bands twice.
    m_bTouchEnabled = false;
    if (auto* clue = dynamic_cast<TutorialClue*>(m_pCurrentTutorial)) clue->AnimateAlphaSprite();
}

// Reached from the last action of the clue's bottom band. A repeated call finds the pointer null
// and changes nothing.
void TutorialManager::RemoveTutorial() {
    if (m_pCurrentTutorial == nullptr) return;
    m_pCurrentTutorial->removeFromParentAndCleanup(true);
    m_pCurrentTutorial = nullptr;
    m_pHud->setEnableUIButtons(true);
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    if (m_eType != TutorialType_Clue) return;
    m_eType = TutorialType_None;
    // The global ends the clue step for the running game, and the stored value keeps it for later
    // ones.
    me_bTutorialClue = false;
    UserDefault::getInstance()->setBoolForKey("TUTORIAL_CLUE", false);
    // The answer step follows on the same puzzle. The screenshot is asked for once the clue has
    // left the HUD, and the grid is checked last, after the HUD's tutorial mark is off.
    if (me_bTutorialAnswer) {
        m_pHud->CaptureScreenShot();
        m_pHud->setTutorial(false);
        // A HUD with no board skips the check, but a board is expected to have its clue grid.
        if (GameLayer* board = m_pHud->getGameLayer()) board->getClueGrid()->CheckForTutorial();
    }
}

// ---------------------------------------------------------------------------

Tutorial::Tutorial() {
    init();
    games::breadcrumb("WH_Tutorial", "Constructor");
}

Tutorial::~Tutorial() { games::breadcrumb("WH_Tutorial", "Destructor"); }

// Places every part off screen and then slides it in. The bands' travel is their scaled height,
// measured from the picture, so the slide-out can work out the same distance again.
TutorialClue::TutorialClue(HudLayer* hud) : m_pManager(hud->getTutorialManager()) {
    setName("TutorialClue");
    games::breadcrumb("WH_TutorialClue", "Constructor");
    const float sY = me_fScaleY;
    m_pTopBand = band(4.f * sY);
    m_pTopBand->setName("TopBand");
    const float topH = m_pTopBand->getContentSize().height * m_pTopBand->getScaleY();
    // Starts one band height above its resting centre of 1024 - 128 * sY. With a 64-pixel picture
    // and sY 1, topH is 256: the centre goes from 1152 to 896, and the band from just above 1024
    // to the strip 768 to 1024.
    m_pTopBand->setPosition(Vec2(384.f, 1024.f - 128.f * sY + topH));
    addChild(m_pTopBand, 2);
    m_pBottomBand = band(9.5f);
    m_pBottomBand->setName("BottomBand");
    const float bottomH = m_pBottomBand->getContentSize().height * m_pBottomBand->getScaleY();
    // Rests at centre 304. With a 64-pixel picture bottomH is 608, so the band starts at -304 with
    // its top edge at 0 and ends covering 0 to 608.
    m_pBottomBand->setPosition(Vec2(384.f, 304.f - bottomH));
    addChild(m_pBottomBand, 2);
    m_pGuessLabel = overlayText(LanguageTranslator::getInstance()->getTranslatorStringWithTag("GuesstheAnswer"), 500.f);
    m_pGuessLabel->setName("GuessLabel");
    addChild(m_pGuessLabel, 2);
    m_pContinueLabel = overlayText(LanguageTranslator::getInstance()->getTranslatorStringWithTag("TapContinue"), 0.f);
    m_pContinueLabel->setName("ContinueLabel");
    addChild(m_pContinueLabel, 2);

    m_pTopBand->runAction(Sequence::create(DelayTime::create(0.5f), eased(MoveBy::create(0.5f, Vec2(0.f, -topH)))));
    // From y -100 this label rises to 512 and the continue label, moving 212, to 112.
    m_pGuessLabel->runAction(Sequence::create(DelayTime::create(0.5f), eased(MoveBy::create(0.5f, Vec2(0.f, 612.f)))));
    m_pContinueLabel->runAction(
        Sequence::create(DelayTime::create(0.5f), eased(MoveBy::create(0.5f, Vec2(0.f, 212.f)))));
    TutorialManager* manager = m_pManager;
    // The four slides share the same timing, so the callback on this one marks the end of them
    // all, one second after construction. It holds the manager and not the clue.
    m_pBottomBand->runAction(Sequence::create(DelayTime::create(0.5f), eased(MoveBy::create(0.5f, Vec2(0.f, bottomH))),
                                              CallFunc::create([manager]() { manager->setTouchOn(); })));
}

// The band and prompt pointers stay null in a clue built this way; AnimateAlphaSprite uses them
// without a test, so it is not for this variant.
TutorialClue::TutorialClue(HudLayer* hud, bool /*secondVariant*/) : m_pManager(hud->getTutorialManager()) {
    games::breadcrumb("WH_TutorialClue", "Constructor");
    m_pDim = Sprite::create("particle.png");
    if (m_pDim == nullptr) m_pDim = Sprite::create();
    m_pDim->setScaleX(12.f);
    m_pDim->setScaleY(16.f);
    m_pDim->setColor(kDim);
    m_pDim->setOpacity(230);
    m_pDim->setPosition(Vec2(384.f, 512.f));
    addChild(m_pDim, 2);
    m_pTryLabel = Label::createWithSystemFont("Try by yourself", "Fonts/Oswald.ttf", 40.f, Size(500.f, 150.f),
                                              TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pTryLabel->setScaleY(me_fScaleY);
    m_pTryLabel->setPosition(Vec2(384.f, -100.f));
    addChild(m_pTryLabel, 2);
    const float h = m_pDim->getContentSize().height * m_pDim->getScaleY();
    TutorialManager* manager = m_pManager;
    m_pDim->runAction(Sequence::create(DelayTime::create(0.5f), eased(MoveBy::create(0.5f, Vec2(0.f, h))),
                                       CallFunc::create([manager]() { manager->setTouchOn(); })));
}

TutorialClue::~TutorialClue() {
    games::breadcrumb("WH_TutorialClue", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// Undoes the slide-in, and counts on the bands being at rest: their moves are relative, so a start
// halfway would leave them in the wrong place. The labels go to a fixed point and do not depend on
// where they stand.
void TutorialClue::AnimateAlphaSprite() {
    const float topH = m_pTopBand->getContentSize().height * m_pTopBand->getScaleY();
    const float bottomH = m_pBottomBand->getContentSize().height * m_pBottomBand->getScaleY();
    m_pTopBand->runAction(eased(MoveBy::create(0.5f, Vec2(0.f, topH))));
    m_pContinueLabel->runAction(eased(MoveTo::create(0.5f, Vec2(384.f, -500.f))));
    m_pGuessLabel->runAction(eased(MoveTo::create(0.5f, Vec2(384.f, -500.f))));
    TutorialManager* manager = m_pManager;
    // Removal comes 0.625 s after the tap, once the other parts have finished their 0.5 s moves.
    // The manager is copied into the callback because removing the clue may free it while the
    // callback is still running.
    m_pBottomBand->runAction(Sequence::create(eased(MoveBy::create(0.5f, Vec2(0.f, -bottomH))),
                                              DelayTime::create(0.125f),
                                              CallFunc::create([manager]() { manager->RemoveTutorial(); })));
}

void TutorialClue::AnimateSecAlphaSprite() {
    // A clue made by the one-argument constructor has neither part and is left alone.
    if (m_pDim == nullptr || m_pTryLabel == nullptr) return;
    const float h = m_pDim->getContentSize().height * m_pDim->getScaleY();
    m_pTryLabel->runAction(Sequence::create(DelayTime::create(0.5f), eased(MoveBy::create(0.5f, Vec2(0.f, -612.f)))));
    TutorialManager* manager = m_pManager;
    m_pDim->runAction(Sequence::create(eased(MoveBy::create(0.5f, Vec2(0.f, -h))), DelayTime::create(0.125f),
                                       CallFunc::create([manager]() { manager->RemoveTutorial(); })));
}
