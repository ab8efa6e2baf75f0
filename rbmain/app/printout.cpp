/*
 * Prints the active text window and shows it in a modal preview. In both cases an APXPrintOut
 * lends the window to the printer: it sizes the window to a page, maps the page to screen pixels,
 * has the window paint itself into the printer's context and puts everything back. BeginPrinting
 * counts the pages and must run before HasPage or PrintPage can give a useful answer. The page
 * range in the print set-up is the shared state: the printout narrows it to one page while
 * painting, and the preview moves it as the user turns pages.
 */
#include "rbmain/app/printout.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/gdi/dc.h"
#include "rbmain/app/menus.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"

namespace {

// With these flags SetWindowPos changes the size alone: the null window and the zero position in
// the calls below are ignored, and nothing is redrawn or activated.
constexpr UINT kResizeFlags = SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER;
constexpr const char* kNoGraphicPrint = "グラフィックウィンドウは印刷できません";
constexpr int kPageMargin = 15;
constexpr int kPageGap = 30;

// Button faces of the preview's bar.
const struct PreviewFaces {
  // Runs while the program's statics are built, so the faces are known before a preview creates
  // its buttons. Four buttons use their command id as the face's id too; the print button has
  // IDB_PREVPRINT, apart from its command CM_FILEPRINT.
  PreviewFaces() {
    const std::pair<int, const char*> faces[] = {{CM_PREVPREVIOUS, "Left"},   {CM_PREVNEXT, "Right"},
                                                 {CM_PREVONEUP, "OnePage"},   {CM_PREVTWOUP, "TwoPages"},
                                                 {IDB_PREVPRINT, "印"}};
    for (const auto& [id, glyph] : faces) owl::RegisterFace(id, owl::Face{glyph});
  }
} previewFaces;

// The preview's title, in the menus' language.
const char* PreviewTitle() { return MenuLanguageText("印刷プレビュー", "Print Preview"); }

// Computes value * num / den rounded to the nearest, for values from zero up. 5 dots at 600 per
// inch are (5 * 2 * 96 + 600) / 1200 = 1 pixel at 96 per inch, where plain division would give 0.
// A den of zero or less returns value unchanged. The product must fit an int.
int RoundedScale(int value, int num, int den) { return den > 0 ? (value * 2 * num + den) / (2 * den) : value; }

// The pages shown, in the menus' language.
std::string PageText(int from, int to) {
  // Gives "Page 3" for one page and "Pages 3 - 4" for two; the Japanese word is the same for both.
  std::string text = MenuLanguageText("ページ ", from != to ? "Pages " : "Page ") + std::to_string(from);
  if (from != to) text += " - " + std::to_string(to);
  return text;
}

}  // namespace

// Printing helpers.

namespace {

// A height of 0 asks for the font's default size; a negative one gives the character height
// without internal leading, which is what ScreenSystemHeight measures.
std::unique_ptr<TFont> SystemFont(int height) {
  return std::make_unique<TFont>("System", height, 0, 0, 0, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE, 0, 0, 0,
                                 DEFAULT_CHARSET);
}

// The character height of the "System" font on the screen. Its default
// size is a device's own, so a printer would take it in its far smaller
// pixels; given in logical units, which the printout maps to screen pixels,
// the text keeps the size the screen shows.
int ScreenSystemHeight() {
  TClientDC screen(nullptr);
  std::unique_ptr<TFont> font = SystemFont(0);
  screen.SelectObject(*font);
  TEXTMETRIC tm;
  const bool read = screen.GetTextMetrics(tm);
  screen.RestoreFont();
  // A cell of 16 with an internal leading of 3 gives 13, which PrintFont asks for as -13. If the
  // metrics cannot be read, 0 leads back to the default size.
  return read ? static_cast<int>(tm.tmHeight - tm.tmInternalLeading) : 0;
}

}  // namespace

// A window that answers WM_GETFONT with null uses the system font, so the print takes the screen's
// size of it. A font of the window's own is only borrowed: false leaves the handle to its owner.
PrintFont::PrintFont(TDC& dc, TWindow* client) : dc_(dc) {
  HFONT own = client && client->HWindow ? reinterpret_cast<HFONT>(client->SendMessage(WM_GETFONT)) : nullptr;
  if (own)
    font_ = std::make_unique<TFont>(own, false);
  else
    font_ = SystemFont(-ScreenSystemHeight());
  dc_.SelectObject(*font_);
}

