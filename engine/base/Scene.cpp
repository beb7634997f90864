#include "engine/base/Scene.h"

#include "engine/base/Director.h"

namespace engine {

Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Scene* Scene::create() {
    Scene* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::getDescription() const { return "Scene"; }

}  // namespace engine
