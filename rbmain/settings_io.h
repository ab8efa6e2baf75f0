// What the settings file and the start-up file list share: opening for a load,
// the file header and the report of a save that fails.
#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <string>

namespace settings_io {

// Clears the keyword reader's skip state and opens the file; when it cannot
// be opened, shows missingText in a box captioned with the program name and
// returns null.
std::unique_ptr<std::istream> OpenForLoad(const char* fileName, const char* missingText);

// Opens the file for writing (emptied) and writes the header: an empty line,
// a rule, the program name, the given line and a second rule. The keys that
// follow each begin with their line feed. False, after the failure box, when
// the file cannot be opened.
bool OpenForSave(std::ofstream& out, const char* fileName, const std::string& headLine);

// Closes the file; false, after the failure box, when the writing failed.
bool CloseSaved(std::ofstream& out, const char* fileName);

}  // namespace settings_io
