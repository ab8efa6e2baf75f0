// Numbers typed into the dialogs' fields as a user types them, key by key,
// then leaving the field: what the robot or the view holds afterwards, and
// what the field shows. The suite runs again under a decimal-comma locale.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dorvin/matrixdlg.h"
#include "platform/testing/uidriver.h"
#include "platform/base/numtext.h"
#include "platform/window/keys.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::Pump;
using apptest::menu::kOption;

// A numeric field of one dialog, opened from the menu: the field typed
// into, another field of the dialog to move on to, and the value the field
// stands for. Fields that only show their value apply nothing typed.
struct Field {
  const char* name;
  std::vector<std::string> menu;
  const char* caption;  // a part of the dialog's caption
  int id, other;
  bool applies;
  std::function<double(robotMDIClient&)> inForce;
};

Display& MainDisplay(robotMDIClient& c) { return *c.PersView()->Dsp.GetRaw(); }

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"MassPointCoefficient", {"歩行制御(&B)", "重心位置係数行列"}, "Mass Point Cfc", MXDLG_VALUE, MXDLG_VALUE + 1,
       true, [](robotMDIClient& c) { return c.FocusRobot()->MassPointMx[0][0]; }},
      {"DirectionCoefficient", {"歩行制御(&B)", "進行速度係数行列"}, "Directin Cfc", MXDLG_VALUE + 14,
       MXDLG_VALUE + 15, true, [](robotMDIClient& c) { return c.FocusRobot()->DirectionMx[3][2]; }},
      {"EyeX", {"ｺﾝﾄﾛｰﾙ(&C)", "オプション(&O)", "視点ベクトル編集(&E)"}, "Eye Vector", 171, 172, true,
       [](robotMDIClient& c) { return MainDisplay(c).Eye().x; }},
      {"LookZ", {"ｺﾝﾄﾛｰﾙ(&C)", "オプション(&O)", "視線ベクトル編集(&L)"}, "Look Vector", 173, 171, true,
       [](robotMDIClient& c) { return MainDisplay(c).Look().z; }},
      {"FactoryBodyX", {"ｼﾐｭﾚｰｼｮﾝ(&S)", "ロボットのカスタマイズ(&C)"}, "Duror Factory", 104, 108, false,
       [](robotMDIClient& c) { return c.FocusRobot()->InitBodySize.x; }},
      {"ManualTimerInterval", {"ｺﾝﾄﾛｰﾙ(&C)", "ｱﾆﾒｰｼｮﾝﾏﾆｭｱﾙ制御(&M)"}, "Manual Controll", 122, 130, false,
       [](robotMDIClient& c) { return c.PersView()->GetTimer()._GetInterval(); }},
  };
  return fields;
}

class NumberFields : public apptest::ShownFrameTest {
 protected:
  // A dialog opened from its menu item, found by its caption.
  template <class Item>
  TDialog* Open(const Item& f) {
    EXPECT_TRUE(robottest::ChooseMenuItem(frame->HWindow, f.menu));
    Pump();
    for (TWindow* c : client->PersView()->Children())
      if (auto* d = dynamic_cast<TDialog*>(c); d && d->IsWindow() && d->GetWindowTextString().find(f.caption) != std::string::npos)
        return d;
    for (TWindow* c : client->Children())
      if (auto* d = dynamic_cast<TDialog*>(c); d && d->IsWindow() && d->GetWindowTextString().find(f.caption) != std::string::npos)
        return d;
    return nullptr;
  }
  static std::string Text(TDialog* d, int id) {
    char text[64] = {};
    GetDlgItemText(d->HWindow, id, text, sizeof text);
    return text;
  }
};

