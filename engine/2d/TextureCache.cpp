/*
 * Maps picture paths or caller-chosen keys to textures and owns one reference to each. Synchronous
 * loading reads the header, stores the texture and leaves the pixels to decodeAhead. Asynchronous
 * loading queues a job, preloads the pixels and later runs the same synchronous path on the engine
 * thread before calling back. Removal takes the entry out of the map before releasing the texture,
 * so the map never holds a pointer to a deleted one.
 */
#include "engine/2d/TextureCache.h"

#include <cstdio>
#include <sstream>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/EngineThread.h"
#include "engine/platform/FileUtils.h"

namespace engine {
TextureCache::~TextureCache() {
    removeAllTextures();
}

// An empty result means the picture was not found; callers test for it before using the key.
std::string TextureCache::keyFor(const std::string& name) const {
    if (name.empty()) return std::string();
    return FileUtils::getInstance()->fullPathForFilename(name);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string key = keyFor(path);
    if (!key.empty()) {
        auto it = m_textures.find(key);
        if (it != m_textures.end()) return it->second;
    }
    // The header gives the size layouts need; the pixels decode on the
    // worker meanwhile, for the first draw.
    Image image;
    if (key.empty() || !image.initWithImageFileHeader(key)) {
        // insert reports true only for a name not seen before, which limits the message to one per
        // name as the caller spelled it. The load itself is tried again on each call, so a picture
        // that appears later is still found.
        if (m_reportedMissing.insert(path).second) {
            std::fprintf(stderr, "engine: picture \"%s\" %s\n", path.c_str(),
                         key.empty() ? "not found" : "cannot be read");
        }
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    // The path must be set before decodeAhead, which claims pixels by path and does nothing when
    // it is empty.
    texture->setPath(key);
    m_textures[key] = texture;  // the cache's reference
    texture->decodeAhead();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (image == nullptr || key.empty()) return nullptr;
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        // No map entry was made, so this drops the creation reference and deletes the texture.
        texture->release();
        return nullptr;
    }
    texture->setPath(key);
    m_textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback) {
    std::uint64_t id = m_nextJobId++;
    m_asyncJobs.push_back({id, path, callback});
    // The decoding starts on the worker at once; the texture, which needs
    // only the header, is made on the engine thread.
    const std::string key = keyFor(path);
    // A texture already cached needs no preload; the job then just hands it to the callback.
    if (!key.empty() && m_textures.find(key) == m_textures.end()) DecodedPictures::getInstance()->preload(key);
    // The job is looked up by id when it runs, so a job dropped by unbind or
    // by a reset of the cache does nothing.
    runOnEngineThread([id]() {
        if (TextureCache* cache = existingInstance()) cache->runAsyncJob(id);
    });
}

void TextureCache::runAsyncJob(std::uint64_t id) {
    for (auto it = m_asyncJobs.begin(); it != m_asyncJobs.end(); ++it) {
        if (it->id != id) continue;
        // The job is moved out and erased before anything is called, because the callback may
        // queue or unbind jobs and so invalidate the iterator. For the same reason the loop
        // returns straight after the callback.
        AsyncJob job = std::move(*it);
        m_asyncJobs.erase(it);
        Texture2D* texture = addImage(job.path);
        if (job.callback) job.callback(texture);
        return;
    }
}

void TextureCache::unbindImageAsync(const std::string& path) {
    for (auto it = m_asyncJobs.begin(); it != m_asyncJobs.end();) {
        if (it->path == path) {
            it = m_asyncJobs.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::unbindAllImageAsync() { m_asyncJobs.clear(); }

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    // The key is tried as given first, because textures added from an Image may be cached under
    // names that are no file. Only a miss pays for resolving the path.
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    std::string full = keyFor(key);
    if (full.empty()) return nullptr;
    it = m_textures.find(full);
    return it != m_textures.end() ? it->second : nullptr;
}

std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    for (const auto& entry : m_textures) {
        // A linear search by pointer; each texture is stored under one key, so the first match is
        // the only one.
        if (entry.second == texture) return entry.first;
    }
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (texture == nullptr) return;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (key.empty()) return;
    auto it = m_textures.find(key);
    if (it == m_textures.end()) {
        std::string full = keyFor(key);
        if (full.empty()) return;
        it = m_textures.find(full);
        if (it == m_textures.end()) return;
    }
    Texture2D* texture = it->second;
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // Swap first: a texture's destructor must not see a half-cleared map.
    std::map<std::string, Texture2D*> textures;
    textures.swap(m_textures);
    // Gives up only the cache's reference; a texture that a sprite retains lives on, but a later
    // addImage of its path makes a new one.
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture. With one
        // sprite retaining it the count is 2 and it stays.
        if (it->second->getReferenceCount() == 1) {
            Texture2D* texture = it->second;
            it = m_textures.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

std::string TextureCache::getCachedTextureInfo() const {
    std::ostringstream out;
    for (const auto& entry : m_textures) {
        out << "\"" << entry.first << "\" " << entry.second->getPixelsWide() << " x "
            << entry.second->getPixelsHigh() << " rc=" << entry.second->getReferenceCount() << "\n";
    }
    out << "TextureCache: " << m_textures.size() << " textures\n";
    return out.str();
}

}  // namespace engine
