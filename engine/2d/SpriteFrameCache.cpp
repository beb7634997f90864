/*
 * Turns atlas plists into named sprite frames and hands them out by name or alias. A load resolves
 * the plist to its full path, parses it, finds the texture and lets addFramesFromDictionary make
 * the frames. Three maps work together: m_frames owns one reference to each frame, m_aliases leads
 * other names to frame names, and m_loadedFiles lists the frames each path added. A path listed
 * there is not read again, so removals also drop entries from it.
 */
#include "engine/2d/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Every number in a text such as "{{1,2},{30,40}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    // Braces, commas and spaces are stepped over, so the text above gives 1, 2, 30, 40.
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p != '\0') {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A lone sign or dot starts like a number but converts to nothing; without this step
            // the loop would stay on it forever.
            if (end == p) {
                ++p;
                continue;
            }
            // A number too large for a float comes back infinite and is left out, so the callers
            // find too few numbers and refuse the text.
            if (std::isfinite(value)) out.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// Takes exactly four numbers, as x, y, width and height; with any other count `out` is left
// untouched.
bool parseRect(const Value& v, Rect& out) {
    std::vector<float> n = numbersIn(v.asString());
    if (n.size() != 4) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Leaves `a` and `b` untouched unless there are exactly two numbers, so a caller's earlier values
// survive a failure.
bool parsePair(const Value& v, float& a, float& b) {
    std::vector<float> n = numbersIn(v.asString());
    if (n.size() != 2) return false;
    a = n[0];
    b = n[1];
    return true;
}

// Returns a reference into the map, or the shared Null for a missing key, and never inserts. The
// map must outlive the result.
const Value& field(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

bool has(const ValueMap& map, const char* key) { return map.find(key) != map.end(); }

// Keeps the slash, so a file name can be appended directly: "ui/main.plist" gives "ui/", and a
// bare name gives an empty string.
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& plist) {
    std::size_t slash = plist.find_last_of('/');
    std::size_t dot = plist.find_last_of('.');
    // A dot counts as an extension only after the last slash: "ui.v2/main" becomes
    // "ui.v2/main.png", while "ui/main.plist" becomes "ui/main.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

std::string SpriteFrameCache::resolvePlist(const std::string& plist) const {
    if (plist.empty()) return std::string();
    return FileUtils::getInstance()->fullPathForFilename(plist);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    std::string full = resolvePlist(plist);
    // The keys are full paths. Falling back to the name as given lets a full path still match when
    // it can no longer be resolved.
    return m_loadedFiles.count(full.empty() ? plist : full) != 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full = resolvePlist(plist);
    if (full.empty()) {
        std::fprintf(stderr, "engine: atlas \"%s\" not found\n", plist.c_str());
        return false;
    }
    // Checked by full path, so two spellings that resolve to one file load it once.
    if (m_loadedFiles.count(full) != 0) return true;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dict.empty() || field(dict, "frames").getType() != Value::Type::Map) {
        std::fprintf(stderr, "engine: atlas \"%s\" cannot be read\n", plist.c_str());
        return false;
    }
    // The texture named in the metadata lives next to the plist; without one
    // the texture has the plist's name.
    Texture2D* texture = nullptr;
    std::string textureName = field(field(dict, "metadata").asValueMap(), "textureFileName").asString();
    if (!textureName.empty()) {
        std::string besidePlist = directoryOf(full) + textureName;
        // The copy beside the plist is preferred; otherwise the bare name is left to the texture
        // cache to find.
        if (FileUtils::getInstance()->isFileExist(besidePlist)) {
            texture = TextureCache::getInstance()->addImage(besidePlist);
        } else {
            texture = TextureCache::getInstance()->addImage(textureName);
        }
    } else {
        texture = TextureCache::getInstance()->addImage(withPngExtension(plist));
    }
    if (texture == nullptr) {
        std::fprintf(stderr, "engine: atlas \"%s\" has no readable texture\n", plist.c_str());
        return false;
    }
    // Recorded only once the texture is there, so an atlas that failed can be tried again later.
    m_loadedFiles[full] = addFramesFromDictionary(dict, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFileName);
    if (texture == nullptr) return false;
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (texture == nullptr) return false;
    std::string full = resolvePlist(plist);
    if (full.empty()) return false;
    // A plist loaded before keeps the texture it was loaded with; the one passed in is not applied
    // to its frames.
    if (m_loadedFiles.count(full) != 0) return true;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dict.empty() || field(dict, "frames").getType() != Value::Type::Map) return false;
    m_loadedFiles[full] = addFramesFromDictionary(dict, texture);
    return true;
}

// There is no path to record, so these frames are not known to m_loadedFiles:
// removeSpriteFramesFromFile cannot take them out, and adding the same content again parses it
// again.
bool SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture) {
    if (texture == nullptr) return false;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromData(plistContent.data(), plistContent.size());
    if (dict.empty() || field(dict, "frames").getType() != Value::Type::Map) return false;
    addFramesFromDictionary(dict, texture);
    return true;
}

