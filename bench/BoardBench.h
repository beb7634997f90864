#pragma once
// What the board figures of the games share: a fresh engine with its own
// writable directory and a 768 x 1024 view, the read-and-parse baseline of
// a loader's file, and the empty-frame baseline of a frame figure counted
// on a scene of an engine of its own.

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <cstddef>
#include <functional>
#include <string>

#include "base/Globals.h"
#include "bench/FlatTransforms.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

// Every service reset, an empty temporary writable directory (searched
// before the packaged files unless told otherwise), a 768 x 1024 view and an
// ENGLISH player at scale 1; its end resets the services again and removes
// the directory.
struct BoardBenchEngine {
    std::string dir;

    explicit BoardBenchEngine(bool searchWritableFirst = true) {
        engine::resetAllServices();
        dir = engine::test::makeTempDir("zuze-bench-");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(dir);
        if (searchWritableFirst) files->addSearchPath(dir, true);
        engine::GLView* view = engine::GLView::createWithRect("bench", engine::Rect(0.f, 0.f, 768.f, 1024.f));
        view->setDesignResolutionSize(768.f, 1024.f, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
        me_Language = "ENGLISH";
        me_fScaleX = me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
    }
    ~BoardBenchEngine() {
        engine::resetAllServices();
        engine::test::removeTree(dir);
    }
    BoardBenchEngine(const BoardBenchEngine&) = delete;
    BoardBenchEngine& operator=(const BoardBenchEngine&) = delete;

    // A file below the writable directory, its folder made.
    void writeFile(const std::string& folder, const std::string& name, const std::string& text) const {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(dir + folder);
        files->writeStringToFile(text, dir + folder + "/" + name);
    }
};

// The least a loader of a JSON array file must do: find it, read it and
// parse it, each time.
inline void readAndParseArrayFile(benchmark::State& state, const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::size_t members = 0;
    for (auto _ : state) {
        const std::string text = files->getStringFromFile(files->fullPathForFilename(file));
        rapidjson::Document doc;
        engine::json::parseFirst(doc, text);
        members += doc.IsArray() ? doc.Size() : 0;
    }
    benchmark::DoNotOptimize(members);
}

// The baseline of a frame figure: the figure's frame counted in an engine
// of its own (`count` sets the scene up), then the empty frames and flat
// transforms timed in a fresh one.
template <typename Engine>
void emptyFramesAndFlatTransformsLike(benchmark::State& state, const std::function<FrameShape()>& count) {
    FrameShape shape;
    {
        Engine counting;
        shape = count();
    }
    Engine engineState;
    emptyFramesAndFlatTransforms(state, shape);
}
