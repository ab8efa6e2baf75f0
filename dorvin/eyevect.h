// The vector dialogs on a view's eye point and look point. They differ only
// in name; the view refreshes them with RWM_SETUPEDIT like every vector
// dialog.
#pragma once

#include "dorvin/dorvin.h"
#include "dorvin/vectordlg.h"

class EyeVectorDialog : public VectorDialog, public KeepPtPersWin {
 public:
  EyeVectorDialog(TPersWin* view, TResId resId, vctr3* eye, ProtectPtr* myself, TModule* module = nullptr);
};

class LookVectorDialog : public VectorDialog, public KeepPtPersWin {
 public:
  LookVectorDialog(TPersWin* view, TResId resId, vctr3* look, ProtectPtr* myself, TModule* module = nullptr);
};
