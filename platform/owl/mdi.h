// MDI: a frame whose client window holds child frames. The client tracks the
// active child; commands go to the active child first, then the client,
// then the frame (owl/framewin.h).
#pragma once

#include "platform/owl/framewin.h"

class TMDIChild;

class TMDIClient : public TWindow {
 public:
  explicit TMDIClient(TModule* module = nullptr);
  ~TMDIClient() override;

  virtual TMDIChild* GetActiveMDIChild();
  // Asks every child CanClose, then closes them all; false when one refused.
  // A close of the children does not run inside another one (a box that
  // asks about a child runs messages meanwhile): the second is refused and
  // the first decides.
  virtual bool CloseChildren();
  bool ClosingChildren() const { return closingChildren_; }
  virtual void CascadeChildren();
  virtual void TileChildren(int tile = 0);
  virtual void ArrangeIcons();
  // Creates the child's window and shows it (the child becomes active).
  virtual TWindow* CreateChild();
  virtual void ActivateChild(TMDIChild* child);
  std::vector<TMDIChild*> MDIChildren() const;
  // The outer size of a child asking for the given one (CW_USEDEFAULT or
  // nothing gets two thirds of the client), and the client area inside it.
  TSize ChildSize(int width, int height) const;
  TSize ChildClientSize(int width, int height) const;

  QWidget* MakeHost(QWidget* parent) override;
  // Answers the MDI messages (WM_MDIGETACTIVE, WM_MDIACTIVATE, WM_MDICASCADE,
  // WM_MDITILE, WM_MDIICONARRANGE, WM_MDIDESTROY) as the system does.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void CmCascadeChildren() { CascadeChildren(); }
  void CmTileChildren() { TileChildren(); }
  void CmArrangeIcons() { ArrangeIcons(); }
  void CmCloseChildren() { CloseChildren(); }
  void CmChildActionEnable(TCommandEnabler& ce);

 protected:
  // Marks a close of the children running for its lifetime; false when one
  // already runs. A client whose own close check closes children holds it.
  class TClosingChildren {
   public:
    explicit TClosingChildren(TMDIClient& client);
    ~TClosingChildren();
    TClosingChildren(const TClosingChildren&) = delete;
    TClosingChildren& operator=(const TClosingChildren&) = delete;
    explicit operator bool() const { return entered_; }

   private:
    TMDIClient& client_;
    bool entered_;
  };

 private:
  friend class TMDIChild;
  // Every child hears of its place again once an arrangement is done.
  void ChildrenArranged();
  HWND active_ = nullptr;
  bool closingChildren_ = false;

  DECLARE_RESPONSE_TABLE(TMDIClient);
};

class TMDIChild : public TFrameWindow {
 public:
  TMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
            bool shrinkToClient = false, TModule* module = nullptr);
  ~TMDIChild() override;

  bool Create() override;
  QWidget* MakeHost(QWidget* parent) override;
  // The child's close check (its client window may ask the user about its
  // text) does not run inside itself: a close that arrives while it asks is
  // refused, so nothing closes or deletes the child under its own question.
  bool CanClose() override;
  void EvClose() override;
  void Destroy(int retVal = 0) override;
  bool ShowWindowMaximized();
  void CmFileClose() { CloseWindow(); }

 protected:
  void PlaceClient(QWidget* clientWidget) override;

 private:
  bool checking_ = false;

  DECLARE_RESPONSE_TABLE(TMDIChild);
};

// The Window menu of an MDI frame (the popup that holds the client's
// Cascade or Tile) lists the open children at its end, numbered, the active
// one checked; choosing one brings it to the front, inside the client area.
class TMDIFrame : public TFrameWindow {
 public:
  TMDIFrame(const char* title, TResId menuResId, TMDIClient& client, TModule* module = nullptr);
  TMDIClient* GetClientWindow() override { return static_cast<TMDIClient*>(ClientWnd); }
  TWindow* GetCommandTarget() override;
  void InitPopup(HMENU popup) override;
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
};

class TDecoratedMDIFrame : public TDecoratedFrame {
 public:
  TDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& client, bool trackMenuSelection = false,
                     TModule* module = nullptr);
  TMDIClient* GetClientWindow() override { return static_cast<TMDIClient*>(ClientWnd); }
  TWindow* GetCommandTarget() override;
  void InitPopup(HMENU popup) override;
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
};
