#include "host/Atlas.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/GameTable.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Random.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/UserDefault.h"
#include "host/AtlasChecks.h"
#include "host/HostScreens.h"
#include "hub/GamesVemba.h"
#include "common/PopUp.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;
// Long enough for a screen's entrance and a popup's slide to come to rest.
constexpr float kScreenSettle = 2.f;
constexpr float kPopUpSettle = 1.5f;
// A screen or popup still saying it is loading this long after it opened
// leaves its player waiting on nothing.
constexpr float kLoadingAtMost = 3.f;

struct AtlasScreen {
    std::string name;   // file and row name
    std::string what;   // the row's caption
    std::function<Scene*(const std::string& language)> make;
    int popup = 0;      // a popup type opened on the screen; 0 = the screen itself
    std::string owner;  // the screen a popup opens on
    // What a player does on the screen once it is up (a touch on a hub
    // tile); the row shows what follows.
    std::function<void()> enter;
    // What the atlas does once the screen and its popups are drawn, before
    // the next screen is made.
    void (*leave)() = nullptr;
    // The popup opens through the screen's own game popup manager, on a
    // fresh copy of the screen.
    bool game = false;
    float popUpSettle = 0.f;  // beyond kPopUpSettle
};

struct Shot {
    const AtlasScreen* screen;
    std::string language;
    std::string picture;  // file name in the gallery
    std::vector<AtlasProblem> problems;
    std::vector<bool> allowed;
    std::vector<std::string> placeholders;
};

void useLanguage(const std::string& language) {
    me_Language = language;
    UserDefault::getInstance()->setStringForKey("Language", language);
}

// The atlas's wall clock moves with its frames (the host freezes it at a
// fixed moment for an atlas run), so a countdown or a day's offer reads the
// same in every run. The picture workers finish what they were given before
// each frame, so a screen or popup that waits for its pictures comes in at
// the same frame in every run too.
void frame() {
    DecodedPictures::getInstance()->waitForWorker();
    Clock::advance(kStep);
    Director::getInstance()->mainLoop(kStep);
}

void step(float seconds) {
    for (float t = 0.f; t < seconds; t += kStep) frame();
}

// Each picture draws its random boards and picks from a seed of its own name,
// whichever rows are drawn with it, so the same tree finds the same problems
// in every run.
void seedFor(const std::string& picture) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : picture) hash = (hash ^ c) * 16777619u;
    Random::seed(hash);
}

template <typename T>
T* findNode(Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (Node* child : node->getChildren())
        if (T* found = findNode<T>(child)) return found;
    return nullptr;
}

