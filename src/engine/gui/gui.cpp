/*
 * Runs one frame of the interface: it takes the typed text, lets the scripts draw their controls
 * and then lets go of lifted fingers. Controls are not objects, so what must last between frames
 * is kept by key: a press by finger and rectangle, the focus by name. Input tests and drawing both
 * use the current origin and clip, which `inside` sets for nested content and puts back
 * afterwards.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace zul {
namespace {

constexpr double kCaretBlink = 1.0;

}  // namespace

Gui::Gui(Input& input, Font* font) : input_(input), painter_(font) {}

void Gui::runPass(Scene& scene, double now) {
  now_ = now;
  drawn_.clear();
  typed_ = input_.typed();
  focusSeen_ = false;
  painter_.begin(scene, input_.screenSize());

  scene.runStep(Step::Gui, [this](Script& script) {
    setSkin(nullptr);
    script.onGui(*this);
  });

  for (const Touch& touch : input_.touches()) {
    // Grips end only after the scripts have run, because `press` needs the grip in the frame of
    // the lift to report the click.
    if (!touch.lifted()) continue;
    const auto ofThisFinger = [&](const Grip& grip) { return grip.finger == touch.finger; };
    std::erase_if(grips_, ofThisFinger);
    std::erase_if(drags_, ofThisFinger);
  }
  // A focused field that was not drawn in this pass loses the focus. `focus` also sets the flag,
  // so a field that gets the focus after its turn to draw keeps it until the next pass.
  if (!focusSeen_) focus_.clear();
  input_.setTyping(!focus_.empty());
}

Rect Gui::onScreen(const Rect& rect) const {
  return {rect.x + origin_.x, rect.y + origin_.y, rect.width, rect.height};
}

Vec2 Gui::fromTop(Vec2 point) const {
  // Touches and the pointer count y from the bottom, the GUI from the top: on a screen 640 high,
  // 600 becomes 40.
  return {point.x, input_.screenSize().y - point.y};
}

Gui::Grip* Gui::findGrip(std::vector<Grip>& grips, const Touch& touch) {
  const auto found = std::ranges::find(grips, touch.finger, &Grip::finger);
  return found == grips.end() ? nullptr : &*found;
}

// The grip of this finger on this control, which takes the finger if it has just come down there and is still free.
Gui::Grip* Gui::take(std::vector<Grip>& grips, const Touch& touch, const Rect& rect) {
  // A finger that already holds another control gives null, so sliding onto a button does not
  // press it. The rectangle is the control's identity, so one that moves or changes size while
  // held loses its press.
  if (Grip* grip = findGrip(grips, touch)) return grip->control == rect ? grip : nullptr;
  const Vec2 point = fromTop(touch.position);
  if (touch.phase != TouchPhase::Began || !shows(rect, point)) return nullptr;
  // Points into the vector, so it is good only until the next grip is added or erased.
  return &grips.emplace_back(Grip{touch.finger, rect, point});
}

bool Gui::shows(const Rect& rect, Vec2 point) const {
  return overlap(onScreen(rect), painter_.clip).contains(point);
}

Gui::Press Gui::press(const Rect& rect) {
  Press result{.hovered = input_.pointer() && shows(rect, fromTop(*input_.pointer()))};
  for (const Touch& touch : input_.touches()) {
    Grip* grip = take(grips_, touch, rect);
    // A finger that slid off neither holds nor clicks, but its grip stays, so sliding back holds
    // the control again.
    if (!grip || !shows(rect, fromTop(touch.position))) continue;
    result.held = !touch.lifted();
    if (touch.phase != TouchPhase::Ended) continue;
    result.clicked = true;
    // Blanks the control but keeps the finger's entry, so another control with the same rectangle,
    // drawn later in this pass, does not click as well.
    grip->control = {};
  }
  return result;
}

// Records the control and picks its style. A name that the skin lacks falls back to the usual
// style for the kind and is recorded as not found; windows and text fields fall back to that of a
// box.
const Style& Gui::note(ControlKind kind, const Rect& rect, std::string_view text, std::string_view style) {
  const Style* named = skin_->find(style);
  const Style& usual = kind == ControlKind::Label    ? skin_->label
                       : kind == ControlKind::Button ? skin_->button
                                                     : skin_->box;
  const Style& used = named ? *named : usual;
  drawn_.push_back({kind, std::string(style), named || style.empty(), std::string(text),
                    overlap(onScreen(rect), painter_.clip), painter_.fontSize(used)});
  return used;
}

void Gui::show(ControlKind kind, const Rect& rect, std::string_view text, std::string_view style, Press state) {
  const Style& used = note(kind, rect, text, style);
  painter_.picture(onScreen(rect), used, state.held, state.hovered);
  painter_.text(onScreen(rect), text, used);
}

void Gui::label(const Rect& rect, std::string_view text, std::string_view style) {
  show(ControlKind::Label, rect, text, style, {});
}

void Gui::box(const Rect& rect, std::string_view text, std::string_view style) {
  show(ControlKind::Box, rect, text, style, {});
}

bool Gui::button(const Rect& rect, std::string_view text, std::string_view style) {
  // Comes before drawing, so the picture shows this frame's state.
  const Press state = press(rect);
  show(ControlKind::Button, rect, text, style, state);
  return state.clicked;
}

void Gui::window(const Rect& rect, std::string_view style, const std::function<void()>& content) {
  show(ControlKind::Window, rect, {}, style, {});
  inside(rect, {}, content);
}

void Gui::inside(const Rect& rect, Vec2 contentOffset, const std::function<void()>& content) {
  const Rect area = onScreen(rect);
  const Rect outerClip = std::exchange(painter_.clip, overlap(area, painter_.clip));
  // The offset moves content up and left. In an area at y 100 with an offset of 50 the origin is
  // 50, so a control at 60 appears at 110. The clip is cut to the outer one, so nested content
  // cannot show outside its parent.
  const Vec2 outerOrigin = std::exchange(origin_, Vec2(area.x, area.y) - contentOffset);
  content();
  origin_ = outerOrigin;
  painter_.clip = outerClip;
}

void Gui::textField(std::string_view name, const Rect& rect, std::string& text, int maxLength, std::string_view style) {
  // Focus comes before editing, so text typed in the same frame as the tap already goes in.
  if (press(rect).clicked) focus(name);
  if (hasFocus(name)) {
    focusSeen_ = true;
    edit(text, maxLength);
  }
  const Style& used = note(ControlKind::TextField, rect, text, style);
  painter_.picture(onScreen(rect), used);
  // Asks for the focus again, since `edit` may have dropped it. The caret shows for the first 0.6
  // of each second.
  painter_.text(onScreen(rect), text, used, hasFocus(name) && std::fmod(now_, kCaretBlink) < kCaretBlink * 0.6);
}

void Gui::edit(std::string& text, int maxLength) {
  // Takes all the typed text at once, so no other field gets it, and whatever follows an Enter or
  // Escape is dropped.
  for (const char32_t character : toCharacters(std::exchange(typed_, {}))) {
    const Key key{static_cast<int>(character)};
    if (key == Key::Enter || key == Key::Escape) return focus_.clear();
    const int length = characterCount(text);
    // Removes a whole character, however many bytes it has; an empty text stays empty.
    if (key == Key::Backspace) text = firstCharacters(text, std::max(length - 1, 0));
    // Control characters are not added, and a full field ignores further ones.
    if (character >= ' ' && length < maxLength) text += fromCharacters({&character, 1});
  }
}

void Gui::focus(std::string_view name) {
  focus_ = name;
  focusSeen_ = true;
}

bool Gui::takeEnter() {
  // Removes each Enter typed in this frame, so asking a second time gives false.
  return std::erase(typed_, static_cast<char>(Key::Enter)) > 0;
}

}  // namespace zul
