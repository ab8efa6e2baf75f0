// Text windows as a user meets them: opened from the File menu they take
// typing at once; changed, they are asked about when the program or the
// main view closes by the menu, the toolbar or the frame's close box. Every
// save question is a shown box that runs its own event loop while it waits
// (so what the close posted meanwhile is delivered), answered by a click.
#include <filesystem>
#include <string>
#include <vector>

#include "dorvin/editfile.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::Pump;

const std::string kFileMenu = "ﾌｧｲﾙ(&F)";

enum class CloseRoad { Exit, FrameCloseBox, MainViewByToolbar };

// Texts opened with File > Open, or the robot parameter editor, which the
// client keeps and closes first.
enum class Kind { Opened, RobotEditor };

struct Journey {
  CloseRoad road;
  Kind kind;
  int texts;
  int answer;
};

class ChangedTexts : public apptest::ShownFrameTest {
 protected:
  void SetUp() override {
    ShownFrameTest::SetUp();
    robottest::AnswerBoxesAsUser();
  }
  void TearDown() override {
    // What the journey left open closes without questions.
    if (client)
      for (TMDIChild* child : client->MDIChildren())
        if (auto* editor = dynamic_cast<dbgEditFile*>(child->GetClientWindow())) editor->SetModify(false);
    ShownFrameTest::TearDown();
  }

  // File > Open on a file of the test's folder, then a word typed into it.
  dbgEditFile* OpenAndChange(const std::string& name) {
    robottest::WriteFile(name, "first line\n");
    fileAnswer = name;
    EXPECT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "開く(&O)..."}));
    Pump();
    TMDIChild* child = client->GetActiveMDIChild();
    auto* editor = child ? dynamic_cast<dbgEditFile*>(child->GetClientWindow()) : nullptr;
    if (!editor) return nullptr;
    robottest::TypeText(editor->HWindow, "typed ");
    return editor->IsModified() ? editor : nullptr;
  }

  void Close(CloseRoad road) {
    switch (road) {
      case CloseRoad::Exit:
        ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "終了(&X)"}));
        break;
      case CloseRoad::FrameCloseBox:
        robottest::CloseByTitleBar(frame->HWindow);
        break;
      case CloseRoad::MainViewByToolbar:
        app->IdleAction(0);  // the program waits for the user: the bar's buttons are up to date
        ASSERT_TRUE(robottest::ClickBarButton(app->PTControlBar.GetRaw()->HWindow, 0));  // 透
        break;
    }
    Pump();
  }

  static bool Exists(const char* name) { return std::filesystem::exists(name); }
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

// The bytes of a literal, zero bytes and all.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

// One letter typed into a file opened from the File menu, then File >
// Replace: the file's other bytes stay as they were (its line ends, bytes
// that are not text, no-break spaces, Shift-JIS), and so do the user's own
// files beside it. A changed line the file's encoding cannot hold is asked
// about before the save: No leaves the file, and the text changed.
TEST_F(ChangedTexts, ASaveKeepsWhatTheUserDidNotChange) {
  struct Case {
    const char* what;
    std::string bytes;
    int answer;  // to the question before the save; 0: none is asked
    std::string saved;
  } cases[] = {
      {"CR line ends", "a\rb\r", 0, "xa\rb\r"},
      {"mixed line ends", "a\r\nb\nc\rd", 0, "xa\r\nb\nc\rd"},
      {"bytes that are not text", Bytes("a\nb\x80\xff\0z\r\n"), 0, Bytes("xa\nb\x80\xff\0z\r\n")},
      {"no-break space", "a\xc2\xa0" "b\n", 0, "xa\xc2\xa0" "b\n"},
      {"Shift-JIS", "\x83\x65\x83\x58\x83\x67\r\n\x83\x65\n", 0, "x\x83\x65\x83\x58\x83\x67\r\n\x83\x65\n"},
      {"a changed line Shift-JIS cannot hold, No", "\x80z\r\n\x83\x65", IDNO, "\x80z\r\n\x83\x65"},
      {"a changed line Shift-JIS cannot hold, Yes", "\x80z\r\n\x83\x65", IDYES, "x?z\r\n\x83\x65"},
  };
  robottest::WriteFile(".notes.txt.backup", "the user's own");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    robottest::WriteFile("notes.txt", c.bytes);
    fileAnswer = "notes.txt";
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "開く(&O)..."}));
    Pump();
    TMDIChild* child = client->GetActiveMDIChild();
    auto* editor = child ? dynamic_cast<dbgEditFile*>(child->GetClientWindow()) : nullptr;
    ASSERT_NE(editor, nullptr);
    robottest::TypeText(editor->HWindow, "x");
    robottest::Boxes().Clear();
    if (c.answer) robottest::Boxes().Push(c.answer);
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "上書き保存(&S)"}));
    Pump();
    EXPECT_EQ(robottest::Boxes().Boxes().size(), c.answer ? 1u : 0u);
    EXPECT_EQ(robottest::ReadFile("notes.txt"), c.saved);
    EXPECT_EQ(editor->IsModified(), c.answer == IDNO);
    editor->SetModify(false);
    child->SendMessage(WM_CLOSE);
    Pump();
  }
  EXPECT_EQ(robottest::ReadFile(".notes.txt.backup"), "the user's own");
}

