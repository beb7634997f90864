#pragma once
// The fonts the screens name and the installed families drawn in their
// place. We ship no font files: "Fonts/Oswald.ttf" and the system names the
// screens use ("Arial") each stand for one installed family, so a label
// that names one is drawn as meant, and only a name outside this table is a
// font that is really missing.

#include <string>

namespace engine {

// The installed family that stands in for a font file or system font name
// (compared without case), or null for a name the table does not know.
const char* installedFamilyFor(const std::string& fontName);

// The family for any name: the table's, else the default family.
const char* installedFamilyOrDefault(const std::string& fontName);

}  // namespace engine
