#include "engine/2d/PictureWarmer.h"

#include <algorithm>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Node.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {

namespace {

void gather(Node* node, std::vector<Texture2D*>& out) {
    if (node == nullptr) return;
    Texture2D* texture = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) texture = sprite->getTexture();
    if (auto* nine = dynamic_cast<ui::Scale9Sprite*>(node)) texture = nine->getTexture();
    if (texture != nullptr && std::find(out.begin(), out.end(), texture) == out.end()) {
        texture->retain();
        out.push_back(texture);
    }
    for (Node* child : node->getChildren()) gather(child, out);
}

}  // namespace

PictureWarmer::PictureWarmer(Node* root) { gather(root, m_pending); }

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
