// A text window printed to PDF: the window's screen size is mapped onto the
// page, so the page holds as many lines as the screen would show in that
// size, at the screen's scale, and the preview shows those pages whole.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/app/mdichild.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/app/tests/editframe.h"
#include "rbmain/settings.h"

namespace {

constexpr int kLines = 213;  // as many as the settings file has
constexpr int kPrinterDpi = 300;
constexpr int kRenderDpi = 72;  // one pixel of a rendered page is one point

class PrintedText : public apptest::EditFrameTest {
 protected:
  void SetUp() override {
    EditFrameTest::SetUp();
    std::string text;
    for (int i = 0; i < kLines; ++i) text += "Key" + std::to_string(i) + "\t" + std::to_string(i * 0.5) + "\n";
    UseFile("Duror.txt", text);
    client->OpenEditChild(nullptr);
    child = dynamic_cast<robotMDIChild*>(client->GetActiveMDIChild());
    ASSERT_NE(child, nullptr);
    TPrinter* printer = app->GetPrinter();
    ASSERT_NE(printer, nullptr);
    printer->GetSetup().SetPdfOutput((robottest::TempDir() + "/printed.pdf").c_str());
    printer->GetSetup().GetDevMode()->dmPrintQuality = kPrinterDpi;
  }

  // The count the mapping gives: the printer page in screen units, divided
  // into lines of the window's font as the screen shows them.
  struct Expected {
    int linesPerPage;
    int pages;
    int lineHeight;  // screen pixels
    int screenDpi;
  };
  Expected Formula(int pagePixelsHigh) {
    Expected e{};
    TClientDC screen(child->HWindow);
    e.screenDpi = screen.GetDeviceCaps(LOGPIXELSY);
    {
      PrintFont font(screen, child->GetClientWindow());
      e.lineHeight = font.LineHeight();
    }
    const double pageHigh = static_cast<double>(pagePixelsHigh) * e.screenDpi / kPrinterDpi;
    e.linesPerPage = static_cast<int>(pageHigh / e.lineHeight + 0.5);
    e.pages = kLines / e.linesPerPage + 1;
    return e;
  }

  // The printer's paper, in its pixels.
  TSize PaperSize() {
    TPrintDC dc(app->Printer.GetRaw()->GetSetup());
    return TSize(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(PHYSICALHEIGHT));
  }

  // Prints to PDF and renders the pages, one picture each, in page order.
  std::vector<std::string> PrintedPages() {
    const std::string out = robottest::TempDir() + "/printed.pdf";
    owl::SetPrintAnswerer([&](TPrintDialog::TData&, bool) { return true; });
    client->CmFilePrint();
    owl::SetPrintAnswerer(nullptr);
    const std::string prefix = robottest::TempDir() + "/page";
    const std::string command = "pdftoppm -r " + std::to_string(kRenderDpi) + " -png '" + out + "' '" + prefix + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(robottest::TempDir()))
      if (f.path().filename().string().rfind("page", 0) == 0) files.push_back(f.path().string());
    std::sort(files.begin(), files.end());
    return files;
  }

  robotMDIChild* child = nullptr;
};

// The rows of a page image that hold ink, grouped into text lines: the top
// row of each.
std::vector<int> TextLineTops(const QImage& page) {
  std::vector<int> tops;
  bool inLine = false;
  for (int y = 0; y < page.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < page.width() && !ink; ++x) ink = qGray(page.pixel(x, y)) < 160;
    if (ink && !inLine) tops.push_back(y);
    inLine = ink;
  }
  return tops;
}

TEST_F(PrintedText, PagesFollowTheScreenSizeOfThePageAndKeepTheScreensScale) {
  const std::vector<std::string> files = PrintedPages();
  const TSize page = app->Printer.GetRaw()->GetPageSize();
  const Expected want = Formula(page.cy);
  ASSERT_GT(want.linesPerPage, 20);
  EXPECT_EQ(app->Printer.GetRaw()->GetSetup().MaxPage, want.pages);
  ASSERT_EQ(static_cast<int>(files.size()), want.pages);

  // A line on paper is as high as on the screen: screen pixels at the
  // screen's pixels per inch.
  const double pitchPoints = want.lineHeight * 72.0 / want.screenDpi;
  EXPECT_GE(pitchPoints, 9.0);  // readable
  for (size_t p = 0; p < files.size(); ++p) {
    SCOPED_TRACE(files[p]);
    QImage image(QString::fromStdString(files[p]));
    ASSERT_FALSE(image.isNull());
    std::vector<int> tops = TextLineTops(image);
    const int expectLines = std::min(want.linesPerPage, kLines - static_cast<int>(p) * want.linesPerPage);
    EXPECT_EQ(static_cast<int>(tops.size()), expectLines);
    if (tops.size() < 2) continue;
    const double pitch = static_cast<double>(tops.back() - tops.front()) / (tops.size() - 1);
    EXPECT_NEAR(pitch, pitchPoints, 0.5);
    EXPECT_GT(tops.front(), 5);  // not flush against the paper's edge
  }
}

