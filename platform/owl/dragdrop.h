// Files dropped on a window that accepts them arrive as WM_DROPFILES with a
// drop handle (wParam); the window reads the names and the point and
// releases the handle with DragFinish.
#pragma once

#include <string>
#include <vector>

#include "platform/base/windef.h"
#include "platform/geometry/geometry.h"

struct HDROP__;
using HDROP = HDROP__*;

void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of files; a null buffer: the length of the
// name; else copies the name (cut to size) and answers its length.
UINT DragQueryFile(HDROP drop, UINT index, char* file, UINT size);
UINT DragQueryFileA(HDROP drop, UINT index, char* file, UINT size);
// The drop point in the window's client coordinates; TRUE when it lies in
// the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

class TDropInfo {
 public:
  explicit TDropInfo(HDROP drop) : Drop(drop) {}
  operator HDROP() const { return Drop; }  // NOLINT
  unsigned DragQueryFileCount() const { return ::DragQueryFile(Drop, 0xFFFFFFFF, nullptr, 0); }
  unsigned DragQueryFileNameLen(unsigned index) const { return ::DragQueryFile(Drop, index, nullptr, 0); }
  unsigned DragQueryFile(unsigned index, char* name, unsigned size) const {
    return ::DragQueryFile(Drop, index, name, size);
  }
  bool DragQueryPoint(TPoint& point) const { return ::DragQueryPoint(Drop, &point) != FALSE; }
  void DragFinish() const { ::DragFinish(Drop); }

 private:
  HDROP Drop;
};

namespace owl {
// Drops the files on the window as the user would: the nearest window from
// it up that accepts files gets WM_DROPFILES (posted). False when none does.
bool DropFiles(HWND hwnd, const std::vector<std::string>& files, POINT point);
// How many drop handles are not finished yet.
size_t OpenDrops();
}  // namespace owl
