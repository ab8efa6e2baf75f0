// The entry of every program built on the class library.
#include <QApplication>
#include <clocale>

#include "platform/owl/applicat.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  // Qt takes the C library's number format from the desktop; files and
  // fields always hold the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  return OwlMain(argc, argv);
}
