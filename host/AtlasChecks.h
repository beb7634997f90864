#pragma once
// What the screen atlas checks on a drawn screen: texts that do not fit the
// box they are given, characters no installed font can draw, texts shown as
// their translation tag or in English where the language has its own, nodes
// cut by the frame's edge, labels that overlap and captions drawn too small
// to read on the host's window. Every measure comes from
// the shaper the renderer draws with, at the size drawn.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "host/AtlasAllowList.h"
#include "host/AtlasSight.h"

namespace engine {
class Label;
class Node;
}


// The translation table as the checks read it.
class AtlasTexts {
public:
    // Reads the table's JSON ({ tag: { LANGUAGE: text } }); false when it
    // does not parse.
    bool load(const std::string& json);
    // The text of a tag in a language; null when it has none.
    const std::string* text(const std::string& tag, const std::string& language) const;
    bool isTag(const std::string& s) const { return m_byTag.count(s) != 0; }
    // Where s is a text of the table: tag and language, each.
    std::vector<std::pair<std::string, std::string>> usesOf(const std::string& s) const;
    // In every language, the texts of the tags whose English text says
    // "loading".
    std::vector<std::string> loadingTexts() const;

private:
    std::map<std::string, std::map<std::string, std::string>> m_byTag;
    std::multimap<std::string, std::pair<std::string, std::string>> m_uses;
};

struct AtlasFindings {
    std::vector<AtlasProblem> problems;
    // Asset paths of the pictures the screen's sprites draw.
    std::set<std::string> pictures;
    // The texts drawn, for the checks on the drawn pixels (AtlasSight.h).
    std::vector<AtlasSeenText> seen;
};

// Checks the subtree under root as it is drawn through designToFrame into a
// frame of that size (pixels, y down). Problems carry no screen name yet.
// Texts in `underDim` (atlasTextsUnderDim) are not read: no overlap, Latin
// or other-language finding is made of them; a template mark or a tag shown
// still is. With `rims`, a caption on a button's face must also keep a
// little room from the rim the face's picture draws, along its letters' rows.
AtlasFindings checkScreen(engine::Node* root, const engine::AffineTransform& designToFrame, float frameWidth,
                          float frameHeight, const AtlasTexts& texts, const std::string& language,
                          const std::vector<const engine::Label*>& underDim = {}, bool rims = false);

// Whether the atlas's row of that name holds its buttons' captions to the
// rims their pictures draw: every popup, the hub and the games' homes and
// lobbies.
// A row of a screen in play is not: its controls are read at a glance.
bool atlasHoldsCaptionsToRims(const std::string& row, bool popup);

// The node's class without its namespace ("Label").
std::string atlasClassName(const engine::Node* node);
// Where the node sits, as problems name it: its nearest named ancestor
// and the classes below it ("PlayButton/Label").
std::string atlasNodeName(const engine::Node* node);

// The texts under root that a player sees saying they are still loading:
// "LOADING" in any letter case, or a text of the table's loading tags.
std::vector<std::string> atlasLoadingTexts(engine::Node* root, const AtlasTexts& texts);

// The words of s written in Latin letters (two or more in a row), in the
// order they come.
std::vector<std::string> atlasLatinWords(const std::string& s);
