#include "games/shared_word/PuzzleHints.h"

#include <cstdio>
#include <utility>

#include "engine/storage/UserDefault.h"

namespace games {

namespace {
// Places are small indexes; anything longer is not one of ours.
constexpr std::size_t kMaxDigits = 4;
}  // namespace

PuzzleHints::PuzzleHints(std::string key, std::string puzzle) : m_key(std::move(key)), m_puzzle(std::move(puzzle)) {}

std::vector<int> PuzzleHints::places() const {
    std::vector<int> out;
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(m_key.c_str());
    const std::string head = m_puzzle + "|";
    if (m_puzzle.empty() || text.compare(0, head.size(), head) != 0) return out;
    std::size_t pos = head.size();
    while (pos < text.size()) {
        std::size_t end = text.find(',', pos);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(pos, end - pos);
        if (item.empty() || item.size() > kMaxDigits || item.find_first_not_of("0123456789") != std::string::npos ||
            out.size() >= kMaxPlaces) {
            // A damaged record is passed over whole: hints shown that were
            // never bought would be as wrong as hints lost.
            std::fprintf(stderr, "PuzzleHints: refused the record under %s (%s)\n", m_key.c_str(),
                         out.size() >= kMaxPlaces ? "more places than a board has" : "a place that is not a number");
            return {};
        }
        out.push_back(std::stoi(item));
        pos = end + 1;
    }
    return out;
}

void PuzzleHints::add(int place) {
    if (m_puzzle.empty() || place < 0 || place > 9999) return;
    std::vector<int> kept = places();
    if (kept.size() >= kMaxPlaces) return;
    kept.push_back(place);
    std::string text = m_puzzle + "|";
    for (std::size_t i = 0; i < kept.size(); ++i) text += (i ? "," : "") + std::to_string(kept[i]);
    engine::UserDefault::getInstance()->setStringForKey(m_key.c_str(), text);
}

void PuzzleHints::clear() {
    // Only this puzzle's record: another puzzle of the game (a mode that
    // shares the key) leaves the record of the one it does not own.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string text = store->getStringForKey(m_key.c_str());
    const std::string head = m_puzzle + "|";
    if (text.compare(0, head.size(), head) == 0) store->deleteValueForKey(m_key.c_str());
}

}  // namespace games
