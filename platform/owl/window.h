// TWindow: the class library's window over the layer's window object. A
// window object is made first (its handle does not exist yet), then Create
// makes the handle, shows the window's widget and runs SetupWindow, which
// creates the children made before it. Messages go through the response
// tables (owl/resptbl.h, owl/evmacros.h); what no table answers gets the
// window's default processing.
//
// Ownership: a parent deletes its children with itself. A window that
// closes itself (CloseWindow, EvClose) is destroyed at once and deleted
// later, from the message loop, so code may run on after the close.
//
// Owner links: a window's Life ends when the window closes (its handle goes,
// also with its parent's), when it is shut down, and at the latest when it
// is deleted; holders that follow it forget the window then, all at once. A
// window bound with CloseWith to another object's lifeline closes when that
// object goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry/geometry.h"
#include "platform/owl/cmdenable.h"
#include "platform/owl/lifeline.h"
#include "platform/owl/resource.h"
#include "platform/owl/resptbl.h"
#include "platform/owl/winapi.h"
#include "platform/window/window.h"

class TApplication;
class TDC;
class TDropInfo;
class TFrameWindow;

struct TWindowAttr {
  uint32_t Style = WS_CHILD | WS_VISIBLE;
  uint32_t ExStyle = 0;
  int X = CW_USEDEFAULT;
  int Y = 0;
  int W = CW_USEDEFAULT;
  int H = 0;
  TResId Menu;
  int Id = 0;
  void* Param = nullptr;
  TResId AccelTable;
};

class TWindow : public virtual owl::TEventHandler, public platform::WindowObject {
 public:
  explicit TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  ~TWindow() override;

  // The handle (null before Create and after the window is destroyed).
  HWND HWindow = nullptr;
  TWindowAttr Attr;
  TWindow* Parent = nullptr;
  // Ends when the window closes or goes (see the top of this file).
  owl::TLifeline Life;

  HWND GetHandle() const { return HWindow; }
  operator HWND() const { return HWindow; }  // NOLINT
  TWindow* GetParent() const { return Parent; }
  HWND GetParentH() const { return Parent ? Parent->HWindow : nullptr; }
  void SetParent(TWindow* parent);
  int GetId() const { return Attr.Id; }
  TModule* GetModule() const { return module_; }
  TApplication* GetApplication() const;
  void SetApplication(TApplication*) {}
  const char* GetCaption() const { return title_.c_str(); }
  const char* Title() const { return title_.c_str(); }

  // Children, in the order they were made.
  const std::vector<TWindow*>& Children() const { return children_; }
  TWindow* GetFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
  TWindow* ChildWithId(int id) const;
  unsigned NumChildren() const { return static_cast<unsigned>(children_.size()); }
  void ForEach(const std::function<void(TWindow&)>& f);
  TWindow* FirstThat(const std::function<bool(TWindow&)>& test) const;
  // The window object of a handle, when it is a TWindow.
  static TWindow* FromHWND(HWND hwnd);

  // Life cycle.
  virtual bool Create();
  virtual void SetupWindow();
  virtual void CleanupWindow();
  virtual bool CanClose();
  virtual void CloseWindow(int retVal = 0);
  virtual void Destroy(int retVal = 0);
  // Destroys the window and deletes the object later.
  void ShutDownWindow(int retVal = 0);
  // The window shuts down when life ends (without asking CanClose: what it
  // shows or changes is gone). A window may be bound to several lifelines.
  void CloseWith(owl::TLifeline& life);
  virtual bool IdleAction(long idleCount);
  virtual bool PreProcessMsg(MSG& msg);
  virtual void GetWindowClass(WNDCLASS& wc);
  virtual const char* GetClassName();
  void EnableAutoCreate() { autoCreate_ = true; }
  void DisableAutoCreate() { autoCreate_ = false; }
  bool IsAutoCreate() const { return autoCreate_; }
  bool IsCondemned() const { return condemned_; }

  // Transfer buffers take no part here: the calls are accepted.
  enum TTransferDirection { tdGetData, tdSetData, tdSizeData };
  virtual unsigned TransferData(TTransferDirection) { return 0; }

  // Painting: the default WM_PAINT handler calls Paint with a DC on the
  // window's surface.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);

  // Messages.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // The default processing of the message being handled.
  virtual LRESULT DefaultProcessing();
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT HandleMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

