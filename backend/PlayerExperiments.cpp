// The wallet's experiment operations (variant set-ups, new-content names, the
// gift-box roll) and the player fetch from the user server.

#include "backend/ConfigurationController.h"
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/TransactionController.h"
#include "backend/UserConfiguration.h"
#include "backend/UserNetworkController.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

namespace {

// x = 100 * u with u a uniform float in [0, 1) of the shared generator.
double drawPercent() {
    // Both tests are negated so that a NaN, for which every comparison is false, also falls back
    // to 0. Callers can therefore rely on a result from 0 up to but not including 100.
    float u = engine::Random::random01();
    if (!(u < 1.0f) || !(u >= 0.0f)) u = 0.0f;
    return 100.0 * static_cast<double>(u);
}

// The gift-box roll table: each number 1 to 100 once.
const int kRollTable[100] = {
    70, 26, 27, 4,  22, 60, 57, 65, 75, 79, 47, 74, 82, 8,  28, 51, 52, 92, 44, 7,
    19, 45, 59, 64, 33, 25, 21, 35, 69, 6,  43, 14, 24, 32, 17, 29, 56, 42, 41, 48,
    90, 78, 11, 71, 73, 68, 86, 61, 58, 84, 88, 95, 80, 83, 93, 96, 99, 85, 76, 89,
    77, 94, 100, 53, 54, 1, 2,  63, 72, 15, 34, 81, 3,  31, 55, 5,  9,  38, 87, 37,
    98, 67, 10, 12, 20, 91, 97, 62, 66, 23, 46, 13, 36, 16, 40, 49, 50, 39, 30, 18};

// Ties the handler registered in fetchPlayerInternal to the message it sends, so both calls must
// use this same key.
const char* const kFetchKey = "t:player:get";

}  // namespace

// --- experiments ----------------------------------------------------------------------------------

void PlayerController::setOnlineDAUPopupExperiment(int variant) {
    UserConfiguration* config = UserConfiguration::getInstance();
    InterfaceManager* bridge = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    // The variant passed in is stored only while the network is available. Otherwise the earlier
    // stored variant stands.
    if (bridge && bridge->isNetworkAvailable()) config->setOnlineDAUPopupVariant(variant);
    // Read back from the configuration, so the experiment list and the statistics report the
    // variant in force, which offline may differ from the argument.
    const int stored = config->getOnlineDAUPopupVariant();
    ExperimentController::sharedController()->addExperiment("zandri_online_DAU_popup", stored);
    StatsController::sharedController()->count("live_experiment", 1, "zandri_online_DAU_popup",
                                               std::to_string(stored), "", "", "", false);
}

// The share of players given variant 1 is the percentage itself: with 30, a draw of 12.5 gives 1
// and a draw of 64 gives 0. Since a draw stays below 100, a percentage of 100 enrols everyone.
void PlayerController::setGreedyGameAdExperiment(int percentage) {
    const int variant = percentage >= drawPercent() ? 1 : 0;
    ExperimentController::sharedController()->addExperiment("zandri_greedy_game", variant);
    StatsController::sharedController()->count("live_experiment", 1, "zandri_greedy_game", std::to_string(variant),
                                               "", "", "", false);
}

// Splits players 20/40/40 over versions 0, 1 and 2. The tests run in rising order, so x = 20 fails
// the first and lands in version 1.
void PlayerController::setRandomDiceExperiment() {
    const double x = drawPercent();
    UserConfiguration::getInstance()->setRandomDiceExperimentVersion(x < 20 ? 0 : x < 60 ? 1 : 2);
}

// Same 20/40/40 split as the dice experiment, but the last group is stored as version 3, not 2.
void PlayerController::setDifficultyCurveExperiment() {
    const double x = drawPercent();
    UserConfiguration::getInstance()->setDifficultyCurveExperimentVersion(x < 20 ? 0 : x < 60 ? 1 : 3);
}

void PlayerController::setRegulateEconomyExperiment() {
    const double x = drawPercent();
    UserConfiguration::getInstance()->setRegulateEconomyExperimentVersion(x < 20 ? 0 : x < 60 ? 1 : 2);
}

// A quarter each for versions 0 and 1. The remaining half gets version 3, and 2 is not assigned
// here.
void PlayerController::setRewardVideoProgressBarExperiment() {
    const double x = drawPercent();
    UserConfiguration::getInstance()->setRewardVideoProgressBarExperimentVersion(x < 25 ? 0 : x < 50 ? 1 : 3);
}

void PlayerController::setLobbyShareRewardExperiment() {
    const double x = drawPercent();
    UserConfiguration::getInstance()->setLobbyShareRewardExperimentVersion(x < 25 ? 0 : x < 50 ? 1 : x < 75 ? 2 : 3);
}

// Versions 0 to 9 each take a band 8.33 wide, and version 10 takes the rest, about 16.7 percent.
void PlayerController::setNewGameContentExperiment() {
    static const double kBounds[] = {8.33, 16.66, 24.99, 33.32, 41.65, 49.98, 58.31, 66.64, 74.97, 83.3};
    const double x = drawPercent();
    // Stands when x is 83.3 or more and no bound matches.
    int variant = 10;
    for (int i = 0; i < 10; ++i) {
        // The bounds ascend, so the first one above x names the band: x = 50 passes 49.98 at index
        // 5 and stops at 58.31, giving variant 6.
        if (x < kBounds[i]) {
            variant = i;
            break;
        }
    }
    UserConfiguration::getInstance()->setNewGameContentExperimentVersion(variant);
}

