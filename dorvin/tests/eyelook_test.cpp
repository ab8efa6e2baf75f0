// The eye and look cockpits: what each button sends to its view.
#include "dorvin/eyelook.h"

#include <gtest/gtest.h>

#include <vector>

#include "dorvin/tests/testview.h"
#include "idlg/rwmsg.h"
#include "platform/testing/testing.h"

namespace {

using dorvintest::Click;
using dorvintest::ViewOnClient;

TEST(EyeCockpit, EveryButtonSendsItsEyeMessageThenARedraw) {
  ViewOnClient vc;
  EyeDialog* d = OpenEyeDialog(vc.view, 159, nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Create());
  EXPECT_EQ(d->GetWindowTextString(), "Eye Cockpit");
  // Drops whatever creating the dialog sent, so the first comparison holds only the first click.
  vc.view->Take();
  const struct {
    int control;
    UINT message;
  } cases[] = {{90, RWM_EYEUP},     {91, RWM_EYEDOWN},     {93, RWM_EYERIGHT},    {92, RWM_EYELEFT},
               {94, RWM_EYEFRONT},  {95, RWM_EYEBACK},     {96, RWM_EYEZOOMUP},   {97, RWM_EYEZOOMDOWN},
               {99, RWM_ROLLRIGHT}, {98, RWM_ROLLLEFT}};
  // Each pass takes the record empty again, so every button is checked alone: its own message
  // first, the redraw second, and nothing else.
  for (const auto& c : cases) {
    Click(*d, c.control);
    EXPECT_EQ(vc.view->Take(), (std::vector<UINT>{c.message, RWM_REDRAW})) << c.control;
  }
  // Template 159 has no control 212; a template that has one reaches the roll.
  EXPECT_EQ(d->GetDlgItem(212), nullptr);
  d->ID_ViewRolling(0);
  EXPECT_EQ(vc.view->Take(), (std::vector<UINT>{RWM_ROLLING, RWM_REDRAW}));
  delete d;
}

// Only 90 and 91 are followed by RWM_REDRAW. The six buttons from 92 to 97 leave a single message
// each, and 98 and 99, which roll in the eye cockpit, leave none here. The empty lists make sure
// of that.
TEST(LookCockpit, UpAndDownRedrawTheOthersCallTheViewDirectly) {
  ViewOnClient vc;
  LookDialog* d = OpenLookDialog(vc.view, 159, nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Create());
  EXPECT_EQ(d->GetWindowTextString(), "Look Cockpit");
  vc.view->Take();
  const struct {
    int control;
    std::vector<UINT> got;
  } cases[] = {{90, {RWM_LOOKUP, RWM_REDRAW}},
               {91, {RWM_LOOKDOWN, RWM_REDRAW}},
               {93, {RWM_LOOKRIGHT}},
               {92, {RWM_LOOKLEFT}},
               {94, {RWM_LOOKFRONT}},
               {95, {RWM_LOOKBACK}},
               {96, {RWM_LOOKZOOMUP}},
               {97, {RWM_LOOKZOOMDOWN}},
               {98, {}},
               {99, {}}};
  for (const auto& c : cases) {
    Click(*d, c.control);
    EXPECT_EQ(vc.view->Take(), c.got) << c.control;
  }
  delete d;
}

// Opening with a null view raises at least two boxes but still returns a dialog, so the caller has
// an object to delete. The test does not call Create, so the reports counted come from the opening
// alone.
TEST(Cockpits, NullViewReportedAndTheDialogBuiltAllTheSame) {
  robottest::Boxes().AllowUnscripted();
  EyeDialog* d = OpenEyeDialog(nullptr, 159, nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_GE(robottest::Boxes().Boxes().size(), 2u);
  delete d;
}

}  // namespace
