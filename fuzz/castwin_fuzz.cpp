// "castwin.ini": the cascade read from the input, saved, read and saved again.
#include "idlg/dlgpos.h"
#include "platform/testing/fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = robotfuzz::Begin(data, size);
  LoadCastWin(robotfuzz::WriteInput("input.ini", file).c_str());
  SaveCastWin("castwin.ini");
  const std::string once = robotfuzz::ReadBytes("castwin.ini");
  LoadCastWin("castwin.ini");
  SaveCastWin("castwin.ini");
  robotfuzz::Check(robotfuzz::ReadBytes("castwin.ini") == once, "save, load, save gives the same text");
  return 0;
}
