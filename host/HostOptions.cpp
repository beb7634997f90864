/*
 * Turns the command line into a HostOptions and holds the help text that describes it.
 * parseHostOptions walks the arguments once, handing numbers, frame sizes and three-way answers to
 * small helpers that write their result only on success. Rules that join several options are
 * checked after the walk, so the order in which the options were typed does not matter to them.
 * The first problem found ends the parse with a message in error, while an unknown experiment name
 * merely adds a warning.
 */
#include "host/HostOptions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "backend/ExperimentController.h"
#include "base/LanguageNames.h"
#include "engine/2d/Image.h"

namespace {

// Reads the whole text as a number from 0 to 86400 and leaves out untouched when it refuses. For
// example "1.5" gives 1.5, while "2s" is refused because strtod stops at the "s" and not at the
// end of the text. It also serves as the plain number parser for --scale, which then applies a
// narrower range.
bool parseSeconds(const std::string& text, double& out) {
    // strtod would read an empty text as 0 with end at the terminator, which the checks below
    // would accept.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as a negated comparison so that "nan", which strtod accepts, is refused too: no
    // comparison with NaN is true. "inf" fails the upper limit, and a negative number such as "-1"
    // fails the lower one.
    if (end == nullptr || *end != '\0' || !(value >= 0.0) || value > 86400.0) {
        return false;
    }
    out = value;
    return true;
}

// Splits the text at the first "x" or "X" and reads both halves as whole decimal numbers:
// "540x960" gives 540 and 960. The caller's w and h are written last, after every check has
// passed, so a refused size leaves the earlier frame as it was.
bool parseFrame(const std::string& text, float& w, float& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    const std::string widthText = text.substr(0, x);
    const std::string heightText = text.substr(x + 1);
    // An empty half would be read by strtol as 0 with nothing left over, so "x960" and "540x" are
    // turned away here.
    if (widthText.empty() || heightText.empty()) {
        return false;
    }
    char* end = nullptr;
    const long width = std::strtol(widthText.c_str(), &end, 10);
    if (*end != '\0') {
        return false;
    }
    const long height = std::strtol(heightText.c_str(), &end, 10);
    // A second "x" ends up in the height half, so "10x20x30" fails on the leftover text. Numbers
    // too large for a long come back from strtol as its limits and so fall outside the range as
    // well. The range is checked before the two sides are passed on as a picture size.
    if (*end != '\0' || width < 16 || height < 16 || width > 16384 || height > 16384) {
        return false;
    }
    // Each frame is drawn into memory: no larger than a picture may be.
    if (!engine::Image::isAcceptableSize(width, height)) {
        return false;
    }
    // Sides of at most 16384 are represented exactly by a float, so nothing is rounded here.
    w = static_cast<float>(width);
    h = static_cast<float>(height);
    return true;
}

// "ok", "fail" or "cancel" as the answer of a stand-in that answers one of
// the three; false, and `out` as it was, for any other text.
template <typename Answer>
bool oneOfThreeAnswers(const std::string& text, Answer& out) {
    // The comparison is exact, so "OK" or "Fail" is refused. Any enum with the members OK, FAIL
    // and CANCEL fits, which lets the purchase and the sign-in options share this code although
    // their types differ.
    if (text == "ok") out = Answer::OK;
    else if (text == "fail") out = Answer::FAIL;
    else if (text == "cancel") out = Answer::CANCEL;
    else return false;
    return true;
}

}  // namespace

