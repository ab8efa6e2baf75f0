// The recording Display fixture with a display that, switched to OpenGL,
// records the OpenGL line calls instead of drawing them, so both paths show
// their exact primitives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/testing.h"
#include "win3d/display.h"
#include "win3d/tests/display_fixture.h"

struct GlLine {
  vctr3 a, b;
  COLORREF colour;
};

class ProbeDisplay : public Display {
 public:
  bool IsOpenGL() override { return gl; }
  bool OglLine(const vctr3& a, const vctr3& b) override {
    lines.push_back({a, b, colour});
    return true;
  }
  int SelectObject(const TColor& c) override {
    ++selects;
    colour = c.GetValue();
    return gl ? 0 : Display::SelectObject(c);
  }
  void RestorePen() override {
    ++restores;
    if (!gl) Display::RestorePen();
  }
  bool PolyDrum(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                const double& height, bool circle, int ele) override {
    drums.push_back(ele);
    return Display::PolyDrum(p0, dir, dir2, r, a, height, circle, ele);
  }

  bool gl = false;
  COLORREF colour = 0;
  int selects = 0;
  int restores = 0;
  std::vector<GlLine> lines;
  std::vector<int> drums;
};

class DrawTest : public RecordingDisplayT<ProbeDisplay> {
 protected:
  // The segments drawn on the DC, as (x0, y0, x1, y1).
  std::vector<std::vector<long long>> Segments() {
    std::vector<std::vector<long long>> out;
    std::vector<long long> at;
    for (const auto& c : platform::Recorded(dc)) {
      if (c.name == "MoveToEx") at = c.args;
      if (c.name == "LineTo" && at.size() == 2) {
        out.push_back({at[0], at[1], c.args[0], c.args[1]});
        at = c.args;
      }
    }
    return out;
  }
  // Colours of the pens selected on the DC, in order.
  std::vector<long long> PenColours() {
    std::vector<long long> out;
    for (const auto& c : platform::Recorded(dc))
      if (c.name == "SelectObject" && c.args.size() == 4 && c.args[0] == OBJ_PEN) out.push_back(c.args[3]);
    return out;
  }
  void Clear() {
    RecordingDisplayT<ProbeDisplay>::Clear();
    d.lines.clear();
    d.drums.clear();
    d.selects = d.restores = 0;
  }
};

using Seg = std::vector<long long>;