// Each text is typed over the value in force and the user moves on or takes
// it with Enter (in turn): a whole number (decimal point or comma) is
// applied, anything else changes nothing; the field then shows the value in
// force.
TEST_F(NumberFields, ATypedNumberIsAppliedWholeOrNotAtAll) {
  ASSERT_TRUE(OpenMainView());
  // The camera stays where its fields put it: with Auto View on, the view's
  // next frame aims it at the robot again.
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"ｺﾝﾄﾛｰﾙ(&C)", "オートビュー(A&)"}));
  Pump();
  const struct {
    const char* typed;
    std::optional<double> number;
  } texts[] = {{"3,5", 3.5},   {"777,5", 777.5}, {"1.234,5", {}}, {"2,5e2", 250.0},
               {"1e400", {}}, {"abc", {}},       {"3,", 3.0},     {"-0.25", -0.25}};
  for (const Field& f : Fields()) {
    SCOPED_TRACE(f.name);
    TDialog* d = Open(f);
    ASSERT_NE(d, nullptr);
    for (const auto& t : texts) {
      const bool enter = (&t - texts) % 2 == 1;
      SCOPED_TRACE(std::string(t.typed) + (enter ? ", Enter" : ", moved on"));
      const double before = f.inForce(*client);
      robottest::TypeInto(d->GetDlgItem(f.id), t.typed);
      if (enter)
        robottest::PressKey(d->GetDlgItem(f.id), VK_RETURN);
      else
        robottest::MoveFocusTo(d->GetDlgItem(f.other));
      Pump();
      ASSERT_TRUE(d->IsWindow());
      const double want = f.applies ? t.number.value_or(before) : before;
      EXPECT_EQ(f.inForce(*client), want);
      EXPECT_EQ(Text(d, f.id), platform::FormatNumber("%5.5f", want));
    }
    d->CloseWindow(IDCANCEL);
    Pump();
  }
}

// Every field a playing view refreshes, the number in it selected each way a
// user selects (Ctrl+A, End and Shift+Home, a double click, a drag) with
// frames between the steps, as a user is slower than the view: the
// selection and the text stay while the user is in the field, the typed
// number replaces the selection and, where the field applies it, is the
// value taken; after Enter the field follows its value again, frame by frame.
class LiveFields : public NumberFields {};