void PlayerController::setWHBackgroundExperiment() {
    const double x = drawPercent();
    const int variant = x < 60 ? 0 : x < 80 ? 1 : 2;
    // Only variant 2, the top 20 percent of draws, records the current time as text. The other
    // variants leave any earlier entry untouched.
    if (variant == 2)
        engine::UserDefault::getInstance()->setStringForKey("GAME_ZANDRI_BG_POPUP_TIME",
                                                            engine::Clock::ctimeText(engine::Clock::now()));
    UserConfiguration::getInstance()->setWHBackgroundVariant(variant);
}

// Ids 0, 1 and those above 10 have no name and give an empty string, which callers must be ready
// for.
std::string PlayerController::getNewContentExperimentGameNameById(int id) {
    switch (id) {
    case 2: return "history";
    case 3: return "competitive_exams";
    case 4: return "general_knowledge";
    case 5: return "movies";
    case 6: return "cricket";
    case 7: return "literature";
    case 8: return "current_affairs";
    case 9: return "math";
    case 10: return "new_games";
    default: return std::string();
    }
}

std::string PlayerController::getNewContentExperimentGameName() {
    return getNewContentExperimentGameNameById(
        ExperimentController::sharedController()->getVariantForExperiment("zandri_new_content"));
}

// Turns a roll into a reward through its place in kRollTable, not its size. A number missing from
// the table leaves position at 0 and so pays 2.
int PlayerController::getRewardForRoll(int r) {
    int position = 0;
    // Searches from both ends at once, so 50 passes cover all 100 entries. Because no number
    // repeats, the direction cannot change the result: 18 is found at once from the back, at
    // position 99, and pays 2000.
    for (int k = 0; k < 50; ++k) {
        if (kRollTable[k] == r) {
            position = k;
            break;
        }
        if (kRollTable[99 - k] == r) {
            position = 99 - k;
            break;
        }
    }
    // The width of each band sets the odds of its reward: positions 30 to 49 give 5 twenty times
    // in a hundred, while 95 to 99 give 2000 five times. Roll 75 sits at position 8 and pays 300.
    if (position < 5) return 2;
    if (position < 10) return 300;
    if (position < 20) return 3;
    if (position < 30) return 500;
    if (position < 50) return 5;
    if (position < 70) return 800;
    if (position < 80) return 6;
    if (position < 90) return 1000;
    if (position < 95) return 10;
    return 2000;
}

int PlayerController::getRewardVideoProbablity() {
    // The cast drops the fraction, so a draw of 42.7 becomes roll 42.
    int r = static_cast<int>(drawPercent());
    if (r > 99) r = 99;
    return getRewardForRoll(r);
}

// --- user server -------------------------------------------------------------------------------------

bool PlayerController::fetchPlayerInternal(const std::string& deviceId) {
    const std::string base = ConfigurationController::sharedController()->getUserServerAddress();
    // Without a user-server address the fetch is not sent at all.
    if (base.empty()) return true;
    const std::string url = base + "/user/get";
    std::map<std::string, std::string> params;
    params["duid"] = deviceId;
    params["client_version"] = DeviceInfoInterface::getInstance()->getClientVersion();
    params["installOS"] = UserConfiguration::getInstance()->getInstallOS();
    UserNetworkController* network = UserNetworkController::getInstance();
    // Registered before the message goes out, so the handler is in place whenever the answer
    // arrives.
    network->registerCallback(
        kFetchKey,
        [](engine::Ref* response) {
            // Looks the controller up when the answer arrives instead of capturing this, and drops
            // the answer if there is none by then.
            if (PlayerController* self = PlayerController::getInstance())
                self->fetchPlayerForGameStartCallback(response);
        },
        TransactionBinaryCallback());
    network->sendMessage(url, params, kFetchKey);
    return true;
}

void PlayerController::fetchPlayerForGameStartCallback(engine::Ref* response) {
    auto* payload = dynamic_cast<ResponsePayloadIterator*>(response);
    // The cast yields null for a missing response or one of another type. Those, failed answers
    // and empty ones change nothing.
    if (!payload || !payload->ok || !payload->hasPayload()) return;
    for (auto it = payload->membersBegin; it != payload->membersEnd; ++it) {
        if (!it->name.IsString() || std::string(it->name.GetString(), it->name.GetStringLength()) != "experiments")
            continue;
        if (!it->value.IsObject()) continue;
        // An "experiments" object without the grant member resets the player to 0, whereas an
        // answer without "experiments" never gets here and keeps the stored variant.
        int variant = 0;
        auto grant = it->value.FindMember("zandri_hints_grant");
        if (grant != it->value.MemberEnd()) {
            // A variant of the wrong type (text, fraction, null ...) is a
            // fault of the answer, not an assignment: the player keeps the
            // variant they have. Only an absent member means 0.
            if (!grant->value.IsInt()) continue;
            variant = grant->value.GetInt();
        }
        UserConfiguration* config = UserConfiguration::getInstance();
        const int old = config->getHintExperimentVersion();
        // An unchanged variant is neither counted nor initialised again, so repeated fetches have
        // no effect.
        if (variant == old) continue;
        // Carries both the new variant and the old one, which is why old is read before the
        // configuration is overwritten below.
        StatsController::sharedController()->count("debug", variant, "exp_update", "zandri_hints_grant",
                                                   std::to_string(old), "", "", false);
        config->setHintExperimentVersion(variant);
        ExperimentController::sharedController()->addExperiment("zandri_hints_grant", variant);
        HintExperimentController::sharedController()->initialise(variant);
    }
}
