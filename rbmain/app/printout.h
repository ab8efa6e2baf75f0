// Printing and previewing the text windows: APXPrintOut sizes the printed
// window to the page and lets it paint itself into the printer's context;
// PreviewWindow shows the pages over the frame's client area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdiobjects.h"
#include "platform/owl/owl.h"

class TDC;

// The preview's commands and its page text.
constexpr int CM_PREVPREVIOUS = 24500;
constexpr int CM_PREVNEXT = 24501;
constexpr int CM_PREVONEUP = 24502;
constexpr int CM_PREVTWOUP = 24503;
constexpr int IDG_PREVPAGETEXT = 24504;
constexpr int IDB_PREVPRINT = 24505;

class APXPrintOut : public TPrintout {
 public:
  APXPrintOut(TPrinter* printer, const char* title, TWindow* window, bool scale = true);

  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  // Counts the pages: the printed window's text lines over the lines a page
  // holds.
  void BeginPrinting() override;
  bool HasPage(int page) override;
  void PrintPage(int page, TRect& rect, unsigned flags) override;

  // Sizes the window to the page (page: its client area in the units the
  // window paints in) and, when scaling, maps the window's screen size onto
  // the printer page.
  void PreparePage(TRect& page);
  void RestorePage();
  // The part of the page the printer reaches, in the page's device units,
  // for a page that shows the whole paper; empty (a printer's own context)
  // the whole page.
  void SetPrintable(const TRect& area) { Printable = area; }

 protected:
  TWindow* Window;
  bool Scale;
  TPrinter* Printer;
  int MapMode = MM_ANISOTROPIC;
  int PrevMode = 0;
  TRect Printable;
  TPoint OldVOrg;
  TSize OldVExt;
  TSize OldWExt;
  TRect OrgR;
};

class PreviewWindow : public TDecoratedFrame {
 public:
  PreviewWindow(TWindow* parent, TPrinter* printer, TWindow* currWindow, const char* title, TLayoutWindow* client);
  ~PreviewWindow() override;

  void SetupWindow() override;
  // Closing ends the preview's modal loop with Cancel.
  void EvClose() override;
  // A press on the caption is swallowed: the preview stays where it is.
  void EvNCLButtonDown(UINT hitTest, TPoint& point);

  void CmPrevious();
  void CmNext();
  void CmOneUp();
  void CmTwoUp();
  void CmPrint();
  void CePrevious(TCommandEnabler& ce);
  void CeNext(TCommandEnabler& ce);
  void CeTwoUp(TCommandEnabler& ce);

  TPreviewPage* FirstPage() const { return Page1; }
  TPreviewPage* SecondPage() const { return Page2; }
  TControlBar* Bar() const { return PreviewSpeedBar; }
  TLayoutWindow* Layout() const { return Client; }

 protected:
  TWindow* CurrWindow;
  TControlBar* PreviewSpeedBar = nullptr;
  TPreviewPage* Page1 = nullptr;
  TPreviewPage* Page2 = nullptr;
  TPrinter* Printer;
  TPrintDC* PrnDC = nullptr;
  TSize* PrintExtent = nullptr;
  // The paper the pages show, the printable extent at its place on it.
  TSize PaperExtent;
  APXPrintOut* Printout = nullptr;
  TLayoutWindow* Client;

 private:
  TPrintDialog::TData& Setup() { return Printer->GetSetup(); }
  void ShowPages();

  DECLARE_RESPONSE_TABLE(PreviewWindow);
};

// The font that text prints with: the client window's font, or the
// "System" font when it has none, selected into the context while this
// lives.
class PrintFont {
 public:
  PrintFont(TDC& dc, TWindow* client);
  ~PrintFont();
  PrintFont(const PrintFont&) = delete;
  PrintFont& operator=(const PrintFont&) = delete;
  // Text height plus external leading; 10 when the metrics cannot be read.
  int LineHeight() const;

 private:
  TDC& dc_;
  std::unique_ptr<TFont> font_;
};

// Whole lines on a page, rounded; 0 for a page lower than half a line.
int LinesPerPage(int pageHeight, int lineHeight);
// The pages that rows of text fill at perPage rows a page (> 0).
int PagesOf(int rows, int perPage);
// Writes one line at (x, y), tabs expanded to the default stops (every
// eight average character widths).
void PrintTabbedLine(TDC& dc, int x, int y, const char* text);
// The rows a text ("\n" between lines) takes on a page `width` wide in the
// context's font: a line wider than the page goes on in the next row, broken
// after the last tab or blank that fits, else before the first character
// that would not, so the page holds every character of it.
std::vector<std::string> PrintRows(TDC& dc, const std::string& text, int width);
