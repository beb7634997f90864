#pragma once
// Command-line options of the desktop host.

#include <string>
#include <vector>

struct HostOptions {
    float frameWidth = 1080.f;
    float frameHeight = 1920.f;
    std::string writableDir;   // "" = the engine's default (user data directory)
    std::string assetsDir;     // "" = the repository's assets/
    double headlessSeconds = 3.0;
    double backgroundAt = -1.0;  // seconds after launch; < 0 = never
    double foregroundAt = -1.0;
    bool printTree = false;
    bool bridgeLog = false;
    bool quiet = false;
    std::string statsServer;
    std::string userServer;
    bool help = false;
};

// Parses argv; on a bad option returns false with a message in error.
bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error);

// The text of --help.
std::string hostUsage();