// The adjacent literals join into one string, with the line breaks written out. The names, ranges
// and defaults in it are typed by hand, not taken from the parser or from HostOptions, so a change
// to an option there has to be repeated here.
std::string hostUsage() {
    return "Usage: zuze_host [options]\n"
           "Runs the game library on the desktop: launch, splash, hub, and whatever the\n"
           "player opens from there. With a display (DISPLAY or WAYLAND_DISPLAY set) it\n"
           "opens a window until the window is closed; without one it runs headless for\n"
           "3 seconds. The game steps 1/60 s a frame (or the frame interval the game\n"
           "asks for), catching up a few frames at most after a slow one.\n"
           "\n"
           "In the window: a mouse press, drag and release are a finger on the screen;\n"
           "Escape and Backspace are the phone's back key; the arrow keys, the space bar\n"
           "and Enter press the retro consoles' keys (arrows, Rotate or action, Start);\n"
           "a click on a text box (a name, a search) gives it the keyboard: typing,\n"
           "Backspace and Enter (done) then go to the box;\n"
           "closing the window sends the app to the background (as swiping it away on a\n"
           "phone does) and ends the run.\n"
           "\n"
           "Display and run:\n"
           "  --window                  open a window (an error without a display)\n"
           "  --headless SECONDS        no window; run that many seconds of frames, then exit 0\n"
           "  --seconds SECONDS         end the run (window or headless) after that long\n"
           "  --scale FACTOR            window size as a factor of the frame size\n"
           "                            (default: the frame fitted to the display)\n"
           "  --frame WxH               frame size in pixels (default 1080x1920)\n"
           "  --screenshot SECONDS=FILE write the frame as a PNG at that time after launch;\n"
           "                            repeatable, windowed or headless\n"
           "  --background-at SECONDS   send the app to the background at that time\n"
           "  --foreground-at SECONDS   bring it back to the foreground at that time\n"
           "  --background SECONDS_AWAY go to the background 1 s after launch and return\n"
           "                            SECONDS_AWAY later (the run is extended to fit)\n"
           "\n"
           "Files and servers:\n"
           "  --writable DIR            writable directory (default: the user's data\n"
           "                            directory, $XDG_DATA_HOME/zuze or ~/.local/share/zuze)\n"
           "  --fresh                   start from a new, empty writable directory (a first\n"
           "                            launch); the summary says where it is\n"
           "  --assets DIR              packaged-asset root (default: the repository's assets/);\n"
           "                            it must exist and hold the assets\n"
           "  --stats-server URL        base address of the stats server (default: none, or\n"
           "                            $ZUZE_STATS_SERVER)\n"
           "  --user-server URL         base address of the user server (default: none, or\n"
           "                            $ZUZE_USER_SERVER)\n"
           "  --scene SCREEN            open that screen once the hub is up, for a screen the\n"
           "                            hub cannot reach yet (quest: the word-hunt quest);\n"
           "                            --scene list names them\n"
           "  --daily-quiz FILE         the daily quiz text --scene daily-quiz delivers (default:\n"
           "                            the packaged sample of the language, DailyQuiz/)\n"
           "  --language NAME           the player's language, for the hub and any --scene\n"
           "                            (one of the twelve, in any letter case: ENGLISH,\n"
           "                            hindi, ...); on a first launch it is taken as the\n"
           "                            player's choice, which the language popup shows\n"
           "  --popup TYPE              open popup TYPE (1 to 66) on the hub once it is up\n"
           "                            (not with --scene)\n"
           "  --where NAME              print where the node of that name (or the button\n"
           "                            with that caption) is on the frame once it shows and\n"
           "                            stops moving, and again once it is gone; repeatable\n"
           "                            (for scripted clicks; the host also says when the\n"
           "                            hub starts and stops taking taps)\n"
           "  --step-pictures DIR       write the frame to DIR/NNN-what.png at each of those\n"
           "                            reports\n"
           "\n"
           "The Java side: the host's bridge answers in its place. Ads, sharing and\n"
           "analytics are recorded and answered as a phone without them would (no ad\n"
           "ready). It answers:\n"
           "  purchases                 as the store on a test device: coin packs at ₹80.00,\n"
           "                            ₹160.00 and ₹240.00; 1.5 s after a pack is\n"
           "                            bought, the purchase succeeds through the library's\n"
           "                            JNI entry point (a JVM is started for it);\n"
           "                            --purchases ok (the default) answers so,\n"
           "                            --purchases fail answers a failure after 1.5 s,\n"
           "                            --purchases cancel a failure after 0.5 s, as when\n"
           "                            the player closes the payment sheet\n"
           "  sign-in                   as a phone with a test account, not signed in at\n"
           "                            first: 1.5 s after a sign-in is asked for (the games\n"
           "                            service, through the library's JNI entry points;\n"
           "                            the social network's login, which then has no\n"
           "                            friends and no requests), the player is signed in;\n"
           "                            --sign-in ok (the default) answers so,\n"
           "                            --sign-in fail answers a refusal after 1.5 s,\n"
           "                            --sign-in cancel a refusal after 0.5 s, as when the\n"
           "                            player closes the account sheet\n"
           "  network                   online; --offline makes it answer offline\n"
           "  bonus time                \"0_4_5\" (hint claim every 4 hours, 5 hints a video);\n"
           "                            --bonus-time TEXT answers TEXT instead\n"
           "  quiz flags                \"01111111111\" (daily quiz on in every language);\n"
           "                            --quiz-flags TEXT answers TEXT instead\n"
           "  profile name              \"Guest\"; --profile-name NAME answers NAME instead\n"
           "  random numbers            new each run; --seed N starts them from N, so the\n"
           "                            same clicks play the same games (dice, opponents)\n"
           "  experiments               the library's own variants; --variant NAME=N puts\n"
           "                            the player in variant N of experiment NAME instead\n"
           "                            (repeatable; e.g. zandri_reward_video_coin=0 gives\n"
           "                            the coin store its three packs)\n"
           "  daily challenge rewards   \"6_3\"; referral rewards 1000 coins, 25 hints\n"
           "\n"
           "The screen atlas:\n"
           "  --atlas DIR               draw every screen the host can open (the hub, each\n"
           "                            --scene, each game's home screen, each popup on the\n"
           "                            screen it usually opens on) in each language into\n"
           "                            DIR, one PNG each, check their texts and nodes, write\n"
           "                            the gallery DIR/index.html and exit: 0 when no\n"
           "                            problem is left, 1 when one is (frame 540x960 unless\n"
           "                            --frame is given; a fresh writable directory unless\n"
           "                            --writable is given)\n"
           "  --languages L,...         only these languages (default: all twelve)\n"
           "  --only REGEX              only the screens whose names match\n"
           "  --allow FILE              the allow-list of problems that are right as they are\n"
           "\n"
           "Output:\n"
           "  --tree                    print the running scene's node tree at the end\n"
           "  --bridge-log              print every bridge call as it is made\n"
           "  --quiet                   no summary\n"
           "  --silent                  play no sound (without a sound device the host runs\n"
           "                            silent anyway, and says so)\n"
           "  --help                    this text\n";
}