std::vector<AtlasScreen> atlasScreens() {
    std::vector<AtlasScreen> screens;
    auto hub = [](const std::string& language) -> Scene* {
        useLanguage(language);
        me_iGame = 0;
        return PopUpManager::hubSceneFactory() ? PopUpManager::hubSceneFactory()() : nullptr;
    };
    screens.push_back({"hub", "the game hub", hub, 0, "", nullptr});
    std::map<int, std::string> screenOfOwner{{eScreenType_Hub, "hub"}};
    for (const HostScreen& s : hostScreens()) {
        std::function<void()> enter;
        if (s.settle > 0.f || s.play != nullptr) {
            enter = [settle = s.settle, play = s.play] {
                if (settle > 0.f) step(settle);
                if (play != nullptr) play(Director::getInstance()->getRunningScene(), step);
            };
        }
        screens.push_back({s.name, s.what, s.make, 0, "", enter, s.leave});
        if (s.owner != eScreenType_None && !screenOfOwner.count(s.owner)) screenOfOwner[s.owner] = s.name;
    }
    // Each game as a player reaches it: its tile touched on the hub, so
    // that its colours and pictures are the ones its tile loads.
    for (const GameInfo& game : allGames()) {
        if (game.game == eGame_WordHunt || !homeSceneFactory(game.game)) continue;
        const int id = game.game;
        screens.push_back({std::string("game-") + game.analyticsName,
                           std::string("the home screen of ") + game.analyticsName + ", opened from its hub tile",
                           hub, 0, "", [id] {
                               auto* games = findNode<GamesVemba>(Director::getInstance()->getRunningScene());
                               if (games != nullptr && games->getLayer() != nullptr &&
                                   games->getLayer()->openGameAsFromTile(id))
                                   step(kScreenSettle);
                           }});
    }
    const std::size_t owners = screens.size();
    for (int type : PopUpRegistry::getInstance()->types()) {
        const PopUpRegistry::Entry* entry = PopUpRegistry::getInstance()->find(type);
        const auto owner = screenOfOwner.find(entry->usualOwner);
        const std::string on = owner != screenOfOwner.end() ? owner->second : "hub";
        for (std::size_t i = 0; i < owners; ++i) {
            if (screens[i].name != on) continue;
            char name[32];
            std::snprintf(name, sizeof name, "popup-%02d", type);
            screens.push_back({name, "popup " + std::to_string(type) + " on " + on, screens[i].make, type, on, nullptr,
                               screens[i].leave});
            break;
        }
    }
    for (const HostGamePopUp& p : hostGamePopUps()) {
        for (std::size_t i = 0; i < owners; ++i) {
            if (screens[i].name != p.screen) continue;
            char name[64];
            std::snprintf(name, sizeof name, "%s-popup-%02d", p.screen, p.type);
            AtlasScreen row{name, std::string(p.what) + " (popup " + std::to_string(p.type) + " on " + p.screen + ")",
                            screens[i].make, p.type, p.screen, screens[i].enter, screens[i].leave};
            row.game = true;
            row.popUpSettle = p.settle;
            screens.push_back(std::move(row));
            break;
        }
    }
    return screens;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::set<std::string> readPlaceholders(const std::string& path) {
    std::set<std::string> out;
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto end = line.find_first_of("\t \r");
        out.insert(line.substr(0, end));
    }
    return out;
}

std::string html(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string problemLine(const AtlasProblem& p) {
    return p.check + ": " + p.node + (p.text.empty() ? "" : " \"" + p.text + "\"") + " - " + p.detail;
}

bool writeGallery(const std::string& dir, const std::vector<AtlasScreen>& screens,
                  const std::vector<std::string>& languages, const std::vector<Shot>& shots, int failures,
                  double seconds) {
    std::ofstream out(dir + "/index.html.tmp");
    out << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>zuze screen atlas</title>\n"
           "<style>body{font-family:sans-serif;background:#222;color:#ddd}table{border-collapse:collapse}"
           "td,th{vertical-align:top;padding:4px;border:1px solid #444}img{width:135px;display:block}"
           "ul{margin:2px 0 0 0;padding-left:14px;font-size:11px;max-width:170px}"
           ".fail{color:#ff7b7b}.allowed{color:#9a9a9a}.info{color:#8fb8ff}"
           "th.row{text-align:left;max-width:140px;font-weight:normal}</style></head><body>\n";
    char head[256];
    std::snprintf(head, sizeof head, "<h1>Screen atlas</h1><p>%zu pictures, %d problem(s) not on the allow-list, drawn in %.1f s.</p>\n",
                  shots.size(), failures, seconds);
    out << head << "<table><tr><th>screen</th>";
    for (const std::string& l : languages) out << "<th>" << html(l) << "</th>";
    out << "</tr>\n";
    std::size_t i = 0;
    for (const AtlasScreen& screen : screens) {
        out << "<tr><th class=\"row\"><b>" << html(screen.name) << "</b><br>" << html(screen.what) << "</th>";
        for (std::size_t l = 0; l < languages.size(); ++l, ++i) {
            const Shot& shot = shots[i];
            out << "<td><a href=\"" << html(shot.picture) << "\"><img src=\"" << html(shot.picture)
                << "\" loading=\"lazy\"></a><ul>";
            for (std::size_t p = 0; p < shot.problems.size(); ++p) {
                out << "<li class=\"" << (shot.allowed[p] ? "allowed" : "fail") << "\">"
                    << html(problemLine(shot.problems[p])) << (shot.allowed[p] ? " (allowed)" : "") << "</li>";
            }
            for (const std::string& picture : shot.placeholders)
                out << "<li class=\"info\">placeholder picture: " << html(picture) << "</li>";
            out << "</ul></td>";
        }
        out << "</tr>\n";
    }
    out << "</table></body></html>\n";
    out.close();
    return out && std::rename((dir + "/index.html.tmp").c_str(), (dir + "/index.html").c_str()) == 0;
}

}  // namespace

