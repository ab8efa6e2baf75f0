// Dialogs from templates: controls by id, notifications, radio groups,
// modal end codes and modeless closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/owl/applicat.h"
#include "platform/owl/dialog.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/framewin.h"
#include "platform/owl/widgets.h"
#include "platform/testing/testing.h"

namespace {

// DlgMissing gets no template, so Execute on it has to fail.
enum : int {
  DlgMain = 700,
  IdName = 701,
  IdValue = 702,
  IdModes = 710,
  IdSlow = 711,
  IdFast = 712,
  IdGo = 720,
  IdLabel = 730,
  DlgMissing = 799
};

// Both radios name IdModes, the group box they belong to. Two labels share the id -1, so they
// cannot be told apart by id.
void RegisterTemplate() {
  owl::RegisterDialog(DlgMain, {"設定",
                                "標準ゴシック",
                                9,
                                {
                                    {IdLabel, owl::Ctl::Static, "名前", 0, 0, 0},
                                    {-1, owl::Ctl::Static, "値", 0, 1, 0},
                                    {-1, owl::Ctl::Static, "単位", 0, 1, 2},
                                    {IdName, owl::Ctl::Edit, "robot", 0, 0, 1},
                                    {IdValue, owl::Ctl::Edit, "", 0, 1, 1},
                                    {IdModes, owl::Ctl::GroupBox, "速さ", 0, 2, 0, 1, 2},
                                    {IdSlow, owl::Ctl::Radio, "遅い", IdModes, 0, 0},
                                    {IdFast, owl::Ctl::Radio, "速い", IdModes, 0, 1},
                                    {IdGo, owl::Ctl::Button, "実行", 0, 3, 0},
                                    {IDOK, owl::Ctl::DefButton, "OK", 0, 4, 0},
                                    {IDCANCEL, owl::Ctl::Button, "キャンセル", 0, 4, 1},
                                }});
}

// Logs to the dialog's own list, held by reference, so group and button notifications come out in
// one sequence.
class Modes : public TGroupBox {
 public:
  Modes(TWindow* parent, std::vector<std::string>& log) : TGroupBox(parent, IdModes), log_(log) {}
  void SelectionChanged(int id) override { log_.push_back("group " + std::to_string(id)); }
  std::vector<std::string>& log_;
};

class Dialog : public TDialog {
 public:
  // The controls take ids from the template, and Create ties them to its items. IdGo and the
  // labels get no object here. modes comes before the radios because they are given it as their
  // group.
  explicit Dialog(TWindow* parent, Dialog** owner = nullptr) : TDialog(parent, DlgMain), owner_(owner) {
    name = new TEdit(this, IdName, 32);
    value = new TEdit(this, IdValue, 8);
    modes = new Modes(this, log);
    slow = new TRadioButton(this, IdSlow, modes);
    fast = new TRadioButton(this, IdFast, modes);
  }
  ~Dialog() override {
    // Covers a dialog deleted without EvClose; the comparison leaves alone a pointer that already
    // holds another dialog.
    if (owner_ && *owner_ == this) *owner_ = nullptr;
  }
  void EvClose() override {
    // The owner forgets the dialog before it closes.
    if (owner_) *owner_ = nullptr;
    TDialog::EvClose();
  }
  void BnGo() { log.push_back("go"); }
  void IdValueAny(UINT code) { log.push_back("value " + std::to_string(code)); }
  void SlowClicked() { log.push_back("slow"); }
  void SetupWindow() override {
    // The base class goes first, so that the edit already gives the template's text when it is
    // logged as "setup robot".
    TDialog::SetupWindow();
    log.push_back("setup " + name->GetText());
  }
  TEdit* name;
  TEdit* value;
  Modes* modes;
  TRadioButton* slow;
  TRadioButton* fast;
  std::vector<std::string> log;
  Dialog** owner_;
  DECLARE_RESPONSE_TABLE(Dialog);
};

// IdFast has no entry, so a click on it reaches the log through the group box alone. IdValue
// reports whatever its notification code is.
DEFINE_RESPONSE_TABLE1(Dialog, TDialog)
  EV_BN_CLICKED(IdGo, BnGo),
  EV_BN_CLICKED(IdSlow, SlowClicked),
  EV_CHILD_NOTIFY_ALL_CODES(IdValue, IdValueAny),
END_RESPONSE_TABLE;

template <typename W>
W* WidgetOfControl(TWindow* control) {
  // Null when the control's widget is of another class.
  return qobject_cast<W*>(owl::WidgetOf(control->HWindow));
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTemplate(); }
  // Scripts a failed test left unused could otherwise run in a later test's dialog.
  void TearDown() override { owl::ClearModalScripts(); }
};