  // Standard message handlers (the class library's tables call these).
  virtual int EvCreate(CREATESTRUCT& cs);
  virtual void EvClose();
  virtual void EvDestroy();
  virtual void EvPaint();
  virtual void EvSize(UINT sizeType, TSize& size);
  virtual void EvMove(TPoint& clientOrigin);
  virtual void EvTimer(UINT timerId);
  virtual void EvGetMinMaxInfo(MINMAXINFO& info);
  virtual void EvSetFocus(HWND lost);
  virtual void EvKillFocus(HWND gaining);
  virtual void EvSysCommand(UINT cmdType, TPoint& point);
  // WM_COMMAND: a control's notification goes to the table's notify
  // entries; a menu or accelerator command to the command entries.
  virtual LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode);
  // The command enabler of an id; answers whether an entry ran.
  virtual bool EvCommandEnable(TCommandEnabler& ce);
  // Called on a control before its parent sees its notification.
  virtual void NotifyAtChild(UINT) {}
  // A child left this window (it closed for good or was deleted).
  virtual void ChildRemoved(TWindow*) {}

  // Captions.
  void SetCaption(const char* title);
  int GetWindowText(char* text, int max) const;
  std::string GetWindowTextString() const;
  int GetWindowTextLength() const;
  void SetWindowText(const char* text);

  // Placement.
  void GetWindowRect(TRect& rect) const;
  TRect GetWindowRect() const;
  void GetClientRect(TRect& rect) const;
  TRect GetClientRect() const;
  bool SetWindowPos(HWND after, int x, int y, int w, int h, UINT flags);
  bool SetWindowPos(HWND after, const TRect& rect, UINT flags);
  bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
  bool MoveWindow(const TRect& rect, bool repaint = false);
  bool GetWindowPlacement(WINDOWPLACEMENT* wp) const;
  bool SetWindowPlacement(const WINDOWPLACEMENT* wp);
  void ClientToScreen(TPoint& p) const;
  void ScreenToClient(TPoint& p) const;
  bool ShowWindow(int cmdShow);
  bool Show(int cmdShow) { return ShowWindow(cmdShow); }
  bool IsWindowVisible() const;
  bool IsIconic() const;
  bool IsZoomed() const;
  bool IsWindow() const { return ::IsWindow(HWindow) != FALSE; }
  bool IsWindowEnabled() const;
  bool EnableWindow(bool enable);
  bool BringWindowToTop();
  bool FlashWindow(bool invert);
  HWND SetFocus();
  void SetRedraw(bool redraw);
  // What of the window stays in sight when the program places another one
  // (platform/owl/scene.h): its title bar always, the controls of `vital`
  // always (a box's play row), and its inside (a view's picture, a
  // dialog's fields) where the screen has room, unless it is a page that
  // scrolls anyway (a text window's).
  struct TKeptInSight {
    bool inside = true;
    std::vector<int> vital;
  };
  TKeptInSight KeptInSight;

  // Repainting.
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void Validate();
  void UpdateWindow();
  void SetBkgndColor(COLORREF color);

  // Timers and other services.
  UINT SetTimer(UINT timerId, UINT timeout, TIMERPROC proc = nullptr);
  bool KillTimer(UINT timerId);
  HWND GetDlgItem(int childId) const;
  bool SetMenu(HMENU menu);
  HMENU GetMenu() const;
  void DrawMenuBar();
  void DragAcceptFiles(bool accept);
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
  // A document window names its document to the frame that shows it (index
  // 0: the document's name); answers whether a frame took it.
  virtual bool SetDocTitle(const char* docname, int index);

 protected:
  // Makes the handle with the attributes; the widget comes from MakeHost.
  bool PerformCreate();
  // The caption shown when none was set.
  std::string title_;
  TModule* module_ = nullptr;

 private:
  friend class TApplication;
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);
  void CreateChildren();
  class Bond;

  std::vector<TWindow*> children_;
  std::vector<std::unique_ptr<Bond>> bonds_;
  bool autoCreate_ = true;
  bool condemned_ = false;
  bool deleting_ = false;
  struct Current {
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  } current_;

  DECLARE_RESPONSE_TABLE(TWindow);
};

namespace owl {
// Deletes condemned windows now (the message loop does this by itself).
void DeleteCondemned();
// Called after the program has handled a command (a menu item, an
// accelerator, a control's notification), when the outermost one returns:
// what the user changed with it may show.
void AddCommandListener(std::function<void()> listener);
}  // namespace owl
