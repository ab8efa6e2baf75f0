// Printing a three-page printout to PDF, page ranges, and the preview.
#include "platform/owl/printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/gdi/gdiobjects.h"
#include "platform/owl/applicat.h"
#include "platform/owl/framewin.h"
#include "platform/testing/testing.h"

namespace {

// Records the callbacks in the order they arrive, so that tests can compare the whole sequence,
// and draws pages that can be recognised by their pixels.
class Pages : public TPrintout {
 public:
  explicit Pages(int count) : TPrintout("pages"), count_(count) {}
  std::vector<std::string> calls;
  void SetPrintParams(TPrintDC* dc, TSize size) override {
    if (dc) calls.push_back("params");
    // The base call has to stay: PrintPage draws through DC, which this class never sets itself.
    TPrintout::SetPrintParams(dc, size);
  }
  void GetDialogInfo(int& minPage, int& maxPage, int& from, int& to) override {
    calls.push_back("info");
    minPage = 1;
    maxPage = count_;
    // Zeros preselect no range; when the dialog's answer leaves them alone, all pages are printed,
    // as "begin document 1-3" shows.
    from = to = 0;
  }
  void BeginPrinting() override { calls.push_back("begin printing"); }
  void BeginDocument(int from, int to, unsigned) override {
    calls.push_back("begin document " + std::to_string(from) + "-" + std::to_string(to));
  }
  bool HasPage(int page) override { return page >= 1 && page <= count_; }
  void PrintPage(int page, TRect& rect, unsigned) override {
    calls.push_back("page " + std::to_string(page));
    TBrush black(TColor(0, 0, 0));
    // The block's height depends on the page number: half the page for page 1, a third for page 2.
    DC->FillRect(TRect(0, 0, rect.Width() / 2, rect.Height() / (page + 1)), black);
    DC->TextOut(TPoint(10, rect.Height() - 40), ("Page " + std::to_string(page)).c_str());
  }
  void EndDocument() override { calls.push_back("end document"); }
  void EndPrinting() override { calls.push_back("end printing"); }

 private:
  int count_;
};

int PdfPages(const std::string& path) {
  // Page objects, not the page tree ("/Type /Pages").
  std::string pdf = robottest::ReadFile(path);
  int pages = 0;
  for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
    size_t name = pdf.find_first_not_of(" \r\n", at + 5);
    // Blanks or line breaks may stand between the key and its value, so they are skipped first.
    // The longer comparison keeps page tree nodes from being counted.
    if (name != std::string::npos && pdf.compare(name, 5, "/Page") == 0 && pdf.compare(name, 6, "/Pages") != 0) ++pages;
  }
  return pages;
}

class Printing : public ::testing::Test {
 protected:
  void TearDown() override {
    // The answerers capture locals of their test by reference, so none may stay installed after
    // the test ends.
    owl::SetPrintAnswerer(nullptr);
    owl::ClearModalScripts();
  }
};

TEST_F(Printing, ThreePagesGoToAPdfFileInOrder) {
  TPrinter printer;
  std::string out = robottest::TempDir() + "/three.pdf";
  int shown = 0;
  // Answers in place of the print dialog: true accepts the data as changed here, false cancels.
  // The page limit it sees comes from GetDialogInfo, which therefore runs first.
  owl::SetPrintAnswerer([&](TPrintDialog::TData& data, bool setup) {
    EXPECT_FALSE(setup);
    EXPECT_EQ(data.MaxPage, 3);
    data.SetPdfOutput(out.c_str());
    ++shown;
    return true;
  });
  Pages pages(3);
  ASSERT_TRUE(printer.Print(nullptr, pages, true));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(PdfPages(out), 3);
  EXPECT_EQ(pages.calls, (std::vector<std::string>{"info", "params", "begin printing", "begin document 1-3", "page 1",
                                                   "page 2", "page 3", "end document", "end printing"}));
}

TEST_F(Printing, PageRangeAndCancel) {
  TPrinter printer;
  std::string out = robottest::TempDir() + "/range.pdf";
  owl::SetPrintAnswerer([&](TPrintDialog::TData& data, bool) {
    data.SetPdfOutput(out.c_str());
    data.FromPage = 2;
    data.ToPage = 3;
    return true;
  });
  Pages pages(5);
  ASSERT_TRUE(printer.Print(nullptr, pages, true));
  // Both ends of the range belong to it, so 2 to 3 out of five pages gives two.
  EXPECT_EQ(PdfPages(out), 2);

  owl::SetPrintAnswerer([](TPrintDialog::TData&, bool) { return false; });
  Pages again(2);
  EXPECT_FALSE(printer.Print(nullptr, again, true));
  // A cancel stops right after the dialog was filled in; no begin or end callback follows. The
  // error stays 0, which tells a cancel from a failure.
  EXPECT_EQ(again.calls, (std::vector<std::string>{"info"}));
  EXPECT_FALSE(printer.Setup(nullptr));
  EXPECT_EQ(printer.GetSetup().Error, 0u);
}

