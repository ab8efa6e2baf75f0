/*
 * Takes a print job from the choice of output to the finished pages, and draws single pages for a
 * preview. TPrinter keeps the set-up in Data; the dialogs edit a copy of it, and TPrintDC turns it
 * into a PDF writer or system printer with a painter on top. Print then drives the printout's
 * virtual operations, with StartPage before each PrintPage. TPreviewPage runs the same PrintPage
 * on an image, lending the printout another device context for the time of one call.
 */
#include "platform/owl/printer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/gdi/gdiinternal.h"
#include "platform/owl/applicat.h"
#include "platform/owl/widgets.h"
#include "platform/window/placement.h"

namespace owl {

namespace {

// The function-local static is built on the first call, so an answerer can be set even during
// static initialisation. Until then it is empty and tests as false.
PrintAnswerer& Answerer() {
  static PrintAnswerer a;
  return a;
}

// These two Qt platforms show nothing on a screen, so a modal dialog there would wait for an
// answer that cannot come.
bool Headless() {
  QString p = QGuiApplication::platformName();
  return p == "offscreen" || p == "minimal";
}

// The printable area lies inside the paper, as a printer's does: a PDF page
// has no edge a printer cannot reach, and text against the paper's edge
// would look cut.
constexpr double kMarginMillimetres = 10;

// Letter and landscape are matched exactly; every other paper or orientation value falls back to
// A4 or portrait. MakeDevice and TPrinter::GetPageSize both use this layout, so the size announced
// and the page printed agree.
QPageLayout Layout(const DEVMODE& dm) {
  QPageSize size(dm.dmPaperSize == DMPAPER_LETTER ? QPageSize::Letter : QPageSize::A4);
  const double m = kMarginMillimetres;
  return QPageLayout(size, dm.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

// The exact device name "PDF" selects the file writer, and an empty output name then becomes
// print.pdf. For a system printer an output name is optional and sends the job to that file.
std::unique_ptr<QPagedPaintDevice> MakeDevice(const std::string& device, const std::string& output,
                                              const DEVMODE& dm) {
  if (device == "PDF") {
    auto w = std::make_unique<QPdfWriter>(QString::fromStdString(platform::MapPath(output.empty() ? "print.pdf" : output)));
    w->setResolution(dm.dmPrintQuality > 0 ? dm.dmPrintQuality : 300);
    w->setPageLayout(Layout(dm));
    return w;
  }
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setPrinterName(QString::fromStdString(device));
  if (!output.empty()) p->setOutputFileName(QString::fromStdString(platform::MapPath(output)));
  p->setPageLayout(Layout(dm));
  p->setCopyCount(dm.dmCopies);
  return p;
}

}  // namespace

void SetPrintAnswerer(PrintAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace owl

// Without a default printer the set-up falls back to a PDF file, so a new TData names a device in
// either case.
TPrintDialog::TData::TData() {
  QPrinterInfo def = QPrinterInfo::defaultPrinter();
  if (def.isNull())
    SetPdfOutput("print.pdf");
  else
    SetDevNames("cups", def.printerName().toStdString().c_str(), "");
}

void TPrintDialog::TData::SetDevNames(const char* driver, const char* device, const char* output) {
  driver_ = driver ? driver : "";
  device_ = device ? device : "";
  output_ = output ? output : "";
  // Copies at most 31 characters. The array starts zeroed and its last byte is not written here,
  // so a longer name is cut but still terminated; device_ keeps the full name.
  std::strncpy(devMode_.dmDeviceName, device_.c_str(), sizeof devMode_.dmDeviceName - 1);
}

TPrintDialog::TPrintDialog(TWindow* parent, TData& data, bool setup) : parent_(parent), data_(data), setup_(setup) {}

int TPrintDialog::Execute() {
  // Asked before the headless test, so scripted answers work without a display. The answerer edits
  // data_ directly, and its changes stay even when it answers false; TPrinter therefore passes a
  // copy.
  if (owl::Answerer()) return owl::Answerer()(data_, setup_) ? IDOK : IDCANCEL;
  if (owl::Headless()) {
    std::fprintf(stderr, "%s dialog answered Cancel (no display)\n", setup_ ? "printer set-up" : "print");
    return IDCANCEL;
  }
  QPrinter printer(QPrinter::HighResolution);
  if (data_.IsPdf()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(data_.GetOutputName()));
  } else {
    printer.setPrinterName(QString::fromStdString(data_.GetDeviceName()));
  }
  // An unset page is -1 here but 0 in Qt, where 0 to 0 means the whole document.
  printer.setFromTo(std::max(data_.FromPage, 0), std::max(data_.ToPage, 0));
  // Print is also offered by the preview, which stays above the program's
  // other windows: the dialog belongs to it and comes above it, or the
  // program looks frozen.
  QPrintDialog dlg(&printer, platform::ModalOwner(parent_ ? owl::WidgetOf(parent_->HWindow) : nullptr));
  owl::StandAboveAll(&dlg);
  // The upper limit is raised to MinPage if it lies below it, so the range is never reversed.
  dlg.setMinMax(data_.MinPage, std::max(data_.MinPage, data_.MaxPage));
  if (dlg.exec() != QDialog::Accepted) return IDCANCEL;
  // The user may have switched between a printer and a file in the dialog, so the output is read
  // back from the printer rather than assumed unchanged.
  if (printer.outputFormat() == QPrinter::PdfFormat)
    data_.SetPdfOutput(printer.outputFileName().toStdString().c_str());
  else
    data_.SetDevNames("cups", printer.printerName().toStdString().c_str(), "");
  data_.GetDevMode()->dmOrientation =
      printer.pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  // TPrinter::Print goes by FromPage and ToPage, not by the flag. Without a chosen range both must
  // return to -1, or a range from the selection would still limit the job.
  if (printer.printRange() == QPrinter::PageRange) {
    data_.Flags |= PD_PAGENUMS;
    data_.FromPage = printer.fromPage();
    data_.ToPage = printer.toPage();
  } else {
    data_.Flags &= ~PD_PAGENUMS;
    data_.FromPage = data_.ToPage = -1;
  }
  data_.Copies = printer.copyCount();
  return IDOK;
}

// A null device means PDF and a null init means the default DEVMODE. device_ owns the page device,
// while target_ only points at it.
TPrintDC::TPrintDC(const char*, const char* device, const char* output, const DEVMODE* init) {
  device_ = owl::MakeDevice(device ? device : "PDF", output ? output : "", init ? *init : DEVMODE{});
  target_ = device_.get();
  Init();
  Handle = platform::CreateDeviceDC(target_);
}

// The caller keeps the image, which must outlive this context. With device_ null there is no page
// break, so a second StartPage answers -1.
TPrintDC::TPrintDC(QImage& page) {
  target_ = &page;
  Init();
  Handle = platform::CreateDeviceDC(target_);
}

TPrintDC::TPrintDC(const TPrintDialog::TData& setup)
    : TPrintDC(setup.GetDriverName(), setup.GetDeviceName(), setup.GetOutputName(), setup.GetDevMode()) {}

// Objects are restored while Handle still exists, because EndDoc clears it. The members are
// destroyed after this body, so the painter ends before its device goes.
TPrintDC::~TPrintDC() {
  RestoreObjects();
  EndDoc();
}

int TPrintDC::StartDoc(const char*) { return Handle ? 1 : -1; }

int TPrintDC::StartPage() {
  if (!Handle || ended_) return -1;
  // The painter must be running for a page break.
  std::shared_ptr<platform::Canvas> c = platform::CanvasOf(Handle);
  QPainter* p = c ? c->Painter() : nullptr;
  if (!p) return -1;
  // The device already has its first page, so three StartPage calls make two page breaks. A failed
  // break leaves pages_ unchanged.
  if (pages_ > 0 && (!device_ || !device_->newPage())) return -1;
  ++pages_;
  inPage_ = true;
  return 1;
}

int TPrintDC::EndPage() {
  inPage_ = false;
  return Handle ? 1 : -1;
}

// May be called again: Print ends the document itself and the destructor calls this once more. The
// repeated call answers 1 and deletes nothing; -1 means there was no handle from the start.
int TPrintDC::EndDoc() {
  if (!Handle || ended_) return ended_ ? 1 : -1;
  ended_ = true;
  ::DeleteDC(Handle);  // ends the painter, which finishes the file
  Handle = nullptr;
  return 1;
}

int TPrintDC::AbortDoc() { return EndDoc(); }

TSize TPrintDC::GetPageSize() const {
  if (!target_) return TSize();
  return TSize(target_->width(), target_->height());
}

TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}
TPrintout::~TPrintout() = default;

void TPrintout::SetPrintParams(TPrintDC* dc, TSize pageSize) {
  DC = dc;
  PageSize = pageSize;
}

// The defaults describe a one-page document, matching HasPage below. A selection of 0 means none,
// which Print turns into -1.
void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  maxPage = 1;
  selFromPage = selToPage = 0;
}

void TPrintout::BeginPrinting() {}
void TPrintout::BeginDocument(int, int, unsigned) {}
bool TPrintout::HasPage(int pageNumber) { return pageNumber == 1; }
void TPrintout::PrintPage(int, TRect&, unsigned) {}
void TPrintout::EndDocument() {}
void TPrintout::EndPrinting() {}

TPrinter::TPrinter(TApplication*) {}
TPrinter::~TPrinter() = default;

// Builds the set-up anew, so the default printer is looked up again and paper, orientation and
// page range return to their defaults.
void TPrinter::ClearDevice() { Data = TPrintDialog::TData(); }

bool TPrinter::Setup(TWindow* parent) {
  // The dialog works on a copy, so Cancel leaves the set-up as it was.
  TPrintDialog::TData copy = Data;
  if (TPrintDialog(parent, copy, true).Execute() != IDOK) return false;
  Data = copy;
  return true;
}

TSize TPrinter::GetPageSize() const {
  const DEVMODE& dm = *Data.GetDevMode();
  // Worked out from the layout alone, without opening a device. A4 portrait less 10 mm on each
  // side is 190 by 277 mm, about 2244 by 3272 pixels at 300 dpi.
  QSize s = owl::Layout(dm).paintRectPixels(dm.dmPrintQuality > 0 ? dm.dmPrintQuality : 300).size();
  return TSize(s.width(), s.height());
}

// Error is reset first, so after a false result 0 means the dialog was cancelled and -1 that
// printing failed.
bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
  Error = 0;
  int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
  printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
  Data.MinPage = minPage;
  Data.MaxPage = maxPage;
  Data.FromPage = selFrom > 0 ? selFrom : -1;
  Data.ToPage = selTo > 0 ? selTo : -1;
  if (prompt) {
    TPrintDialog::TData copy = Data;
    if (TPrintDialog(parent, copy, false).Execute() != IDOK) return false;
    Data = copy;
  }
  int from = Data.FromPage > 0 ? Data.FromPage : 1;
  // With no last page set, HasPage alone ends the loop. A selection from 2 with no end gives from
  // = 2 and to = INT_MAX.
  int to = Data.ToPage > 0 ? Data.ToPage : INT_MAX;
  TPrintDC dc(Data);
  if (!dc.IsValid()) {
    Error = -1;
    Data.Error = PDERR_NODEFAULTPRN;
    ReportError(parent, printout);
    return false;
  }
  printout.SetPrintParams(&dc, dc.GetPageSize());
  printout.BeginPrinting();
  // The printout may set the page range while it begins (it counts its pages).
  if (Data.FromPage > 0) from = Data.FromPage;
  if (Data.ToPage > 0) to = Data.ToPage;
  dc.StartDoc(printout.GetTitle());
  // The printout is told MaxPage rather than INT_MAX when the range is open.
  printout.BeginDocument(from, to == INT_MAX ? Data.MaxPage : to, 0);
  for (int page = from; page <= to && printout.HasPage(page); ++page) {
    if (dc.StartPage() < 0) {
      Error = -1;
      break;
    }
    TRect rect(TPoint(0, 0), dc.GetPageSize());
    printout.PrintPage(page, rect, 0);
    dc.EndPage();
  }
  printout.EndDocument();
  if (dc.GetPagesStarted() == 0) dc.StartPage();  // a document has at least one page
  dc.EndDoc();
  printout.EndPrinting();
  // dc is a local object, so the printout must let go of its address before this function returns.
  printout.SetPrintParams(nullptr, TSize());
  return Error == 0;
}

