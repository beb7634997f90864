#pragma once
// Events carried by the EventDispatcher: touches, keys, acceleration and
// named custom events.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Touch.h"

namespace engine {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };

    explicit Event(Type type) : m_type(type) {}
    Type getType() const { return m_type; }
    // Stops delivery to the listeners after the current one.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the scene-graph listener being called (null for fixed
    // priority listeners).
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }
    // Clears the stopped flag so the event object can be dispatched again.
    void resetForDispatch() { m_stopped = false; m_currentTarget = nullptr; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    static constexpr int MAX_TOUCHES = 15;
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return m_code; }
    void setEventCode(EventCode code) { m_code = code; }
    const std::vector<Touch*>& getTouches() const { return m_touches; }
    void setTouches(const std::vector<Touch*>& touches) { m_touches = touches; }

private:
    EventCode m_code = EventCode::BEGAN;
    std::vector<Touch*> m_touches;
};

class EventKeyboard : public Event {
public:
    enum class KeyCode {
        KEY_NONE,
        KEY_PAUSE,
        KEY_SCROLL_LOCK,
        KEY_PRINT,
        KEY_SYSREQ,
        KEY_BREAK,
        // The back key, code 6: the Android back button (its key 4) and a
        // desktop's Escape are one key to the games, which test for code 6.
        KEY_BACK,
        KEY_ESCAPE = KEY_BACK,
        KEY_BACKSPACE,
        KEY_TAB,
        KEY_BACK_TAB,
        KEY_RETURN,
        KEY_CAPS_LOCK,
        KEY_SHIFT,
        KEY_LEFT_SHIFT = KEY_SHIFT,
        KEY_RIGHT_SHIFT,
        KEY_CTRL,
        KEY_LEFT_CTRL = KEY_CTRL,
        KEY_RIGHT_CTRL,
        KEY_ALT,
        KEY_LEFT_ALT = KEY_ALT,
        KEY_RIGHT_ALT,
        KEY_MENU,
        KEY_HYPER,
        KEY_INSERT,
        KEY_HOME,
        KEY_PG_UP,
        KEY_DELETE,
        KEY_END,
        KEY_PG_DOWN,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_NUM_LOCK,
        KEY_KP_PLUS,
        KEY_KP_MINUS,
        KEY_KP_MULTIPLY,
        KEY_KP_DIVIDE,
        KEY_KP_ENTER,
        KEY_KP_HOME,
        KEY_KP_UP,
        KEY_KP_PG_UP,
        KEY_KP_LEFT,
        KEY_KP_FIVE,
        KEY_KP_RIGHT,
        KEY_KP_END,
        KEY_KP_DOWN,
        KEY_KP_PG_DOWN,
        KEY_KP_INSERT,
        KEY_KP_DELETE,
        KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6,
        KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
        KEY_SPACE,
        KEY_EXCLAM,
        KEY_QUOTE,
        KEY_NUMBER,
        KEY_DOLLAR,
        KEY_PERCENT,
        KEY_CIRCUMFLEX,
        KEY_AMPERSAND,
        KEY_APOSTROPHE,
        KEY_LEFT_PARENTHESIS,
        KEY_RIGHT_PARENTHESIS,
        KEY_ASTERISK,
        KEY_PLUS,
        KEY_COMMA,
        KEY_MINUS,
        KEY_PERIOD,
        KEY_SLASH,
        KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
        KEY_COLON,
        KEY_SEMICOLON,
        KEY_LESS_THAN,
        KEY_EQUAL,
        KEY_GREATER_THAN,
        KEY_QUESTION,
        KEY_AT,
        KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
        KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
        KEY_LEFT_BRACKET,
        KEY_BACK_SLASH,
        KEY_RIGHT_BRACKET,
        KEY_UNDERSCORE,
        KEY_GRAVE,
        KEY_LEFT_BRACE,
        KEY_BAR,
        KEY_RIGHT_BRACE,
        KEY_TILDE,
        KEY_EURO,
        KEY_POUND,
        KEY_YEN,
        KEY_MIDDLE_DOT,
        KEY_SEARCH,
        KEY_DPAD_LEFT,
        KEY_DPAD_RIGHT,
        KEY_DPAD_UP,
        KEY_DPAD_DOWN,
        KEY_DPAD_CENTER,
        KEY_ENTER,
        KEY_PLAY,
        // One past the last valid code; codes at or above it are ignored.
        KEY_COUNT_
    };

    EventKeyboard(KeyCode code, bool isPressed) : Event(Type::KEYBOARD), m_keyCode(code), m_pressed(isPressed) {}
    KeyCode getKeyCode() const { return m_keyCode; }
    bool isPressed() const { return m_pressed; }

    // True when code is one of the named codes above.
    static bool isValidKeyCode(KeyCode code);
    // Maps an Android KeyEvent key code (4 back and 111 escape to KEY_BACK, 82 menu, 66 enter, 19..23
    // the d-pad, 29..54 letters, 7..16 digits, 62 space, 67 delete ...);
    // false for codes without a meaning here, which callers then ignore.
    static bool fromAndroidKeyCode(int androidCode, KeyCode& out);

private:
    KeyCode m_keyCode;
    bool m_pressed;
};

// Acceleration in g on three axes; timestamp in seconds.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), m_acc(acc) {}
    const Acceleration& getAcceleration() const { return m_acc; }
    Acceleration* getAccelerationPtr() { return &m_acc; }

private:
    Acceleration m_acc;
};

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), m_eventName(eventName) {}
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    const std::string& getEventName() const { return m_eventName; }

private:
    void* m_userData = nullptr;
    std::string m_eventName;
};

}  // namespace engine
