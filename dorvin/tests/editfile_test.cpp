// The text edit window: Save As through the system box, titles, and what
// a close does with a changed text.
#include "dorvin/editfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/base/files.h"
#include "platform/owl/cmdids.h"
#include "platform/owl/framewin.h"
#include "platform/testing/testing.h"

namespace {

class EditWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new TFrameWindow(nullptr, "frame");
    ASSERT_TRUE(frame->Create());
  }
  void TearDown() override {
    platform::SetFileAnswerer(nullptr);
    delete frame;
  }
  dbgEditFile* Open(const char* file) {
    auto* e = new dbgEditFile(nullptr, 0, nullptr, 0, 0, 0, 0, file);
    frame->SetClientWindow(e);
    return e;
  }
  // What the user's typing leaves: the text and the modified mark.
  static void Type(dbgEditFile* e, const char* text) {
    e->SetText(text);
    e->SetModify(true);
  }
  // Answers the save box with the path (nothing: Cancel) and keeps the request.
  void AnswerSave(std::optional<std::string> path) {
    platform::SetFileAnswerer([this, path](const platform::FileRequest& r) -> std::optional<std::string> {
      requests.push_back(r);
      return r.Save ? path : std::nullopt;
    });
  }
  std::string Title() const { return frame->GetWindowTextString(); }
  TFrameWindow* frame = nullptr;
  std::vector<platform::FileRequest> requests;
};

TEST_F(EditWindow, AnUntitledTextOffersAllFilesAsItsFirstName) {
  dbgEditFile* e = Open(nullptr);
  EXPECT_EQ(Title(), "無題");
  Type(e, "abc");
  AnswerSave(std::nullopt);
  EXPECT_FALSE(e->Save());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].InitialName, "*.*");
  EXPECT_EQ(requests[0].DefaultExt, "TXT");
  EXPECT_EQ(requests[0].Flags, 0x1006u);
  ASSERT_EQ(requests[0].Filters.size(), 2u);
  EXPECT_EQ(requests[0].Filters[0].Pattern, "*.TXT");
  EXPECT_TRUE(e->IsModified());
}

TEST_F(EditWindow, SaveAsIntoAnotherFolderTitlesByNameAndSaveFollowsIt) {
  ASSERT_EQ(::mkdir("sub", 0700), 0);
  robottest::WriteFile("walk.wpr", "old");
  dbgEditFile* e = Open("walk.wpr");
  EXPECT_EQ(Title(), "walk.wpr");
  AnswerSave(robottest::TempDir() + "/sub/copy.wpr");
  EXPECT_TRUE(e->SaveAs());
  EXPECT_EQ(requests.at(0).InitialName, "walk.wpr");
  EXPECT_EQ(Title(), "copy.wpr");
  EXPECT_EQ(robottest::ReadFile("sub/copy.wpr"), "old");

  Type(e, "new");
  platform::SetFileAnswerer(nullptr);  // a second box would fail the test
  frame->SendMessage(WM_COMMAND, CM_FILESAVE, 0);
  EXPECT_EQ(robottest::ReadFile("sub/copy.wpr"), "new");
  EXPECT_EQ(robottest::ReadFile("walk.wpr"), "old");
  EXPECT_FALSE(e->IsModified());
}

TEST_F(EditWindow, AnUnchangedTextIsNotWrittenAndItsSaveCommandIsOff) {
  robottest::WriteFile("a.txt", "text");
  dbgEditFile* e = Open("a.txt");
  ::remove("a.txt");
  EXPECT_TRUE(e->Save());
  EXPECT_FALSE(platform::FileExists("a.txt"));
  TCommandEnabler off(CM_FILESAVE);
  EXPECT_TRUE(e->EvCommandEnable(off));
  EXPECT_EQ(off.Enabled, std::optional<bool>(false));
  Type(e, "x");
  TCommandEnabler on(CM_FILESAVE);
  e->EvCommandEnable(on);
  EXPECT_EQ(on.Enabled, std::optional<bool>(true));
}

TEST_F(EditWindow, ClosingAChangedTextAsksFirst) {
  robottest::WriteFile("a.txt", "text");
  dbgEditFile* e = Open("a.txt");
  Type(e, "changed");
  robottest::Boxes().Push(IDCANCEL);
  EXPECT_FALSE(e->CanClose());
  robottest::Boxes().Push(IDNO);
  EXPECT_TRUE(e->CanClose());
  EXPECT_EQ(robottest::ReadFile("a.txt"), "text");
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "ファイル a.txt のテキストは変更されています\n\n変更結果を保存しますか?");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].style & 0xF, static_cast<UINT>(MB_YESNOCANCEL));

  // Yes on an untitled text needs a name; a cancelled box keeps the window.
  Type(e, "again");
  e->SetFileName(nullptr);
  robottest::Boxes().Push(IDYES);
  AnswerSave(std::nullopt);
  EXPECT_FALSE(e->CanClose());
}

TEST_F(EditWindow, AnEmptyFileIsReadAsAnEmptyText) {
  robottest::WriteFile("empty.txt", "");
  dbgEditFile* e = Open("empty.txt");
  EXPECT_EQ(e->GetText(), "");
  EXPECT_STREQ(e->GetFileName(), "empty.txt");
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(EditWindow, AFileThatCannotBeWrittenIsNamedAndTheTextStaysChanged) {
  dbgEditFile* e = Open(nullptr);
  Type(e, "abc");
  const std::string path = robottest::TempDir() + "/no such folder/a.txt";
  AnswerSave(path);
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(e->SaveAs());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text,
            path + "\nファイルに書き込めません: フォルダがありません.");
  EXPECT_TRUE(e->IsModified());
  EXPECT_EQ(Title(), "無題");
}

// A name too long for the data's buffer, or for the box's own, is refused
// with a box that says so; nothing is written and the text stays changed.
TEST_F(EditWindow, ANameTooLongIsRefusedWithAReason) {
  struct Case {
    size_t length;  // of the file's name, in a folder of the test
    bool named;     // the box can name it
  } cases[] = {{300, true}, {1100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    dbgEditFile* e = Open(nullptr);
    Type(e, "abc");
    const std::string path = robottest::TempDir() + "/" + std::string(c.length, 'a');
    AnswerSave(path + ".txt");
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    EXPECT_FALSE(e->SaveAs());
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    const std::string& text = robottest::Boxes().Boxes()[0].text;
    EXPECT_EQ(text.find("ファイル名が長すぎます"), 0u) << text;
    EXPECT_EQ(text.find(path) != std::string::npos, c.named) << text;
    EXPECT_TRUE(e->IsModified());
    EXPECT_EQ(Title(), "無題");
  }
}

}  // namespace
