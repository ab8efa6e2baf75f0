// Text forms of a change-of-support record: log rows, error-file dump and
// debug-console dump.
#include <sstream>
#include <string>

#include "diagnostics/harlic.h"
#include "maskel/chvector.h"

namespace {

// The run number whose log already has the change-of-support header.
int loggedRun = 0;

// One value of every field in record order, written by a visitor that gets
// the field name, the value and the error-file comment.
template <class Visit>
void ForEachField(PRM_ChangeVector& cv, Visit visit) {
  // Header titles and row values both come from this one walk, so moving or adding a field here
  // shifts both together.
  const char* pole1 = " Pole1 重心のピボット原点ワールド座標系座標";
  const char* pole2 = " Pole2 重心の遊脚先端原点ワールド座標系座標";
  const char* velP = " v 重心速度のピボット原点ワールド座標系ベクトル";
  const char* velF = " v 重心速度の遊脚先端原点ワールド座標系ベクトル";
  visit("Flag", static_cast<unsigned long>(cv.Flag), " 方程式を選ぶフラグ");
  visit("dt_alpha", cv.dt_alpha, "");
  visit("dt_sita", cv.dt_sita, "");
  visit("new_dt_alpha", cv.new_dt_alpha, "");
  visit("new_dt_sita", cv.new_dt_sita, "");
  visit("FreeFP", cv.FreeFP, " 遊脚先端のワールド原点ワールド座標系座標");
  visit("MP_PTW", cv.MP_PTW, pole1);
  visit("MP_FTW", cv.MP_FTW, pole2);
  visit("MV_PTW", cv.MV_PTW, velP);
  visit("MV_FTW", cv.MV_FTW, velF);
  visit("Kick", cv.Kick, " キック係数");
  visit("Rule", static_cast<long>(cv.Rule), "");
  visit("DED_VCT", cv.DED_VCT, " 極方向のベクトル　デッドベクトル");
  // The pointer itself is printed, not the numbers behind it, so a null Opt can be written too.
  visit("Opt", static_cast<const void*>(cv.Opt), " オプションの数字列 Opt[0]はchk");
  visit("NEW_MP_PTW", cv.NEW_MP_PTW, pole1);
  visit("NEW_MP_FTW", cv.NEW_MP_FTW, pole2);
  visit("NEW_MV_PTW", cv.NEW_MV_PTW, velP);
  visit("NEW_MV_FTW", cv.NEW_MV_FTW, velF);
  visit("sw_arc", static_cast<long>(cv.sw_arc), " sw_arcがTRUEだと逆行列演算を使用する。デフォルトはFALSE)");
}

// Must list each vctr3 field visited above. One left out would get a single title instead of four,
// and every later title would stand over the wrong column.
const char* const kVectorFields[] = {"FreeFP",     "MP_PTW",     "MP_FTW",     "MV_PTW",     "MV_FTW",
                                     "DED_VCT",    "NEW_MP_PTW", "NEW_MP_FTW", "NEW_MV_PTW", "NEW_MV_FTW"};

bool IsVectorField(const std::string& name) {
  for (const char* v : kVectorFields)
    if (name == v) return true;
  return false;
}

}  // namespace

bool log_ChangeVector(PRM_ChangeVector& cv, const char* comment, unsigned int lognumber) {
  // A log that is not on counts as success, so callers need not ask first.
  if (!IsLog(lognumber)) return true;
  std::ostringstream s;
  // The mark is kept per run, not per log number: the first row written in a new run brings the
  // header with it.
  if (*GetHarlicNo() != loggedRun) {
    loggedRun = *GetHarlicNo();
    s << "\n" << "log_ChangeVector(PRM_ChangeVector& cv,UINT lognumber)" << "\n" << "comment";
    ForEachField(cv, [&s](const char* name, const auto&, const char*) {
      if (IsVectorField(name)) {
        // Nine plain fields and ten vectors make 9 + 10 * 4 = 49 titles after the comment column.
        // They line up with the rows as long as the stream form of vctr3 writes four values
        // separated by tabs.
        for (const char* c : {".x", ".y", ".z", ".t"}) s << "\t" << "cv." << name << c;
      } else {
        s << "\t" << "cv." << name;
      }
    });
  }
  s << "\n" << (comment ? comment : "");
  ForEachField(cv, [&s](const char*, const auto& value, const char*) { s << "\t" << value; });
  platform::RecordOut& log = *PtGetWinLog(lognumber);
  log << s.str();
  log.flush();
  return true;
}

bool err_ChangeVector(PRM_ChangeVector& cv, const char* msg) {
  platform::RecordOut& e = *PtGetHarlic();
  e << "\n" << "=cv" << std::string(28, '=') << "\n" << (msg ? msg : "");
  ForEachField(cv, [&e](const char* name, const auto& value, const char* comment) {
    std::string label = std::string("cv.") + name;
    // Pads short labels so the values start in one column: cv.dt_sita has 10 characters and gets 5
    // blanks, cv.new_dt_alpha fills all 15. Without the size test, resize would cut off a longer
    // name.
    if (label.size() < 15) label.resize(15, ' ');
    e << "\n" << label << value << comment;
  });
  e.flush();
  return true;
}

bool dbg_ChangeVector(PRM_ChangeVector& cv, const char* msg) {
  WriteDbg(msg);
  ForEachField(cv, [](const char* name, const auto& value, const char*) {
    // The switch is read again for each field, so no text is built while the console is off, and
    // turning it off midway ends the listing.
    if (!*IsDbgMoniter()) return;
    std::ostringstream s;
    s << "\n" << "cv." << name << "=" << value;
    WriteDbg(s.str().c_str());
  });
  return true;
}
