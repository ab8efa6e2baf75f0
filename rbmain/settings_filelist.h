// The start-up file list: for each of the 20 robot slots the robot parameter
// file and the walk parameter file its robot loads when it is made on demand.
// Each entry is "DEFAULT" (built-in data, no walk file), "FILE" (the user
// picks the file) or a path; the kinds compare without regard to case.
#pragma once

#include <cstddef>

constexpr int FILE_NAME_LIST_SLOTS = 20;
constexpr int FILE_NAME_LIST_ENTRIES = 2 * FILE_NAME_LIST_SLOTS;
// A name of up to 254 characters and its NUL.
constexpr std::size_t FILE_NAME_LIST_TEXT_SIZE = 255;

struct FileNameList {
  // Entries 0 to 19: robot files of slots 1 to 20; 20 to 39: their walk files.
  char Entry[FILE_NAME_LIST_ENTRIES][FILE_NAME_LIST_TEXT_SIZE];

  char* operator[](int i) { return Entry[i]; }
  const char* operator[](int i) const { return Entry[i]; }
  const char* RobotFile(int slot) const { return Entry[slot - 1]; }  // slot 1 to 20
  const char* WalkFile(int slot) const { return Entry[FILE_NAME_LIST_SLOTS + slot - 1]; }
};

// The one list of the process; every entry holds "DEFAULT" until it is loaded.
FileNameList& GetFileNameList();

// Sets all 40 entries to "DEFAULT".
void ResetFileNameList(FileNameList& list);

// Reads the list file (keys FILE_ROBOT01 to FILE_ROBOT20, FILE_WALK01 to
// FILE_WALK20). 0 after a successful read; non-zero, after a box, when the
// file cannot be opened (the entries are kept).
int _LoadInitFile(FileNameList& list, const char* fileName);
int LoadFileNameList(FileNameList& list, const char* fileName);

// Writes the list. 0 after a successful write; non-zero, after a box naming
// the file, when it cannot be written.
int SaveFileNameList(const FileNameList& list, const char* fileName);
