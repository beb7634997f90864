/*
 * Sends queued requests one at a time and turns each answer into a status that the request's
 * callback can read. Requests sit in a linked list sorted by priority, and the head is the one
 * being sent. It stays there until its completion has been decoded, reported and, on failure,
 * copied into a timer for another try; then it is freed and the next head goes out. A retry comes
 * back in through queueTransaction like a new request. Resetting the controller cancels the
 * timers, and a generation number keeps late completions away from the next instance.
 */
#include "backend/TransactionController.h"

#include <climits>
#include <cmath>
#include <string_view>

#include "backend/ConfigurationController.h"
#include "backend/SHA1.h"
#include "engine/json/Json.h"
#include "engine/network/HttpClient.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// Raised before it is used, so instances are numbered from 1 and a later one does not repeat an
// earlier number.
std::uint64_t s_generation = 0;

// The integer value of a JSON member read as an integer; false when it is
// not a number (treated like a missing member).
bool readInt(const rapidjson::Value& value, int& out) {
    if (value.IsInt()) {
        out = value.GetInt();
        return true;
    }
    // Integers too large for int land here too: 3000000000 becomes INT_MAX, -3000000000 becomes
    // INT_MIN, and 3.9 is cut to 3. The clamp comes before the cast because casting an
    // out-of-range double to int is undefined.
    if (value.IsNumber()) {
        const double d = value.GetDouble();
        if (std::isnan(d)) return false;
        out = d >= 2147483647.0 ? INT_MAX : d <= -2147483648.0 ? INT_MIN : static_cast<int>(d);
        return true;
    }
    return false;
}

}  // namespace

// --- response object ----------------------------------------------------------------------

ResponsePayloadIterator* ResponsePayloadIterator::create() {
    return engine::createWithInit<ResponsePayloadIterator>();
}

bool ResponsePayloadIterator::init() {
    engine::Node::init();
    status = -1;
    ok = false;
    return true;
}

// --- controller ------------------------------------------------------------------------------

void TransactionController::disposeInstance(TransactionController* c) {
    c->removeListeners();
    // Retry timers hold a bare pointer to the controller, so they are removed before the reference
    // is given up.
    c->unscheduleAllCallbacks();
    // Leaves the running state that the constructor entered.
    if (c->isRunning()) c->onExit();
    c->release();
}

TransactionController::TransactionController() : m_generation(++s_generation) {
    // Never part of a scene; running so its retry timers fire.
    enterRunningState();
}

// Requests still in the list are freed without a call to their callbacks.
TransactionController::~TransactionController() {
    while (head) dequeueTransaction();
}

std::size_t TransactionController::queuedCount() const {
    std::size_t n = 0;
    for (Transaction* t = head; t; t = t->next) ++n;
    return n;
}

void TransactionController::queueTransaction(const std::string& url, std::map<std::string, std::string> params,
                                             const std::string& data, const std::string& key,
                                             TransactionMessageCallback messageCallback,
                                             TransactionBinaryCallback binaryCallback, int priority, int attempts,
                                             float delay) {
    auto* t = new Transaction();
    t->priority = priority;
    t->attemptsLeft = attempts;
    t->retryDelay = delay;
    t->url = url;
    t->key = key;
    t->data = data;
    t->params = std::move(params);
    t->messageCallback = std::move(messageCallback);
    t->binaryCallback = std::move(binaryCallback);

    // Only an empty list starts a send here; otherwise the request waits until
    // dequeueAndScheduleNext reaches it.
    if (!head) {
        head = tail = t;
        fetchUrl(t);
        return;
    }
    // In front of the first waiting request of lower priority; never in
    // front of the one in flight.
    Transaction* previous = nullptr;
    // The strict comparison keeps equal priorities in order of arrival: with 5 in flight and 3, 1
    // waiting, a new 3 goes between the 3 and the 1. tail stays as it is on this path, since the
    // new entry has a successor.
    for (Transaction* cur = head; cur; previous = cur, cur = cur->next) {
        if (!cur->inFlight && cur->priority < t->priority) {
            t->next = cur;
            if (previous)
                previous->next = t;
            else
                head = t;
            return;
        }
    }
    tail->next = t;
    tail = t;
}

