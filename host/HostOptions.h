#pragma once
// Command-line options of the desktop host.

#include <string>
#include <utility>
#include <vector>

struct HostOptions {
    enum class Display { AUTO, WINDOW, HEADLESS };

    float frameWidth = 1080.f;
    float frameHeight = 1920.f;
    std::string writableDir;   // "" = the engine's default (user data directory)
    std::string assetsDir;     // "" = the repository's assets/
    bool fresh = false;        // start from a new, empty writable directory
    // AUTO: a window when there is a display, headless otherwise.
    Display display = Display::AUTO;
    double headlessSeconds = 3.0;  // how long a headless run lasts
    double runSeconds = -1.0;      // ends any run after that long; < 0 = never
    float windowScale = 0.f;       // 0 = fit the frame to the display
    // Frames written to PNG: seconds after launch, file.
    std::vector<std::pair<double, std::string>> screenshots;
    int popup = 0;             // a popup type to open on the hub once it is up; 0 = none
    // Nodes whose place on the frame is printed once each stops moving, and
    // again once it is gone, for scripts that click them.
    std::vector<std::string> where;
    // A directory that gets a picture of the frame at each of those reports
    // and at each change of screen ("" = none).
    std::string stepPictures;
    double backgroundAt = -1.0;  // seconds after launch; < 0 = never
    double foregroundAt = -1.0;
    bool printTree = false;
    bool bridgeLog = false;
    bool quiet = false;
    bool silent = false;  // no sound device, even where there is one
    std::string statsServer;
    std::string userServer;
    // What the host's bridge answers in place of the Java side.
    bool offline = false;
    std::string bonusTime;     // "" = the bridge's own
    std::string quizFlags;
    std::string profileName;
    // Experiment variants the player is put in once the library has chosen
    // its own at launch: name, variant.
    std::vector<std::pair<std::string, int>> variants;
    // The seed of the program's random numbers, so that the same clicks
    // play the same games (dice plans, opponents' delays); < 0 = a new one
    // each run.
    long long seed = -1;
    // How the store answers a purchase.
    enum class Purchases { OK, FAIL, CANCEL };
    Purchases purchases = Purchases::OK;
    // How the accounts answer a sign-in.
    enum class SignIn { OK, FAIL, CANCEL };
    SignIn signIn = SignIn::OK;
    std::string scene;         // a screen to open once the hub is up ("" = none; "list" names them)
    // A daily quiz text to deliver in place of the packaged sample ("" = the sample).
    std::string dailyQuiz;
    // The player's language, for the hub and any scene ("" = the stored one).
    std::string language;
    // The screen atlas: every screen in every language drawn into this
    // directory with its gallery ("" = a normal run).
    std::string atlasDir;
    std::vector<std::string> atlasLanguages;  // empty = all twelve
    std::string atlasOnly;                    // a regular expression of screen names
    std::string atlasAllow;                   // the allow-list file
    bool help = false;
    // What the options leave in doubt without being wrong (an experiment
    // this build does not know), said before the run.
    std::vector<std::string> warnings;
};

// Parses argv; on a bad option returns false with a message in error.
bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error);

// The text of --help.
std::string hostUsage();
