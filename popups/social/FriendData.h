#pragma once
// What the friend pickers, their rows and the inbox read of the social
// service's answers, checked before use: friend lists, friend names as the
// tiles show them, the ids that may name anything, and the daily invite
// window with its cap.

#include <ctime>
#include <string>
#include <vector>

namespace social {

struct Friend {
    std::string id;
    std::string name;
    std::string pictureUrl;  // "" when the entry gives none
    std::string tag;
};

// An id the service may hand us that is safe to store, compare and send:
// 1 to 64 ASCII letters, digits, '_' or '-'.
bool isPlainId(const std::string& id);

// The friends of a list text ({"data": [{"id", "name", "picture": {"data":
// {"url"}}, "tag"}, ...]}). An entry that is not an object or whose "id" is
// not a plain id is skipped; a missing or odd "name", "url" or "tag" reads
// as "". A text that does not parse, or has no "data" array, has no friends.
std::vector<Friend> parseFriends(const std::string& text);

// A name cut to at most `keepBytes` bytes, on a character boundary,
// followed by "..", when it is longer than 13 bytes; shorter names whole.
std::string shortenedName(const std::string& name, std::size_t keepBytes);

// The daily invite window, stored under "FbRequestLimit" as expiry, '/' and
// count (the end of the 24-hour window in seconds since the epoch, the
// friends invited in it).
struct InviteWindow {
    std::time_t expiry = 0;
    int count = 0;
};

// The daily cap: the configured number, 10 when the configuration gives
// less than 1.
int inviteCap();

// The window as it stands now. An absent, unreadable or expired window
// starts anew (now + 24 hours, nobody invited) and is stored so.
InviteWindow currentInviteWindow();

// Friends the player may still invite in the current window.
int invitesLeft();

// Adds friends reached by an accepted invite to the current window (a
// window that ran out meanwhile starts anew first); the count never passes
// the cap. Returns the window stored.
InviteWindow addInvited(int reached);

}  // namespace social
