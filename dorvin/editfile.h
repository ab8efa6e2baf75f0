// dbgEditFile: the text editor of the edit child windows. A multi-line edit
// bound to one text file, with find and replace, that asks before it drops
// a changed text. Save As asks for the name through GetFile below.
#pragma once

#include "platform/owl/editfile.h"

class dbgEditFile : public TEditFile {
 public:
  dbgEditFile(TWindow* parent = nullptr, int id = 0, const char* text = nullptr, int x = 0, int y = 0, int w = 0,
              int h = 0, const char* fileName = nullptr, TModule* module = nullptr);
  ~dbgEditFile() override;

  // The system save box on the open/save data; the chosen file's full path
  // is kept for writing, its name without the folder becomes the title.
  bool SaveAs() override;
};

// The system open (save == 0) or save box on the data: the data's name as
// the initial file ("*.*" when it has none), its filter, flags and default
// extension ("TXT" when it has none). On OK the chosen path goes into the
// data's name. Nonzero when a file was chosen.
int GetFile(HWND owner, TOpenSaveDialog::TData& data, int save);
