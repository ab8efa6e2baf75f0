// Text children print and preview page by page; the control bars follow
// their tables and the settings.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "dorvin/editfile.h"
#include "platform/gdi/dc.h"
#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/app/ctrlbars.h"
#include "rbmain/app/mdichild.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/settings.h"

namespace {

// An application with a bare MDI frame: text children are made on its client.
class TextWindows : public ::testing::Test {
 protected:
  // Gives each test its own app, frame and client. The printer writes to a PDF file in the temp
  // directory, so a test that prints leaves a file it can read back.
  void SetUp() override {
    app = std::make_unique<robotApp>();
    client = new TMDIClient;
    frame = new TDecoratedMDIFrame("frame", TResId(), *client);
    app->SetMainWindow(frame);
    ASSERT_TRUE(frame->Create());
    frame->ShowWindow(SW_SHOW);
    app->Printer.Set(new TPrinter(app.get()), 0);
    app->Printer.GetRaw()->GetSetup().SetPdfOutput((robottest::TempDir() + "/out.pdf").c_str());
  }
  // The print answerer and the modal scripts belong to owl and not to the app, so they would
  // outlive the test. An answerer may hold references to a test's local variables, so it has to go
  // before another test prints.
  void TearDown() override {
    owl::SetPrintAnswerer(nullptr);
    owl::ClearModalScripts();
    app.reset();
    owl::DeleteCondemned();
  }
  // A text child holding lines "line 0" ... of the count.
  robotMDIChild* TextChild(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += (i ? "\n" : "") + std::string("line ") + std::to_string(i);
    auto* edit = new TEdit(nullptr, 0, text.c_str(), 0, 0, 0, 0, 0, true);
    auto* child = new robotMDIChild(*client, "text", edit);
    // PrintingAWholeTextCountsItsPages expects this width again after its print.
    child->Attr.W = 300;
    child->Attr.H = 200;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to return
    // the child.
    EXPECT_TRUE(child->Create());
    return child;
  }
  // A reference into the printer's own setup: tests choose pages through it and read back the page
  // range that painting or printing stored there.
  TPrintDialog::TData& PrintSetup() { return app->Printer.GetRaw()->GetSetup(); }

