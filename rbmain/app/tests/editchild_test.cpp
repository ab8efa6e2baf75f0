// The client's editors open on the application's file, show it, and are
// forgotten by the client exactly when their windows go.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "diagnostics/harlic.h"
#include "dorvin/editfile.h"
#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/app/mdichild.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/app/tests/editframe.h"
#include "rbmain/settings.h"

namespace {

using EditChildren = apptest::EditFrameTest;

// A row pairs a client command with the client's holder for its editor, both as member pointers,
// so the same steps run for the three files. The rounds share one client, and each closes its
// window before the next opens.
TEST_F(EditChildren, EachEditorOpensItsFileAndIsForgottenWhenItCloses) {
  struct Case {
    void (robotMDIClient::*open)();
    PPTRW<dbgEditFile> robotMDIClient::*holder;
    const char* file;
  } cases[] = {
      {&robotMDIClient::EditRobotFile, &robotMDIClient::PtEditRobotWin, "robotmp.rbt"},
      {&robotMDIClient::EditWalkFile, &robotMDIClient::PtEditWalkWin, "robotmp.wpr"},
      {&robotMDIClient::EditWalkCmFile, &robotMDIClient::PtEditWalkCmWin, "walk.wcm"},
  };
  for (const Case& c : cases) {
    UseFile(c.file, std::string("first ") + c.file + "\nsecond\n");
    (client->*c.open)();
    // Taken by reference, since the check after the close must read the client's own holder.
    PPTRW<dbgEditFile>& held = client->*c.holder;
    dbgEditFile* editor = held.GetRaw();
    ASSERT_NE(editor, nullptr) << c.file;
    auto* child = dynamic_cast<robotMDIChild*>(editor->GetParent());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(client->GetActiveMDIChild(), child);
    EXPECT_NE(child->GetWindowTextString().find(c.file), std::string::npos) << child->GetWindowTextString();
    // The first line counts without its newline: for walk.wcm 6 + 8 = 14. This shows that the text
    // was loaded, not just the name put in the caption.
    EXPECT_EQ(editor->GetLineLength(0), static_cast<int>(std::strlen("first ") + std::strlen(c.file)));
    // The toggle commands close the edit window; the child goes with it.
    editor->SendMessage(WM_CLOSE);
    // Checked before the waiting messages are pumped, so the client has to forget the editor
    // within the WM_CLOSE call itself.
    EXPECT_FALSE(held.Valid()) << c.file;
    EXPECT_FALSE(child->IsWindow());
    app->PumpWaitingMessages();
  }
}

// The editor is closed twice: with changed text and a Cancel queued for the question, then
// unchanged through the client. The holder has to follow the window both times.
TEST_F(EditChildren, AClosingRefusedKeepsTheEditorKnown) {
  UseFile("robotmp.rbt", "data\n");
  client->EditRobotFile();
  dbgEditFile* editor = client->PtEditRobotWin.GetRaw();
  ASSERT_NE(editor, nullptr);
  editor->SetModify(true);
  robottest::Boxes().Push(IDCANCEL);  // keep the changed text
  editor->SendMessage(WM_CLOSE);
  EXPECT_EQ(client->PtEditRobotWin.GetRaw(), editor);
  EXPECT_TRUE(editor->IsWindow());
  // Closing every child takes it, and the client forgets it.
  editor->SetModify(false);
  // The qualified call runs TMDIClient's own version even if robotMDIClient overrides it. No
  // answer is queued here, which is why the modify flag is cleared first.
  EXPECT_TRUE(client->TMDIClient::CloseChildren());
  EXPECT_FALSE(client->PtEditRobotWin.Valid());
  app->PumpWaitingMessages();
}

TEST_F(EditChildren, AFileOpensMaximisedWhenTheActiveChildIs) {
  UseFile("a.txt", "a\n");
  client->OpenEditChild(nullptr);
  TMDIChild* first = client->GetActiveMDIChild();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsZoomed());
  first->ShowWindow(SW_SHOWMAXIMIZED);
  // Written directly, not by UseFile, so FileData.FileName still holds a.txt here; the check for
  // b.txt below then proves that opening by name updates it.
  robottest::WriteFile(robottest::TempDir() + "/b.txt", "b\n");
  client->OpenEditChild("b.txt");
  TMDIChild* second = client->GetActiveMDIChild();
  ASSERT_NE(second, first);
  EXPECT_TRUE(second->IsZoomed());
  EXPECT_NE(second->GetWindowTextString().find("b.txt"), std::string::npos);
  EXPECT_STREQ(app->FileData.FileName, "b.txt");
  EXPECT_EQ(dynamic_cast<robotMDIChild*>(second) != nullptr, true);
}

