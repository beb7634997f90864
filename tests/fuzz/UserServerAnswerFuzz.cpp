// The user server's answer to the player fetch: an envelope whose
// "payload" is JSON inside a JSON string, decoded by the transaction queue
// and read by the wallet's launch step for its "experiments". Input: the
// HTTP status (two bytes) and the body. Nothing nests deep enough to
// overflow a stack, and only an ok answer carries a payload.

#include "backend/PlayerController.h"
#include "backend/TransactionController.h"
#include "backend/UserConfiguration.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const long kCodes[] = {200, 500, 404, 302, 503, -1};
    const long code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::startRun();
    ResponsePayloadIterator* result = ResponsePayloadIterator::create();
    result->retain();
    TransactionController::sharedController()->decodeResponse(code, body, result);
    fuzz::check(!result->ok || (code == 200 && result->status == 0), "only a 200 with code 0 is ok");
    if (result->membersBegin != result->membersEnd) {
        fuzz::check(code == 200 && (result->status == 0 || result->status == 9), "a payload comes with 0 or 9");
    }
    for (auto it = result->membersBegin; it != result->membersEnd; ++it) fuzz::check(it->name.IsString(), "named");
    PlayerController::sharedController()->fetchPlayerForGameStartCallback(result);
    result->release();
    fuzz::endRun();
    return 0;
}
