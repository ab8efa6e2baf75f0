// Response tables: each window class maps messages, commands, command
// enablers and control notifications to its members. A lookup runs the
// class's own entries, then its bases' tables, down to the class library's
// defaults.
//
// In the class:          DECLARE_RESPONSE_TABLE(MyWindow);
// In one source file:    DEFINE_RESPONSE_TABLE1(MyWindow, TFrameWindow)
//                          EV_WM_TIMER,
//                          EV_COMMAND(24331, CmFileNew),
//                          EV_COMMAND_ENABLE(24331, CeFileNew),
//                          EV_MESSAGE(RWM_VIEWNOTIFY, EvViewNotify),
//                          EV_BN_CLICKED(IDC_START, BNClickedStart),
//                          EV_CHILD_NOTIFY_ALL_CODES(IDC_VALUE, ID_Value),
//                        END_RESPONSE_TABLE;
// DEFINE_RESPONSE_TABLE2/3 name two or three bases (searched in that order).
//
// Notification entries are called with the notification code as wParam and
// the control's handle as lParam.
//
// Handler signatures: EV_COMMAND void(); EV_COMMAND_AND_ID void(WPARAM id);
// EV_COMMAND_ENABLE void(TCommandEnabler&); EV_MESSAGE LRESULT(WPARAM,
// LPARAM); EV_CHILD_NOTIFY void(); EV_CHILD_NOTIFY_ALL_CODES void(UINT code);
// the EV_WM_ entries (owl/evmacros.h) use the cracked arguments there.
#pragma once

#include <cstdint>

#include "platform/base/windef.h"

class TCommandEnabler;

namespace owl {

enum class EntryKind : uint8_t {
  Message,    // a window message (Msg)
  Command,    // a menu, accelerator or button command (Id)
  Enabler,    // the command enabler of Id
  Notify,     // a control notification (Id, Code)
  NotifyAll,  // every notification of control Id
};

// One event looked up in the tables; the matching entry's answer is stored
// in Result.
struct TEventInfo {
  EntryKind Kind = EntryKind::Message;
  UINT Msg = 0;
  UINT Id = 0;
  UINT Code = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
  bool Probe = false;  // only find the entry, run nothing
};

using TDispatch = LRESULT (*)(void* object, WPARAM wParam, LPARAM lParam);

struct TResponseEntry {
  EntryKind Kind;
  UINT Msg;
  UINT Id;
  UINT Code;
  TDispatch Fn;  // null ends the table
};

// Runs the first entry of one table that matches; false when none does.
bool SearchEntries(const TResponseEntry* entries, void* object, TEventInfo& info);

// The root of every class with a response table.
class TEventHandler {
 public:
  virtual ~TEventHandler() = default;
  // Finds and runs the handler of the event; false when no table holds it.
  virtual bool Find(TEventInfo& info);

  // Convenience for the class library: looks up a message / command /
  // enabler; answers whether a handler ran.
  bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  bool HandleCommand(UINT id);
  bool HasCommand(UINT id);
  bool HandleEnabler(TCommandEnabler& ce);
  // A control's notification (id, code): its Notify/NotifyAll entries, then,
  // for a click (code 0), the command entry of the id.
  bool HandleNotify(UINT id, UINT code, HWND control);
};

}  // namespace owl

#define DECLARE_RESPONSE_TABLE(cls)                           \
 private:                                                     \
  static const ::owl::TResponseEntry* ResponseEntries_();     \
                                                              \
 public:                                                      \
  bool Find(::owl::TEventInfo& info) override

#define OWL_RESPONSE_TABLE_HEAD_(cls, search_bases)                                              \
  bool cls::Find(::owl::TEventInfo& info) {                                                      \
    if (::owl::SearchEntries(cls::ResponseEntries_(), static_cast<void*>(this), info)) return true; \
    return search_bases;                                                                         \
  }                                                                                              \
  const ::owl::TResponseEntry* cls::ResponseEntries_() {                                         \
    using TMyClass = cls;                                                                        \
    static const ::owl::TResponseEntry entries[] = {

#define DEFINE_RESPONSE_TABLE(cls) OWL_RESPONSE_TABLE_HEAD_(cls, false)
#define DEFINE_RESPONSE_TABLE1(cls, b1) OWL_RESPONSE_TABLE_HEAD_(cls, b1::Find(info))
#define DEFINE_RESPONSE_TABLE2(cls, b1, b2) OWL_RESPONSE_TABLE_HEAD_(cls, b1::Find(info) || b2::Find(info))
#define DEFINE_RESPONSE_TABLE3(cls, b1, b2, b3) \
  OWL_RESPONSE_TABLE_HEAD_(cls, b1::Find(info) || b2::Find(info) || b3::Find(info))

#define END_RESPONSE_TABLE                       \
  ::owl::TResponseEntry { ::owl::EntryKind::Message, 0, 0, 0, nullptr } \
  }                                              \
  ;                                              \
  return entries;                                \
  }                                              \
  static_assert(true)

// An entry whose handler body sees the object as `self` and the raw wParam
// and lParam as `w` and `l`.
#define OWL_ENTRY_(kind, msg, id, code, body)                                                   \
  ::owl::TResponseEntry {                                                                       \
    kind, static_cast<UINT>(msg), static_cast<UINT>(id), static_cast<UINT>(code),               \
        [](void* object_, [[maybe_unused]] WPARAM w, [[maybe_unused]] LPARAM l) -> LRESULT {    \
          [[maybe_unused]] TMyClass* self = static_cast<TMyClass*>(object_);                    \
          body                                                                                  \
        }                                                                                       \
  }

#define EV_COMMAND(id, method) OWL_ENTRY_(::owl::EntryKind::Command, 0, id, 0, self->method(); return 0;)
#define EV_COMMAND_AND_ID(id, method) \
  OWL_ENTRY_(::owl::EntryKind::Command, 0, id, 0, self->method(w); return 0;)
#define EV_COMMAND_ENABLE(id, method) \
  OWL_ENTRY_(::owl::EntryKind::Enabler, 0x7FFF, id, 0, self->method(*reinterpret_cast<::TCommandEnabler*>(l)); return 0;)
#define EV_MESSAGE(msg, method) OWL_ENTRY_(::owl::EntryKind::Message, msg, 0, 0, return self->method(w, l);)
#define EV_CHILD_NOTIFY(id, code, method) \
  OWL_ENTRY_(::owl::EntryKind::Notify, WM_COMMAND, id, code, self->method(); return 0;)
#define EV_CHILD_NOTIFY_ALL_CODES(id, method) \
  OWL_ENTRY_(::owl::EntryKind::NotifyAll, WM_COMMAND, id, 0, self->method(static_cast<UINT>(w)); return 0;)
