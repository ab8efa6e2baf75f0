/*
 * Turns lists of gadget objects into Qt widgets on a tool bar or status bar and keeps the two in
 * step. SetupWindow calls BuildAll, which has each gadget Build its widget; an Insert into an
 * existing window rebuilds them all. A button's state lives in the gadget and Sync copies it to
 * the widget, so it survives a rebuild. Clicks pass through Activate to the parent window, and
 * enabler answers come back through CommandEnable.
 */
#include "platform/owl/gadgets.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "platform/owl/framewin.h"
#include "platform/owl/widgets.h"
#include "platform/window/host.h"

void TGadget::SetEnabled(bool enabled) {
  Enabled = enabled;
  if (Widget) Widget->setEnabled(enabled);
}

void TSeparatorGadget::Build(QWidget* bar) {
  auto* spacer = new QWidget(bar);
  spacer->setFixedSize(Size, 1);
  Widget = spacer;
  if (auto* tb = qobject_cast<QToolBar*>(bar)) tb->addWidget(spacer);
}

TTextGadget::TTextGadget(int id, TBorderStyle style, TAlign align, unsigned numChars, const char* text)
    : TGadget(id, style), Align(align), NumChars(numChars), Text(text ? text : "") {}

void TTextGadget::SetText(const char* text) {
  Text = text ? text : "";
  if (auto* l = qobject_cast<QLabel*>(Widget)) {
    l->setText(QString::fromStdString(Text));
    FitText(l);
  }
}

void TTextGadget::FitText(QLabel* label) const {
  // Wide (Japanese) characters take more than the average width: the text
  // is never cut.
  const int chars = static_cast<int>(NumChars) * label->fontMetrics().averageCharWidth();
  const int text = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() +
                   label->fontMetrics().averageCharWidth();
  // With NumChars 4, an average width of 7, a text 30 wide and a frame of 1, chars is 28 and text
  // is 30 + 2 + 7 = 39, so 39 wins.
  label->setMinimumWidth(std::max(chars, text));
}

void TTextGadget::Build(QWidget* bar) {
  auto* label = new QLabel(QString::fromStdString(Text), bar);
  const Qt::Alignment across = Align == Left ? Qt::AlignLeft : Align == Center ? Qt::AlignHCenter : Qt::AlignRight;
  label->setAlignment(across | Qt::AlignVCenter);
  if (BorderStyle == Recessed) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (BorderStyle == Raised) label->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Comes after setFrameStyle, since the frame's width counts in the fit.
  FitText(label);
  Widget = label;
  if (auto* tb = qobject_cast<QToolBar*>(bar))
    tb->addWidget(label);
  else if (auto* sb = qobject_cast<QStatusBar*>(bar))
    sb->addPermanentWidget(label);
}

TButtonGadget::TButtonGadget(TResId bmpResId, int id, TType type, bool enabled, TState state, bool repeat)
    : TGadget(id, Raised), ResId(bmpResId), Type(type), State(state), Repeat(repeat) {
  Enabled = enabled;
}

void TButtonGadget::Build(QWidget* bar) {
  auto* b = new QToolButton(bar);
  b->setIcon(owl::FaceIcon(ResId));
  b->setAutoRaise(true);
  b->setCheckable(Type != Command);
  b->setAutoRepeat(Repeat);
  if (const std::string* hint = owl::FindString(static_cast<UINT>(Id)))
    b->setToolTip(QString::fromStdString(*hint));
  QObject::connect(b, &QToolButton::clicked, b, [this] { Activate(); });
  Widget = b;
  if (auto* tb = qobject_cast<QToolBar*>(bar)) tb->addWidget(b);
  // Sync works on Widget, so that must be set first; this gives a rebuilt button its kept state.
  Sync();
}

