// Response-table entries for the standard window messages, each calling the
// handler of the class library's name with the message's cracked arguments:
//
//   EV_WM_CLOSE           void EvClose()
//   EV_WM_DESTROY         void EvDestroy()
//   EV_WM_CREATE          int EvCreate(CREATESTRUCT&)
//   EV_WM_PAINT           void EvPaint()
//   EV_WM_SIZE            void EvSize(UINT sizeType, TSize& size)
//   EV_WM_MOVE            void EvMove(TPoint& clientOrigin)
//   EV_WM_TIMER           void EvTimer(UINT timerId)
//   EV_WM_xBUTTONyy       void EvLButtonDown(UINT modKeys, TPoint& point) ...
//   EV_WM_MOUSEMOVE       void EvMouseMove(UINT modKeys, TPoint& point)
//   EV_WM_GETMINMAXINFO   void EvGetMinMaxInfo(MINMAXINFO&)
//   EV_WM_DROPFILES       void EvDropFiles(TDropInfo)
//   EV_WM_INITMENU        void EvInitMenu(HMENU)
//   EV_WM_INITMENUPOPUP   void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
//   EV_WM_WININICHANGE    void EvWinIniChange(const char* section)
//   EV_WM_QUERYNEWPALETTE bool EvQueryNewPalette()
//   EV_WM_PALETTECHANGED  void EvPaletteChanged(HWND changer)
//   EV_WM_SETFOCUS        void EvSetFocus(HWND lost)
//   EV_WM_KILLFOCUS       void EvKillFocus(HWND gaining)
//   EV_WM_KEYDOWN/KEYUP   void EvKeyDown(UINT key, UINT repeat, UINT flags)
//   EV_WM_CHAR            void EvChar(UINT key, UINT repeat, UINT flags)
//   EV_WM_SYSCOMMAND      void EvSysCommand(UINT cmdType, TPoint& point)
//   EV_WM_NCLBUTTONDOWN   void EvNCLButtonDown(UINT hitTest, TPoint& point)
//   EV_WM_NCMOUSEMOVE     void EvNCMouseMove(UINT hitTest, TPoint& point)
//   EV_WM_ERASEBKGND      bool EvEraseBkgnd(HDC)
#pragma once

#include "platform/geometry/geometry.h"
#include "platform/owl/resptbl.h"
#include "platform/owl/winapi.h"

#define OWL_WM_(msg, body) OWL_ENTRY_(::owl::EntryKind::Message, msg, 0, 0, body)
#define OWL_POINT_ TPoint point_(GET_X_LPARAM(l), GET_Y_LPARAM(l));

#define EV_WM_CLOSE OWL_WM_(WM_CLOSE, self->EvClose(); return 0;)
#define EV_WM_DESTROY OWL_WM_(WM_DESTROY, self->EvDestroy(); return 0;)
#define EV_WM_CREATE OWL_WM_(WM_CREATE, return self->EvCreate(*reinterpret_cast<CREATESTRUCT*>(l));)
#define EV_WM_PAINT OWL_WM_(WM_PAINT, self->EvPaint(); return 0;)
#define EV_WM_SIZE \
  OWL_WM_(WM_SIZE, TSize size_(LOWORD(static_cast<uintptr_t>(l)), HIWORD(static_cast<uintptr_t>(l))); \
          self->EvSize(static_cast<UINT>(w), size_); return 0;)
#define EV_WM_MOVE OWL_WM_(WM_MOVE, OWL_POINT_ self->EvMove(point_); return 0;)
#define EV_WM_TIMER OWL_WM_(WM_TIMER, self->EvTimer(static_cast<UINT>(w)); return 0;)
#define OWL_MOUSE_(msg, method) OWL_WM_(msg, OWL_POINT_ self->method(static_cast<UINT>(w), point_); return 0;)
#define EV_WM_MOUSEMOVE OWL_MOUSE_(WM_MOUSEMOVE, EvMouseMove)
#define EV_WM_LBUTTONDOWN OWL_MOUSE_(WM_LBUTTONDOWN, EvLButtonDown)
#define EV_WM_LBUTTONUP OWL_MOUSE_(WM_LBUTTONUP, EvLButtonUp)
#define EV_WM_LBUTTONDBLCLK OWL_MOUSE_(WM_LBUTTONDBLCLK, EvLButtonDblClk)
#define EV_WM_RBUTTONDOWN OWL_MOUSE_(WM_RBUTTONDOWN, EvRButtonDown)
#define EV_WM_RBUTTONUP OWL_MOUSE_(WM_RBUTTONUP, EvRButtonUp)
#define EV_WM_MBUTTONDOWN OWL_MOUSE_(WM_MBUTTONDOWN, EvMButtonDown)
#define EV_WM_MBUTTONUP OWL_MOUSE_(WM_MBUTTONUP, EvMButtonUp)
#define EV_WM_GETMINMAXINFO \
  OWL_WM_(WM_GETMINMAXINFO, self->EvGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(l)); return 0;)
