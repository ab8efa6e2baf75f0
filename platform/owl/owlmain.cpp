// The entry of every program built on the class library.
#include <QApplication>
#include <malloc.h>

#include <clocale>

#include "platform/owl/applicat.h"

int main(int argc, char* argv[]) {
  // Windows' canvases are large blocks made again on every new window and
  // resize. Kept in the heap when freed (not handed back to the system), the
  // next canvas takes pages already touched: a fresh page's first touch
  // costs more than drawing on it.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  QApplication qt(argc, argv);
  // Qt takes the C library's number format from the desktop; files and
  // fields always hold the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  return OwlMain(argc, argv);
}
