// Text editing windows: reading, saving, asking before dropping changes,
// find and replace through the scripted boxes.
#include "platform/owl/editfile.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "platform/owl/applicat.h"
#include "platform/owl/cmdids.h"
#include "platform/owl/framewin.h"
#include "platform/owl/widgets.h"
#include "platform/testing/savefault.h"
#include "platform/testing/testing.h"

namespace {

// Each test gets a created frame of its own, and Open makes the edit that frame's client. The
// tests then drive the edit by keys, commands or direct calls, with answers to boxes queued
// beforehand.
class EditFile : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new TFrameWindow(nullptr, "frame");
    ASSERT_TRUE(frame->Create());
  }
  // The answerer and the modal scripts are global and outlive a test's body. One answerer holds a
  // local string by reference, so it must be dropped before another test can ask for a file name.
  void TearDown() override {
    platform::SetFileAnswerer(nullptr);
    owl::ClearModalScripts();
    delete frame;
  }
  // A null name gives an untitled text. The edit is made with no parent and no size; callers use
  // its HWindow as soon as SetClientWindow returns.
  TEditFile* Open(const char* file) {
    auto* e = new TEditFile(nullptr, 0, nullptr, 0, 0, 0, 0, file);
    frame->SetClientWindow(e);
    return e;
  }
  // Keys go to the Qt widget itself, so the text counts as modified just as when a user types.
  // They land at the caret, which is at the start of a freshly read file.
  void Type(TEditFile* e, const char* text) {
    QTest::keyClicks(qobject_cast<QPlainTextEdit*>(owl::WidgetOf(e->HWindow)), text);
  }
  TFrameWindow* frame = nullptr;
};

TEST_F(EditFile, ReadsItsFileAndNamesTheFrame) {
  robottest::WriteFile("walk.wpr", "line one\r\nline two\n");
  TEditFile* e = Open("walk.wpr");
  EXPECT_EQ(e->GetText(), "line one\nline two\n");
  // The final newline opens an empty third line. Lines count from 0, so index 1 is "line two" and
  // index 3 is past the end.
  EXPECT_EQ(e->GetNumLines(), 3);
  char line[32];
  EXPECT_TRUE(e->GetLine(line, sizeof line, 1));
  EXPECT_STREQ(line, "line two");
  EXPECT_FALSE(e->GetLine(line, sizeof line, 3));
  EXPECT_FALSE(e->IsModified());
  EXPECT_EQ(frame->GetWindowTextString(), "walk.wpr");
}

TEST_F(EditFile, MissingFileLeavesAnEmptyUntitledText) {
  // The answer is queued first because the box comes up inside Open.
  robottest::Boxes().Push(IDOK);
  TEditFile* e = Open("none.txt");
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "none.txt\nファイルが見つかりません.");
  EXPECT_EQ(e->GetFileName(), nullptr);
  EXPECT_EQ(frame->GetWindowTextString(), "無題");
}

TEST_F(EditFile, SaveOfAnUntitledTextAsksForAName) {
  TEditFile* e = Open(nullptr);
  EXPECT_TRUE(e->Save());  // nothing changed: nothing to do
  Type(e, "abc");
  EXPECT_TRUE(e->IsModified());
  std::string asked;
  platform::SetFileAnswerer([&](const platform::FileRequest& r) -> std::optional<std::string> {
    asked = r.InitialName;
    // Only a save request gets a name; a request to open would be cancelled.
    return r.Save ? std::optional<std::string>("saved.txt") : std::nullopt;
  });
  frame->SendMessage(WM_COMMAND, CM_FILESAVE, 0);  // routed to the edit
  EXPECT_EQ(asked, "");
  EXPECT_EQ(robottest::ReadFile("saved.txt"), "abc");
  EXPECT_FALSE(e->IsModified());
  EXPECT_NE(frame->GetWindowTextString().find("saved.txt"), std::string::npos);
}

