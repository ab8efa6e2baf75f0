// The view a view control dialog serves, held in a checked pointer.
#pragma once

#include "diagnostics/pptr.h"

class TPersWin;

class KeepPersWin {
 public:
  // A null view is reported by the checked pointer at once.
  explicit KeepPersWin(TPersWin* view);
  virtual ~KeepPersWin() = default;
  TPersWin* GetPersWin() { return PersParent.Get(); }

 protected:
  PPTR<TPersWin> PersParent;
};
