/*
 * Answers message boxes in one of three ways: through an installed answerer, as a Qt box with its
 * own event loop, or with the default button when there is no display. MessageBoxEx makes that
 * choice, and the other MessageBox calls forward to it. The button list of a style is the shared
 * base: the default answer, the check of an answer and the Qt box all read it. Boxes can nest, so
 * the open count and the stack of shown boxes are kept in step around each modal loop.
 */
#include "platform/base/msgbox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/base/titlebar.h"

namespace platform {

namespace {

BoxAnswerer& Answerer() {
  static BoxAnswerer answerer;
  return answerer;
}

BoxParentResolver parentResolver = nullptr;
// Counts MessageBoxEx calls in progress, however they are answered; a box shown directly by
// ShowBoxAndClick is not counted.
int openBoxes = 0;

// The order matters: DefaultBoxAnswer uses the style's default-button number as an index into this
// list.
std::vector<int> Buttons(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

// The cast also fails for a plain QCoreApplication, which cannot show widgets. The two platform
// names excluded have no screen on which a user could answer.
bool CanShowInteractive() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return false;
  const QString name = QGuiApplication::platformName();
  return name != "offscreen" && name != "minimal";
}

const char* ButtonText(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "キャンセル";
    case IDABORT: return "中止(&A)";
    case IDRETRY: return "再試行(&R)";
    case IDIGNORE: return "無視(&I)";
    case IDYES: return "はい(&Y)";
    case IDNO: return "いいえ(&N)";
  }
  return "?";
}

// The boxes shown now, innermost last.
std::vector<QMessageBox*>& Shown() {
  static std::vector<QMessageBox*> shown;
  return shown;
}

// Clicks the button of `answer` once the box is the innermost one and its
// loop has delivered everything that waited: a user reads before clicking.
void ClickWhenIdle(QMessageBox& mb, QPushButton* button) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  // Shared with the lambda because the connection it must cut exists only after connect() has
  // returned.
  auto idle = std::make_shared<QMetaObject::Connection>();
  *idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &mb, [&mb, button, idle] {
    // The dispatcher serves nested loops too, so the signal also comes while another box lies on
    // top; the click then waits for a later one.
    if (Shown().empty() || Shown().back() != &mb || !mb.isVisible()) return;
    QObject::disconnect(*idle);
    // The click runs from the event loop, not inside the dispatcher's signal. With the button as
    // context it is dropped if the button is gone by then.
    QTimer::singleShot(0, button, [button] { button->click(); });
  });
}

// answer: the button a test clicks (0: the user's own).
int ShowQtBox(const BoxRecord& box, int answer = 0) {
  QWidget* owner = parentResolver ? static_cast<QWidget*>(parentResolver(box.parent)) : nullptr;
  QMessageBox mb(owner);
  mb.setWindowTitle(QString::fromUtf8(box.caption.c_str()));
  mb.setText(QString::fromUtf8(box.text.c_str()));
  // The box takes the width of its text; a longer caption widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(mb.layout())) {
    const QMargins m = grid->contentsMargins();
    // The spacer sits inside the grid's margins, so they come off: a title bar of 400 with margins
    // of 10 on each side needs a spacer of 380.
    const int width = TitleBarWidth(mb.windowTitle()) - m.left() - m.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  switch (box.style & MB_ICONMASK) {
    case MB_ICONHAND: mb.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: mb.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: mb.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: mb.setIcon(QMessageBox::Information); break;
    default: break;
  }
  // A box is modal to the whole program and stays above all its windows:
  // the always-on-top splash and the modeless tool dialogs would hide it.
  mb.setWindowModality(Qt::ApplicationModal);
  mb.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  std::vector<int> ids = Buttons(box.style);
  std::vector<QPushButton*> buttons;
  // With one role for all buttons, Qt has no reason to reorder them by meaning, but it also cannot
  // tell which one is Cancel, so the Escape button is set by hand below.
  for (int id : ids) buttons.push_back(mb.addButton(QString::fromUtf8(ButtonText(id)), QMessageBox::ActionRole));
  int def = DefaultBoxAnswer(box.style);
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == def) mb.setDefaultButton(buttons[i]);
  // Escape answers Cancel where the box has it, otherwise the only button.
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == IDCANCEL || ids.size() == 1) mb.setEscapeButton(buttons[i]);
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == answer) ClickWhenIdle(mb, buttons[i]);
  // Pushed before exec(), because ClickWhenIdle clicks only for the box at the back. The pointer
  // is to a local and must be popped before this function returns.
  Shown().push_back(&mb);
  mb.exec();
  Shown().pop_back();
  for (size_t i = 0; i < ids.size(); ++i)
    if (mb.clickedButton() == buttons[i]) return ids[i];
  // No button was clicked, as after reject() from EndShownBoxes: a single button is taken as the
  // answer, otherwise IDCANCEL, even for MB_YESNO, which has no such button.
  return ids.size() == 1 ? ids[0] : IDCANCEL;
}

}  // namespace

