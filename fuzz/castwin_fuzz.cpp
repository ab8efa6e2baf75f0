// "castwin.ini": the cascade read from the input (its values in range), saved,
// read and saved again.
#include "idlg/dlgpos.h"
#include "platform/testing/fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = robotfuzz::Begin(data, size);
  LoadCastWin(robotfuzz::WriteInput("input.ini", file).c_str());
  const DlgCascade& c = GetDlgCascade();
  for (int v : {c.INI_DlgPositionX, c.INI_DlgPositionY, c.INI_DlgPositionDX, c.INI_DlgPositionDY})
    robotfuzz::Check(v >= 0 && v <= 2000, "cascade value in range");
  SaveCastWin("castwin.ini");
  const std::string once = robotfuzz::ReadBytes("castwin.ini");
  LoadCastWin("castwin.ini");
  SaveCastWin("castwin.ini");
  robotfuzz::Check(robotfuzz::ReadBytes("castwin.ini") == once, "save, load, save gives the same text");
  return 0;
}
