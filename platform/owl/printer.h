// Printing: a TPrinter prints a TPrintout page by page into a TPrintDC
// (a PDF file or one of the system's printers through Qt), and a
// TPreviewPage shows one page of a printout in a window.
//
// The printout's virtual operations run in this order: SetPrintParams,
// GetDialogInfo, (the print dialog), BeginPrinting, BeginDocument, then for
// each page while HasPage: PrintPage; EndDocument, EndPrinting.
//
// The set-up names the output: device "PDF" writes a PDF file to the output
// name; any other device is a system printer of that name. Tests script the
// print and set-up dialogs with owl::SetPrintAnswerer; with none on a
// headless run the dialogs answer Cancel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/owl/window.h"

class QPagedPaintDevice;
class QPaintDevice;
class QImage;
class TApplication;

constexpr WORD DMORIENT_PORTRAIT = 1;
constexpr WORD DMORIENT_LANDSCAPE = 2;
constexpr WORD DMPAPER_LETTER = 1;
constexpr WORD DMPAPER_A4 = 9;

struct DEVMODE {
  char dmDeviceName[32] = {};
  WORD dmOrientation = DMORIENT_PORTRAIT;
  WORD dmPaperSize = DMPAPER_A4;
  WORD dmCopies = 1;
  WORD dmPrintQuality = 300;  // dots per inch
};

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PDERR_NODEFAULTPRN = 0x1008;

class TPrintDialog {
 public:
  class TData {
   public:
    TData();
    DWORD Flags = PD_ALLPAGES;
    DWORD Error = 0;
    int FromPage = -1;
    int ToPage = -1;
    int MinPage = 1;
    int MaxPage = 1;
    int Copies = 1;

    const char* GetDriverName() const { return driver_.c_str(); }
    const char* GetDeviceName() const { return device_.c_str(); }
    const char* GetOutputName() const { return output_.c_str(); }
    const DEVMODE* GetDevMode() const { return &devMode_; }
    DEVMODE* GetDevMode() { return &devMode_; }
    void SetDevNames(const char* driver, const char* device, const char* output);
    // The output as a PDF file.
    void SetPdfOutput(const char* path) { SetDevNames("pdf", "PDF", path); }
    bool IsPdf() const { return device_ == "PDF"; }

   private:
    std::string driver_;
    std::string device_;
    std::string output_;
    DEVMODE devMode_;
  };

  TPrintDialog(TWindow* parent, TData& data, bool setup = false);
  int Execute();

 private:
  TWindow* parent_;
  TData& data_;
  bool setup_;
};

// A device context on a page device; StartPage begins each page after the
// first, EndDoc finishes the file.
class TPrintDC : public TDC {
 public:
  TPrintDC(const char* driver, const char* device, const char* output, const DEVMODE* init);
  explicit TPrintDC(const TPrintDialog::TData& setup);
  // A context on one page image (the preview's).
  explicit TPrintDC(QImage& page);
  ~TPrintDC() override;
  bool IsValid() const { return Handle != nullptr; }
  int StartDoc(const char* docName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();
  // The printable area in device pixels.
  TSize GetPageSize() const;
  int GetPagesStarted() const { return pages_; }

 private:
  std::unique_ptr<QPagedPaintDevice> device_;  // owned page device; null for an image page
  QPaintDevice* target_ = nullptr;
  int pages_ = 0;
  bool inPage_ = false;
  bool ended_ = false;
};

class TPrintout {
 public:
  explicit TPrintout(const char* title);
  virtual ~TPrintout();
  virtual void SetPrintParams(TPrintDC* dc, TSize pageSize);
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
  virtual void BeginPrinting();
  virtual void BeginDocument(int startPage, int endPage, unsigned flags);
  virtual bool HasPage(int pageNumber);
  virtual void PrintPage(int page, TRect& rect, unsigned flags);
  virtual void EndDocument();
  virtual void EndPrinting();

  const char* GetTitle() const { return Title.c_str(); }
  TPrintDC* GetPrintDC() const { return DC; }
  TSize GetPageSize() const { return PageSize; }

 protected:
  TPrintDC* DC = nullptr;
  TSize PageSize;
  std::string Title;
  bool Banding = false;
};

class TPrinter {
 public:
  explicit TPrinter(TApplication* app = nullptr);
  virtual ~TPrinter();
  virtual void ClearDevice();
  // The set-up dialog; answers whether the user confirmed it.
  virtual bool Setup(TWindow* parent);
  // Prints the printout (after the print dialog when prompt); false when
  // cancelled or failed (GetError says which).
  virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
  virtual void ReportError(TWindow* parent, TPrintout& printout);
  TPrintDialog::TData& GetSetup() { return Data; }
  int GetError() const { return Error; }
  // The printable area of the set-up's paper, in device pixels.
  TSize GetPageSize() const;

 protected:
  TPrintDialog::TData Data;
  int Error = 0;
};

// One page of a printout, drawn at the printer's proportions and scaled to
// the window.
class TPreviewPage : public TWindow {
 public:
  TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& prndc, TSize& printExtent, int pagenum = 1);
  ~TPreviewPage() override;
  void SetPageNumber(int newNum);
  int GetPageNumber() const { return PageNum; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  // The page as last rendered (null before the first paint).
  const QImage* PageImage() const { return image_.get(); }

 protected:
  int PageNum;
  TPrintout& Printout;
  TPrintDC& PrintDC;
  TSize PrintExtent;

 private:
  std::unique_ptr<QImage> image_;
};

namespace owl {
// Answers the print (setup false) or set-up dialog: may change the data;
// true for OK.
using PrintAnswerer = std::function<bool(TPrintDialog::TData& data, bool setup)>;
void SetPrintAnswerer(PrintAnswerer answerer);
}  // namespace owl