#define EV_WM_DROPFILES OWL_WM_(WM_DROPFILES, self->EvDropFiles(TDropInfo(reinterpret_cast<HDROP>(w))); return 0;)
#define EV_WM_INITMENU OWL_WM_(WM_INITMENU, self->EvInitMenu(reinterpret_cast<HMENU>(w)); return 0;)
#define EV_WM_INITMENUPOPUP                                                                             \
  OWL_WM_(WM_INITMENUPOPUP, self->EvInitMenuPopup(reinterpret_cast<HMENU>(w), LOWORD(static_cast<uintptr_t>(l)), \
                                                  HIWORD(static_cast<uintptr_t>(l)) != 0);              \
          return 0;)
#define EV_WM_WININICHANGE \
  OWL_WM_(WM_WININICHANGE, self->EvWinIniChange(reinterpret_cast<const char*>(l)); return 0;)
#define EV_WM_QUERYNEWPALETTE OWL_WM_(WM_QUERYNEWPALETTE, return self->EvQueryNewPalette() ? 1 : 0;)
#define EV_WM_PALETTECHANGED \
  OWL_WM_(WM_PALETTECHANGED, self->EvPaletteChanged(reinterpret_cast<HWND>(w)); return 0;)
#define EV_WM_SETFOCUS OWL_WM_(WM_SETFOCUS, self->EvSetFocus(reinterpret_cast<HWND>(w)); return 0;)
#define EV_WM_KILLFOCUS OWL_WM_(WM_KILLFOCUS, self->EvKillFocus(reinterpret_cast<HWND>(w)); return 0;)
#define OWL_KEY_(msg, method)                                                                               \
  OWL_WM_(msg, self->method(static_cast<UINT>(w), LOWORD(static_cast<uintptr_t>(l)), HIWORD(static_cast<uintptr_t>(l))); \
          return 0;)
#define EV_WM_KEYDOWN OWL_KEY_(WM_KEYDOWN, EvKeyDown)
#define EV_WM_KEYUP OWL_KEY_(WM_KEYUP, EvKeyUp)
#define EV_WM_CHAR OWL_KEY_(WM_CHAR, EvChar)
#define EV_WM_SYSCOMMAND OWL_WM_(WM_SYSCOMMAND, OWL_POINT_ self->EvSysCommand(static_cast<UINT>(w), point_); return 0;)
#define EV_WM_NCLBUTTONDOWN \
  OWL_WM_(WM_NCLBUTTONDOWN, OWL_POINT_ self->EvNCLButtonDown(static_cast<UINT>(w), point_); return 0;)
#define EV_WM_NCMOUSEMOVE \
  OWL_WM_(WM_NCMOUSEMOVE, OWL_POINT_ self->EvNCMouseMove(static_cast<UINT>(w), point_); return 0;)
#define EV_WM_INITDIALOG OWL_WM_(WM_INITDIALOG, return self->EvInitDialog(reinterpret_cast<HWND>(w)) ? 1 : 0;)
#define EV_WM_ERASEBKGND OWL_WM_(WM_ERASEBKGND, return self->EvEraseBkgnd(reinterpret_cast<HDC>(w)) ? 1 : 0;)

// Control notifications of the common kinds.
#define EV_BN_CLICKED(id, method) EV_CHILD_NOTIFY(id, BN_CLICKED, method)
#define EV_EN_CHANGE(id, method) EV_CHILD_NOTIFY(id, EN_CHANGE, method)
#define EV_EN_KILLFOCUS(id, method) EV_CHILD_NOTIFY(id, EN_KILLFOCUS, method)
