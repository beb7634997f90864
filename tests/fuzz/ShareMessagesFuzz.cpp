// The share messages of the exit popups ("ShareMessagesData/
// ShareMessage.json") and the display message of the share popup
// ("ShareMessagesData/share_messages.json"). Input: the two files,
// separated by a NUL byte.

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "popups/ShareMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
    fuzz::writeFile("ShareMessagesData/ShareMessage.json", in[0]);
    fuzz::writeFile("ShareMessagesData/share_messages.json", in[1]);
    for (int i = 0; i < 3; ++i) {
        if (ShareMessages::pickNext() == ShareMessages::Pick::Picked) {
            fuzz::check(!me_str_Share_Msg.empty(), "a picked message has a text");
        }
    }
    LanguageTranslator::getInstance()->getShareDisplaymessageStr("");
    fuzz::endRun();
    return 0;
}