TEST_F(LiveFields, ANumberTypedOverASelectionIsTakenWhileTheViewPlays) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  BipedRobot* robot = client->FocusRobot();
  // The camera follows the robot: Auto Eye and Auto Look on.
  for (const auto& [item, text] : {std::pair{24434u, "視点を自動制御"}, std::pair{24433u, "凝視点を自動制御"}}) {
    if (!apptest::Enabler(*client, item).check) {
      ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", text}));
    }
  }
  auto eye = [this] { return MainDisplay(*client).Eye(); };
  auto look = [this] { return MainDisplay(*client).Look(); };
  const std::string walk = "歩行制御(&B)";
  const struct Live {
    const char* name;
    std::vector<std::string> menu;
    const char* caption;
    int id;
    std::function<double()> shows;    // the value the field stands for
    std::function<double()> applied;  // where a typed number goes; none for a field that applies nothing
    bool moves;                       // the value changes as the robot walks
    bool takesKeys = true;            // false for a field over a static item, which only shows
  } lives[] = {
      {"EyeY", {"ｺﾝﾄﾛｰﾙ(&C)", "オプション(&O)", "視点ベクトル編集(&E)"}, "Eye Vector", 172, [&] { return eye().y; },
       [&] { return eye().y; }, false},
      {"LookZ", {"ｺﾝﾄﾛｰﾙ(&C)", "オプション(&O)", "視線ベクトル編集(&L)"}, "Look Vector", 173,
       [&] { return look().z; }, [&] { return look().z; }, true},
      {"ManualTime", {"ｺﾝﾄﾛｰﾙ(&C)", "ｱﾆﾒｰｼｮﾝﾏﾆｭｱﾙ制御(&M)"}, "Manual Controll", 131,
       [&] { return view->GetTimer().GetCounter(); }, nullptr, true},
      {"StepTime", {walk, "ステップタイム(&T)"}, "StepTime", 456, [&] { return robot->CycleTime; }, nullptr, false,
       false},
      {"WalkEquation", {walk, "歩行方程式(&E)"}, "Matrix Dialog", 49,
       [&] { return robot->GetMassPointPTW(false, false).x; }, nullptr, true, false},
      {"MassPointMonitor", {kOption, "モニタ(&M)", "重心位置"}, "Mass Point Vector", 171,
       [&] { return robot->MassPoint.x; }, nullptr, true, false},
      {"MassVelocityCoefficient", {walk, "重心速度係数行列"}, "Mass Velosity Cfc", MXDLG_VALUE,
       [&] { return robot->MassVelosityMx[0][0]; }, [&] { return robot->MassVelosityMx[0][0]; }, false},
      {"MassPointCoefficient", {walk, "重心位置係数行列"}, "Mass Point Cfc", MXDLG_VALUE,
       [&] { return robot->MassPointMx[0][0]; }, [&] { return robot->MassPointMx[0][0]; }, false},
      {"DirectionCoefficient", {walk, "進行速度係数行列"}, "Directin Cfc", MXDLG_VALUE + 14,
       [&] { return robot->DirectionMx[3][2]; }, [&] { return robot->DirectionMx[3][2]; }, false},
  };
  enum class Way { CtrlA, ShiftHome, DoubleClick, Drag };
  const std::pair<Way, const char*> ways[] = {
      {Way::CtrlA, "Ctrl+A"}, {Way::ShiftHome, "End, Shift+Home"}, {Way::DoubleClick, "double click"}, {Way::Drag, "drag"}};
  // A frame of the playing view; the value the field stands for as it
  // began, when the view has its dialogs show it.
  auto frame = [&](const Live& l) {
    const double shown = l.shows();
    view->SendMessage(WM_TIMER, view->TimerId);
    view->UpdateWindow();
    return shown;
  };
  auto selection = [](HWND field) {
    DWORD start = 0, end = 0;
    ::SendMessage(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::pair<size_t, size_t>(start, end);
  };
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kPlayButton));
  for (const Live& l : lives) {
    SCOPED_TRACE(l.name);
    TDialog* d = Open(l);
    ASSERT_NE(d, nullptr);
    const HWND field = d->GetDlgItem(l.id);
    ASSERT_NE(field, nullptr);
    std::vector<double> seen;
    for (const auto& [way, how] : ways) {
      SCOPED_TRACE(how);
      frame(l);
      robottest::MoveFocusTo(field);
      RECT r{};
      GetClientRect(field, &r);
      const int y = r.bottom / 2;
      switch (way) {
        case Way::CtrlA: robottest::PressKey(field, 'A', false, true); break;
        case Way::ShiftHome:
          robottest::PressKey(field, VK_END);
          robottest::PressKey(field, VK_HOME, true);
          break;
        case Way::DoubleClick: robottest::DoubleClickAt(field, {r.right / 2, y}); break;
        case Way::Drag: robottest::DragWithin(field, {1, y}, {r.right - 2, y}); break;
      }
      const std::string text = Text(d, l.id);
      const auto [start, end] = selection(field);
      ASSERT_LT(start, end) << "nothing selected in " << text;
      frame(l);
      EXPECT_EQ(Text(d, l.id), text) << "written over under the user's selection";
      EXPECT_EQ(selection(field), std::pair(start, end)) << "the selection dropped";
      robottest::TypeText(field, "7");
      frame(l);
      robottest::TypeText(field, "5");
      const std::string typed = text.substr(0, start) + "75" + text.substr(end);
      if (l.applied) {
        // Taken as typed; the camera's own aim may move it at the next frame.
        const std::optional<double> number = platform::ReadTypedNumber(typed);
        ASSERT_TRUE(number.has_value()) << typed;
        EXPECT_EQ(l.applied(), *number) << typed;
      }
      frame(l);
      EXPECT_EQ(Text(d, l.id), l.takesKeys ? typed : text) << "written over while the user types";
      robottest::PressKey(field, VK_RETURN);
      Pump();
      ASSERT_TRUE(d->IsWindow());
      // After Enter the field follows its value again, frame by frame.
      for (int i = 0; i < 3; ++i) {
        const double shown = frame(l);
        EXPECT_EQ(Text(d, l.id), platform::FormatNumber("%5.5f", shown)) << "frame " << i << " after Enter";
        seen.push_back(shown);
      }
    }
    if (l.moves) {
      EXPECT_NE(seen.front(), seen.back()) << "the view did not move what the dialog shows";
    }
    d->CloseWindow(IDCANCEL);
    Pump();
  }
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kStopButton));
}

}  // namespace
