#include "popups/PurchaseCredit.h"

#include <algorithm>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/json/Json.h"
#include "engine/json/JsonAsset.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementManager.h"

using namespace engine;

engine::EventDispatcher* PurchaseCredit::s_dispatcher = nullptr;
engine::EventListenerCustom* PurchaseCredit::s_listener = nullptr;
engine::EventListenerCustom* PurchaseCredit::s_failureListener = nullptr;

ENGINE_REGISTER_SERVICE_RESET(PurchaseCredit, 40, &PurchaseCredit::reset);

namespace {

const EconomyProduct kProducts[] = {
    {"com.zandripackage.5000zandris", EconomyProduct::Coins, 5000, 0, true},
    {"zor.araredovuvara.11250ruvudur", EconomyProduct::Coins, 11250, 1, true},
    {"com.zandripackage.17500zandris", EconomyProduct::Coins, 17500, 2, true},
    {"com.zandripackage.hints25", EconomyProduct::Hints, 25, 0, false},
    {"zed.ezazorororiri.vavod60", EconomyProduct::Hints, 60, 1, false},
    {"com.zandripackage.miniroll", EconomyProduct::Rolls, 10, 0, false},
};

const char* const kRollProduct = "com.zandripackage.miniroll";
// The name the Java side gives a failed roll-pack purchase.
const char* const kRollFailure = "MiniRollPurchaseFailed";

// The store's list of purchases started and not yet paid.
const char* const kStartedKey = "PURCHASES_STARTED";
// More starts than anyone makes before the platform answers; the oldest
// go first beyond it, so a hostile run of starts cannot grow the store.
constexpr std::size_t kMaxStarted = 16;
// The store's list of order ids paid. A platform delivers a purchase again
// within days, not after a hundred others: the oldest go first beyond it.
const char* const kCreditedKey = "PURCHASES_CREDITED";
constexpr std::size_t kMaxCredited = 100;
// Longer than any store's order id: such a text is not one.
constexpr std::size_t kMaxOrderLength = 128;

const EconomyProduct* s_lastCredited = nullptr;

// The stored list under `key` in `doc`: false when there is none, or none
// that can be read (said in the log), which counts as an empty list.
bool readList(const char* key, rapidjson::Document& doc) {
    const std::string text = UserDefault::getInstance()->getStringForKey(key, "");
    if (text.empty()) return false;
    if (!json::parse(doc, text) || !doc.IsArray()) {
        json::logRefused("PurchaseCredit", std::string("refused the stored ") + key);
        return false;
    }
    return true;
}

std::vector<PurchaseCredit::Started> readStarted() {
    std::vector<PurchaseCredit::Started> out;
    rapidjson::Document doc;
    if (!readList(kStartedKey, doc)) return out;
    // What is skipped is said once for the whole list, not once an entry:
    // a hostile list of thousands must not flood the log.
    int notPurchases = 0;
    int notSold = 0;
    for (const rapidjson::Value& entry : doc.GetArray()) {
        if (!entry.IsObject()) {
            ++notPurchases;
            continue;
        }
        const auto product = entry.FindMember("Product");
        if (product == entry.MemberEnd() || !product->value.IsString()) {
            ++notPurchases;
            continue;
        }
        if (PurchaseCredit::findProduct(product->value.GetString()) == nullptr) {
            ++notSold;
            continue;
        }
        const auto time = entry.FindMember("Time");
        out.push_back({product->value.GetString(),
                       time != entry.MemberEnd() && time->value.IsInt64() ? time->value.GetInt64() : 0});
    }
    if (notPurchases + notSold > 0) {
        std::string why;
        if (notSold > 0) why = std::to_string(notSold) + " naming a product the game does not sell";
        if (notPurchases > 0) {
            why += (why.empty() ? "" : ", ") + std::to_string(notPurchases) + " naming no product";
        }
        json::logRefused("PurchaseCredit", std::string("refused entries of the stored ") + kStartedKey + " (" +
                                               why + ")");
    }
    if (out.size() > kMaxStarted) out.erase(out.begin(), out.end() - kMaxStarted);
    return out;
}

std::vector<std::string> readCredited() {
    std::vector<std::string> out;
    rapidjson::Document doc;
    if (!readList(kCreditedKey, doc)) return out;
    for (const rapidjson::Value& entry : doc.GetArray()) {
        if (entry.IsString() && entry.GetStringLength() > 0 && entry.GetStringLength() <= kMaxOrderLength) {
            out.emplace_back(entry.GetString(), entry.GetStringLength());
        }
    }
    if (out.size() > kMaxCredited) out.erase(out.begin(), out.end() - kMaxCredited);
    return out;
}

// Sets the list in the store; the caller commits.
void writeCredited(const std::vector<std::string>& orders) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartArray();
    for (const std::string& order : orders) {
        writer.String(order.c_str(), static_cast<rapidjson::SizeType>(order.size()));
    }
    writer.EndArray();
    UserDefault::getInstance()->setStringForKey(kCreditedKey, text.GetString());
}

