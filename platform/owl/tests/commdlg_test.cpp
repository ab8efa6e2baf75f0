// The file and colour boxes, scripted.
#include "platform/owl/commdlg.h"
#include "platform/owl/opensave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/testing/testing.h"

namespace {

// Takes the process-wide answerers away again when a test ends, also when an ASSERT returns early;
// the lambdas may hold references to the test's locals.
struct Answerers {
  ~Answerers() {
    platform::SetFileAnswerer(nullptr);
    platform::SetColorAnswerer(nullptr);
  }
};

TEST(FileBox, ChosenPathComesBackWholeAndTheFolderStays) {
  Answerers restore;
  std::string start = std::filesystem::current_path().string();
  platform::FileRequest seen;
  platform::SetFileAnswerer([&](const platform::FileRequest& r) -> std::optional<std::string> {
    seen = r;
    // A relative path without extension: the box has to put the starting folder before it and
    // lpstrDefExt behind it, giving sub/walk.wpr below start.
    return std::string("sub/walk");
  });
  char file[260] = "*.wpr";
  char title[64] = {};
  OPENFILENAME ofn;
  // Descriptions and patterns alternate, each ended by a zero; the literal's own terminator adds
  // the second zero that ends the list.
  ofn.lpstrFilter = "Walk (*.wpr)\0*.wpr\0All (*.*)\0*.*\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof title;
  ofn.lpstrDefExt = "wpr";
  ofn.Flags = OFN_OVERWRITEPROMPT;
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_TRUE(seen.Save);
  EXPECT_EQ(seen.InitialName, "*.wpr");
  ASSERT_EQ(seen.Filters.size(), 2u);
  EXPECT_EQ(seen.Filters[1].Pattern, "*.*");
  EXPECT_EQ(std::string(file), start + "/sub/walk.wpr");
  EXPECT_STREQ(title, "walk.wpr");
  // Both offsets count from the start of file; the extension's points past the dot.
  EXPECT_EQ(std::string(file + ofn.nFileOffset), "walk.wpr");
  EXPECT_EQ(std::string(file + ofn.nFileExtension), "wpr");
  EXPECT_EQ(std::filesystem::current_path().string(), start);
}

TEST(FileBox, CancelAndTooSmallBuffer) {
  Answerers restore;
  char file[8] = "keep";
  OPENFILENAME ofn;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  platform::SetFileAnswerer([](const platform::FileRequest&) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_STREQ(file, "keep");
  // Error 0 tells a cancel from a failure, as both answer FALSE.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  platform::SetFileAnswerer([](const platform::FileRequest&) -> std::optional<std::string> {
    // 21 characters and the terminator need 22 bytes, but file holds 8.
    return std::string("/a/very/long/name.txt");
  });
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
}

TEST(FileBox, BarFilters) {
  auto f = platform::ParseBarFilter("ﾃｷｽﾄ ﾌｧｲﾙ (*.TXT)|*.TXT|すべてのﾌｧｲﾙ (*.*)|*.*|");
  // The closing bar ends the last pair and opens no third: four fields make two filters.
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].Description, "ﾃｷｽﾄ ﾌｧｲﾙ (*.TXT)");
  EXPECT_EQ(f[1].Pattern, "*.*");
}

TEST(ColorBox, ChosenColourAndCustomColoursComeBack) {
  Answerers restore;
  COLORREF custom[16];
  // Greys from 0x000000 to 0xF0F0F0; entry 3 starts as 0x303030, so the answerer's RGB(9, 9, 9)
  // shows as a change.
  for (int i = 0; i < 16; ++i) custom[i] = static_cast<COLORREF>(i * 0x101010);
  platform::SetColorAnswerer([](platform::ColorRequest& r) -> std::optional<COLORREF> {
    EXPECT_EQ(r.Initial, RGB(1, 2, 3));
    r.Custom[3] = RGB(9, 9, 9);
    return RGB(10, 20, 30);
  });
  CHOOSECOLOR cc;
  cc.rgbResult = RGB(1, 2, 3);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(10, 20, 30));
  EXPECT_EQ(custom[3], RGB(9, 9, 9));

  platform::SetColorAnswerer([](platform::ColorRequest&) -> std::optional<COLORREF> { return std::nullopt; });
  cc.rgbResult = RGB(1, 2, 3);
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(1, 2, 3));
}

}  // namespace

TEST(ColorBox, ClassKeepsTheProcessTableWhenGivenNone) {
  Answerers restore;
  platform::SetColorAnswerer([](platform::ColorRequest& r) -> std::optional<COLORREF> {
    COLORREF seen = r.Custom[0];
    r.Custom[0] = RGB(1, 1, 1);
    return seen;  // answers what the table held
  });
  TChooseColorDialog::TData data;
  data.Flags = CC_RGBINIT;
  // Two separate dialog objects, so the table has to live outside them; the first box's colour is
  // not checked.
  ASSERT_EQ(TChooseColorDialog(nullptr, data).Execute(), IDOK);
  ASSERT_EQ(TChooseColorDialog(nullptr, data).Execute(), IDOK);
  EXPECT_EQ(data.Color.GetValue(), RGB(1, 1, 1));  // the second box saw the first one's change
  TColor own[16];
  data.CustColors = own;
  own[0] = TColor(RGB(7, 7, 7));
  // With its own table the box answers RGB(7, 7, 7), and the answerer's write lands in own[0].
  ASSERT_EQ(TChooseColorDialog(nullptr, data).Execute(), IDOK);
  EXPECT_EQ(data.Color.GetValue(), RGB(7, 7, 7));
  EXPECT_EQ(own[0].GetValue(), RGB(1, 1, 1));
}