// Expects error to be empty on entry, because several branches keep a message that is already
// there in place of their own. On false, options may already hold the values of the arguments
// before the bad one, so the caller should not run with it. When an option that holds a single
// value is given twice, the later one wins; screenshots, watched names, variants and atlas
// languages add up instead.
bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error) {
    bool sawAny = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one and moves i onto it, so the loop does not read
        // the value as an option of its own. On failure i and out stay as they were and error
        // names the option. A value with a single dash, such as "-1", is let through here and left
        // to the option's own range check.
        auto value = [&](std::string& out) {
            // An option right after is not a value: "--where --language HINDI"
            // would otherwise watch for "--language" and lose the language.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        sawAny = true;
        if (arg == "--help" || arg == "-h") {
            // Help does not stop the walk: a bad option after it still makes the parse fail.
            options.help = true;
        } else if (arg == "--headless") {
            if (!value(v) || !parseSeconds(v, options.headlessSeconds)) {
                // If the value was missing, value has already set a message saying so, and that
                // one is kept. The text here is for a value that was present but not usable. The
                // other branches with this pattern work the same way.
                error = error.empty() ? "--headless takes a number of seconds" : error;
                return false;
            }
            options.display = HostOptions::Display::HEADLESS;
        } else if (arg == "--window") {
            options.display = HostOptions::Display::WINDOW;
        } else if (arg == "--seconds") {
            if (!value(v) || !parseSeconds(v, options.runSeconds)) {
                error = error.empty() ? "--seconds takes a number of seconds" : error;
                return false;
            }
        } else if (arg == "--scale") {
            double scale = 0.0;
            // The lower limit keeps 0 out, since a windowScale of 0 means that the frame is fitted
            // to the display.
            if (!value(v) || !parseSeconds(v, scale) || !(scale >= 0.05) || scale > 8.0) {
                error = error.empty() ? "--scale takes a factor from 0.05 to 8" : error;
                return false;
            }
            options.windowScale = static_cast<float>(scale);
        } else if (arg == "--screenshot") {
            // The value must be fetched before it is searched. When it is missing, eq becomes npos
            // and the test below stops at its first condition, before substr uses eq.
            const auto eq = value(v) ? v.find('=') : std::string::npos;
            double at = 0.0;
            // The split is at the first "=", so a file name may contain more of them. "2=hub.png"
            // gives the time 2 and the file hub.png; "=hub.png" fails on the empty time and "2="
            // on the empty file name.
            if (eq == std::string::npos || !parseSeconds(v.substr(0, eq), at) || eq + 1 >= v.size()) {
                error = error.empty() ? "--screenshot takes SECONDS=FILE, e.g. 2=hub.png" : error;
                return false;
            }
            options.screenshots.emplace_back(at, v.substr(eq + 1));
        } else if (arg == "--popup") {
            char* end = nullptr;
            const long type = value(v) ? std::strtol(v.c_str(), &end, 10) : 0;
            // The order of the tests matters: end is still null when no value was given, so it is
            // checked before it is read. The range is tested on the long, before the cast to int
            // could change a large number. "7x" is refused for the text left after the 7.
            if (v.empty() || end == nullptr || *end != '\0' || type < 1 || type > 66) {
                error = error.empty() ? "--popup takes a popup type from 1 to 66" : error;
                return false;
            }
            options.popup = static_cast<int>(type);
        } else if (arg == "--where") {
            if (!value(v)) {
                return false;
            }
            options.where.push_back(v);
        } else if (arg == "--step-pictures") {
            // Options that take free text write straight into their field; value leaves the field
            // alone when it fails.
            if (!value(options.stepPictures)) {
                return false;
            }
        } else if (arg == "--variant") {
            const auto eq = value(v) ? v.find('=') : std::string::npos;
            char* end = nullptr;
            // Without a "=" there is nothing to convert and end stays null. The test below
            // therefore looks at eq before it reads *end.
            const long variant = eq == std::string::npos ? -1 : std::strtol(v.c_str() + eq + 1, &end, 10);
            // The name and the number must both be there: "=3" fails with eq at 0 and "coin=" with
            // nothing after the sign. "coin=3" has eq at 4, and strtol starts at the character
            // after it.
            if (eq == std::string::npos || eq == 0 || eq + 1 >= v.size() || *end != '\0' || variant < 0 ||
                variant > 99) {
                error = "--variant takes EXPERIMENT=N with N from 0 to 99, e.g. zandri_reward_video_coin=0";
                return false;
            }
            const std::string experiment = v.substr(0, eq);
            // An unknown name is no error: the variant is stored as well, and the warning goes
            // into the list for the caller to show.
            if (!ExperimentController::isKnownExperiment(experiment)) {
                options.warnings.push_back("--variant " + v + ": no experiment called " + experiment +
                                           " in this build; it is set, and nothing reads it");
            }
            options.variants.emplace_back(experiment, static_cast<int>(variant));
        } else if (arg == "--purchases" || arg == "--sign-in") {
            // The option's own name picks the field, and the field's enum type picks the instance
            // of the template. A missing value counts as an unknown answer.
            const bool known = value(v) && (arg == "--purchases" ? oneOfThreeAnswers(v, options.purchases)
                                                                 : oneOfThreeAnswers(v, options.signIn));
            if (!known) {
                error = arg + " takes ok, fail or cancel";
                return false;
            }
        } else if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--bonus-time") {
            if (!value(options.bonusTime)) {
                return false;
            }
        } else if (arg == "--daily-quiz") {
            if (!value(options.dailyQuiz)) {
                return false;
            }
        } else if (arg == "--quiz-flags") {
            if (!value(options.quizFlags)) {
                return false;
            }
        } else if (arg == "--seed") {
            char* end = nullptr;
            // A long long can hold the whole accepted range, and numbers beyond its own limits are
            // clamped by strtoll and so refused below. The accepted range starts at 0 because a
            // negative seed in HostOptions means that none was given.
            const long long seed = value(v) ? std::strtoll(v.c_str(), &end, 10) : -1;
            if (v.empty() || end == nullptr || *end != '\0' || seed < 0 || seed > 4294967295LL) {
                error = error.empty() ? "--seed takes a number from 0 to 4294967295" : error;
                return false;
            }
            options.seed = seed;
        } else if (arg == "--profile-name") {
            if (!value(options.profileName)) {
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
            // Shorthand for the two options above, with the departure fixed at 1 second:
            // "--background 5" sets backgroundAt to 1 and foregroundAt to 6. The length of the run
            // is adjusted after the loop.
            options.backgroundAt = 1.0;
            options.foregroundAt = 1.0 + away;
        } else if (arg == "--tree") {
            options.printTree = true;
        } else if (arg == "--bridge-log") {
            options.bridgeLog = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--frame") {
            if (!value(v) || !parseFrame(v, options.frameWidth, options.frameHeight)) {
                error = error.empty() ? "--frame takes WIDTHxHEIGHT of at most 4096x4096 pixels, e.g. 1080x1920" : error;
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
        } else if (arg == "--scene") {
            if (!value(options.scene)) {
                return false;
            }
        } else if (arg == "--language") {
            if (!value(options.language)) {
                return false;
            }
            // The name is folded to upper case before it is looked up, so "hindi" is stored as
            // HINDI. The cast to unsigned char is needed because toupper is undefined for negative
            // values, which bytes outside ASCII have where char is signed.
            for (char& c : options.language) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (!isKnownLanguageName(options.language)) {
                std::string names;
                // The list in the message comes from the language table, so the names follow that
                // table.
                for (const std::string& name : allLanguageNames()) names += (names.empty() ? "" : ", ") + name;
                error = "--language takes one of the twelve languages: " + names;
                return false;
            }
        } else if (arg == "--atlas") {
            if (!value(options.atlasDir)) {
                return false;
            }
        } else if (arg == "--languages") {
            if (!value(v)) {
                return false;
            }
            std::size_t start = 0;
            // The condition allows start to equal the length, where substr still legally returns
            // an empty text. "HINDI,,TAMIL," therefore adds HINDI and TAMIL and skips the empty
            // pieces in the middle and at the end. Names are stored as typed, without the change
            // of case that --language makes.
            while (start <= v.size()) {
                const auto comma = v.find(',', start);
                const std::string name = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!name.empty()) options.atlasLanguages.push_back(name);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (arg == "--only") {
            if (!value(options.atlasOnly)) {
                return false;
            }
        } else if (arg == "--allow") {
            if (!value(options.atlasAllow)) {
                return false;
            }
        } else {
            // Arguments that are not options end here too, as the host takes none by position.
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    // A run with no arguments at all prints the node tree at its end. One option of any kind turns
    // this default off, and then --tree has to ask for it.
    if (!sawAny) {
        options.printTree = true;
    }
    // A popup of 0 means that none was asked for, and the accepted types start at 1.
    if (!options.scene.empty() && options.popup > 0) {
        error = "--popup opens a popup on the hub, --scene another screen: give one of them";
        return false;
    }
    // The atlas changes some defaults, and this waits until all arguments are read because --frame
    // and --writable may stand before or after --atlas.
    if (!options.atlasDir.empty()) {
        // The arguments are searched because the stored size cannot tell a default from the same
        // size typed by the user. A match is sure to be the option itself, since value refuses
        // anything that begins with "--".
        if (std::find(args.begin(), args.end(), "--frame") == args.end()) {
            options.frameWidth = 540.f;
            options.frameHeight = 960.f;
        }
        // Set only when no directory was named, so this default cannot trip the conflict check
        // between --fresh and --writable further down.
        if (options.writableDir.empty()) options.fresh = true;
        // Replaces whatever display was chosen, so an atlas run stays headless even with --window.
        options.display = HostOptions::Display::HEADLESS;
    } else if (!options.atlasLanguages.empty() || !options.atlasOnly.empty() || !options.atlasAllow.empty()) {
        error = "--languages, --only and --allow go with --atlas";
        return false;
    }
    // Comes after the atlas defaults, so it also catches an atlas run for which both options were
    // typed.
    if (options.fresh && !options.writableDir.empty()) {
        error = "--fresh makes its own writable directory; leave out --writable";
        return false;
    }
    // Both options write the same display field and the later one wins, so the field no longer
    // shows that both were given. The arguments themselves still do.
    if (std::find(args.begin(), args.end(), "--window") != args.end() &&
        std::find(args.begin(), args.end(), "--headless") != args.end()) {
        error = "--window and --headless exclude each other";
        return false;
    }
    // Both times start at -1 for "never", so a return without a departure shows as one value of at
    // least 0 beside a negative one.
    if (options.foregroundAt >= 0.0 && options.backgroundAt < 0.0) {
        error = "--foreground-at needs --background-at";
        return false;
    }
    // Equal times are allowed: the app may go to the background and return at the same moment.
    if (options.foregroundAt >= 0.0 && options.foregroundAt < options.backgroundAt) {
        error = "--foreground-at must not come before --background-at";
        return false;
    }
    // The run lasts long enough for the planned return and a few frames
    // after it.
    if (options.foregroundAt >= 0.0 && options.headlessSeconds < options.foregroundAt + 1.0) {
        // With "--background 5" the return is at 6, so the default of 3 seconds becomes 7. A
        // length given with --headless is raised in the same way, but never shortened; runSeconds
        // is left as given.
        options.headlessSeconds = options.foregroundAt + 1.0;
    } else if (options.backgroundAt >= 0.0 && options.headlessSeconds < options.backgroundAt + 0.5) {
        // Serves a departure without a return: "--background-at 10" gives a run of 10.5 seconds.
        // When a return is planned this branch changes nothing, as a run that lasts 1 second past
        // the return also lasts half a second past the earlier departure.
        options.headlessSeconds = options.backgroundAt + 0.5;
    }
    return true;
}
