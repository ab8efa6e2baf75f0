// The program robot: the class library's entry calls OwlMain.
#include "rbmain/app/robotapp.h"

int OwlMain(int, char*[]) {
  robotApp app;
  return app.Run();
}
