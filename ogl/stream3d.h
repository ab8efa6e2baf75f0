// STREAM3D: the OpenGL half of a view's drawing surface. It owns one WGL
// context for its window, reads its settings from ".\STRM3D.INI", applies
// lighting and shading, runs the frame cycle and draws lit lines, curves,
// drums and pillars in world coordinates. Display derives from it and shares
// the camera PersView as a virtual base.
#pragma once

#include <cstdint>

#include "ogl/gllight.h"
#include "platform/gdi/color.h"
#include "platform/gdi/gditypes.h"
#include "win3d/persview.h"

class TDC;

// The window a renderer last drew into.
class WindowHandle {
 public:
  virtual ~WindowHandle() = default;
  virtual HWND SetHandle(HWND h) { return hwnd_ = h; }
  virtual HWND GetHandle() { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

// Renderer state bits.
constexpr uint32_t S3D_INIT = 0x01;
constexpr uint32_t S3D_SETTINGS = 0x02;
constexpr uint32_t S3D_CONTEXT = 0x04;
constexpr uint32_t S3D_DRAWABLE = 0x08;
constexpr uint32_t S3D_DESTROYED = 0x10;
constexpr uint32_t S3D_DEBAG = 0x40;
constexpr uint32_t S3D_RGBPALETTE = 0x80;
constexpr uint32_t S3D_PIXELFORMAT = 0x100;
constexpr uint32_t S3D_PALCHANGED = 0x200;
constexpr uint32_t S3D_QUERYPALETTE = 0x400;
constexpr uint32_t S3D_DRUMSTRIP = 0x800;
constexpr uint32_t S3D_LINETOPLIGHT = 0x1000;

// The renderer settings file.
#define STRM3D_INI ".\\STRM3D.INI"

class STREAM3D : public WindowHandle, public virtual PersView {
 public:
  STREAM3D();
  ~STREAM3D() override;
  STREAM3D(const STREAM3D&) = delete;
  STREAM3D& operator=(const STREAM3D&) = delete;

  virtual void Init_data();
  virtual bool bSetupPixelFormat(const TDC& tdc);
  virtual BYTE ComponentFromIndex(int i, unsigned nbits, unsigned shift);
  virtual bool CreateRGBPalette(const TDC& tdc);
  virtual bool Init(HWND hwnd);
  virtual bool Create(HWND hwnd);
  virtual bool Create(const TDC& tdc);
  virtual bool ReSize(HWND hwnd);
  virtual bool InitLighting();
  virtual bool ReSize_Lighting();
  virtual bool SetLighting();
  virtual bool Draw(HWND hwnd);
  virtual bool Destroy(HWND hwnd);
  virtual bool PaletteChanged(HWND hwnd, unsigned changer);
  virtual bool QueryNewPalette(HWND hwnd);
  virtual uint32_t IsDrawable(HWND hwnd);
  bool Tv() override;
  virtual bool DrawStartUp(HWND hwnd, HDC hdc);
  virtual bool DrawParts();
  virtual bool DrawTrans(HDC hdc);
  virtual bool DrawFinish();
  void ViewZoom_Base(const double& f) override;
  void ViewFrontBack_Base(const double& f) override;
  virtual vctr3& GetColor() { return color; }
  virtual vctr3& GetOldColor() { return oldColor; }
  virtual bool CheckColor() { return true; }
  virtual int SelectObject(const TColor& colour);
  virtual void RestorePen();
  virtual void SynchPrjMx();
  bool EvMouseMove(unsigned keys, TPoint& p) override;
  virtual bool OglLine(const vctr3& p1, const vctr3& p2);
  virtual bool OglPiller(const vctr3* c);
  virtual bool PolyEllipseXStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                   const int& ele);
  virtual bool PolyEllipseYStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                   const int& ele);
  virtual bool PolyEllipseZStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                   const int& ele);
  virtual bool PolyCircleStartUp(vctr3& p0, const vctr3& r, vctr3* p);
  virtual bool PolyCircle(vctr3 p0, vctr3 r);
  virtual bool PolyEllipseX(const vctr3& p0, const vctr3& dir2, const double& r, const double& a);
  virtual bool PolyEllipseY(const vctr3& p0, const vctr3& dir2, const double& r, const double& a);
  virtual bool PolyEllipseZ(const vctr3& p0, const vctr3& dir2, const double& r, const double& a);
  virtual bool PolyEllipseExStartUp(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r,
                                    const double& a, vctr3* v, bool CIRCLE, const int& ele, int oglflag);
  virtual bool PolyDrum(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                        const double& height, bool CIRCLE, int ele);

  uint32_t GetState() const { return S3DState; }
  GLLights& Lights() { return lights; }
  HGLRC GetContext() const { return hRC; }
  double GetFovy() const { return Fovy; }
  double GetNearPlane() const { return NearPlane; }
  double GetFarPlane() const { return FarPlane; }
  const RECT& GetDisplayRect() const { return display_rect; }
  int GetEllipseEllement() const { return EllipseEllement; }

 protected:
  // The three axis ellipses differ only in their start-up; one chain draws
  // them all.
  using EllipseStartUp = bool (STREAM3D::*)(const vctr3&, const vctr3&, const double&, const double&, vctr3*,
                                           const int&);
  bool EllipseChain(EllipseStartUp startUp, const vctr3& p0, const vctr3& dir2, const double& r, const double& a,
                    const char* failText, unsigned line);
  bool AxisEllipseStartUp(int axis, const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                          const int& ele);
  // Makes this renderer's own context current on its own DC.
  bool MakeOwnCurrent();

  GLLights lights{1};
  float light_ambient[4] = {};
  float def_material_diffuse[4] = {};
  float def_material_specular[4] = {};
  float def_mat_shininess[1] = {};
  float def_material_ambient[4] = {};
  vctr3 color;
  vctr3 oldColor;
  HGLRC hRC = nullptr;
  RECT oldrect{};
  RECT display_rect{};
  uint32_t S3DState = 0;
  double Fovy = 23.0;
  double NearPlane = 100.0;
  double FarPlane = 1000000.0;
  int32_t HeadLight = 1;
  double ClearDepth = 1.0;
  BYTE threeto8[8] = {};
  BYTE twoto8[4] = {};
  BYTE oneto8[2] = {};
  int32_t defaultOverride[13] = {};
  PALETTEENTRY defaultPalEntry[20] = {};
  uint16_t ColorDepth = 24;
  uint16_t ColorBits[6] = {};
  uint16_t AlphaBuffer = 0, ShiftBit = 0, AccumulationBuffer = 24;
  uint16_t AccumBits[4] = {};
  uint16_t StencilBuffer = 0, AuxiliaryBuffer = 0, Reserved = 0;
  uint16_t LayerMasks[3] = {};
  int32_t Smooth = 1, EdgeFlag = 0;
  int32_t PolygonModeFront = 6914, PolygonModeBack = 6913, PolygonModeFrontBack = 6914, PolygonModeFBEnable = 0;
  int32_t FrontFace = 2304, CullFace = 1029, CullFaceEnable = 1;
  HPALETTE ghpalOld = nullptr;
  HPALETTE ghPalette = nullptr;
  double TeapotSize = 100.0;
  double TeapotColor[3] = {1, 1, 1};
  int32_t EllipseEllement = 12;

  // The device context the context was made on, and the window it came from
  // when Create(HWND) fetched it (then Destroy releases it).
  HDC hDC = nullptr;
  HWND dcWindow = nullptr;
  // A view without a context says so once, not on every frame.
  bool noContextReported = false;
};

void SetDiffuseMaterial(float r, float g, float b);
// The renderer's dish element count ([SHADING] DishElement), cached per process.
int GetDishElement();
