/*
 * Outgoing calls become transactions in the shared queue, and both kinds of reply come back
 * through this controller, which looks up the handler stored under the message key. Handlers stay
 * registered after a reply, so one registration serves repeated messages with the same key until
 * removeCallback() or reset(). A reply whose key has no handler is not an error.
 */
#include "backend/UserNetworkController.h"

#include "backend/UserConfiguration.h"
#include "platform/DeviceInfoInterface.h"

UserNetworkController::UserNetworkController() { initPlugins(); }

void UserNetworkController::initPlugins() {}

void UserNetworkController::sendMessage(const std::string& url, std::map<std::string, std::string> params,
                                        const std::string& key, int attempts) {
    // The device fields, each only when the caller gave none.
    if (!params.count("duid")) params["duid"] = UserConfiguration::getInstance()->getUniqueDeviceIdentifier();
    if (!params.count("installOS")) params["installOS"] = UserConfiguration::getInstance()->getInstallOS();
    if (!params.count("client_version"))
        params["client_version"] = DeviceInfoInterface::getInstance()->getClientVersion();
    TransactionController::sharedController()->queueTransaction(
        url, std::move(params), std::string(), key,
        [](engine::Ref* response) {
            // Captures nothing and looks the controller up on arrival, so a reply that comes when
            // no controller exists is dropped.
            if (UserNetworkController* users = existingInstance()) users->onReceiveMessage(response);
        },
        [](const std::string& k, std::vector<char>* bytes) {
            if (UserNetworkController* users = existingInstance()) users->onBinaryDataReceived(k, bytes);
        },
        1, attempts, 1.0f);
}

void UserNetworkController::sendData(const std::string& url, const std::string& data, const std::string& key) {
    // The data goes out with an empty parameter map, so no device fields are added, and with a
    // single attempt.
    TransactionController::sharedController()->queueTransaction(
        url, std::map<std::string, std::string>(), data, key,
        [](engine::Ref* response) {
            if (UserNetworkController* users = existingInstance()) users->onReceiveMessage(response);
        },
        [](const std::string& k, std::vector<char>* bytes) {
            if (UserNetworkController* users = existingInstance()) users->onBinaryDataReceived(k, bytes);
        },
        1, 1, 1.0f);
}

bool UserNetworkController::registerCallback(const std::string& key, TransactionMessageCallback messageCallback,
                                             TransactionBinaryCallback binaryCallback) {
    // Registering a key again replaces both handlers, and an empty one silences that kind of
    // reply.
    messageCallbacks[key] = std::move(messageCallback);
    binaryCallbacks[key] = std::move(binaryCallback);
    return true;
}

// Hands back the message handler, empty if the key had none, so a caller can restore it later; the
// binary handler is dropped without being returned.
TransactionMessageCallback UserNetworkController::removeCallback(const std::string& key) {
    TransactionMessageCallback stored;
    auto it = messageCallbacks.find(key);
    if (it != messageCallbacks.end()) {
        stored = it->second;
        messageCallbacks.erase(it);
    }
    binaryCallbacks.erase(key);
    return stored;
}

void UserNetworkController::onReceiveMessage(engine::Ref* response) {
    // A null or differently typed response fails the cast and skips the keyed handler, but still
    // reaches the plugins.
    auto* result = dynamic_cast<ResponsePayloadIterator*>(response);
    if (result) {
        auto it = messageCallbacks.find(result->key);
        if (it != messageCallbacks.end() && it->second) {
            // A copy: the callback may register or remove callbacks.
            TransactionMessageCallback callback = it->second;
            callback(response);
        }
    }
    // A plugin must not call reset() from here, since that clears the list being walked.
    for (UserNetworkPlugin* plugin : plugins)
        if (plugin) plugin->onReceiveMessage(response);
}

void UserNetworkController::onBinaryDataReceived(const std::string& key, std::vector<char>* data) {
    auto it = binaryCallbacks.find(key);
    if (it != binaryCallbacks.end() && it->second) {
        TransactionBinaryCallback callback = it->second;
        callback(key, data);
    }
}

void UserNetworkController::reset() {
    TransactionController::reset();
    messageCallbacks.clear();
    binaryCallbacks.clear();
    // Drops the pointers without deleting the plugins.
    plugins.clear();
    initPlugins();
}
