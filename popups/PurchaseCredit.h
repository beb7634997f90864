#pragma once
// Credits every successful in-app purchase of the economy: the coin packs,
// the hint packs and the ten-roll pack. One listener that lives as long as
// the process hears "PurchaseSucceed" before any popup does, reads the
// product id the bridge stored and grants that product's goods, whether a
// popup is up or not, whichever screen is up; the popups only show what was
// granted. A product id that is none of these grants nothing and is refused
// with a log line. The player is told of a credited purchase, and of a
// failed one, by a toast in their language.
//
// Two kinds of product, paid two ways:
// - A coin pack is bought from the coin store of this library, which starts
//   the purchase. Each start is kept in the store ("PURCHASES_STARTED": the
//   product and the time), and a success takes the oldest start of its
//   product away in the same commit as the goods. A success nobody asked
//   for, or the same success told twice, pays nothing; a purchase the
//   platform delivers again after a kill or at the next launch still finds
//   its start there and is paid once. A failure or a cancel takes its start
//   away (committed at once), so a stray success after it pays nothing.
// - The hint packs and the ten-roll pack are sold by the platform's own
//   store: nothing here starts them, so each success the platform reports
//   pays its product's goods.
// Where the bridge gives the store's order id with a success, an order is
// paid once whatever it is: the orders paid are kept in the store
// ("PURCHASES_CREDITED"), written in the commit that pays the goods.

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
    // True for a product whose purchase this library starts (and so pays
    // only against a start); false for one the platform's store sells.
    bool startedHere;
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

    // Starts the purchase of a coin pack (by its tag): the start is
    // committed before the platform is asked. The roll pack is asked of the
    // platform's store with no start, as its own store sells it.
    static void buyCoinPack(int tag);
    static void buyRollPack();
    // Records a purchase of productId about to be asked of the platform
    // (nothing is recorded for a product the platform's store sells) and
    // tells the player the tap was taken.
    static void startPurchase(const std::string& productId);
    // The starts not yet paid, oldest first.
    struct Started {
        std::string productId;
        long long time;
    };
    static std::vector<Started> startedPurchases();

    // The goods of one success (with the store's order id, or ""): the
    // listener's handler. False when nothing was paid.
    static bool credit(const std::string& productId, const std::string& orderId = std::string());
    // What a failure (or a cancel) named `name` ends: the newest start of
    // the pack it names, or of any pack when it names none; the roll pack's
    // failure ends none, as the roll pack has no start. The listener's
    // handler.
    static void forgetFailed(const std::string& name);
    // The order ids paid, oldest first.
    static std::vector<std::string> creditedOrders();
    // The product the latest success paid for, or null when it paid
    // nothing: what a popup that heard the success may show.
    static const EconomyProduct* lastCredited();

    static void reset();

private:
    static engine::EventDispatcher* s_dispatcher;
    static engine::EventListenerCustom* s_listener;
    static engine::EventListenerCustom* s_failureListener;
};