// What a user's click on one of the preview's bar buttons does, once idle
// time has set the buttons' states.
bool ClickBar(PreviewWindow& preview, int id) {
  preview.Bar()->IdleAction(0);
  auto* button = dynamic_cast<TButtonGadget*>(preview.Bar()->GadgetWithId(id));
  if (!button || !button->GetEnabled()) return false;
  button->Activate();
  return true;
}

std::string PageText(PreviewWindow& preview) {
  return static_cast<TTextGadget*>(preview.Bar()->GadgetWithId(IDG_PREVPAGETEXT))->GetText();
}

// The text lines a preview page shows: its image painted afresh.
int ShownLines(TPreviewPage* page) {
  page->Invalidate();
  page->UpdateWindow();
  const QImage* image = page->PageImage();
  return image ? static_cast<int>(TextLineTops(*image).size()) : -1;
}

TEST_F(PrintedText, ThePreviewShowsWholePagesAndItsButtonsTurnThem) {
  const Expected want = Formula(app->Printer.GetRaw()->GetPageSize().cy);
  ASSERT_EQ(want.pages, 4);
  const int lastLines = kLines - 3 * want.linesPerPage;
  bool ran = false;
  owl::PushModalScript([&](TWindow& w) {
    ran = true;
    auto* preview = dynamic_cast<PreviewWindow*>(&w);
    ASSERT_NE(preview, nullptr);
    // Page 1, whole: every line a page holds, in a page of the paper's shape.
    EXPECT_EQ(ShownLines(preview->FirstPage()), want.linesPerPage);
    const QImage* image = preview->FirstPage()->PageImage();
    const TSize paper = PaperSize();
    EXPECT_NEAR(static_cast<double>(image->width()) / image->height(), static_cast<double>(paper.cx) / paper.cy, 0.01);
    TRect shown = preview->Layout()->ChildRect(*preview->FirstPage());
    EXPECT_LE(shown.bottom, preview->Layout()->ClientHeight());
    EXPECT_EQ(PageText(*preview), "ページ 1");
    EXPECT_FALSE(ClickBar(*preview, CM_PREVPREVIOUS));  // nothing before page 1

    EXPECT_TRUE(ClickBar(*preview, CM_PREVNEXT));
    EXPECT_EQ(PageText(*preview), "ページ 2");
    EXPECT_EQ(preview->FirstPage()->GetPageNumber(), 2);
    EXPECT_EQ(ShownLines(preview->FirstPage()), want.linesPerPage);

    EXPECT_TRUE(ClickBar(*preview, CM_PREVTWOUP));
    ASSERT_NE(preview->SecondPage(), nullptr);
    EXPECT_EQ(PageText(*preview), "ページ 2 - 3");
    EXPECT_TRUE(ClickBar(*preview, CM_PREVNEXT));
    EXPECT_EQ(PageText(*preview), "ページ 3 - 4");
    EXPECT_EQ(ShownLines(preview->SecondPage()), lastLines);
    EXPECT_FALSE(ClickBar(*preview, CM_PREVNEXT));  // the last page is shown

    EXPECT_TRUE(ClickBar(*preview, CM_PREVONEUP));
    EXPECT_EQ(preview->SecondPage(), nullptr);
    EXPECT_TRUE(ClickBar(*preview, CM_PREVPREVIOUS));
    EXPECT_EQ(PageText(*preview), "ページ 2");
    w.PostMessage(WM_CLOSE);
  });
  client->CmFilePrintPreview();
  EXPECT_TRUE(ran);
  EXPECT_EQ(app->PrintCount, 0);
}

// The leftmost and the topmost ink of a page, as shares of its width and height.
QPointF InkCorner(const QImage& page) {
  int left = page.width(), top = page.height();
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 160) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
  return QPointF(static_cast<double>(left) / page.width(), static_cast<double>(top) / page.height());
}

// A preview page is the paper as it comes out of the printer: the text
// stands as far from the paper's edges as on the printed page.
TEST_F(PrintedText, ThePreviewShowsThePaperWithItsMargins) {
  const std::vector<std::string> files = PrintedPages();
  ASSERT_FALSE(files.empty());
  const QPointF printed = InkCorner(QImage(QString::fromStdString(files[0])));
  EXPECT_GT(printed.x(), 0.02);
  bool ran = false;
  owl::PushModalScript([&](TWindow& w) {
    ran = true;
    auto* preview = dynamic_cast<PreviewWindow*>(&w);
    ASSERT_NE(preview, nullptr);
    ShownLines(preview->FirstPage());
    const QPointF shown = InkCorner(*preview->FirstPage()->PageImage());
    EXPECT_NEAR(shown.x(), printed.x(), 0.005);
    EXPECT_NEAR(shown.y(), printed.y(), 0.005);
    w.PostMessage(WM_CLOSE);
  });
  client->CmFilePrintPreview();
  EXPECT_TRUE(ran);
}

}  // namespace
