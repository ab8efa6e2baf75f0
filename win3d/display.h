// Display: the drawing surface of one 3-D view window. Three back ends,
// chosen by bits of the mode word at the moment of each call: GDI straight
// onto the window's DC, GDI into a memory back buffer (optionally through
// WinG) copied to the window every frame, and OpenGL, where every operation
// goes to the STREAM3D part. Drawing happens only between StartMemoryDsp and
// EndMemoryDsp (GDI) or DrawStartUp and DrawTrans (OpenGL).
//
// GDI coordinates are logical MM_LOENGLISH units with the origin at the
// client centre: the projected x and y of a point are used directly.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "ogl/stream3d.h"
#include "win3d/mandarea.h"
#include "win3d/manmemdc.h"
#include "win3d/pcolor.h"

// Mode bits.
constexpr int32_t DF_BLACKBACK = 0x01;
constexpr int32_t DF_BITMAP = 0x04;
constexpr int32_t DF_WING = 0x08;
constexpr int32_t DF_MEMDSP = 0x10;
constexpr int32_t DF_NEWBITMAP = 0x20;
constexpr int32_t DF_WINGCOMPAT = 0x40;
constexpr int32_t DF_OPENGL = 0x80;
constexpr int32_t DF_KEEPPEN = 0x200;
constexpr int32_t DF_READY = 0x10000000;

class Display : public ManageMemDC, public ManageDrawArea, public STREAM3D, public virtual PersView {
 public:
  // useOpenGL puts DF_OPENGL into the default of the mode word only.
  explicit Display(bool useOpenGL = false);
  ~Display() override;

  bool Init(HWND hwin) override;
  virtual HDC SetHDC(HDC dc);
  virtual FLAG* GetFlag() { return &mode; }