// Sets the list in the store; the caller commits.
void writeStarted(const std::vector<PurchaseCredit::Started>& started) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartArray();
    for (const PurchaseCredit::Started& s : started) {
        writer.StartObject();
        writer.Key("Product");
        writer.String(s.productId.c_str(), static_cast<rapidjson::SizeType>(s.productId.size()));
        writer.Key("Time");
        writer.Int64(s.time);
        writer.EndObject();
    }
    writer.EndArray();
    UserDefault::getInstance()->setStringForKey(kStartedKey, text.GetString());
}

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

void dispatch(const char* name) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

void PurchaseCredit::install() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (dispatcher == nullptr || (dispatcher == s_dispatcher && s_listener != nullptr)) return;
    s_dispatcher = dispatcher;
    s_listener = EventListenerCustom::create("PurchaseSucceed", [](EventCustom*) {
        credit(bridge()->m_strProductId, bridge()->m_strOrderId);
    });
    // Ahead of every popup's own listener, which shows the new balance.
    dispatcher->addEventListenerWithFixedPriority(s_listener, -100);
    // The player hears of a failed (or cancelled) payment whatever is on
    // screen; the store popups only let the next tap buy again.
    s_failureListener = EventListenerCustom::create("PurchaseFailed", [](EventCustom*) {
        forgetFailed(bridge()->m_strProductId);
        bridge()->ShowToastMessage(LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchaseFailed"));
    });
    dispatcher->addEventListenerWithFixedPriority(s_failureListener, -100);
}

void PurchaseCredit::reset() {
    s_lastCredited = nullptr;
    s_dispatcher = nullptr;
    s_listener = nullptr;
    s_failureListener = nullptr;
}

const EconomyProduct* PurchaseCredit::findProduct(const std::string& productId) {
    for (const EconomyProduct& p : kProducts) {
        if (productId == p.productId) return &p;
    }
    return nullptr;
}

const EconomyProduct* PurchaseCredit::coinPackForTag(int tag) {
    for (const EconomyProduct& p : kProducts) {
        if (p.kind == EconomyProduct::Coins && p.tag == tag) return &p;
    }
    return nullptr;
}

std::vector<PurchaseCredit::Started> PurchaseCredit::startedPurchases() { return readStarted(); }

std::vector<std::string> PurchaseCredit::creditedOrders() { return readCredited(); }

void PurchaseCredit::startPurchase(const std::string& productId) {
    const EconomyProduct* product = findProduct(productId);
    if (product == nullptr) return;
    if (product->startedHere) {
        std::vector<Started> started = readStarted();
        started.push_back({productId, static_cast<long long>(Clock::now())});
        if (started.size() > kMaxStarted) started.erase(started.begin(), started.end() - kMaxStarted);
        writeStarted(started);
        // The platform may answer after a kill, or at the next launch.
        UserDefault::getInstance()->flushNow();
    }
    // The store's sheet takes a moment: the player hears that the tap was
    // taken; the purchase's own answer tells its end.
    const std::string pending = LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchasePending");
    if (!pending.empty()) bridge()->ShowToastMessage(pending);
}

void PurchaseCredit::buyCoinPack(int tag) {
    const EconomyProduct* pack = coinPackForTag(tag);
    if (pack == nullptr) return;
    startPurchase(pack->productId);
    bridge()->OnInAppCoins(pack->tag);
}

void PurchaseCredit::buyRollPack() {
    startPurchase(kRollProduct);
    bridge()->OnInAppMiniRoll();
}

const EconomyProduct* PurchaseCredit::lastCredited() { return s_lastCredited; }

