// The placement over rectangles alone: its rules in tables, and the user's
// walk through the program (every view, every dialog the menus open,
// robots 2 to 20, five new texts) on screens of many sizes, one monitor and
// two, the whole screen weighed after every step (platform/testing/
// sightcheck.h). The sizes are those the program's windows have
// (measured under a window manager at 1400x1000).
#include "platform/geometry/placement.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/sightcheck.h"

namespace {

using place::Layer;

constexpr int kTitle = 22;      // a dialog's title bar
constexpr int kChildTitle = 24;  // a window's inside the frame
constexpr int kBars = 157;      // the frame's title, menu and tool bars
constexpr int kStatus = 22;     // the frame's status bar

std::string Text(const TRect& r) { return sight::Text(r); }

}  // namespace

void PrintTo(const TRect& r, std::ostream* os) { *os << sight::Text(r); }
void PrintTo(const TPoint& p, std::ostream* os) { *os << p.x << "," << p.y; }

namespace {

// A top-level window of the size: its title bar, its fields below it.
place::Shape Dialog(TSize size, int title = kTitle) {
  return {size, {TRect(0, 0, size.cx, title)}, {TRect(1, title, size.cx - 1, size.cy - 1)}, Layer::TopLevel};
}
// A control box; the main one has a play row.
place::Shape Box(bool main, int title = kTitle) {
  place::Shape s = Dialog(main ? TSize(328, 235) : TSize(328, 181), title);
  if (main) s.vital.push_back(TRect(1, title + 110, 327, title + 150));
  return s;
}
// A window inside the frame: its title bar; a view's picture.
place::Shape Child(TSize size, bool view) {
  place::Shape s{size, {TRect(0, 0, size.cx, kChildTitle)}, {}, Layer::Inside};
  if (view) s.needed.push_back(TRect(0, kChildTitle, size.cx, size.cy));
  return s;
}

// A desktop: its screens and the program's frame maximised on one of them.
struct Desk {
  std::vector<place::Screen> screens;
  int frameScreen = 0;
  int bars = kBars;
  double font = 1;  // the size of the desktop's fonts
  std::string name = "";
};

Desk OneScreen(int w, int h, int panel = 40) { return {{{TRect(0, 0, w, h), TRect(0, 0, w, h - panel)}}}; }

// The program as the walk meets it: each window it opens placed by its
// rule, asked with the screen as it stands.
class Program {
 public:
  explicit Program(const Desk& d) {
    scene_.screens = d.screens;
    const TRect work = d.screens[d.frameScreen].work;
    scene_.frame = work;
    scene_.bars = TRect(work.left, work.top, work.right, work.top + d.bars);
    scene_.client = TRect(work.left, scene_.bars.bottom, work.right, work.bottom - kStatus);
    font_ = d.font;
    Add("the frame", {scene_.frame, {scene_.bars}, {}, Layer::Frame});
  }

  // The scene without the window `id`.
  place::Scene Scene(int skip = -1) const {
    place::Scene s = scene_;
    for (size_t i = 0; i < shown_.size(); ++i)
      if (static_cast<int>(i) != skip && open_[i] && shown_[i].window.layer != Layer::Frame)
        s.windows.push_back(shown_[i].window);
    return s;
  }
  sight::Look Look() const {
    sight::Look l{scene_, {}};
    for (size_t i = 0; i < shown_.size(); ++i)
      if (open_[i]) l.windows.push_back(shown_[i]);
    return l;
  }
  const place::Scene& Base() const { return scene_; }
  TRect Frame(int id) const { return shown_[static_cast<size_t>(id)].window.frame; }
  const place::Window& Window(int id) const { return shown_[static_cast<size_t>(id)].window; }

  int Add(const std::string& name, const place::Window& w) {
    shown_.push_back({reinterpret_cast<const void*>(shown_.size() + 1), name, w});
    open_.push_back(true);
    return static_cast<int>(shown_.size()) - 1;
  }
  int Open(const std::string& name, const place::Shape& shape,
           const std::function<TRect(const place::Scene&, const place::Shape&)>& rule) {
    const TRect at = rule(Scene(), shape);
    // Made smaller where the room is smaller.
    place::Shape placed = shape;
    placed.size = at.Size();
    for (std::vector<TRect>* parts : {&placed.vital, &placed.needed})
      for (TRect& r : *parts) r &= TRect(TPoint(), at.Size());
    return Add(name, placed.At(at.TopLeft()));
  }
  void Move(int id, TPoint corner) {
    place::Shape s = place::ShapeOf(Window(id));
    shown_[static_cast<size_t>(id)].window = s.At(corner);
  }
  void Close(int id) { open_[static_cast<size_t>(id)] = false; }

