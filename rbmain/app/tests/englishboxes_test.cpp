// Under the English menu the program's own failure boxes speak English:
// each box met on the user's roads has no Japanese in it, says what it is
// about once, and starts with no stray tab.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dorvin/editfile.h"
#include "jostra/joystick.h"
#include "platform/joystick/joystick.h"
#include "platform/testing/savefault.h"
#include "rbmain/app/tests/apptestkit.h"

// Named, since the test sources are compiled in batches.
namespace englishboxes {

using apptest::Pump;

// Runs the program under the English menu with three unreadable robot files in its start-up list.
// The language flag is reached without an object and outlives the application, so the fixture has
// to put it back for the tests that follow.
class EnglishBoxes : public apptest::ShownFrameTest {
 protected:
  void SetUp() override {
    ShownFrameTest::SetUp();
    // Slots 2 to 4 of the start-up list name files that cannot be read.
    Restart([] {
      std::string list = robottest::ReadFile("inifiles.ini");
      const struct {
        const char* key;
        const char* file;
      } entries[] = {{"FILE_ROBOT02", "missing.rbt"}, {"FILE_ROBOT03", "big.rbt"}, {"FILE_ROBOT04", "folder.rbt"}};
      for (const auto& e : entries) {
        const std::string was = std::string("\n") + e.key + "\tDEFAULT";
        // The search text starts with the newline and ends with DEFAULT, so only a whole entry
        // matches: FILE_ROBOT02 with DEFAULT becomes FILE_ROBOT02 with missing.rbt. If an entry is
        // not there, replace throws, as find then gives npos.
        list.replace(list.find(was), was.size(), std::string("\n") + e.key + "\t" + e.file);
      }
      robottest::WriteFile("inifiles.ini", list);
    });
    // 2u << 20 is 2097152 bytes, twice the 1024 KB that the expected box names as the limit.
    robottest::WriteFile("big.rbt", std::string(2u << 20, '#'));
    std::filesystem::create_directory("folder.rbt");
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"?(&H)", "&Us Menu"}));
    ASSERT_EQ(robotApp::EnglishMenu(), 1);
  }
  // The menu is switched back while the frame still exists, so before the base TearDown. The flag
  // is then set to 0 directly as well, in case the menu choice failed.
  void TearDown() override {
    if (robotApp::EnglishMenu()) {
      EXPECT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"&?", "&Jp Menu"}));
    }
    robotApp::EnglishMenu() = 0;
    ShownFrameTest::TearDown();
  }
  void Choose(const std::vector<std::string>& path) {
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, path));
    Pump();
  }
  void JoystickSetUp() {
    platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/no-stick");
    Choose({"&Control", "Joy Stick(Game Port) Configration"});
    platform::SetJoystickDevice(JOYSTICKID1, "");
  }
};