TEST_F(EditFile, ChangedTextAsksBeforeClosing) {
  struct Case {
    int answer;
    bool closes;
  } cases[] = {{IDNO, true}, {IDCANCEL, false}};
  // The file is written afresh for each answer, and neither answer may write the typed "y" to it.
  for (const Case& c : cases) {
    robottest::WriteFile("a.txt", "x");
    TEditFile* e = Open("a.txt");
    Type(e, "y");
    robottest::Boxes().Push(c.answer);
    EXPECT_EQ(e->CanClose(), c.closes);
    EXPECT_EQ(robottest::ReadFile("a.txt"), "x");
    // The frame lets go of the edit before the delete, so it keeps no pointer to a dead client.
    frame->SetClientWindow(nullptr);
    delete e;
  }
}

TEST_F(EditFile, FindReplaceAndFindNext) {
  robottest::WriteFile("t.txt", "walk Walk walker walk");
  TEditFile* e = Open("t.txt");
  // The script must be waiting before the command is sent, since the modal box runs inside that
  // SendMessage.
  owl::PushModalScript([](TWindow& box) {
    SetDlgItemText(box.HWindow, 1152, "walk");
    CheckDlgButton(box.HWindow, 1040, BST_CHECKED);
    box.SendMessage(WM_COMMAND, IDOK, 0);
  });
  e->SendMessage(WM_COMMAND, CM_EDITFIND, 0);
  int s = 0, end = 0;
  e->GetSelection(s, end);
  EXPECT_EQ(s, 0);
  e->CmEditFindNext();  // case matters: "Walk" is skipped
  e->GetSelection(s, end);
  // The words start at 0, 5, 10 and 17, so the match is the front of "walker".
  EXPECT_EQ(s, 10);
  e->SearchData.Flags |= FR_WHOLEWORD;
  e->CmEditFindNext();
  e->GetSelection(s, end);
  EXPECT_EQ(s, 17);
  // Nothing matches after 17, and the search does not wrap round to the match at 0.
  robottest::Boxes().Push(IDOK);
  e->CmEditFindNext();
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "\"walk\" が見つかりません。");

  owl::PushModalScript([](TWindow& box) {
    SetDlgItemText(box.HWindow, 1152, "walk");
    SetDlgItemText(box.HWindow, 1153, "run");
    EXPECT_EQ(IsDlgButtonChecked(box.HWindow, 1041), BST_CHECKED);  // kept from the find
    CheckDlgButton(box.HWindow, 1040, BST_UNCHECKED);
    // With both boxes off, "Walk" and the front of "walker" are replaced too. The last find stood
    // at 17, yet the earlier matches change as well.
    CheckDlgButton(box.HWindow, 1041, BST_UNCHECKED);
    box.SendMessage(WM_COMMAND, 1024, 0);  // replace all
  });
  e->CmEditReplace();
  EXPECT_EQ(e->GetText(), "run run runer run");
  EXPECT_TRUE(e->IsModified());
}

}  // namespace

namespace {

TEST_F(EditFile, FailedSaveSaysSoAndKeepsTheText) {
  TEditFile* e = Open(nullptr);
  Type(e, "keep");
  platform::SetFileAnswerer([](const platform::FileRequest&) -> std::optional<std::string> {
    return std::string("missing/dir/out.txt");
  });
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(e->SaveAs());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, robottest::TempDir() +
                                                    "/missing/dir/out.txt\nファイルに書き込めません: "
                                                    "フォルダがありません.");
  EXPECT_TRUE(e->IsModified());
  // A name whose save failed is not adopted: the text stays untitled and modified.
  EXPECT_EQ(e->GetFileName(), nullptr);
}

}  // namespace

namespace {

TEST_F(EditFile, AFailedSaveLeavesTheOldFile) {
  robottest::WriteFile("walk.wpr", "old text\r\n");
  TEditFile* e = Open("walk.wpr");
  Type(e, "new text");
  robottest::ExpectFailedSavesKeep("walk.wpr", "old text\r\n", [e] { return e->Write(); }, 0);
  // Saved from the menu, the box names the file, the reason and that the old
  // file is kept.
  robottest::ExpectFailedSavesKeep("walk.wpr", "old text\r\n", [e] { return e->Save(); }, 1, "walk.wpr", true);
  EXPECT_TRUE(e->Write());
  // The typed text precedes the old, and the line end, held as a bare newline in the edit, is
  // written as CR LF.
  EXPECT_EQ(robottest::ReadFile("walk.wpr"), "new textold text\r\n");
}

}  // namespace
