// Numbers typed into the dialogs' fields as a user types them, key by key,
// then leaving the field: what the robot or the view holds afterwards, and
// what the field shows. The suite runs again under a decimal-comma locale.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dorvin/matrixdlg.h"
#include "platform/base/numtext.h"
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
  TDialog* Open(const Field& f) {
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

// Each text is typed over the value in force and the user moves on: a whole
// number (decimal point or comma) is applied, anything else changes nothing;
// the field then shows the value in force.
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
      SCOPED_TRACE(t.typed);
      const double before = f.inForce(*client);
      robottest::TypeInto(d->GetDlgItem(f.id), t.typed);
      robottest::MoveFocusTo(d->GetDlgItem(f.other));
      Pump();
      const double want = f.applies ? t.number.value_or(before) : before;
      EXPECT_EQ(f.inForce(*client), want);
      EXPECT_EQ(Text(d, f.id), platform::FormatNumber("%5.5f", want));
    }
    d->CloseWindow(IDCANCEL);
    Pump();
  }
}

}  // namespace
