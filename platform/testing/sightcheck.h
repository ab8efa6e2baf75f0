// What a test checks of the whole screen after each step of a walk through
// the program, top-level windows and windows inside the frame alike: no
// window covers what another keeps in sight (place::Window's vital and
// needed parts) while the screen had room for it elsewhere. Pure: the
// tests gather the rectangles the way they see the screen (the X server,
// the toolkit, or a table).
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry/placement.h"

namespace sight {

// A window as a test sees it; `id` follows it from one look to the next,
// and of two windows of a layer the later one seen lies above.
struct Seen {
  const void* id;
  std::string name;
  place::Window window;
};

// The screen at one moment: its screens, the frame with its bars and client
// area (scene.windows is left empty), and the windows, the frame among them
// (of the Frame layer, its bars vital).
struct Look {
  place::Scene scene;
  std::vector<Seen> windows;
};

inline std::string Text(const TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
         std::to_string(r.Height());
}

inline int64_t Covered(const TRect& over, const std::vector<TRect>& parts) {
  int64_t area = 0;
  for (const TRect& p : parts) {
    const TRect c = over & p;
    area += static_cast<int64_t>(c.Width()) * c.Height();
  }
  return area;
}

// The faults of a step, from the look before it to the look after it. Each
// window that the step opened, moved or sized is weighed against every
// other window: where one of the two covers a vital part of the other (a
// title bar, the frame's bars, a box's play row) while the window of the
// step had a place that covers none, or a needed part (a view's picture,
// a dialog's fields) while it had a free place. A window the step left
// alone keeps the place it was given when the screen held what it held
// then.
inline std::vector<std::string> Faults(const Look& before, const Look& now) {
  std::vector<std::string> faults;
  std::map<const void*, TRect> was;
  for (const Seen& s : before.windows) was[s.id] = s.window.frame;
  // The order windows appeared in stacks them within a layer.
  std::map<const void*, size_t> order;
  for (size_t i = 0; i < now.windows.size(); ++i) order[now.windows[i].id] = i;
  auto above = [&](const Seen& a, const Seen& b) {
    if (a.window.layer != b.window.layer) return a.window.layer > b.window.layer;
    return order[a.id] > order[b.id];
  };
  for (const Seen& w : now.windows) {
    if (w.window.layer == place::Layer::Frame) continue;
    const auto last = was.find(w.id);
    if (last != was.end() && last->second == w.window.frame) continue;
    // The frame's bars are the scene's own. The top-level windows stack as
    // they came; of those inside the frame any may come to the front.
    auto stack = [&](const Seen& s) {
      return s.window.layer == place::Layer::Inside ? 0 : static_cast<int>(order[s.id]);
    };
    place::Scene others = now.scene;
    for (const Seen& o : now.windows)
      if (o.id != w.id && o.window.layer != place::Layer::Frame) {
        others.windows.push_back(o.window);
        others.windows.back().stack = stack(o);
      }
    place::Shape shape = place::ShapeOf(w.window);
    shape.stack = stack(w);
    const TRect area = w.window.layer == place::Layer::Inside ? others.client : place::FrameScreen(others).work;
    bool weighed = false;
    place::Cost least;
    for (const Seen& o : now.windows) {
      if (o.id == w.id) continue;
      const bool wOver = above(w, o);
      const Seen& upper = wOver ? w : o;
      const Seen& lower = wOver ? o : w;
      const int64_t vital = Covered(upper.window.frame, lower.window.vital);
      const int64_t needed = Covered(upper.window.frame, lower.window.needed);
      if (vital == 0 && needed == 0) continue;
      if (!weighed) {
        least = place::Least(others, shape, area);
        weighed = true;
      }
      const bool roomy = least.bars == 0 && least.vital == 0;
      const bool vitalFault = vital > 0 && roomy;
      const bool neededFault = !vitalFault && needed > 0 && roomy && least.needed == 0;
      if (!vitalFault && !neededFault) continue;
      faults.push_back("\"" + upper.name + "\" " + Text(upper.window.frame) + " covers " +
                       (vitalFault ? "the title bar, bars or play row" : "the picture or fields") + " of \"" +
                       lower.name + "\" " + Text(lower.window.frame) + ", though \"" + w.name + "\" had " +
                       (vitalFault ? "a place that covers none" : "a free place"));
    }
  }
  return faults;
}

}  // namespace sight
