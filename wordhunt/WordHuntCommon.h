#pragma once
// Small helpers shared by the word-hunt board, loader and quest screen.

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace wordhunt {

// Crash-log breadcrumb of a class and method.
void breadcrumb(const std::string& tag, const std::string& method);
// Plays a sound effect when sound is on.
void playSound(const std::string& file);
// Cuts text at every delimiter: empty fields between two delimiters are
// kept, a trailing delimiter adds none, an empty text gives none.
std::vector<std::string>& splitInto(const std::string& text, char delimiter, std::vector<std::string>& out);

// The ids of an id-list file ("LevelData/...quest....json", "...mult....json"):
// the ints of 1 or more of the first copy holding one (a damaged copy in
// the writable directory gives way to the packaged file), in order, at
// most `limit`; empty when no copy holds an id. `reader` names the log.
std::vector<int> readIdList(const std::string& name, int limit, const char* reader);
// A uniform draw in [0, n) from the shared random engine (n > 0).
unsigned int randomBelow(unsigned int n);

}  // namespace wordhunt
