#include "platform/FacebookCustomInterface.h"

// Signed out, with empty lists: every query answers false or empty, and no
// callback is called.

bool FacebookCustomInterface::_customisLoggedin() { return m_service != nullptr && m_service->isLoggedIn(); }
void FacebookCustomInterface::doLogin() {}
void FacebookCustomInterface::setHintsmessages(const std::string&, const std::string&) {}
void FacebookCustomInterface::getInvitableFriends(const Callback&, int, int) {}
void FacebookCustomInterface::isPendingRequestFecthed(const Callback&) {}
void FacebookCustomInterface::onFetchRequest() {}
void FacebookCustomInterface::getRequestableFriends(const Callback&, int, int) {}
void FacebookCustomInterface::askForHint(const Callback&, const Callback&,
                                         const std::vector<std::string>&, const std::string&,
                                         const std::string&) {}
void FacebookCustomInterface::sendHint(const Callback&, const Callback&,
                                       const std::vector<std::string>&, const std::string&,
                                       const std::string&) {}
void FacebookCustomInterface::inviteFriend(const Callback&, const Callback&,
                                           const std::vector<std::string>&, const std::string&,
                                           const std::string&, const std::vector<std::string>&) {}
void FacebookCustomInterface::getPendingRequests(const Callback&) {}
void FacebookCustomInterface::deleteRequest(const Callback&, const std::string&) {}
void FacebookCustomInterface::getUserInfo(int) {}
void FacebookCustomInterface::requestPermissions() {}
void FacebookCustomInterface::onInviteFriendsWithInviteIdsResult(bool, const std::string&) {}
void FacebookCustomInterface::onLogin(bool, const std::string&) {}
void FacebookCustomInterface::onPermission(bool, const std::string&) {}
void FacebookCustomInterface::onAPI(const std::string&, const std::string&) {}
bool FacebookCustomInterface::checkPermissions(const std::string&) { return false; }
void FacebookCustomInterface::filterRequestableFriends(const std::string&) {}
std::string FacebookCustomInterface::getPictureUrlOfRequestableFriend(const std::string&) {
    return std::string();
}
std::vector<std::string> FacebookCustomInterface::getPermissionsList() { return {}; }
std::string FacebookCustomInterface::jsonTOstring(const rapidjson::Document&) {
    return std::string();
}
void FacebookCustomInterface::searchList(const Callback&, const std::string&, const std::string&) {}
void FacebookCustomInterface::getFullList() {}
std::string FacebookCustomInterface::shrinkList(const std::string&) { return std::string(); }
void FacebookCustomInterface::onSharedCancel() {}
void FacebookCustomInterface::onSharedFailed(const std::string&) {}
void FacebookCustomInterface::onSharedSuccess(const std::string&) {}
void FacebookCustomInterface::onFetchFriends(bool, const std::string&) {}
void FacebookCustomInterface::onInviteFriendsResult(bool, const std::string&) {}

void FacebookCustomInterface::setCallBackToNull() {
    m_callback = nullptr;
}
