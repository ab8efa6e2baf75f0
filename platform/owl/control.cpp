/*
 * Implements the dialog controls as window objects that each drive a Qt widget. Most getters and
 * setters send a window message to the control's own handle. WindowProc offers it to
 * ControlMessage, where each class takes its own messages and passes the rest to its base. In the
 * other direction, Qt signals from the user update the stored state and reach the parent as
 * WM_COMMAND through Notify. Text and check state are held both here and in the widget, so the
 * code that changes one side must bring the other along.
 */
#include "platform/owl/control.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>

#include "platform/owl/cmdids.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/widgets.h"

namespace owl {

// Copies at most max - 1 bytes and terminates them; the result is the byte count without the
// terminator. The cut moves back to the start of a UTF-8 character: a two-byte character and a
// buffer of 2 give an empty string and 0, not half a character.
int CopyText(const std::string& text, char* buffer, int max) {
  if (!buffer || max <= 0) return 0;
  size_t n = std::min(text.size(), static_cast<size_t>(max - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// The limit counts characters, not bytes: only bytes that start a UTF-8 character are counted.
// With limit 2, "aéb" is cut to "aé", which is 3 bytes. A limit of 0 means no limit.
std::string CutToChars(const std::string& text, unsigned limit) {
  if (limit == 0) return text;
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == limit) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

QFont TemplateFont(const std::string& face, int pointSize) {
  QString f = QString::fromStdString(face);
  // Japanese face names, any Gothic face and an empty name get the Japanese font; other faces get
  // the Latin one. A size of zero or less becomes 9 points.
  bool gothic = f.contains("ゴシック") || f.contains("Gothic", Qt::CaseInsensitive) || f.contains("明朝") || f.isEmpty();
  QFont font(gothic ? "IPAGothic" : "DejaVu Sans");
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  return font;
}

namespace {

// A static text: at least its width in characters, and never narrower than
// its text, so that a text set after the dialog is laid out is not cut.
class Label : public QLabel {
 public:
  using QLabel::QLabel;
  // A floor in pixels for both size hints, set by SetWidthInChars; 0 leaves Qt's hints as they
  // are.
  int LeastWidth = 0;
  QSize sizeHint() const override { return Wider(QLabel::sizeHint()); }
  QSize minimumSizeHint() const override { return Wider(QLabel::minimumSizeHint()); }

 private:
  QSize Wider(QSize s) const {
    s.setWidth(std::max(s.width(), LeastWidth));
    return s;
  }
};

// A one-line edit hears that the focus left it, as an edit control hears
// WM_KILLFOCUS; a popup of its own (the context menu) leaves the focus in it.
class LineEdit : public QLineEdit {
 public:
  LineEdit(HWND hwnd, const QString& text, QWidget* parent) : QLineEdit(text, parent), hwnd_(hwnd) {}

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // The base class handles the event first, so the widget has finished losing the focus when the
    // edit and its parent hear of it.
    if (e->reason() != Qt::PopupFocusReason) ::SendMessage(hwnd_, WM_KILLFOCUS, 0, 0);
  }

 private:
  HWND hwnd_;
};

}  // namespace

// A label gets its width as a floor under its hints, because a fixed minimum would replace the
// hint that grows with its text. Ten characters at an average of 7 pixels ask for 70.
void SetWidthInChars(QWidget* widget, int chars) {
  const int width = chars * widget->fontMetrics().averageCharWidth();
  if (auto* label = dynamic_cast<Label*>(widget)) {
    label->LeastWidth = width;
    // Makes the layout read the changed hints again.
    label->updateGeometry();
  } else {
    widget->setMinimumWidth(width);
  }
}

// Picks the control class for a template item. Several kinds share a class, and MakeWidget later
// tells them apart by item_->Kind. A new kind needs a case here, as c is used right after the
// switch.
TControl* MakeControl(TWindow* dialog, const DialogItem& item) {
  TControl* c = nullptr;
  switch (item.Kind) {
    case Ctl::Static:
    case Ctl::Gauge: c = new TStatic(dialog, item.Id); break;
    case Ctl::Edit:
    case Ctl::MultiEdit: c = new TEdit(dialog, item.Id); break;
    case Ctl::Button:
    case Ctl::DefButton:
    case Ctl::BitmapButton: c = new TButton(dialog, item.Id); break;
    case Ctl::CheckBox: c = new TCheckBox(dialog, item.Id); break;
    case Ctl::Radio: c = new TRadioButton(dialog, item.Id); break;
    case Ctl::GroupBox:
    case Ctl::Shade: c = new TGroupBox(dialog, item.Id); break;
    case Ctl::ListBox: c = new TListBox(dialog, item.Id); break;
  }
  c->SetItem(item);
  return c;
}

// Runs f on the edit's widget, one-line or multi-line.
template <typename F>
void OnEditor(HWND hwnd, F f) {
  // With no widget, or one of another kind, f is not run. Both branches are compiled, so f may
  // only call what the two editor classes have in common.
  QWidget* w = WidgetOf(hwnd);
  if (auto* e = qobject_cast<QLineEdit*>(w))
    f(e);
  else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
    f(e);
}

}  // namespace owl

// Controls.

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module) {
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  // Negative sizes count as 0.
  Attr.W = std::max(w, 0);
  Attr.H = std::max(h, 0);
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

TControl::TControl(TWindow* parent, int resourceId, TModule* module) : TWindow(parent, nullptr, module) {
  Attr.Id = resourceId;
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  Attr.W = Attr.H = 0;  // the dialog's grid sizes it
  bound_ = true;
  DisableAutoCreate();  // the dialog builds it from its template
}

void TControl::SetItem(const owl::DialogItem& item) {
  item_ = item;
  // A title given by the program wins over the template's text.
  if (title_.empty()) title_ = item.Text;
}

QWidget* TControl::MakeHost(QWidget* parent) { return MakeWidget(parent); }

LRESULT TControl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A handler that claims a message without setting a result answers 0.
  LRESULT r = 0;
  if (ControlMessage(msg, wParam, lParam, r)) return r;
  return TWindow::WindowProc(msg, wParam, lParam);
}

// The end of the ControlMessage chain. True means the message is done and result is its answer;
// false lets WindowProc hand it to TWindow. Lengths are in bytes, without the terminator.
bool TControl::ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_SETTEXT:
      SetCaption(reinterpret_cast<const char*>(lParam));
      result = TRUE;
      return true;
    case WM_GETTEXT:
      result = owl::CopyText(title_, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
      return true;
    case WM_GETTEXTLENGTH:
      result = static_cast<LRESULT>(title_.size());
      return true;
    default:
      return false;
  }
}

