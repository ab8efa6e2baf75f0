// The ground data file: cell size, bounds and every lattice height, one row
// per line with the columns in descending order.
#include <fstream>
#include <locale>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/base/numtext.h"
#include "sstr/sstr.h"
#include "win3d/ground.h"

namespace {

// A null text is shown as an empty box, which is what Load and Save give when they are called
// without a name.
void FileBox(const char* name) { MessageBoxExA(nullptr, name ? name : "", __ProgramName(), MB_TASKMODAL, 0); }

const char kRule[] = "==================================================";

}  // namespace

int Ground::Load(const char* name) {
  ResetSkip();
  platform::ReadError error = platform::ReadError::Missing;
  std::unique_ptr<std::istream> in = name ? platform::OpenTextIn(name, platform::kTextFileLimit, &error) : nullptr;
  if (!in) {
    FileBox(name ? platform::ReadErrorText(name, error).c_str() : nullptr);
    return 0;
  }
  std::istream& f = *in;
  // The classic locale keeps the period as decimal mark whatever the global locale is; Save writes
  // with the same one.
  f.imbue(std::locale::classic());
  double unit, x0, z0, x1, z1;
  GetData(f, name, "Unit", unit, 200.0, 0.0, 1000000.0);
  GetData(f, name, "X0", x0, -2000.0, -10000000.0, 10000000.0);
  GetData(f, name, "Z0", z0, -2000.0, -10000000.0, 10000000.0);
  GetData(f, name, "X1", x1, 2000.0, -10000000.0, 10000000.0);
  GetData(f, name, "Z1", z1, 2000.0, -10000000.0, 10000000.0);
  double xn, zn;
  // SetPoints makes the same test, but doing it first lets the box name the file and leaves the
  // present ground intact. A unit of 200 over -2000 to 2000 both ways gives 25 rows of 20 columns,
  // 500 points. The negated comparison also refuses a product that is not a number.
  if (LatticeCounts(unit, x0, z0, x1, z1, xn, zn) && !(xn * zn <= static_cast<double>(kMaxPoints))) {
    FileBox((std::string(name) + "\n" + TooManyPointsText(xn * zn) + "\n" +
             platform::LanguageText("このファイルは読み込みません.", "The file is not loaded."))
                .c_str());
    return 0;
  }
  if (!SetPoints(unit, x0, z0, x1, z1)) return 0;
  SearchWord(f, name, "HeightData");
  // Every height is one word, so one that is not a number (told, then 0)
  // leaves the others in their places. Missing ones at the end stay 0.
  std::string word;
  // Save writes each row from its last column down, so with 20 columns the first word of row 0
  // belongs to grid[19].
  for (int r = 0; r < Xn; ++r)
    for (int c = Zn - 1; c >= 0; --c) {
      // The full lattice count is returned even for a short file, so it does not tell how many
      // heights were read.
      if (!(f >> word)) return count;
      const std::string key = "HeightData r=" + std::to_string(r) + " c=" + std::to_string(c);
      quenda::TakeNumber(name, key.c_str(), word, grid[r * Zn + c].y, 0.0, -kMaxHeight, kMaxHeight);
    }
  return count;
}

bool Ground::Save(const char* name) {
  platform::SafeOut f;
  if (!name || !f.Open(name)) {
    FileBox(name ? f.ErrorText().c_str() : nullptr);
    return false;
  }
  f.imbue(std::locale::classic());
  f << "\n" << kRule << "\n" << __ProgramName() << "\n" << "Ground Data File " << "Duror.ini" << "\n" << kRule << "\n\n";
  f << "Unit\t" << Unit << "\nX0\t" << X0 << "\nZ0\t" << Z0 << "\nX1\t" << X1 << "\nZ1\t" << Z1;
  // Load does not ask for Xn and Zn: it derives both counts from Unit and the bounds.
  f << "\nXn\t" << static_cast<long>(Xn) << "\nZn\t" << static_cast<long>(Zn) << "\n\nHeightData\n";
  for (int r = 0; r < Xn; ++r) {
    f << "\n";
    for (int c = Zn - 1; c >= 0; --c) f << grid[r * Zn + c].y << "\t";
  }
  if (!f.Commit()) {
    FileBox(f.ErrorText().c_str());
    return false;
  }
  return true;
}