class CloseJourney : public ChangedTexts, public ::testing::WithParamInterface<Journey> {};

// One question per changed text (Cancel stops at the first), the files saved
// only on Yes, and the program ends with its settings written unless the
// user cancelled or only the main view closed.
TEST_P(CloseJourney, AsksOncePerChangedTextAndEndsAsAnswered) {
  const Journey j = GetParam();
  ASSERT_TRUE(OpenMainView());
  std::vector<std::string> names, before;
  if (j.kind == Kind::RobotEditor) {
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "ロボット(&R)", "ロボットデータ編集(&E)"}));
    Pump();
    dbgEditFile* editor = client->PtEditRobotWin.GetRaw();
    ASSERT_NE(editor, nullptr);
    names.push_back(GetSettings().RoboEditTMPFileName);
    before.push_back(robottest::ReadFile(names.back()));
    robottest::TypeText(editor->HWindow, "typed ");
    ASSERT_TRUE(editor->IsModified());
  }
  for (int i = 0; j.kind == Kind::Opened && i < j.texts; ++i) {
    names.push_back("text" + std::to_string(i) + ".txt");
    before.push_back("first line\n");
    ASSERT_TRUE(OpenAndChange(names.back()));
  }
  for (const char* settings : {"Duror.ini", "inifiles.ini"}) std::filesystem::remove(settings);
  for (int i = 0; i < j.texts; ++i) robottest::Boxes().Push(j.answer);

  Close(j.road);

  const size_t asked = j.answer == IDCANCEL ? 1u : static_cast<size_t>(j.texts);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), asked);
  for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) {
    EXPECT_EQ(box.style & 0xF, static_cast<UINT>(MB_YESNOCANCEL)) << box.text;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(robottest::ReadFile(names[i]), j.answer == IDYES ? "typed " + before[i] : before[i]) << names[i];
  }
  const bool ends = j.road != CloseRoad::MainViewByToolbar && j.answer != IDCANCEL;
  EXPECT_EQ(app->QuitRequested(), ends);
  EXPECT_EQ(frame->IsWindow(), !ends);
  EXPECT_EQ(Exists("Duror.ini") && Exists("inifiles.ini"), ends);
  if (ends) return;
  // Cancel keeps every text open and changed (and the main view with an
  // editor it closes first); otherwise the texts went with the main view.
  const bool viewStays = j.answer == IDCANCEL && j.kind == Kind::RobotEditor;
  if (j.road == CloseRoad::MainViewByToolbar || viewStays) {
    EXPECT_EQ(client->PersView() != nullptr, viewStays);
  }
  size_t texts = 0;
  for (TMDIChild* child : client->MDIChildren()) {
    if (auto* editor = dynamic_cast<dbgEditFile*>(child->GetClientWindow())) {
      ++texts;
      EXPECT_TRUE(editor->IsModified());
    }
  }
  EXPECT_EQ(texts, j.answer == IDCANCEL ? static_cast<size_t>(j.texts) : 0u);
}

