// What the social service and the store hand the friend pickers and the
// inbox: a friend list, the pending requests and the stored daily invite
// window. Input: the three texts, separated by NUL bytes.

#include "popups/social/FriendData.h"
#include "popups/social/InboxScene.h"
#include "engine/storage/UserDefault.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 3);
    fuzz::startRun();
    for (const social::Friend& f : social::parseFriends(in[0])) {
        fuzz::check(social::isPlainId(f.id), "a friend kept has a plain id");
        const std::string shown = social::shortenedName(f.name, 12);
        fuzz::check(shown.size() <= 14 || shown == f.name, "a long name is cut to 12 bytes and ..");
    }
    bool parsed = false;
    for (const social::PendingRequest& r : social::parsePendingRequests(in[1], parsed)) {
        fuzz::check(parsed, "requests come only from a list");
        fuzz::check(social::isPlainId(r.id) && social::isPlainId(r.fromId), "a request kept has plain ids");
        fuzz::check(!r.message.empty() && r.message.size() <= 200, "a request shows a bounded text");
    }
    engine::UserDefault::getInstance()->setStringForKey("FbRequestLimit", in[2]);
    const social::InviteWindow w = social::currentInviteWindow();
    fuzz::check(w.count >= 0, "the invited count is never negative");
    const int left = social::invitesLeft();
    fuzz::check(left >= 0 && left <= social::inviteCap(), "invites left within the cap");
    fuzz::endRun();
    return 0;
}