TEST_F(Dialogs, TemplateControlsNotifyTheirHandlersById) {
  auto* d = new Dialog(nullptr);
  ASSERT_TRUE(d->Create());
  EXPECT_EQ(d->log, (std::vector<std::string>{"setup robot"}));
  EXPECT_STREQ(d->GetCaption(), "設定");
  EXPECT_TRUE(d->IsWindowVisible());
  // An item nobody bound gets a plain control all the same.
  ASSERT_TRUE(d->GetDlgItem(IdGo));
  char label[16];
  GetDlgItemText(d->HWindow, IdLabel, label, sizeof label);
  EXPECT_STREQ(label, "名前");
  std::vector<std::string> labels;  // items sharing an id each get a control
  // The cast holds because both -1 items are Static; IsWindow skips children without a window.
  for (TWindow* c : d->Children())
    if (c->GetId() == -1 && c->IsWindow()) labels.push_back(static_cast<TStatic*>(c)->GetText());
  EXPECT_EQ(labels, (std::vector<std::string>{"値", "単位"}));

  WidgetOfControl<QPushButton>(d->GetControl(IdGo))->click();
  QTest::keyClicks(WidgetOfControl<QLineEdit>(d->value), "12");
  EXPECT_TRUE(d->value->IsModified());
  EXPECT_EQ(d->value->GetText(), "12");
  EXPECT_EQ(d->value->GetWindowTextString(), "12");
  d->value->SetText("5");  // the program's text: no notification, flag kept
  d->value->ClearModify();
  EXPECT_FALSE(d->value->IsModified());
  // One "value 768" for each of the two typed characters; SetText adds none.
  EXPECT_EQ(d->log, (std::vector<std::string>{"setup robot", "go", "value 768", "value 768"}));
  delete d;
}

TEST_F(Dialogs, EditTextLimitAndLines) {
  auto* d = new Dialog(nullptr);
  auto* shown = new TEdit(d, IdLabel, 6);  // an edit over a static item only shows text
  ASSERT_TRUE(d->Create());
  shown->SetText("ラベル文字列");
  // Limit 6 leaves room for 5 characters and the terminator, counted in characters, not bytes, so
  // the sixth is cut.
  EXPECT_EQ(shown->GetText(), "ラベル文字");
  EXPECT_FALSE(shown->IsModified());
  EXPECT_TRUE(WidgetOfControl<QLineEdit>(shown)->isReadOnly());
  d->value->SetText("123456789012");
  EXPECT_EQ(d->value->GetText(), "1234567");  // limit 8 with the terminator
  QTest::keyClicks(WidgetOfControl<QLineEdit>(d->name), "xyz");
  EXPECT_EQ(d->name->GetText(), "robotxyz");
  char small[4];
  // Three characters and the terminator fill the 4 bytes; the answer counts the characters without
  // it.
  EXPECT_EQ(d->name->GetText(small, sizeof small), 3);
  EXPECT_STREQ(small, "rob");
  delete d;
}

TEST_F(Dialogs, ReadOnlyEditItemsRefuseTyping) {
  owl::DialogItem fixed{IdValue, owl::Ctl::Edit, "7", 0, 0, 0};
  fixed.Style = ES_READONLY;
  // Registered under 750, apart from the shared template. The second edit has no style set, which
  // shows that the flag holds per item.
  owl::RegisterDialog(DlgMain + 50, {"固定", "標準ゴシック", 9, {fixed, {IdName, owl::Ctl::Edit, "", 0, 1, 0}}});
  TDialog d(nullptr, DlgMain + 50);
  auto* value = new TEdit(&d, IdValue, 8);
  auto* name = new TEdit(&d, IdName, 8);
  ASSERT_TRUE(d.Create());
  EXPECT_TRUE(WidgetOfControl<QLineEdit>(value)->isReadOnly());
  EXPECT_FALSE(WidgetOfControl<QLineEdit>(name)->isReadOnly());
  QTest::keyClicks(WidgetOfControl<QLineEdit>(value), "12");
  EXPECT_EQ(value->GetText(), "7");
  EXPECT_FALSE(value->IsModified());
  value->SetText("8");  // the program still writes it
  EXPECT_EQ(value->GetText(), "8");
}