void PurchaseCredit::forgetFailed(const std::string& name) {
    if (name == kRollFailure) return;
    const EconomyProduct* named = findProduct(name);
    if (named != nullptr && !named->startedHere) return;
    std::vector<Started> started = readStarted();
    // The newest: the purchase the player is waiting on. An older start
    // may be a payment still pending since a kill, which the platform
    // delivers later.
    const auto start = std::find_if(started.rbegin(), started.rend(), [&](const Started& s) {
        return named == nullptr || s.productId == named->productId;
    });
    if (start == started.rend()) return;
    started.erase(std::next(start).base());
    writeStarted(started);
    // A kill right after must not bring the start back for a stray success.
    UserDefault::getInstance()->flushNow();
}

bool PurchaseCredit::credit(const std::string& productId, const std::string& orderId) {
    s_lastCredited = nullptr;
    const EconomyProduct* product = findProduct(productId);
    if (product == nullptr) {
        json::logRefused("PurchaseCredit", "refused a success of " + productId.substr(0, 80) +
                                               ", which the game does not sell");
        return false;
    }
    if (orderId.size() > kMaxOrderLength) {
        json::logRefused("PurchaseCredit", "refused a success of " + productId + " with an order id of " +
                                               std::to_string(orderId.size()) + " bytes");
        return false;
    }
    std::vector<std::string> orders;
    if (!orderId.empty()) {
        orders = readCredited();
        if (std::find(orders.begin(), orders.end(), orderId) != orders.end()) {
            json::logRefused("PurchaseCredit", "refused the order " + orderId + " of " + productId +
                                                   ", paid already");
            return false;
        }
    }
    if (product->startedHere) {
        std::vector<Started> started = readStarted();
        const auto start = std::find_if(started.begin(), started.end(),
                                        [&](const Started& s) { return s.productId == productId; });
        if (start == started.end()) {
            json::logRefused("PurchaseCredit", "refused a success of " + productId + " that was not started");
            return false;
        }
        // The start goes with the goods, in the commit that pays them.
        started.erase(start);
        writeStarted(started);
    }
    if (!orderId.empty()) {
        // So does the order, the mark that it is paid.
        orders.push_back(orderId);
        if (orders.size() > kMaxCredited) orders.erase(orders.begin(), orders.end() - kMaxCredited);
        writeCredited(orders);
    }
    s_lastCredited = product;
    PlayerController* wallet = PlayerController::sharedController();
    InterfaceManager* b = bridge();
    const std::string amountText = std::to_string(product->amount);
    switch (product->kind) {
        case EconomyProduct::Coins:
            b->PostFirBaseAnalyticsEvents("BuyZandriConversions", "", "", "Source", me_strLoaction, "",
                                          "", "Inapps", product->amount, "", 0, "", 0, "", 0, "", 0,
                                          product->amount, true);
            b->PostFirBaseAnalyticsEvents("ZandriEarned", "Type", "InApps", "Source", "Inapps", "", "",
                                          "", 0, "Zandri", product->amount, "", 0, "", 0, "", 0,
                                          product->amount, true);
            wallet->addCoins(product->amount, COIN_REWARD_PURCHASED, eGame_None);
            dispatch("UpdateCoins");
            AchievementManager::getInstance()->OnAchievementUpdate("Coins", product->amount);
            AchievementManager::getInstance()->CheckAllAchievementsComplete();
            break;
        case EconomyProduct::Hints:
            b->PostFirBaseAnalyticsEvents("EarnedHintsInApps", "Source", me_strLoaction, "", "",
                                          "Hints", amountText, "", 0, "", 0, "", 0, "", 0, "", 0,
                                          product->amount, true);
            wallet->addHints(product->amount, HINT_REWARD_PURCHASED, "");
            dispatch("UpdateHints");
            break;
        case EconomyProduct::Rolls:
            // Added to the rolls in hand as stored: every change of them is
            // stored at once, and a pack delivered at launch comes before
            // the game has read them into memory.
            me_iMiniRollCount =
                UserDefault::getInstance()->getIntegerForKey("MiniRollCount", me_iMiniRollCount) + product->amount;
            UserDefault::getInstance()->setIntegerForKey("MiniRollCount", me_iMiniRollCount);
            break;
    }
    // Paid goods must survive the process being killed right after.
    UserDefault::getInstance()->flushNow();
    b->ShowToastMessage(LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchaseSuccessful"));
    return true;
}
