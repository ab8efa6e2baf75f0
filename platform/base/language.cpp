#include "platform/base/language.h"

namespace platform {

// One flag for the process: the libraries below the program share it.
int& EnglishTexts() {
  static int english = 0;
  return english;
}

}  // namespace platform
