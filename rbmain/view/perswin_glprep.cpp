// Readying OpenGL for the first view while the program is idle.
#include <algorithm>

#include "ogl/inifile.h"
#include "ogl/ogldll.h"
#include "platform/gdi/paintwindow.h"
#include "platform/wgl/wgl.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "rbmain/view/viewsrc.h"
#include "win3d/sheet.h"

bool PersWin::PrepareOpenGL(int width, int height) {
  if (!_PtMudGl || !platform::OpenGLAvailable()) return false;
  // The user asked for nothing yet: what fails here (no context, a bad
  // renderer setting) is said when the user opens a view, which meets it
  // again.
  NoReportBoxes quiet;
  strm3d::HoldBackBox settingsBox;
  // A hidden window of the view's client size draws frames through a
  // renderer of its own, with what a view's first frames hold: lines of the
  // grid and solids seen from both sides, unlit and lit, then one pixel wider
  // as the view's refresh makes it. Its context, given up at the end, keeps
  // the shaders compiled for those states and its window buffers of both
  // sizes are kept; the next view takes them.
  const SettingsRecord& s = GetSettings();
  platform::PaintWindow window;
  width = std::max(1, width);
  height = std::max(1, height);
  HWND h = window.Create(width, height);
  if (!h) return false;
  bool ok = true;
  {
    Display d(true);
    d.GetFlag()->SetDefault(s.DisplayFlag | DF_OPENGL);
    d.GetFlag()->Reset();
    d.Init(h);
    d.setScreen(s.PersScreen);
    d.SetLook(vctr3(0, 0, 0));
    d.SetEye(vctr3(2800, 1800, 2800));
    GraphSheet grid(-1000, -1000, 1000, 1000);
    grid.SetLineNumber(11, 11);
    const vctr3 box[8] = {vctr3(-50, 0, -50),   vctr3(50, 0, -50),   vctr3(50, 0, 50),   vctr3(-50, 0, 50),
                          vctr3(-50, 400, -50), vctr3(50, 400, -50), vctr3(50, 400, 50), vctr3(-50, 400, 50)};
    auto frame = [&] {
      if (!d.DrawStartUp(h, nullptr)) return false;
      d << grid;
      d.PolyCircle(vctr3(0, 0, 0), vctr3(0, 300, 0));
      d.PolyDrum(vctr3(0, 300, 0), vctr3(0, 1, 0), vctr3(1, 0, 0), 100, 100, 200, true, 0);
      d.PolyDrum(vctr3(300, 300, 0), vctr3(1, 0, 0), vctr3(0, 0, 1), 50, 80, 300, false, 0);
      d.OglPiller(box);
      return d.DrawTrans(nullptr) && d.DrawFinish();
    };
    // As a view: its context comes after its set-up, so its first frame is
    // drawn before the lighting is applied by the first resize.
    ok = d.Create(h) && d.Tv() && frame() && d.ReSize(h) && frame();
    ok = ok && ::SetWindowPos(h, nullptr, 0, 0, width + 1, height, SWP_NOMOVE | SWP_NOZORDER) && d.ReSize(h) && frame();
    d.Destroy(h);
  }
  DestroyWindow(h);
  return ok;
}
