// Controls: windows shown by Qt widgets that notify their parent with
// WM_COMMAND (control id, notification code, control handle). A control is
// made in code (parent, id, text, position, size) or bound to an item of its
// dialog's template (parent, id): the dialog then builds it from the item
// and places it in the template's grid.
//
// A program's SetText never sends a change notification; only the user's
// edits do (EN_CHANGE) and set the edit's modified flag.
#pragma once

#include <optional>
#include <string>

#include "platform/owl/resource.h"
#include "platform/owl/window.h"

class TGroupBox;

class TControl : public TWindow {
 public:
  TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
  // Bound to the template item with the id.
  TControl(TWindow* parent, int resourceId, TModule* module = nullptr);

  bool IsBoundToTemplate() const { return bound_; }
  // The template item the control was built from (set by its dialog).
  const owl::DialogItem* GetItem() const { return item_ ? &*item_ : nullptr; }
  void SetItem(const owl::DialogItem& item);
  QWidget* MakeHost(QWidget* parent) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The widget of the control's kind.
  virtual QWidget* MakeWidget(QWidget* parent) = 0;
  // Control messages (text, check, edit); answers whether it handled one.
  virtual bool ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Sends the notification to the parent.
  void Notify(UINT code);
  bool bound_ = false;
  std::optional<owl::DialogItem> item_;
};

class TStatic : public TControl {
 public:
  TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, unsigned textLimit = 0,
          TModule* module = nullptr);
  TStatic(TWindow* parent, int resourceId, unsigned textLimit = 0, TModule* module = nullptr);
  int GetText(char* text, int max) const;
  std::string GetText() const;
  void SetText(const char* text);
  void Clear() { SetText(""); }
  unsigned GetTextLimit() const { return TextLimit; }

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  unsigned TextLimit;
};

class TEdit : public TStatic {
 public:
  TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit = 0,
        bool multiline = false, TModule* module = nullptr);
  TEdit(TWindow* parent, int resourceId, unsigned textLimit = 0, TModule* module = nullptr);

  bool IsModified() const;
  void ClearModify();
  void SetModify(bool modified);
  // Whether the user is in the field: typed in it, or moved its caret or
  // selected in it since the focus came, until the focus leaves or
  // EndUserEdit. A refresh does not rewrite such a field.
  bool UserIsIn() const;
  // The user's work in the field is taken (Enter): it follows its value again.
  void EndUserEdit();
  int GetNumLines() const;
  int GetLineLength(int lineNumber) const;
  // Copies line lineNumber (0-based) into the buffer; false when there is no
  // such line.
  bool GetLine(char* text, int max, int lineNumber) const;
  int GetLineIndex(int lineNumber) const;
  void SetSelection(int start, int end);
  void GetSelection(int& start, int& end) const;
  void Insert(const char* text);
  bool CanUndo() const;
  void Undo();
  void Cut();
  void Copy();
  void Paste();
  void DeleteSelection();
  void Clear();
  void SetReadOnly(bool readOnly);
  bool IsMultiLine() const { return multiline_; }
  void LimitText(unsigned limit);
  // Finds text from a position; answers its position or -1.
  int Search(int startPos, const char* text, bool caseSensitive = false, bool wholeWord = false, bool up = false);

  void CmEditUndo() { Undo(); }
  void CmEditCut() { Cut(); }
  void CmEditCopy() { Copy(); }
  void CmEditPaste() { Paste(); }
  void CmEditDelete() { DeleteSelection(); }
  void CmEditClear() { Clear(); }
  void CmSelectEnable(TCommandEnabler& ce);
  void CmPasteEnable(TCommandEnabler& ce);
  void CmCharsEnable(TCommandEnabler& ce);
  void CmModEnable(TCommandEnabler& ce);

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // The focus left a one-line edit: its parent hears EN_KILLFOCUS.
  void EvKillFocus(HWND gaining) override;
  // The whole text ("\n" between lines) and the program's replacement of
  // it (no notification, the modified flag kept).
  std::string AllText() const;
  void SetAllText(const std::string& text);
  bool multiline_ = false;
  bool modified_ = false;
  bool userIn_ = false;
  int programChange_ = 0;

  DECLARE_RESPONSE_TABLE(TEdit);
};

class TButton : public TControl {
 public:
  TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault = false,
          TModule* module = nullptr);
  TButton(TWindow* parent, int resourceId, TModule* module = nullptr);
  // What a user's click does.
  void Click();

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool isDefault_ = false;
};

class TCheckBox : public TButton {
 public:
  TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TGroupBox* group = nullptr,
            TModule* module = nullptr);
  TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr, TModule* module = nullptr);
  unsigned GetCheck() const;
  void SetCheck(unsigned check);
  void Check() { SetCheck(BST_CHECKED); }
  void Uncheck() { SetCheck(BST_UNCHECKED); }
  void Toggle() { SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); }
  TGroupBox* Group = nullptr;
  void NotifyAtChild(UINT code) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // The user clicked: the state changes, then the parent is notified.
  virtual void UserClick();
  unsigned check_ = BST_UNCHECKED;
};

// A radio button is exclusive within its group only when the user clicks
// it; a program may check several.
class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TGroupBox* group = nullptr,
               TModule* module = nullptr);
  TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr, TModule* module = nullptr);

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void UserClick() override;
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module = nullptr);
  TGroupBox(TWindow* parent, int resourceId, TModule* module = nullptr);
  // A button of the group was clicked by the user.
  virtual void SelectionChanged(int controlId);
  bool NotifyParent = false;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
};

class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
  TListBox(TWindow* parent, int resourceId, TModule* module = nullptr);
  int AddString(const char* text);
  void ClearList();
  int GetCount() const;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  bool ControlMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

namespace owl {
// Makes the control object of a template item that the program did not bind.
TControl* MakeControl(TWindow* dialog, const DialogItem& item);
}  // namespace owl
