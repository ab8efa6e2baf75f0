// The entry of every program built on the class library.
#include <QApplication>

#include "platform/owl/applicat.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  return OwlMain(argc, argv);
}
