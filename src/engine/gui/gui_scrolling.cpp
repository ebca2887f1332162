/*
 * Scrolls content that is taller than its rectangle by wheel, dragging fingers or a bar, and draws
 * the bar. scrollView gathers all three into the caller's scroll, in pixels from 0 to the hidden
 * height, and only then hands it on with the content, so the content moves in the same frame.
 * scrollRows stacks measured text rows and leaves the rest to scrollView. Grips remember between
 * frames where a finger last was.
 */
#include <algorithm>
#include <utility>

#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace zul {
namespace {

// In units.
constexpr float kUsualScrollbarWidth = 14;
constexpr float kShortestThumb = 28;
constexpr float kWheelStep = 30;
// How far a finger may wander and still be tapping.
constexpr float kTapSlack = 7;

}  // namespace

float Gui::scrollbarWidth() const {
  const float fixed = skin_->verticalScrollbar.fixedWidth;
  return fixed > 0 ? fixed : kUsualScrollbarWidth * painter_.scale();
}

// How far fingers dragged the view down in this frame. A finger that drags no longer presses what it came down on.
float Gui::draggedBy(const Rect& rect) {
  // Several fingers add up. `last` stays put until a finger passes the slack, 14 pixels at 2
  // pixels per unit, so the first step then makes up the whole distance.
  float distance = 0;
  for (const Touch& touch : input_.touches()) {
    Grip* drag = take(drags_, touch, rect);
    if (!drag) continue;
    const Vec2 point = fromTop(touch.position);
    drag->moving |= std::abs(point.y - drag->last.y) > kTapSlack * painter_.scale();
    if (!drag->moving) continue;
    distance += point.y - std::exchange(drag->last, point).y;
    if (Grip* pressing = findGrip(grips_, touch)) pressing->control = {};
  }
  return distance;
}

// Needs content higher than the track, as it divides by the range and the travel. At a scale of 1,
// a track of 400 over content of 1600 gives a thumb of 100 and a travel of 300, so each pixel of
// finger scrolls 1200 / 300 = 4.
void Gui::scrollbar(const Rect& track, float contentHeight, float& scroll) {
  const float range = contentHeight - track.height;
  const float shortest = std::min(kShortestThumb * painter_.scale(), track.height / 2);
  const float thumbHeight = std::max(track.height * track.height / contentHeight, shortest);
  const float travel = track.height - thumbHeight;
  const auto thumbTop = [&] { return onScreen(track).y + travel * scroll / range; };

  bool held = false;
  for (const Touch& touch : input_.touches()) {
    Grip* grip = take(grips_, touch, track);
    if (!grip) continue;
    held = true;
    const Vec2 point = fromTop(touch.position);
    // Beside the thumb, the finger counts as having carried the thumb's middle there.
    if (touch.phase == TouchPhase::Began && (point.y < thumbTop() || point.y > thumbTop() + thumbHeight)) {
      grip->last.y = thumbTop() + thumbHeight / 2;
    }
    const float before = thumbTop();
    scroll = std::clamp(scroll + (point.y - grip->last.y) * range / travel, 0.0f, range);
    // Follows the thumb, not the finger: when a finger overshoots an end, the thumb waits until it
    // is back at the spot it held.
    grip->last.y += thumbTop() - before;
  }

  const float overflow = skin_->verticalScrollbar.overflow;
  const Rect bar = onScreen(track);
  painter_.picture({bar.x - overflow, bar.y, bar.width + 2 * overflow, bar.height}, skin_->verticalScrollbar);
  const Style& thumb = skin_->verticalScrollbarThumb;
  const float thumbWidth = thumb.fixedWidth > 0 ? thumb.fixedWidth : bar.width;
  // `held` goes in as hovering, which brightens the thumb.
  painter_.picture({bar.centre().x - thumbWidth / 2, thumbTop(), thumbWidth, thumbHeight}, thumb, false, held);
}

void Gui::scrollView(const Rect& rect, Vec2& scroll, const Rect& extent, const std::function<void()>& content) {
  const float range = extent.height - rect.height;
  Rect view = rect;
  // Also keeps scrollbar() from dividing by a range of zero.
  if (range >= 1) {
    view.width -= scrollbarWidth();
    if (input_.pointer() && shows(rect, fromTop(*input_.pointer()))) {
      scroll.y -= input_.wheel() * kWheelStep * painter_.scale();
    }
    // Dragging down lowers the scroll. The clamp also pulls back a scroll that content has since
    // become too short for.
    scroll = {0, std::clamp(scroll.y - draggedBy(view), 0.0f, range)};
    scrollbar({view.x + view.width, rect.y, scrollbarWidth(), rect.height}, extent.height, scroll.y);
  } else {
    scroll = {0, 0};
  }
  inside(view, Vec2(extent.x, extent.y) + scroll, content);
}

void Gui::scrollRows(const Rect& rect, Vec2& scroll, std::span<const TextRow> rows, const Skin& rowSkin,
                     float rowWidth) {
  // Leaves room for the bar even when none shows, since whether one is needed depends on heights
  // measured at this width.
  const float room = rect.width - scrollbarWidth();
  const float width = std::min(rowWidth, room);
  std::vector<Rect> places;
  float height = 0;
  for (const TextRow& row : rows) {
    const Style* style = rowSkin.find(row.style);
    const float rowHeight = painter_.heightFor(row.text, style ? *style : rowSkin.label, width);
    places.push_back({row.alignRight ? room - width : 0, height, width, rowHeight});
    height += rowHeight;
  }
  scrollView(rect, scroll, {0, 0, room, height}, [&] {
    // Swapped only around the labels, so that the bar keeps the outer skin.
    const Skin* outerSkin = std::exchange(skin_, &rowSkin);
    for (size_t i = 0; i < rows.size(); ++i) label(places[i], rows[i].text, rows[i].style);
    skin_ = outerSkin;
  });
}

}  // namespace zul