  std::unique_ptr<robotApp> app;
  TMDIClient* client = nullptr;
  TDecoratedMDIFrame* frame = nullptr;
};

// Paints page `page` of the child into an image the size of `pageHeight`
// lines of the DC's font; answers the rows that hold ink.
struct PagePaint {
  int lineHeight = 0;
  // Pixel rows from the top of the sheet; both stay -1 when the page has no ink.
  int firstInk = -1, lastInk = -1;
};

// Works in two passes: a small image gives the line height, then a sheet exactly linesPerPage
// lines high is painted. With a line height of 16 and 50 lines the sheet is 800 pixels high. The
// caller decides through PrintCount whether the child paints at all.
PagePaint PaintPage(robotMDIChild& child, TPrintDialog::TData& setup, int page, int linesPerPage) {
  QImage image(400, 10, QImage::Format_RGB32);
  PagePaint r;
  {
    // The line height depends on the DC, so it is measured on a DC of the same kind as the one
    // painted on; the size of the image plays no part.
    TPrintDC probe(image);
    PrintFont font(probe, child.GetClientWindow());
    r.lineHeight = font.LineHeight();
  }
  QImage sheet(400, r.lineHeight * linesPerPage, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    TPrintDC dc(sheet);
    TRect rect(0, 0, sheet.width(), sheet.height());
    // Paint takes no page number; the page is chosen through the range in the setup, which must be
    // set before the call.
    setup.FromPage = setup.ToPage = page;
    child.Paint(dc, false, rect);
  }
  // One dark pixel is enough for a row to count, hence the break. firstInk is set once, while
  // lastInk moves down with each inked row.
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (sheet.pixelColor(x, y).lightness() < 128) {
        if (r.firstInk < 0) r.firstInk = y;
        r.lastInk = y;
        break;
      }
  return r;
}

// The page count follows lines / 50 + 1 in whole numbers: 120 lines give 2 + 1 = 3 pages, and 100
// lines give 3 as well, the third without text.
TEST_F(TextWindows, PagesOfLinesAndTheLastPartPage) {
  struct Case {
    int lines, page;
    int maxPage;
    int inkLines;  // lines printed on that page
  } cases[] = {
      {120, 1, 3, 50},
      {120, 3, 3, 20},  // lines 100 to 119, then stop
      {100, 3, 3, 0},   // a full last page leaves an empty one
  };
  for (const Case& c : cases) {
    robotMDIChild* child = TextChild(c.lines);
    // The child paints its text only while PrintCount is above zero; NothingPaintsOutsideAPrint
    // checks the other side.
    app->PrintCount = 1;
    PagePaint p = PaintPage(*child, PrintSetup(), c.page, 50);
    EXPECT_EQ(PrintSetup().MinPage, 1);
    EXPECT_EQ(PrintSetup().MaxPage, c.maxPage) << c.lines;
    if (c.inkLines == 0) {
      EXPECT_EQ(p.firstInk, -1);
    } else {
      EXPECT_LT(p.firstInk, p.lineHeight);
      // The last ink must lie within the last expected line. For 20 lines of height 16 that is
      // from row 304 (19 * 16) up to, but not including, row 320.
      EXPECT_GE(p.lastInk, (c.inkLines - 1) * p.lineHeight) << c.lines << " page " << c.page;
      EXPECT_LT(p.lastInk, c.inkLines * p.lineHeight) << c.lines << " page " << c.page;
    }
    app->PrintCount = 0;
    child->Destroy();
  }
}

TEST_F(TextWindows, NothingPaintsOutsideAPrint) {
  robotMDIChild* child = TextChild(10);
  // Ten lines would make one page, so a 7 that is still there afterwards shows that the paint left
  // the range alone.
  PrintSetup().MaxPage = 7;
  PagePaint p = PaintPage(*child, PrintSetup(), 1, 50);
  EXPECT_EQ(p.firstInk, -1);
  EXPECT_EQ(PrintSetup().MaxPage, 7);
}

TEST_F(TextWindows, MaximumSizeOnlyWhilePrinting) {
  robotMDIChild* child = TextChild(1);
  MINMAXINFO info{};
  // A track size the handler would not choose itself, so finding it unchanged shows that the
  // message passed through without the printing limits.
  info.ptMaxTrackSize = POINT{640, 480};
  child->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, 640);
  // The same record is sent again, now during a print; the large limits let the window grow past
  // the screen's size to that of a page.
  app->PrintCount = 1;
  child->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, 32000);
  EXPECT_EQ(info.ptMaxSize.y, 32000);
  app->PrintCount = 0;
}

TEST_F(TextWindows, TabsGoToTheDefaultStops) {
  // The same text is drawn in two ways, once with a tab and once with each letter placed by hand,
  // and the pictures must match pixel for pixel. Both are filled first, because a new QImage has
  // undefined contents.
  QImage a(400, 40, QImage::Format_RGB32), b(400, 40, QImage::Format_RGB32);
  a.fill(Qt::white);
  b.fill(Qt::white);
  int stop = 0;
  {
    TPrintDC dc(a);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(tm));
    // Default tab stops stand eight average characters apart: at an average width of 7 the "b"
    // starts at pixel 56.
    stop = 8 * tm.tmAveCharWidth;
    PrintTabbedLine(dc, 0, 0, "a\tb");
  }
  {
    TPrintDC dc(b);
    dc.TextOut(0, 0, "a");
    dc.TextOut(stop, 0, "b");
  }
  EXPECT_EQ(a, b);
  // A line height of 0 gives 0 instead of a division by zero. 4 / 10 rounds down to 0, and 1015 /
  // 30 = 33.8 rounds up to 34.
  EXPECT_EQ(LinesPerPage(1000, 0), 0);
  EXPECT_EQ(LinesPerPage(4, 10), 0);
  EXPECT_EQ(LinesPerPage(1015, 30), 34);  // rounded
}

