/*
 * Makes the child windows that show files as text and prints their contents. The openers take the
 * file name from the application's shared FileData, so a caller must put it there first, and no
 * window is made when FileReadable refuses the file. Editors for robot, walk and walk command
 * files are also kept in holders of the client, which its menu commands test to see whether one is
 * open; ForgetEditor empties such a holder. While the application's PrintCount is not zero, the
 * same child window paints pages of text and lifts its size limits.
 */
#include "rbmain/app/mdichild.h"

#include <cstring>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "dorvin/editfile.h"
#include "platform/base/files.h"
#include "platform/gdi/dc.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/robotapp.h"

namespace {

constexpr const char* kSrc = "rbmain\\mdichild";
// The text edit window's "cannot read" message.
constexpr UINT IDS_CANNOTREAD = 32551;
constexpr int kListLineMax = 254;

void Report(const char* text, unsigned line) { HarlicReportAt(0, kSrc, line, text); }

// The printer of a print operation in progress, or null.
TPrinter* PrintingPrinter() {
  robotApp* app = GetRobotApp();
  // A PrintCount of zero means that no print is running. Paint relies on the null result to draw
  // nothing on the screen.
  if (!app || app->PrintCount == 0) return nullptr;
  return app->Printer.GetRaw();
}

void CopyFileName(TOpenSaveDialog::TData& data, const char* path) {
  if (!data.FileName || data.MaxPath <= 0) return;
  // strncpy writes no closing zero when the path fills the space, so the last byte is kept for it:
  // with MaxPath 260 at most 259 characters are copied.
  std::strncpy(data.FileName, path, static_cast<size_t>(data.MaxPath) - 1);
  data.FileName[data.MaxPath - 1] = '\0';
}

dbgEditFile* NewEditFile(const char* fileName) {
  return new dbgEditFile(nullptr, 0, nullptr, 0, 0, 0, 0, fileName, nullptr);
}

// Opens the file named in the shared FileData in a child of the given class. The holder gets the
// editor before the child is built, and the child gets its Client before it is handed to the
// client window.
template <class Child>
void OpenEditor(robotMDIClient& client, PPTRW<dbgEditFile>& holder, const char* title, const char* holderText) {
  robotApp* app = GetRobotApp();
  if (!app) {
    Report("theApp", __LINE__);
    return;
  }
  // A file it cannot read leaves no empty editor holding the place.
  if (!client.FileReadable(app->FileData.FileName ? app->FileData.FileName : "")) return;
  holder.Set(NewEditFile(app->FileData.FileName), 0);
  dbgEditFile* editor = holder.GetRaw();
  if (!editor) {
    Report(holderText, __LINE__);
    return;
  }
  auto* child = new Child(client, title, editor, false, nullptr);
  child->Client = &client;
  client.AddChild(child);
}

}  // namespace

void ForgetEditor(PPTRW<dbgEditFile>& held, TWindow* editor) {
  // Empties the holder only if it still holds this very editor, so a late call for an old editor
  // does not drop a newer one.
  if (held.Valid() && static_cast<TWindow*>(held.GetRaw()) == editor) held.Cls();
}

// robotMDIChild.

DEFINE_RESPONSE_TABLE1(robotMDIChild, TMDIChild)
  EV_WM_GETMINMAXINFO,
END_RESPONSE_TABLE;

robotMDIChild::robotMDIChild(TMDIClient& parent, const char* title, TWindow* clientWnd, bool shrinkToClient,
                             TModule* module)
    : TMDIChild(parent, title, clientWnd ? clientWnd : NewEditFile(nullptr), shrinkToClient, module) {}

robotMDIChild::~robotMDIChild() {
  // Destroys the window while this class's part of the object still exists; in the base destructor
  // its overrides would no longer be reached.
  if (HWindow) Destroy();
}

