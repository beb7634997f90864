#pragma once
// The desktop host's bridge: the base bridge answers what the Java side
// would answer without a phone (the base texts and values, plus the few
// values the host fills in), and every call is recorded so the host can
// print what the library asked of the platform. Every operation of the
// bridge's table is recorded; a subclass may change the answers before they
// are recorded and act on each call (the tests' scripted bridge does).

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/InterfaceManager.h"

class HostBridge : public InterfaceManager {
public:
    struct Call {
        std::string name;
        // As printed: texts quoted, numbers in decimal, flags true/false.
        std::vector<std::string> args;
        // The same arguments as plain values: texts as they were passed.
        std::vector<std::string> values;
        std::string result;  // "" for calls without a result
    };

    // With printLive, every call is also written to standard output as it
    // happens.
    explicit HostBridge(bool printLive);

    const std::vector<Call>& calls() const { return m_calls; }
    // "Name(arg, arg) -> result".
    static std::string format(const Call& call);

    // --- every operation, recorded and answered by the base ------------------
#define HOST_DECLARE(result, name, parameters, arguments, answer, android) \
    result name parameters override;
    BRIDGE_OPERATIONS(HOST_DECLARE)
#undef HOST_DECLARE

protected:
    // Each answer of the base passes here before it is recorded and
    // returned; the host keeps it.
    virtual void answer(const char* name, std::string& result);
    virtual void answer(const char* name, bool& result);
    virtual void answer(const char* name, int& result);
    virtual void answer(const char* name, std::int64_t& result);
    // After each call has been recorded.
    virtual void called(const Call& call);

    std::vector<Call> m_calls;

public:
    // The language the Java side reports as chosen ("" for none, as on a
    // phone where nobody has chosen yet); a choice the library reports
    // becomes it, as the Java side keeps it.
    std::string m_strSelectedLanguage;
    // The last toast asked for and how many have been.
    std::string m_strLastToast;
    int m_iToastsShown = 0;

protected:

private:
    struct Argument {
        std::string printed;
        std::string value;
    };
    static Argument describe(const std::string& text);
    static Argument describe(bool value);
    static Argument describe(int value);
    static Argument describe(std::int64_t value);
    static Argument describe(const engine::Node* node);
    static Argument describe(NatitiveAdPopupType placement);

    template <typename... Arguments>
    static std::vector<Argument> describeAll(const Arguments&... arguments) {
        return {describe(arguments)...};
    }

    // Runs the base body, lets answer() see its result, records the call
    // and returns the result.
    template <typename R, typename Base>
    R pass(const char* name, std::vector<Argument> arguments, Base&& base) {
        if constexpr (std::is_void_v<R>) {
            base();
            record(name, std::move(arguments), std::string());
        } else {
            R result = base();
            answer(name, result);
            record(name, std::move(arguments), describe(result).printed);
            return result;
        }
    }
    void record(const char* name, std::vector<Argument> arguments, std::string result);

    bool m_bPrintLive;
};
