#include "host/HostOptions.h"

#include <cstdlib>

namespace {

bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == nullptr || *end != '\0' || !(value >= 0.0) || value > 86400.0) {
        return false;
    }
    out = value;
    return true;
}

bool parseFrame(const std::string& text, float& w, float& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    const std::string widthText = text.substr(0, x);
    const std::string heightText = text.substr(x + 1);
    if (widthText.empty() || heightText.empty()) {
        return false;
    }
    char* end = nullptr;
    const long width = std::strtol(widthText.c_str(), &end, 10);
    if (*end != '\0') {
        return false;
    }
    const long height = std::strtol(heightText.c_str(), &end, 10);
    if (*end != '\0' || width < 16 || height < 16 || width > 16384 || height > 16384) {
        return false;
    }
    w = static_cast<float>(width);
    h = static_cast<float>(height);
    return true;
}

}  // namespace

std::string hostUsage() {
    return "Usage: zuze_host [options]\n"
           "Runs the game library headless in real time: launch, splash, hub.\n"
           "With no option it runs for 3 seconds, then prints the node tree and a summary.\n"
           "\n"
           "Options:\n"
           "  --headless SECONDS        run that long, then exit 0 (default 3)\n"
           "  --background-at SECONDS   send the app to the background at that time\n"
           "  --foreground-at SECONDS   bring it back to the foreground at that time\n"
           "  --background SECONDS_AWAY go to the background 1 s after launch and return\n"
           "                            SECONDS_AWAY later (the run is extended to fit)\n"
           "  --tree                    print the running scene's node tree at the end\n"
           "  --bridge-log              print every bridge call as it is made\n"
           "  --frame WxH               frame size in pixels (default 1080x1920)\n"
           "  --writable DIR            writable directory (default: the user's data\n"
           "                            directory, $XDG_DATA_HOME/zuze or ~/.local/share/zuze)\n"
           "  --assets DIR              packaged-asset root (default: the repository's assets/)\n"
           "  --stats-server URL        base address of the stats server (default: none, or\n"
           "                            $ZUZE_STATS_SERVER)\n"
           "  --user-server URL         base address of the user server (default: none, or\n"
           "                            $ZUZE_USER_SERVER)\n"
           "  --quiet                   no summary\n"
           "  --help                    this text\n";
}

bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error) {
    bool sawAny = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        sawAny = true;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            if (!value(v) || !parseSeconds(v, options.headlessSeconds)) {
                error = error.empty() ? "--headless takes a number of seconds" : error;
                return false;
            }
        } else if (arg == "--background-at") {
            if (!value(v) || !parseSeconds(v, options.backgroundAt)) {
                error = error.empty() ? "--background-at takes a number of seconds" : error;
                return false;
            }
        } else if (arg == "--foreground-at") {
            if (!value(v) || !parseSeconds(v, options.foregroundAt)) {
                error = error.empty() ? "--foreground-at takes a number of seconds" : error;
                return false;
            }
        } else if (arg == "--background") {
            double away = 0.0;
            if (!value(v) || !parseSeconds(v, away)) {
                error = error.empty() ? "--background takes a number of seconds" : error;
                return false;
            }
            options.backgroundAt = 1.0;
            options.foregroundAt = 1.0 + away;
        } else if (arg == "--tree") {
            options.printTree = true;
        } else if (arg == "--bridge-log") {
            options.bridgeLog = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--frame") {
            if (!value(v) || !parseFrame(v, options.frameWidth, options.frameHeight)) {
                error = error.empty() ? "--frame takes WIDTHxHEIGHT, e.g. 1080x1920" : error;
                return false;
            }
        } else if (arg == "--writable") {
            if (!value(options.writableDir)) {
                return false;
            }
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) {
                return false;
            }
        } else if (arg == "--stats-server") {
            if (!value(options.statsServer)) {
                return false;
            }
        } else if (arg == "--user-server") {
            if (!value(options.userServer)) {
                return false;
            }
        } else {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    if (!sawAny) {
        options.printTree = true;
    }
    if (options.foregroundAt >= 0.0 && options.backgroundAt < 0.0) {
        error = "--foreground-at needs --background-at";
        return false;
    }
    if (options.foregroundAt >= 0.0 && options.foregroundAt < options.backgroundAt) {
        error = "--foreground-at must not come before --background-at";
        return false;
    }
    // The run lasts long enough for the planned return and a few frames
    // after it.
    if (options.foregroundAt >= 0.0 && options.headlessSeconds < options.foregroundAt + 1.0) {
        options.headlessSeconds = options.foregroundAt + 1.0;
    } else if (options.backgroundAt >= 0.0 && options.headlessSeconds < options.backgroundAt + 0.5) {
        options.headlessSeconds = options.backgroundAt + 0.5;
    }
    return true;
}