// A row's road is a user action that has to fail, and said holds a piece of text for each box it
// raises. The rows run in order in one program, so files and folders made by one are still there
// for the next.
TEST_F(EnglishBoxes, FailureBoxesSpeakTheMenusLanguage) {
  Choose({"&Simulation", "&Pers(Start)"});
  ASSERT_NE(client->PersView(), nullptr);
  struct Case {
    const char* what;
    std::function<void()> road;
    std::vector<const char*> said;  // in one box each, in order
  } cases[] = {
      {"a listed robot file that is missing", [&] { Choose({"&Simulation", "ROBOT&2"}); },
       {"missing.rbt\nThe file was not found."}},
      {"a listed robot file far too large", [&] { Choose({"&Simulation", "ROBOT&3"}); },
       {"big.rbt\nThe file is too large (at most 1024 KB)."}},
      {"a listed robot file that is a folder", [&] { Choose({"&Simulation", "ROBOT&4"}); },
       {"folder.rbt\nThe file is there but cannot be read: it is a folder."}},
      {"joystick set-up without a stick", [&] { JoystickSetUp(); }, {"No joystick is connected."}},
      {"joystick set-up with a calibration file that is a folder",
       [&] {
         // Whatever is at that name goes first, so that create_directory really makes a folder
         // there. This road raises two boxes: one for the stick, one for the file.
         std::filesystem::remove_all(kJoyIniFile);
         std::filesystem::create_directory(kJoyIniFile);
         JoystickSetUp();
       },
       {"No joystick is connected.",
        "IBMJSTK.INI\nThe file is there but cannot be read: it is a folder.\nThe joystick calibration is not saved."}},
      {"a view opening with a renderer settings file that is a folder",
       [&] {
         std::filesystem::remove_all("STRM3D.INI");
         std::filesystem::create_directory("STRM3D.INI");
         Choose({"&Window", "&Side"});
       },
       {"STRM3D.INI\nThe file is there but cannot be read: it is a folder."}},
      {"a robot saved to a read-only disk",
       [&] {
         // The fault lasts until this lambda returns, so it covers the save below and no later
         // row.
         robottest::ScopedSaveFault fault(robottest::kSaveFaults[0]);
         fileAnswer = "r.rbt";
         Choose({"&File", "&Duror", "&Save Duror"});
       },
       {"r.rbt\nThe file cannot be written: the disk is read-only"}},
      {"a ground file whose lattice is too large",
       [&] {
         // The ground item is chosen only when no ground is shown, so the load starts with the
         // ground on either way.
         if (!client->PersView()->GroundShown()) Choose({"&Option", "&Ground"});
         // X and Z each span 20000000 at a Unit of 0.01. The expected text stops at the opening
         // bracket, so the point count itself is not checked.
         robottest::WriteFile("huge.grd", "\nUnit\t0.01\nX0\t-10000000\nZ0\t-10000000\nX1\t10000000\nZ1\t10000000\n");
         fileAnswer = "huge.grd";
         Choose({"&Option", "&Losd Ground"});
       },
       {"huge.grd\nThe ground's lattice has too many points ("}},
      {"a text saved under a name too long",
       [&] {
         Choose({"&File", "&New"});
         TMDIChild* child = client->GetActiveMDIChild();
         auto* editor = child ? dynamic_cast<dbgEditFile*>(child->GetClientWindow()) : nullptr;
         ASSERT_NE(editor, nullptr);
         robottest::TypeText(editor->HWindow, "abc");
         fileAnswer = robottest::TempDir() + "/" + std::string(300, 'a') + ".txt";
         Choose({"&File", "&Save..."});
         // The failed save leaves the text changed; clearing the flag keeps a later close from
         // asking about it.
         editor->SetModify(false);
       },
       {"The file name is too long (at most "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    robottest::Boxes().Clear();
    // One OK is queued for each expected box, so two for the calibration folder.
    for (size_t i = 0; i < c.said.size(); ++i) robottest::Boxes().Push(IDOK);
    c.road();
    const std::vector<platform::BoxRecord>& boxes = robottest::Boxes().Boxes();
    ASSERT_EQ(boxes.size(), c.said.size()) << (boxes.empty() ? "" : boxes[0].text);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const std::string& text = boxes[i].text;
      EXPECT_NE(text.find(c.said[i]), std::string::npos) << text;
      EXPECT_NE(text[0], '\t') << text;
      // Japanese characters have a byte with the top bit set in both UTF-8 and Shift-JIS, so text
      // without such a byte holds none.
      for (char ch : text) EXPECT_EQ(static_cast<unsigned char>(ch) & 0x80, 0) << text;
      // The first line counts as a file name if it has a dot. For big.rbt the search for a second
      // mention starts at 7, just past the name. A box of one line, such as the joystick's, is
      // taken whole, and nothing is left to search.
      const std::string name = text.substr(0, text.find('\n'));
      if (name.find('.') != std::string::npos) {
        EXPECT_EQ(text.find(name, name.size()), std::string::npos) << "named twice: " << text;
      }
    }
  }
}

}  // namespace englishboxes
