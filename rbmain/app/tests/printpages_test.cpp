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
#include "rbmain/settings.h"

namespace {

constexpr int kLines = 213;  // as many as the settings file has
constexpr int kPrinterDpi = 300;
constexpr int kRenderDpi = 72;  // one pixel of a rendered page is one point

class PrintedText : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultSettings(GetSettings());
    GetSettings().StartDlgCount = 0;
    app = std::make_unique<robotApp>();
    client = new robotMDIClient(app.get());
    frame = new TDecoratedMDIFrame("frame", TResId(), *client);
    app->SetMainWindow(frame);
    ASSERT_TRUE(frame->Create());
    frame->ShowWindow(SW_SHOW);
    std::string text;
    for (int i = 0; i < kLines; ++i) text += "Key" + std::to_string(i) + "\t" + std::to_string(i * 0.5) + "\n";
    robottest::WriteFile(robottest::TempDir() + "/Duror.txt", text);
    std::strncpy(app->FileData.FileName, "Duror.txt", static_cast<size_t>(app->FileData.MaxPath) - 1);
    client->OpenEditChild(nullptr);
    child = dynamic_cast<robotMDIChild*>(client->GetActiveMDIChild());
    ASSERT_NE(child, nullptr);
  }
  void TearDown() override {
    owl::SetPrintAnswerer(nullptr);
    owl::ClearModalScripts();
    app.reset();
    owl::DeleteCondemned();
    SetDefaultSettings(GetSettings());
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

  std::unique_ptr<robotApp> app;
  robotMDIClient* client = nullptr;
  TDecoratedMDIFrame* frame = nullptr;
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
  const std::string out = robottest::TempDir() + "/printed.pdf";
  owl::SetPrintAnswerer([&](TPrintDialog::TData& data, bool) {
    data.SetPdfOutput(out.c_str());
    data.GetDevMode()->dmPrintQuality = kPrinterDpi;
    return true;
  });
  client->CmFilePrint();
  const TSize page = app->Printer.GetRaw()->GetPageSize();
  const Expected want = Formula(page.cy);
  ASSERT_GT(want.linesPerPage, 20);
  EXPECT_EQ(app->Printer.GetRaw()->GetSetup().MaxPage, want.pages);

  const std::string prefix = robottest::TempDir() + "/page";
  const std::string command = "pdftoppm -r " + std::to_string(kRenderDpi) + " -png '" + out + "' '" + prefix + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(robottest::TempDir()))
    if (f.path().filename().string().rfind("page", 0) == 0) files.push_back(f.path().string());
  std::sort(files.begin(), files.end());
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

}  // namespace
