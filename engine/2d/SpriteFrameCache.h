#pragma once
// Named sprite frames, loaded from texture-atlas property lists.
//
// An atlas plist has a "frames" dictionary (frame name -> frame description)
// and an optional "metadata" dictionary. The frame descriptions understood:
//   - "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize"
//     "{w,h}" (the common format, versions 1 and 2);
//   - "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize",
//     "spriteSize" and "aliases" (version 3);
//   - "x", "y", "width", "height", "offsetX", "offsetY", "originalWidth",
//     "originalHeight" (version 0).
// The texture is metadata "textureFileName" next to the plist, else the
// plist's name with ".png" in place of its extension. A frame name already
// known keeps its first frame; a plist already loaded is not read again.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/xml/Plist.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// destroyInstance() drops every frame and deletes the cache.
class SpriteFrameCache : public Singleton<SpriteFrameCache, resetOrder::kSpriteFrames> {
public:

    // False when the plist or its texture cannot be read (nothing is added).
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // From plist text already in memory.
    bool addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Retains the frame under the name (replacing an earlier one).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Looks up aliases too; nullptr when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Drops the frames nobody else holds.
    void removeUnusedSpriteFrames();

    std::size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    friend Singleton;
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    // Adds the frames of an atlas dictionary; returns the names added.
    std::vector<std::string> addFramesFromDictionary(const ValueMap& dict, Texture2D* texture);
    std::string resolvePlist(const std::string& plist) const;

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::string> m_aliases;
    // Plist key (as resolved) -> frame names it added.
    std::map<std::string, std::vector<std::string>> m_loadedFiles;
};

}  // namespace engine