// Packs the code into the high word and the control id into the low word: code 2 from control 5 is
// sent as 0x20005. Nothing is sent before the control has its window or when it has no parent.
void TControl::Notify(UINT code) {
  HWND parent = GetParentH();
  if (parent && HWindow) ::SendMessage(parent, WM_COMMAND, (static_cast<WPARAM>(code) << 16) | (Attr.Id & 0xFFFF),
                                       reinterpret_cast<LPARAM>(HWindow));
}

// Static text.

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, unsigned textLimit,
                 TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), TextLimit(textLimit) {}

TStatic::TStatic(TWindow* parent, int resourceId, unsigned textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}

QWidget* TStatic::MakeWidget(QWidget* parent) {
  auto* l = new owl::Label(QString::fromStdString(title_), parent);
  // Without this QLabel would guess the format and could show text with tags as markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

bool TStatic::ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (msg == WM_SETTEXT) {
    const char* t = reinterpret_cast<const char*>(lParam);
    // TextLimit counts the terminator, as a buffer size does: 11 leaves room for 10 characters.
    // CutToChars takes 0 as no limit, so a TextLimit of 0 or 1 cuts nothing.
    std::string text = owl::CutToChars(t ? t : "", TextLimit > 0 ? TextLimit - 1 : 0);
    title_ = text;
    WindowObject::SetCaption(text);
    if (auto* l = qobject_cast<QLabel*>(owl::WidgetOf(HWindow))) l->setText(QString::fromStdString(text));
    result = TRUE;
    return true;
  }
  return TControl::ControlMessage(msg, wParam, lParam, result);
}

int TStatic::GetText(char* text, int max) const {
  return static_cast<int>(::SendMessage(HWindow, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(text)));
}