// The map iterates in key order, so equal parameters give equal text and checksum whatever order
// they were added in. {b:2, a:1} becomes "a=1&b=2", then "&h=" with the digest of exactly that
// text, then "&nv=2", which the digest does not cover.
std::string TransactionController::buildFormBody(const std::map<std::string, std::string>& params) {
    std::string query;
    for (const auto& param : params) {
        if (!query.empty()) query += '&';
        query += param.first;
        query += '=';
        query += param.second;
    }
    // The checksum covers every byte of the parameter text.
    return query + "&h=" + SHA1::hexDigest(query) + "&nv=2";
}

void TransactionController::fetchUrl(Transaction* transaction) {
    if (!transaction) return;
    auto* request = new HttpRequest();
    request->setUrl(transaction->url);
    request->setRequestType(HttpRequest::Type::POST);
    request->setTag(transaction->key);
    // Captured by value in place of the controller's address, so a completion that arrives after a
    // reset touches no freed object.
    const std::uint64_t generation = m_generation;
    request->setResponseCallback([generation](HttpClient* client, HttpResponse* response) {
        // Drop completions of a controller that has been reset meanwhile.
        TransactionController* queue = existingInstance();
        if (queue && queue->m_generation == generation) queue->onHttpRequestCompleted(client, response);
    });
    std::string body;
    // Non-empty data takes the place of params, which are then not sent; its digest follows the
    // bytes with no separator.
    if (transaction->data.empty()) {
        body = buildFormBody(transaction->params);
    } else {
        request->setHeaders({"Content-Type: application/octet-stream"});
        body = transaction->data + SHA1::hexDigest(transaction->data);
    }
    request->setRequestData(body.data(), body.size());
    // Keeps later requests from being put ahead of this one; a completion is also ignored unless
    // the head has this flag.
    transaction->inFlight = true;
    request->setTimeoutForConnect(30);
    HttpClient::getInstance()->sendImmediate(request);
    request->release();
}

void TransactionController::onHttpRequestCompleted(HttpClient*, HttpResponse* response) {
    if (!head || !head->inFlight) return;
    ResponsePayloadIterator* result = ResponsePayloadIterator::create();
    result->retain();  // lives through the callbacks below
    if (response && response->getHttpRequest()) result->key = response->getHttpRequest()->getTag();

    // A null response counts as -1, which decodes to status 7.
    const long code = response ? response->getResponseCode() : -1;
    const std::string body = response ? response->getResponseDataString() : std::string();
    decodeResponse(code, body, result);

    Transaction* current = head;
    // The request is still the in-flight head during this call, so whatever the callback queues
    // lands behind it and is not sent before the dequeue below.
    if (current->messageCallback) current->messageCallback(result);
    // The callback may have reset the controller.
    if (existingInstance() == this && head == current) {
        // Has to come before onRequestFinished, which frees the request that the retry is copied
        // from.
        checkAndRetryRequest(current, result);
        onRequestFinished(result->status, static_cast<int>(body.size()));
    }
    result->release();
}