// Runs before font_ is destroyed, so the font is out of the context by the time it is deleted. The
// context must outlive this object.
PrintFont::~PrintFont() { dc_.RestoreFont(); }

// Always above zero, with 10 in place of metrics that fail or make no sense, so callers can divide
// by it.
int PrintFont::LineHeight() const {
  TEXTMETRIC tm;
  if (!dc_.GetTextMetrics(tm)) return 10;
  int h = static_cast<int>(tm.tmHeight + tm.tmExternalLeading);
  return h > 0 ? h : 10;
}

// Rounds to the nearest: a page of 1000 with lines of 16 holds (1000 + 8) / 16 = 63 lines, not 62.
// A page of less than about half a line gives 0, which callers must check before they divide.
int LinesPerPage(int pageHeight, int lineHeight) {
  if (lineHeight <= 0 || pageHeight <= 0) return 0;
  return (pageHeight + lineHeight / 2) / lineHeight;
}

// perPage must not be 0; BeginPrinting checks that first. 120 rows at 50 a page make 3 pages, and
// no rows still make one.
int PagesOf(int rows, int perPage) { return rows / perPage + 1; }

namespace {

// Tab stops every eight average character widths.
int TabStop(TDC& dc) {
  TEXTMETRIC tm;
  return 8 * (dc.GetTextMetrics(tm) && tm.tmAveCharWidth > 0 ? static_cast<int>(tm.tmAveCharWidth) : 8);
}

// Calls run(start, length, x) for each run of text[0, n) between tabs, x
// being where it begins; answers where the text ends.
template <class Run>
int ForEachTabbedRun(TDC& dc, int stop, std::string_view text, Run&& run) {
  int at = 0;
  size_t from = 0;
  // Goes one step past the last character, so that the run after the last tab is handed out too.
  for (size_t i = 0;; ++i) {
    if (i < text.size() && text[i] != '\t') continue;
    if (i > from) {
      const int n = static_cast<int>(i - from);
      run(from, n, at);
      at += dc.GetTextExtent(text.data() + from, n).cx;
    }
    if (i >= text.size()) return at;
    // A tab moves to the next stop beyond at, even from a stop itself: with stops every 56, both
    // 56 and 60 lead to 112.
    at = (at / stop + 1) * stop;
    from = i + 1;
  }
}

int TabbedWidth(TDC& dc, int stop, std::string_view text) {
  return ForEachTabbedRun(dc, stop, text, [](size_t, int, int) {});
}

// In UTF-8 the bytes inside a character have the form 10xxxxxx. Rows are cut only in front of
// other bytes, so no character is torn apart.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

// Uses the same walk over tabs as TabbedWidth, so a row takes the width on paper that PrintRows
// measured, provided the same font is selected.
void PrintTabbedLine(TDC& dc, int x, int y, const char* text) {
  const std::string_view line(text);
  ForEachTabbedRun(dc, TabStop(dc), line,
                   [&](size_t from, int n, int at) { dc.TextOut(x + at, y, line.data() + from, n); });
}

// Splits text at newlines and wraps what is wider than width, measured in the font now selected in
// dc. Empty text gives one empty row, and so does the end of a text after its last newline: "a\n"
// makes two rows. A width of zero or less turns wrapping off.
std::vector<std::string> PrintRows(TDC& dc, const std::string& text, int width) {
  const int stop = TabStop(dc);
  std::vector<std::string> rows;
  size_t begin = 0;
  while (true) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view rest(text.data() + begin, end - begin);
    while (width > 0 && TabbedWidth(dc, stop, rest) > width) {
      // The character ends, one character at least, whose prefix fits.
      std::vector<size_t> ends;
      for (size_t i = 1; i <= rest.size(); ++i)
        if (i == rest.size() || StartsCharacter(rest[i])) ends.push_back(i);
      // Searches by halves for the longest prefix that fits, since measuring each one would be
      // slow on long lines.
      size_t low = 0, high = ends.size() - 1;  // ends[low] fits or is the first
      while (low < high) {
        // Rounded up on purpose: with low 3 and high 4 a mid of 3 that fits would leave low at 3,
        // and the loop would never end.
        const size_t mid = (low + high + 1) / 2;
        if (TabbedWidth(dc, stop, rest.substr(0, ends[mid])) <= width)
          low = mid;
        else
          high = mid - 1;
      }
      // Prefers to break at the last blank, which is dropped. If "walk da" of "walk data" fits,
      // the row is "walk" and "data" remains. A blank at the very start does not count, as it
      // would give an empty row; the word is then cut. next is at least 1, so the loop always
      // moves on.
      size_t cut = ends[low], next = cut;
      const size_t blank = rest.substr(0, cut).find_last_of("\t ");
      if (blank != std::string_view::npos && blank > 0) {
        cut = blank;
        next = blank + 1;
      }
      rows.emplace_back(rest.substr(0, cut));
      rest.remove_prefix(next);
    }
    rows.emplace_back(rest);
    if (end >= text.size()) return rows;
    begin = end + 1;
  }
}

