// Drawing link chains into a Display: each link draws what its DrawFlag
// selects, on the GDI and the OpenGL paths alike.
#pragma once

#include "links/link.h"
#include "links/links.h"
#include "win3d/display.h"

// DrawFlag bits of a link.
constexpr int LINK_DRAW_THINPILLAR = 0x1;
constexpr int LINK_DRAW_LINE = 0x2;
constexpr int LINK_DRAW_PILLAR = 0x4;
constexpr int LINK_DRAW_BASEJOINT = 0x10;
constexpr int LINK_DRAW_TOPJOINT = 0x20;
constexpr int LINK_DRAW_DRUM = 0x40;
constexpr int LINK_DRAW_BASEAXES = 0x100;
constexpr int LINK_DRAW_TOPAXES = 0x200;

Display& DrawLinksEngine(Display& d, Links& chain);
Display& operator<<(Display& d, Links& chain);
Display& operator<<(Display& d, RealLinks& chain);
// One link alone: the segment from its base to its top, in its parent frame.
Display& operator<<(Display& d, Link& link);

// A segment in a colour: selected, drawn on the display's path, restored.
void DrawSegment(Display& d, COLORREF colour, const vctr3& a, const vctr3& b);