// Rows of lines wider than the page: broken after a tab or blank where one
// fits, else between characters (never inside one), every row on the page
// and nothing lost.
TEST_F(TextWindows, LongLinesGoOnInTheNextRow) {
  // Nothing is drawn here; the image only supplies a DC to measure text with, so its size does not
  // matter.
  QImage image(10, 10, QImage::Format_RGB32);
  TPrintDC dc(image);
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(tm));
  const int stop = 8 * tm.tmAveCharWidth;
  // In the tabbed case c0, c1 and c2 start at 0, stop and 2 * stop. c3 would start at 3 * stop,
  // which is the width itself, so it opens the next row.
  const int width = 3 * stop;  // three tab columns
  struct Case {
    const char* text;
    std::vector<std::string> rows;
  } cases[] = {
      {"short\tline", {"short\tline"}},
      {"", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"c0\tc1\tc2\tc3\tc4\tc5\tc6", {"c0\tc1\tc2", "c3\tc4\tc5", "c6"}},
      {"one two three four five six seven eight nine ten eleven twelve", {}},
      {"0123456789012345678901234567890123456789012345678901234567890123456789", {}},
      {"歩行制御コマンドの長い行は次の行に続きます歩行制御コマンドの長い行は次の行に続きます", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> rows = PrintRows(dc, c.text, width);
    // An empty list means that the breaks depend on the font, so only the general checks below
    // apply. The empty text is not such a case: it expects one empty row.
    if (!c.rows.empty()) {
      EXPECT_EQ(rows, c.rows);
    }
    std::string joined;
    for (const std::string& row : rows) {
      // The text extent does not move on to tab stops, so it says nothing about the width of a row
      // with tabs.
      if (row.find('\t') == std::string::npos) {
        EXPECT_LE(dc.GetTextExtent(row.c_str(), static_cast<int>(row.size())).cx, width) << row;
      }
      // Decoding replaces an incomplete UTF-8 sequence with a substitute character, so a row cut
      // inside a character does not come back as the same bytes.
      EXPECT_TRUE(QString::fromUtf8(row.data(), static_cast<int>(row.size())).toUtf8().toStdString() == row)
          << "a character split: " << row;
      joined += row;
    }
    std::string letters = c.text;
    // A break may use up the tab or blank it falls on, so these are left out of the comparison.
    // Newlines are dropped from the source text only: one left inside a row would make the two
    // differ.
    for (char drop : {'\t', ' ', '\n'}) std::erase(letters, drop);
    for (char drop : {'\t', ' '}) std::erase(joined, drop);
    EXPECT_EQ(joined, letters);
  }
  // Cases 5 and 6 have no tab or blank, so a second row can only come from a break between
  // characters. The indexes follow the order of the table.
  EXPECT_GT(PrintRows(dc, cases[5].text, width).size(), 1u);
  EXPECT_GT(PrintRows(dc, cases[6].text, width).size(), 1u);
}

TEST_F(TextWindows, PrintingAWholeTextCountsItsPages) {
  robotMDIChild* child = TextChild(300);
  int shown = 0;
  // Answers in place of the print dialog; returning true accepts it. The count of calls shows that
  // the dialog came up once.
  owl::SetPrintAnswerer([&](TPrintDialog::TData& data, bool setup) {
    EXPECT_FALSE(setup);
    EXPECT_EQ(data.MaxPage, 0);  // the printout gives no range before counting
    ++shown;
    return true;
  });
  APXPrintOut printout(app->Printer.GetRaw(), "text", child, true);
  app->PrintCount = 1;
  ASSERT_TRUE(app->Printer.GetRaw()->Print(child, printout, true));
  app->PrintCount = 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(PrintSetup().MinPage, 1);
  EXPECT_GE(PrintSetup().MaxPage, 2);
  // The range includes both ends: pages 1 to MaxPage exist, 0 and MaxPage + 1 do not.
  EXPECT_TRUE(printout.HasPage(PrintSetup().MaxPage));
  EXPECT_FALSE(printout.HasPage(PrintSetup().MaxPage + 1));
  EXPECT_FALSE(printout.HasPage(0));
  EXPECT_EQ(child->GetWindowRect().Width(), 300);  // back to its size
  EXPECT_FALSE(robottest::ReadFile(robottest::TempDir() + "/out.pdf").empty());
}

