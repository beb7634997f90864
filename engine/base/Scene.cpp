#include "engine/base/Scene.h"

#include "engine/2d/TextureCache.h"
#include "engine/base/Director.h"

namespace engine {

Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Scene::~Scene() {
    // The nodes go first, so that the textures they alone held are unused.
    removeAllChildren();
    if (TextureCache* cache = TextureCache::existingInstance()) cache->removeUnusedTextures();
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
