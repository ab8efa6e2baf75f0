// Text windows as a user meets them: opened from the File menu they take
// typing at once.
#include <string>

#include "dorvin/editfile.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::Pump;

const std::string kFileMenu = "ﾌｧｲﾙ(&F)";

class ChangedTexts : public apptest::ShownFrameTest {
 protected:
  void TearDown() override {
    // What the test left open closes without questions.
    if (client)
      for (TMDIChild* child : client->MDIChildren())
        if (auto* editor = dynamic_cast<dbgEditFile*>(child->GetClientWindow())) editor->SetModify(false);
    ShownFrameTest::TearDown();
  }
};

// The keys go wherever the keyboard focus is, without a click first.
TEST_F(ChangedTexts, ANewTextWindowTakesTheKeyboard) {
  robottest::WriteFile("a.txt", "first line\n");
  fileAnswer = "a.txt";
  for (const char* item : {"開く(&O)...", "新規作成(&N)", "開く(&O)..."}) {
    SCOPED_TRACE(item);
    TMDIChild* before = client->GetActiveMDIChild();
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, item}));
    Pump();
    TMDIChild* child = client->GetActiveMDIChild();
    ASSERT_NE(child, before);
    auto* editor = dynamic_cast<dbgEditFile*>(child->GetClientWindow());
    ASSERT_NE(editor, nullptr);
    const std::string text = editor->GetText();
    robottest::TypeText(frame->HWindow, "typed ");
    EXPECT_EQ(editor->GetText(), "typed " + text);
  }
}

}  // namespace