TEST_F(TextWindows, AWindowWithoutTextPrintsOnePage) {
  auto* child = new TMDIChild(*client, "plain", new TWindow(nullptr));
  ASSERT_TRUE(child->Create());
  APXPrintOut printout(app->Printer.GetRaw(), "plain", child, true);
  QImage page(800, 1100, QImage::Format_RGB32);
  TPrintDC dc(page);
  // The page count is taken in BeginPrinting, so the DC and the page size are handed over first.
  printout.SetPrintParams(&dc, TSize(800, 1100));
  printout.BeginPrinting();
  EXPECT_EQ(PrintSetup().MaxPage, 1);
  // The printout is declared before the DC and so outlives it; this takes the pointer away before
  // the DC is destroyed.
  printout.SetPrintParams(nullptr, TSize());
}

// The page text is in the menus' language from the first page on.
TEST_F(TextWindows, PreviewPagesThroughTheText) {
  robotMDIChild* child = TextChild(400);
  struct Case {
    int english;
    const char* page;   // before the page number
    const char* pages;  // before a pair of them
  } cases[] = {{0, "ページ ", "ページ "}, {1, "Page ", "Pages "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // Set before the preview is built, since the page text is checked as soon as the window
    // exists.
    robotApp::EnglishMenu() = c.english;
    app->PrintCount = 1;
    auto* preview = new PreviewWindow(frame, app->Printer.GetRaw(), child, "印刷プレビュー", new TLayoutWindow(nullptr));
    ASSERT_TRUE(preview->Create());
    preview->ShowWindow(SW_SHOW);
    auto enabled = [&](int id) {
      TCommandEnabler ce(id, preview->HWindow);
      preview->RouteCommandEnable(ce);
      // A command that no handler gave a state counts as enabled.
      return ce.Enabled.value_or(true);
    };
    auto text = [&] {
      return std::string(static_cast<TTextGadget*>(preview->Bar()->GadgetWithId(IDG_PREVPAGETEXT))->GetText());
    };
    EXPECT_EQ(text(), std::string(c.page) + "1");
    TRect first = preview->Layout()->ChildRect(*preview->FirstPage());
    EXPECT_EQ(first.left, 15);
    EXPECT_EQ(first.top, 15);
    // The first paint counts the pages.
    preview->FirstPage()->Invalidate();
    // UpdateWindow paints at once, so MaxPage can be read on the next line.
    preview->FirstPage()->UpdateWindow();
    const int last = PrintSetup().MaxPage;
    ASSERT_GE(last, 3);
    EXPECT_FALSE(enabled(CM_PREVPREVIOUS));
    EXPECT_TRUE(enabled(CM_PREVNEXT));
    EXPECT_TRUE(enabled(CM_PREVTWOUP));  // A4 portrait
    preview->CmNext();
    EXPECT_EQ(text(), std::string(c.page) + "2");
    EXPECT_EQ(preview->FirstPage()->GetPageNumber(), 2);
    while (PrintSetup().ToPage < last) preview->CmNext();
    EXPECT_FALSE(enabled(CM_PREVNEXT));
    preview->CmTwoUp();  // on the last page: the last two
    ASSERT_NE(preview->SecondPage(), nullptr);
    // With 9 pages, two-up on page 9 steps back to show 8 and 9, and the text reads "Pages 8 - 9"
    // in English.
    EXPECT_EQ(PrintSetup().FromPage, last - 1);
    EXPECT_EQ(PrintSetup().ToPage, last);
    EXPECT_EQ(text(), c.pages + std::to_string(last - 1) + " - " + std::to_string(last));
    TRect second = preview->Layout()->ChildRect(*preview->SecondPage());
    first = preview->Layout()->ChildRect(*preview->FirstPage());
    // The gap between the pages is twice the margin of 15 before the first one.
    EXPECT_EQ(second.left, first.right + 30);
    EXPECT_EQ(second.Width(), first.Width());
    preview->CmOneUp();
    EXPECT_EQ(preview->SecondPage(), nullptr);
    EXPECT_EQ(PrintSetup().ToPage, PrintSetup().FromPage);
    while (PrintSetup().FromPage > 1) preview->CmPrevious();
    EXPECT_FALSE(enabled(CM_PREVPREVIOUS));

    // BeginModal returns only when its loop ends, so the script that closes the window has to be
    // queued beforehand.
    owl::PushModalScript([](TWindow& w) { w.PostMessage(WM_CLOSE); });
    EXPECT_EQ(app->BeginModal(preview), IDCANCEL);
    preview->Destroy();
    delete preview;
    app->PrintCount = 0;
  }
  // The language is held outside the app object and would carry over into later tests.
  robotApp::EnglishMenu() = 0;
}

TEST_F(TextWindows, TwoPagesOfAOnePageTextKeepPageOneAlone) {
  robotMDIChild* child = TextChild(3);
  app->PrintCount = 1;
  auto* preview = new PreviewWindow(frame, app->Printer.GetRaw(), child, "印刷プレビュー", new TLayoutWindow(nullptr));
  ASSERT_TRUE(preview->Create());
  preview->FirstPage()->Invalidate();
  preview->FirstPage()->UpdateWindow();
  ASSERT_EQ(PrintSetup().MaxPage, 1);
  // Two-up on the last page normally steps back by one, which from page 1 would lead to page 0.
  preview->CmTwoUp();
  EXPECT_EQ(PrintSetup().FromPage, 1);  // never page 0
  EXPECT_EQ(PrintSetup().ToPage, 1);
  EXPECT_EQ(preview->FirstPage()->GetPageNumber(), 1);
  EXPECT_EQ(static_cast<TTextGadget*>(preview->Bar()->GadgetWithId(IDG_PREVPAGETEXT))->GetText(),
            std::string("ページ 1"));
  preview->Destroy();
  delete preview;
  app->PrintCount = 0;
}

TEST_F(TextWindows, TwoPagesOnlyForAPortraitPage) {
  robotMDIChild* child = TextChild(3);
  for (WORD orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
    // The orientation lives in the printer's setup, so it is set before each preview is built and
    // asked for its command state.
    PrintSetup().GetDevMode()->dmOrientation = orientation;
    auto* preview = new PreviewWindow(frame, app->Printer.GetRaw(), child, "印刷プレビュー", new TLayoutWindow(nullptr));
    ASSERT_TRUE(preview->Create());
    TCommandEnabler ce(CM_PREVTWOUP, preview->HWindow);
    preview->RouteCommandEnable(ce);
    EXPECT_EQ(ce.Enabled.value_or(true), orientation == DMORIENT_PORTRAIT);
    preview->Destroy();
    delete preview;
  }
}

TEST(EditorChild, TheClientForgetsOnlyItsOwnEditor) {
  auto* mine = new dbgEditFile(nullptr, 0, nullptr, 0, 0, 0, 0, nullptr, nullptr);
  auto* other = new dbgEditFile(nullptr, 0, nullptr, 0, 0, 0, 0, nullptr, nullptr);
  PPTRW<dbgEditFile> held;
  held.Set(mine, 0);
  ForgetEditor(held, other);
  EXPECT_EQ(held.GetRaw(), mine);  // a newer editor stays known
  ForgetEditor(held, mine);
  EXPECT_FALSE(held.Valid());
  ForgetEditor(held, mine);  // already forgotten: nothing to do
  // Forgetting only clears the held pointer; the editors are still the test's to delete.
  delete mine;
  delete other;
}

// The bars' rows, with the settings that choose them.
std::vector<int> Ids(const TControlBar& bar) {
  std::vector<int> ids;
  // Separators are given as 0, so a row can be compared by position with its gaps included.
  for (const auto& g : bar.Gadgets()) ids.push_back(dynamic_cast<TSeparatorGadget*>(g.get()) ? 0 : g->GetId());
  return ids;
}

TEST_F(TextWindows, ControlBarsFromTheirTables) {
  // The view and rules bars are there in each case; either setting adds one more, which gives 2, 3
  // or 4 bars.
  struct Case {
    int useDefBotton, useMultiSimBar;
    size_t bars;
  } cases[] = {{0, 1, 3}, {1, 1, 4}, {0, 0, 2}};
  for (const Case& c : cases) {
    SettingsRecord& s = GetSettings();
    // Starting from the defaults leaves the two settings under test as the only difference between
    // the cases.
    SetDefaultSettings(s);
    s.UseDefBotton = c.useDefBotton;
    s.UseMultiSimBar = c.useMultiSimBar;
    auto* client2 = new TMDIClient;
    auto* f = new TDecoratedMDIFrame("bars", TResId(), *client2);
    PPTRW<TControlBar> file, view, robots, rules;
    BuildControlBars(*f, file, view, robots, rules);
    ASSERT_TRUE(f->Create());
    std::vector<TControlBar*> order;
    // Decorations can be windows of other kinds, so only the control bars are kept, in the frame's
    // order.
    for (TWindow* d : f->Decorations())
      if (auto* bar = dynamic_cast<TControlBar*>(d)) order.push_back(bar);
    ASSERT_EQ(order.size(), c.bars);
    size_t i = 0;
    if (c.useDefBotton) {
      EXPECT_EQ(order[i++], file.GetRaw());
    }
    // On the frame the rules bar comes before the robots bar, although BuildControlBars takes them
    // the other way round.
    EXPECT_EQ(order[i++], view.GetRaw());
    EXPECT_EQ(order[i++], rules.GetRaw());
    if (c.useMultiSimBar) {
      EXPECT_EQ(order[i++], robots.GetRaw());
    }
    EXPECT_EQ(file.Valid() != 0, c.useDefBotton != 0);
    if (c.useMultiSimBar) {
      std::vector<int> ids = Ids(*robots.GetRaw());
      ASSERT_EQ(ids.size(), 29u);
      EXPECT_EQ(ids[10], 24469);
      EXPECT_EQ(ids[21], 0);
      // The ten gadgets from 10 to 19 share one resource and a single shadow, unlike the first
      // button, which has a double one. The static casts rely on these places holding buttons, not
      // separators.
      for (int k = 10; k < 20; ++k) {
        auto* b = static_cast<TButtonGadget*>(robots.GetRaw()->Gadgets()[k].get());
        EXPECT_EQ(b->GetResId().GetInt(), 22);
        EXPECT_EQ(b->GetShadowStyle(), TButtonGadget::SingleShadow);
      }
      auto* one = static_cast<TButtonGadget*>(robots.GetRaw()->Gadgets()[0].get());
      EXPECT_EQ(one->GetShadowStyle(), TButtonGadget::DoubleShadow);
      EXPECT_EQ(one->GetButtonType(), TButtonGadget::Command);
    }
    std::vector<int> rule = Ids(*rules.GetRaw());
    EXPECT_EQ(rule.size(), 39u);
    EXPECT_EQ(rule[7], 24392);
    // This button's resource number differs from its command id, 24391 against 24392, so the two
    // are checked apart.
    EXPECT_EQ(static_cast<TButtonGadget*>(rules.GetRaw()->Gadgets()[7].get())->GetResId().GetInt(), 24391);
    EXPECT_EQ(Ids(*view.GetRaw()).size(), 39u);
    f->Destroy();
    delete f;
  }
  // The settings record is shared by the whole program, so the last case's choices must not stay
  // in it.
  SetDefaultSettings(GetSettings());
}

}  // namespace
