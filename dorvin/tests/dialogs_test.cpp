// The numbered caption of the creators, the colour chooser on a PColor and
// the file box on a path buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dorvin/dorvin.h"
#include "platform/owl/commdlg.h"
#include "platform/owl/dialog.h"
#include "platform/testing/testing.h"
#include "win3d/pcolor.h"

namespace {

constexpr int kTitled = 7350;
// No test registers this id, so creating a window from it fails.
constexpr int kMissing = 7399;

// Takes both answerers away at the end of the test, also when an ASSERT leaves it early. They
// capture the test's locals by reference and must not be called once those are gone.
struct Answerers {
  ~Answerers() {
    platform::SetFileAnswerer(nullptr);
    platform::SetColorAnswerer(nullptr);
  }
};

// A null title keeps the one in the template; the number is appended in either case, counted from
// one, so robot 19 shows as [20].
TEST(NumberCaption, TitleThenRobotNumberPlusOne) {
  owl::RegisterDialog(kTitled, {"Duror CockPit", "標準ゴシック", 10, {{IDOK, owl::Ctl::DefButton, "OK", 0, 0, 0}}});
  struct Case {
    const char* title;
    unsigned robot;
    const char* caption;
  } cases[] = {{nullptr, 4, "Duror CockPit [5]"}, {"Body Matrix", 0, "Body Matrix [1]"}, {nullptr, 19, "Duror CockPit [20]"}};
  for (const Case& c : cases) {
    auto* d = new TDialog(nullptr, kTitled);
    // The call makes the window itself and returns the dialog it was given.
    EXPECT_EQ(SetDlgNumberCaption(d, c.title, c.robot), d);
    EXPECT_TRUE(d->IsWindow());
    EXPECT_EQ(d->GetWindowTextString(), c.caption);
    delete d;
  }
}

TEST(NumberCaption, FailedWindowIsReportedAndTheDialogStillAnswered) {
  auto* d = new TDialog(nullptr, kMissing);
  robottest::Boxes().Push(IDOK);
  // The dialog comes back even though it has no window, so the caller still holds it and has to
  // delete it.
  EXPECT_EQ(SetDlgNumberCaption(d, "Vector", 2), d);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "ウィンドウの生成に失敗");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "dorvin\\dialogs");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].style, static_cast<UINT>(MB_OK));
  delete d;
}

TEST(NumberCaption, NullDialogReportedByTheCheckedPointer) {
  robottest::Boxes().AllowUnscripted();
  EXPECT_EQ(SetDlgNumberCaption(nullptr, nullptr, 0), nullptr);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  // The message runs the pointer's name and the place together with nothing between them, hence
  // the odd search text.
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("dlgdorvin\\dialogs"), std::string::npos);
}

// One test: the custom colours live for the whole process.
TEST(ColourChooser, CustomTableKeptBetweenCallsAndCancelKeepsTheColour) {
  Answerers restore;
  std::vector<COLORREF> seen;
  COLORREF initial = 0;
  // Captured by reference: changing it later changes what the same answerer returns on the next
  // call.
  std::optional<COLORREF> answer = RGB(10, 20, 30);
  platform::SetColorAnswerer([&](platform::ColorRequest& r) -> std::optional<COLORREF> {
    // Copied before entry 5 is changed below, so seen is the table as the chooser handed it over.
    seen = r.Custom;
    initial = r.Initial;
    EXPECT_TRUE(r.Flags & CC_RGBINIT);
    r.Custom[5] = RGB(1, 2, 3);
    return answer;
  });
  PColor colour(TColor(RGB(200, 100, 50)));
  GetColor(nullptr, colour);
  ASSERT_EQ(seen.size(), 16u);
  // Entry 0 breaks the grey ramp: i * 0x101010 would make it black, but it is 0x010101. The rest
  // run from 0x101010 at 1 to 0xF0F0F0 at 15.
  EXPECT_EQ(seen[0], 0x010101u);
  for (unsigned i = 1; i < 16; ++i) EXPECT_EQ(seen[i], i * 0x101010u) << i;
  EXPECT_EQ(initial, RGB(200, 100, 50));
  EXPECT_EQ(colour.GetValue(), RGB(10, 20, 30));
  // A copy is needed, because the next call overwrites seen.
  const std::vector<COLORREF> found = seen;

  // On the second call the changed entry 5 comes back, and the chooser starts from the colour just
  // chosen. The cancel then leaves that colour in place.
  answer = std::nullopt;
  GetColor(nullptr, colour);
  EXPECT_EQ(seen[5], RGB(1, 2, 3));
  EXPECT_EQ(initial, RGB(10, 20, 30));
  EXPECT_EQ(colour.GetValue(), RGB(10, 20, 30));

  // The table is the process's: the next chooser starts from the one found.
  platform::SetColorAnswerer([&](platform::ColorRequest& r) -> std::optional<COLORREF> {
    r.Custom = found;
    return std::nullopt;
  });
  GetColor(nullptr, colour);
}

