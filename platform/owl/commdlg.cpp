/*
 * Turns the system's file and colour structures into requests, gets each one answered, and writes
 * the answer back into the caller's structure. The answer comes from an installed answerer if
 * there is one, else from a Qt box, or is Cancel when no display exists. The file calls share
 * RunFileBox, which parses the filter, asks through AskFile and fills the buffer and offsets. The
 * answerers and lastError are shared by the whole process. Each box resets lastError first, so
 * CommDlgExtendedError tells about the latest call only.
 */
#include "platform/owl/commdlg.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/owl/language.h"
#include "platform/owl/widgets.h"

namespace platform {

namespace {

FileAnswerer fileAnswerer;
ColorAnswerer colorAnswerer;
DWORD lastError = 0;

bool Headless() {
  return !qApp || QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal";
}

// Qt separates filters with ";;" and patterns with blanks. "Text" with "*.TXT;*.DOC" becomes "Text
// (*.TXT *.DOC)".
std::string QtFilter(const std::vector<FileFilter>& filters) {
  std::string out;
  for (const FileFilter& f : filters) {
    if (!out.empty()) out += ";;";
    std::string pattern = f.Pattern;
    std::replace(pattern.begin(), pattern.end(), ';', ' ');
    out += f.Description + " (" + pattern + ")";
  }
  return out;
}

std::optional<std::string> AskFile(const FileRequest& r) {
  // The answerer comes before the display check, so a script also works with no display.
  if (fileAnswerer) return fileAnswerer(r);
  if (Headless()) {
    std::fprintf(stderr, "%s box \"%s\" answered Cancel (no display)\n", r.Save ? "save" : "open", r.Title.c_str());
    return std::nullopt;
  }
  QString filter = QString::fromStdString(QtFilter(r.Filters));
  QStringList names = filter.split(";;");
  // FilterIndex counts from 1, so index 2 picks names[1]. Zero or an index past the end leaves the
  // choice to Qt.
  QString selected = r.FilterIndex > 0 && r.FilterIndex <= names.size() ? names[r.FilterIndex - 1] : QString();
  QString start = QString::fromStdString(r.InitialDir.empty() ? r.InitialName : r.InitialDir + "/" + r.InitialName);
  // A buffer holding a pattern such as "*.txt" names no file, so the box starts in the folder
  // alone.
  if (start.contains('*')) start = QString::fromStdString(r.InitialDir);
  QWidget* parent = owl::WidgetOf(r.Owner);
  QFileDialog::Options opts;
  if (!(r.Flags & OFN_OVERWRITEPROMPT)) opts |= QFileDialog::DontConfirmOverwrite;
  QString chosen = r.Save ? QFileDialog::getSaveFileName(parent, QString::fromStdString(r.Title), start, filter,
                                                         &selected, opts)
                          : QFileDialog::getOpenFileName(parent, QString::fromStdString(r.Title), start, filter,
                                                         &selected, opts);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

// lpstrFile is input and output: its text is the suggested name and the chosen full path replaces
// it. Cancel returns FALSE with lastError still 0, which sets it apart from a failure.
BOOL RunFileBox(OPENFILENAME* ofn, bool save) {
  lastError = 0;
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
    lastError = CDERR_STRUCTSIZE;
    return FALSE;
  }
  FileRequest r;
  r.Owner = ofn->hwndOwner;
  r.Save = save;
  if (ofn->lpstrTitle)
    r.Title = ofn->lpstrTitle;
  else
    r.Title = save ? owl::ToolkitText("名前を付けて保存", "Save As") : owl::ToolkitText("ファイルを開く", "Open");
  r.Filters = ParseNulFilter(ofn->lpstrFilter);
  r.FilterIndex = static_cast<int>(ofn->nFilterIndex);
  // strnlen keeps the read inside the buffer even if the caller left it without a terminator.
  r.InitialName.assign(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
  r.InitialDir = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
  r.DefaultExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
  r.Flags = ofn->Flags;
  std::optional<std::string> answer = AskFile(r);
  if (!answer) return FALSE;
  std::filesystem::path p(*answer);
  // The extension is added before the path is made full and measured, so the size check below
  // counts it.
  if (!r.DefaultExt.empty() && !p.has_extension()) p += "." + r.DefaultExt;
  if (p.is_relative()) p = std::filesystem::current_path() / p;
  std::string full = p.lexically_normal().string();
  if (full.size() + 1 > ofn->nMaxFile) {
    lastError = FNERR_BUFFERTOOSMALL;
    if (ofn->nMaxFile >= 2) {
      // The caller learns the size it needs, terminator included, from the first two bytes of its
      // buffer, capped at 0xFFFF.
      WORD need = static_cast<WORD>(std::min<size_t>(full.size() + 1, 0xFFFF));
      std::memcpy(ofn->lpstrFile, &need, 2);
    }
    return FALSE;
  }
  std::memcpy(ofn->lpstrFile, full.c_str(), full.size() + 1);
  std::string title = p.filename().string();
  // Both offsets count bytes from the start of the path. For "/a/b.txt" the name starts at 3 and
  // the extension at 5. Without a dot the extension offset points at the terminator.
  ofn->nFileOffset = static_cast<WORD>(full.size() - title.size());
  size_t dot = title.rfind('.');
  ofn->nFileExtension = static_cast<WORD>(dot == std::string::npos ? full.size() : ofn->nFileOffset + dot + 1);
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
    size_t n = std::min(title.size(), static_cast<size_t>(ofn->nMaxFileTitle - 1));
    std::memcpy(ofn->lpstrFileTitle, title.data(), n);
    ofn->lpstrFileTitle[n] = '\0';
  }
  return TRUE;
}

}  // namespace

// The swap hands back the previous answerer, so a caller can put it back later.
FileAnswerer SetFileAnswerer(FileAnswerer answerer) {
  std::swap(answerer, fileAnswerer);
  return answerer;
}

ColorAnswerer SetColorAnswerer(ColorAnswerer answerer) {
  std::swap(answerer, colorAnswerer);
  return answerer;
}

std::vector<FileFilter> ParseBarFilter(const std::string& filter) {
  std::vector<FileFilter> out;
  std::vector<std::string> parts;
  size_t start = 0;
  // A closing bar adds no empty part, because the loop stops at the end of the text. A description
  // left without a pattern is dropped below.
  while (start < filter.size()) {
    size_t bar = filter.find('|', start);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  for (size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
  return out;
}

std::vector<FileFilter> ParseNulFilter(const char* filter) {
  std::vector<FileFilter> out;
  if (!filter) return out;
  // Each string is stepped over with its terminator. An empty string where a description should
  // start ends the list, so the text must close with two zeros.
  while (*filter) {
    FileFilter f;
    f.Description = filter;
    filter += f.Description.size() + 1;
    if (!*filter) break;
    f.Pattern = filter;
    filter += f.Pattern.size() + 1;
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace platform

BOOL GetOpenFileName(OPENFILENAME* ofn) { return platform::RunFileBox(ofn, false); }
BOOL GetOpenFileNameA(OPENFILENAME* ofn) { return GetOpenFileName(ofn); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return platform::RunFileBox(ofn, true); }
BOOL GetSaveFileNameA(OPENFILENAME* ofn) { return GetSaveFileName(ofn); }
DWORD CommDlgExtendedError() { return platform::lastError; }

BOOL ChooseColor(CHOOSECOLOR* cc) {
  using namespace platform;
  lastError = 0;
  if (!cc) return FALSE;
  ColorRequest r;
  r.Owner = cc->hwndOwner;
  r.Initial = (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0;
  r.Flags = cc->Flags;
  if (cc->lpCustColors) r.Custom.assign(cc->lpCustColors, cc->lpCustColors + 16);
  // A caller without custom colours gets 16 white ones. An answerer may change entries but must
  // keep the count, as the whole vector is copied back below.
  r.Custom.resize(16, 0xFFFFFF);
  std::optional<COLORREF> answer;
  if (colorAnswerer) {
    answer = colorAnswerer(r);
  } else if (Headless()) {
    std::fprintf(stderr, "colour box answered Cancel (no display)\n");
  } else {
    for (int i = 0; i < 16; ++i) {
      COLORREF c = r.Custom[i];
      QColorDialog::setCustomColor(i, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    QColor init(GetRValue(r.Initial), GetGValue(r.Initial), GetBValue(r.Initial));
    QColor chosen = QColorDialog::getColor(init, owl::WidgetOf(r.Owner));
    for (int i = 0; i < 16; ++i) {
      QColor c = QColorDialog::customColor(i);
      r.Custom[i] = RGB(c.red(), c.green(), c.blue());
    }
    if (chosen.isValid()) answer = RGB(chosen.red(), chosen.green(), chosen.blue());
  }
  // Custom colours go back to the caller even after Cancel; rgbResult changes only with a real
  // answer.
  if (cc->lpCustColors) std::copy(r.Custom.begin(), r.Custom.end(), cc->lpCustColors);
  if (!answer) return FALSE;
  cc->rgbResult = *answer & 0xFFFFFF;
  return TRUE;
}

BOOL ChooseColorA(CHOOSECOLOR* cc) { return ChooseColor(cc); }