void TButtonGadget::Sync() {
  if (auto* b = qobject_cast<QToolButton*>(Widget)) {
    // The enablers run at every idle moment: a button repaints only when
    // what it shows changes, or the program never rests.
    const bool checkable = Type != Command || State == Down;
    // Read before setCheckable, which clears the check: a Command button going from Down to Up is
    // still checked here but no longer checkable, so released is true.
    const bool released = b->isChecked() && !checkable;
    b->setEnabled(Enabled);
    b->setCheckable(checkable);
    // Qt ignores setChecked on a button that is not checkable, so setCheckable comes first.
    // Indeterminate shows as not pressed.
    b->setChecked(State == Down);
    // Turning checkable off clears the check without a repaint: without one
    // the button looks pressed until the mouse passes over it.
    if (released) b->update();
  }
}

void TButtonGadget::SetButtonState(TState state) {
  State = state;
  Sync();
}

void TButtonGadget::SetEnabled(bool enabled) {
  Enabled = enabled;
  Sync();
}

void TButtonGadget::CommandEnable() {
  TFrameWindow* frame = Window ? Window->GetFrame() : nullptr;
  if (!frame) return;
  TCommandEnabler ce(static_cast<UINT>(Id), Window->HWindow);
  frame->RouteCommandEnable(ce);
  // Both answers are optional: what the enabler leaves unset keeps its previous value.
  if (ce.Enabled) Enabled = *ce.Enabled;
  if (ce.Check) State = *ce.Check == TCommandEnabler::Checked ? Down : *ce.Check == TCommandEnabler::Unchecked ? Up : Indeterminate;
  Sync();
}

void TButtonGadget::Activate() {
  if (!Enabled) return;
  if (Type == Exclusive && Window) {
    // The exclusive group: the neighbouring exclusive buttons up to a
    // separator or another kind of gadget.
    const auto& all = Window->Gadgets();
    size_t me = 0;
    while (me < all.size() && all[me].get() != this) ++me;
    // Answers whether gadget i belongs to the group, which is what stops the loops below. With
    // exclusive buttons at 0, 1 and 3, a separator at 2 and a click on 1, the first loop stops at
    // 2, the second releases 0, and 3 keeps its state.
    auto release = [&](size_t i) {
      auto* b = dynamic_cast<TButtonGadget*>(all[i].get());
      if (!b || b->Type != Exclusive) return false;
      if (b != this) b->SetButtonState(Up);
      return true;
    };
    for (size_t i = me; i < all.size() && release(i); ++i) {
    }
    for (size_t i = me; i-- > 0 && release(i);) {
    }
    SetButtonState(Down);
  } else if (Type == NonExclusive) {
    SetButtonState(State == Down ? Up : Down);
  } else {
    // Qt toggles a checkable button before clicked arrives, so a Command button shown Down needs
    // its own state put back.
    Sync();
  }
  if (Window) {
    HWND target = Window->Parent ? Window->Parent->HWindow : nullptr;
    // SendMessage returns only once the command is handled, so the button's state is settled
    // before it: a handler that asks sees the new one.
    if (target) ::SendMessage(target, WM_COMMAND, static_cast<WPARAM>(Id), 0);
  }
}

// The window takes ownership of font, which must come from new; null gives a 10 point one.
TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TGadgetWindowFont* font, TModule* module)
    : TWindow(parent, nullptr, module), Direction(direction), font_(font ? font : new TGadgetWindowFont(10)) {
  Attr.Style = WS_CHILD | WS_VISIBLE;
  Attr.W = CW_USEDEFAULT;
}

