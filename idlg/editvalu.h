// TEditValu: the numeric field of every dialog. It shows a double through a
// printf format, leaves the text alone while the user is typing in it (the
// edit's modified flag), and reads the text back as a number.
#pragma once

#include <memory>

#include "platform/owl/control.h"

constexpr unsigned TEDITVALULEN = 48;

class TEditValu : public TEdit {
 public:
  // length: the text limit and the size of the format buffer.
  TEditValu(TWindow* parent, int id, const char* format = "%5.5f", unsigned length = 32, TModule* module = nullptr);

  // Answers the format buffer, or null when the format does not fit.
  const char* SetFormat(const char* format);
  bool SetValu(double valu);
  double GetValu();

 private:
  std::unique_ptr<char[]> Format;
  unsigned FormatLength = 0;
};