std::string TStatic::GetText() const {
  LRESULT n = ::SendMessage(HWindow, WM_GETTEXTLENGTH, 0, 0);
  // One byte more than the length, as WM_GETTEXT also writes the terminator; the resize below
  // drops it again.
  std::string s(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
  int got = GetText(s.data(), static_cast<int>(s.size()));
  s.resize(static_cast<size_t>(std::max(got, 0)));
  return s;
}

void TStatic::SetText(const char* text) { ::SendMessage(HWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

// Edit.

DEFINE_RESPONSE_TABLE1(TEdit, TStatic)
  EV_COMMAND(CM_EDITUNDO, CmEditUndo),
  EV_COMMAND(CM_EDITCUT, CmEditCut),
  EV_COMMAND(CM_EDITCOPY, CmEditCopy),
  EV_COMMAND(CM_EDITPASTE, CmEditPaste),
  EV_COMMAND(CM_EDITDELETE, CmEditDelete),
  EV_COMMAND(CM_EDITCLEAR, CmEditClear),
  EV_COMMAND_ENABLE(CM_EDITUNDO, CmModEnable),
  EV_COMMAND_ENABLE(CM_EDITCUT, CmSelectEnable),
  EV_COMMAND_ENABLE(CM_EDITCOPY, CmSelectEnable),
  EV_COMMAND_ENABLE(CM_EDITDELETE, CmSelectEnable),
  EV_COMMAND_ENABLE(CM_EDITPASTE, CmPasteEnable),
  EV_COMMAND_ENABLE(CM_EDITCLEAR, CmCharsEnable),
END_RESPONSE_TABLE;

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit,
             bool multiline, TModule* module)
    : TStatic(parent, id, text, x, y, w, h, textLimit, module), multiline_(multiline) {}

TEdit::TEdit(TWindow* parent, int resourceId, unsigned textLimit, TModule* module)
    : TStatic(parent, resourceId, textLimit, module) {}

QWidget* TEdit::MakeWidget(QWidget* parent) {
  // The template can make the edit multi-line as well as the constructor. This must come before
  // the widget is chosen.
  if (item_ && item_->Kind == owl::Ctl::MultiEdit) multiline_ = true;
  if (multiline_) {
    auto* e = new QPlainTextEdit(parent);
    e->setPlainText(QString::fromStdString(title_));
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, e] {
      // QPlainTextEdit signals program changes as well as typing. Without this test SetAllText
      // would mark the edit as modified and send EN_CHANGE.
      if (programChange_) return;
      title_ = e->toPlainText().toStdString();
      WindowObject::SetCaption(title_);
      modified_ = true;
      Notify(EN_CHANGE);
    });
    return e;
  }
  auto* e = new owl::LineEdit(Handle(), QString::fromStdString(title_), parent);
  // TextLimit includes the terminator, the widget's limit does not.
  if (TextLimit > 1) e->setMaxLength(static_cast<int>(TextLimit - 1));
  if (item_ && item_->Kind == owl::Ctl::Static) {
    e->setReadOnly(true);  // an edit over a static item only shows text
    e->setFrame(false);
  }
  if (item_ && (item_->Style & ES_READONLY)) e->setReadOnly(true);
  // textEdited stays silent when setText is called, so this handler needs no programChange_ test.
  // The stored text and the modified flag are set before Notify, so a parent that asks during
  // EN_CHANGE gets the new values.
  QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& text) {
    title_ = text.toStdString();
    WindowObject::SetCaption(title_);
    modified_ = true;
    Notify(EN_CHANGE);
  });
  // The edit hears Enter before its dialog does (a field takes its value
  // with it); the dialog then hears it as before.
  QObject::connect(e, &QLineEdit::returnPressed, e, [h = Handle()] { ::SendMessage(h, WM_KEYDOWN, VK_RETURN, 0); });
  // The user is in the field once the user moves its caret or selects in it
  // (a click, a drag, a double click, keys), not when the program does. The
  // widget may signal while it goes, after its edit: the edit is looked up.
  auto userMoved = [h = Handle()] {
    if (auto* edit = dynamic_cast<TEdit*>(platform::WindowObject::FromHandle(h)); edit && !edit->programChange_)
      edit->userIn_ = true;
  };
  QObject::connect(e, &QLineEdit::cursorPositionChanged, e, userMoved);
  QObject::connect(e, &QLineEdit::selectionChanged, e, userMoved);
  return e;
}