// APXPrintOut.

APXPrintOut::APXPrintOut(TPrinter* printer, const char* title, TWindow* window, bool scale)
    : TPrintout(title), Window(window), Scale(scale), Printer(printer) {}

// The number of pages is not known at this point; BeginPrinting works it out and writes it to the
// set-up.
void APXPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = maxPage = selFromPage = selToPage = 0;
}

// Sizes the window so that its client area is one page and, when scaling, maps that area to the
// printable part. page returns the size in the window's units. Each call needs a RestorePage after
// it, which relies on the values saved here.
void APXPrintOut::PreparePage(TRect& page) {
  if (!Window || !Window->HWindow || !DC) return;
  int screenX = 96, screenY = 96;
  {
    TClientDC screen(Window->HWindow);
    screenX = screen.GetDeviceCaps(LOGPIXELSX);
    screenY = screen.GetDeviceCaps(LOGPIXELSY);
  }
  const int printerX = DC->GetDeviceCaps(LOGPIXELSX);
  const int printerY = DC->GetDeviceCaps(LOGPIXELSY);

  TRect client = Window->GetClientRect();
  page = client;
  TPoint topLeft(page.left, page.top), bottomRight(page.right, page.bottom);
  Window->ClientToScreen(topLeft);
  Window->ClientToScreen(bottomRight);
  page = TRect(topLeft, bottomRight);
  OrgR = Window->GetWindowRect();
  // The borders and the caption are added to the new size later, so that the client area, not the
  // whole window, matches the page.
  const int nonClientW = OrgR.Width() - page.Width();
  const int nonClientH = OrgR.Height() - page.Height();

  if (Scale) {
    const TRect area = Printable.IsEmpty() ? TRect(TPoint(0, 0), PageSize) : Printable;
    page = client;
    // The mapping mode goes first, because extents are ignored in the fixed modes. The viewport is
    // in printer dots, the window extent in screen pixels: 4800 dots at 600 per inch become 768
    // units at 96 per inch.
    PrevMode = DC->SetMapMode(MapMode);
    DC->SetViewportOrg(area.TopLeft(), &OldVOrg);
    DC->SetViewportExt(area.Size(), &OldVExt);
    page.right = page.left + RoundedScale(area.Width(), screenX, printerX);
    page.bottom = page.top + RoundedScale(area.Height(), screenY, printerY);
    DC->SetWindowExt(TSize(page.Width(), page.Height()), &OldWExt);
  }
  Window->SetRedraw(false);
  Window->SetWindowPos(nullptr, 0, 0, page.Width() + nonClientW, page.Height() + nonClientH, kResizeFlags);
}

void APXPrintOut::RestorePage() {
  if (!Window || !Window->HWindow || !DC) return;
  Window->SetWindowPos(nullptr, 0, 0, OrgR.Width(), OrgR.Height(), kResizeFlags);
  Window->SetRedraw(true);
  // The mode comes last here, as the old extents would be ignored once a fixed mode is back.
  if (Scale) {
    DC->SetWindowExt(OldWExt);
    DC->SetViewportExt(OldVExt);
    DC->SetViewportOrg(OldVOrg);
    DC->SetMapMode(PrevMode);
  }
}

void APXPrintOut::BeginPrinting() {
  if (!Window || !DC || !Printer) {
    TPrintout::BeginPrinting();
    return;
  }
  TRect page;
  PreparePage(page);
  auto* frame = dynamic_cast<TFrameWindow*>(Window);
  TWindow* client = frame ? frame->GetClientWindow() : nullptr;
  auto* edit = dynamic_cast<TEdit*>(client);
  // Rows are counted in the font and width the page will have, so the count agrees with what is
  // painted. A list box takes one row per item, any other client one page. The block puts the old
  // font back before the mapping is undone.
  int lineHeight, rows = 0;
  {
    PrintFont font(*DC, client);
    lineHeight = font.LineHeight();
    if (edit) rows = static_cast<int>(PrintRows(*DC, edit->GetWindowTextString(), page.Width()).size());
  }
  const int perPage = LinesPerPage(page.Height(), lineHeight);
  int pages = 1;
  // A page lower than a line holds nothing: one page, printed empty.
  if (perPage > 0) {
    if (edit)
      pages = PagesOf(rows, perPage);
    else if (auto* list = dynamic_cast<TListBox*>(client))
      pages = PagesOf(list->GetCount(), perPage);
  }
  Printer->GetSetup().MinPage = 1;
  Printer->GetSetup().MaxPage = pages;
  RestorePage();
  TPrintout::BeginPrinting();
}

