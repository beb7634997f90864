#pragma once
// What the screen atlas checks on the drawn pixels of a screen: a text that
// a picture drawn after it covers (an icon over a caption), a text whose
// letters a picture or panel drawn over it hides in part (a header over a
// clue's first line), and a text whose colour stands out from what is
// behind it by less than 3:1, or 4.5:1 for small letters (WCAG's figures).
// Each text is drawn alone to find its letters, and the screen once more
// without any text to find what is behind them.

#include <vector>

#include "engine/base/Types.h"
#include "host/AtlasAllowList.h"

namespace engine {
class FrameBuffer;
class Label;
class Node;
class Renderer;
}  // namespace engine

// A text as the atlas found it drawn.
struct AtlasSeenText {
    engine::Label* label = nullptr;
    engine::Rect visible;                   // its ink on the frame, inside any clip
    engine::AffineTransform parentToFrame;  // its parent's space to the frame's pixels
};

// The ratio of two colours' relative luminances, lighter to darker: 1 to 21.
float atlasContrast(const engine::Color3B& a, const engine::Color3B& b);

// Whether the node is a board tile: a picture named for one ("AnswerTile",
// "OptionTile2", "LetterTile").
bool atlasIsBoardTile(const engine::Node* n);

// The texts under root that a picture over the whole frame (a popup's dim)
// drawn after them covers, or a veil drawn after them lies over whole (a
// picture that lets them show through, a tutorial's band): they are not
// there to be read, and the texts of what lies over them may cross them.
std::vector<const engine::Label*> atlasTextsUnderDim(engine::Node* scene, const engine::AffineTransform& designToFrame,
                                                     float frameWidth, float frameHeight);

// Checks the pieces of a board on the scene drawn through designToFrame: a
// board tile (a picture whose name says Tile) that another picture drawn
// after it lies over ("covered-tile": a button over an answer slot, a
// header's shadow across a row), unless a veil over the whole frame or the
// shutter between two words lies over it; and what a tile holds (its unit's
// letters, the glow under them) standing off the tile's middle
// ("off-middle"); and what a clipping node lets show reaching past the
// panel it stands on ("spill": a reel's avatars outside their popup).
// Problems carry no screen name.
std::vector<AtlasProblem> checkBoardPieces(engine::Node* scene, const engine::AffineTransform& designToFrame,
                                           float frameWidth, float frameHeight, const std::string& language);

// Checks the texts of a screen drawn into shown (the whole of scene through
// designToFrame); the renderer draws the extra pictures it needs. Problems
// carry no screen name.
std::vector<AtlasProblem> checkWhatIsSeen(const std::vector<AtlasSeenText>& texts, engine::Node* scene,
                                          const engine::AffineTransform& designToFrame,
                                          const engine::FrameBuffer& shown, engine::Renderer& renderer,
                                          const std::string& language);
