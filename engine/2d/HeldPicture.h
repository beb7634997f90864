#pragma once
// A picture a node made later will draw, taken when the screen that will
// make it is built: a burst of particles made mid-screen (a word solved, a
// level won) would otherwise make its texture and decode its file on the
// engine thread in its first frame. Made ahead, the file decodes on the
// picture workers while the screen runs, and the burst draws it ready.
// The texture is held for as long as this lives, so a popup closing over
// the screen (which lets go of the textures nothing holds) leaves it.

#include <string>

namespace engine {

class Texture2D;

class HeldPicture {
public:
    HeldPicture() = default;
    ~HeldPicture();
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    // Holds the texture of the picture file (the one held before is let
    // go); a file that cannot be read holds nothing.
    void hold(const std::string& file);
    // Holds the texture given, which may be null.
    void hold(Texture2D* texture);
    Texture2D* texture() const { return m_texture; }

private:
    Texture2D* m_texture = nullptr;  // retained
};

}  // namespace engine