  // A dialog in the desktop's font, no larger than the room below the bars.
  place::Shape Sized(TSize size) const {
    const TRect room = place::FreeArea(scene_);
    const int title = static_cast<int>(kTitle * font_);
    size = TSize(std::min(static_cast<int>(size.cx * font_), room.Width()),
                 std::min(static_cast<int>(size.cy * font_), room.Height()));
    return Dialog(size, title);
  }

  // Every dialog based on the cascade is put on it first.
  TRect Cascaded(const place::Scene& s, const place::Shape& shape) { return place::OnCascade(s, shape, cascade_); }

 private:
  place::Scene scene_;
  std::vector<sight::Seen> shown_;
  std::vector<bool> open_;
  place::Cascade cascade_;
  double font_ = 1;
};

// Where the step left a window off its screen's work area or over the
// frame's bars, or a window inside the frame beyond the client area.
std::vector<std::string> OffTheirRoom(const sight::Look& look) {
  std::vector<std::string> faults;
  for (const sight::Seen& s : look.windows) {
    const TRect& f = s.window.frame;
    if (s.window.layer == Layer::Frame) continue;
    if (s.window.layer == Layer::Inside) {
      if ((f & look.scene.client) != f) faults.push_back("\"" + s.name + "\" " + Text(f) + " beyond the client area");
      continue;
    }
    const place::Screen* screen = place::ScreenOf(look.scene.screens, f);
    if (!screen || (f & screen->work) != f) faults.push_back("\"" + s.name + "\" " + Text(f) + " off its work area");
    if (!(f & look.scene.bars).IsNull()) faults.push_back("\"" + s.name + "\" " + Text(f) + " over the frame's bars");
  }
  return faults;
}

// The user's walk; `step` is told the name of each step once it is done.
void Walk(Program& p, const std::function<void(const std::string&)>& step) {
  const TPoint client = p.Base().client.TopLeft();
  auto asked = [&](int x, int y) { return std::optional<TPoint>(client.OffsetBy(x, y)); };
  // The main view and its control box below it.
  const int main = p.Open("the main view", Child(TSize(400, 400), true), [&](auto& s, auto& sh) {
    return place::Child(s, sh, asked(0, 0));
  });
  const TRect mainView = p.Frame(main);
  const int mainBox = p.Open("Duror Control", Box(true), [&](auto& s, auto& sh) {
    p.Cascaded(s, sh);
    return place::Below(s, sh, mainView, place::Align::Left);
  });
  step("the main view");
  const struct {
    const char* name;
    int x, y, w, h;
  } views[] = {{"the side view", 400, 200, 200, 200},
               {"the top view", 400, 0, 200, 200},
               {"the front view", 600, 0, 200, 250},
               {"the stereo view", 400, 0, 400, 400}};
  for (const auto& v : views) {
    p.Open(v.name, Child(TSize(v.w, v.h), true), [&](auto& s, auto& sh) { return place::Child(s, sh, asked(v.x, v.y)); });
    step(v.name);
  }
  // The dialogs the menus open, one after another: the cockpit below its
  // view, the event boundary beside it, the rest on the cascade (the vector
  // dialogs and the step time once more).
  enum Rule { Cascade, Twice, Cockpit, Beside };
  const struct {
    const char* name;
    int w, h;
    Rule rule;
  } dialogs[] = {
      {"Duror CockPit", 285, 195, Cockpit}, {"Manual Controll", 428, 177, Cascade},
      {"Eye Cockpit", 247, 193, Cascade},   {"Look Cockpit", 255, 193, Cascade},
      {"Eye Vector", 240, 155, Twice},      {"Look Vector", 248, 155, Twice},
      {"State Flag", 512, 70, Cascade},     {"StepTime", 255, 97, Twice},
      {"Event Boundary", 469, 283, Beside}, {"Mass Velosity Cfc", 970, 155, Cascade},
      {"Mass Point Cfc", 970, 155, Cascade}, {"Directin Cfc", 970, 155, Cascade},
      {"Step Vector", 385, 173, Twice},     {"Direct Vector", 385, 173, Twice},
      {"Mass Point Vector", 313, 147, Twice}, {"Mass Point Velosity Vector", 371, 147, Twice},
      {"Matrix Dialog", 1042, 604, Cascade}, {"Colors", 454, 732, Cascade},
      {"Duror Factory", 762, 763, Cascade},  {"Body Matrix", 534, 147, Cascade},
      {"Left Link1 Matrix", 534, 147, Cascade}, {"Left Link2 Matrix", 534, 147, Cascade},
      {"Left Link3 Matrix", 534, 147, Cascade}, {"Right Link1 Matrix", 534, 147, Cascade},
      {"Right Link2 Matrix", 534, 147, Cascade}, {"Right Link3 Matrix", 534, 147, Cascade},
      {"Left Joint1 Matrix", 534, 147, Cascade}, {"Left Joint2 Matrix", 534, 147, Cascade},
      {"Left Joint3 Matrix", 534, 147, Cascade}, {"Left Joint4 Matrix", 534, 147, Cascade},
      {"Right Joint1 Matrix", 534, 147, Cascade}, {"Right Joint2 Matrix", 534, 147, Cascade},
      {"Right Joint3 Matrix", 534, 147, Cascade}, {"Right Joint4 Matrix", 534, 147, Cascade},
  };
  std::vector<int> opened;
  for (const auto& d : dialogs) {
    opened.push_back(p.Open(d.name, p.Sized(TSize(d.w, d.h)), [&](auto& s, auto& sh) {
      TRect at = p.Cascaded(s, sh);
      switch (d.rule) {
        case Twice: return p.Cascaded(s, sh);
        case Cockpit: return place::Below(s, sh, mainView, place::Align::Right);
        case Beside: return place::Near(s, sh, TPoint(mainView.right, mainView.top));
        default: return at;
      }
    }));
    step(d.name);
  }
  for (int id : opened) p.Close(id);
  step("the dialogs closed");
  // Robots 2 to 20: each box put on the cascade, then all laid out anew.
  std::vector<int> boxes{mainBox};
  for (int robot = 2; robot <= 20; ++robot) {
    boxes.push_back(p.Open("robot " + std::to_string(robot), Box(false), [&](auto& s, auto& sh) {
      return p.Cascaded(s, sh);
    }));
    place::Scene s = p.Scene();
    std::vector<place::Shape> shapes;
    for (int id : boxes) shapes.push_back(place::ShapeOf(p.Window(id)));
    std::erase_if(s.windows, [&](const place::Window& w) {
      return std::any_of(boxes.begin(), boxes.end(), [&](int id) { return p.Frame(id) == w.frame; });
    });
    const std::vector<TRect> at = place::ControlBoxes(s, mainView, shapes, 2);
    for (size_t i = 0; i < boxes.size(); ++i) p.Move(boxes[i], at[i].TopLeft());
    step("robot " + std::to_string(robot));
  }
  // Five new texts, each two thirds of the client area.
  const TSize text(p.Base().client.Width() * 2 / 3, p.Base().client.Height() * 2 / 3);
  for (int n = 1; n <= 5; ++n) {
    p.Open("text " + std::to_string(n), Child(text, false), [&](auto& s, auto& sh) {
      return place::Child(s, sh, std::nullopt);
    });
    step("File > New " + std::to_string(n));
  }
}

// ---- the rules

TEST(Placement, NearTakesTheAskedPlaceWhereFreeElseTheNearestThatCoversTheLeast) {
  place::Scene s{{{TRect(0, 0, 1000, 800), TRect(0, 0, 1000, 760)}}, {}, {}, {}, {}};
  const place::Shape d = Dialog(TSize(200, 100));
  s.windows.push_back(d.At(TPoint(300, 300)));
  const struct {
    const char* what;
    TPoint wanted;
    TRect expected;
  } cases[] = {
      {"free: as asked", TPoint(10, 20), TRect(10, 20, 210, 120)},
      {"over the other's fields: the nearest free place", TPoint(300, 330), TRect(300, 400, 500, 500)},
      {"past the work area's bottom: moved onto it", TPoint(700, 750), TRect(700, 660, 900, 760)},
      {"past its right edge", TPoint(900, 10), TRect(800, 10, 1000, 110)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(place::Near(s, d, c.wanted), c.expected) << Text(place::Near(s, d, c.wanted));
  }
}

TEST(Placement, WithNoFreePlaceLeftTheLeastIsCoveredAndNoTitleBar) {
  // Four dialogs fill the screen but for their title bars' strips: a fifth
  // covers fields, never a title bar or the frame's bars.
  place::Scene s{{{TRect(0, 0, 800, 600), TRect(0, 0, 800, 600)}}, TRect(0, 0, 800, 600), TRect(0, 0, 800, 100), {}, {}};
  for (TPoint p : {TPoint(0, 100), TPoint(400, 100), TPoint(0, 350), TPoint(400, 350)})
    s.windows.push_back(Dialog(TSize(400, 250)).At(p));
  const place::Shape d = Dialog(TSize(300, 150));
  const TRect at = place::Near(s, d, TPoint(0, 0));
  const place::Cost c = place::CostAt(s, d, at);
  EXPECT_EQ(c.vital, 0) << Text(at);
  EXPECT_GT(c.needed, 0);
  EXPECT_EQ(place::Least(s, d, s.screens[0].work).vital, 0);
}

TEST(Placement, ABoxGoesBelowItsWindowElseBesideIt) {
  const TRect view(0, 157, 400, 557);
  place::Scene s{{{TRect(0, 0, 1400, 1000), TRect(0, 0, 1400, 960)}}, TRect(0, 0, 1400, 960), TRect(0, 0, 1400, 157),
                 TRect(0, 157, 1400, 938), {}};
  s.windows.push_back(Child(TSize(400, 400), true).At(view.TopLeft()));
  const place::Shape box = Box(true);
  EXPECT_EQ(place::Below(s, box, view, place::Align::Left), TRect(0, 557, 328, 792));
  const place::Shape cockpit = Dialog(TSize(285, 195));
  EXPECT_EQ(place::Below(s, cockpit, view, place::Align::Right), TRect(115, 557, 400, 752));
  // The main box below the view: the cockpit does not go onto the robot
  // (the view's picture) but beside the view.
  s.windows.push_back(box.At(TPoint(0, 557)));
  const TRect at = place::Below(s, cockpit, view, place::Align::Right);
  EXPECT_EQ(at, TRect(400, 157, 685, 352)) << Text(at);
  // On a screen too short for the box below the view: beside it.
  s.screens[0].work.bottom = 728;
  s.client.bottom = 706;
  s.windows.pop_back();
  EXPECT_EQ(place::Below(s, box, view, place::Align::Left), TRect(400, 157, 728, 392));
}

TEST(Placement, TheCascadeGoesDownThenToANewColumnThenStartsOver) {
  // One screen of 1024x768, no frame: the cascade's own numbers.
  place::Scene s{{{TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 768)}}, {}, {}, {}, {}};
  const place::Shape d = Dialog(TSize(200, 100));
  const struct {
    const char* what;
    place::Cascade at;
    TPoint placed;
    int nextX, nextY;
  } cases[] = {
      {"below the last one", {400, 40, 30, 25}, TPoint(400, 40), 400, 140},
      {"bottom reached: a new column", {100, 668, 30, 25}, TPoint(100, 668), 300, 25},
      {"bottom passed: moved up, a new column", {100, 700, 30, 25}, TPoint(100, 668), 300, 25},
      {"right edge reached: start over", {824, 40, 30, 25}, TPoint(824, 40), 30, 25},
      {"beyond the corner: moved in, start over", {900, 700, 30, 25}, TPoint(824, 668), 30, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    place::Cascade cascade = c.at;
    EXPECT_EQ(place::OnCascade(s, d, cascade).TopLeft(), c.placed);
    EXPECT_EQ(cascade.x, c.nextX);
    EXPECT_EQ(cascade.y, c.nextY);
  }
  // On the frame's screen (the right one of two), below the frame's bars;
  // a place taken by another dialog's fields is left for the nearest free one.
  s.screens.push_back({TRect(1024, 0, 2424, 1000), TRect(1024, 0, 2424, 960)});
  s.frame = TRect(1024, 0, 2424, 960);
  s.bars = TRect(1024, 0, 2424, 157);
  place::Cascade cascade;
  EXPECT_EQ(place::OnCascade(s, d, cascade).TopLeft(), TPoint(1424, 157));
  s.windows.push_back(d.At(TPoint(1424, 157)));
  cascade = {};
  EXPECT_EQ(place::OnCascade(s, d, cascade).TopLeft(), TPoint(1424, 257));
}

TEST(Placement, AWindowInsideTheFrameOpensClearOfTheTopLevelOnesAndComesIntoSight) {
  // 1366x768: the main view, its box beside it (no room below); the top
  // view asked where the box stands.
  place::Scene s{{{TRect(0, 0, 1366, 768), TRect(0, 0, 1366, 728)}}, TRect(0, 0, 1366, 728), TRect(0, 0, 1366, 157),
                 TRect(0, 157, 1366, 706), {}};
  s.windows.push_back(Child(TSize(400, 400), true).At(TPoint(0, 157)));
  s.windows.push_back(Box(true).At(TPoint(400, 157)));
  const place::Shape top = Child(TSize(200, 200), true);
  const TRect at = place::Child(s, top, TPoint(400, 157));
  EXPECT_EQ(place::CostAt(s, top, at).vital + place::CostAt(s, top, at).needed, 0) << Text(at);
  EXPECT_EQ(at, TRect(400, 392, 600, 592)) << "below the box, the nearest free place";
  // Wider than the client area: as wide as it, inside it.
  EXPECT_EQ(place::Child(s, Child(TSize(2000, 300), false), std::nullopt).Width(), 1366);
  // A window chosen in the Window menu from under the box: the nearest
  // place where nothing covers it.
  const TRect under(450, 200, 650, 400);
  const TRect shown = place::IntoSight(s, top, under);
  EXPECT_EQ(shown, TRect(450, 392, 650, 592));
  // Where it is in sight it stays.
  EXPECT_EQ(place::IntoSight(s, top, TRect(800, 300, 1000, 500)), TRect(800, 300, 1000, 500));
}

TEST(Placement, TheBoxesGoInRowsUnderTheMainBoxWhileTheScreenHasRoom) {
  place::Scene s{{{TRect(0, 0, 1400, 1000), TRect(0, 0, 1400, 960)}}, TRect(0, 0, 1400, 960), TRect(0, 0, 1400, 157),
                 TRect(0, 157, 1400, 938), {}};
  const TRect view(0, 157, 400, 557);
  s.windows.push_back(Child(TSize(400, 400), true).At(view.TopLeft()));
  const std::vector<TRect> at = place::ControlBoxes(s, view, {Box(true), Box(false), Box(false), Box(false)}, 2);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_EQ(at[0], TRect(0, 557, 328, 792));
  // The row under the main box would pass the screen's bottom: the boxes
  // go where they are nearest to it, clear of the view.
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_TRUE((at[i] & s.screens[0].work) == at[i]) << i << " " << Text(at[i]);
    EXPECT_TRUE((at[i] & view).IsNull()) << i << " " << Text(at[i]);
    for (size_t j = 0; j < i; ++j) EXPECT_TRUE((at[i] & at[j]).IsNull()) << i << " over " << j;
  }
}

TEST(Placement, TheScreenOfAWindowIsTheOneThatShowsMostOfItElseTheNearest) {
  const std::vector<place::Screen> two{{TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 728)},
                                       {TRect(1024, 0, 2424, 1000), TRect(1024, 0, 2424, 960)}};
  const struct {
    TRect r;
    int screen;
  } cases[] = {{TRect(900, 10, 1300, 400), 1}, {TRect(900, 10, 1100, 400), 0}, {TRect(5000, -900, 5100, -800), 1},
               {TRect(-400, 300, -100, 500), 0}};
  for (const auto& c : cases) EXPECT_EQ(place::ScreenOf(two, c.r), &two[static_cast<size_t>(c.screen)]) << Text(c.r);
  place::Scene s{two, TRect(1024, 0, 2424, 960), TRect(1024, 0, 2424, 157), {}, {}};
  EXPECT_EQ(place::FreeArea(s), TRect(1024, 157, 2424, 960));
  s.frame = {};
  s.bars = {};
  EXPECT_EQ(place::FreeArea(s), TRect(0, 0, 1024, 728)) << "the primary screen while no frame shows";
  EXPECT_EQ(place::Centred(s, Dialog(TSize(300, 200))), TRect(362, 284, 662, 484));
}

