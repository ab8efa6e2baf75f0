// The matrix dialogs: the viewer follows its matrix on every refresh and
// asks first when a refresh finds the last one unfinished; the editor steps
// elements and takes back only what the user typed.
#include <cstdio>
#include <string>

#include "dorvin/matrixdlg.h"
#include "dorvin/tests/robotregistry.h"
#include "idlg/rwmsg.h"
#include "platform/base/msgbox.h"
#include "platform/testing/uidriver.h"
#include "rbmain/view/perswin.h"

using namespace dlgbtest;

namespace {

std::string Shown(double v) {
  char text[48];
  snprintf(text, sizeof text, "%5.5f", v);
  return text;
}

matrix44 Numbered() {
  matrix44 m;
  for (int e = 0; e < 16; ++e) m[e / 4][e % 4] = e + 0.5;
  return m;
}

class MatrixTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    view = new TPersWin(client, PW_NOTIMER);  // the client deletes it
    m = Numbered();
  }
  void ExpectShows(TWindow* d, const matrix44& shown) {
    for (int e = 0; e < 16; ++e) EXPECT_EQ(ItemText(d, MXDLG_VALUE + e), Shown(shown[e / 4][e % 4])) << e;
  }
  TPersWin* view = nullptr;
  matrix44 m;
};

TEST_F(MatrixTest, ViewerFollowsItsMatrixWithoutAsking) {
  MatrixViewDialog* d = OpenMatrixViewDialog(view, MXDLG_VIEW_TEMPLATE, 0, "Body Matrix", &m, &holder, nullptr);
  ASSERT_TRUE(d && d->IsWindow());
  holder.Set(d, 0);
  EXPECT_EQ(d->GetWindowTextString(), "Body Matrix [1]");
  ExpectShows(d, m);
  m[3][1] = -7.25;
  d->SendMessage(RWM_SETUPEDIT);
  ExpectShows(d, m);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(MatrixTest, AnUnfinishedRefreshAsksAndAbortSkips) {
  MatrixViewDialog* d = OpenMatrixViewDialog(view, MXDLG_VIEW_TEMPLATE, 4, "Body Matrix", &m, &holder, nullptr);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->GetWindowTextString(), "Body Matrix [5]");
  matrix44 before = m;
  m[0][0] = 99;
  struct Case {
    int answer;
    bool filled;
  } cases[] = {{IDABORT, false}, {IDRETRY, true}, {IDIGNORE, true}};
  for (const Case& c : cases) {
    d->Placed = 0;
    robottest::Boxes().Clear();
    robottest::Boxes().Push(c.answer);
    d->SendMessage(RWM_SETUPEDIT);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    const platform::BoxRecord& box = robottest::Boxes().Boxes()[0];
    EXPECT_EQ(box.caption, MXDLG_WARN_CAPTION);
    EXPECT_EQ(box.text, MXDLG_WARN_TEXT);
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ABORTRETRYIGNORE | MB_SYSTEMMODAL));
    ExpectShows(d, c.filled ? m : before);
    EXPECT_EQ(d->Placed, c.filled ? 1 : 0) << c.answer;
  }
}

TEST_F(MatrixTest, RefreshesDuringTheWarningAreSkipped) {
  MatrixViewDialog* d = _OpenMatrixViewDialog(view, MXDLG_VIEW_TEMPLATE, &m, &holder, nullptr);
  ASSERT_TRUE(d && d->Create());
  d->Placed = 0;
  int boxes = 0;
  platform::BoxAnswerer old = platform::SetBoxAnswerer([&](const platform::BoxRecord&) {
    ++boxes;
    d->SendMessage(RWM_SETUPEDIT);  // the next frame, while the box is up
    return IDIGNORE;
  });
  d->SendMessage(RWM_SETUPEDIT);
  platform::SetBoxAnswerer(old);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(d->Placed, 1);
  ExpectShows(d, m);
}

TEST_F(MatrixTest, EditorStepsOneElementAndShowsAll) {
  MatrixDialog* d = OpenMatrixDialog(view, MXDLG_EDIT_TEMPLATE, 0, "Mass Point Cfc", &m, 0.02, &holder, nullptr);
  ASSERT_TRUE(d && d->IsWindow());
  EXPECT_EQ(d->GetWindowTextString(), "Mass Point Cfc [1]");
  ExpectShows(d, m);
  double was = m[2][3];
  m[0][0] = 42;  // changed behind the dialog: shown again by the next press
  Click(d, MXDLG_UP + 4 * 2 + 3);
  EXPECT_DOUBLE_EQ(m[2][3], was + 0.02);
  ExpectShows(d, m);
  Click(d, MXDLG_DOWN + 4 * 2 + 3);
  Click(d, MXDLG_DOWN + 4 * 2 + 3);
  EXPECT_DOUBLE_EQ(m[2][3], was - 0.02);
  EXPECT_DOUBLE_EQ(m[1][1], Numbered()[1][1]);
}

