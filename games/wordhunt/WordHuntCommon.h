#pragma once
// Small helpers shared by the word-hunt board, loader and quest screen.

#include <string>
#include <vector>

namespace wordhunt {

// The ids of an id-list file ("LevelData/...quest....json", "...mult....json"):
// the ints of 1 or more of the first copy holding one (a damaged copy in
// the writable directory gives way to the packaged file), in order, at
// most `limit`; empty when no copy holds an id. `reader` names the log.
std::vector<int> readIdList(const std::string& name, int limit, const char* reader);

}  // namespace wordhunt