TEST_F(Dialogs, RadioButtonsExclusiveOnClicksOnly) {
  auto* d = new Dialog(nullptr);
  ASSERT_TRUE(d->Create());
  d->slow->Check();
  d->fast->Check();  // a program may check both
  EXPECT_EQ(d->slow->GetCheck(), BST_CHECKED);
  EXPECT_EQ(d->fast->GetCheck(), BST_CHECKED);
  EXPECT_TRUE(d->log.size() == 1);  // no notification for the program's checks

  WidgetOfControl<QRadioButton>(d->slow)->click();
  EXPECT_EQ(d->slow->GetCheck(), BST_CHECKED);
  EXPECT_EQ(d->fast->GetCheck(), BST_UNCHECKED);
  WidgetOfControl<QRadioButton>(d->slow)->click();  // clicking a checked one keeps it
  EXPECT_EQ(d->slow->GetCheck(), BST_CHECKED);
  WidgetOfControl<QRadioButton>(d->fast)->click();
  EXPECT_EQ(d->slow->GetCheck(), BST_UNCHECKED);
  // Three clicks: slow twice, each with group and button entries although the second changed
  // nothing, then fast with the group entry only.
  EXPECT_EQ(d->log, (std::vector<std::string>{"setup robot", "group 711", "slow", "group 711", "slow", "group 712"}));
  delete d;
}

TEST_F(Dialogs, ModalDialogEndsWithTheButtonsCode) {
  struct Case {
    // Runs inside Execute, through the script; code is what Execute must then answer.
    std::function<void(TWindow&)> act;
    int code;
    const char* name;
  } cases[] = {
      {[](TWindow& w) { WidgetOfControl<QPushButton>(static_cast<TDialog&>(w).GetControl(IDOK))->click(); }, IDOK,
       "ok button"},
      {[](TWindow& w) { WidgetOfControl<QPushButton>(static_cast<TDialog&>(w).GetControl(IDCANCEL))->click(); },
       IDCANCEL, "cancel button"},
      {[](TWindow& w) { QTest::keyClick(owl::WidgetOf(w.HWindow), Qt::Key_Escape); }, IDCANCEL, "escape"},
      {[](TWindow& w) { w.PostMessage(WM_CLOSE); }, IDCANCEL, "close box"},
      {[](TWindow& w) { static_cast<TDialog&>(w).CloseWindow(42); }, 42, "program"},
  };
  for (const Case& c : cases) {
    Dialog d(nullptr);
    std::string seen;
    // Pushed before Execute, which does not return until the dialog ends. The name read here shows
    // that setup was done by then.
    owl::PushModalScript([&](TWindow& w) {
      seen = static_cast<Dialog&>(w).name->GetText();
      c.act(w);
    });
    EXPECT_EQ(d.Execute(), c.code) << c.name;
    EXPECT_EQ(seen, "robot") << c.name;
    EXPECT_FALSE(d.IsWindow()) << c.name;
  }
  TDialog missing(nullptr, DlgMissing);
  EXPECT_EQ(missing.Execute(), -1);
}

