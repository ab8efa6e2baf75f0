/*
 * Builds dialogs from resource templates as Qt windows and runs them modally or modelessly. Create
 * makes the host window, has Build fill it with controls, then sends WM_INITDIALOG, which leads to
 * SetupWindow once the controls exist. Execute sets modal_ before it calls Create, then shows the
 * window and runs the modal loop. User actions on the host come back as window messages, whose
 * handlers end in Destroy or ShutDownWindow. The fields modal_, ending_ and result_ carry a modal
 * dialog's outcome from Destroy back to Execute.
 */
#include "platform/owl/dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>
#include <map>

#include "platform/owl/applicat.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/framewin.h"
#include "platform/owl/scene.h"
#include "platform/owl/widgets.h"
#include "platform/window/host.h"
#include "platform/window/placement.h"

namespace owl {

namespace {

// Turns Qt's own ways of closing a dialog into messages, so the TDialog handlers decide whether it
// ends and with what result; QDialog's default accept and reject would hide it at once.
class DialogHost : public QDialog {
 public:
  DialogHost(HWND hwnd, QWidget* parent) : QDialog(parent), hwnd_(hwnd) {}

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        platform::DeliverHostEvent(hwnd_, this, e);
        break;
      default:
        break;
    }
    return QDialog::event(e);
  }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    ::SendMessage(hwnd_, WM_CLOSE, 0, 0);
  }
  // Escape (and Enter without a default button) come as the buttons' ids.
  void reject() override { ::SendMessage(hwnd_, WM_COMMAND, IDCANCEL, 0); }
  void accept() override { ::SendMessage(hwnd_, WM_COMMAND, IDOK, 0); }

 private:
  HWND hwnd_;
};

// A dialog larger than the screen's free area (FreeArea) shows its
// controls in a pane that scrolls, as large as the area lets it be.
void FitOnScreen(HWND hwnd, QDialog* host, QGridLayout* grid) {
  // The frame's margins come off the free area because the host's width and height do not include
  // the frame.
  const TRect area = FreeArea(hwnd);
  const QSize free = QSize(area.Width(), area.Height()).shrunkBy(platform::FrameMargins(host));
  if (host->width() <= free.width() && host->height() <= free.height()) return;
  auto* inner = new QWidget;
  auto* innerGrid = new QGridLayout(inner);
  innerGrid->setContentsMargins(grid->contentsMargins());
  innerGrid->setHorizontalSpacing(grid->horizontalSpacing());
  innerGrid->setVerticalSpacing(grid->verticalSpacing());
  while (grid->count() > 0) {
    int row = 0, col = 0, rows = 1, cols = 1;
    grid->getItemPosition(0, &row, &col, &rows, &cols);
    QLayoutItem* item = grid->takeAt(0);
    if (QWidget* w = item->widget()) {
      innerGrid->addWidget(w, row, col, rows, cols);
      // addWidget wrapped the widget in a new layout item, so the old wrapper is deleted; the
      // widget itself lives on under inner. Nested boxes keep their own grids and move along with
      // them.
      delete item;
    } else {
      innerGrid->addItem(item, row, col, rows, cols);
    }
  }
  // A widget can have only one layout, so the old grid must go before the column is installed. The
  // caller's pointer to it is dead afterwards.
  delete grid;
  // The grid held the dialog at least as large as its controls.
  host->setMinimumSize(0, 0);
  auto* pane = new QScrollArea;
  pane->setFrameShape(QFrame::NoFrame);
  pane->setWidget(inner);
  auto* column = new QVBoxLayout(host);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(pane);
  QSize size = inner->sizeHint();
  // A scroll bar takes room from the other direction. With 800x600 free and controls of 500x900,
  // the height overflows, so the width grows by the vertical bar's width and the height is then
  // cut to 600.
  if (size.width() > free.width()) size.rheight() += pane->horizontalScrollBar()->sizeHint().height();
  if (size.height() > free.height()) size.rwidth() += pane->verticalScrollBar()->sizeHint().width();
  host->resize(size.boundedTo(free));
}

}  // namespace