bool APXPrintOut::HasPage(int page) {
  if (!Printer) return false;
  const TPrintDialog::TData& s = Printer->GetSetup();
  return page >= s.MinPage && page <= s.MaxPage;
}

void APXPrintOut::PrintPage(int page, TRect& rect, unsigned) {
  if (!Window || !DC || !Printer) return;
  TRect area;
  PreparePage(area);
  // On a page of the whole paper the window paints the printable part only.
  const TRect whole = rect;
  if (!Printable.IsEmpty()) rect = Printable;
  if (Scale) DC->DPtoLP(rect);
  // The window paints the pages named in the set-up, so the range is narrowed to this page for the
  // call and put back afterwards. The preview keeps its own position there and would lose it
  // otherwise.
  TPrintDialog::TData& s = Printer->GetSetup();
  const int from = s.FromPage, to = s.ToPage;
  s.FromPage = s.ToPage = page;
  Window->Paint(*DC, false, rect);
  s.FromPage = from;
  s.ToPage = to;
  if (Scale) DC->LPtoDP(rect);
  if (!Printable.IsEmpty()) rect = whole;
  RestorePage();
}

// PreviewWindow.

DEFINE_RESPONSE_TABLE1(PreviewWindow, TDecoratedFrame)
  EV_WM_NCLBUTTONDOWN,
  EV_COMMAND(CM_PREVPREVIOUS, CmPrevious),
  EV_COMMAND(CM_PREVNEXT, CmNext),
  EV_COMMAND(CM_PREVONEUP, CmOneUp),
  EV_COMMAND(CM_PREVTWOUP, CmTwoUp),
  EV_COMMAND(CM_FILEPRINT, CmPrint),
  EV_COMMAND_ENABLE(CM_PREVPREVIOUS, CePrevious),
  EV_COMMAND_ENABLE(CM_PREVNEXT, CeNext),
  EV_COMMAND_ENABLE(CM_PREVTWOUP, CeTwoUp),
END_RESPONSE_TABLE;

PreviewWindow::PreviewWindow(TWindow* parent, TPrinter* printer, TWindow* currWindow, const char* title,
                             TLayoutWindow* client)
    : TDecoratedFrame(parent, title, client), CurrWindow(currWindow), Printer(printer), Client(client) {
  SetBkgndColor(GetSysColor(COLOR_APPWORKSPACE));
  // The white pages stand out on the workspace colour.
  if (Client) Client->SetBkgndColor(GetSysColor(COLOR_APPWORKSPACE));
  PrnDC = new TPrintDC(Printer->GetSetup());
  PrintExtent = new TSize(std::max(1, PrnDC->GetDeviceCaps(HORZRES)), std::max(1, PrnDC->GetDeviceCaps(VERTRES)));
  // The pages show the whole paper, margins and all, as it comes out of the
  // printer.
  const TPoint offset(std::max(0, PrnDC->GetDeviceCaps(PHYSICALOFFSETX)),
                      std::max(0, PrnDC->GetDeviceCaps(PHYSICALOFFSETY)));
  // The paper is at least as large as the printable part with its offset, even if the device
  // reports less.
  PaperExtent = TSize(std::max(PrintExtent->cx + offset.x, PrnDC->GetDeviceCaps(PHYSICALWIDTH)),
                      std::max(PrintExtent->cy + offset.y, PrnDC->GetDeviceCaps(PHYSICALHEIGHT)));
  Printout = new APXPrintOut(Printer, PreviewTitle(), CurrWindow, true);
  Printout->SetPrintable(TRect(offset, *PrintExtent));

  PreviewSpeedBar = new TControlBar(this, TGadgetWindow::Horizontal, new TGadgetWindowFont(10));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_PREVPREVIOUS, CM_PREVPREVIOUS, TButtonGadget::Command, true));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_PREVNEXT, CM_PREVNEXT, TButtonGadget::Command, true));
  PreviewSpeedBar->Insert(*new TSeparatorGadget(6));
  PreviewSpeedBar->Insert(
      *new TButtonGadget(CM_PREVONEUP, CM_PREVONEUP, TButtonGadget::Exclusive, true, TButtonGadget::Down));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_PREVTWOUP, CM_PREVTWOUP, TButtonGadget::Exclusive, true));
  PreviewSpeedBar->Insert(*new TSeparatorGadget(12));
  PreviewSpeedBar->Insert(
      *new TTextGadget(IDG_PREVPAGETEXT, TGadget::Recessed, TTextGadget::Left, 10, PageText(1, 1).c_str()));
  PreviewSpeedBar->Insert(*new TSeparatorGadget(20));
  PreviewSpeedBar->Insert(*new TButtonGadget(IDB_PREVPRINT, CM_FILEPRINT, TButtonGadget::Command, true));
  Insert(*PreviewSpeedBar, TDecoratedFrame::Top);

  Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
  if (parent && parent->HWindow) {
    // One pixel outside the parent's client area on each side, hence the + 2 in width and height.
    TPoint at(-1, -1);
    parent->ClientToScreen(at);
    Attr.X = at.x;
    Attr.Y = at.y;
    Attr.W = parent->ClientWidth() + 2;
    Attr.H = parent->ClientHeight() + 2;
  }
}

