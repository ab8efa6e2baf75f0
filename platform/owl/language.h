// The language of the toolkit's own texts: the buttons and labels of the
// file, print and message boxes that the class library takes from Qt.
#pragma once

#include <string>

namespace owl {

// "ja" loads the system's Qt translations for Japanese (Debian package
// qt6-translations-l10n); any other language drops them, leaving English.
// Answers whether the toolkit now speaks that language.
bool SetToolkitLanguage(const std::string& language);
// The language the toolkit's texts are in ("" for its own English).
std::string ToolkitLanguage();
// A text of the class library's own (a file box's title when the program
// names none) in the language the toolkit was last asked for: Japanese
// for "ja", English for any other, and before it is asked.
const char* ToolkitText(const char* japanese, const char* english);

}  // namespace owl
