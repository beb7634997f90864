#include "platform/RemoteConfig.h"

#include <cctype>
#include <climits>

#include "base/Globals.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

// Pair values: two pieces into (first, second); below 1 falls back to the
// defaults whatever the text said. The invite values take the same floor:
// an invite goal of 0 is never meant, whatever the remote text held.
void applyPair(const std::string& text, int& first, int& second, int firstDefault,
               int secondDefault) {
    if (!text.empty()) {
        const auto pieces = RemoteConfig::splitPieces(text);
        if (pieces.size() >= 2) {
            first = RemoteConfig::toInt(pieces[0]);
            second = RemoteConfig::toInt(pieces[1]);
        }
    }
    if (first < 1) {
        first = firstDefault;
    }
    if (second < 1) {
        second = secondDefault;
    }
}

// A piece of digits only (spaces around allowed): a count as it is, 0
// included.
bool wholeCount(const std::string& piece, int& value) {
    std::size_t b = 0;
    std::size_t e = piece.size();
    while (b < e && std::isspace(static_cast<unsigned char>(piece[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(piece[e - 1]))) --e;
    if (b == e) return false;
    for (std::size_t i = b; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(piece[i]))) return false;
    }
    value = RemoteConfig::toInt(piece.substr(b, e - b));
    return true;
}

// The daily-quiz reward: a count the text gives is meant as it is, so
// "0_0" is a run without a reward. Where the text gives no count for a
// value (empty, one piece, not a number) the value is kept when it is 1 or
// more and takes its default otherwise.
void applyReward(const std::string& text, int& first, int& second, int firstDefault, int secondDefault) {
    const auto pieces = RemoteConfig::splitPieces(text);
    const bool pair = !text.empty() && pieces.size() >= 2;
    if (!(pair && wholeCount(pieces[0], first)) && first < 1) first = firstDefault;
    if (!(pair && wholeCount(pieces[1], second)) && second < 1) second = secondDefault;
}

void applySingle(const std::string& text, int& value) {
    if (!text.empty()) {
        value = RemoteConfig::toInt(text);
    }
    if (value < 1) {
        value = 25;
    }
}

}  // namespace

std::vector<std::string> RemoteConfig::splitPieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const auto pos = text.find('_', start);
        if (pos == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return pieces;
}

int RemoteConfig::toInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
        ++i;
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    if (value < INT_MIN) {
        value = INT_MIN;
    }
    return static_cast<int>(value);
}

void RemoteConfig::fetchValuesFromRemoteConfig() {
    fetchProfileName();
    fetchZandriValuesForAllGames();
    fetchDailychallengerewards();
    FetchInviteFriendsValues();
}

void RemoteConfig::fetchProfileName() {
    UserDefault* store = UserDefault::getInstance();
    if (store->getBoolForKey("DIDFETCHPROFILENAME")) {
        return;
    }
    // Marked before the fetch, so an empty answer is not asked for again.
    store->setBoolForKey("DIDFETCHPROFILENAME", true);
    // No name on the Java side leaves the name the player already has
    // ("Guest" from the first launch, or one typed in the profile).
    const std::string name = bridge()->getProfileName();
    if (name.empty()) {
        return;
    }
    me_ProfileName = name;
    store->setStringForKey("PlayerProfileName", me_ProfileName);
}

void RemoteConfig::fetchZandriValuesForAllGames() {
    applyPair(bridge()->getWordHuntZandris(), me_iWordHuntQValue, me_iWordHuntCValue, 3, 6);
    applyPair(bridge()->getWordSearchZandris(), me_iWordSearchQValue, me_iWordSearchCValue, 3, 3);
    applyPair(bridge()->getFourLettersZandris(), me_iFourLetterQValue, me_iFourLetterCValue, 3, 3);
    applyPair(bridge()->getQuizZandris(), me_iQuizCValue, me_iQuizCMValue, 2, 2);
    applySingle(bridge()->getLudoZandris(), me_iLudoValue);
    applySingle(bridge()->getSnakeZandris(), me_iSnakeValue);
}

void RemoteConfig::fetchDailychallengerewards() {
    applyReward(bridge()->getDailyChallengeRewards(), me_iDailyRewradCoins, me_iDailyRewradHints, 6, 3);
}

void RemoteConfig::FetchInviteFriendsValues() {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("DIDFETCHINVITEVALUES", true);
    applyPair(bridge()->getInviteFriendValues(), me_iNumberofInvite, me_iNumberofHints, 10, 1);
    store->setIntegerForKey("NUMOFINVITES", me_iNumberofInvite);
    store->setIntegerForKey("NUMOFHINTS", me_iNumberofHints);
    me_iNumberofInvite = store->getIntegerForKey("NUMOFINVITES");
    me_iNumberofHints = store->getIntegerForKey("NUMOFHINTS");
}