PreviewWindow::~PreviewWindow() {
  // The pages live in the layout window and go with it; they only refer to
  // the printout and the context.
  delete Printout;
  delete PrnDC;
  delete PrintExtent;
}

// Starts with one page and a range of 1 to 1, matching the pressed one-page button.
void PreviewWindow::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  Page1 = new TPreviewPage(Client, *Printout, *PrnDC, PaperExtent, 1);
  Page1->Create();
  TPrintDialog::TData& s = Setup();
  s.FromPage = s.ToPage = s.MinPage = s.MaxPage = 1;
  Page2 = nullptr;

  const TSize& ext = PaperExtent;
  TRect area = Client->GetClientRect();
  TLayoutMetrics m;
  m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, kPageMargin);
  m.Y.Set(lmTop, lmBelow, lmParent, lmTop, kPageMargin);
  // Limited by the height when a page as wide as the client would be higher
  // than it, whichever way the paper is turned, so the whole page shows.
  if (static_cast<long long>(area.Height()) * ext.cx < static_cast<long long>(area.Width()) * ext.cy) {
    m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, kPageMargin);
    // Keeps the paper's shape by tying the width to the page's own height. In a client of 800 by
    // 600, paper of 210 by 297 is limited by height (126000 < 237600), and the width is 210 * 95 /
    // 297 = 67 percent of it.
    m.Width.PercentOf(Page1, ext.cx * 95 / ext.cy, lmHeight);
  } else {
    m.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, kPageMargin);
    m.Height.PercentOf(Page1, ext.cy * 95 / ext.cx, lmWidth);
  }
  Client->SetChildLayoutMetrics(*Page1, m);
  Client->Layout();
}

// Only ends the modal loop; CmFilePrintPreview destroys and deletes the window after BeginModal
// returns.
void PreviewWindow::EvClose() {
  if (TApplication* app = GetApplication()) app->EndModal(this, IDCANCEL);
}

void PreviewWindow::EvNCLButtonDown(UINT hitTest, TPoint&) {
  // Swallows clicks on the caption, so the preview cannot be dragged off its parent.
  if (hitTest == HTCAPTION) return;
  DefaultProcessing();
}

void PreviewWindow::ShowPages() {
  const TPrintDialog::TData& s = Setup();
  if (Page1) Page1->SetPageNumber(s.FromPage);
  if (Page2) Page2->SetPageNumber(s.ToPage);
  const std::string text = PageText(s.FromPage, Page2 ? s.ToPage : s.FromPage);
  if (auto* g = dynamic_cast<TTextGadget*>(PreviewSpeedBar->GadgetWithId(IDG_PREVPAGETEXT))) g->SetText(text.c_str());
}

// Both ends of the range move together, so two shown pages stay neighbours; at the first page
// nothing moves.
void PreviewWindow::CmPrevious() {
  TPrintDialog::TData& s = Setup();
  if (s.MinPage < s.FromPage) {
    --s.FromPage;
    --s.ToPage;
  }
  ShowPages();
}

void PreviewWindow::CmNext() {
  TPrintDialog::TData& s = Setup();
  if (s.ToPage < s.MaxPage) {
    ++s.FromPage;
    ++s.ToPage;
  }
  ShowPages();
}

