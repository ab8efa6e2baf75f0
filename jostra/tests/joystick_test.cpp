/*
 * Checks the joystick code from its arithmetic up to window capture. The profile tests write or
 * omit keys in the calibration file and look at what a newly constructed joystick makes of them,
 * then at what a save puts back. The game-port tests rely on a port that reads 0, while the
 * system-stick tests push events into a fake device and call Get before looking at the outputs.
 * Where boxes are expected, they are scripted or allowed beforehand and then counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "jostra/apijoy.h"
#include "jostra/ibmjoy.h"
#include "jostra/tests/joyfake.h"
#include "platform/base/profile.h"
#include "platform/window/window.h"

namespace {

using joytest::FakeStick;

// The fallback -12345 is a value no test writes, so a missing key cannot pass for a stored one.
int IniInt(const char* section, const char* key) {
  return static_cast<int>(GetPrivateProfileInt(section, key, -12345, kJoyIniFile));
}

TEST(JoyArithmetic, NormaliseAroundTheCentre) {
  struct Case {
    unsigned centre;
    double raw, u0, u1, want;
  } cases[] = {
      {50, 50, 1, 2046, 0.0},          // at the centre: below-side rule, 0
      {50, 51, 1, 2046, 1.0 / 2046},   // one count above
      {50, 18, 1, 2046, -32.0},        // full below
      {50, 10, 0, 2046, 0.0},          // zero unit below: 0, no division
      {50, 90, 1, 0, 0.0},             // zero unit above
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(JoyNormalize(c.centre, c.raw, c.u0, c.u1), c.want) << c.raw;
  EXPECT_DOUBLE_EQ(JoyUnit(50, 0, 32), 1.0);  // integer quotient: 50/32
  // 65485 / 32 is about 2046.4, and the fraction is dropped.
  EXPECT_DOUBLE_EQ(JoyUnit(65535, 50, 32), 2046.0);
  EXPECT_DOUBLE_EQ(JoyUnit(65535, 50, 0), 1.0);
  EXPECT_EQ(JoyMidpoint(0, 65535), 32767u);
  EXPECT_EQ(JoyMidpoint(900, 100), 500u);  // ends in either order
}

TEST(JoyProfile, DefaultsWithoutAFileAndEveryKeyWrittenBack) {
  // The defaults below can be seen only if no earlier file supplies values.
  ASSERT_FALSE(std::filesystem::exists(kJoyIniFile));
  {
    IBMJoyStick ibm;
    EXPECT_EQ(ibm.get_STICK_CENTER_X(), 50u);
    EXPECT_EQ(ibm.get_STICK_MAX_Y(), 65535u);
    EXPECT_EQ(ibm.get_STICK_MAX(), 32u);
    EXPECT_EQ(ibm.GetProp(), 500);
    EXPECT_DOUBLE_EQ(ibm.get_UNIT_X0(), 1.0);
    EXPECT_DOUBLE_EQ(ibm.get_UNIT_Y1(), 2046.0);
  }  // the game-port stick saves on destruction
  struct Key {
    const char* section;
    const char* key;
    int value;
  } keys[] = {
      {"Port32", "STICK_A_X", 1},       {"Port32", "STICK_A_Y", 2},       {"Port32", "STICK_B_X", 4},
      {"Port32", "STICK_B_Y", 8},       {"Port32", "STICK_A_B1", 16},     {"Port32", "STICK_A_B2", 32},
      {"Port32", "STICK_B_B1", 64},     {"Port32", "STICK_B_B2", 128},    {"DATA32", "STICK_CENTER_X", 50},
      {"DATA32", "STICK_CENTER_Y", 50}, {"DATA32", "STICK_LOW_X", 0},     {"DATA32", "STICK_LOW_Y", 0},
      {"DATA32", "STICK_MAX_X", 65535}, {"DATA32", "STICK_MAX_Y", 65535}, {"DATA32", "STICK_MAX", 32},
      {"DATA32", "STICK_PROP", 500},    {"DATA32", "Flag", 0},
  };
  for (const Key& k : keys) EXPECT_EQ(IniInt(k.section, k.key), k.value) << k.key;
  EXPECT_EQ(IniInt("DATA32", "API_CENTER_X"), -12345);  // the system-interface keys are its own

  // The file now exists but holds none of the API_ keys, so the ends take their defaults and the
  // centre becomes their midpoint, 32767.
  APIJoyStick api;
  EXPECT_TRUE(api.SaveInit());
  const char* apiKeys[] = {"API_CENTER_X", "API_CENTER_Y", "API_LOW_X", "API_LOW_Y", "API_MAX_X", "API_MAX_Y"};
  const int apiValues[] = {32767, 32767, 0, 0, 65535, 65535};  // uncalibrated: centred between the ends
  for (int i = 0; i < 6; ++i) EXPECT_EQ(IniInt("DATA32", apiKeys[i]), apiValues[i]) << apiKeys[i];
  std::string text = robottest::ReadFile(kJoyIniFile);
  // The sections appear in the order of the game-port key table, which lists Port32 first.
  EXPECT_LT(text.find("[Port32]"), text.find("[DATA32]"));
}

TEST(JoyProfile, StepCountOutOfRangeIsTheDefault) {
  for (const char* steps : {"2000", "0"}) {
    ASSERT_TRUE(WritePrivateProfileString("DATA32", "STICK_MAX", steps, kJoyIniFile));
    APIJoyStick api;
    EXPECT_EQ(api.get_STICK_MAX(), 32u) << steps;
    EXPECT_DOUBLE_EQ(api.get_UNIT_X1(), 1024.0);  // (65535 - 32767) / 32
  }
  // The limit itself is still accepted; only values above it fall back to 32.
  ASSERT_TRUE(WritePrivateProfileString("DATA32", "STICK_MAX", "1024", kJoyIniFile));
  APIJoyStick api;
  EXPECT_EQ(api.get_STICK_MAX(), 1024u);
}

// A value is the whole text after its key: one that only begins with a
// number keeps its default, and one box names the file, each such key and
// its text. Hexadecimal is a profile integer's own form.
TEST(JoyProfile, AValueThatIsNotWhollyANumberIsToldAndKeepsItsDefault) {
  // Two usable values stand among the bad ones: 0x10 reads as 16, and the blanks around 3 do not
  // spoil it.
  robottest::WriteFile(kJoyIniFile, "[DATA32]\nSTICK_PROP=12abc\nSTICK_MAX=0,5\nAPI_LOW_X=0x10\nFlag= 3 \n"
                                    "API_MAX_X=nan\nAPI_MAX_Y=65535.5\n");
  robottest::Boxes().Push(IDOK);
  APIJoyStick api;
  EXPECT_EQ(api.GetProp(), 500);
  EXPECT_EQ(api.get_STICK_MAX(), 32u);
  EXPECT_EQ(api.getJcaps()->wXmin, 16u);
  EXPECT_EQ(api.getJcaps()->wXmax, 65535u);
  EXPECT_EQ(api.getJcaps()->wYmax, 65535u);
  EXPECT_EQ(api.GetFlag(), 3);
  const auto& boxes = robottest::Boxes().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The lines follow the order in which the keys are loaded, not their order in the file, where
  // STICK_PROP comes first.
  EXPECT_EQ(boxes[0].text,
            "IBMJSTK.INI\n[DATA32] API_MAX_X=nan  (既定値 65535)\n[DATA32] API_MAX_Y=65535.5  (既定値 65535)\n"
            "[DATA32] STICK_MAX=0,5  (既定値 32)\n[DATA32] STICK_PROP=12abc  (既定値 500)\n"
            "この値は使えないため既定値を使います.");
  EXPECT_EQ(boxes[0].caption, kJoySetupCaption);
}

// A calibration file that cannot be written is said once a save, with the
// file and the reason, whatever the number of keys.
TEST(JoyProfile, AFailedSaveIsOneBoxNamingTheFile) {
  std::filesystem::create_directory(kJoyIniFile);  // cannot be written as a file
  robottest::Boxes().AllowUnscripted();
  APIJoyStick api;
  // Drops whatever construction may have shown, so that the count below belongs to the save alone.
  robottest::Boxes().Clear();
  EXPECT_FALSE(api.SaveInit());
  const auto& boxes = robottest::Boxes().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.find("IBMJSTK.INI\n"), 0u) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("フォルダです"), std::string::npos) << boxes[0].text;
  robottest::Boxes().Clear();
  {
    IBMJoyStick ibm;
    EXPECT_FALSE(ibm.SaveInit());
    // Checked inside the block, because the destructor tries to save again and brings up another
    // box. The list was cleared before construction, so a count of one also shows that loading
    // this kind from such a path shows no box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.find("IBMJSTK.INI\n"), 0u) << boxes[0].text;
  }
}

TEST(GamePort, InertPortTimesOutAndButtonsReadPressed) {
  IBMJoyStick ibm;
  EXPECT_EQ(IBMJoyStick::AxisCount(1), 65535u);
  // Zero is the initial state here, not a reading; the port would report the button as pressed.
  EXPECT_EQ(ibm.A1(0), 0);  // nothing read yet
  EXPECT_TRUE(ibm.Get());
  EXPECT_EQ(ibm.UX(), 65535);
  EXPECT_EQ(ibm.UY(), 65535);
  // About 32.007 steps, slightly more than 32 because the unit was rounded down from 2046.4 to
  // 2046.
  double norm = (65535.0 - 50) / 2046;
  EXPECT_DOUBLE_EQ(ibm.SX(), norm);
  EXPECT_EQ(ibm.get_sx(), 32);
  EXPECT_DOUBLE_EQ(ibm.X(), norm / 32 * 0.5);  // not truncated to a whole step
  // The state is the button's mask bit itself, so pressed means non-zero rather than 1.
  EXPECT_EQ(ibm.A1(1), 16);
  EXPECT_EQ(ibm.A2(1), 32);
  EXPECT_EQ(ibm.B1(1), 64);
  EXPECT_EQ(ibm.B2(1), 128);
  EXPECT_EQ(ibm.A1(0), 16);  // kept state
}

// The centre is 32767 but the device rests at 32768, one count above. With 1024 counts a step that
// is a tiny fraction of a step, and the output counts whole steps, so it reads 0. At the lower
// end, 32767 counts with a unit of 1023 make 32.03 steps, cut to 32, which gives exactly -0.5.
TEST(SystemStick, AnUncalibratedStickAtRestReadsZero) {
  FakeStick stick;
  struct Case {
    unsigned x, y;
    double wantX, wantY;
  } cases[] = {
      {32768, 32768, 0, 0},                       // the device's rest position
      {32767, 32768, 0, 0},                       // one count either side
      {65535, 0, 0.5, -0.5},                      // full deflection
      {32768 + 10 * 1024, 32768, 10.0 / 32 * 0.5, 0},
  };
  APIJoyStick api;
  EXPECT_EQ(api.get_API_CENTER_X(), 32767u);
  EXPECT_EQ(api.get_API_CENTER_Y(), 32767u);
  for (const Case& c : cases) {
    stick.MoveTo(c.x, c.y);
    ASSERT_TRUE(api.Get());
    EXPECT_DOUBLE_EQ(api.X(), c.wantX) << c.x;
    EXPECT_DOUBLE_EQ(api.Y(), c.wantY) << c.y;
  }
  // Ends calibrated without a centre: half way between them.
  joytest::WriteCalibration(0, 0, 0);
  // A null value deletes the key. WriteCalibration has just written the centres, and they must be
  // absent for the load to take the midpoint, here (0 + 2000) / 2 = 1000.
  WritePrivateProfileString("DATA32", "API_CENTER_X", nullptr, kJoyIniFile);
  WritePrivateProfileString("DATA32", "API_CENTER_Y", nullptr, kJoyIniFile);
  WritePrivateProfileString("DATA32", "API_MAX_X", "2000", kJoyIniFile);
  APIJoyStick ends;
  EXPECT_EQ(ends.get_API_CENTER_X(), 1000u);
}

TEST(SystemStick, OutputMovesInWholeSteps) {
  FakeStick stick;
  joytest::WriteCalibration(1000, 0, 4200);  // 100 counts a step above the centre
  APIJoyStick api;
  EXPECT_DOUBLE_EQ(api.get_UNIT_X1(), 100.0);
  EXPECT_DOUBLE_EQ(api.get_UNIT_X0(), 31.0);  // 1000/32 in whole counts
  // X is 1590 counts above the centre, 15.9 steps of 100, of which the output uses 15. Y is 31
  // counts below it, exactly one step of 31.
  stick.Push({joytest::Axis(0, 2590), joytest::Axis(1, 969), joytest::Button(0, true), joytest::Button(3, true)});
  ASSERT_TRUE(api.Get());
  EXPECT_EQ(api.UX(), 2590);
  EXPECT_DOUBLE_EQ(api.SX(), 15.9);
  EXPECT_DOUBLE_EQ(api.X(), 15.0 / 32 * 0.5);
  EXPECT_DOUBLE_EQ(api.SY(), -1.0);
  EXPECT_DOUBLE_EQ(api.Y(), -1.0 / 32 * 0.5);
  // Get has refreshed the buttons along with the axes, so a call with 0 already sees the press.
  // Device buttons 0 and 3 arrive as A1 and B2.
  EXPECT_NE(api.A1(0), 0);
  EXPECT_EQ(api.A2(0), 0);
  EXPECT_EQ(api.B1(0), 0);
  EXPECT_NE(api.B2(0), 0);
  stick.Push({joytest::Button(0, false)});
  EXPECT_NE(api.A1(0), 0);  // stored state until read again
  EXPECT_EQ(api.A1(1), 0);
}

TEST(SystemStick, ALostDeviceReadsCentredAndReleased) {
  FakeStick stick;
  stick.Push({joytest::Axis(0, 60000), joytest::Button(0, true)});
  APIJoyStick api;
  ASSERT_TRUE(api.Get());
  EXPECT_GT(api.X(), 0.0);
  // Pointing joystick 1 at a path that does not exist makes the next read fail, as if the device
  // had been unplugged.
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/gone");
  EXPECT_FALSE(api.Get());
  EXPECT_EQ(api.UX(), 60000);  // the record keeps its last position
  EXPECT_DOUBLE_EQ(api.X(), 0.0);
  EXPECT_DOUBLE_EQ(api.Y(), 0.0);
  // Released even though a fresh read is asked for and the last good read had the button down.
  EXPECT_EQ(api.A1(1), 0);
}

TEST(SystemStick, ApiAvailabilityFollowsTheDevice) {
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/none");
  EXPECT_FALSE(IsJoyStickApi(0));
  // Creates the event file and makes it joystick 1, so the same query now succeeds.
  FakeStick stick;
  EXPECT_TRUE(IsJoyStickApi(0));
}

// Adds nothing to its base; the test needs it for a window handle.
class Window : public platform::WindowObject {};

TEST(SystemStick, CaptureRefusalsExplainThemselves) {
  Window w;
  platform::WindowObject::CreateParams p;
  p.host = false;
  HWND h = w.CreateHandle(p);
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/none");
  // A known starting value, so that a later change can come only from a capture.
  joySetThreshold(JOYSTICKID1, 0);
  robottest::Boxes().Push(IDOK);
  {
    APIJoyStick api(h);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    const auto& box = robottest::Boxes().Boxes()[0];
    EXPECT_EQ(box.caption, "API JoyStick");
    EXPECT_EQ(box.text, "\t指定されたジョイスティックは、システムに接続されていません。");
    EXPECT_EQ(box.parent, h);
  }
  // Starts at 99 so that a query which stored nothing would fail the check for 0.
  UINT threshold = 99;
  joyGetThreshold(JOYSTICKID1, &threshold);
  EXPECT_EQ(threshold, 0u);  // a refusal with its own box leaves the threshold

  robottest::Boxes().Clear();
  robottest::Boxes().Push(IDOK);
  FakeStick stick;
  // Built without a window, so no capture is tried until SetCapture is called.
  APIJoyStick none;
  EXPECT_FALSE(none.SetCapture(nullptr));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text.find("指定されたウィンドウ ハンドル(hWnd)か、\n"), 0u);

  // The device and the window are both valid now, so the capture succeeds, sets the threshold to
  // 10 and adds no box to the one already counted.
  EXPECT_TRUE(none.SetCapture(h));
  joyGetThreshold(JOYSTICKID1, &threshold);
  EXPECT_EQ(threshold, 10u);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
  w.DestroyHandle();
}

}  // namespace