// The widget's text is the current one; title_ answers only while there is no editor widget.
std::string TEdit::AllText() const {
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    // The text as typed: the plain-text form turns a no-break space into a
    // blank.
    QString text = e->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text.toStdString();
  }
  return title_;
}

void TEdit::SetAllText(const std::string& text) {
  title_ = text;
  // With no widget AllText answers the title_ just stored, so the call ends at the comparison
  // below.
  WindowObject::SetCaption(text);  // the system's GetWindowText reads the caption
  // The same text again is no change: the caret and a selection stay.
  if (AllText() == text) return;
  // A counter and not a flag, so nested program changes keep the handlers quiet until the
  // outermost one ends. modified_ is not touched by setting text.
  ++programChange_;
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::fromStdString(text));
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(QString::fromStdString(text));
  --programChange_;
}

bool TEdit::ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_SETTEXT: {
      const char* t = reinterpret_cast<const char*>(lParam);
      // Only a one-line edit cuts the text to its limit.
      SetAllText(owl::CutToChars(t ? t : "", multiline_ || TextLimit == 0 ? 0 : TextLimit - 1));
      result = TRUE;
      return true;
    }
    case WM_GETTEXT:
      result = owl::CopyText(AllText(), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
      return true;
    case WM_GETTEXTLENGTH:
      result = static_cast<LRESULT>(AllText().size());
      return true;
    case EM_GETMODIFY:
      result = modified_ ? TRUE : FALSE;
      return true;
    case EM_SETMODIFY:
      modified_ = wParam != 0;
      return true;
    case EM_LIMITTEXT:
      LimitText(static_cast<unsigned>(wParam));
      return true;
    case EM_GETLINECOUNT: {
      std::string t = AllText();
      // Lines are line breaks plus one, so an empty text has 1 line.
      result = 1 + std::count(t.begin(), t.end(), '\n');
      return true;
    }
    case EM_LINEINDEX: {
      int line = static_cast<int>(static_cast<intptr_t>(wParam));
      std::string t = AllText();
      // A negative line asks for the line of the caret, or of the selection's start.
      if (line < 0) {
        int s = 0, e = 0;
        GetSelection(s, e);
        line = static_cast<int>(std::count(t.begin(), t.begin() + std::min<size_t>(s, t.size()), '\n'));
      }
      size_t pos = 0;
      for (int i = 0; i < line; ++i) {
        pos = t.find('\n', pos);
        if (pos == std::string::npos) {
          // There is no such line.
          result = -1;
          return true;
        }
        ++pos;
      }
      result = static_cast<LRESULT>(QString::fromStdString(t.substr(0, pos)).size());
      return true;
    }
    case EM_GETLINE: {
      // The first word of the buffer holds its size; the line is not
      // zero-terminated, as on Windows.
      char* buf = reinterpret_cast<char*>(lParam);
      if (!buf) return true;
      WORD size = 0;
      // The size must be read first, because the line is copied over it.
      std::memcpy(&size, buf, sizeof size);
      std::string t = AllText();
      int line = static_cast<int>(wParam);
      size_t start = 0;
      for (int i = 0; i < line && start != std::string::npos; ++i) {
        start = t.find('\n', start);
        if (start != std::string::npos) ++start;
      }
      if (start == std::string::npos) {
        result = 0;
        return true;
      }
      size_t end = t.find('\n', start);
      std::string text = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
      size_t n = std::min<size_t>(text.size(), size);
      std::memcpy(buf, text.data(), n);
      result = static_cast<LRESULT>(n);
      return true;
    }
    case EM_SETSEL:
      // The casts keep the sign, so that -1 still reaches SetSelection as -1.
      SetSelection(static_cast<int>(static_cast<intptr_t>(wParam)), static_cast<int>(lParam));
      return true;
    case EM_GETSEL: {
      int start = 0, end = 0;
      GetSelection(start, end);
      // Either pointer may be null. The result carries both ends too, the start in the low word: a
      // selection from 2 to 5 answers 0x50002.
      if (auto* s = reinterpret_cast<DWORD*>(wParam)) *s = static_cast<DWORD>(start);
      if (auto* e = reinterpret_cast<DWORD*>(lParam)) *e = static_cast<DWORD>(end);
      result = static_cast<LRESULT>(static_cast<DWORD>(start) | (static_cast<DWORD>(end) << 16));
      return true;
    }
    case EM_REPLACESEL:
      Insert(reinterpret_cast<const char*>(lParam));
      return true;
    case EM_CANUNDO:
      result = CanUndo() ? TRUE : FALSE;
      return true;
    case EM_UNDO:
    case WM_UNDO:
      Undo();
      result = TRUE;
      return true;
    case WM_CUT: Cut(); return true;
    case WM_COPY: Copy(); return true;
    case WM_PASTE: Paste(); return true;
    case WM_CLEAR: DeleteSelection(); return true;
    case EM_SETREADONLY:
      SetReadOnly(wParam != 0);
      result = TRUE;
      return true;
    case WM_GETFONT:
      result = 0;  // the system font
      return true;
    default:
      return TStatic::ControlMessage(msg, wParam, lParam, result);
  }
}

