#pragma once
// Screens the host can open straight after the hub (--scene), for looking at
// and playing a screen that the hub cannot reach yet. One entry a screen.

#include <functional>
#include <string>
#include <vector>

#include "popups/PopUpOwners.h"

namespace engine {
class Node;
class Scene;
}

struct HostScreen {
    const char* name;
    const char* what;
    // A new autoreleased scene in the language ("" = the stored one).
    engine::Scene* (*make)(const std::string& language);
    // The kind of popup owner the screen is: the popups that usually open
    // on that kind are shown on it.
    eScreenType owner = eScreenType_None;
    // Seconds of play the atlas lets pass beyond a screen's entrance before
    // it draws the screen (a question whose options grow in after its
    // announcement).
    float settle = 0.f;
    // Puts back what make set in the store for this screen alone (a
    // returning player's tutorials done), so that the screens drawn after
    // it in one run start from the state they would have had without it.
    void (*leave)() = nullptr;
    // What a player does once the screen has settled, for a row that shows
    // the board in play (a hint taken, a unit placed): taps on the frame
    // clock, `wait` letting that many seconds of frames pass.
    void (*play)(engine::Node* root, const std::function<void(float seconds)>& wait) = nullptr;
    // What make works out for the row alone and no player's tap does
    // (which puzzle of the list the row opens at), done ahead by a caller
    // that times the opening; make works it out itself when it was not.
    void (*ready)(const std::string& language) = nullptr;
};

const std::vector<HostScreen>& hostScreens();

// A popup a game opens through its own popup manager, in its own colours,
// over one of the screens above (by name): its type in that manager.
struct HostGamePopUp {
    const char* screen;
    int type;
    const char* what;
    // Seconds it takes beyond a popup's slide to come to rest (a level-up's
    // count to the new level and its button rising).
    float settle = 0.f;
};
const std::vector<HostGamePopUp>& hostGamePopUps();
// Asks the popup manager of the game screen under root for popup `type`, as
// the screen itself asks; false when the screen has no manager of its own.
bool openHostGamePopUp(engine::Node* root, int type);
// The popup the game screen's own manager under root shows now, or null.
engine::Node* hostGamePopUpShown(engine::Node* root);
// Closes it at once, for the next popup of the same screen.
void closeHostGamePopUp(engine::Node* root);
// What --scene list prints: a heading, then one line a screen, its name in a
// column as wide as the longest name and what it shows after.
std::string sceneListText();
// Makes `language` the player's language (store and global), as the
// language popup does; a name that is not one of the twelve is ignored.
void useHostLanguage(const std::string& language);
// The daily quiz text --scene daily-quiz delivers ("" = the packaged
// sample of the language).
void setHostDailyQuizFile(const std::string& path);
// How the host hands the daily quiz to the library: the program installs
// its call of the JNI entry point the Java side uses; without one the
// texts are handed over as that entry point does.
void setHostDailyQuizDelivery(void (*deliver)(const std::string& text, const std::string& id, const std::string& url));
// The screen of that name, or null.
const HostScreen* findHostScreen(const std::string& name);
// Nodes the host names for scripts where a screen leaves them unnamed:
// "WordSearchWord<k>From" and "WordSearchWord<k>To", the tiles under the
// first and last letters of the k-th word of a word-search board while the
// player can find it. Null for other names.
engine::Node* findHostNamedNode(engine::Node* root, const std::string& name);
