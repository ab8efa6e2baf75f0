// TEditValu: the numeric field of every dialog. It shows a double through a
// printf format, leaves the text alone while the user is in the field (from
// the first caret move, selection or key of the user's to Enter or to
// leaving the field: TEdit::UserIsIn), and reads the text back as a number.
#pragma once

#include <memory>
#include <optional>

#include "platform/owl/control.h"

constexpr unsigned TEDITVALULEN = 48;

// What a field tells its dialog when the user takes the typed value with
// Enter: like EN_KILLFOCUS, the typing has ended and the field shows the
// value in force again.
constexpr UINT EN_VALUENTER = 0x0A00;
// Whether a field's notification ends the user's typing in it (Enter, or
// the user left the field): the dialog shows its values in force again.
inline bool EndsTyping(UINT code) { return code == EN_KILLFOCUS || code == EN_VALUENTER; }

class TEditValu : public TEdit {
 public:
  // length: the text limit and the size of the format buffer.
  TEditValu(TWindow* parent, int id, const char* format = "%5.5f", unsigned length = 32, TModule* module = nullptr);

  // Answers the format buffer, or null when the format does not fit.
  const char* SetFormat(const char* format);
  // The value in force: shown unless the user is in the field.
  bool SetValu(double valu);
  // The field's number, which ends the user's typing: a text that is not
  // one whole number gives the value the field held before it.
  double GetValu();
  // While the user types (the modified flag): the number to apply, the
  // text's own or, while the text holds none, the value the field held
  // before the typing, so that no part of a text is ever applied. Nothing
  // when the user has not typed.
  std::optional<double> TypedValu();

 protected:
  // The user leaves the field, or takes what was typed with Enter: it
  // shows the value in force again, and the refreshes write it again.
  void EvKillFocus(HWND gaining) override;
  void EvKeyDown(UINT key, UINT repeat, UINT flags);

 private:
  void EndTyping();
  std::unique_ptr<char[]> Format;
  unsigned FormatLength = 0;
  double Shown = 0;   // the value in force, as the field last heard it
  double Before = 0;  // the value shown when the user began to type

  DECLARE_RESPONSE_TABLE(TEditValu);
};