void TPrinter::ReportError(TWindow* parent, TPrintout&) {
  ::MessageBox(parent ? parent->HWindow : nullptr, "印刷できませんでした。", "印刷", MB_OK | MB_ICONEXCLAMATION);
}

// The printout and printer context are held by reference and must outlive this window; the extent
// is copied.
TPreviewPage::TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& prndc, TSize& printExtent, int pagenum)
    : TWindow(parent), PageNum(pagenum), Printout(printout), PrintDC(prndc), PrintExtent(printExtent) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  SetBackground(RGB(255, 255, 255));
}

TPreviewPage::~TPreviewPage() = default;

// Before the window exists only the number is stored, and the first paint picks it up.
void TPreviewPage::SetPageNumber(int newNum) {
  PageNum = newNum;
  if (HWindow) Invalidate();
}

void TPreviewPage::Paint(TDC& dc, bool, TRect&) {
  // The page at the printer's own resolution, then scaled to fit: text laid
  // out at a lower one rounds its sizes otherwise and breaks its lines
  // into other pages than the printer does.
  int dpi = std::max(1, PrintDC.GetDeviceCaps(LOGPIXELSX));
  // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
  int w = std::max(1, PrintExtent.cx), h = std::max(1, PrintExtent.cy);
  image_ = std::make_unique<QImage>(w, h, QImage::Format_RGB32);
  image_->fill(Qt::white);
  // QImage wants dots per metre: 300 dpi / 0.0254 gives 11811.
  image_->setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
  image_->setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
  // A page number below 1 or past the end leaves the sheet blank.
  if (PageNum > 0 && Printout.HasPage(PageNum)) {
    // This block must close before the image is drawn below, as the destructor of pageDC ends its
    // painter. The printout's former context and size are put back first, so it keeps no pointer
    // to pageDC.
    TPrintDC pageDC(*image_);
    TPrintDC* saved = Printout.GetPrintDC();
    TSize savedSize = Printout.GetPageSize();
    Printout.SetPrintParams(&pageDC, TSize(w, h));
    TRect rect(0, 0, w, h);
    Printout.PrintPage(PageNum, rect, 0);
    Printout.SetPrintParams(saved, savedSize);
  }
  std::shared_ptr<platform::Canvas> c = platform::CanvasOf(dc);
  if (QPainter* p = c ? c->Painter() : nullptr) {
    QRect target(0, 0, ClientWidth(), ClientHeight());
    p->fillRect(target, Qt::white);
    // Down to the screen's own pixels of the page, not to its units.
    const QSize pixels = c->Pixels(target).size();
    p->drawImage(target, image_->scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    platform::Touched(dc);
  }
}
