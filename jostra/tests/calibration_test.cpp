/*
 * Runs the calibration dialogue of both joystick kinds without a user and checks the ends, centre
 * and units it leaves. A Hand answers each box and first moves the fake stick to the position
 * listed for that text, so the readings Setup takes next come from there. The system stick reads
 * positions from the fake's event file; the game port has no device, so its boxes are merely
 * answered. Several tests also depend on what the profile file holds when a joystick is
 * constructed, since that is when the calibration is loaded.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "jostra/apijoy.h"
#include "jostra/ibmjoy.h"
#include "jostra/tests/joyfake.h"
#include "platform/base/msgbox.h"

namespace {

using joytest::FakeStick;

// Answers each calibration box with OK after moving the stick where the box
// asks, and keeps the texts.
class Hand {
 public:
  // The answerer captures this object and the stick by pointer, so the stick must outlive the
  // Hand; declaring the stick first ensures that. A null stick means the boxes are answered and
  // recorded but nothing moves.
  Hand(FakeStick* stick, std::map<std::string, std::pair<unsigned, unsigned>> moves) : moves_(std::move(moves)) {
    previous_ = platform::SetBoxAnswerer([this, stick](const platform::BoxRecord& box) {
      texts.push_back(box.text);
      EXPECT_EQ(box.caption, "JoyStick Setup");
      EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
      auto it = moves_.find(box.text);
      if (stick && it != moves_.end()) stick->MoveTo(it->second.first, it->second.second);
      return IDOK;
    });
  }
  // Puts the earlier answerer back, so no later box reaches a destroyed Hand.
  ~Hand() { platform::SetBoxAnswerer(previous_); }
  std::vector<std::string> texts;

 private:
  std::map<std::string, std::pair<unsigned, unsigned>> moves_;
  platform::BoxAnswerer previous_;
};

// The axis a box does not ask about gets a value that would show up if it were taken: 30000 on Y
// for the left move must not become a Y end. The centre, 33000 and 32000, differs from every
// midpoint of the ends, so the two ways of finding it can be told apart.
const std::map<std::string, std::pair<unsigned, unsigned>> kMoves = {
    {"Move Stick Left.", {100, 30000}},        {"Move Stick Right.", {64100, 31000}},
    {"Move Stick Front.", {32000, 200}},       {"Move Stick Bak.", {33000, 65000}},
    {"Move Stick Left and Front.", {300, 400}}, {"Move Stick Right and Bak.", {64300, 64400}},
    {"Move Stick Center.", {33000, 32000}},
};

// Flag 2 chooses four single moves over two diagonal ones, and flag 1 adds the centre box. Without
// flag 1 the centre is the midpoint of the ends, such as (100 + 64100) / 2 = 32100 for flags 2.
TEST(SystemStickSetup, EndsAndCentreFromTheBoxesAsked) {
  struct Case {
    long flags;
    std::vector<std::string> boxes;
    unsigned lowX, highX, lowY, highY, centreX, centreY;
  } cases[] = {
      {3,
       {"Move Stick Left.", "Move Stick Right.", "Move Stick Front.", "Move Stick Bak.", "Move Stick Center."},
       100, 64100, 200, 65000, 33000, 32000},
      {2, {"Move Stick Left.", "Move Stick Right.", "Move Stick Front.", "Move Stick Bak."},
       100, 64100, 200, 65000, 32100, 32600},
      {1, {"Move Stick Left and Front.", "Move Stick Right and Bak.", "Move Stick Center."},
       300, 64300, 400, 64400, 33000, 32000},
      {0, {"Move Stick Left and Front.", "Move Stick Right and Bak."}, 300, 64300, 400, 64400, 32300, 32400},
  };
  for (const Case& c : cases) {
    // A new stick and joystick for each case, so that no end carries over from the one before.
    FakeStick stick;
    APIJoyStick api;
    Hand hand(&stick, kMoves);
    EXPECT_TRUE(api.Setup(nullptr, c.flags));
    EXPECT_EQ(hand.texts, c.boxes) << c.flags;
    const JOYCAPS* caps = api.getJcaps();
    EXPECT_EQ(caps->wXmin, c.lowX) << c.flags;
    EXPECT_EQ(caps->wXmax, c.highX) << c.flags;
    EXPECT_EQ(caps->wYmin, c.lowY) << c.flags;
    EXPECT_EQ(caps->wYmax, c.highY) << c.flags;
    EXPECT_EQ(api.get_API_CENTER_X(), c.centreX) << c.flags;
    EXPECT_EQ(api.get_API_CENTER_Y(), c.centreY) << c.flags;
    // The division is in whole counts, as in JoyUnit: for flags 3, (33000 - 100) / 32 gives 1028.
    EXPECT_DOUBLE_EQ(api.get_UNIT_X0(), double((c.centreX - c.lowX) / 32));
    EXPECT_DOUBLE_EQ(api.get_UNIT_Y1(), double((c.highY - c.centreY) / 32));
  }
}

TEST(SystemStickSetup, CalibrationPersistsOnlyThroughSaveInit) {
  FakeStick stick;
  {
    APIJoyStick api;
    Hand hand(&stick, kMoves);
    api.Setup(nullptr, 3);
  }
  EXPECT_EQ(robottest::ReadFile(kJoyIniFile), "");  // no save on destruction
  {
    APIJoyStick api;
    Hand hand(&stick, kMoves);
    api.Setup(nullptr, 3);
    EXPECT_TRUE(api.SaveInit());
  }
  // A new object can know these values only from the file that SaveInit wrote.
  APIJoyStick again;
  EXPECT_EQ(again.getJcaps()->wXmax, 64100u);
  EXPECT_EQ(again.get_API_CENTER_Y(), 32000u);
}

TEST(SystemStickSetup, EndsFromTheCapabilitiesRecord) {
  {
    FakeStick stick;
    joytest::WriteCalibration(1000, 500, 2000);
    APIJoyStick api;
    Hand hand(&stick, kMoves);
    // Flags 5 combine 4 and 1: the ends come from the capabilities, replacing the loaded 500 and
    // 2000, and only the centre is asked for.
    EXPECT_TRUE(api.Setup(nullptr, 5));
    EXPECT_EQ(hand.texts, (std::vector<std::string>{"Get Joy Info from API.", "Move Stick Center."}));
    EXPECT_EQ(api.getJcaps()->wXmin, 0u);
    EXPECT_EQ(api.getJcaps()->wYmax, 65535u);
    EXPECT_EQ(api.get_API_CENTER_X(), 33000u);
  }
  // No joystick: the query fails, the old ends stay and the centre is their
  // midpoint.
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/none");
  // Nothing was saved above, so this object loads the written calibration of 1000, 500 and 2000
  // again. Its centre then changes from 1000 to (500 + 2000) / 2 = 1250 although Setup fails.
  APIJoyStick api;
  Hand hand(nullptr, {});
  EXPECT_FALSE(api.Setup(nullptr, 4));
  EXPECT_EQ(hand.texts, (std::vector<std::string>{"JoyStick Device ID is Nothing."}));
  EXPECT_EQ(api.getJcaps()->wXmin, 500u);
  EXPECT_EQ(api.getJcaps()->wXmax, 2000u);
  EXPECT_EQ(api.get_API_CENTER_X(), 1250u);
  platform::SetJoystickDevice(JOYSTICKID1, "");
}

// With no stick the set-up says so, asks for no move and keeps the calibration.
TEST(SystemStickSetup, NoStickIsSaidAndTheCalibrationStays) {
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/none");
  joytest::WriteCalibration(1000, 200, 3000);
  for (long flags : {0L, 1L, 2L, 3L}) {
    APIJoyStick api;
    Hand hand(nullptr, {});
    EXPECT_FALSE(api.Setup(nullptr, flags));
    EXPECT_EQ(hand.texts, (std::vector<std::string>{"指定されたジョイスティックは、システムに接続されていません。"}))
        << flags;
    EXPECT_EQ(api.getJcaps()->wXmin, 200u);
    EXPECT_EQ(api.getJcaps()->wYmax, 3000u);
    // The loaded centre stays; a midpoint of the ends would be 1600.
    EXPECT_EQ(api.get_API_CENTER_X(), 1000u);
    EXPECT_DOUBLE_EQ(api.get_UNIT_X1(), 62.0);  // 2000/32 in whole counts
  }
  platform::SetJoystickDevice(JOYSTICKID1, "");
}

TEST(GamePortSetup, InertPortCalibratesToItsTimeOut) {
  IBMJoyStick ibm;
  {
    Hand hand(nullptr, {});
    EXPECT_TRUE(ibm.Setup(nullptr, 3));
    EXPECT_EQ(hand.texts.size(), 5u);
    EXPECT_EQ(hand.texts.back(), "Move Stick Center.");
  }
  // Every count is 65535, so both ends and the centre coincide and the units become 0.
  EXPECT_EQ(ibm.get_STICK_LOW_X(), 65535u);
  EXPECT_EQ(ibm.get_STICK_MAX_Y(), 65535u);
  EXPECT_EQ(ibm.get_STICK_CENTER_X(), 65535u);
  EXPECT_DOUBLE_EQ(ibm.get_UNIT_X0(), 0.0);
  ibm.Get();
  EXPECT_DOUBLE_EQ(ibm.X(), 0.0);  // zero units: no division
  Hand hand(nullptr, {});
  EXPECT_TRUE(ibm.Setup(nullptr, 0));
  EXPECT_EQ(hand.texts, (std::vector<std::string>{"Move Stick Left and Front.", "Move Stick Right and Bak."}));
  EXPECT_EQ(ibm.get_STICK_CENTER_Y(), 65535u);
}

}  // namespace