void robotMDIChild::Paint(TDC& dc, bool, TRect& rect) {
  TPrinter* printer = PrintingPrinter();
  if (!printer || !(rect.left < rect.right && rect.top < rect.bottom)) return;
  auto* edit = dynamic_cast<TEdit*>(GetClientWindow());
  PrintFont font(dc, GetClientWindow());
  const int lineHeight = font.LineHeight();
  const int perPage = LinesPerPage(rect.Height(), lineHeight);
  // A page lower than one line holds no rows, and a client that is not an edit control has no text
  // to print.
  if (perPage <= 0 || !edit) return;
  TPrintDialog::TData& setup = printer->GetSetup();
  setup.MinPage = 1;
  // The text is first broken into rows for the width of the page, so the page count follows the
  // printed rows and not the lines of the file.
  const std::vector<std::string> rows = PrintRows(dc, edit->GetWindowTextString(), rect.Width());
  setup.MaxPage = PagesOf(static_cast<int>(rows.size()), perPage);
  // A bound of -1 stands for no choice and is taken as page 1.
  const int from = setup.FromPage == -1 ? 1 : setup.FromPage;
  const int to = setup.ToPage == -1 ? 1 : setup.ToPage;
  for (int page = from; page <= to; ++page) {
    for (int i = 0; i < perPage; ++i) {
      // Pages count from 1 and rows from 0: with 50 rows to a page, the fourth line of page 2 (i =
      // 3) is row 53.
      const size_t row = static_cast<size_t>(page - 1) * perPage + i;
      if (row >= rows.size()) break;
      PrintTabbedLine(dc, 0, i * lineHeight, rows[row].c_str());
    }
  }
}

void robotMDIChild::EvGetMinMaxInfo(MINMAXINFO& info) {
  robotApp* app = GetRobotApp();
  if (app && app->PrintCount != 0) {
    // A printed page can be larger than the screen, so the usual limits on the window's size are
    // lifted during a print.
    info.ptMaxSize = POINT{32000, 32000};
    info.ptMaxTrackSize = POINT{32000, 32000};
    return;
  }
  TMDIChild::EvGetMinMaxInfo(info);
}

// The client's text edit children.

void robotMDIClient::EditRobotFile() {
  OpenEditor<MDIChildRoboEdit>(*this, PtEditRobotWin, "ロボットパラメータ", "PtEditRobotWin.get()");
}

void robotMDIClient::EditWalkFile() {
  OpenEditor<MDIChildWalkEdit>(*this, PtEditWalkWin, "歩行パラメータ", "PtEditWalkWin.get()");
}

void robotMDIClient::EditWalkCmFile() {
  OpenEditor<MDIChildWalkCmEdit>(*this, PtEditWalkCmWin, "歩行制御データ", "PtEditWalkCmWin.get()");
}

void robotMDIClient::OpenEditChild(const char* path) {
  robotApp* app = GetRobotApp();
  if (!app) {
    Report("theApp", __LINE__);
    return;
  }
  // A null path keeps the name already in the shared FileData.
  if (path) CopyFileName(app->FileData, path);
  if (!FileReadable(app->FileData.FileName ? app->FileData.FileName : "")) return;
  auto* child = new robotMDIChild(*this, "", NewEditFile(app->FileData.FileName), false, nullptr);
  child->SetIcon(GetModule(), IDI_EDITCHILD);
  child->SetIconSm(GetModule(), IDI_ROBOT_SMALL);
  TMDIChild* active = GetActiveMDIChild();
  // A new child takes over the maximised state of the active one. The style must be set before
  // Create, which uses it to make the window.
  if (active && active->IsZoomed()) child->Attr.Style |= WS_MAXIMIZE;
  child->Create();
  FillListChild();
}

void robotMDIClient::FillListChild() {
  TMDIChild* current = GetActiveMDIChild();
  if (!current) {
    Report("curChild", __LINE__);
    return;
  }
  // Only a child whose client is a list box is filled; for others the cast gives null and the
  // function leaves quietly.
  auto* list = dynamic_cast<TListBox*>(current->GetClientWindow());
  robotApp* app = GetRobotApp();
  if (!list || !app || !app->FileData.FileName) return;
  list->ClearList();
  const char* name = app->FileData.FileName;
  std::unique_ptr<std::istream> in = platform::OpenTextIn(name);
  std::string line;
  while (in && std::getline(*in, line)) {
    if (line.size() > static_cast<size_t>(kListLineMax)) line.resize(kListLineMax);
    list->AddString(line.c_str());
  }
  // Reaching the end of the file is no error, so only a failed open or a real read error is
  // reported. Lines read before the error stay in the list.
  if (!in || in->bad()) {
    std::string format = GetModule()->LoadString(IDS_CANNOTREAD);
    std::string text = format;
    if (size_t at = format.find("%s"); at != std::string::npos) text = format.replace(at, 2, name);
    list->MessageBox(text.c_str(), app->GetName(), MB_ICONEXCLAMATION | MB_OK);
  }
}