TEST_F(EditChildren, PrintingTheActiveTextWritesItsPages) {
  // A line of 200 characters and 300 empty ones take more than one page, which the MaxPage check
  // relies on.
  UseFile("long.txt", std::string(200, 'x') + "\n" + std::string(300, '\n'));
  client->OpenEditChild(nullptr);
  std::string out = robottest::TempDir() + "/printed.pdf";
  int shown = 0;
  // Answers in place of the print dialog: true accepts, and the PDF path sends the pages to a
  // file. PrintCount is read in here because it is back at 0 once the command returns.
  owl::SetPrintAnswerer([&](TPrintDialog::TData& data, bool setup) {
    EXPECT_FALSE(setup);
    EXPECT_EQ(app->PrintCount, 1);
    data.SetPdfOutput(out.c_str());
    ++shown;
    return true;
  });
  client->CmFilePrint();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(app->PrintCount, 0);
  EXPECT_GE(app->Printer.GetRaw()->GetSetup().MaxPage, 2);
  EXPECT_FALSE(robottest::ReadFile(out).empty());
}

TEST_F(EditChildren, PrintFromThePreviewPrintsTheTextBehindIt) {
  UseFile("long.txt", std::string(300, '\n'));
  client->OpenEditChild(nullptr);
  std::string out = robottest::TempDir() + "/from-preview.pdf";
  int countDuringPrint = -1;
  owl::SetPrintAnswerer([&](TPrintDialog::TData& data, bool) {
    countDuringPrint = app->PrintCount;
    data.SetPdfOutput(out.c_str());
    return true;
  });
  bool previewOpen = false;
  // Queued before the command, because the preview is modal and the script has to act while it is
  // open.
  owl::PushModalScript([&](TWindow& w) {
    // Sent, so the print is over when IsWindow is asked; the close is posted, so the preview
    // handles it after the script.
    w.SendMessage(WM_COMMAND, CM_FILEPRINT, 0);  // the preview's print button
    previewOpen = w.IsWindow();
    w.PostMessage(WM_CLOSE);
  });
  client->CmFilePrintPreview();
  EXPECT_EQ(countDuringPrint, 2);  // the preview's and the print's
  EXPECT_TRUE(previewOpen);
  EXPECT_EQ(app->PrintCount, 0);
  EXPECT_FALSE(robottest::ReadFile(out).empty());
  owl::ClearModalScripts();
}

TEST_F(EditChildren, GraphicViewsAreNotPrinted) {
  client->CmOpenPersWin();
  app->PumpWaitingMessages();
  ASSERT_TRUE(client->MainViewOpen());
  TCommandEnabler onView(CM_FILEPRINT);
  ASSERT_FALSE(client->CeNotOnView(onView)) << "the main view is the active child";
  owl::SetPrintAnswerer([](TPrintDialog::TData&, bool) {
    ADD_FAILURE() << "a view reached the print dialog";
    return false;
  });
  // Clears the record after its checks, so that the count of one box holds for the second command
  // too.
  auto refused = [&](const char* what) {
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u) << what;
    const platform::BoxRecord& box = robottest::Boxes().Boxes()[0];
    EXPECT_EQ(box.text, "グラフィックウィンドウは印刷できません");
    EXPECT_EQ(box.caption, __ProgramName());
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
    EXPECT_EQ(app->PrintCount, 0);
    robottest::Boxes().Clear();
  };
  robottest::Boxes().Clear();
  robottest::Boxes().Push(IDOK);
  client->CmFilePrint();
  refused("print");
  robottest::Boxes().Push(IDOK);
  client->CmFilePrintPreview();
  refused("preview");
}

}  // namespace
