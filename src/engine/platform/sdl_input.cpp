/*
 * Turns SDL events into the engine's own and feeds them to Input. beginFrame must come before
 * handle, since it stores the placement by which toScreen converts the positions of mouse and
 * fingers. Mouse and touch both end up as TouchEvents with a finger number, and triggers, which
 * SDL reports as axes, become button presses.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <optional>

namespace zul {
namespace {

constexpr int kMouseFinger = 0;
// The gap keeps a trigger held near the edge from firing again and again: 0.65, 0.5, 0.65 is one
// press, as 0.5 is still above the release mark.
constexpr float kTriggerPulled = 0.6f;
constexpr float kTriggerReleased = 0.4f;

constexpr auto kNamedKeys = std::to_array<std::pair<int, Key>>({
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
});

constexpr auto kPadButtons = std::to_array<std::pair<int, Button>>({
    {SDL_CONTROLLER_BUTTON_A, Button::A},
    {SDL_CONTROLLER_BUTTON_B, Button::B},
    {SDL_CONTROLLER_BUTTON_X, Button::X},
    {SDL_CONTROLLER_BUTTON_Y, Button::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Button::L1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Button::R1},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Button::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Button::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Button::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Button::Down},
    {SDL_CONTROLLER_BUTTON_START, Button::Menu},
    {SDL_CONTROLLER_BUTTON_BACK, Button::Select},
});

// handlePad takes an axis that is not listed here for a trigger.
constexpr auto kPadAxes = std::to_array<std::pair<int, Axis>>({
    {SDL_CONTROLLER_AXIS_LEFTX, Axis::Horizontal},
    {SDL_CONTROLLER_AXIS_LEFTY, Axis::Vertical},
    {SDL_CONTROLLER_AXIS_RIGHTX, Axis::RightH},
    {SDL_CONTROLLER_AXIS_RIGHTY, Axis::RightV},
});

template <class T, size_t Count>
std::optional<T> lookUp(const std::array<std::pair<int, T>, Count>& table, int code) {
  for (const auto& [known, value] : table) {
    if (known == code) return value;
  }
  return std::nullopt;
}

// A key is the letter printed on it; on a keyboard of another alphabet, the letter that is usually in its place.
std::optional<Key> keyOf(const SDL_Keysym& key) {
  if (key.sym >= 'a' && key.sym <= 'z') return Key{key.sym};
  // SDL numbers these scancodes in a row, so the third after A gives 'd'. Latin letters were taken
  // above, so this serves keys such as those of a Cyrillic layout.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return Key{'a' + key.scancode - SDL_SCANCODE_A};
  // Digits go by place, since some layouts, such as the French, put them behind Shift.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) return Key{'1' + key.scancode - SDL_SCANCODE_1};
  return lookUp(kNamedKeys, key.sym);
}

}  // namespace

// SDL announces the controllers that are already there just as it does those plugged in later.
SdlInput::SdlInput(Input& input) : input_(input) {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // SDL may turn text input on by itself at the start, while beginFrame switches it just when
  // typing changes.
  SDL_StopTextInput();
}

SdlInput::~SdlInput() {
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::beginFrame(const ScreenPlacement& placement) {
  placement_ = placement;
  const Vec2 size(placement.screen.width, placement.screen.height);
  if (size != input_.screenSize()) input_.feed(ResizeEvent{size});

  if (input_.typing() == typing_) return;
  typing_ = input_.typing();
  typing_ ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleFinger(event);
    // SDL_CONTROLLERBUTTONUP is not listed: pad buttons are fed as presses without a release.
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
      return handlePad(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = keyOf(event.key.keysym)) input_.feed(KeyEvent{*key, event.type == SDL_KEYDOWN});
      return;
    case SDL_TEXTINPUT:
      return input_.feed(TextEvent{event.text.text});
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.feed(FocusLostEvent{});
      return;
    default:
      return;
  }
}

// Window units may be coarser than pixels, and SDL counts y downwards while the screen counts it
// upwards. In a window of 800 by 600 units and 1600 by 1200 pixels, all of them screen, (100, 50)
// becomes pixel (200, 100) and then (200, 1100).
Vec2 SdlInput::toScreen(Vec2 windowPoint) const {
  const Vec2 pixel = windowPoint * placement_.windowPixels / placement_.windowSize;
  const Rect& screen = placement_.screen;
  return {pixel.x - screen.x, screen.y + screen.height - pixel.y};
}

void SdlInput::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) return input_.feed(PointerEvent{mouse_, event.wheel.preciseY});
  const bool moved = event.type == SDL_MOUSEMOTION;
  // SDL repeats each touch as a mouse event.
  if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
  if (!moved && event.button.button != SDL_BUTTON_LEFT) return;

  mouse_ = toScreen(moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y));
  const TouchPhase change = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
  input_.feed(TouchEvent{kMouseFinger, moved ? TouchPhase::Moved : change, mouse_});
  input_.feed(PointerEvent{mouse_});
}

void SdlInput::handleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL can also report the mouse as a touch, which handleMouse covers.
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  // A finger gets the next number at its first event and keeps it until it is lifted. SDL may use
  // its own id again, so the entry is erased then and the next touch counts as new.
  const auto [finger, isNew] = fingers_.try_emplace({touch.touchId, touch.fingerId}, nextFinger_);
  if (isNew) ++nextFinger_;
  const TouchPhase change = event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended;
  input_.feed(TouchEvent{finger->second, event.type == SDL_FINGERMOTION ? TouchPhase::Moved : change,
                         toScreen(Vec2(touch.x, touch.y) * placement_.windowSize)});
  if (event.type == SDL_FINGERUP) fingers_.erase(finger);
}

void SdlInput::handlePad(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // SDL reports the buttons and axes of opened controllers alone. Here `which` is a device
    // index; in the other pad events it is an instance id.
    SDL_GameControllerOpen(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    pads_.erase(event.cdevice.which);
    // A pad that is gone sends no more axis events, so a stick held at that moment would stay
    // tilted.
    for (const auto& [code, axis] : kPadAxes) input_.feed(PadAxisEvent{axis, 0});
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    if (const auto button = lookUp(kPadButtons, event.cbutton.button)) input_.feed(PadButtonEvent{*button});
  } else {
    const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
    if (const auto axis = lookUp(kPadAxes, event.caxis.axis)) {
      // SDL counts a stick's y downwards; the left stick's is turned over, the right one's is
      // passed on as it comes.
      return input_.feed(PadAxisEvent{*axis, *axis == Axis::Vertical ? -value : value});
    }
    const bool left = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    bool& pulled = pads_[event.caxis.which][left ? 0 : 1];
    if (!pulled && value > kTriggerPulled) input_.feed(PadButtonEvent{left ? Button::L2 : Button::R2});
    pulled = value > (pulled ? kTriggerReleased : kTriggerPulled);
  }
}

}  // namespace zul
