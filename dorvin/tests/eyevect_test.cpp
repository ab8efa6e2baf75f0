// The eye and look vector dialogs show the view's camera points.
#include "dorvin/eyevect.h"

#include <gtest/gtest.h>

#include <string>

#include "dorvin/tests/testview.h"
#include "idlg/rwmsg.h"
#include "platform/testing/testing.h"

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

}  // namespace
