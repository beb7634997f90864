/*
 * Pins down a social facade that stays signed out: login changes nothing, queries return empty
 * results and callbacks are not run. The tests pass plausible input, including results reported as
 * successful, so the empty replies cannot be put down to bad arguments. They share one singleton
 * and read its public fields directly; m_callback is the one field they write.
 */
#include "engine/json/Json.h"
#include "platform/FacebookCustomInterface.h"

#include <memory>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

class FacebookFacadeTest : public engine::test::EngineTest {};

TEST_F(FacebookFacadeTest, AlwaysSignedOutWithEmptyLists) {
    FacebookCustomInterface* f = FacebookCustomInterface::getInstance();
    EXPECT_EQ(f, FacebookCustomInterface::getInstance());
    EXPECT_FALSE(f->_customisLoggedin());
    f->doLogin();
    EXPECT_FALSE(f->_customisLoggedin());
    EXPECT_FALSE(f->m_bRequestsFetched);
    EXPECT_EQ(f->m_iInvitableFriendsCount, 0);
    EXPECT_EQ(f->m_iRequestableFriendsCount, 0);
    EXPECT_EQ(f->m_strInvitableFriends, "");
    EXPECT_EQ(f->m_strRequestableFriends, "");
    EXPECT_EQ(f->m_strPendingRequests, "");
    for (const char* permission : {"user_friends", "email", ""}) {
        EXPECT_FALSE(f->checkPermissions(permission)) << permission;
    }
    EXPECT_EQ(f->shrinkList("[\"a\",\"b\"]"), "");
    rapidjson::Document doc;
    // The document must really hold data, so that the empty text below is the facade's answer and
    // not the result of an empty input.
    ASSERT_TRUE(engine::json::parse(doc, "{\"data\":[{\"id\":\"1\"}]}"));
    EXPECT_EQ(f->jsonTOstring(doc), "");
    EXPECT_EQ(f->getPictureUrlOfRequestableFriend("1"), "");
    EXPECT_TRUE(f->getPermissionsList().empty());
}

TEST_F(FacebookFacadeTest, NoCallbackIsEverCalled) {
    FacebookCustomInterface* f = FacebookCustomInterface::getInstance();
    int called = 0;
    auto cb = [&called] { ++called; };
    f->getInvitableFriends(cb, 50, 50);
    f->getRequestableFriends(cb, 50, 50);
    f->isPendingRequestFecthed(cb);
    f->askForHint(cb, cb, {"1", "2"}, "a", "b");
    f->sendHint(cb, cb, {"1"}, "a", "b");
    f->inviteFriend(cb, cb, {"1"}, "a", "b", {"x"});
    f->getPendingRequests(cb);
    f->deleteRequest(cb, "r1");
    f->searchList(cb, "a", "b");
    // These handlers receive success here, yet must neither run a callback nor change the
    // signed-in state.
    f->onInviteFriendsWithInviteIdsResult(true, "1,2");
    f->onLogin(true, "token");
    f->onFetchFriends(true, "[]");
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(f->_customisLoggedin());
}

TEST_F(FacebookFacadeTest, SetCallBackToNullClearsAStoredCallback) {
    FacebookCustomInterface* f = FacebookCustomInterface::getInstance();
    f->setCallBackToNull();  // nothing stored: harmless
    EXPECT_FALSE(f->m_callback);
    bool destroyed = false;
    struct Flag {
        bool* p = nullptr;
        ~Flag() {
            if (p) *p = true;
        }
    };
    auto flag = std::make_shared<Flag>();
    flag->p = &destroyed;
    // The lambda holds its own shared_ptr copy. After flag.reset() it is the sole owner, so
    // destroyed turns true exactly when the stored callback is released.
    f->m_callback = [flag] {};
    flag.reset();
    EXPECT_FALSE(destroyed);
    f->setCallBackToNull();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(f->m_callback);
}

}  // namespace
