// The language of the program's own words (its boxes and messages): the
// menus' language, switched with the menus. Japanese until switched.
#pragma once

namespace platform {

// Non-zero while the program speaks English.
int& EnglishTexts();

// The text in the program's language.
inline const char* LanguageText(const char* japanese, const char* english) {
  return EnglishTexts() ? english : japanese;
}

}  // namespace platform