// ok becomes true only for a 200 with returnCode 0 and a payload member. A returnCode of 9 also
// passes its payload on but leaves ok false, so checkAndRetryRequest treats it as a failure.
void TransactionController::decodeResponse(long code, const std::string& body, ResponsePayloadIterator* result) {
    if (code <= 0) {
        result->status = 7;
    } else if (code == 404) {
        result->status = 3;
    } else if (code == 500) {
        // Stands unless the body is a JSON object with a numeric returnCode, which replaces it;
        // even a 0 there leaves ok false.
        result->status = 1;
        result->errorText = body;
        rapidjson::Document doc;
        int rc = 0;
        if (engine::json::parse(doc, body) && doc.IsObject()) {
            auto m = doc.FindMember("returnCode");
            if (m != doc.MemberEnd() && readInt(m->value, rc)) result->status = rc;
        }
    } else if (code == 200) {
        // Member iterators of an earlier result point into this document and become invalid here,
        // so a callback has to copy what it wants to keep.
        payloadDocument.reset();
        responseDocument.reset(new rapidjson::Document());
        int rc = 0;
        bool haveCode = false;
        if (engine::json::parse(*responseDocument, body) && responseDocument->IsObject()) {
            auto m = responseDocument->FindMember("returnCode");
            haveCode = m != responseDocument->MemberEnd() && readInt(m->value, rc);
        }
        if (!haveCode) {
            result->status = 8;
        } else if (rc != 0 && rc != 9) {
            result->status = rc;
        } else {
            auto payload = responseDocument->FindMember("payload");
            if (payload == responseDocument->MemberEnd()) {
                result->status = 6;
            } else {
                // Kept even when the payload is not a string or its text is not a JSON object; the
                // member range is then simply empty.
                result->status = rc;
                result->ok = rc == 0;
                // The envelope carries the payload object as JSON text.
                if (payload->value.IsString()) {
                    // Text inside text: it may nest as deep as the server
                    // likes, so it is parsed like every other answer.
                    payloadDocument.reset(new rapidjson::Document());
                    const std::string_view text(payload->value.GetString(), payload->value.GetStringLength());
                    if (engine::json::parse(*payloadDocument, text) && payloadDocument->IsObject()) {
                        const rapidjson::Value& object = *payloadDocument;
                        result->membersBegin = object.MemberBegin();
                        result->membersEnd = object.MemberEnd();
                    }
                }
            }
        }
    } else {
        result->status = -1;
    }
}

void TransactionController::checkAndRetryRequest(Transaction* transaction, ResponsePayloadIterator* response) {
    if (!transaction || (response && response->ok)) return;
    // Counts the send that just ended: a request queued with 3 attempts is sent at most three
    // times, and one queued with 1 is not retried.
    transaction->attemptsLeft -= 1;
    if (transaction->attemptsLeft <= 0) return;
    // The first wait is already twice the given delay: 2 gives 4, then 8, up to the limit, because
    // the doubled value is stored in the requeued request.
    float delay = transaction->retryDelay * 2.0f;
    // Written as a negation so that a NaN delay also ends at the limit.
    if (!(delay < MAX_RESEND_DELAY_TIME)) delay = MAX_RESEND_DELAY_TIME;

    // The timer needs its own copies, because the request is deleted soon after this method
    // returns.
    const std::string url = transaction->url;
    const std::map<std::string, std::string> params = transaction->params;
    const std::string data = transaction->data;
    const std::string key = transaction->key;
    const TransactionMessageCallback messageCallback = transaction->messageCallback;
    const TransactionBinaryCallback binaryCallback = transaction->binaryCallback;
    const int priority = transaction->priority;
    const int attempts = transaction->attemptsLeft;
    scheduleOnce(
        [this, url, params, data, key, messageCallback, binaryCallback, priority, attempts, delay](float) {
            queueTransaction(url, params, data, key, messageCallback, binaryCallback, priority, attempts, delay);
        },
        delay, key);
}

// Success and failure both move on: a failed request waits in its timer, not in the list, and does
// not hold up the others.
void TransactionController::onRequestFinished(int, int) { dequeueAndScheduleNext(); }

void TransactionController::dequeueAndScheduleNext() {
    dequeueTransaction();
    if (head) fetchUrl(head);
}

void TransactionController::dequeueTransaction() {
    if (!head) return;
    Transaction* t = head;
    head = t->next;
    // Otherwise tail would still point at the deleted entry.
    if (!head) tail = nullptr;
    delete t;
}

void TransactionController::resendTransaction() {
    unschedule("resendTransaction");
    // A head in flight is left alone so that it is not sent twice.
    if (head && !head->inFlight) fetchUrl(head);
}

void TransactionController::resendTransaction(float) { resendTransaction(); }