// ---- the judge of the whole screen

TEST(Placement, TheJudgeFindsWhatCoversWhatAnotherKeepsInSightWhileThereWasRoom) {
  // 1400x1000 with the main view, its box below it, the side view right of it.
  const place::Scene base{{{TRect(0, 0, 1400, 1000), TRect(0, 0, 1400, 960)}}, TRect(0, 0, 1400, 960),
                          TRect(0, 0, 1400, 157), TRect(0, 157, 1400, 938), {}};
  const place::Window frame{base.frame, {base.bars}, {}, Layer::Frame};
  const place::Window view = Child(TSize(400, 400), true).At(TPoint(0, 157));
  const place::Window side = Child(TSize(200, 200), true).At(TPoint(400, 157));
  const place::Window box = Box(true).At(TPoint(0, 557));
  const place::Shape cockpit = Dialog(TSize(285, 195));
  const struct {
    const char* what;
    place::Window opened;
    bool fault;
  } cases[] = {
      {"the cockpit on the robot, with room right of the views", cockpit.At(TPoint(115, 362)), true},
      {"the cockpit over the main box's play row", cockpit.At(TPoint(0, 600)), true},
      {"the cockpit on the frame's bars", cockpit.At(TPoint(700, 50)), true},
      {"the cockpit clear of all", cockpit.At(TPoint(700, 157)), false},
      {"a view opened under the box", Child(TSize(200, 200), true).At(TPoint(100, 600)), true},
      {"a view opened clear of it", Child(TSize(200, 200), true).At(TPoint(600, 157)), false},
  };
  auto look = [&](std::vector<place::Window> windows) {
    sight::Look l{base, {}};
    windows.insert(windows.begin(), frame);
    for (size_t i = 0; i < windows.size(); ++i)
      l.windows.push_back({reinterpret_cast<const void*>(i + 1), "window " + std::to_string(i), windows[i]});
    return l;
  };
  const sight::Look before = look({view, side, box});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = sight::Faults(before, look({view, side, box, c.opened}));
    EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? "" : faults.front());
  }
  // With no room left beside the views (a screen as wide as they are), the
  // cockpit may cover a picture, never the play row.
  place::Scene narrow = base;
  narrow.screens[0] = {TRect(0, 0, 600, 800), TRect(0, 0, 600, 760)};
  narrow.frame = TRect(0, 0, 600, 760);
  narrow.bars = TRect(0, 0, 600, 157);
  narrow.client = TRect(0, 157, 600, 738);
  const place::Window wide = Dialog(TSize(600, 200)).At(TPoint(0, 557));
  auto in = [&](std::vector<place::Window> windows) {
    sight::Look l = look(std::move(windows));
    l.scene = narrow;
    l.windows.front().window = {narrow.frame, {narrow.bars}, {}, Layer::Frame};
    return l;
  };
  EXPECT_TRUE(sight::Faults(in({view, side, wide}), in({view, side, wide, cockpit.At(TPoint(115, 362))})).empty());
  // A window the step left alone is not weighed again.
  const sight::Look crowded = look({view, side, box, cockpit.At(TPoint(115, 362))});
  EXPECT_TRUE(sight::Faults(crowded, crowded).empty());
}

