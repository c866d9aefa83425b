/*
 * Sorts SDL's events into the touches, keys, text, wheel and back gestures of one FrameInput. Take
 * is called for each event and remembers the mouse's place; Finish then adds that place and lets
 * the held direction keys act as a finger on the joystick. Mouse, keys and real fingers have
 * separate finger numbers, so they can be down together without being mixed up.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

namespace {

// SDL gives printable keys their character as code, but arrows, modifiers and function keys have
// codes far above that, so those are matched first. Keys without a counterpart give nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_KP_ENTER: return Key::Enter;
    default: break;
    }
    // SDL's codes for F1 to F12 are consecutive, so F3 becomes Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key{int32_t(Key::F1) + code - SDLK_F1};
    return code > 0 && code <= SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
}

/// A phone's back key, or Escape, which is the back gesture on a desktop.
bool IsBack(SDL_Keycode code) { return code == SDLK_ESCAPE || code == SDLK_AC_BACK; }

/// By the places of the keys, whatever the keyboard's layout.
Vec2 HeldDirection() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const auto either = [held](SDL_Scancode a, SDL_Scancode b) {
        return held[a] || held[b] ? 1 : 0;
    };
    // Each axis is -1, 0 or 1: D and the right arrow together still count once, and D with A
    // cancel out.
    return {either(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - either(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
            either(SDL_SCANCODE_W, SDL_SCANCODE_UP) - either(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share, IVec2 screen) { return Vec2{share.x, 1 - share.y} * Vec2(screen); }

}  // namespace

void SdlInput::Take(const SDL_Event& event, IVec2 window, IVec2 screen, FrameInput& frame) {
    const auto movePointer = [&](int x, int y) {
        // Half a unit is added to aim at the middle of the mouse's cell. In a 200 by 100 window on
        // a 400 by 200 screen, the mouse at (0, 0) lands on (1, 199). The maximum avoids dividing
        // by zero when the window has no size.
        _pointer = ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(window, 1)), screen);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        movePointer(event.button.x, event.button.y);
        // The other buttons move the pointer but make no touch.
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto kind = event.button.state ? TouchEvent::Kind::Down : TouchEvent::Kind::Up;
            frame.touches.push_back({kind, kMouseFinger, _pointer, PointerKind::Mouse});
        }
        break;
    case SDL_MOUSEMOTION:
        movePointer(event.motion.x, event.motion.y);
        // Without the left button held, the mouse only hovers, and no finger moves.
        if (event.motion.state & SDL_BUTTON_LMASK)
            frame.touches.push_back(
                {TouchEvent::Kind::Move, kMouseFinger, _pointer, PointerKind::Mouse});
        break;
    case SDL_MOUSEWHEEL: frame.wheel += event.wheel.preciseY; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: _TakeFinger(event, screen, frame); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (IsBack(event.key.keysym.sym)) {
            // Holding the key counts as one gesture, since repeats add nothing. The break comes
            // for its release too, so Escape never reaches `frame.keys`.
            frame.backGestures += event.type == SDL_KEYDOWN && !event.key.repeat;
            break;
        }
        if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
            frame.keys.push_back({*key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: frame.text += event.text.text; break;
    default: break;
    }
}

void SdlInput::Finish(const std::optional<StickArea>& stick, FrameInput& frame) {
    frame.pointer = _pointer;
    // In the background the direction is zero, which lifts the finger from the joystick even if a
    // key is still held.
    _keyStick.Update(frame.inBackground ? Vec2{0} : HeldDirection(), stick, frame.touches);
}

void SdlInput::_TakeFinger(const SDL_Event& event, IVec2 screen, FrameInput& frame) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Looks for the finger's own place, then for the first free one, then adds one. If two fingers
    // hold numbers 2 and 3 and the first lifts, the next to land becomes 2, while the other stays
    // 3.
    auto place = std::ranges::find(_fingers, std::optional<int64_t>(finger.fingerId));
    if (place == _fingers.end())
        place = std::ranges::find(_fingers, std::optional<int64_t>());
    if (place == _fingers.end())
        place = _fingers.emplace(place);

    // Lifting empties the place but does not remove it, since that would renumber the fingers
    // after it.
    const bool lifted = event.type == SDL_FINGERUP;
    *place = lifted ? std::nullopt : std::optional<int64_t>(finger.fingerId);
    const auto kind = lifted                         ? TouchEvent::Kind::Up
                      : event.type == SDL_FINGERDOWN ? TouchEvent::Kind::Down
                                                     : TouchEvent::Kind::Move;
    // The place gives the number, so the Up carries the same one as its Down.
    frame.touches.push_back({kind, kFirstRealFinger + int(place - _fingers.begin()),
                             ToScreen({finger.x, finger.y}, screen), PointerKind::Touch,
                             finger.pressure});
}