void TEdit::EvKillFocus(HWND gaining) {
  // Cleared before the parent gets EN_KILLFOCUS, so a handler that asks UserIsIn no longer sees
  // the user in the field, unless the text was modified.
  userIn_ = false;
  TStatic::EvKillFocus(gaining);
  Notify(EN_KILLFOCUS);
}

// True after the user has moved in the field, and for as long as the text counts as modified, even
// once the focus has gone.
bool TEdit::UserIsIn() const { return userIn_ || modified_; }
void TEdit::EndUserEdit() { userIn_ = false; }

bool TEdit::IsModified() const { return ::SendMessage(HWindow, EM_GETMODIFY, 0, 0) != 0; }
void TEdit::ClearModify() { ::SendMessage(HWindow, EM_SETMODIFY, FALSE, 0); }
void TEdit::SetModify(bool modified) { ::SendMessage(HWindow, EM_SETMODIFY, modified, 0); }
int TEdit::GetNumLines() const { return static_cast<int>(::SendMessage(HWindow, EM_GETLINECOUNT, 0, 0)); }

int TEdit::GetLineLength(int lineNumber) const {
  std::string t = AllText();
  size_t start = 0;
  for (int i = 0; i < lineNumber; ++i) {
    start = t.find('\n', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  size_t end = t.find('\n', start);
  return static_cast<int>((end == std::string::npos ? t.size() : end) - start);
}

bool TEdit::GetLine(char* text, int max, int lineNumber) const {
  if (!text || max <= 0) return false;
  text[0] = 0;
  if (lineNumber < 0 || lineNumber >= GetNumLines()) return false;
  // EM_GETLINE takes its size from the first two bytes, so the buffer needs at least 2 even when
  // max is 1. In that case the size sent is 0 and the caller gets an empty string and true.
  std::string buf(static_cast<size_t>(std::max(max, 2)), '\0');
  WORD size = static_cast<WORD>(std::min(max - 1, 0xFFFF));
  std::memcpy(buf.data(), &size, sizeof size);
  LRESULT n = ::SendMessage(HWindow, EM_GETLINE, static_cast<WPARAM>(lineNumber), reinterpret_cast<LPARAM>(buf.data()));
  // The line came back without a terminator; CopyText adds one.
  owl::CopyText(buf.substr(0, static_cast<size_t>(n)), text, max);
  return true;
}

int TEdit::GetLineIndex(int lineNumber) const {
  return static_cast<int>(::SendMessage(HWindow, EM_LINEINDEX, static_cast<WPARAM>(lineNumber), 0));
}

// Positions count UTF-16 units. A negative end means the end of the text. A negative start drops
// the selection in a one-line edit and counts as 0 in a multi-line one.
void TEdit::SetSelection(int start, int end) {
  ++programChange_;
  // Lowers the counter on leaving, whichever branch ran. While it is raised, the widget's signals
  // do not count as the user moving the caret.
  struct Done {
    int& n;
    ~Done() { --n; }
  } done{programChange_};
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (start < 0) e->deselect();
    else e->setSelection(start, (end < 0 ? static_cast<int>(e->text().size()) : end) - start);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = e->textCursor();
    // The document counts one closing separator that is not part of the text.
    int len = e->document()->characterCount() - 1;
    // The first call sets the anchor and the second moves only the caret, which makes the
    // selection.
    c.setPosition(std::clamp(start, 0, len));
    c.setPosition(std::clamp(end < 0 ? len : end, 0, len), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
  }
}

// Without a selection both ends are the caret's position; with no widget both are 0.
void TEdit::GetSelection(int& start, int& end) const {
  start = end = 0;
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->hasSelectedText()) {
      start = e->selectionStart();
      end = start + static_cast<int>(e->selectedText().size());
    } else {
      start = end = e->cursorPosition();
    }
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = e->textCursor();
    start = c.selectionStart();
    end = c.selectionEnd();
  }
}

