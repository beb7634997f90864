/*
 * Exercises the debugging and lookup helpers that work on a node tree, and the application
 * object's lifetime and hooks. The tree tests build a small scene under the running one, then
 * compare the text dump or the finders' results with the nodes they added. Node text reaches both
 * the dump and the finders through the same lookup, which a test can extend with its own provider.
 * The application test stands apart and needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/2d/Label.h"
#include "engine/base/Application.h"
#include "engine/base/Layer.h"
#include "engine/base/NodeTree.h"
#include "engine/base/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MiscTest : public engine::test::EngineTest {};

TEST_F(MiscTest, TreeDumpListsChildrenInDrawingOrder) {
    Scene* scene = runScene();
    Layer* layer = Layer::create();
    layer->setName("hud");
    scene->addChild(layer);
    Node* a = Node::create();
    a->setTag(7);
    a->setPosition(12.5f, 3);
    layer->addChild(a, 2);
    Node* b = Node::create();
    b->setName("back \"q\"");
    b->setVisible(false);
    // Added last but with z-order -1, so it is listed before the node with z-order 2. Being
    // invisible only adds "hidden" to its line, and the quotes in its name come out escaped.
    layer->addChild(b, -1);
    EXPECT_EQ(tree(),
              "Scene pos=(0,0)\n"
              "  Layer name=\"hud\" pos=(0,0)\n"
              "    Node name=\"back \\\"q\\\"\" pos=(0,0) hidden\n"
              "    Node tag=7 pos=(12.50,3)\n");
    NodeTreeOptions shallow;
    // The root counts as depth 0, so a limit of 1 prints the scene and its layer but neither of
    // the layer's children.
    shallow.maxDepth = 1;
    EXPECT_EQ(dumpNodeTree(scene, shallow), "Scene pos=(0,0)\n  Layer name=\"hud\" pos=(0,0)\n");
    EXPECT_EQ(dumpNodeTree(nullptr), "");
}

TEST_F(MiscTest, TextProvidersFeedTheDumpAndFinders) {
    Scene* scene = runScene();
    Node* n = Node::create();
    n->setName("score");
    scene->addChild(n);
    // Static storage lets the lambda below use the pointer without a capture. The initializer runs
    // only once per process, so the node is assigned separately on each run.
    static const Node* s_node = nullptr;
    s_node = n;
    addNodeTextProvider([](const Node* node, std::string& out) {
        if (node != s_node) return false;
        out = "120";
        return true;
    });
    EXPECT_EQ(engine::test::textOf(n), "120");
    EXPECT_EQ(engine::test::findByText(scene, "120"), n);
    EXPECT_NE(tree().find("text=\"120\""), std::string::npos);
    // The provider is not unregistered here; with a null pointer it declines every real node, so
    // it cannot give "120" to a later node that reuses the same address.
    s_node = nullptr;
}

TEST_F(MiscTest, LabelStringsAreReadable) {
    Scene* scene = runScene();
    Label* title = Label::createWithSystemFont("Zandri", "Arial", 30);
    title->setName("title");
    scene->addChild(title);
    EXPECT_EQ(engine::test::textOf(title), "Zandri");
    // Only displayed text is collected: the node name "title" does not appear in the list.
    EXPECT_EQ(engine::test::allTexts(scene), (std::vector<std::string>{"Zandri"}));
    EXPECT_NE(tree().find("name=\"title\" pos=(0,0) text=\"Zandri\""), std::string::npos) << tree();
}

TEST_F(MiscTest, FindersByNameTagAndType) {
    Scene* scene = runScene();
    Layer* l1 = Layer::create();
    LayerColor* l2 = LayerColor::create(Color4B::RED);
    l2->setTag(5);
    scene->addChild(l1);
    l1->addChild(l2);
    l2->setName("dim");
    EXPECT_EQ(engine::test::findByName(scene, "dim"), l2);
    EXPECT_EQ(engine::test::findByTag(scene, 5), l2);
    // The match includes derived types, so the LayerColor counts along with the plain Layer. It
    // sits two levels below the scene, which also shows that the search goes past direct children.
    EXPECT_EQ(engine::test::findAll<Layer>(scene).size(), 2u);
    EXPECT_EQ(engine::test::findFirst<LayerColor>(scene), l2);
    EXPECT_EQ(engine::test::findByName(scene, "none"), nullptr);
    EXPECT_EQ(engine::test::worldBoundingBox(l2), Rect(0, 0, 768, 1024));
}

TEST_F(MiscTest, ApplicationHooksAndOpenURL) {
    struct App : Application {
        std::vector<std::string> calls;
        void initGLContextAttrs() override {
            GLView::setGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8});
            calls.push_back("attrs");
        }
        bool applicationDidFinishLaunching() override {
            calls.push_back("launched");
            return true;
        }
        void applicationDidEnterBackground() override { calls.push_back("background"); }
        void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    };
    // The instance pointer follows the object's lifetime: null before construction, set inside the
    // block and null again once app is destroyed, hence the inner scope.
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        App app;
        EXPECT_EQ(Application::getInstance(), &app);
        // Calling through the base type proves that the hooks dispatch virtually to the overrides.
        Application* base = &app;
        base->initGLContextAttrs();
        base->applicationDidFinishLaunching();
        base->applicationDidEnterBackground();
        base->applicationWillEnterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launched", "background", "foreground"}));
        EXPECT_TRUE(app.openURL("mailto:someone@example.com"));
        // An empty address returns false and is not recorded, so the list below holds one entry.
        EXPECT_FALSE(app.openURL(""));
        EXPECT_EQ(app.getOpenedURLs(), (std::vector<std::string>{"mailto:someone@example.com"}));
        app.setAnimationInterval(1.f / 30.f);
        EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.f / 30.f);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