void StandAboveAll(QWidget* window) {
  // Call this before show(): modality takes effect only when a window is shown, and changing a
  // window flag hides a visible one.
  window->setWindowModality(Qt::ApplicationModal);
  window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

}  // namespace owl

DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
  EV_WM_INITDIALOG,
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
END_RESPONSE_TABLE;

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module) : TWindow(parent, nullptr, module), resId_(resId) {
  // A parent creating its children must not open the dialog; it appears only through Create or
  // Execute.
  DisableAutoCreate();
  Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  if (const owl::DialogTemplate* t = GetTemplate()) {
    title_ = t->Caption;
    if (t->Style) Attr.Style = t->Style;
  }
}

TDialog::~TDialog() = default;

QWidget* TDialog::MakeHost(QWidget* parent) {
  auto* d = new owl::DialogHost(Handle(), parent ? parent->window() : nullptr);
  d->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  return d;
}

// Finds a child object bound to the id that has no window yet. Since Build creates each control
// before the next lookup, a second item with the same id passes over the first one's object and
// gets the next, or null.
TControl* TDialog::Unbuilt(int id) const {
  // Labels often share one id: each item takes a control of its own.
  for (TWindow* c : Children())
    if (auto* control = dynamic_cast<TControl*>(c); control && control->GetId() == id && !control->HWindow)
      return control;
  return nullptr;
}

bool TDialog::Build() {
  const owl::DialogTemplate* t = GetTemplate();
  auto* host = qobject_cast<QDialog*>(owl::WidgetOf(HWindow));
  if (!t || !host) return false;
  host->setFont(owl::TemplateFont(t->Font, t->PointSize));
  std::map<int, QGridLayout*> grids;
  grids[0] = new QGridLayout(host);
  // Group boxes first, so their items find their grid; a box may sit in
  // another box.
  std::function<QGridLayout*(int)> gridOf = [&](int group) -> QGridLayout* {
    // Group is the id of the enclosing box. Group 0 and ids without a grid lead to the dialog's
    // own grid.
    auto it = grids.find(group);
    return it == grids.end() ? grids[0] : it->second;
  };
  auto place = [&](TControl* c, const owl::DialogItem& item) {
    if (!c->HWindow) c->Create();
    QWidget* w = owl::WidgetOf(c->HWindow);
    if (!w) return;
    if (item.Chars > 0) owl::SetWidthInChars(w, item.Chars);
    gridOf(item.Group)->addWidget(w, item.Row, item.Col, item.RowSpan, item.ColSpan);
    w->show();
  };
  std::vector<const owl::DialogItem*> boxes, others;
  for (const owl::DialogItem& item : t->Items)
    (item.Kind == owl::Ctl::GroupBox || item.Kind == owl::Ctl::Shade ? boxes : others).push_back(&item);
  // A box placed inside another box needs the outer one first.
  std::vector<const owl::DialogItem*> ordered;
  while (!boxes.empty()) {
    size_t before = boxes.size();
    for (auto it = boxes.begin(); it != boxes.end();) {
      // A box waits only while its outer box is still pending. If box 20 lies in box 10 but is
      // listed first, the first pass skips 20 and places 10, and the second pass finds grid 10 and
      // places 20.
      bool ready = (*it)->Group == 0 || grids.count((*it)->Group) ||
                   std::none_of(boxes.begin(), boxes.end(), [&](auto* b) { return b->Id == (*it)->Group; });
      if (!ready) {
        ++it;
        continue;
      }
      const owl::DialogItem& item = **it;
      TControl* c = Unbuilt(item.Id);
      if (!c) c = owl::MakeControl(this, item);
      else c->SetItem(item);
      place(c, item);
      if (QWidget* w = owl::WidgetOf(c->HWindow)) grids[item.Id] = new QGridLayout(w);
      it = boxes.erase(it);
    }
    if (boxes.size() == before) break;  // a cycle of boxes: the rest sit in the dialog
  }
  for (const owl::DialogItem* item : others) {
    TControl* c = Unbuilt(item->Id);
    if (!c) c = owl::MakeControl(this, *item);
    else c->SetItem(*item);
    place(c, *item);
  }
  // FitOnScreen compares the host's current size, so the host must first take the size its
  // controls ask for.
  host->adjustSize();
  owl::FitOnScreen(HWindow, host, grids[0]);
  platform::FitTitle(host);
  ClientResized(host->width(), host->height());
  return true;
}

