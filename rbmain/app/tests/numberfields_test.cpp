// Numbers typed into the dialogs' fields as a user types them, key by key,
// then leaving the field: what the robot or the view holds afterwards, and
// what the field shows. The suite runs again under a decimal-comma locale.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dorvin/matrixdlg.h"
#include "platform/base/numtext.h"
#include "platform/window/keys.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::Pump;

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

// A dialog whose fields follow the view while it plays (its control box's
// Play, the camera following the robot): a number typed into one field holds
// that field while the user types; taken with Enter, every field follows the
// view again within the next frames.
TEST_F(NumberFields, AfterEnterTheFieldsFollowThePlayingViewAgain) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  // The camera follows the robot: Auto Eye and Auto Look on.
  for (const auto& [item, text] : {std::pair{24434u, "視点を自動制御"}, std::pair{24433u, "凝視点を自動制御"}}) {
    if (!apptest::Enabler(*client, item).check) {
      ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", text}));
    }
  }
  auto eye = [this] { return MainDisplay(*client).Eye(); };
  auto look = [this] { return MainDisplay(*client).Look(); };
  const struct Live {
    const char* name;
    std::vector<std::string> menu;
    const char* caption;
    int typed;
    std::vector<std::pair<int, std::function<double()>>> fields;  // each field and what it shows
  } lives[] = {
      {"EyeY", {"ｺﾝﾄﾛｰﾙ(&C)", "オプション(&O)", "視点ベクトル編集(&E)"}, "Eye Vector", 172,
       {{171, [&] { return eye().x; }}, {172, [&] { return eye().y; }}, {173, [&] { return eye().z; }},
        {174, [&] { return eye().norm(true); }}}},
      {"LookZ", {"ｺﾝﾄﾛｰﾙ(&C)", "オプション(&O)", "視線ベクトル編集(&L)"}, "Look Vector", 173,
       {{171, [&] { return look().x; }}, {172, [&] { return look().y; }}, {173, [&] { return look().z; }},
        {174, [&] { return look().norm(true); }}}},
      {"ManualTime", {"ｺﾝﾄﾛｰﾙ(&C)", "ｱﾆﾒｰｼｮﾝﾏﾆｭｱﾙ制御(&M)"}, "Manual Controll", 131,
       {{131, [&] { return view->GetTimer().GetCounter(); }}}},
  };
  // A frame of the playing view; what the fields stand for as it began,
  // when the view has its dialogs show them.
  auto frame = [&](const Live& l) {
    std::vector<double> shown;
    for (const auto& f : l.fields) shown.push_back(f.second());
    view->SendMessage(WM_TIMER, view->TimerId);
    view->UpdateWindow();
    return shown;
  };
  // Whether every field shows the value the frame had it show.
  auto following = [&](TDialog* d, const Live& l, const std::vector<double>& shown) {
    std::string off;
    for (size_t i = 0; i < l.fields.size(); ++i) {
      const int id = l.fields[i].first;
      const std::string want = platform::FormatNumber("%5.5f", shown[i]);
      if (Text(d, id) != want) off += " field " + std::to_string(id) + " shows " + Text(d, id) + ", not " + want + ";";
    }
    return off.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << off;
  };
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kPlayButton));
  for (const Live& l : lives) {
    SCOPED_TRACE(l.name);
    TDialog* d = Open(l);
    ASSERT_NE(d, nullptr);
    robottest::TypeInto(d->GetDlgItem(l.typed), "500");
    std::vector<double> first;
    for (int i = 0; i < 3; ++i) {
      const std::vector<double> shown = frame(l);
      if (i == 0) first = shown;
    }
    EXPECT_EQ(Text(d, l.typed), "500") << "written over while the user types";
    robottest::PressKey(d->GetDlgItem(l.typed), VK_RETURN);
    ::testing::AssertionResult followed = ::testing::AssertionFailure();
    std::vector<double> last;
    for (int i = 0; i < 3 && !followed; ++i) {
      last = frame(l);
      followed = following(d, l, last);
    }
    EXPECT_TRUE(followed) << "after Enter";
    // And they go on following.
    for (int i = 0; i < 3; ++i) {
      last = frame(l);
      EXPECT_TRUE(following(d, l, last));
    }
    EXPECT_NE(last, first) << "the view did not move what the dialog shows";
    d->CloseWindow(IDCANCEL);
    Pump();
  }
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kStopButton));
}

}  // namespace
