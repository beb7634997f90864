#pragma once
// The screen atlas: every screen the host can open (the hub, each --scene,
// each game's home screen, each popup of the popup table on the screen it
// usually opens on) drawn in each language, checked (AtlasChecks.h) and
// shown as one gallery, DIR/index.html. The game runs on a stepped clock,
// so one process draws them all in seconds.

#include <string>
#include <vector>

namespace engine {
class GLView;
class Renderer;
}  // namespace engine

struct AtlasRequest {
    std::string outDir;
    std::vector<std::string> languages;  // empty = all twelve
    std::string only;                    // a regular expression screen names must contain; "" = all
    std::string allowFile;               // "" = nothing allowed
    std::string placeholdersFile;        // the placeholder pictures' list (one asset path a line, '#' comments)
};

// Runs the atlas once the application has launched. Returns 0 when every
// problem found is allowed, 1 when one is not, 2 when it could not run.
int runAtlas(const AtlasRequest& request, engine::Renderer& renderer, engine::GLView& view);
