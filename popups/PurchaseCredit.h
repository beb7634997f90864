#pragma once
// Credits every successful in-app purchase of the economy: the coin packs,
// the hint packs and the ten-roll pack. One listener that lives as long as
// the process hears "PurchaseSucceed" before any popup does, reads the
// product id the bridge stored and grants that product's goods, whether a
// popup is up or not; the popups only show what was granted. A product id
// that is none of these grants and reports nothing. The player is told of a
// credited purchase, and of a failed one, by a toast in their language.

#include <string>

namespace engine {
class EventDispatcher;
class EventListenerCustom;
}  // namespace engine

// One product the store sells.
struct EconomyProduct {
    const char* productId;
    enum Kind { Coins, Hints, Rolls } kind;
    int amount;
    int tag;  // the pack's number towards the Java side
};

class PurchaseCredit {
public:
    // Starts listening on the director's dispatcher (again, if the engine
    // was rebuilt since); safe to call any number of times.
    static void install();

    // The product of an exact product id, or null.
    static const EconomyProduct* findProduct(const std::string& productId);
    // The coin pack of a tag (0 to 2), or null.
    static const EconomyProduct* coinPackForTag(int tag);

    // The goods of one success; the listener's handler.
    static void credit(const std::string& productId);

    static void reset();

private:
    static engine::EventDispatcher* s_dispatcher;
    static engine::EventListenerCustom* s_listener;
    static engine::EventListenerCustom* s_failureListener;
};
