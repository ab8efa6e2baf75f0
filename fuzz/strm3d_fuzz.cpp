// ".\STRM3D.INI": a renderer built on the input, with its lights, sets its
// view up and draws one frame; a second renderer built on what the first
// left behind leaves the file as it found it. Every value in force is finite.
#include <cmath>
#include <cstdio>
#include <memory>

#include "ogl/ogldll.h"
#include "ogl/stream3d.h"
#include "platform/testing/fuzzkit.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"

namespace {

using robotfuzz::Check;

bool Finite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckRenderer(STREAM3D& r) {
  Check(std::isfinite(r.GetFovy()) && r.GetFovy() > 0 && r.GetFovy() < 180, "field of view drawable");
  Check(std::isfinite(r.GetNearPlane()) && std::isfinite(r.GetFarPlane()), "clip planes finite");
  Check(Finite(r.GetEye()) && Finite(r.GetLook()), "eye and look finite");
  Check(r.Lights().Count() >= 1 && r.Lights().Count() <= GLLights::kMaxLights, "light count");
  for (int i = 0; i < r.Lights().Count(); ++i) {
    GLLight& light = r.Lights().GetLight(i);
    for (int c = 0; c < 4; ++c) {
      Check(std::isfinite(light.GetPosition()[c]), "light position finite");
      Check(std::isfinite(light.GetDiffuse()[c]) && std::isfinite(light.GetSpecular()[c]), "light colour finite");
    }
  }
  Check(r.GetEllipseEllement() > 0 && r.GetEllipseEllement() <= 1000, "ellipse elements drawable");
}

class Window : public platform::WindowObject {
 public:
  HWND Open() {
    platform::WindowObject::CreateParams p;
    p.width = 64;
    p.height = 48;
    p.host = false;
    return CreateHandle(p);
  }
};

// The view a renderer serves sets up as the program's view does: Init, the
// context, then the first resize. Only a file that turns the pixel format
// off may leave it without a context.
void SetUpAndDraw(STREAM3D& r) {
  Window window;
  HWND hwnd = window.Open();
  Check(hwnd != nullptr, "the view window opens");
  const bool setUp = r.Init(hwnd) && r.Create(hwnd) && r.ReSize(hwnd);
  Check(setUp || !(r.GetState() & S3D_PIXELFORMAT), "the view sets up");
  if (setUp) {
    r.SetEyeLook(vctr3(0, 0, 600), vctr3(0, 0, 0), 0.0);
    Check(r.DrawStartUp(hwnd, nullptr), "a frame starts");
    r.PolyDrum(vctr3(0, 0, 0), vctr3(0, 1, 0), vctr3(1, 0, 0), 50, 50, 100, true, 12);
    Check(r.DrawTrans(nullptr) && r.DrawFinish(), "the frame is drawn");
  }
  r.Destroy(hwnd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  robotfuzz::Begin();
  static const bool glReady = [] {
    const bool ready = platform::OpenGLAvailable() && SetupOpengl();
    if (!ready) std::fprintf(stderr, "robotfuzz: no OpenGL here, the renderer's drawing is not checked\n");
    return ready;
  }();
  robotfuzz::WriteInput("STRM3D.INI", data, size);
  {
    STREAM3D r;
    CheckRenderer(r);
    if (glReady) SetUpAndDraw(r);
  }
  const std::string once = robotfuzz::ReadBytes("STRM3D.INI");
  {
    STREAM3D again;
    CheckRenderer(again);
  }
  Check(robotfuzz::ReadBytes("STRM3D.INI") == once, "a second renderer leaves the settings file as it was");
  return 0;
}
