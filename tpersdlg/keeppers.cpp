/*
 * Stores the dialog's view in its checked pointer on construction.
 */
#include "tpersdlg/keeppers.h"

#include "rbmain/view/perswin.h"

KeepPersWin::KeepPersWin(TPersWin* view) : PersParent("PersParenttpersdlg\\keeppers.cpp") {
  PersParent.Set(view, 0);
  // Called for its check alone; the result is dropped.
  PersParent.Get();
}
