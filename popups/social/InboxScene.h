#pragma once
// The inbox: a screen of its own, opened from the hub, listing the player's
// pending social requests (a friend asks for a hint, a friend invites the
// player, a friend sent a hint, a friend accepted the player's invite), one
// row each with an ACCEPT button. Accepting answers the request through the
// social facade, deletes it and grants what its type is worth, once per
// request id: the redeemed ids are kept in the store. Signed out, the
// screen shows a message and a sign-in button. It returns to the hub on
// the back key, its back button, or when the connection is lost.
//
// A request's worth follows its "type" as the service reports it, never
// the message text, which is only shown.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/EventKeyboard.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine

class CMenuItemImage;

namespace social {

enum class RequestType { AskForHint, Invite, HintSent, InviteAccepted };
// The type of a request as the service names it; false for a name it does
// not know.
bool requestTypeFromName(const std::string& name, RequestType& out);
// Whether this request id was redeemed already, and marking it so. The
// store keeps the latest kKeptRedeemedIds ids.
constexpr std::size_t kKeptRedeemedIds = 200;
bool isRedeemed(const std::string& requestId);
void markRedeemed(const std::string& requestId);

// A pending request as the inbox shows it.
struct PendingRequest {
    std::string id;
    std::string fromId;
    RequestType type;
    std::string message;  // the request's own text, or its type's
};
// The requests of the service's pending-requests text (an array of
// {"id", "type", "from": {"id"}, "message"}). An entry of an unknown type,
// with an id or a sender that is not a plain id, or of any other shape is
// skipped; a text that is not an array sets `parsed` false and has none.
std::vector<PendingRequest> parsePendingRequests(const std::string& text, bool& parsed);

}  // namespace social

class InboxObject : public engine::ui::Widget {
public:
    // The side of the square a friend's picture (or its stand-in) fills.
    static constexpr float kPictureSide = 68.f;
    InboxObject(const std::string& message, const std::string& friendId, const std::string& requestId,
                social::RequestType type);
    ~InboxObject() override;

    void onButtonPressed(engine::Ref* sender);
    // The facade's answers.
    void onSendHintSuccess();
    void falseFromFacebookForsendHint();
    void requestDeletedSuccess();
    // Pays the request's reward once, its id marked redeemed in the same
    // commit, before the service is asked to delete it.
    void redeem();
    void downloadProfilePic(const std::string& url, const std::string& friendId);

    bool isBusy() const { return m_bBusy; }
    const std::string& getRequestId() const { return m_strRequestId; }

private:
    // Wraps a facade callback so that it does nothing once the row is gone.
    std::function<void()> guarded(void (InboxObject::*method)());

    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Label* m_pMessage = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::MenuItem* m_pAcceptButton = nullptr;
    std::string m_strFriendId;
    std::string m_strRequestId;
    social::RequestType m_eType;
    bool m_bBusy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class InboxLayer : public engine::Layer {
public:
    InboxLayer();
    ~InboxLayer() override;

    void onExitTransitionDidStart() override;
    void onKeyPressed(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    void ShowNoFriendsMessage();
    void OnUpdateFrame(float dt);
    void OnInviteButtonPressed();
    void OnAllButtonPressed() { showFriends(); }
    void showFriends();
    void getFriendsList();
    void ShowNames();
    void goBackToMenu();
    void OnChallengeButtonPressed() {}
    void OnHintButtonPressed() {}
    float getRespectiveHeight(float y) const;

    engine::ui::ListView* getRequestList() const { return m_pRequestList; }

private:
    std::function<void()> guarded(void (InboxLayer::*method)());
    void fetchRequests();
    // Builds up to `count` of the rows still to build, in order.
    void buildRows(std::size_t count);
    // About a screenful of rows.
    static constexpr std::size_t kRowsAtOnce = 8;
    std::deque<social::PendingRequest> m_rowsToBuild;

    engine::ui::ListView* m_pRequestList = nullptr;
    engine::Label* m_pMessageLabel = nullptr;
    CMenuItemImage* m_pSignInButton = nullptr;
    engine::Menu* m_pSignInMenu = nullptr;
    bool m_bConnectionWatch = true;
    bool m_bLeaving = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class InboxScene : public engine::Scene {
public:
    static InboxScene* create();
    InboxScene();
    InboxLayer* getLayer() const { return m_pLayer; }

private:
    InboxLayer* m_pLayer = nullptr;
};
