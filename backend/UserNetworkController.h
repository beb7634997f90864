#pragma once
// Message layer of the user server on top of the transaction queue: adds the
// device's identity to every message, sends it with a fixed priority and
// retry delay, and routes each response by message key.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/TransactionController.h"
#include "engine/base/Singleton.h"

class UserNetworkPlugin {
public:
    virtual ~UserNetworkPlugin() = default;
    virtual void onReceiveMessage(engine::Ref* response) = 0;
};

class UserNetworkController
    : public engine::Singleton<UserNetworkController, engine::resetOrder::kReporting> {
public:

    void sendMessage(const std::string& url, std::map<std::string, std::string> params,
                     const std::string& key, int attempts);
    void sendMessage(const std::string& url, const std::map<std::string, std::string>& params,
                     const std::string& key) {
        sendMessage(url, params, key, 1);
    }
    void sendData(const std::string& url, const std::string& data, const std::string& key);
    bool registerCallback(const std::string& key, TransactionMessageCallback messageCallback,
                          TransactionBinaryCallback binaryCallback);
    TransactionMessageCallback removeCallback(const std::string& key);
    void onReceiveMessage(engine::Ref* response);
    void onBinaryDataReceived(const std::string& key, std::vector<char>* data);
    void reset();
    void initPlugins();

private:
    friend Singleton;
    UserNetworkController();

    std::vector<UserNetworkPlugin*> plugins;
    std::unordered_map<std::string, TransactionMessageCallback> messageCallbacks;
    std::unordered_map<std::string, TransactionBinaryCallback> binaryCallbacks;
};