// ---- the whole walk on many screens

TEST(Placement, TheWalkLeavesInSightWhatTheUserWorksWithOnEveryScreen) {
  std::vector<Desk> desks;
  for (auto [w, h] : {std::pair(1400, 1000), std::pair(1366, 768), std::pair(1024, 768), std::pair(800, 600),
                      std::pair(1080, 1920), std::pair(3840, 2160)}) {
    desks.push_back(OneScreen(w, h));
    desks.back().name = std::to_string(w) + "x" + std::to_string(h);
    // The laptop's, the small and the large screen beside a second one, the
    // frame on that one.
    if (w != 1366 && w != 800 && w != 3840) continue;
    Desk two{{{TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 768)}, {TRect(1024, 0, 1024 + w, h), TRect(1024, 0, 1024 + w, h)}}, 1};
    two.name = "1024x768 + " + desks.back().name;
    desks.push_back(two);
  }
  Desk large = OneScreen(1366, 768);
  large.font = 1.5;
  large.bars = 230;
  large.name = "1366x768 at 150 % fonts";
  desks.push_back(large);
  for (const Desk& desk : desks) {
    SCOPED_TRACE(desk.name);
    Program p(desk);
    sight::Look before = p.Look();
    Walk(p, [&](const std::string& step) {
      const sight::Look now = p.Look();
      std::vector<std::string> faults = sight::Faults(before, now);
      for (const std::string& f : OffTheirRoom(now)) faults.push_back(f);
      for (const std::string& f : faults) ADD_FAILURE() << step << ": " << f;
      before = now;
    });
  }
}

}  // namespace
