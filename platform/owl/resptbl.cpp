/*
 * Finds the handler for an event in a class's response table and runs it. The TEventHandler
 * methods pack their arguments into a TEventInfo and call the virtual Find, which the table macros
 * override to search the class's own entries and then its bases. SearchEntries stores the
 * handler's answer in Result.
 */
#include "platform/owl/resptbl.h"

#include "platform/owl/cmdenable.h"

namespace owl {

namespace {

bool Matches(const TResponseEntry& e, const TEventInfo& info) {
  switch (info.Kind) {
    case EntryKind::Message:
      return e.Kind == EntryKind::Message && e.Msg == info.Msg;
    case EntryKind::Command:
    case EntryKind::Enabler:
      return e.Kind == info.Kind && e.Id == info.Id;
    // An all-codes entry matches here too, so whichever of the two stands first in the table wins.
    case EntryKind::Notify:
      return e.Id == info.Id && ((e.Kind == EntryKind::Notify && e.Code == info.Code) || e.Kind == EntryKind::NotifyAll);
    case EntryKind::NotifyAll:
      return e.Kind == EntryKind::NotifyAll && e.Id == info.Id;
  }
  return false;
}

}  // namespace

// The table must end with an entry whose Fn is null, as nothing else stops the loop.
bool SearchEntries(const TResponseEntry* entries, void* object, TEventInfo& info) {
  for (const TResponseEntry* e = entries; e->Fn; ++e) {
    if (!Matches(*e, info)) continue;
    // HasCommand stops here, before the handler runs.
    if (info.Probe) return true;
    switch (info.Kind) {
      case EntryKind::Message:
        info.Result = e->Fn(object, info.WParam, info.LParam);
        break;
      case EntryKind::Command:
      case EntryKind::Enabler:
        info.Result = e->Fn(object, info.Id, info.LParam);
        break;
      case EntryKind::Notify:
      case EntryKind::NotifyAll:
        info.Result = e->Fn(object, info.Code, info.LParam);
        break;
    }
    return true;
  }
  return false;
}

bool TEventHandler::Find(TEventInfo&) { return false; }

bool TEventHandler::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  TEventInfo info;
  info.Kind = EntryKind::Message;
  info.Msg = msg;
  info.WParam = wParam;
  info.LParam = lParam;
  if (!Find(info)) return false;
  result = info.Result;
  return true;
}

bool TEventHandler::HandleCommand(UINT id) {
  TEventInfo info;
  info.Kind = EntryKind::Command;
  info.Id = id;
  return Find(info);
}

bool TEventHandler::HasCommand(UINT id) {
  TEventInfo info;
  info.Kind = EntryKind::Command;
  info.Id = id;
  info.Probe = true;
  return Find(info);
}

bool TEventHandler::HandleEnabler(TCommandEnabler& ce) {
  TEventInfo info;
  info.Kind = EntryKind::Enabler;
  info.Id = ce.GetId();
  // The enabler travels as a pointer in LParam, which EV_COMMAND_ENABLE casts back to a reference.
  info.LParam = reinterpret_cast<LPARAM>(&ce);
  return Find(info);
}

bool TEventHandler::HandleNotify(UINT id, UINT code, HWND control) {
  TEventInfo info;
  info.Kind = EntryKind::Notify;
  info.Id = id;
  info.Code = code;
  info.LParam = reinterpret_cast<LPARAM>(control);
  if (Find(info)) return true;
  // The command is tried only after the whole chain of tables has no notification entry for the
  // click.
  return code == 0 && HandleCommand(id);
}

}  // namespace owl
