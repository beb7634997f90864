// The client checks the server's certificate: an HTTPS server on 127.0.0.1
// with a self-signed certificate (made here, so nothing is committed) must
// be refused before any request reaches it.
#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/base/EngineThread.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/network/HttpClient.h"
#include "tests/support/Patience.h"

using namespace engine;

namespace {

// A fresh P-256 key and a certificate for "127.0.0.1" signed by that key.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // A failed allocation leaves early with one pointer possibly set; ok() then reports false
        // and the destructor still frees what exists, since both OpenSSL free calls accept null.
        if (!key || !cert) return;
        // X.509 counts versions from zero, so 2 means version 3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Offsets are in seconds from now: valid from an hour ago until a day ahead, so the dates
        // give the client no reason to refuse.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equals subject and the key signs its own certificate, so no outside authority
        // vouches for it.
        X509_set_issuer_name(cert, name);
        // X509_sign returns the signature's size, or 0 on failure; dropping the certificate then
        // makes ok() false.
        if (X509_sign(cert, key, EVP_sha256()) <= 0) {
            X509_free(cert);
            cert = nullptr;
        }
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    bool ok() const { return key && cert; }
};

class HttpTlsTest : public ::testing::Test {
protected:
    void SetUp() override { resetAllServices(); }
    void TearDown() override {
        HttpClient::destroyInstance();
        drainEngineThreadQueue();
        resetAllServices();
    }
};

TEST_F(HttpTlsTest, SelfSignedServerIsRefused) {
    SelfSigned identity;
    ASSERT_TRUE(identity.ok());
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    // Atomic because the handler runs on the server's threads while the test reads the count on
    // its own.
    std::atomic<int> served{0};
    server.Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("world", "text/plain");
    });
    // Bound before the thread starts, because the URL below needs the port the system picked.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    bool called = false;
    // code and succeed start at values the checks below reject, so untouched variables cannot
    // pass.
    long code = 0;
    bool succeed = true;
    std::string error;
    std::string body;
    auto* request = new HttpRequest();
    request->setUrl("https://127.0.0.1:" + std::to_string(port) + "/hello");
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
        called = true;
        code = response->getResponseCode();
        succeed = response->isSucceed();
        error = response->getErrorBuffer();
        body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    });
    HttpClient::getInstance()->send(request);
    request->release();

    for (int polls = 0; !called && polls < engine::test::patientPolls(std::chrono::milliseconds(2)); ++polls) {
        drainEngineThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // listen_after_bind() blocks until stop(), so stopping comes before joining. Both precede the
    // assertions: a failed ASSERT returns at once, and destroying a thread still joinable would
    // end the whole process.
    server.stop();
    serving.join();

    ASSERT_TRUE(called);
    EXPECT_EQ(code, -1);
    EXPECT_FALSE(succeed);
    EXPECT_TRUE(body.empty());
    // The failure is the certificate check, not a broken connection.
    EXPECT_NE(error.find("certificate"), std::string::npos) << error;
    // The handler never ran: the handshake failed before any HTTP request was read.
    EXPECT_EQ(served.load(), 0);
}

}  // namespace