TGadgetWindow::~TGadgetWindow() = default;

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
  std::unique_ptr<TGadget> owned(&gadget);
  gadget.Window = this;
  auto at = gadgets_.end();
  // Among [A, B], Before B gives [A, new, B] and After B gives [A, B, new]. Before without a
  // sibling puts the gadget first; a sibling not found here puts it last.
  if (sibling)
    for (auto it = gadgets_.begin(); it != gadgets_.end(); ++it)
      if (it->get() == sibling) at = placement == Before ? it : it + 1;
  if (!sibling && placement == Before) at = gadgets_.begin();
  gadgets_.insert(at, std::move(owned));
  if (HWindow) BuildAll();
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
  for (auto it = gadgets_.begin(); it != gadgets_.end(); ++it) {
    if (it->get() != &gadget) continue;
    // Released before the erase, which would otherwise delete the gadget; the caller owns it from
    // here.
    TGadget* g = it->release();
    gadgets_.erase(it);
    // Deferred, so that a click handler of this very widget may remove its gadget: the widget goes
    // once control is back in the event loop.
    if (g->Widget) g->Widget->deleteLater();
    g->Widget = nullptr;
    g->Window = nullptr;
    return g;
  }
  return nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
  for (const auto& g : gadgets_)
    if (g->GetId() == id) return g.get();
  return nullptr;
}

TFrameWindow* TGadgetWindow::GetFrame() const {
  for (TWindow* w = Parent; w; w = w->Parent)
    if (auto* f = dynamic_cast<TFrameWindow*>(w)) return f;
  return nullptr;
}

bool TGadgetWindow::IdleAction(long idleCount) {
  if (idleCount == 0)
    for (const auto& g : gadgets_) g->CommandEnable();
  return TWindow::IdleAction(idleCount);
}

QWidget* TGadgetWindow::MakeHost(QWidget* parent) {
  auto* bar = new platform::SizedHost<QToolBar>(Handle(), parent);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setOrientation(Direction == Horizontal ? Qt::Horizontal : Qt::Vertical);
  QFont f = bar->font();
  f.setPointSize(font_->PointSize);
  f.setBold(font_->Bold);
  f.setItalic(font_->Italic);
  bar->setFont(f);
  return bar;
}

void TGadgetWindow::BuildAll() {
  QWidget* bar = owl::WidgetOf(HWindow);
  if (!bar) return;
  bool toolBar = qobject_cast<QToolBar*>(bar) != nullptr;
  if (toolBar) static_cast<QToolBar*>(bar)->clear();  // deletes the gadgets' widgets
  for (const auto& g : gadgets_) {
    if (g->Widget && !toolBar) delete g->Widget;
    g->Widget = nullptr;
    g->Build(bar);
  }
}

void TGadgetWindow::SetupWindow() {
  TWindow::SetupWindow();
  // Gadgets inserted before the window existed, such as the mode indicators, get their widgets
  // now.
  BuildAll();
}

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TGadgetWindowFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module) {}

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, unsigned modeIndicators,
                       TGadgetWindowFont* font, TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module), modes_(modeIndicators) {
  (void)borderStyle;
  static const std::pair<unsigned, const char*> names[] = {
      {ExtendSelection, "EXT"}, {CapsLock, "CAPS"}, {NumLock, "NUM"},
      {ScrollLock, "SCRL"},     {Overtype, "OVR"},  {RecordingMacro, "REC"}};
  // With CapsLock | NumLock, 2 | 4 = 6, CAPS and NUM are inserted in the table's order, both with
  // id 0.
  for (const auto& [bit, name] : names)
    if (modeIndicators & bit) Insert(*new TTextGadget(0, TGadget::Recessed, TTextGadget::Center, 4, name));
}

QWidget* TStatusBar::MakeHost(QWidget* parent) { return new platform::SizedHost<QStatusBar>(Handle(), parent); }

void TStatusBar::SetupWindow() { TGadgetWindow::SetupWindow(); }

void TStatusBar::SetHintText(const char* text) {
  hint_ = text ? text : "";
  // Without a timeout the message stays until it is replaced or cleared; it does not cover
  // permanent widgets, which is how TTextGadget adds its label.
  if (auto* sb = qobject_cast<QStatusBar*>(owl::WidgetOf(HWindow))) sb->showMessage(QString::fromStdString(hint_));
}
