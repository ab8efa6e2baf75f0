// Frame windows: a top-level window with a caption, a menu bar, keyboard
// accelerators and a client window. Menu commands, accelerators and
// control-bar buttons come to the frame as WM_COMMAND and are routed: the
// window with the focus (when it lies inside the client) or the client, then
// each parent up to the frame, then the application; the first table that
// holds the command runs it. A dialog is a window of its own, never on the
// route: it gets OK and Cancel only from its own controls and keys. Command enablers are routed the same way when a
// popup opens (WM_INITMENUPOPUP) and when control bars refresh at idle; an
// item whose command nobody handles is greyed.
//
// TDecoratedFrame adds decorations (control bars at the top, a status bar at
// the bottom) and shows the status-bar hint of a menu item (the string with
// the item's id) while the item is highlighted.
#pragma once

#include <string>
#include <vector>

#include "platform/owl/window.h"

class TStatusBar;

class TFrameWindow : public TWindow {
 public:
  TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
               bool shrinkToClient = false, TModule* module = nullptr);
  ~TFrameWindow() override;

  virtual TWindow* GetClientWindow() { return ClientWnd; }
  virtual TWindow* SetClientWindow(TWindow* client);

  // Loads the menu (and the accelerator table of the same id when Attr has
  // none) and gives it to the window.
  bool AssignMenu(TResId menuResId);
  bool SetMenuHandle(HMENU menu);
  HMENU GetMenuHandle() const { return menu_; }
  void RebuildMenuBar();
  bool SetIcon(TModule* module, TResId resId);
  bool SetIconSm(TModule* module, TResId resId);
  bool LoadAcceleratorTable(TResId resId);

  // Routing (see the header comment).
  virtual TWindow* GetCommandTarget();
  // The window with the focus when it lies in area (area itself
  // otherwise): where a command's route starts.
  static TWindow* FocusedIn(TWindow* area);
  bool RouteCommand(UINT id);
  void RouteCommandEnable(TCommandEnabler& ce);
  // Runs the enablers of a popup's items and updates the menu.
  virtual void InitPopup(HMENU popup);

  // The hint shown while a menu item is highlighted (the string of its id).
  std::string MenuHint(UINT id) const;
  virtual void ShowMenuHint(UINT id);
  // What the status bar shows while a menu item is highlighted: its hint,
  // "" once none is. A frame without a status bar shows nothing.
  virtual void ShowHintText(const char* text);

  void SetupWindow() override;
  void EvClose() override;
  // A top-level frame's creation position and size take where the user
  // left it in its normal state (also while maximised), so a frame made
  // again from them shows as it was.
  void EvDestroy() override;
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
  bool EvCommandEnable(TCommandEnabler& ce) override;
  void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu);
  void EvInitMenu(HMENU menu);
  QWidget* MakeHost(QWidget* parent) override;
  void CmExit();
  void ChildRemoved(TWindow* child) override;
  // The frame shows the document's name as its caption.
  bool SetDocTitle(const char* docname, int index) override;

 protected:
  // Puts the client's widget where the frame shows it.
  virtual void PlaceClient(QWidget* clientWidget);
  TWindow* ClientWnd = nullptr;
  bool ShrinkToClient = false;
  HMENU menu_ = nullptr;
  TResId iconId_;
  TResId iconSmId_;

 private:
  void ShowIcon();

 protected:

  DECLARE_RESPONSE_TABLE(TFrameWindow);
};

class TDecoratedFrame : public TFrameWindow {
 public:
  enum TLocation { Top, Left, Bottom, Right };
  // The class library's alignment names.
  static constexpr TLocation alTop = Top;
  static constexpr TLocation alBottom = Bottom;
  static constexpr TLocation alLeft = Left;
  static constexpr TLocation alRight = Right;

  TDecoratedFrame(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                  bool trackMenuSelection = false, TModule* module = nullptr);

  // Inserts a decoration (control bar, status bar); a later bar at the top
  // goes below the earlier ones.
  virtual void Insert(TWindow& decoration, TLocation location = Top);
  const std::vector<TWindow*>& Decorations() const { return decorations_; }
  void ShowHintText(const char* text) override;
  void SetupWindow() override;
  void ChildRemoved(TWindow* child) override;

 protected:
  void PlaceDecoration(TWindow& decoration, TLocation location);
  bool TrackMenuSelection;
  std::vector<std::pair<TWindow*, TLocation>> pending_;
  std::vector<TWindow*> decorations_;
};

// The program's frame (the application's main window) while it is shown.
TFrameWindow* ShownFrame();

// Layout metrics: each edge or size of a child is tied to an edge or size of
// its parent (lmParent) or of a sibling laid out before it.
enum TEdge { lmLeft, lmTop, lmRight, lmBottom, lmCenter };
enum TWidthHeight { lmWidth = lmCenter + 1, lmHeight };
enum TRelationship { lmAsIs, lmPercentOf, lmAbove, lmLeftOf = lmAbove, lmBelow, lmRightOf = lmBelow, lmSameAs,
                     lmAbsolute };
constexpr TWindow* lmParent = nullptr;

struct TEdgeConstraint {
  TWindow* RelWin = nullptr;
  int MyEdge = lmLeft;
  TRelationship Relationship = lmAsIs;
  int OtherEdge = lmLeft;
  int Value = 0;  // a margin, a size or a percentage

  void Set(int myEdge, TRelationship rel, TWindow* otherWin, int otherEdge, int value = 0) {
    MyEdge = myEdge;
    Relationship = rel;
    RelWin = otherWin;
    OtherEdge = otherEdge;
    Value = value;
  }
  void Absolute(int myEdge, int value) { Set(myEdge, lmAbsolute, nullptr, myEdge, value); }
  void PercentOf(TWindow* otherWin, int percent, int otherEdge) { Set(MyEdge, lmPercentOf, otherWin, otherEdge, percent); }
  void SameAs(TWindow* otherWin, int edge) { Set(MyEdge, lmSameAs, otherWin, edge, 0); }
};

struct TLayoutMetrics {
  TLayoutMetrics();
  TEdgeConstraint X;       // lmLeft, lmCenter or lmRight
  TEdgeConstraint Y;       // lmTop, lmCenter or lmBottom
  TEdgeConstraint Width;   // lmWidth or a horizontal edge
  TEdgeConstraint Height;  // lmHeight or a vertical edge
};

// The layout window of the print preview: its children are placed by their
// metrics whenever it is laid out or resized.
class TLayoutWindow : public TWindow {
 public:
  explicit TLayoutWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  void SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics);
  bool GetChildLayoutMetrics(TWindow& child, TLayoutMetrics& metrics) const;
  bool RemoveChildLayoutMetrics(TWindow& child);
  // Places every child with metrics; the computed rectangle of a child.
  void Layout();
  TRect ChildRect(TWindow& child) const;
  void EvSize(UINT sizeType, TSize& size) override;
  void SetupWindow() override;

 private:
  struct Entry {
    TWindow* child;
    TLayoutMetrics metrics;
    TRect rect;
  };
  std::vector<Entry> entries_;
};
