// Lines wider than the page, printed and previewed from the File menu: a
// walk command line keeps its last columns (the footholds) on the paper,
// going on in the next row, and the preview's title follows the menus'
// language.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "platform/owl/printer.h"
#include "platform/testing/uidriver.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::Pump;

constexpr int kLongLines = 12;
constexpr int kWords = 24;  // far wider than any page the window maps to

// Each word of a line names its line and column, so the printed text tells
// which of them reached the paper.
std::string Word(int line, int column) { return "w" + std::to_string(line) + "c" + std::to_string(column); }

std::string LongLines() {
  std::string text = "Bipd command file\nWALKSTARTMARK\n";
  for (int line = 0; line < kLongLines; ++line) {
    // No underscore: its ink would count as a row of its own.
    text += "LIFT";
    for (int column = 0; column < kWords; ++column) text += "\t" + Word(line, column);
    text += "\n";
  }
  return text;
}

class PrintedLines : public apptest::WalkCommandFrameTest {
 protected:
  void SetUp() override {
    WalkCommandFrameTest::SetUp();
    ASSERT_TRUE(OpenWalkCommandEditor("long.wcm", LongLines()));
    app->Printer.Set(new TPrinter(app.get()), 0);
    app->Printer.GetRaw()->GetSetup().SetPdfOutput(pdf.c_str());
    owl::SetPrintAnswerer([](TPrintDialog::TData&, bool) { return true; });
  }
  void TearDown() override {
    owl::SetPrintAnswerer(nullptr);
    WalkCommandFrameTest::TearDown();
  }

  // The words of the printed pages, as the PDF's text holds them.
  std::set<std::string> PrintedWords() {
    const std::string text = robottest::TempDir() + "/printed.txt";
    const std::string command = "pdftotext '" + pdf + "' '" + text + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::istringstream in(robottest::ReadFile(text));
    std::set<std::string> words;
    for (std::string w; in >> w;) words.insert(w);
    return words;
  }

  // The preview opened from the menu: its caption and the text rows its
  // first page shows.
  void Preview(const std::vector<std::string>& item, std::string& caption, int& rows) {
    robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
    owl::PushModalScript([&](TWindow& w) {
      auto* preview = dynamic_cast<PreviewWindow*>(&w);
      ASSERT_TRUE(preview);
      caption = preview->GetWindowTextString();
      TPreviewPage* page = preview->FirstPage();
      page->Invalidate();
      page->UpdateWindow();
      rows = page->PageImage() ? InkRows(*page->PageImage()) : -1;
      robottest::CloseByTitleBar(preview->HWindow);
    });
    ASSERT_TRUE(Choose(item));
    EXPECT_FALSE(dog.Fired());
  }

  // Text rows on a page image: runs of rows that hold ink.
  static int InkRows(const QImage& page) {
    int count = 0;
    bool inRow = false;
    for (int y = 0; y < page.height(); ++y) {
      bool ink = false;
      for (int x = 0; x < page.width() && !ink; ++x) ink = qGray(page.pixel(x, y)) < 160;
      count += ink && !inRow;
      inRow = ink;
    }
    return count;
  }

  const std::string pdf = robottest::TempDir() + "/printed.pdf";
};

TEST_F(PrintedLines, EveryColumnOfALongLineReachesThePaper) {
  ASSERT_TRUE(Choose({apptest::menu::kFile, "印刷(&P)..."}));
  const std::set<std::string> words = PrintedWords();
  std::vector<std::string> missing;
  for (int line = 0; line < kLongLines; ++line)
    for (int column = 0; column < kWords; ++column)
      if (!words.count(Word(line, column))) missing.push_back(Word(line, column));
  EXPECT_TRUE(missing.empty()) << missing.size() << " words cut off, the first " << missing.front();
  EXPECT_TRUE(words.count("WALKSTARTMARK"));
}

TEST_F(PrintedLines, ThePreviewShowsTheRowsALongLineTakesUnderATitleInTheMenusLanguage) {
  std::string caption;
  int rows = 0;
  Preview({apptest::menu::kFile, "印刷プレビュー(&V)..."}, caption, rows);
  EXPECT_EQ(caption, "印刷プレビュー");
  // Two short lines, and each long one in two rows at least.
  EXPECT_GE(rows, 2 + 2 * kLongLines);

  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"?(&H)", "&Us Menu"}));
  Pump();
  Preview({"&File", "Pre&view Print..."}, caption, rows);
  EXPECT_EQ(caption, "Print Preview");
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"&?", "&Jp Menu"}));
  Pump();
}

}  // namespace
