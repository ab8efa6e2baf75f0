/*
 * Draws two-link chains and compares the exact primitives that reach the device context or the
 * OpenGL line call. The draw flags choose what appears: centre lines, axes, pillars or drums. Each
 * test sets the flags, streams the chain into the display d and reads the recordings, with Clear
 * between drawings so that counts start again at 0.
 */
#include <cmath>

#include "links/linkdraw.h"
#include "links/tests/drawfixture.h"
#include "links/tests/testlink.h"

namespace {

using LinkDraw = DrawTest;

// Two straight 100 mm links on the identity base: (0,0,0)-(100,0,0)-(200,0,0).
struct Straight : ZChain {
  Straight() : ZChain({{100, 1}, {100, 1}}) {
    parts[0]->SetColor(TColor(0x123456));
    parts[1]->SetColor(TColor(0x654321));
  }
};

TEST_F(LinkDraw, CentreLinesOnBothPaths) {
  Straight s;
  s.chain.SetDrawFlag(LINK_DRAW_LINE);
  d << s.chain;
  // The fixture's view maps world x 100 to device x -10, so the two links end at -10 and -20.
  EXPECT_EQ(Segments(), (std::vector<Seg>{{0, 0, -10, 0}, {-10, 0, -20, 0}}));
  const std::vector<long long> pens = PenColours();
  ASSERT_GE(pens.size(), 3u);
  EXPECT_EQ(pens[0], 0x123456);
  EXPECT_NE(pens[1], 0x123456);  // restored before the next link's pen
  EXPECT_EQ(pens[2], 0x654321);
  EXPECT_EQ(d.selects, 2);
  // Each link restores the pen twice and once more for its line, 2 * 3 = 6; with no flag set,
  // PillarsAndLinesByFlag finds just 4.
  EXPECT_EQ(d.restores, 6);

  Clear();
  d.gl = true;
  d << s.chain;
  ASSERT_EQ(d.lines.size(), 2u);
  ExpectVectorNear(d.lines[0].a, vctr3(0, 0, 0));
  ExpectVectorNear(d.lines[0].b, vctr3(100, 0, 0));
  ExpectVectorNear(d.lines[1].a, vctr3(100, 0, 0));
  ExpectVectorNear(d.lines[1].b, vctr3(200, 0, 0));
  EXPECT_EQ(d.lines[1].colour, 0x654321u);
  EXPECT_TRUE(Segments().empty());
}

TEST_F(LinkDraw, AxesOfTheBaseAndTopFrames) {
  Straight s;
  // Clearing the whole chain first leaves link 0 as the one link that draws axes, hence three
  // lines. Their length 50 and their colours are the defaults of Links.
  s.chain.SetDrawFlag(0);
  s[0].DrawFlag = LINK_DRAW_BASEAXES;
  d.gl = true;
  d << s.chain;
  ASSERT_EQ(d.lines.size(), 3u);
  const vctr3 ends[] = {vctr3(50, 0, 0), vctr3(0, 50, 0), vctr3(0, 0, 50)};
  const COLORREF colours[] = {0xFF0000, 0x0000FF, 0x00FF00};
  for (int i = 0; i < 3; ++i) {
    ExpectVectorNear(d.lines[i].a, vctr3(0, 0, 0));
    ExpectVectorNear(d.lines[i].b, ends[i]);
    EXPECT_EQ(d.lines[i].colour, colours[i]);
  }
  Clear();
  s[0].DrawFlag = LINK_DRAW_TOPAXES;
  d << s.chain;
  ASSERT_EQ(d.lines.size(), 3u);
  ExpectVectorNear(d.lines[1].a, vctr3(100, 0, 0));
  ExpectVectorNear(d.lines[1].b, vctr3(100, 50, 0));

  // On the GDI path: the x axis of the top frame from (100,0,0), 50 long.
  Clear();
  d.gl = false;
  d << s.chain;
  ASSERT_EQ(Segments().size(), 3u);
  EXPECT_EQ(Segments()[0], (Seg{-10, 0, -15, 0}));
  EXPECT_EQ(Segments()[1], (Seg{-10, 0, -10, 5}));
}

TEST_F(LinkDraw, PillarsAndLinesByFlag) {
  auto segmentsWith = [this](int flag) {
    Straight s;
    s.chain.SetDrawFlag(flag);
    Clear();
    d << s.chain;
    // Every link restores the pen before and after its drawing.
    EXPECT_GE(d.restores, 4);
    return Segments().size();
  };
  const size_t pillars = segmentsWith(LINK_DRAW_PILLAR);
  // A pillar is a box with twelve edges, and there are two links.
  EXPECT_GE(pillars, 2u * 12);
  EXPECT_EQ(segmentsWith(LINK_DRAW_PILLAR | LINK_DRAW_LINE), pillars + 2);
  EXPECT_EQ(segmentsWith(0), 0u);
  EXPECT_EQ(d.restores, 4);
}

TEST_F(LinkDraw, JointDrumsAndLinkDrum) {
  Straight s;
  s.chain.SetDrawFlag(LINK_DRAW_BASEJOINT | LINK_DRAW_TOPJOINT);
  d << s.chain;
  EXPECT_EQ(d.drums, (std::vector<int>{0, 10, 0, 10}));
  EXPECT_FALSE(Segments().empty());
  Clear();
  s.chain.SetDrawFlag(LINK_DRAW_DRUM);
  d << s.chain;
  EXPECT_FALSE(Segments().empty());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(LinkDraw, DrawingShowsTheNewPoseAfterAnAngleChange) {
  Straight s;
  s.chain.SetDrawFlag(LINK_DRAW_LINE);
  // Fills the chain's cached frames with the straight pose, so a drawing from stale frames would
  // show up below.
  s.chain.GetTopTopMatrix();
  s[0].P(M_PI / 2, 0);
  d << s.chain;
  EXPECT_EQ(Segments(), (std::vector<Seg>{{0, 0, 0, 10}, {0, 10, 0, 20}}));

  // One link alone, in its parent frame.
  Clear();
  // The cast picks the drawing of a single link, which starts at the origin instead of at the top
  // of link 0.
  d << static_cast<Link&>(s[1]);
  EXPECT_EQ(Segments(), (std::vector<Seg>{{0, 0, -10, 0}}));
}

}  // namespace
