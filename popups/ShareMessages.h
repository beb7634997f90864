#pragma once
// The share messages of "ShareMessagesData/ShareMessage.json": per language
// an array of { "ShareMsg", "DisplayMsg", "Deeplink" }. The exit popups
// show them in turn, one per opening, under the stored index
// <language>_SHARE_MESSAGE_COUNT.

namespace ShareMessages {

// Only the packaged copies are read (a file in the writable directory is
// never shown or shared as the app's own); one without a usable message
// (one with a "ShareMsg" text) for the language gives way to the next;
// messages without a text are passed over.
enum class Pick {
    Unreadable,  // no copy parses: nothing is shown
    NoMessage,   // no usable message for the language: the last one stays
    Picked,      // the next message is in the share globals
};

// Puts the next message of me_Language into me_str_Share_Msg,
// me_str_Share_Disp and me_str_Deep_Link and moves the stored index on
// (back to 0 after the last one). An index past the messages wraps round
// (a negative one starts at the first); a "DisplayMsg" or "Deeplink" that is missing or not
// text is empty.
Pick pickNext();

}  // namespace ShareMessages