bool TDialog::Create() {
  if (HWindow) return true;
  if (!GetTemplate()) return false;
  CreateParams p;
  p.parent = GetParentH();
  p.caption = title_;
  if (!CreateHandle(p)) return false;
  // Build looks up the host through HWindow, so it is set before the call.
  HWindow = Handle();
  HWND self = HWindow;
  if (!Build()) {
    Destroy(IDCANCEL);
    return false;
  }
  // The window system adds the frame when the window exists there: made
  // now, the placement in set-up works with the size the user will see.
  if (QWidget* w = owl::WidgetOf(HWindow); w && w->isWindow()) w->winId();
  // The dialog's own children made in code (not template items).
  for (TWindow* c : std::vector<TWindow*>(Children()))
    if (!c->HWindow && c->IsAutoCreate()) c->Create();
  SendMessage(WM_INITDIALOG, 0, 0);
  // Set-up code may have destroyed the dialog; the local copy of the handle can still be tested
  // then.
  if (!::IsWindow(self)) return false;
  // A modal dialog stays hidden here, as Execute shows it after setting its modality and flags.
  if (!modal_ && (Attr.Style & WS_VISIBLE)) ShowWindow(SW_SHOWNORMAL);
  return true;
}

// Returns the value the dialog was ended with, or -1 if it could not be created.
int TDialog::Execute() {
  modal_ = true;
  ending_ = false;
  result_ = IDCANCEL;
  if (!Create()) {
    modal_ = false;
    return -1;
  }
  if (QWidget* w = owl::WidgetOf(HWindow)) {
    owl::StandAboveAll(w);
    w->show();
  }
  int r = owl::RunModalLoop(this);
  // If Destroy ended the dialog, result_ already holds its value; otherwise the loop stopped for
  // another reason and its own return value counts.
  if (!ending_) result_ = r;
  // Calls the base version directly, because TDialog::Destroy would only end the loop again if
  // ending_ were still false.
  if (HWindow) TWindow::Destroy(result_);
  modal_ = false;
  return result_;
}

bool TDialog::DialogFunction(UINT, WPARAM, LPARAM) { return false; }

bool TDialog::EvInitDialog(HWND) {
  SetupWindow();
  return true;
}

void TDialog::SetupWindow() { TWindow::SetupWindow(); }

void TDialog::CloseWindow(int retValue) {
  if (!CanClose()) return;
  if (modal_)
    Destroy(retValue);
  else
    ShutDownWindow(retValue);
}

// Works in two stages for a modal dialog: the first call records the result, hides the window and
// ends the loop, leaving the window itself for Execute to destroy. Modeless dialogs, and calls
// made once ending_ is set, go straight to the base class.
void TDialog::Destroy(int retValue) {
  if (modal_ && !ending_) {
    ending_ = true;
    result_ = retValue;
    if (QWidget* w = owl::WidgetOf(HWindow)) w->hide();
    owl::EndModalLoop(this, retValue);
    return;
  }
  TWindow::Destroy(retValue);
}

void TDialog::EvClose() { CloseWindow(IDCANCEL); }

void TDialog::CmOk() { CloseWindow(IDOK); }

// Unlike EvClose, which passes through CloseWindow, this does not ask CanClose first, so Cancel is
// not held up by input that fails its check.
void TDialog::CmCancel() {
  if (modal_)
    Destroy(IDCANCEL);
  else
    ShutDownWindow(IDCANCEL);
}

bool TDialog::PreProcessMsg(MSG&) { return false; }

const char* TDialog::GetClassName() { return "#32770"; }

// Also gives null when the child with this id is not a TControl.
TControl* TDialog::GetControl(int id) const { return dynamic_cast<TControl*>(ChildWithId(id)); }
