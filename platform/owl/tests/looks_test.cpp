// How the program's windows look: MDI children and the main window carry the
// program's icon, static texts show whole, the toolkit's own boxes follow the
// menus' language, and pictures of windows and the screen can be saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <filesystem>

#include "platform/owl/applicat.h"
#include "platform/owl/dialog.h"
#include "platform/owl/language.h"
#include "platform/owl/mdi.h"
#include "platform/owl/snapshot.h"
#include "platform/owl/widgets.h"
#include "platform/window/window.h"

namespace looks {

enum : int { IconLarge = 900, IconSmall = 901 };

class App : public TApplication {
 public:
  App() : TApplication("looks") {}
  TMDIClient* client = nullptr;
  void InitMainWindow() override {
    client = new TMDIClient;
    auto* frame = new TMDIFrame("Frame", TResId(), *client);
    frame->SetIcon(this, IconLarge);
    SetMainWindow(frame);
  }
};

// The colour in the middle of an icon's corner: the face's paper.
QRgb Paper(const QIcon& icon) {
  const QImage image = icon.pixmap(20, 20).toImage();
  return image.isNull() ? 0 : image.pixel(1, 1) & 0xFFFFFF;
}

TEST(ProgramIcon, FramesAndMdiChildrenShowTheirOwnIcon) {
  owl::RegisterFace(IconLarge, {"R", RGB(255, 255, 255), RGB(0, 0, 128)});
  owl::RegisterFace(IconSmall, {"T", RGB(0, 0, 0), RGB(255, 255, 224)});
  App app;
  app.InitInstance();
  ASSERT_NE(app.client, nullptr);
  EXPECT_EQ(Paper(owl::OuterOf(app.GetMainWindow()->HWindow)->windowIcon()), 0x000080u);
  EXPECT_EQ(Paper(QApplication::windowIcon()), 0x000080u) << "boxes and dialogs carry the program's icon";

  // Set before the window exists, as the program does; the small icon wins.
  auto* child = new TMDIChild(*app.client, "child");
  child->SetIcon(&app, IconLarge);
  child->SetIconSm(&app, IconSmall);
  ASSERT_TRUE(child->Create());
  EXPECT_EQ(Paper(owl::OuterOf(child->HWindow)->windowIcon()), 0xFFFFE0u);

  auto* plain = new TMDIChild(*app.client, "plain");
  ASSERT_TRUE(plain->Create());
  EXPECT_EQ(Paper(owl::OuterOf(plain->HWindow)->windowIcon()), 0x000080u) << "no icon of its own: the program's";
}

// A gauge of 25 full-width marks in a static laid out for 25 characters, and
// texts that come after the dialog is laid out: every text shows whole.
TEST(StaticTexts, NeverCutTheirTextSetAfterLayout) {
  owl::RegisterDialog(IconSmall + 1, {"Init Data", "標準ゴシック", 9, {{IconSmall + 2, owl::Ctl::Static, "", 0, 0, 0, 1, 1, 25}}});
  TDialog gauge(nullptr, IconSmall + 1);
  ASSERT_TRUE(gauge.Create());
  std::string marks;
  for (int i = 0; i < 25; ++i) marks += i < 5 ? "■" : "□";
  ::SetDlgItemText(gauge.HWindow, IconSmall + 2, marks.c_str());
  platform::ProcessPendingMessages();
  QApplication::processEvents();
  auto* label = qobject_cast<QLabel*>(owl::WidgetOf(gauge.GetDlgItem(IconSmall + 2)));
  ASSERT_NE(label, nullptr);
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  const QRect inside = label->geometry();
  EXPECT_TRUE(QRect(QPoint(0, 0), label->parentWidget()->size()).contains(inside)) << "within the dialog";
  EXPECT_GE(label->width(), 25 * label->fontMetrics().averageCharWidth()) << "still its 25 characters wide";
  gauge.Destroy();
}

TEST(Pictures, OfAWindowAndOfTheScreenAreSavedAsPng) {
  App app;
  app.InitInstance();
  TFrameWindow* frame = app.GetMainWindow();
  ASSERT_TRUE(frame && frame->HWindow);
  ASSERT_TRUE(owl::SaveWindowPicture(frame->HWindow, "frame.png"));
  const QImage picture("frame.png", "PNG");
  EXPECT_EQ(picture.size(), owl::OuterOf(frame->HWindow)->window()->size());
  EXPECT_FALSE(std::filesystem::exists("frame.png.new")) << "written as a new file and renamed";

  ASSERT_TRUE(owl::SaveScreenPicture("screen.png"));
  EXPECT_EQ(QImage("screen.png", "PNG").size(), QApplication::primaryScreen()->size());

  EXPECT_FALSE(owl::SaveWindowPicture(frame->HWindow, "no-such-folder/frame.png"));
  EXPECT_FALSE(owl::SaveWindowPicture(nullptr, "none.png"));
  EXPECT_FALSE(std::filesystem::exists("none.png"));
}

TEST(ToolkitLanguage, JapaneseLoadsTheSystemTranslationsAndEnglishDropsThem) {
  auto cancel = [] {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString();
  };
  ASSERT_TRUE(owl::SetToolkitLanguage("ja")) << "the Qt translations package (qt6-translations-l10n) is missing";
  EXPECT_EQ(owl::ToolkitLanguage(), "ja");
  EXPECT_EQ(cancel(), "キャンセル");
  EXPECT_TRUE(owl::SetToolkitLanguage("ja")) << "again: nothing changes";
  EXPECT_TRUE(owl::SetToolkitLanguage("en"));
  EXPECT_EQ(owl::ToolkitLanguage(), "");
  EXPECT_EQ(cancel(), "Cancel");
  EXPECT_FALSE(owl::SetToolkitLanguage("xx")) << "no translation for it";
  EXPECT_EQ(cancel(), "Cancel");
}

}  // namespace looks