std::vector<Journey> Journeys() {
  std::vector<Journey> all;
  for (CloseRoad road : {CloseRoad::Exit, CloseRoad::FrameCloseBox, CloseRoad::MainViewByToolbar})
    for (int answer : {IDYES, IDNO, IDCANCEL}) {
      for (int texts : {1, 2}) all.push_back({road, Kind::Opened, texts, answer});
      all.push_back({road, Kind::RobotEditor, 1, answer});
    }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Roads, CloseJourney, ::testing::ValuesIn(Journeys()), [](const auto& info) {
  const Journey& j = info.param;
  const char* road = j.road == CloseRoad::Exit ? "Exit" : j.road == CloseRoad::FrameCloseBox ? "FrameCloseBox" : "MainView";
  const char* answer = j.answer == IDYES ? "Yes" : j.answer == IDNO ? "No" : "Cancel";
  const std::string texts = j.kind == Kind::RobotEditor ? "RobotEditor" : std::to_string(j.texts) + "Texts";
  return std::string(road) + "_" + texts + "_" + answer;
});

// Save & Reset of the robot editor, rebuilding the robot in a new main view:
// the children close as Close All closes them, one question per changed
// text; Cancel keeps every window and the robot, and nothing more is asked.
class SaveResetNewWindow : public ChangedTexts, public ::testing::WithParamInterface<int> {
 protected:
  void Configure(SettingsRecord& s) override {
    ChangedTexts::Configure(s);
    s.LoadRoboNewWin = 1;
  }
};

TEST_P(SaveResetNewWindow, AsksOncePerChangedTextAndRebuildsUnlessCancelled) {
  const int answer = GetParam();
  ASSERT_TRUE(OpenMainView());
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "ロボット(&R)", "ロボットデータ編集(&E)"}));
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "歩行パラメータ(&W)", "歩行パラメータ編集(&E)"}));
  Pump();
  dbgEditFile* walkEditor = client->PtEditWalkWin.GetRaw();
  ASSERT_TRUE(client->PtEditRobotWin.Valid() && walkEditor);
  robottest::ActivateAndFocus(walkEditor->HWindow);
  robottest::TypeText(walkEditor->HWindow, "typed ");
  ASSERT_TRUE(walkEditor->IsModified());
  const std::vector<std::string> names = {GetSettings().DefWalkFileNameTmp, "text0.txt"};
  ASSERT_TRUE(OpenAndChange(names[1]));
  std::vector<std::string> before;
  for (const std::string& name : names) before.push_back(robottest::ReadFile(name));
  const HWND oldView = client->PersView()->HWindow;
  const BipedRobot* oldRobot = client->FocusRobot();
  const size_t asked = answer == IDCANCEL ? 1 : names.size();
  for (size_t i = 0; i < asked; ++i) robottest::Boxes().Push(answer);

  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {kFileMenu, "ロボット(&R)", "保存 && リセット"}));
  Pump();

  EXPECT_EQ(robottest::Boxes().Boxes().size(), asked);
  for (const platform::BoxRecord& box : robottest::Boxes().Boxes())
    EXPECT_EQ(box.style & 0xF, static_cast<UINT>(MB_YESNOCANCEL)) << box.text;
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(robottest::ReadFile(names[i]), answer == IDYES ? "typed " + before[i] : before[i]) << names[i];
  EXPECT_FALSE(app->QuitRequested());
  ASSERT_TRUE(client->PersView());
  EXPECT_TRUE(client->PtEditRobotWin.Valid());
  size_t changed = 0;
  for (TMDIChild* child : client->MDIChildren())
    if (auto* editor = dynamic_cast<dbgEditFile*>(child->GetClientWindow()); editor && editor->IsModified()) ++changed;
  if (answer == IDCANCEL) {
    EXPECT_EQ(client->PersView()->HWindow, oldView);
    EXPECT_EQ(client->FocusRobot(), oldRobot);
    EXPECT_EQ(changed, names.size());
  } else {
    EXPECT_NE(client->PersView()->HWindow, oldView);
    EXPECT_FALSE(client->PtEditWalkWin.Valid());
    EXPECT_EQ(changed, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveResetNewWindow, ::testing::Values(IDYES, IDNO, IDCANCEL), [](const auto& info) {
  return std::string(info.param == IDYES ? "Yes" : info.param == IDNO ? "No" : "Cancel");
});

}  // namespace