// Replaces the selection, or inserts at the caret. programChange_ is not raised, so in a
// multi-line edit the change goes through the textChanged handler, which sets modified_ and sends
// EN_CHANGE.
void TEdit::Insert(const char* text) {
  QString t = QString::fromUtf8(text ? text : "");
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(t);
  else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->insertPlainText(t);
}

bool TEdit::CanUndo() const {
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isUndoAvailable();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->document()->isUndoAvailable();
  return false;
}

void TEdit::Undo() {
  owl::OnEditor(HWindow, [](auto* e) { e->undo(); });
}

void TEdit::Cut() {
  owl::OnEditor(HWindow, [](auto* e) { e->cut(); });
}

void TEdit::Copy() {
  owl::OnEditor(HWindow, [](auto* e) { e->copy(); });
}

void TEdit::Paste() {
  owl::OnEditor(HWindow, [](auto* e) { e->paste(); });
}

void TEdit::DeleteSelection() {
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->del();
  else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->textCursor().removeSelectedText();
}

void TEdit::Clear() {
  // The user's clear: it counts as an edit.
  QWidget* w = owl::WidgetOf(HWindow);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->selectAll();
    e->del();
    // Set here so that clearing counts even when the field was already empty. The multi-line
    // branch relies on textChanged instead, which needs a real change.
    modified_ = true;
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    e->selectAll();
    e->textCursor().removeSelectedText();
  } else {
    SetAllText("");
  }
}

void TEdit::SetReadOnly(bool readOnly) {
  owl::OnEditor(HWindow, [readOnly](auto* e) { e->setReadOnly(readOnly); });
}

void TEdit::LimitText(unsigned limit) {
  // The limit given leaves out the terminator and TextLimit includes it: 10 is stored as 11. Zero
  // lifts the limit, and a one-line widget goes back to Qt's default of 32767. A multi-line widget
  // gets no limit.
  TextLimit = limit ? limit + 1 : 0;
  if (auto* e = qobject_cast<QLineEdit*>(owl::WidgetOf(HWindow))) e->setMaxLength(limit ? static_cast<int>(limit) : 32767);
}

// Selects the match and returns its position, or returns -1 and leaves the selection alone.
// Downward, a match at startPos itself counts; upward, only matches that start before it do. A
// negative startPos begins at the end the search comes from.
int TEdit::Search(int startPos, const char* text, bool caseSensitive, bool wholeWord, bool up) {
  QString all = QString::fromStdString(AllText());
  QString what = QString::fromUtf8(text ? text : "");
  if (what.isEmpty()) return -1;
  Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // A whole word has no letter, digit or underscore on either side; the ends of the text count as
  // borders.
  auto isWord = [&](int pos) {
    auto letter = [](QChar c) { return c.isLetterOrNumber() || c == '_'; };
    bool before = pos > 0 && letter(all[pos - 1]);
    int after = pos + static_cast<int>(what.size());
    return !before && !(after < all.size() && letter(all[after]));
  };
  int pos = startPos < 0 ? (up ? static_cast<int>(all.size()) : 0) : startPos;
  while (true) {
    // Qt reads -1 as the last character, so an upward search from 0 passes an index before the
    // front, which finds nothing.
    pos = up ? static_cast<int>(all.lastIndexOf(what, pos - 1 < 0 ? -all.size() - 1 : pos - 1, cs))
             : static_cast<int>(all.indexOf(what, pos, cs));
    if (pos < 0) return -1;
    if (!wholeWord || isWord(pos)) {
      SetSelection(pos, pos + static_cast<int>(what.size()));
      return pos;
    }
    // A rejected match is stepped over: downward by 1 here, upward by the pos - 1 above. Searching
    // "cat concat" upward for the whole word "cat" rejects 7, goes on from 6 and answers 0.
    pos += up ? 0 : 1;
    if (up && pos == 0) return -1;
  }
}

