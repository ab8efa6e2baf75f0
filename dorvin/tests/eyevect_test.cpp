// The eye and look vector dialogs show the view's camera points.
#include "dorvin/eyevect.h"

#include <gtest/gtest.h>

#include <string>

#include "dorvin/tests/testview.h"
#include "idlg/rwmsg.h"
#include "platform/testing/testing.h"
#include "platform/testing/uidriver.h"

namespace {

using dorvintest::ViewOnClient;

TEST(CameraVectors, EyeAndLookDialogsShowTheirVectorAndForgetTheirOwner) {
  ViewOnClient vc;
  vctr3 eye(100, 200, -300);
  vctr3 look(0, 50, 0);
  PPTRW<TDialog> eyeOwner, lookOwner;
  EyeVectorDialog* e = OpenEyeVectorDialog(vc.view, 170, &eye, &eyeOwner, nullptr);
  LookVectorDialog* l = OpenLookVectorDialog(vc.view, 170, &look, &lookOwner, nullptr);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(l, nullptr);
  eyeOwner.set(e, 0);
  lookOwner.set(l, 0);
  ASSERT_TRUE(e->Create());
  ASSERT_TRUE(l->Create());
  e->SetCaption("Eye Vector");
  l->SetCaption("Look Vector");
  e->SendMessage(RWM_SETUPEDIT, 0, 0);
  l->SendMessage(RWM_SETUPEDIT, 0, 0);
  char text[32];
  GetDlgItemText(e->HWindow, 171, text, sizeof text);
  EXPECT_DOUBLE_EQ(std::stod(text), 100);
  GetDlgItemText(e->HWindow, 173, text, sizeof text);
  EXPECT_DOUBLE_EQ(std::stod(text), -300);
  GetDlgItemText(l->HWindow, 172, text, sizeof text);
  EXPECT_DOUBLE_EQ(std::stod(text), 50);
  e->CloseWindow();
  l->CloseWindow();
  EXPECT_FALSE(eyeOwner.valid());
  EXPECT_FALSE(lookOwner.valid());
  delete e;
  delete l;
}

std::string Field(TDialog* d, int id) {
  char text[32] = {};
  GetDlgItemText(d->HWindow, id, text, sizeof text);
  return text;
}

// The user types a value into one field: only that component moves, at
// once; once the user moves on, the fields follow the camera again.
TEST(CameraVectors, ATypedValueMovesItsComponentAndTheFieldsFollowTheCameraAgain) {
  struct Case {
    const char* name;
    bool eye;
  } cases[] = {{"eye", true}, {"look", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewOnClient vc;
    vctr3 point(100, 200, -300, 1);
    PPTRW<TDialog> owner;
    VectorDialog* d = c.eye ? static_cast<VectorDialog*>(OpenEyeVectorDialog(vc.view, 170, &point, &owner, nullptr))
                            : OpenLookVectorDialog(vc.view, 170, &point, &owner, nullptr);
    ASSERT_NE(d, nullptr);
    owner.set(d, 0);
    ASSERT_TRUE(d->Create());
    robottest::TypeInto(d->GetDlgItem(172), "-45.5");
    EXPECT_EQ(point.x, 100);
    EXPECT_EQ(point.y, -45.5);
    EXPECT_EQ(point.z, -300);
    // The camera moves while the user is still in the field: nothing is
    // written over the typing.
    point = vctr3(1, 2, 3, 1);
    d->SendMessage(RWM_SETUPEDIT, 0, 0);
    EXPECT_EQ(Field(d, 172), "-45.5");
    // The user moves on: every field follows the camera from now on.
    robottest::MoveFocusTo(d->GetDlgItem(171));
    d->SendMessage(RWM_SETUPEDIT, 0, 0);
    EXPECT_EQ(Field(d, 171), "1.00000");
    EXPECT_EQ(Field(d, 172), "2.00000");
    EXPECT_EQ(Field(d, 173), "3.00000");
    point = vctr3(3, 0, 4, 1);
    d->SendMessage(RWM_SETUPEDIT, 0, 0);
    EXPECT_EQ(Field(d, 172), "0.00000");
    EXPECT_EQ(Field(d, 174), "5.00000");
    // A half-typed number is never applied; leaving it shows the camera.
    robottest::TypeInto(d->GetDlgItem(173), "-");
    EXPECT_EQ(point.z, 4);
    robottest::MoveFocusTo(d->GetDlgItem(171));
    d->SendMessage(RWM_SETUPEDIT, 0, 0);
    EXPECT_EQ(Field(d, 173), "4.00000");
    d->CloseWindow();
    delete d;
  }
}

}  // namespace
