/*
 * Supplies the pieces that derived popups combine: text helpers that place labels at design
 * points, static helpers that need no popup, and the gate for closing. A derived popup ends
 * through answer, which accepts the first result, turns the menus off by way of setMenusEnabled
 * and then reports.
 */
#include "popups/FlowPopUp.h"

#include <algorithm>
#include <cstdio>

#include "base/Globals.h"
#include "common/AdSlot.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/TextureCache.h"
#include "engine/widgets/ParticleSystem.h"
#include "platform/InterfaceManager.h"

using namespace engine;

// The values follow the struct's field order, so a new field must be added to both lists in its
// place. Here five stars live 0.2 s, give or take 0.3, and go from size 30 to 10.
StarBurst StarBurst::small() { return {5, 1000.f, 250.f, 150.f, 0.2f, 0.3f, 30.f, 5.f, 10.f}; }
StarBurst StarBurst::big() { return {100, 5000.f, 350.f, 50.f, 0.75f, 0.5f, 60.f, 10.f, 20.f}; }

FlowPopUp::FlowPopUp(const std::function<void()>& closeCallback, const char* breadcrumbName)
    : EconomyPopUp(closeCallback, breadcrumbName) {}

std::string FlowPopUp::getStringForValue(float seconds) {
    // A negative or unreadable time is none; a day of play is more than any
    // card needs to show, so the count stops there.
    const float bounded = seconds > 0.f ? std::min(seconds, 24.f * 3600.f) : 0.f;
    // Bounded first, because converting a float too large for an int is undefined. The fraction is
    // cut off: 59.9 gives "00:59", 3725 gives "1:02:05", and 90000 stops at "24:00:00".
    const int s = static_cast<int>(bounded);
    char text[32];
    if (s >= 3600) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    }
    return text;
}

ParticleSystem* FlowPopUp::starBurst(Node* parent, const Vec2& position, const StarBurst& b, int z) {
    if (parent == nullptr) return nullptr;
    ParticleFireworks* p = ParticleFireworks::createWithTotalParticles(b.count);
    if (p == nullptr) return nullptr;
    p->setName("StarBurst");
    p->setBlendAdditive(true);
    p->setTexture(TextureCache::getInstance()->addImage(kStarBurstPicture));
    p->setEmitterMode(ParticleSystem::Mode::GRAVITY);
    // In this time the small burst's rate would give 70 stars and the big one's 350, so it is the
    // count that limits how many are alive at once.
    p->setDuration(0.07f);
    p->setPosVar(Vec2(50.f, 0.f));
    p->setAngle(90.f);
    p->setAngleVar(153.59f);
    p->setGravity(Vec2(0.f, -250.f));
    p->setRadialAccel(0.f);
    p->setRadialAccelVar(0.f);
    p->setTangentialAccel(0.f);
    p->setTangentialAccelVar(0.f);
    p->setPositionType(ParticleSystem::PositionType::RELATIVE);
    p->setStartSpin(0.f);
    p->setStartSpinVar(45.f);
    p->setEndSpin(90.f);
    p->setEndSpinVar(90.f);
    p->setEndSizeVar(0.f);
    p->setStartColor(Color4F(1.f, 1.f, 1.f, 1.f));
    p->setEndColor(Color4F(1.f, 1.f, 1.f, 0.f));
    p->setStartColorVar(Color4F(0.f, 0.f, 0.f, 0.f));
    p->setEndColorVar(Color4F(0.f, 0.f, 0.f, 0.f));
    p->setScaleY(me_fScaleY);
    p->setEmissionRate(b.emissionRate);
    p->setSpeed(b.speed);
    p->setSpeedVar(b.speedVar);
    p->setLife(b.life);
    p->setLifeVar(b.lifeVar);
    p->setStartSize(b.startSize);
    p->setStartSizeVar(b.startSizeVar);
    p->setEndSize(b.endSize);
    // The burst removes itself from its parent when it ends, so the returned pointer must not be
    // kept beyond that.
    p->setAutoRemoveOnFinish(true);
    p->setPosition(position);
    parent->addChild(p, z);
    return p;
}

std::string FlowPopUp::avatarPicture(int number) {
    if (number < 1 || number > 12) number = 1;
    return "Avatar" + std::to_string(number) + ".png";
}

// The match is exact: "Avatar7.png" is returned as it is, while "avatar7.png" and "Avatar13.png"
// both give "Avatar1.png".
std::string FlowPopUp::avatarPicture(const std::string& stored) {
    // Only a name of the packaged list is used: a stored name is outside
    // input and never becomes a path of its own.
    for (int n = 1; n <= 12; ++n) {
        if (stored == avatarPicture(n)) return stored;
    }
    return avatarPicture(1);
}

// Reads the network state afresh on each call, so two calls in one popup can differ.
bool FlowPopUp::nativeAdLayout() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager()->isNetworkAvailable() && me_bAds;
}

Label* FlowPopUp::addText(const std::string& text, float size, const Size& box, float x, float y, int z) {
    Label* l = systemLabel(text, size, box);
    l->setPosition(at(x, y));
    addChild(l, z);
    return l;
}

Label* FlowPopUp::addGameTip(float x, float y, float size, bool odiaLarger) {
    // The language overrides the caller's size: a tip asked for at 28 is set at 25 in TAMIL.
    if (me_Language == "TAMIL" || me_Language == "MALAYALAM") size = 25.f;
    else if (odiaLarger && me_Language == "ODIA") size = 33.f;
    Label* tip = addText(SessionManager::getInstance()->getGameTipsMessage(), size, Size(500.f, 150.f), x, y);
    tip->setName("GameTip");
    return tip;
}

Label* FlowPopUp::addAdRoomWithTip(float x, float y, const Size& size, bool odiaLarger) {
    addAdSlot(this, at(x, y), size, 1);
    return addGameTip(x, y, 28.f, odiaLarger);
}

bool FlowPopUp::answer(const std::string& result, bool click) {
    if (m_bAnswered) return false;
    // Set before anything else, so an answer given from within the callback is refused.
    m_bAnswered = true;
    m_bIsButtonPressed = true;
    if (click) clickSound();
    setMenusEnabled(false);
    // Comes last because the callback may take the popup away; no member is touched after it.
    reportWithoutClosing(result);
    return true;
}

void FlowPopUp::setMenusEnabled(bool enabled) {
    // A std::function, since the lambda has to call itself to reach menus at any depth. Passing
    // true also turns on a menu that was switched off for a reason of its own.
    std::function<void(Node*)> walk = [&](Node* n) {
        for (Node* child : n->getChildren()) {
            if (auto* menu = dynamic_cast<Menu*>(child)) menu->setEnabled(enabled);
            walk(child);
        }
    };
    walk(this);
}