TEST_F(MatrixTest, TypingWritesOnlyTheEditedElementOnceItIsANumber) {
  m[3][3] = 1.234567891;
  MatrixDialog* d = OpenMatrixDialog(view, MXDLG_EDIT_TEMPLATE, 0, "Directin Cfc", &m, 0.02, &holder, nullptr);
  ASSERT_TRUE(d);
  m[1][2] = 777;  // changed behind the dialog (a step elsewhere): kept
  const matrix44 before = m;
  auto onlyChanged = [&](int e, double value) {
    for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k / 4][k % 4], k == e ? value : before[k / 4][k % 4]) << "element " << k;
  };
  HWND edit5 = d->GetDlgItem(MXDLG_VALUE + 5);
  // Key by key: the element takes the whole number the text holds, and the
  // value it had before the typing while the text holds none ("-", "-1e",
  // "1.234,5"): never a number cut from a longer text.
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"-", before[1][1]},   {"-.", before[1][1]}, {"-1e", before[1][1]}, {"-1e1", -10},
               {"+2.5", 2.5},         {"3,5", 3.5},         {"1.234,5", before[1][1]},
               {"1e400", before[1][1]}, {" 12 ", 12}};
  for (const Case& c : cases) {
    robottest::TypeInto(edit5, c.text);
    SCOPED_TRACE(c.text);
    onlyChanged(5, c.value);
  }
  EXPECT_EQ(m[3][3], 1.234567891);  // never read back through five decimals
  // A step on the typed element shows the matrix again.
  Click(d, MXDLG_UP + 5);
  EXPECT_DOUBLE_EQ(m[1][1], 12.02);
  EXPECT_EQ(ItemText(d, MXDLG_VALUE + 5), Shown(12.02));
  // A half-typed element is left alone while another is typed.
  robottest::TypeInto(d->GetDlgItem(MXDLG_VALUE + 0), "-");
  robottest::TypeInto(d->GetDlgItem(MXDLG_VALUE + 15), "4");
  EXPECT_EQ(m[0][0], before[0][0]);
  EXPECT_EQ(m[3][3], 4.0);
}

// The edit the user leaves shows the element in force: the number typed
// with its decimal comma, or the element as it was when the text was none.
TEST_F(MatrixTest, AnEditTheUserLeavesShowsTheElementInForce) {
  MatrixDialog* d = OpenMatrixDialog(view, MXDLG_EDIT_TEMPLATE, 0, "Mass Point Cfc", &m, 0.02, &holder, nullptr);
  ASSERT_TRUE(d);
  HWND edit0 = d->GetDlgItem(MXDLG_VALUE + 0), edit1 = d->GetDlgItem(MXDLG_VALUE + 1);
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"3,5", 3.5}, {"abc", 3.5}, {"2,5e2", 250}, {"1.234,5", 250}, {"-", 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    robottest::TypeInto(edit0, c.text);
    m[0][1] = -9;  // changed behind the dialog meanwhile
    robottest::MoveFocusTo(edit1);
    EXPECT_EQ(m[0][0], c.value);
    EXPECT_EQ(ItemText(d, MXDLG_VALUE + 0), Shown(c.value));
    EXPECT_EQ(ItemText(d, MXDLG_VALUE + 1), Shown(-9));
    robottest::MoveFocusTo(edit0);
  }
}

TEST_F(MatrixTest, ViewerTextsAreNeverTheUsers) {
  MatrixViewDialog* d = OpenMatrixViewDialog(view, MXDLG_VIEW_TEMPLATE, 0, "Left Link1 Matrix", &m, &holder, nullptr);
  ASSERT_TRUE(d);
  auto* text = static_cast<TEdit*>(d->GetControl(MXDLG_VALUE + 6));
  EXPECT_FALSE(text->IsModified());
  m[1][2] = 3.5;
  d->SendMessage(RWM_SETUPEDIT);
  EXPECT_EQ(ItemText(d, MXDLG_VALUE + 6), "3.50000");
  d->CloseWindow(IDCANCEL);
  EXPECT_FALSE(holder.Valid());
}

}  // namespace