void TEdit::CmSelectEnable(TCommandEnabler& ce) {
  int s = 0, e = 0;
  GetSelection(s, e);
  // A caret without a selection has equal ends, which disables cut, copy and delete.
  ce.Enable(s != e);
}

void TEdit::CmPasteEnable(TCommandEnabler& ce) {
  QClipboard* c = QGuiApplication::clipboard();
  // Paste is offered only while the clipboard holds text.
  ce.Enable(c && !c->text().isEmpty());
}

void TEdit::CmCharsEnable(TCommandEnabler& ce) { ce.Enable(!AllText().empty()); }
void TEdit::CmModEnable(TCommandEnabler& ce) { ce.Enable(CanUndo()); }

// Buttons.

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module), isDefault_(isDefault) {}

TButton::TButton(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

QWidget* TButton::MakeWidget(QWidget* parent) {
  auto* b = new QPushButton(QString::fromStdString(title_), parent);
  // Either the constructor or the template can make this the default button.
  if (item_ && item_->Kind == owl::Ctl::DefButton) isDefault_ = true;
  if (item_ && item_->Kind == owl::Ctl::BitmapButton) owl::ShowFace(b, item_->Text);
  b->setDefault(isDefault_);
  // Qt turns autoDefault on for buttons in a dialog, and one with the focus would then take Enter
  // from the default button.
  b->setAutoDefault(isDefault_);
  QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
  return b;
}

bool TButton::ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (msg == BM_CLICK) {
    Click();
    return true;
  }
  if (msg == WM_SETTEXT) {
    // The base runs first, so title_ is up to date when it is put on the button.
    TControl::ControlMessage(msg, wParam, lParam, result);
    if (auto* b = qobject_cast<QAbstractButton*>(owl::WidgetOf(HWindow))) b->setText(QString::fromStdString(title_));
    return true;
  }
  return TControl::ControlMessage(msg, wParam, lParam, result);
}

void TButton::Click() {
  // Qt does not signal clicks on a disabled button, but BM_CLICK arrives here directly and needs
  // this test.
  if (!IsWindowEnabled()) return;
  Notify(BN_CLICKED);
}

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TGroupBox* group,
                     TModule* module)
    : TButton(parent, id, title, x, y, w, h, false, module), Group(group) {}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TButton(parent, resourceId, module), Group(group) {}

QWidget* TCheckBox::MakeWidget(QWidget* parent) {
  auto* b = new QCheckBox(QString::fromStdString(title_), parent);
  // Carries over a check state stored before the widget existed.
  b->setChecked(check_ == BST_CHECKED);
  QObject::connect(b, &QCheckBox::clicked, b, [this] { UserClick(); });
  return b;
}

bool TCheckBox::ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case BM_GETCHECK:
      result = check_;
      return true;
    case BM_SETCHECK:
      // check_ is the state that counts and the widget follows it. Values other than BST_CHECKED
      // are stored as given but shown unchecked. setChecked does not raise clicked, so setting a
      // check sends no BN_CLICKED.
      check_ = static_cast<unsigned>(wParam);
      if (auto* b = qobject_cast<QAbstractButton*>(owl::WidgetOf(HWindow))) b->setChecked(check_ == BST_CHECKED);
      return true;
    case BM_CLICK:
      UserClick();
      return true;
    default:
      return TButton::ControlMessage(msg, wParam, lParam, result);
  }
}

unsigned TCheckBox::GetCheck() const { return static_cast<unsigned>(::SendMessage(HWindow, BM_GETCHECK, 0, 0)); }
void TCheckBox::SetCheck(unsigned check) { ::SendMessage(HWindow, BM_SETCHECK, check, 0); }

