#pragma once
// The client of the user server: a priority-ordered list of requests sent
// one at a time as HTTPS POSTs, each form body signed with an unkeyed SHA-1
// checksum ("&h="), the server's JSON envelope ("returnCode", "payload")
// decoded into a status and a payload, and failed requests sent again after
// a delay that doubles up to MAX_RESEND_DELAY_TIME.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "backend/IController.h"
#include "engine/base/Singleton.h"

namespace engine { namespace network { class HttpClient; class HttpResponse; } }

// The outcome of one send, handed to the request's message callback.
class ResponsePayloadIterator : public engine::Node {
public:
    static ResponsePayloadIterator* create();
    bool init() override;

    using MemberIterator = rapidjson::Value::ConstMemberIterator;

    // Members of the decoded payload object (an empty range when none).
    MemberIterator membersBegin;
    MemberIterator membersEnd;
    bool ok = false;
    int status = -1;
    std::string errorText;
    std::string key;

    bool hasPayload() const { return membersBegin != membersEnd; }

protected:
    // Made by create(), through the engine's one creation path.
    template <typename T, typename Initialize>
    friend T* engine::createWith(Initialize&&);
    ResponsePayloadIterator() = default;
};

using TransactionMessageCallback = std::function<void(engine::Ref*)>;
using TransactionBinaryCallback = std::function<void(const std::string&, std::vector<char>*)>;

struct Transaction {
    int priority = 0;
    int attemptsLeft = 0;
    float retryDelay = 0.f;
    std::string url;
    std::string key;
    std::string data;
    std::map<std::string, std::string> params;
    TransactionMessageCallback messageCallback;
    TransactionBinaryCallback binaryCallback;
    bool inFlight = false;
    Transaction* next = nullptr;
};

class TransactionController
    : public IController,
      public engine::Singleton<TransactionController, engine::resetOrder::kReporting> {
public:
    static TransactionController* sharedController() { return getInstance(); }
    // Releases the instance; the next sharedController() creates a fresh one.
    static void reset() { destroyInstance(); }

    void initListeners(engine::Ref*) override {}
    void removeListeners() override {}
    void registerListener(engine::Ref*, const char*) override {}
    void deregisterListener(const char*) override {}

    void queueTransaction(const std::string& url, std::map<std::string, std::string> params,
                          const std::string& data, const std::string& key,
                          TransactionMessageCallback messageCallback,
                          TransactionBinaryCallback binaryCallback, int priority, int attempts,
                          float delay);
    void fetchUrl(Transaction* transaction);
    void onHttpRequestCompleted(engine::network::HttpClient* client,
                                engine::network::HttpResponse* response);
    void checkAndRetryRequest(Transaction* transaction, ResponsePayloadIterator* response);
    void onRequestFinished(int status, int bodyLength);
    void dequeueAndScheduleNext();
    void dequeueTransaction();
    void resendTransaction();
    void resendTransaction(float dt);

    // Classifies an HTTP result (status -1 or below: no response) into the
    // response object's status, ok flag, error text and payload members,
    // which point into this controller's payload document.
    void decodeResponse(long code, const std::string& body, ResponsePayloadIterator* result);

    // The form body of a parameter map: Q + "&h=" + SHA-1 hex of Q + "&nv=2".
    static std::string buildFormBody(const std::map<std::string, std::string>& params);

    // Inspection (tests).
    Transaction* getHead() const { return head; }
    std::size_t queuedCount() const;

protected:
    friend Singleton;
    TransactionController();
    ~TransactionController() override;
    static void disposeInstance(TransactionController* queue);

private:
    Transaction* head = nullptr;
    Transaction* tail = nullptr;
    std::unique_ptr<rapidjson::Document> responseDocument;
    std::unique_ptr<rapidjson::Document> payloadDocument;
    // Which instance of the process this is: completions of requests sent by
    // an earlier one are dropped.
    std::uint64_t m_generation = 0;
};