int DefaultBoxAnswer(UINT style) {
  std::vector<int> ids = Buttons(style);
  // MB_YESNO with MB_DEFBUTTON2 (0x100) gives index 1, so IDNO. With MB_DEFBUTTON3 the index 2 is
  // past the end and falls back to IDYES.
  size_t which = (style & MB_DEFMASK) >> 8;
  if (which >= ids.size()) which = 0;
  return ids[which];
}

bool BoxOffers(UINT style, int answer) {
  for (int id : Buttons(style))
    if (id == answer) return true;
  return false;
}

BoxAnswerer SetBoxAnswerer(BoxAnswerer answerer) {
  BoxAnswerer old = std::move(Answerer());
  Answerer() = std::move(answerer);
  return old;
}

void SetBoxParentResolver(BoxParentResolver resolver) { parentResolver = resolver; }

int OpenBoxCount() { return openBoxes; }

int ShowBoxAndClick(const BoxRecord& box, int answer) { return ShowQtBox(box, answer); }

void EndShownBoxes() {
  // Walks a copy, since the list shrinks as the boxes' loops return.
  for (QMessageBox* mb : std::vector<QMessageBox*>(Shown())) mb->reject();
}

ScriptedAnswerer::ScriptedAnswerer() {
  // The lambda holds this object's address, which is why the class cannot be copied. Nested
  // answerers must be destroyed in reverse order, or a destroyed one would be installed again.
  previous_ = SetBoxAnswerer([this](const BoxRecord& box) { return Answer(box); });
}

ScriptedAnswerer::~ScriptedAnswerer() { SetBoxAnswerer(std::move(previous_)); }

void ScriptedAnswerer::Push(int answer) { answers_.push_back(answer); }

int ScriptedAnswerer::Answer(const BoxRecord& box) {
  boxes_.push_back(box);
  if (!answers_.empty()) {
    int a = answers_.front();
    // Taken off the queue before the box is shown, so a box opened from its loop gets the next
    // answer and not this one again.
    answers_.pop_front();
    if (!show) return a;
    // A button the box does not have could never be clicked, and its loop would go on waiting; the
    // default button is clicked instead. Without a show function the queued answer is returned
    // unchecked.
    if (!BoxOffers(box.style, a)) {
      if (onUnexpected) onUnexpected(box);
      a = DefaultBoxAnswer(box.style);
    }
    return show(box, a);
  }
  if (!allowUnscripted_ && onUnexpected) onUnexpected(box);
  return DefaultBoxAnswer(box.style);
}

}  // namespace platform

int MessageBoxEx(HWND parent, const char* text, const char* caption, UINT type, WORD) {
  platform::BoxRecord box{parent, caption ? caption : "Error", text ? text : "", type};
  // Raised before the box is answered, so code run by its modal loop already sees it as open.
  ++platform::openBoxes;
  int answer;
  if (platform::Answerer()) {
    answer = platform::Answerer()(box);
  } else if (platform::CanShowInteractive()) {
    answer = platform::ShowQtBox(box);
  } else {
    answer = platform::DefaultBoxAnswer(type);
    std::fprintf(stderr, "[%s] %s\n", box.caption.c_str(), box.text.c_str());
  }
  --platform::openBoxes;
  return answer;
}

int MessageBoxExA(HWND parent, const char* text, const char* caption, UINT type, WORD language) {
  return MessageBoxEx(parent, text, caption, type, language);
}
int MessageBox(HWND parent, const char* text, const char* caption, UINT type) {
  return MessageBoxEx(parent, text, caption, type, 0);
}
int MessageBoxA(HWND parent, const char* text, const char* caption, UINT type) {
  return MessageBoxEx(parent, text, caption, type, 0);
}

BOOL MessageBeep(UINT) {
  if (platform::CanShowInteractive()) QApplication::beep();
  return TRUE;
}