// A modal dialog of a window inside the frame (a view's report, a text
// window's search box) takes typing, clicks and Escape; the frame stays
// enabled under it and takes its input again afterwards.
TEST_F(Dialogs, ModalDialogInsideTheFrameTakesKeysAndClicks) {
  TFrameWindow frame(nullptr, "frame");
  ASSERT_TRUE(frame.Create());
  frame.ShowWindow(SW_SHOWNORMAL);
  auto* child = new TWindow(&frame, "view");
  ASSERT_TRUE(child->Create());
  // An always-on-top window of the program (the start-up splash).
  TDialog splash(nullptr, DlgMain);
  ASSERT_TRUE(splash.Create());
  splash.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Dialog d(child);
  bool enabledInside = false;
  bool aboveAll = false;
  std::string typed;
  // Ends the loops if the dialog takes no input, so that the test fails instead of hanging; Fired
  // tells afterwards.
  robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
  owl::PushModalScript([&](TWindow& w) {
    auto& dlg = static_cast<Dialog&>(w);
    QWidget* self = owl::WidgetOf(dlg.HWindow);
    // States are noted here and checked after Execute, since they matter while the loop runs.
    enabledInside = self->isEnabled();
    // Staying above a topmost splash is checked by three things: the dialog's own topmost flag,
    // its being the active modal widget, and the splash being disabled.
    aboveAll = self->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
               QApplication::activeModalWidget() == self && !splash.IsWindowEnabled();
    QLineEdit* name = WidgetOfControl<QLineEdit>(dlg.name);
    QTest::mouseClick(name, Qt::LeftButton);
    // The click sets the caret where it hits; End moves it behind "robot" so that "xyz" is
    // appended.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, "xyz");
    typed = dlg.name->GetText();
    QTest::mouseClick(WidgetOfControl<QPushButton>(dlg.GetControl(IdGo)), Qt::LeftButton);
    // Sent to the edit, so Escape has to travel up to the dialog to end it.
    QTest::keyClick(name, Qt::Key_Escape);
  });
  EXPECT_EQ(d.Execute(), IDCANCEL);
  EXPECT_FALSE(dog.Fired());
  EXPECT_TRUE(enabledInside);
  EXPECT_TRUE(aboveAll);
  EXPECT_TRUE(splash.IsWindowEnabled());
  EXPECT_EQ(typed, "robotxyz");
  EXPECT_EQ(d.log, (std::vector<std::string>{"setup robot", "go"}));
  EXPECT_TRUE(frame.IsWindowEnabled());
  EXPECT_TRUE(owl::WidgetOf(frame.HWindow)->isEnabled());
  EXPECT_EQ(owl::WidgetOf(frame.HWindow)->windowModality(), Qt::NonModal);
}

// A dialog opened from inside another modal dialog: whichever ends first,
// each Execute answers its own code and no loop is left running.
TEST_F(Dialogs, NestedModalDialogsEndInEitherOrderWithTheirOwnCodes) {
  for (bool outerFirst : {true, false}) {
    Dialog outer(nullptr);
    int innerCode = 0;
    robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
    owl::PushModalScript([&](TWindow&) {
      Dialog inner(&outer);
      // Queued from inside the first script for the inner dialog, whose Execute comes next.
      owl::PushModalScript([&](TWindow&) {
        // The outer loop lies below the inner one on the call stack, so outer.Execute can return
        // only after inner.Execute; code 11 has to be kept until then, and 22 must not replace it.
        if (outerFirst) outer.CloseWindow(11);
        inner.CloseWindow(22);
        if (!outerFirst) outer.CloseWindow(11);
      });
      innerCode = inner.Execute();
    });
    EXPECT_EQ(outer.Execute(), 11) << outerFirst;
    EXPECT_EQ(innerCode, 22) << outerFirst;
    EXPECT_FALSE(dog.Fired()) << outerFirst;
    EXPECT_EQ(owl::ModalLoopDepth(), 0) << outerFirst;
  }
}

TEST_F(Dialogs, ModelessDialogClosesByCloseMessageAndOwnerForgetsIt) {
  Dialog* held = nullptr;
  // The dialog gets the address of held, which its EvClose sets to null.
  held = new Dialog(nullptr, &held);
  ASSERT_TRUE(held->Create());
  // Kept now, because held is null once the close is handled.
  HWND h = held->HWindow;
  ::PostMessage(h, WM_CLOSE, 0, 0);
  platform::ProcessPendingMessages();
  EXPECT_EQ(held, nullptr);
  EXPECT_FALSE(IsWindow(h));
  // held no longer leads to the dialog, so the test cannot delete it itself.
  owl::DeleteCondemned();
}

TEST_F(Dialogs, ModalLoopWithoutScriptEndsOnHeadlessRun) {
  int unscripted = 0;
  // No script is pushed, so the loop asks this handler once and ends with IDCANCEL.
  owl::SetUnscriptedModalHandler([&](TWindow*) { ++unscripted; });
  Dialog d(nullptr);
  EXPECT_EQ(d.Execute(), IDCANCEL);
  EXPECT_EQ(unscripted, 1);
  // The handler refers to a local of this test, and TearDown does not remove it.
  owl::SetUnscriptedModalHandler(nullptr);
}

}  // namespace