// Returns just the names this call added. A name already cached keeps its earlier frame and is not
// listed, so removing this atlas later leaves another atlas's frame alone.
std::vector<std::string> SpriteFrameCache::addFramesFromDictionary(const ValueMap& dict, Texture2D* texture) {
    std::vector<std::string> added;
    const ValueMap& frames = field(dict, "frames").asValueMap();
    for (const auto& entry : frames) {
        const std::string& name = entry.first;
        const ValueMap& desc = entry.second.asValueMap();
        if (desc.empty() || m_frames.count(name) != 0) continue;

        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        bool ok = true;
        // The layout of each entry is told by the keys it has, not by a format number, so one
        // dictionary may mix them.
        if (has(desc, "textureRect") || has(desc, "spriteSize")) {
            // Version 3: the rectangle's origin from textureRect, its size
            // from spriteSize when given.
            ok = parseRect(field(desc, "textureRect"), rect);
            // With textureRect {{10,20},{30,40}} and spriteSize {28,38} the rectangle is 28 by 38
            // at (10, 20). An unreadable spriteSize is passed over and 30 by 40 stays, whereas an
            // unreadable offset or source size refuses the frame.
            float w = 0, h = 0;
            if (has(desc, "spriteSize") && parsePair(field(desc, "spriteSize"), w, h)) rect.size = Size(w, h);
            if (has(desc, "spriteOffset")) ok = ok && parsePair(field(desc, "spriteOffset"), offset.x, offset.y);
            original = rect.size;
            if (has(desc, "spriteSourceSize")) {
                ok = ok && parsePair(field(desc, "spriteSourceSize"), original.width, original.height);
            }
            rotated = field(desc, "textureRotated").asBool();
            // If two frames claim the same alias, the one read later gets it.
            for (const Value& alias : field(desc, "aliases").asValueVector()) {
                std::string aliasName = alias.asString();
                if (!aliasName.empty()) m_aliases[aliasName] = name;
            }
        } else if (has(desc, "frame")) {
            ok = parseRect(field(desc, "frame"), rect);
            if (has(desc, "offset")) ok = ok && parsePair(field(desc, "offset"), offset.x, offset.y);
            original = rect.size;
            if (has(desc, "sourceSize")) ok = ok && parsePair(field(desc, "sourceSize"), original.width, original.height);
            rotated = field(desc, "rotated").asBool();
        } else if (has(desc, "width") && has(desc, "height")) {
            rect = Rect(field(desc, "x").asFloat(), field(desc, "y").asFloat(), field(desc, "width").asFloat(),
                        field(desc, "height").asFloat());
            offset = Vec2(field(desc, "offsetX").asFloat(), field(desc, "offsetY").asFloat());
            // Only the magnitude of the original size is used, so -64 counts as 64.
            original = Size(std::fabs(field(desc, "originalWidth").asFloat()),
                            std::fabs(field(desc, "originalHeight").asFloat()));
            // One zero side is enough to discard both: 0 by 64 with a 30 by 40 rectangle gives 30
            // by 40, as this becomes the content size of a sprite showing the frame.
            if (original.width == 0 || original.height == 0) original = rect.size;
        } else {
            ok = false;
        }
        // A bad entry is skipped alone and the rest of the atlas still loads. A zero size passes;
        // a negative one does not.
        if (!ok || rect.size.width < 0 || rect.size.height < 0) continue;

        auto* frame = new SpriteFrame();
        frame->initWithTexture(texture, rect, rotated, offset, original);
        // No retain is needed, as the new object already carries one reference. The name was
        // checked to be free above, so no older frame is overwritten without its release.
        m_frames[name] = frame;  // the cache's reference
        added.push_back(name);
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || name.empty()) return;
    // Retained before the old entry is released, since the same frame may be added again under its
    // own name. Unlike an atlas load, this replaces a cached name; if that name is listed for a
    // loaded plist, removing the plist takes the replacement out too.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

// A frame's own name wins over an alias spelled the same. The pointer returned is the cache's, so
// a caller that keeps it must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second;
    auto alias = m_aliases.find(name);
    if (alias != m_aliases.end()) {
        // Aliases are followed one step only. One whose frame has gone, as after a removal by
        // name, ends in nullptr.
        it = m_frames.find(alias->second);
        if (it != m_frames.end()) return it->second;
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    // Swapped out first, so the cache is already empty while the frames are being released.
    frames.swap(m_frames);
    for (auto& entry : frames) entry.second->release();
    m_aliases.clear();
    m_loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    std::string key = name;
    auto alias = m_aliases.find(name);
    if (alias != m_aliases.end()) {
        // Given an alias, the frame it leads to is removed along with that alias.
        key = alias->second;
        m_aliases.erase(alias);
    }
    auto it = m_frames.find(key);
    if (it == m_frames.end()) return;
    SpriteFrame* frame = it->second;
    m_frames.erase(it);
    frame->release();
    // The plist has to be read again to get the frame back.
    for (auto file = m_loadedFiles.begin(); file != m_loadedFiles.end(); ++file) {
        for (const auto& n : file->second) {
            if (n == key) {
                // Only the record of the file goes; its other frames stay cached, and a reload
                // skips them by name and adds what is missing. The erase destroys the list being
                // walked, so the loops must end at once.
                m_loadedFiles.erase(file);
                return;
            }
        }
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string full = resolvePlist(plist);
    auto file = m_loadedFiles.find(full.empty() ? plist : full);
    if (file == m_loadedFiles.end()) return;
    // Copied because the erase on the next line destroys the list.
    std::vector<std::string> names = file->second;
    m_loadedFiles.erase(file);
    for (const auto& name : names) {
        auto it = m_frames.find(name);
        if (it == m_frames.end()) continue;
        SpriteFrame* frame = it->second;
        m_frames.erase(it);
        frame->release();
    }
    for (auto it = m_aliases.begin(); it != m_aliases.end();) {
        // Drops each alias whose frame is no longer cached, from whichever atlas it came. Erase
        // returns the next entry, so the loop header does not advance.
        it = m_frames.count(it->second) == 0 ? m_aliases.erase(it) : std::next(it);
    }
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->second->getTexture() == texture) {
            SpriteFrame* frame = it->second;
            // Erased before the release, so the map never holds a pointer to a frame that may be
            // gone.
            it = m_frames.erase(it);
            frame->release();
        } else {
            ++it;
        }
    }
    for (auto it = m_aliases.begin(); it != m_aliases.end();) {
        it = m_frames.count(it->second) == 0 ? m_aliases.erase(it) : std::next(it);
    }
    // The records hold names, not textures, so all of them are cleared, even if no frame matched.
    // Adding any atlas again rereads its plist and fills in only the names not cached.
    m_loadedFiles.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    bool removed = false;
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of one means that only the cache holds the frame. A sprite set from a frame
        // retains it and so keeps it here, but a pointer taken by name and not retained does not.
        if (it->second->getReferenceCount() == 1) {
            SpriteFrame* frame = it->second;
            it = m_frames.erase(it);
            frame->release();
            removed = true;
        } else {
            ++it;
        }
    }
    // When nothing was removed the records still hold, and clearing them would only cause plists
    // to be read again.
    if (removed) {
        for (auto it = m_aliases.begin(); it != m_aliases.end();) {
            it = m_frames.count(it->second) == 0 ? m_aliases.erase(it) : std::next(it);
        }
        m_loadedFiles.clear();
    }
}

}  // namespace engine