  // Projection through the camera into caller buffers.
  virtual bool PolyLineStartUp(vctr3& p0, vctr3& p1);
  virtual bool PolyCircleStartUp(vctr3& p0, double& r);
  bool PolyCircleStartUp(vctr3& p0, const vctr3& r, vctr3* p) override;
  bool PolyEllipseXStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                           const int& ele) override;
  bool PolyEllipseYStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                           const int& ele) override;
  bool PolyEllipseZStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                           const int& ele) override;
  // p0 and p1 in view coordinates: cut to the part beyond hScr.
  virtual bool Clipping(vctr3& p0, vctr3& p1);
  // p in view coordinates: false (and p.t = 0) before the projection plane.
  virtual bool Clipping(vctr3& p);
  bool PolyEllipseExStartUp(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                            vctr3* v, bool CIRCLE, const int& ele, int oglflag) override;
  // Projects n points; the first decides for all (refused before the plane).
  virtual bool VectorsStartUp(vctr3* dst, vctr3* src, int n);

  // Primitives.
  virtual bool Line(const TPoint& p0, const TPoint& p1);
  virtual bool PolyLine(const vctr3& p0, const vctr3& p1);
  virtual bool Circle(const TPoint& p0, const double& r);
  virtual bool PolyCircle(const vctr3& p0, const double& r);
  bool PolyEllipseX(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) override;
  bool PolyEllipseY(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) override;
  bool PolyEllipseZ(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) override;
  // Up to three axis ellipses with the semi-axes s.x, s.y, s.z.
  virtual bool PolyRice(vctr3 p0, vctr3 s);
  bool PolyCircle(vctr3 p0, vctr3 r) override;
  virtual bool PolyEllipseEx(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                             bool CIRCLE);
  bool PolyDrum(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                const double& height, bool CIRCLE, int ele) override;
  // Eight projected corners joined into twelve edges.
  virtual bool BoxDrawEngine(vctr3* v);
  // Eight world corners drawn as twelve clipped coloured edges.
  virtual bool BoxDraw(const PColor& c, const vctr3* v);

  // Text at a logical point; count -1 means up to the terminating zero.
  bool TextOutA(int x, int y, const char* text, int count = -1) override;
  virtual int TextOutA(const TPoint& p, const vctr3& v, int count = -1);
  virtual int TextOutA(const TPoint& p, const int& i, int count = -1);
  virtual int TextOutA(const TPoint& p, const double& d, int count = -1);
  // The n x n table m[row][column], cells 30 apart in x and 10 in y.
  virtual int TextOutA(const TPoint& p, double** m, const int& n, int count = -1);
  // Four lines step apart below p; returns the y of the last.
  virtual int TextOutA(const TPoint& p, char (*lines)[128], const int& step, const int& count);
  virtual int TextOutMatrix(const TPoint& p, const std::vector<double*>& rows, const int& n, int count = -1);
  template <class... A>
  auto TextOut(A&&... a) {
    return TextOutA(std::forward<A>(a)...);
  }

  // The GDI and WinG frame cycle.
  virtual bool StartMemoryDsp(HDC dc, TRect& rect, HWND hwin);
  virtual bool TransMemoryDsp(HDC dc, TRect& rect);
  virtual bool EndMemoryDsp(HDC dc, TRect& rect);
  virtual bool DeleteMemoryDsp(HDC dc);
  virtual bool CrearBlt();
  virtual bool _TransMemoryDsp(HDC dc, TRect& rect);
  virtual bool _EndMemoryDsp(HDC dc, TRect& rect);
  virtual bool _SetupMemoryDsp(HDC dc, TRect& rect);
  virtual bool _DeleteMemoryDsp(HDC dc);
  virtual bool _CreateWinGBitmap(HDC dc, TRect& rect);
  virtual bool _CreateMemBitmap(HDC dc, TRect& rect);

  virtual bool IsOpenGL() { return mode.Test(DF_OPENGL) != 0; }
  bool Create(HWND hwin) override;
  bool Create(const TDC& tdc) override;
  bool Destroy(HWND hwin) override;
  bool QueryNewPalette(HWND hwin) override;
  bool PaletteChanged(HWND hwin, unsigned wParam) override;
  bool ReSize(HWND hwin) override;
  bool DrawStartUp(HWND hwin, HDC hdc) override;
  bool DrawTrans(HDC hdc) override;
  bool DrawFinish() override;
  bool Tv() override;

  // Segment in view coordinates: clipped and projected at d, then drawn.
  virtual int clipp_and_draw(const vctr3& p0, const vctr3& p1, const double& d);
  // Grid lines of a graph sheet in the plane y = 0: count lines along z
  // stepping in x (X), or along x stepping in z (Y). v: six vctr3, [0] and
  // [1] the ends of the first line, advanced past the last one.
  virtual bool graphsheet_engineX(int count, const double& step, vctr3* v);
  virtual bool graphsheet_engineY(int count, const double& step, vctr3* v);

  uint32_t IsDrawable(HWND hwin) override;

  // Colour and pen: every draw operator selects once, draws, restores once.
  int SelectObject(const TColor& c) override;
  virtual void SelectPen(const TPen& pen);
  void SelectObject(const TFont& font) override;
  virtual int SelectColor(const PColor& c);
  void RestorePen() override;

  void EvLButtonDown(unsigned keys, TPoint& p) override;
  void EvLButtonUp(unsigned keys, TPoint& p) override;
  void EvRButtonDown(unsigned keys, TPoint& p) override;
  void EvRButtonUp(unsigned keys, TPoint& p) override;
  bool EvMouseMove(unsigned keys, TPoint& p) override;

  // A segment between projected points: saturated to the GDI range, left
  // out when a coordinate is not a number.
  bool LineXY(double x0, double y0, double x1, double y1);
  bool LineXY(const vctr3& a, const vctr3& b) { return LineXY(a.x, a.y, b.x, b.y); }

  // The background raster operation (WHITENESS or BLACKNESS).
  uint32_t GetOperation() const { return operation; }
  // The view transform and screen distance the GDI projection uses.
  const matrix44& View() const { return Mx; }

 protected:
  bool Ready() { return mode.Test(DF_READY) != 0; }
  bool EllipseXY(double l, double t, double r, double b);
  // Closed polygon through n projected points; the closing line's result.
  bool Polygon(const vctr3* v, int n);
  bool GdiAxisStartUp(int axis, const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                          const int& ele);
  bool AxisEllipse(int axis, const vctr3& p0, const vctr3& dir2, const double& r, const double& a);
  bool EngineGL(int count, const double& step, vctr3* v, bool alongX);
  bool EngineGDI(int count, const double& step, vctr3* v, bool alongX);

  FLAG mode{0};
  PPTR<TDC> PtOrgHDC{"PtOrgHDCwin3d\\display"};
  uint32_t operation = WHITENESS;
  // GDI pens selected since the last restore, and the pen they replaced.
  std::vector<HPEN> pens;
  HGDIOBJ oldPen = nullptr;
};

// The saturating conversion of projected coordinates to GDI integers.
int ToDeviceInt(double v);
