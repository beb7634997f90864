#pragma once
// Credits every successful in-app purchase of the economy: the coin packs,
// the hint packs and the ten-roll pack. One listener that lives as long as
// the process hears "PurchaseSucceed" before any popup does, reads the
// product id the bridge stored and grants that product's goods, whether a
// popup is up or not; the popups only show what was granted. A product id
// that is none of these grants and reports nothing. The player is told of a
// credited purchase, and of a failed one, by a toast in their language.
//
// A success is paid only against a purchase the app started: each start
// is kept in the store ("PURCHASES_STARTED": the product and the time), and
// a success takes the oldest start of its product away in the same commit
// as the goods. A success nobody asked for, or the same success told
// twice, pays nothing; a purchase the platform delivers again after a kill
// or at the next launch still finds its start there and is paid once.

#include <string>
#include <vector>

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

    // Starts the purchase of a coin pack (by its tag) or of the roll pack:
    // the start is committed before the platform is asked.
    static void buyCoinPack(int tag);
    static void buyRollPack();
    // Records a purchase of productId started on the platform's side.
    static void startPurchase(const std::string& productId);
    // The starts not yet paid, oldest first.
    struct Started {
        std::string productId;
        long long time;
    };
    static std::vector<Started> startedPurchases();

    // The goods of one success, when a start of the product is waiting;
    // the listener's handler. False when nothing was paid.
    static bool credit(const std::string& productId);
    // The product the latest success paid for, or null when it paid
    // nothing: what a popup that heard the success may show.
    static const EconomyProduct* lastCredited();

    static void reset();

private:
    static engine::EventDispatcher* s_dispatcher;
    static engine::EventListenerCustom* s_listener;
    static engine::EventListenerCustom* s_failureListener;
};
