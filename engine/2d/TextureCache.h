#pragma once
// The process's texture cache. A texture is made from its picture's header;
// the pixels are decoded once, off the engine thread when they can be, and
// kept by DecodedPictures past the texture's removal. Pictures are shared: the
// cache keeps one reference to every texture it holds, keyed by the
// picture's full path (relative names resolve through FileUtils' search
// paths), and users such as sprites retain the textures they show.
//
// removeUnusedTextures drops the textures only the cache still holds; a
// texture shown by a sprite survives it. removeAllTextures empties the cache
// but a texture still retained elsewhere stays alive for its holder.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

class Image;
class Texture2D;

// destroyInstance() empties the cache and deletes it.
class TextureCache : public Singleton<TextureCache, resetOrder::kTextures> {
public:

    // The cached texture of the picture, loading it on first use; nullptr
    // (logged once per name) when the picture is missing or unreadable. The
    // texture is owned by the cache: retain it to keep it past a purge.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from an already loaded image under `key`.
    Texture2D* addImage(Image* image, const std::string& key);
    // Loads on a later frame, the pixels decoding on the worker thread (the
    // engine thread runs the callback during the frame loop); the callback
    // gets nullptr when the picture cannot be read.
    void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
    // Drops the pending callbacks for one picture, or all of them.
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();

    // Looks a key up as given and as a full path; nullptr when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is cached under, "" when it is not cached.
    std::string getTextureFilePath(Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    void removeUnusedTextures();

    std::size_t getTextureCount() const { return m_textures.size(); }
    // One line per texture: key, size and reference count.
    std::string getCachedTextureInfo() const;

private:
    friend Singleton;
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& name) const;
    void runAsyncJob(std::uint64_t id);

    struct AsyncJob {
        std::uint64_t id;
        std::string path;
        std::function<void(Texture2D*)> callback;
    };

    std::map<std::string, Texture2D*> m_textures;
    std::set<std::string> m_reportedMissing;
    std::vector<AsyncJob> m_asyncJobs;
    std::uint64_t m_nextJobId = 1;
};

}  // namespace engine
