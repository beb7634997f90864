/*
 * Opens an SDL window with a renderer and one streaming texture of the frame's size, copies each
 * presented frame through that texture, and turns waiting SDL events into handler calls. Opening
 * must succeed first, since presenting uses the handles without testing them. The handlers run
 * inside pollEvents, on the caller's thread, and one that is not set is skipped. A flag kept
 * between polls makes the left button a single finger, while the editing handler is asked at each
 * key or text event who gets it.
 */
#include "host/HostWindow.h"

#include "engine/base/EventKeyboard.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FrameBuffer.h"

// Owns the SDL handles, so an early return from open frees whatever had been made by then.
struct HostWindow::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~Sdl() {
        // Reverse order of creation: the texture belongs to the renderer, and the renderer draws
        // to the window.
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        // The video subsystem stays up until the process ends: quitting it
        // unloads the X libraries SDL opened, whose own allocations would
        // then read as leaks to a leak checker.
    }
};

std::unique_ptr<HostWindow> HostWindow::open(const std::string& title, int frameWidth, int frameHeight,
                                             float scale, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<HostWindow> w(new HostWindow());
    w->m_sdl = std::make_unique<Sdl>();
    w->m_frameWidth = frameWidth;
    w->m_frameHeight = frameHeight;
    // Written as a negation so that NaN is fitted to the display too, like zero and negative
    // scales.
    if (!(scale > 0.f)) {
        // As large as fits the usable part of the display, never enlarged.
        SDL_Rect usable{0, 0, frameWidth, frameHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        // A 1536 x 2048 frame on a usable area of 1920 x 1080 gives min(1, 1.15, 0.485), so the
        // window is about 745 x 994. The 0.92 leaves some room around it.
        scale = std::min({1.f, 0.92f * static_cast<float>(usable.w) / static_cast<float>(frameWidth),
                          0.92f * static_cast<float>(usable.h) / static_cast<float>(frameHeight)});
        // Keeps the scale above zero even if the display reports an empty area.
        scale = std::max(scale, 0.05f);
    }
    w->m_scale = scale;
    const int windowWidth = std::max(1, static_cast<int>(std::lround(frameWidth * scale)));
    const int windowHeight = std::max(1, static_cast<int>(std::lround(frameHeight * scale)));
    w->m_sdl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                        windowHeight, SDL_WINDOW_RESIZABLE);
    if (!w->m_sdl->window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the texture below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Typed text for the text boxes (SDL_TEXTINPUT).
    SDL_StartTextInput();
    w->m_sdl->renderer = SDL_CreateRenderer(w->m_sdl->window, -1, SDL_RENDERER_ACCELERATED);
    // Where no accelerated renderer can be made, the software one still shows the frames.
    if (!w->m_sdl->renderer) w->m_sdl->renderer = SDL_CreateRenderer(w->m_sdl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->m_sdl->renderer) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // Mouse positions then arrive in frame pixels, whatever the window size.
    SDL_RenderSetLogicalSize(w->m_sdl->renderer, frameWidth, frameHeight);
    // Cairo's ARGB32 is SDL's ARGB8888: the frame goes up as it is.
    w->m_sdl->texture = SDL_CreateTexture(w->m_sdl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          frameWidth, frameHeight);
    if (!w->m_sdl->texture) {
        error = std::string("no texture for the window: ") + SDL_GetError();
        return nullptr;
    }
    return w;
}

// Defined here, where Sdl is a complete type: the unique_ptr in the header cannot destroy it from
// a forward declaration.
HostWindow::~HostWindow() = default;

void HostWindow::present(const engine::FrameBuffer& frame) {
    // The texture's size is fixed at opening, and the update below reads that many rows and
    // columns from the frame. A frame of another size is dropped, and the window keeps its last
    // picture.
    if (frame.width() != m_frameWidth || frame.height() != m_frameHeight) return;
    SDL_UpdateTexture(m_sdl->texture, nullptr, frame.data(), frame.stride());
    // Black fills the bars that the logical size leaves when the window's shape differs from the
    // frame's.
    SDL_SetRenderDrawColor(m_sdl->renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_sdl->renderer);
    SDL_RenderCopy(m_sdl->renderer, m_sdl->texture, nullptr, nullptr);
    SDL_RenderPresent(m_sdl->renderer);
}

void HostWindow::pollEvents(const Handlers& handlers) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (handlers.close) handlers.close();
                break;
            case SDL_WINDOWEVENT:
                // SDL also sends SDL_QUIT when the last window closes, so one click may call the
                // close handler twice; it has to bear that.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE && handlers.close) handlers.close();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A second press without a release is ignored, so touches arrive as BEGAN, any
                // number of MOVED, then ENDED. The flag changes even when no touch handler is set.
                if (e.button.button == SDL_BUTTON_LEFT && !m_pressed) {
                    m_pressed = true;
                    // Keeps motion and the release coming while a drag is outside the window;
                    // otherwise the finger could stay down.
                    SDL_CaptureMouse(SDL_TRUE);
                    if (handlers.touch) handlers.touch(Touch::BEGAN, e.button.x, e.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves with the button up are dropped: a finger has no hover.
                if (m_pressed && handlers.touch) handlers.touch(Touch::MOVED, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && m_pressed) {
                    m_pressed = false;
                    SDL_CaptureMouse(SDL_FALSE);
                    if (handlers.touch) handlers.touch(Touch::ENDED, e.button.x, e.button.y);
                }
                break;
            case SDL_TEXTINPUT:
                // One event may carry several bytes or characters of UTF-8. Outside editing the
                // text is dropped, and the space bar counts as a key below.
                if (handlers.editing && handlers.editing() && handlers.text) handlers.text(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // While editing, these keys stop here, releases included, so Backspace does not
                // also go back. Others fall through: Escape is still the back key.
                if (handlers.editing && handlers.editing() &&
                    (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN ||
                     e.key.keysym.sym == SDLK_KP_ENTER || e.key.keysym.sym == SDLK_SPACE)) {
                    // The keyboard's keys; the space comes as typed text.
                    if (e.type != SDL_KEYDOWN) break;
                    // Repeats count for Backspace, so holding it goes on erasing, while a held
                    // Enter calls done once.
                    if (e.key.keysym.sym == SDLK_BACKSPACE) {
                        if (handlers.erase) handlers.erase();
                    } else if (e.key.keysym.sym != SDLK_SPACE && !e.key.repeat && handlers.done) {
                        handlers.done();
                    }
                    break;
                }
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE) && !e.key.repeat &&
                    handlers.back)
                    handlers.back(e.type == SDL_KEYDOWN);
                else if (!e.key.repeat && handlers.key) {
                    using K = engine::EventKeyboard::KeyCode;
                    // Stays KEY_NONE for a key not in the table, which is then not reported.
                    K code = K::KEY_NONE;
                    switch (e.key.keysym.sym) {
                        case SDLK_LEFT: code = K::KEY_LEFT_ARROW; break;
                        case SDLK_RIGHT: code = K::KEY_RIGHT_ARROW; break;
                        case SDLK_UP: code = K::KEY_UP_ARROW; break;
                        case SDLK_DOWN: code = K::KEY_DOWN_ARROW; break;
                        case SDLK_SPACE: code = K::KEY_SPACE; break;
                        case SDLK_RETURN: code = K::KEY_ENTER; break;
                        default: break;
                    }
                    if (code != K::KEY_NONE) handlers.key(static_cast<int>(code), e.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
    }
}