class Preview : public TDecoratedFrame {
 public:
  // Creates the layout window first, because the other constructor needs the same pointer both for
  // the base class and for its own member.
  Preview(TPrinter& printer, Pages& pages) : Preview(printer, pages, new TLayoutWindow(nullptr)) {}
  Preview(TPrinter& printer, Pages& pages, TLayoutWindow* layout)
      : TDecoratedFrame(nullptr, "印刷プレビュー", layout), layout_(layout), dc_(printer.GetSetup()),
        extent_(dc_.GetPageSize()) {
    page = new TPreviewPage(layout_, pages, dc_, extent_, 2);
    spare = new TWindow(layout_);
  }
  void SetupWindow() override {
    TDecoratedFrame::SetupWindow();
    // The preview's page: 15 from the client's left, top and bottom; the
    // width in proportion to the page's own height.
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
    m.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
    m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
    // Multiplying before dividing matters in whole numbers: 190 * 95 / 277 gives 65, while 190 /
    // 277 alone would give 0.
    m.Width.PercentOf(page, extent_.cx * 95 / extent_.cy, lmHeight);
    layout_->SetChildLayoutMetrics(*page, m);
    TLayoutMetrics second;
    // These constraints refer to the page instead of the parent, so the second window follows
    // wherever the first is placed.
    second.X.Set(lmLeft, lmRightOf, page, lmRight, 30);
    second.Y.SameAs(page, lmTop);
    second.Width.SameAs(page, lmWidth);
    second.Height.SameAs(page, lmHeight);
    layout_->SetChildLayoutMetrics(*spare, second);
    layout_->Layout();
  }
  // Ends the modal loop with IDCANCEL without destroying the window, so the test can still read
  // the layout after BeginModal returns.
  void EvClose() override { GetApplication()->EndModal(this, IDCANCEL); }
  TPreviewPage* page;
  TWindow* spare;
  TLayoutWindow* Layout() const { return layout_; }

 private:
  TLayoutWindow* layout_;
  // Has to be declared before extent_, whose initializer asks it for the page size.
  TPrintDC dc_;
  TSize extent_;
};

TEST_F(Printing, PreviewShowsAPageAndClosesItsLoop) {
  TApplication app("preview");
  TPrinter printer;
  // The preview builds its printer DC from this setup, so the output is chosen before the preview
  // is constructed.
  printer.GetSetup().SetPdfOutput((robottest::TempDir() + "/unused.pdf").c_str());
  Pages pages(3);
  auto* preview = new Preview(printer, pages);
  ASSERT_TRUE(preview->Create());
  preview->ShowWindow(SW_SHOW);
  bool painted = false;
  // Queued before BeginModal, which blocks until the loop ends. The script paints the page,
  // samples it and posts the close message that leads to EvClose.
  owl::PushModalScript([&](TWindow& w) {
    preview->page->Invalidate();
    preview->page->UpdateWindow();
    const QImage* img = preview->page->PageImage();
    // On page 2 the black block covers the left half of the top third, so a pixel near the left
    // edge is black and one near the right edge stays white.
    painted = img && img->pixelColor(2, 2) == QColor(0, 0, 0) &&
              img->pixelColor(img->width() - 2, 2) == QColor(255, 255, 255);
    w.PostMessage(WM_CLOSE);
  });
  EXPECT_EQ(app.BeginModal(preview), IDCANCEL);
  TRect first = preview->Layout()->ChildRect(*preview->page);
  TRect other = preview->Layout()->ChildRect(*preview->spare);
  EXPECT_EQ(first.left, 15);
  EXPECT_EQ(first.top, 15);
  EXPECT_EQ(first.bottom, preview->Layout()->ClientHeight() - 15);
  EXPECT_NEAR(first.Width(), first.Height() * 65 / 100, 1);  // A4 inside 10 mm margins: 95 * 190 / 277 percent
  EXPECT_EQ(other.left, first.right + 30);
  EXPECT_EQ(other.top, first.top);
  EXPECT_EQ(other.Size(), first.Size());
  EXPECT_TRUE(painted);
  ASSERT_FALSE(pages.calls.empty());
  // The preview sets parameters and prints its one page, without the dialog, printing or document
  // callbacks. The check above keeps this loop from passing on an empty list.
  for (const std::string& c : pages.calls) EXPECT_TRUE(c == "params" || c == "page 2") << c;
  preview->Destroy();
  delete preview;
}

}  // namespace
