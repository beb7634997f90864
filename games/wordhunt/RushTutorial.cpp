/*
 * Builds a dim overlay and a text on top of it, fades both in, and reports to the HUD when the
 * overlay has settled. Leaving runs the other way: AnimateAlphaSprite fades both out, and the
 * overlay's last action asks the HUD to remove this node.
 */
#include "games/wordhunt/RushTutorial.h"

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/RushGameScene.h"

using namespace engine;
using namespace wordhunt;
using games::picture;
using games::systemLabel;
using games::tr;

RushTutorial::RushTutorial(RushHudLayer* hud) : m_pHudLayer(hud) {
    init();
    setName("RushTutorial");
    m_sprDimBg = picture("particle.png");
    m_sprDimBg->setName("TutorialDim");
    m_sprDimBg->setColor(Color3B(47, 52, 56));
    m_sprDimBg->setScaleX(12.f);
    m_sprDimBg->setScaleY(16.f);
    m_sprDimBg->setPosition(Vec2(384.f, 512.f));
    m_sprDimBg->setOpacity(0);
    addChild(m_sprDimBg, 2);
    m_lblInfo = systemLabel(tr("ClearOnTime") + "\n\n" + tr("TapContinue"), 40, Size(720.f, 350.f));
    m_lblInfo->setName("TutorialText");
    m_lblInfo->setPosition(Vec2(384.f, 512.f));
    m_lblInfo->setScaleY(me_fScaleY);
    m_lblInfo->setOpacity(0);
    addChild(m_lblInfo, 2);
    // The HUD hears about the tutorial one second after construction, when the 0.5 s wait and 0.5
    // s fade are over.
    m_sprDimBg->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.5f, 230),
                                           CallFunc::create([this]() { m_pHudLayer->setTutorialStatus(true); }),
                                           nullptr));
    m_lblInfo->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.5f, 255), nullptr));
}

RushTutorial::~RushTutorial() {
    // Cleanup also stops the actions still running on the sprite, whose callbacks hold this
    // object.
    if (m_sprDimBg != nullptr) m_sprDimBg->removeFromParentAndCleanup(true);
    if (m_lblInfo != nullptr) m_lblInfo->removeFromParentAndCleanup(true);
    m_sprDimBg = nullptr;
    m_lblInfo = nullptr;
}

void RushTutorial::AnimateAlphaSprite() {
    // The removal hangs on the overlay alone; the text fades over the same 0.5 s, so both are
    // invisible by then.
    m_sprDimBg->runAction(Sequence::create(FadeTo::create(0.5f, 0),
                                           CallFunc::create([this]() { m_pHudLayer->RemoveTutorial(); }), nullptr));
    m_lblInfo->runAction(FadeTo::create(0.5f, 0));
}
