#pragma once
// A small popup of the shared base for the tests, built as every popup of
// the app is: panel sprite, a menu of CMenuItemImage buttons with captions,
// a close callback, and a listener for the coin update on one of its
// children. And a stand-in of a screen's popup manager that opens it,
// removes it on its close callback and remembers the result.

#include <functional>
#include <string>
#include <vector>

#include "common/CMenuItemImage.h"
#include "common/PopUp.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"

namespace common_test {

class TestPopUp : public PopUp {
public:
    enum { kTagClose = 1, kTagStay = 2 };

    explicit TestPopUp(const std::function<void()>& closeCallback, int* coinUpdates = nullptr) {
        Node::init();
        m_bIsButtonPressed = false;
        m_CloseCallback = closeCallback;
        m_PopUpCentre = engine::Vec2(384.f, 512.f);

        engine::Sprite* panel = engine::Sprite::create("Popupbg.png");
        addChild(panel);
        m_PopUpContentRect = panel->getBoundingBox();

        auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
        closeButton = CMenuItemImage::create("button.png", "button_pressed.png", press, engine::Vec2(0.f, -10.f));
        closeButton->setTag(kTagClose);
        closeButton->setPosition(0.f, -150.f);
        caption = engine::Label::createWithSystemFont("Close", "Fonts/Oswald.ttf", 30.f);
        caption->setPosition(60.f, 30.f);
        closeButton->addCustomChild(caption, 1);
        stayButton = CMenuItemImage::create("button.png", "button_pressed.png", press, engine::Vec2(0.f, -10.f));
        stayButton->setTag(kTagStay);
        stayButton->setPosition(0.f, 150.f);
        menu = engine::Menu::create(closeButton, stayButton, nullptr);
        menu->setPosition(engine::Vec2::ZERO);
        addChild(menu);

        // A child that hears the coin update, as the top bars of popups do.
        engine::Node* coins = engine::Node::create();
        addChild(coins);
        auto* listener = engine::EventListenerCustom::create("UpdateCoins", [coinUpdates](engine::EventCustom*) {
            if (coinUpdates) ++*coinUpdates;
        });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, coins);
    }

    void OnButtonPressed(engine::Ref* sender) override {
        ++presses;
        auto* item = static_cast<engine::Node*>(sender);
        if (item->getTag() == kTagStay) {
            reportWithoutClosing("None");
        } else {
            closeWithResult("Close");
        }
    }

    CMenuItemImage* closeButton = nullptr;
    CMenuItemImage* stayButton = nullptr;
    engine::Label* caption = nullptr;
    engine::Menu* menu = nullptr;
    int presses = 0;
};

// What a screen's popup manager does with a popup: open it as a child at
// the centre, and on the close callback read the result and remove it.
class TestPopUpManager : public engine::Node {
public:
    static TestPopUpManager* create() {
        auto* m = new TestPopUpManager();
        m->init();
        m->autorelease();
        return m;
    }

    TestPopUp* open(int* coinUpdates = nullptr) {
        popup = new TestPopUp([this] { onClose(); }, coinUpdates);
        popup->autorelease();
        popup->setPosition(popup->m_PopUpCentre);
        addChild(popup);
        return popup;
    }

    void onClose() {
        ++closes;
        results.push_back(popup ? popup->m_ResultName : std::string("?"));
        if (popup && popup->m_ResultName != "None") {
            popup->removeFromParentAndCleanup(true);
            popup = nullptr;
        }
    }

    TestPopUp* popup = nullptr;
    int closes = 0;
    std::vector<std::string> results;
};

}  // namespace common_test
