/*
 * Installs at most one Qt translator for the application and remembers two languages: the one last
 * asked for, which ToolkitText goes by, and the one loaded into Qt, which ToolkitLanguage answers.
 */
#include "platform/owl/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace owl {

namespace {

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::string& Current() {
  static std::string language;
  return language;
}

std::string& Asked() {
  static std::string language;
  return language;
}

void Drop() {
  if (Installed()) QCoreApplication::removeTranslator(Installed().get());
  Installed().reset();
  Current().clear();
}

}  // namespace

bool SetToolkitLanguage(const std::string& language) {
  // Stored before anything can fail: if loading "ja" fails below, ToolkitText still gives Japanese
  // while Qt's own texts stay English.
  Asked() = language;
  if (language == Current()) return true;
  Drop();
  if (language.empty() || language == "en") return true;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QString::fromStdString("qtbase_" + language), folder)) return false;
  if (!QCoreApplication::installTranslator(translator.get())) return false;
  // Kept only once installed; an earlier return destroys the new translator, and Drop has already
  // removed the old one.
  Installed() = std::move(translator);
  Current() = language;
  return true;
}

std::string ToolkitLanguage() { return Current(); }

const char* ToolkitText(const char* japanese, const char* english) { return Asked() == "ja" ? japanese : english; }

}  // namespace owl
