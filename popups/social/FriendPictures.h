#pragma once
// Friends' profile pictures: fetched once over HTTPS with the engine's HTTP
// client and kept as PNG files in a folder of their own in the writable
// directory, named by a hash of what identifies the picture (a friend id or
// the picture's address), so that nothing the service sends ever becomes a
// path. Only that folder is ever written or cleaned, and only files of the
// cache's own naming are removed from it.
//
// A download has a deadline, a cap on its body and on the picture's size;
// only a 200 answer is decoded. The folder keeps at most kMaxFiles pictures:
// the oldest go first.

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

namespace FriendPictures {

constexpr float kTimeoutSeconds = 12.f;
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
constexpr int kMaxSide = 1024;
constexpr std::size_t kMaxFiles = 200;

// The folder, with a trailing '/'.
std::string folder();
// Where the picture of that key is (or would be) kept.
std::string pathFor(const std::string& key);
// The kept file of that key, or "" when there is none.
std::string cachedPath(const std::string& key);

// Only https addresses are fetched. Tests of the loopback server switch
// plain http to 127.0.0.1 on; it is off unless a test says otherwise.
void allowLoopbackHttpForTests(bool allow);
bool isFetchable(const std::string& url);

// Fetches `url` and keeps it under `key`; on a picture answer calls `done`
// with the file's path, on the engine thread. `keepAlive` (may be null) is
// retained until the completion has run. False when nothing was sent (an
// address that may not be fetched).
bool fetch(const std::string& url, const std::string& key, engine::Ref* keepAlive,
           const std::function<void(const std::string&)>& done);

// Shows the file in `sprite`, scaled to fit a square of `side` points.
void show(engine::Sprite* sprite, const std::string& path, float side);
// Scales what `sprite` shows now to fit a square of `side` points.
void fitToSide(engine::Sprite* sprite, float side);

}  // namespace FriendPictures