void PreviewWindow::CmOneUp() {
  if (Page2) {
    // The layout must forget the page before it is deleted, as Layout would otherwise still
    // arrange it.
    Client->RemoveChildLayoutMetrics(*Page2);
    delete Page2;
    Page2 = nullptr;
    Client->Layout();
    Setup().ToPage = Setup().FromPage;
  }
  ShowPages();
}

void PreviewWindow::CmTwoUp() {
  if (!Page2) {
    Page2 = new TPreviewPage(Client, *Printout, *PrnDC, PaperExtent, 2);
    Page2->Create();
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, Page1, lmRight, kPageGap);
    m.Y.SameAs(Page1, lmTop);
    m.Width.SameAs(Page1, lmWidth);
    m.Height.SameAs(Page1, lmHeight);
    Client->SetChildLayoutMetrics(*Page2, m);
    TPrintDialog::TData& s = Setup();
    // From page 3 of 5 the pair is 3 and 4; from the last page it steps back to 4 and 5.
    if (s.FromPage != s.MaxPage) {
      s.ToPage = s.FromPage + 1;
    } else if (s.MaxPage > 1) {
      s.FromPage = s.MaxPage - 1;
      s.ToPage = s.MaxPage;
    }
    // A one-page text keeps page 1 alone; the second place stays blank.
    Client->Layout();
    ShowPages();
    // Equal ends here mean a text of one page. The second place gets number 2, beyond MaxPage,
    // after ShowPages has given it 1.
    if (s.FromPage == s.ToPage) Page2->SetPageNumber(s.ToPage + 1);
    return;
  }
  ShowPages();
}

void PreviewWindow::CmPrint() {
  TApplication* app = GetApplication();
  if (TWindow* main = app ? app->GetMainWindow() : nullptr) main->SendMessage(WM_COMMAND, CM_FILEPRINT, 0);
}

void PreviewWindow::CePrevious(TCommandEnabler& ce) { ce.Enable(Setup().FromPage != 1); }
void PreviewWindow::CeNext(TCommandEnabler& ce) { ce.Enable(Setup().ToPage != Setup().MaxPage); }
// Two pages side by side are offered only for upright or square paper.
void PreviewWindow::CeTwoUp(TCommandEnabler& ce) { ce.Enable(PrintExtent->cy >= PrintExtent->cx); }

// The client's print commands.

namespace {

bool ActiveIsView(robotMDIClient& client) {
  // The probe belongs to no menu item; only the return value matters, false meaning that a view is
  // active.
  TCommandEnabler probe(CM_FILEPRINT);
  return !client.CeNotOnView(probe);
}

void RefuseGraphic(robotMDIClient& client) {
  client.MessageBox(kNoGraphicPrint, __ProgramName(), MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

void robotMDIClient::CmFilePrint() {
  if (ActiveIsView(*this)) {
    RefuseGraphic(*this);
    return;
  }
  robotApp* app = GetRobotApp();
  TMDIChild* active = GetActiveMDIChild();
  if (!app || !active) return;
  TPrinter* printer = app->GetPrinter();
  if (!printer) return;
  APXPrintOut printout(printer, GetCaption(), active, true);
  // While the count is above zero, text windows paint into the printer's context and may grow
  // beyond the screen. Each increment needs its decrement.
  ++app->PrintCount;
  printer->Print(active, printout, true);
  --app->PrintCount;
}

void robotMDIClient::CmFilePrinterSetup() {
  robotApp* app = GetRobotApp();
  if (TPrinter* printer = app ? app->GetPrinter() : nullptr) printer->Setup(this);
}

void robotMDIClient::CmFilePrintPreview() {
  // Every view window is refused, not only the main one: a view cannot
  // paint into a printer's context.
  if (ActiveIsView(*this)) {
    RefuseGraphic(*this);
    return;
  }
  robotApp* app = GetRobotApp();
  TMDIChild* active = GetActiveMDIChild();
  TPrinter* printer = app ? app->GetPrinter() : nullptr;
  if (!printer || !active) return;
  // Stays raised as long as the preview is open, because its pages are painted whenever they need
  // to be shown.
  ++app->PrintCount;
  auto* preview = new PreviewWindow(app->GetMainWindow(), printer, active, PreviewTitle(), new TLayoutWindow(nullptr));
  if (preview->Create()) {
    preview->ShowWindow(SW_SHOW);
    app->BeginModal(preview);
  }
  preview->Destroy();
  delete preview;
  --app->PrintCount;
}
