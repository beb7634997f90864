/*
 * Gives each operation of the bridge's table a recording override, generated by the macro at the
 * end. A call runs the base body, passes its result through answer(), is appended to the log and
 * finally reaches called(), so what called() changes shows from the next call on.
 */
#include "host/HostBridge.h"

#include <cstdio>
#include <cstring>

HostBridge::HostBridge(bool printLive) : m_bPrintLive(printLive) {
    // What a phone's Java side typically answers when remote values have
    // not arrived yet: online, a four-hour hint claim with five hints per
    // video, the daily quiz on in every language, the referral rewards.
    m_bNetworkAvailable = true;
    m_strBonusTime = "0_4_5";
    m_strQzEnabled = "01111111111";
    m_strDailyChallengeRewards = "6_3";
    m_iReferalCoins = 1000;
    m_iReferalHints = 25;
    m_strProfileName = "Guest";
}

// A text result arrives already quoted, so an empty one still prints as -> "" and only a call
// without a result loses the arrow.
std::string HostBridge::format(const Call& call) {
    std::string text = call.name + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += call.args[i];
    }
    text += ")";
    if (!call.result.empty()) {
        text += " -> " + call.result;
    }
    return text;
}

// args and values are filled in step, so one index names the same argument in both. Appending can
// move the stored calls: a reference to one, such as called() receives, holds only until the next
// bridge call.
void HostBridge::record(const char* name, std::vector<Argument> arguments, std::string result) {
    Call call{name, {}, {}, std::move(result)};
    for (Argument& argument : arguments) {
        call.args.push_back(std::move(argument.printed));
        call.values.push_back(std::move(argument.value));
    }
    m_calls.push_back(std::move(call));
    if (m_bPrintLive) {
        std::printf("[bridge] %s\n", format(m_calls.back()).c_str());
        std::fflush(stdout);
    }
    called(m_calls.back());
}

void HostBridge::answer(const char* name, std::string& result) {
    if (std::strcmp(name, "getSelectedLanguage") == 0) result = m_strSelectedLanguage;
}
// These overloads leave the base's value as it is; pass() picks one by the operation's result
// type.
void HostBridge::answer(const char* /*name*/, bool& /*result*/) {}
void HostBridge::answer(const char* /*name*/, int& /*result*/) {}
void HostBridge::answer(const char* /*name*/, std::int64_t& /*result*/) {}
void HostBridge::called(const Call& call) {
    // The names must match the table's spelling exactly, as the macro makes them from it. values
    // is read and not args, whose texts carry quotes: "en" must be kept as two letters.
    if (call.name == "OnSelelectedLanguage" && !call.values.empty()) m_strSelectedLanguage = call.values[0];
    if (call.name == "ShowToastMessage" && !call.values.empty()) {
        m_strLastToast = call.values[0];
        ++m_iToastsShown;
    }
}

HostBridge::Argument HostBridge::describe(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else {
            quoted += c;
        }
    }
    return {quoted + "\"", text};
}

HostBridge::Argument HostBridge::describe(bool value) {
    const char* text = value ? "true" : "false";
    return {text, text};
}

HostBridge::Argument HostBridge::describe(int value) {
    return {std::to_string(value), std::to_string(value)};
}

HostBridge::Argument HostBridge::describe(std::int64_t value) {
    return {std::to_string(value), std::to_string(value)};
}

// Tells only whether a node was passed, so the log holds no addresses that change between runs.
HostBridge::Argument HostBridge::describe(const engine::Node* node) {
    const char* text = node ? "node" : "null";
    return {text, text};
}

HostBridge::Argument HostBridge::describe(NatitiveAdPopupType placement) {
    return describe(static_cast<int>(placement));
}

// The table's arguments come with their parentheses, so describeAll followed by them is a call.
// They are described before the base body runs. The qualified InterfaceManager:: call skips
// virtual dispatch, without which the override would call itself for ever.
#define HOST_RECORD(result, name, parameters, arguments, answer, android)              \
    result HostBridge::name parameters {                                               \
        return pass<result>(#name, describeAll arguments,                              \
                            [&] { return InterfaceManager::name arguments; });        \
    }
BRIDGE_OPERATIONS(HOST_RECORD)
#undef HOST_RECORD