TEST(ColourChooser, TheWindowRepaintsWhateverTheAnswer) {
  Answerers restore;
  struct Painted : TWindow {
    Painted() : TWindow(nullptr, "sheet") {}
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
      if (msg == WM_PAINT) ++paints;
      return TWindow::WindowProc(msg, w, l);
    }
    int paints = 0;
  } window;
  window.Create();
  std::optional<COLORREF> answer = RGB(1, 1, 1);
  platform::SetColorAnswerer([&](platform::ColorRequest& r) -> std::optional<COLORREF> {
    EXPECT_EQ(r.Owner, window.HWindow);
    return answer;
  });
  PColor colour(TColor(RGB(9, 9, 9)));
  // Leaves out the paints that came with Create. Each call must then paint once before it returns,
  // since no messages are run in between: one for the choice and one for the cancel make 2.
  const int before = window.paints;
  GetColor(&window, colour);
  answer = std::nullopt;
  GetColor(&window, colour);
  EXPECT_EQ(window.paints - before, 2);
  EXPECT_EQ(colour.GetValue(), RGB(1, 1, 1));
}

// The last argument of GetFile picks the box: 0 opens, and any other value tried here (1 and 7)
// saves. The result is 0 on a cancel, which leaves the path as it was, and non-zero on a choice,
// which is copied into the path.
TEST(FileBox, OpenOrSaveAndThePathOnlyChangedByAChoice) {
  Answerers restore;
  platform::FileRequest seen;
  std::optional<std::string> answer;
  platform::SetFileAnswerer([&](const platform::FileRequest& r) {
    seen = r;
    return answer;
  });
  char filter[] = "*.grd";
  char path[1024] = "ground0001.grd";
  answer = std::nullopt;
  EXPECT_EQ(GetFile(nullptr, filter, path, 1), 0);
  EXPECT_TRUE(seen.Save);
  EXPECT_STREQ(path, "ground0001.grd");
  EXPECT_EQ(seen.InitialName, "ground0001.grd");
  // A filter without a bar still gives one entry, with the whole string as its pattern.
  ASSERT_EQ(seen.Filters.size(), 1u);
  EXPECT_EQ(seen.Filters[0].Pattern, "*.grd");
  EXPECT_EQ(seen.Flags & (OFN_OVERWRITEPROMPT | OFN_SHOWHELP), OFN_OVERWRITEPROMPT | OFN_SHOWHELP);

  answer = robottest::TempDir() + "/robot.rbt";
  EXPECT_NE(GetFile(nullptr, filter, path, 0), 0);
  EXPECT_FALSE(seen.Save);
  EXPECT_EQ(std::string(path), robottest::TempDir() + "/robot.rbt");
  EXPECT_NE(GetFile(nullptr, filter, path, 7), 0);
  EXPECT_TRUE(seen.Save);
}

TEST(FileBox, OverlongPathIsCutNotOverrun) {
  Answerers restore;
  platform::FileRequest seen;
  platform::SetFileAnswerer([&](const platform::FileRequest& r) -> std::optional<std::string> {
    seen = r;
    return std::nullopt;
  });
  // 1999 characters and the terminator. The box gets the first 1023, which with a terminator fill
  // 1024 bytes, the size of the path buffer in the test above.
  std::vector<char> path(2000, 'a');
  path.back() = '\0';
  // The bars separate description from pattern, and the closing bar does not add an empty second
  // filter.
  char filter[] = "Robot (*.rbt)|*.rbt|";
  EXPECT_EQ(GetFile(nullptr, filter, path.data(), 0), 0);
  EXPECT_EQ(seen.InitialName.size(), 1023u);
  ASSERT_EQ(seen.Filters.size(), 1u);
  EXPECT_EQ(seen.Filters[0].Description, "Robot (*.rbt)");
}

}  // namespace
