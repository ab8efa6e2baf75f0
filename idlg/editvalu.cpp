/*
 * Shows a double as text and reads it back without disturbing a user who is typing. Shown is the
 * value in force, and Before is the one an unreadable typed text falls back to. While the user is
 * in the field SetValu changes only Shown; leaving or Enter ends the typing and writes Shown out.
 */
#include "idlg/editvalu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "diagnostics/harlic.h"
#include "platform/base/numtext.h"
#include "platform/owl/evmacros.h"
#include "platform/window/keys.h"

namespace {
constexpr const char* kSrc = "idlg\\editvalu";
}  // namespace

DEFINE_RESPONSE_TABLE1(TEditValu, TEdit)
  EV_WM_KEYDOWN,
END_RESPONSE_TABLE;

TEditValu::TEditValu(TWindow* parent, int id, const char* format, unsigned length, TModule* module)
    : TEdit(parent, id, length, module) {
  // A length of 0 still gets one byte, and the zero fill leaves an empty format if SetFormat
  // refuses the given one.
  Format.reset(new (std::nothrow) char[length ? length : 1]());
  if (!Format) {
    HARLIC_REPORT(0, kSrc, "Format");
    return;
  }
  FormatLength = length ? length : 1;
  if (!SetFormat(format)) HARLIC_REPORT(0, kSrc, "SetFormat(format)");
}

const char* TEditValu::SetFormat(const char* format) {
  // A cut format could end inside a conversion: one that does not fit is refused.
  if (!Format || !format || std::strlen(format) >= FormatLength) return nullptr;
  std::strcpy(Format.get(), format);
  return Format.get();
}

bool TEditValu::SetValu(double valu) {
  if (!Format) return false;
  Shown = valu;
  char textbuf[TEDITVALULEN];
  int n = platform::FormatC(textbuf, sizeof textbuf, Format.get(), valu);
  if (n < 0) {
    HARLIC_REPORT(1, kSrc, "sprintf(textbuf,Format,valu)");
    return false;
  }
  // A number too wide for the field is shown in general form rather than cut.
  const unsigned fit = TextLimit && TextLimit < TEDITVALULEN ? TextLimit : TEDITVALULEN - 1;
  // With a limit of 8, 12345.678 in "%5.5f" takes 11 characters, so it is shown as 12345.7.
  if (static_cast<unsigned>(n) > fit) platform::FormatC(textbuf, sizeof textbuf, "%g", valu);
  // A field the user is in keeps what the user sees, selects and types.
  if (!UserIsIn()) {
    Before = valu;
    SetText(textbuf);
  }
  return true;
}

double TEditValu::GetValu() {
  char textbuf[TEDITVALULEN] = {};
  int n = GetText(textbuf, static_cast<int>(sizeof textbuf));
  // Read before ClearModify wipes the flag, as it decides the fallback below.
  const bool typed = IsModified();
  ClearModify();
  EndUserEdit();
  if (n <= 0) HARLIC_REPORT(1, kSrc, "GetText(textbuf,TEDITVALULEN)");
  // The text counts even when untouched, so 0.1234567 shown as 0.12346 comes back rounded.
  Shown = Before = platform::ReadTypedNumber(textbuf).value_or(typed ? Before : Shown);
  return Shown;
}

std::optional<double> TEditValu::TypedValu() {
  if (!HWindow || !IsModified()) return std::nullopt;
  char textbuf[TEDITVALULEN] = {};
  GetText(textbuf, static_cast<int>(sizeof textbuf));
  // The modified flag stays set, so this can be asked at each refresh. From 2.5, typing "abc"
  // gives 2.5 and "-4" gives -4.
  Shown = platform::ReadTypedNumber(textbuf).value_or(Before);
  return Shown;
}

void TEditValu::EndTyping() {
  if (!HWindow || !UserIsIn()) return;
  ClearModify();
  // The edit must end before SetValu, which would otherwise leave the typed text standing.
  EndUserEdit();
  SetValu(Shown);
}

void TEditValu::EvKillFocus(HWND gaining) {
  EndTyping();
  TEdit::EvKillFocus(gaining);
}

void TEditValu::EvKeyDown(UINT key, UINT, UINT) {
  if (key != VK_RETURN) return;
  EndTyping();
  // Sent after the field is settled, and also when Enter comes without any typing.
  Notify(EN_VALUENTER);
}
