// Readying OpenGL for the first view while the program is idle.
#include <algorithm>

#include "ogl/ogldll.h"
#include "platform/gdi/paintwindow.h"
#include "platform/wgl/wgl.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"

bool PersWin::PrepareOpenGL() {
  if (!_PtMudGl || !platform::OpenGLAvailable()) return false;
  // A hidden window of a view's size draws one frame through a renderer of
  // its own, with what a view's first frame holds: lit lines of the grid and
  // lit solids seen from both sides. Its context, given up at the end, keeps
  // the shaders compiled for that state; the next view takes it.
  const SettingsRecord& s = GetSettings();
  platform::PaintWindow window;
  const int width = std::max(1, static_cast<int>(s.PersWinAttr.z));
  const int height = std::max(1, static_cast<int>(s.PersWinAttr.t));
  HWND h = window.Create(width, height);
  if (!h) return false;
  bool ok;
  {
    Display d(true);
    d.GetFlag()->SetDefault(s.DisplayFlag | DF_OPENGL);
    d.GetFlag()->Reset();
    ok = d.Init(h) && d.Create(h) && d.ReSize(h);
    d.setScreen(s.PersScreen);
    d.SetLook(vctr3(0, 0, 0));
    d.SetEye(vctr3(2800, 1800, 2800));
    d.Tv();
    if (ok && d.DrawStartUp(h, nullptr)) {
      for (int i = -5; i <= 5; ++i) {
        d.PolyLine(vctr3(i * 200.0, 0, -1000), vctr3(i * 200.0, 0, 1000));
        d.PolyLine(vctr3(-1000, 0, i * 200.0), vctr3(1000, 0, i * 200.0));
      }
      d.PolyCircle(vctr3(0, 0, 0), vctr3(0, 300, 0));
      d.PolyDrum(vctr3(0, 300, 0), vctr3(0, 1, 0), vctr3(1, 0, 0), 100, 100, 200, true, 0);
      d.PolyDrum(vctr3(300, 300, 0), vctr3(1, 0, 0), vctr3(0, 0, 1), 50, 80, 300, false, 0);
      const vctr3 box[8] = {vctr3(-50, 0, -50),   vctr3(50, 0, -50),   vctr3(50, 0, 50),   vctr3(-50, 0, 50),
                            vctr3(-50, 400, -50), vctr3(50, 400, -50), vctr3(50, 400, 50), vctr3(-50, 400, 50)};
      d.OglPiller(box);
      ok = d.DrawTrans(nullptr) && d.DrawFinish();
    }
    d.Destroy(h);
  }
  DestroyWindow(h);
  return ok;
}
