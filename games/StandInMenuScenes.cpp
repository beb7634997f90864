/*
 * Shows a scene with just a background and a title, and on release of the back key slides to a hub
 * scene built by an installed factory. The factory is a single function object shared by all these
 * scenes. Until it is set, the back key does nothing and newHubScene gives null.
 */
#include "games/StandInMenuScenes.h"

#include "common/GameTable.h"
#include "common/Globals.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/base/Transition.h"

using namespace engine;

namespace {
// Being local to the function, the static is built on first use, so a factory can be installed
// even during static initialisation.
std::function<Scene*()>& hubFactory() {
    static std::function<Scene*()> factory;
    return factory;
}
}  // namespace

void StandInMenuScene::setHubSceneFactory(std::function<Scene*()> factory) { hubFactory() = std::move(factory); }

Scene* StandInMenuScene::newHubScene() { return hubFactory() ? hubFactory()() : nullptr; }

StandInMenuScene::StandInMenuScene(const std::string& name) : m_strName(name) {
    init();
    setName(name);
    addChild(LayerColor::create(me_colorBg), 0);
    Label* title = Label::createWithSystemFont(name, "Fonts/Oswald.ttf", 40.f);
    title->setName("StandInTitle");
    title->setPosition(Vec2(384.f, 512.f));
    title->setTextColor(Color4B(me_colorTextStrip.r, me_colorTextStrip.g, me_colorTextStrip.b, 255));
    addChild(title, 1);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK) backToHub();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void StandInMenuScene::backToHub() {
    if (m_bLeaving || !hubFactory()) return;
    Scene* hub = hubFactory()();
    if (hub == nullptr) return;
    // Set after the null check: a factory that gives no scene leaves the key working, while a
    // second release during the 0.3 s slide is ignored.
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}
