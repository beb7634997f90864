/*
 * Downloads pictures into a folder of PNG files and puts them into sprites. A caller asks
 * cachedPath first and calls fetch on a miss; the answer goes through keep, which checks, decodes
 * and saves it and then trims the folder. The finished path reaches the caller's `done`, from
 * where show can load it.
 */
#include "popups/social/FriendPictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "backend/SHA1.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace FriendPictures {

namespace {

bool s_allowLoopbackHttp = false;

constexpr std::size_t kHashLength = 40;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A name of the cache's own: the hash in hex and ".png".
bool isCacheName(const std::string& name) {
    // 40 hash characters and the 4 of \".png\" make 44. Letters must be lower case; a file named
    // otherwise is neither counted nor removed by trim.
    if (name.size() != kHashLength + 4 || name.compare(kHashLength, 4, ".png") != 0) return false;
    return std::all_of(name.begin(), name.begin() + kHashLength,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); });
}

// Removes the oldest pictures of the folder until at most kMaxFiles remain.
void trim() {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> kept;
    for (fs::directory_iterator it(folder(), error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || !isCacheName(it->path().filename().string())) continue;
        kept.emplace_back(it->last_write_time(error), it->path());
    }
    if (kept.size() <= kMaxFiles) return;
    std::sort(kept.begin(), kept.end());
    // The pairs sort by time first, so the oldest are at the front: with 203 pictures, indexes 0,
    // 1 and 2 are removed and 200 stay.
    for (std::size_t i = 0; i + kMaxFiles < kept.size(); ++i) fs::remove(kept[i].second, error);
}

// Decodes the body and writes it under `key`; the path, or "" when the
// body is not an acceptable picture or the write failed.
std::string keep(const std::vector<char>& body, const std::string& key) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    int width = 0;
    int height = 0;
    // The size is read from the data before decoding, so a picture with an oversized side is
    // turned away before its pixels are unpacked.
    if (body.empty() || !Image::readImageSize(bytes, body.size(), width, height)) return std::string();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return std::string();
    Image* image = new Image();
    std::string path;
    if (image->initWithImageData(bytes, body.size(), true)) {
        FileUtils::getInstance()->createDirectory(folder());
        const std::string target = pathFor(key);
        if (image->saveToFile(target)) path = target;
    }
    image->release();
    if (path.empty()) return path;
    // A picture read before under this name is read again.
    TextureCache::getInstance()->removeTextureForKey(path);
    // Comes after the save, so the new file is counted and the limit holds again when keep
    // returns.
    trim();
    return path;
}

}  // namespace

std::string folder() { return FileUtils::getInstance()->getWritablePath() + "FriendPictures/"; }

std::string pathFor(const std::string& key) { return folder() + SHA1::hexDigest(key) + ".png"; }

std::string cachedPath(const std::string& key) {
    const std::string path = pathFor(key);
    return FileUtils::getInstance()->isFileExist(path) ? path : std::string();
}

void allowLoopbackHttpForTests(bool allow) { s_allowLoopbackHttp = allow; }

bool isFetchable(const std::string& url) {
    if (url.size() > 2048) return false;
    if (startsWith(url, "https://") && url.size() > 8) return true;
    return s_allowLoopbackHttp && startsWith(url, "http://127.0.0.1:");
}

bool fetch(const std::string& url, const std::string& key, Ref* keepAlive,
           const std::function<void(const std::string&)>& done) {
    if (!isFetchable(url)) return false;
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setTag(key);
    request->setTimeout(kTimeoutSeconds);
    request->setMaxResponseSize(kMaxBodyBytes);
    if (keepAlive != nullptr) keepAlive->retain();
    // Runs `done` before giving back the reference taken above, so `done` may still use that
    // object. The release happens on a failed answer too, but `done` is then not called: the
    // caller hears nothing, and true from fetch means just that the request was sent.
    request->setResponseCallback([keepAlive, key, done](HttpClient*, HttpResponse* response) {
        if (response != nullptr && response->getResponseCode() == 200) {
            const std::string path = keep(*response->getResponseData(), key);
            if (!path.empty() && done) done(path);
        }
        if (keepAlive != nullptr) keepAlive->release();
    });
    HttpClient::getInstance()->send(request);
    request->release();
    return true;
}

void show(Sprite* sprite, const std::string& path, float side) {
    if (sprite == nullptr || path.empty()) return;
    // The texture goes in first, because fitToSide measures the content size that comes with it.
    sprite->setTexture(path);
    fitToSide(sprite, side);
}

void fitToSide(Sprite* sprite, float side) {
    if (sprite == nullptr) return;
    const Size s = sprite->getContentSize();
    const float longest = std::max(s.width, s.height);
    // Content size leaves the scale out, so repeated calls do not add up. A 200 by 100 picture
    // with side 50 gets 0.25 and shows as 50 by 25; an empty sprite keeps its scale.
    if (longest > 0.f) sprite->setScale(side / longest);
}

}  // namespace FriendPictures