int runAtlas(const AtlasRequest& request, Renderer& renderer, GLView& view) {
    const auto start = std::chrono::steady_clock::now();
    Director* director = Director::getInstance();
    std::vector<std::string> languages = request.languages.empty() ? allLanguageNames() : request.languages;
    for (const std::string& l : languages) {
        if (!isKnownLanguageName(l)) {
            std::fprintf(stderr, "zuze_host: %s is not one of the twelve languages\n", l.c_str());
            return 2;
        }
    }
    std::vector<AtlasAllowance> allowances;
    if (!request.allowFile.empty()) {
        std::string error;
        if (!exists(request.allowFile) || !parseAtlasAllowList(readFile(request.allowFile), allowances, error)) {
            std::fprintf(stderr, "zuze_host: the allow-list %s: %s\n", request.allowFile.c_str(),
                         error.empty() ? "cannot be read" : error.c_str());
            return 2;
        }
    }
    const std::set<std::string> placeholders =
        request.placeholdersFile.empty() ? std::set<std::string>() : readPlaceholders(request.placeholdersFile);
    AtlasTexts texts;
    if (!texts.load(FileUtils::getInstance()->getStringFromFile("LanguageData/LanguageData.json"))) {
        std::fprintf(stderr, "zuze_host: the translation table does not parse\n");
        return 2;
    }
    mkdir(request.outDir.c_str(), 0755);
    if (!exists(request.outDir)) {
        std::fprintf(stderr, "zuze_host: cannot make %s\n", request.outDir.c_str());
        return 2;
    }

    // The launch's splash hands over to the hub; every screen starts from there.
    for (int i = 0; i < 60 * 30 && findNode<GamesVemba>(director->getRunningScene()) == nullptr; ++i) frame();

    std::vector<AtlasScreen> screens;
    {
        std::regex only;
        try {
            only = std::regex(request.only.empty() ? std::string(".") : request.only);
        } catch (const std::regex_error&) {
            std::fprintf(stderr, "zuze_host: --only takes a regular expression\n");
            return 2;
        }
        for (AtlasScreen& s : atlasScreens())
            if (std::regex_search(s.name, only)) screens.push_back(std::move(s));
    }
    if (screens.empty()) {
        std::fprintf(stderr, "zuze_host: no screen matches %s\n", request.only.c_str());
        return 2;
    }

    const AffineTransform designToFrame = Renderer::designToFrame(view);
    const Size frameSize = view.getFrameSize();
    FrameBuffer frame(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    LanguageTranslator* translator = LanguageTranslator::getInstance();
    std::vector<int> allowanceUses(allowances.size(), 0);
    int failures = 0;
    // The popups of one screen open in turn on one copy of it.
    std::vector<std::size_t> order(screens.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::string& ka = screens[a].popup != 0 ? screens[a].owner : screens[a].name;
        const std::string& kb = screens[b].popup != 0 ? screens[b].owner : screens[b].name;
        return ka < kb || (ka == kb && screens[a].popup < screens[b].popup);
    });
    std::vector<Shot> shots(screens.size() * languages.size());
    for (std::size_t l = 0; l < languages.size(); ++l) {
        const std::string& language = languages[l];
        std::string built;  // the screen running now, built for this language
        void (*leaveBuilt)() = nullptr;
        for (std::size_t index : order) {
            AtlasScreen& screen = screens[index];
            Shot shot{&screen, language, screen.name + "-" + language + ".png", {}, {}, {}};
            const std::string& base = screen.popup != 0 ? screen.owner : screen.name;
            seedFor(shot.picture);
            if (screen.popup == 0 || built != base || screen.game) {
                if (leaveBuilt != nullptr) leaveBuilt();
                leaveBuilt = screen.leave;
                // Each screen loads its pictures afresh; the last one's go.
                renderer.clearCaches();
                translator->takeMissedTags();
                built.clear();
                // No row takes the colours of the row drawn before it: each
                // starts from the hub's, as a launch does.
                applyGameTheme(eGame_Lobby);
                Scene* scene = screen.make(language);
                if (scene == nullptr) {
                    shot.problems.push_back({"no-screen", screen.name, language, "-", "", "the screen builds nothing"});
                } else {
                    director->replaceScene(scene);
                    step(kScreenSettle);
                    if (screen.enter) screen.enter();
                    built = base;
                }
            }
            Node* running = director->getRunningScene();
            Node* checked = running;
            PopUpManager* popups = findNode<PopUpManager>(running);
            // A screen's start-up popup (the hub's first-language hold, a
            // daily bonus) or the last popup shown is not part of this picture.
            if (auto* hub = findNode<GamesVemba>(running); hub && hub->getLayer() &&
                                                           hub->getLayer()->isHeldByFirstLanguage()) {
                hub->getLayer()->showTutorForNewUser();
            }
            if (popups != nullptr && popups->getPopUp() != nullptr) {
                popups->UnLoadPopUp();
                step(kStep);
            }
            std::vector<std::string> missed;
            if (screen.game) {
                translator->takeMissedTags();
                closeHostGamePopUp(running);
                step(kStep);
                if (openHostGamePopUp(running, screen.popup)) step(kPopUpSettle + screen.popUpSettle);
                checked = hostGamePopUpShown(running);
                if (checked == nullptr) {
                    shot.problems.push_back({"no-popup", screen.name, language, "-", "",
                                             "the popup did not open on its screen"});
                }
            } else if (screen.popup != 0) {
                translator->takeMissedTags();  // the owner screen's own are its row's
                if (popups != nullptr) {
                    popups->LoadPopUp(screen.popup, 0);
                    step(kPopUpSettle);
                }
                if ((popups == nullptr || popups->getPopUp() == nullptr) && !built.empty()) {
                    // The last popup may have left its screen in a state that
                    // opens no other; a fresh copy of the screen is asked.
                    applyGameTheme(eGame_Lobby);
                    if (Scene* fresh = screen.make(language)) {
                        director->replaceScene(fresh);
                        step(kScreenSettle);
                        if (screen.enter) screen.enter();
                        running = director->getRunningScene();
                        popups = findNode<PopUpManager>(running);
                        if (popups != nullptr && popups->getPopUp() != nullptr) {
                            popups->UnLoadPopUp();
                            step(kStep);
                        }
                        translator->takeMissedTags();
                        if (popups != nullptr) {
                            popups->LoadPopUp(screen.popup, 0);
                            step(kPopUpSettle);
                        }
                    }
                }
                checked = popups != nullptr ? popups->getPopUp() : nullptr;
                if (checked != nullptr && screen.what.find('(') == std::string::npos) {
                    screen.what += " (" + atlasClassName(checked) + ")";
                }
                if (checked == nullptr) {
                    shot.problems.push_back({"no-popup", screen.name, language, "-", "",
                                             "the popup did not open on its screen"});
                }
            }
            if (checked != nullptr && !atlasLoadingTexts(checked, texts).empty()) {
                step(kLoadingAtMost - (screen.popup != 0 ? kPopUpSettle : kScreenSettle) + kStep);
                for (const std::string& still : atlasLoadingTexts(checked, texts)) {
                    shot.problems.push_back({"loading", screen.name, language, "-", still,
                                             "still shown 3 s after the screen opened"});
                }
            }
            missed = translator->takeMissedTags();
            // A picture whose scaled copy the workers are still making is
            // drawn through its transform meanwhile, a shade apart from the
            // copy: the picture is taken once every copy it asks for is in,
            // so two runs draw the same.
            for (int i = 0; i < 3; ++i) {
                renderer.render(running, view, frame);
                DecodedPictures::getInstance()->waitForWorker();
            }
            renderer.render(running, view, frame);
            if (!frame.writePng(request.outDir + "/" + shot.picture, Image::PngWrite::QUICK)) {
                std::fprintf(stderr, "zuze_host: could not write %s\n", shot.picture.c_str());
                return 2;
            }
            if (checked != nullptr) {
                AtlasFindings found =
                    checkScreen(checked, designToFrame, frameSize.width, frameSize.height, texts, language,
                                atlasTextsUnderDim(running, designToFrame, frameSize.width, frameSize.height),
                                atlasHoldsCaptionsToRims(screen.name, screen.popup != 0));
                for (AtlasProblem& p : found.problems) shot.problems.push_back(std::move(p));
                for (AtlasProblem& p : checkWhatIsSeen(found.seen, running, designToFrame, frame, renderer, language))
                    shot.problems.push_back(std::move(p));
                // A popup's own veil (a level-up's bands) lies over the board
                // it opens on by design: the board's pieces are read on the
                // screen's own row.
                if (screen.popup == 0) {
                    for (AtlasProblem& p :
                         checkBoardPieces(running, designToFrame, frameSize.width, frameSize.height, language))
                        shot.problems.push_back(std::move(p));
                }
                for (const std::string& picture : found.pictures)
                    if (placeholders.count(picture)) shot.placeholders.push_back(picture);
            }
            std::set<std::string> seen;
            for (const std::string& tag : missed) {
                if (!seen.insert(tag).second) continue;
                shot.problems.push_back({"raw-tag", screen.name, language, "-", tag,
                                         "the translator has no " + language + " entry for this tag"});
            }
            for (AtlasProblem& p : shot.problems) {
                p.screen = screen.name;
                bool allowed = false;
                for (std::size_t a = 0; a < allowances.size(); ++a) {
                    if (allowances[a].matches(p)) {
                        allowed = true;
                        ++allowanceUses[a];
                        break;
                    }
                }
                shot.allowed.push_back(allowed);
                if (!allowed) {
                    ++failures;
                    std::printf("[atlas] %s %s: %s\n", screen.name.c_str(), language.c_str(),
                                problemLine(p).c_str());
                }
            }
            shots[index * languages.size() + l] = std::move(shot);
        }
        if (leaveBuilt != nullptr) leaveBuilt();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!writeGallery(request.outDir, screens, languages, shots, failures, seconds)) {
        std::fprintf(stderr, "zuze_host: could not write %s/index.html\n", request.outDir.c_str());
        return 2;
    }
    {
        std::ofstream tsv(request.outDir + "/problems.tsv");
        tsv << "check\tscreen\tlanguage\tnode\ttext\tdetail\tallowed\n";
        for (const Shot& shot : shots)
            for (std::size_t p = 0; p < shot.problems.size(); ++p) {
                const AtlasProblem& q = shot.problems[p];
                tsv << q.check << '\t' << q.screen << '\t' << q.language << '\t' << q.node << '\t' << q.text << '\t'
                    << q.detail << '\t' << (shot.allowed[p] ? "yes" : "no") << '\n';
            }
    }
    const bool everything = request.only.empty() && request.languages.empty();
    for (std::size_t a = 0; a < allowances.size(); ++a) {
        if (everything && allowanceUses[a] == 0)
            std::printf("[atlas] allow-list line %d matches nothing any more: %s\n", allowances[a].line,
                        allowances[a].reason.c_str());
    }
    std::printf("[atlas] %zu screens x %zu languages: %zu pictures, %d problem(s) not allowed, %.1f s; see %s/index.html\n",
                screens.size(), languages.size(), shots.size(), failures, seconds, request.outDir.c_str());
    return failures == 0 ? 0 : 1;
}
