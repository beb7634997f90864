#include "engine/2d/PictureWarmer.h"

#include <algorithm>
#include <string>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ParticleSystem.h"

namespace engine {

namespace {

// Whether the node's box, placed as it is now, touches the screen (any
// box does when the screen's size is not known yet).
bool onScreen(const Node* node, const Rect& screen) {
    if (screen.size.width <= 0.f || screen.size.height <= 0.f) return true;
    const Size size = node->getContentSize();
    const Rect box = node->getNodeToWorldAffineTransform().apply(Rect(0.f, 0.f, size.width, size.height));
    return box.intersectsRect(screen);
}

void gather(Node* node, const Rect& screen, std::vector<Texture2D*>& out) {
    if (node == nullptr) return;
    Texture2D* texture = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) texture = sprite->getTexture();
    if (auto* nine = dynamic_cast<ui::Scale9Sprite*>(node)) texture = nine->getTexture();
    // Particles are drawn straight from their picture, emitted around the
    // emitter's place.
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) texture = particles->getTexture();
    if (texture != nullptr && std::find(out.begin(), out.end(), texture) == out.end() && onScreen(node, screen)) {
        texture->retain();
        out.push_back(texture);
    }
    for (Node* child : node->getChildren()) gather(child, screen, out);
}

}  // namespace

PictureWarmer::PictureWarmer(Node* root) {
    gather(root, Rect(Vec2::ZERO, Director::getInstance()->getWinSize()), m_pending);
    for (const Texture2D* texture : m_pending)
        if (!texture->getPath().empty()) m_paths.push_back(texture->getPath());
    DecodedPictures::getInstance()->hurry(m_paths);
}

bool PictureWarmer::settled() const { return !DecodedPictures::getInstance()->busyWith(m_paths); }

PictureWarmer::~PictureWarmer() {
    for (Texture2D* texture : m_pending) texture->release();
}

bool PictureWarmer::step(std::size_t decodeHere) {
    DecodedPictures* decoded = DecodedPictures::getInstance();
    std::vector<Texture2D*> left;
    for (Texture2D* texture : m_pending) {
        // A picture of no file has its pixels already; one the worker has
        // done costs only the look-up.
        const std::string& path = texture->getPath();
        const bool ready = path.empty() || decoded->decodeCount(path) > 0;
        if (ready || decodeHere > 0) {
            if (!ready) --decodeHere;
            texture->getDrawnPixels();
            texture->release();
        } else {
            left.push_back(texture);
        }
    }
    m_pending.swap(left);
    return done();
}

}  // namespace engine
