#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/painter.h"
#include "engine/gui/skin.h"

namespace zul {

class Input;
class Scene;
struct Touch;

enum class ControlKind { Label, Box, Button, Window, TextField };

// One control of the latest pass.
struct DrawnControl {
  ControlKind kind = ControlKind::Label;
  // As it was asked for; empty for the skin's own.
  std::string style;
  bool styleFound = true;
  std::string text;
  // The part that shows, in pixels from the upper left corner of the screen.
  Rect rect;
  // The size that the text was to have, before any shrinking.
  int fontSize = 0;
};

struct TextRow {
  std::string text;
  std::string style;
  bool alignRight = false;
};

// The immediate-mode interface: once a frame, each script's `onGui` calls what it wants shown. Rectangles are pixels
// from the upper left corner of the screen, or of the window or scrolled content that they are in.
class Gui {
 public:
  // Without a font everything works, but nothing is drawn.
  Gui(Input& input, Font* font);

  // Holds until the next call or the end of the script's turn.
  void setSkin(const Skin* skin) { skin_ = skin ? skin : &plainSkin_; }

  void label(const Rect& rect, std::string_view text, std::string_view style = {});
  void box(const Rect& rect, std::string_view text, std::string_view style = {});
  // True when a finger that came down on it lifts on it. Where buttons overlap, the first drawn gets the finger.
  bool button(const Rect& rect, std::string_view text, std::string_view style = {});

  // `content` draws relative to the window's corner, and is clipped to it.
  void window(const Rect& rect, std::string_view style, const std::function<void()>& content);
  // Shows part of `extent`, in which `content` draws. Scrolls up and down by drag, wheel and bar; `scroll` is clamped.
  void scrollView(const Rect& rect, Vec2& scroll, const Rect& extent, const std::function<void()>& content);
  // A scroll view of labels from `rowSkin`, each `rowWidth` wide at most and as high as its text needs.
  void scrollRows(const Rect& rect, Vec2& scroll, std::span<const TextRow> rows, const Skin& rowSkin, float rowWidth);

  // Edits `text`, up to `maxLength` characters, while it has the focus. A tap gives it the focus; Escape, Enter or
  // not being drawn for a frame takes it away.
  void textField(std::string_view name, const Rect& rect, std::string& text, int maxLength,
                 std::string_view style = {});
  // Gives a text field the focus, which also brings up the on-screen keyboard where there is one.
  void focus(std::string_view name);
  bool hasFocus(std::string_view name) const { return !focus_.empty() && focus_ == name; }
  // Whether Enter was typed. Asked before the field is drawn, it keeps the key from the field, and so the focus on it.
  bool takeEnter();

  // The GUI's part of a frame: the screen pictures and texts, then every script's `onGui`.
  void runPass(Scene& scene, double now);

  const DrawList& drawList() const { return painter_.drawList(); }
  const std::vector<DrawnControl>& drawn() const { return drawn_; }

 private:
  // A finger and the control that it came down on, which is known by its rectangle.
  struct Grip {
    int finger = 0;
    Rect control;
    Vec2 last;
    // Has gone too far to be a tap.
    bool moving = false;
  };

  struct Press {
    bool hovered = false;
    bool held = false;
    bool clicked = false;
  };

  Rect onScreen(const Rect& rect) const;
  Vec2 fromTop(Vec2 point) const;
  bool shows(const Rect& rect, Vec2 point) const;
  static Grip* findGrip(std::vector<Grip>& grips, const Touch& touch);
  Grip* take(std::vector<Grip>& grips, const Touch& touch, const Rect& rect);
  Press press(const Rect& rect);
  const Style& note(ControlKind kind, const Rect& rect, std::string_view text, std::string_view style);
  void show(ControlKind kind, const Rect& rect, std::string_view text, std::string_view style, Press state);
  void inside(const Rect& rect, Vec2 contentOffset, const std::function<void()>& content);
  float scrollbarWidth() const;
  float draggedBy(const Rect& rect);
  void scrollbar(const Rect& track, float contentHeight, float& scroll);
  void edit(std::string& text, int maxLength);

  Input& input_;
  Painter painter_;
  Skin plainSkin_;
  const Skin* skin_ = &plainSkin_;
  std::vector<DrawnControl> drawn_;
  double now_ = 0;

  // Where the current window's or scrolled content's origin is on the screen.
  Vec2 origin_{0};
  std::vector<Grip> grips_;
  // Fingers that are scrolling a view, which may have taken them from a button in it.
  std::vector<Grip> drags_;

  std::string focus_;
  bool focusSeen_ = false;
  // What was typed in this frame and has not been used yet.
  std::string typed_;
};

}  // namespace zul
