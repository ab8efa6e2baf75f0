#include "idlg/idialog.h"

#include "diagnostics/harlic.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"

namespace {
constexpr const char* kSrc = "idlg\\idialog";
constexpr int kAppIcon = 4;
}  // namespace

IDialog::IDialog(TWindow* parent, TResId resId, ProtectPtr* myself, TModule* module)
    : TDialog(parent, resId, module), ProPtrMyself("ProPtrMyselfidlg\\idialog.cpp") {
  if (!parent) HARLIC_REPORT(0, kSrc, "AParent");
  if (myself) ProPtrMyself.Set(myself, 0);
  Placed = 0;
}

// The owner's pointer is not ours to free.
IDialog::~IDialog() { ProPtrMyself.Cls(); }

// Once closed, the dialog lets go of its owner: the owner may open a new
// dialog in the same pointer before this one is deleted, or be gone itself.
void IDialog::ForgetMyself() {
  if (!ProPtrMyself.Valid()) return;
  ProtectPtr* owner = ProPtrMyself.Get();
  if (owner->Valid() && HeldBy(owner->GetPtr())) owner->Cls();
  ProPtrMyself.Cls();
}

// Owners hold the dialog under its own class or one of its bases.
bool IDialog::HeldBy(const void* held) {
  return held == dynamic_cast<void*>(this) || held == static_cast<void*>(this) ||
         held == static_cast<void*>(static_cast<TDialog*>(this)) ||
         held == static_cast<void*>(static_cast<TWindow*>(this));
}

void IDialog::CloseWindow(int retValue) {
  ForgetMyself();
  TDialog::CloseWindow(retValue);
}

void IDialog::Destroy(int retValue) {
  ForgetMyself();
  TDialog::Destroy(retValue);
}

void IDialog::EvClose() {
  ForgetMyself();
  TDialog::EvClose();
}

bool IDialog::CanClose() { return TDialog::CanClose(); }

void IDialog::SetupWindow() { TDialog::SetupWindow(); }

void IDialog::GetWindowClass(WNDCLASS& wc) {
  TDialog::GetWindowClass(wc);
  wc.hIcon = LoadIcon(::GetModule() ? ::GetModule()->GetInstance() : nullptr, MAKEINTRESOURCE(kAppIcon));
  if (!wc.hIcon) HARLIC_REPORT(0, kSrc, "wc.hIcon = LoadIcon(GetModule()->GetInstance(), MAKEINTRESOURCE(4))");
}

bool IDialog::ID_Interface(const int& message) {
  HWND parent = GetParentH();
  ::SendMessage(parent, static_cast<UINT>(message), 0, 0);
  return ::PostMessage(parent, RWM_REDRAW, 0, 0) != FALSE;
}

ICDialog::ICDialog(TWindow* parent, TResId resId, ProtectPtr* myself, TModule* module)
    : IDialog(parent, resId, myself, module) {}

void ICDialog::SetupWindow() {
  IDialog::SetupWindow();
  SetDlgCountPos(HWindow);
  Placed = 1;
}