void TCheckBox::UserClick() {
  if (!IsWindowEnabled()) return;
  // Qt has already flipped the box when its signal arrives, but BM_CLICK has not. Working from
  // check_ and writing the result to the widget gives one flip either way.
  SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  Notify(BN_CLICKED);
}

void TCheckBox::NotifyAtChild(UINT code) {
  if (code != BN_CLICKED) return;
  TGroupBox* g = Group;
  // A group passed to the constructor wins; otherwise the template's group id is looked up among
  // the parent's children.
  if (!g && item_ && item_->Group && Parent) g = dynamic_cast<TGroupBox*>(Parent->ChildWithId(item_->Group));
  if (g) g->SelectionChanged(Attr.Id);
}

TRadioButton::TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                           TGroupBox* group, TModule* module)
    : TCheckBox(parent, id, title, x, y, w, h, group, module) {}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TCheckBox(parent, resourceId, group, module) {}

QWidget* TRadioButton::MakeWidget(QWidget* parent) {
  auto* b = new QRadioButton(QString::fromStdString(title_), parent);
  // Qt would otherwise treat all radio buttons of one parent as a single group. UserClick keeps
  // the groups apart itself.
  b->setAutoExclusive(false);
  b->setChecked(check_ == BST_CHECKED);
  QObject::connect(b, &QRadioButton::clicked, b, [this] { UserClick(); });
  return b;
}

// Clears the rest of the group, checks this button and only then notifies, so the parent finds the
// group in its final state. The buttons that are cleared send nothing.
void TRadioButton::UserClick() {
  if (!IsWindowEnabled()) return;
  int group = item_ ? item_->Group : 0;
  if (Parent)
    for (TWindow* c : Parent->Children()) {
      auto* r = dynamic_cast<TRadioButton*>(c);
      if (!r || r == this || !r->HWindow) continue;
      // With a Group object the other button must have the same one. Without it the template's
      // group numbers are compared, and a button without a template item counts as group 0.
      bool same = Group ? r->Group == Group : (r->item_ ? r->item_->Group : 0) == group;
      if (same) r->SetCheck(BST_UNCHECKED);
    }
  // Since the button is not exclusive for Qt, a click on a checked one clears it in the widget;
  // this checks it again.
  SetCheck(BST_CHECKED);
  Notify(BN_CLICKED);
}

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module) {}

TGroupBox::TGroupBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

QWidget* TGroupBox::MakeWidget(QWidget* parent) {
  // A shade is a plain sunken frame and shows no title.
  if (item_ && item_->Kind == owl::Ctl::Shade) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
  }
  return new QGroupBox(QString::fromStdString(title_), parent);
}

// Uses the same message as Notify, but the high word holds the id of the control that was clicked
// in place of a code. Control 103 in group 5 gives 0x670005. Nothing is sent while NotifyParent is
// off.
void TGroupBox::SelectionChanged(int controlId) {
  if (NotifyParent && Parent)
    Parent->SendMessage(WM_COMMAND, (static_cast<WPARAM>(controlId) << 16) | (Attr.Id & 0xFFFF),
                        reinterpret_cast<LPARAM>(HWindow));
}

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {}

TListBox::TListBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

QWidget* TListBox::MakeWidget(QWidget* parent) { return new QListWidget(parent); }

bool TListBox::ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // This is null while the list has no widget; adding then does nothing, and the count is 0.
  auto* l = qobject_cast<QListWidget*>(owl::WidgetOf(HWindow));
  switch (msg) {
    case LB_ADDSTRING:
      if (!l) return true;
      l->addItem(QString::fromUtf8(reinterpret_cast<const char*>(lParam)));
      // Items are appended, so the new one's index is the last: 0 for the first string.
      result = l->count() - 1;
      return true;
    case LB_RESETCONTENT:
      if (l) l->clear();
      return true;
    case LB_GETCOUNT:
      result = l ? l->count() : 0;
      return true;
    default:
      return TControl::ControlMessage(msg, wParam, lParam, result);
  }
}

int TListBox::AddString(const char* text) {
  return static_cast<int>(::SendMessage(HWindow, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
void TListBox::ClearList() { ::SendMessage(HWindow, LB_RESETCONTENT, 0, 0); }
int TListBox::GetCount() const { return static_cast<int>(::SendMessage(HWindow, LB_GETCOUNT, 0, 0)); }
