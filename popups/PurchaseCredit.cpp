#include "popups/PurchaseCredit.h"

#include "backend/PlayerController.h"
#include "common/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/ServiceRegistry.h"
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
    {"com.zandripackage.5000zandris", EconomyProduct::Coins, 5000, 0},
    {"zor.araredovuvara.11250ruvudur", EconomyProduct::Coins, 11250, 1},
    {"com.zandripackage.17500zandris", EconomyProduct::Coins, 17500, 2},
    {"com.zandripackage.hints25", EconomyProduct::Hints, 25, 0},
    {"zed.ezazorororiri.vavod60", EconomyProduct::Hints, 60, 1},
    {"com.zandripackage.miniroll", EconomyProduct::Rolls, 10, 0},
};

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
        credit(bridge()->m_strProductId);
    });
    // Ahead of every popup's own listener, which shows the new balance.
    dispatcher->addEventListenerWithFixedPriority(s_listener, -100);
    // The player hears of a failed (or cancelled) payment whatever is on
    // screen; the store popups only let the next tap buy again.
    s_failureListener = EventListenerCustom::create("PurchaseFailed", [](EventCustom*) {
        bridge()->ShowToastMessage(LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchaseFailed"));
    });
    dispatcher->addEventListenerWithFixedPriority(s_failureListener, -100);
}

void PurchaseCredit::reset() {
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

void PurchaseCredit::credit(const std::string& productId) {
    const EconomyProduct* product = findProduct(productId);
    if (product == nullptr) return;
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
            me_iMiniRollCount += product->amount;
            UserDefault::getInstance()->setIntegerForKey("MiniRollCount", me_iMiniRollCount);
            break;
    }
    // Paid goods must survive the process being killed right after.
    UserDefault::getInstance()->flushNow();
    b->ShowToastMessage(LanguageTranslator::getInstance()->getTranslatorStringWithTag("PurchaseSuccessful"));
}
