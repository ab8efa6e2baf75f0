/*
 * Implements the Win32 GDI calls on top of Qt: handles name drawing objects and device contexts,
 * and output goes through a QPainter on a Canvas. A drawing call typically finds its context,
 * records itself if recording is on, fetches the painter of the context's target, maps logical to
 * device coordinates, draws, and reports the change to the window. Objects are held by shared
 * pointers, both in the handle maps and in the contexts that select them. A context from GetDC
 * ends in ReleaseDC, one from BeginPaint in EndPaint, and one from CreateCompatibleDC in DeleteDC.
 */
#include "platform/gdi/gdi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/base/handles.h"
#include "platform/gdi/gdiinternal.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// One record for every kind of GDI object. The type field tells which of the other members means
// something; the rest keep their defaults. Stock objects are marked so that DeleteObject leaves
// them alone and SetPaletteEntries refuses to edit them.
struct GdiObj {
  UINT type = 0;
  bool stock = false;
  LOGPEN pen;
  LOGBRUSH brush;
  LOGFONT font;
  std::shared_ptr<Canvas> bitmap;
  std::vector<PALETTEENTRY> palette;
};
using ObjPtr = std::shared_ptr<GdiObj>;

// Maps handles to plain pointers and owns nothing; Owners holds the shared pointers that keep the
// objects alive. The two must change together, as AddObject and DeleteObject do.
HandleTable<GdiObj, HGDIOBJ>& ObjectTable() {
  static HandleTable<GdiObj, HGDIOBJ> t(HandleKind::GdiObject);
  return t;
}
std::unordered_map<HGDIOBJ, ObjPtr>& Owners() {
  static std::unordered_map<HGDIOBJ, ObjPtr> m;
  return m;
}

// The handle is made from the raw pointer first, and ownership moves into Owners under that
// handle, so the order of the two steps matters: after the move, o is empty.
HGDIOBJ AddObject(ObjPtr o) {
  HGDIOBJ h = ObjectTable().Add(o.get());
  Owners()[h] = std::move(o);
  return h;
}

// The handle table decides whether the handle is valid; Owners then gives the shared pointer.
// Callers get a reference of their own, so the object stays alive while they use it. Unknown
// handles give null.
ObjPtr FindObject(HGDIOBJ h) {
  if (!ObjectTable().Find(h)) return nullptr;
  auto it = Owners().find(h);
  return it == Owners().end() ? nullptr : it->second;
}

// A selected object together with its handle. The pointer keeps the object's data alive for
// drawing, while the handle is what the select calls return as the previous object and what
// SelectedAnywhere compares.
struct Selection {
  ObjPtr obj;
  HGDIOBJ handle = nullptr;
};

// The part of a context that SaveDC copies and RestoreDC puts back whole. The selected bitmap, the
// recording and the cached Qt objects live in DC instead, so saving and restoring do not touch
// them. The extents start at 1 to 1, which makes logical and device units equal.
struct DCState {
  Selection pen, brush, font, palette;
  COLORREF text = 0;
  COLORREF bk = 0x00FFFFFF;
  int bkMode = OPAQUE;
  UINT align = 0;
  int mapMode = MM_TEXT;
  POINT vpOrg, winOrg;
  SIZE vpExt{1, 1}, winExt{1, 1};
  POINT pos;
};

// A device context behind an HDC. NewDC allocates it, and ReleaseDC or DeleteDC removes the handle
// and deletes it. What it draws on depends on kind and is looked up anew by Target for each call,
// so a window or bitmap that changes is picked up without updating the context.
struct DC {
  enum Kind { Window, Memory, Screen, Device } kind = Memory;
  HWND hwnd = nullptr;
  std::shared_ptr<Canvas> device;  // Device contexts
  int dpiX = 96, dpiY = 96;
  // The pixels per inch of the screen a memory context is made for.
  int screenDpi = kUnitDpi;
  DCState s;
  std::vector<DCState> saved;
  Selection bitmap;  // memory contexts
  // The painter pen and brush made from the state, rebuilt when it changes.
  QPen pen;
  QBrush brush;
  // Names the current version of pen and brush. Painter compares it with the number stored in the
  // canvas to tell whether the canvas's painter already carries them.
  unsigned generation = 0;
  bool dirty = true;
  // The Qt font of the selected font at the current scale.
  QFont font;
  ObjPtr fontOf;  // held, so a new font cannot take its address
  double fontScale = 0;
  // Has to be called when the pen, the brush or the extents change, since the cached pen and brush
  // are built from these. The origins and the text colours do not enter into them. The free
  // function Changed is something else: it tells the window that its surface was drawn on.
  void Changed() { dirty = true; }
  bool recording = false;
  std::vector<GdiCall> record;

  // The pixels per inch of what the context draws on, and of the bitmaps
  // made compatible with it: its window's screen's, or its screen's.
  int PixelDpi() const {
    // A window is asked each time instead of keeping the number, so the answer follows the
    // window's current value; a window that is gone falls back to kUnitDpi.
    if (kind == Window) {
      WindowObject* w = WindowObject::FromHandle(hwnd);
      return w ? w->Dpi() : kUnitDpi;
    }
    return kind == Device ? kUnitDpi : screenDpi;
  }

  // Finds the canvas to draw on. Null is an ordinary result: a screen context has no canvas, and a
  // window can be gone or have no surface. The shared pointer keeps the canvas alive for as long
  // as the caller holds it.
  std::shared_ptr<Canvas> Target() const {
    if (kind == Window) {
      WindowObject* w = WindowObject::FromHandle(hwnd);
      return w ? w->SurfaceCanvas() : nullptr;
    }
    if (kind == Memory && bitmap.obj) return bitmap.obj->bitmap;
    if (kind == Device) return device;
    return nullptr;
  }
};

HandleTable<DC, HDC>& DCTable() {
  static HandleTable<DC, HDC> t(HandleKind::DC);
  return t;
}

DC* FindDC(HDC h) { return DCTable().Find(h); }

// Recorded returns a reference, so an unknown handle needs an empty list that outlives the call.
const std::vector<GdiCall> kNoCalls;

// Stock objects, made once and never deleted.
HGDIOBJ Stock(int index) {
  static std::vector<HGDIOBJ> made;
  if (made.empty()) {
    // Indexed by the Win32 stock numbers, with one slot after DEFAULT_GUI_FONT for the stock
    // bitmap. Slots that are not filled below stay null, so GetStockObject gives null for those
    // numbers.
    made.resize(DEFAULT_GUI_FONT + 2, nullptr);
    auto brush = [](UINT style, COLORREF c) {
      auto o = std::make_shared<GdiObj>();
      o->type = OBJ_BRUSH;
      o->stock = true;
      o->brush.lbStyle = style;
      o->brush.lbColor = c;
      return AddObject(o);
    };
    auto pen = [](int style, COLORREF c) {
      auto o = std::make_shared<GdiObj>();
      o->type = OBJ_PEN;
      o->stock = true;
      o->pen.lopnStyle = static_cast<UINT>(style);
      o->pen.lopnWidth.x = 1;
      o->pen.lopnColor = c;
      return AddObject(o);
    };
    auto font = [](const char* face, bool fixed) {
      auto o = std::make_shared<GdiObj>();
      o->type = OBJ_FONT;
      o->stock = true;
      o->font.lfHeight = -12;
      o->font.lfWeight = FW_NORMAL;
      o->font.lfPitchAndFamily = fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS;
      std::strncpy(o->font.lfFaceName, face, LF_FACESIZE - 1);
      return AddObject(o);
    };
    made[WHITE_BRUSH] = brush(BS_SOLID, RGB(255, 255, 255));
    made[LTGRAY_BRUSH] = brush(BS_SOLID, RGB(192, 192, 192));
    made[GRAY_BRUSH] = brush(BS_SOLID, RGB(128, 128, 128));
    made[DKGRAY_BRUSH] = brush(BS_SOLID, RGB(64, 64, 64));
    made[BLACK_BRUSH] = brush(BS_SOLID, RGB(0, 0, 0));
    made[NULL_BRUSH] = brush(BS_NULL, 0);
    made[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    made[BLACK_PEN] = pen(PS_SOLID, 0);
    made[NULL_PEN] = pen(PS_NULL, 0);
    made[OEM_FIXED_FONT] = font("Monospace", true);
    // Several stock numbers share one object and therefore one handle, so handles cannot tell
    // these fonts apart.
    made[ANSI_FIXED_FONT] = made[OEM_FIXED_FONT];
    made[SYSTEM_FIXED_FONT] = made[OEM_FIXED_FONT];
    made[ANSI_VAR_FONT] = font("Sans Serif", false);
    made[SYSTEM_FONT] = made[ANSI_VAR_FONT];
    made[DEVICE_DEFAULT_FONT] = made[ANSI_VAR_FONT];
    made[DEFAULT_GUI_FONT] = made[ANSI_VAR_FONT];
    auto pal = std::make_shared<GdiObj>();
    pal->type = OBJ_PAL;
    pal->stock = true;
    // The default palette has 20 entries: the first ten and the last ten of the 256 halftone
    // entries, which are the fixed colours at both ends of that table.
    pal->palette.assign(HalftoneEntries().begin(), HalftoneEntries().begin() + 10);
    pal->palette.insert(pal->palette.end(), HalftoneEntries().end() - 10, HalftoneEntries().end());
    made[DEFAULT_PALETTE] = AddObject(pal);
    auto bmp = std::make_shared<GdiObj>();
    bmp->type = OBJ_BITMAP;
    bmp->stock = true;
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::black);
    bmp->bitmap = std::make_shared<Canvas>(one);
    made[DEFAULT_GUI_FONT + 1] = AddObject(bmp);
  }
  if (index < 0 || index >= static_cast<int>(made.size())) return nullptr;
  return made[index];
}
HGDIOBJ StockBitmap() { return Stock(DEFAULT_GUI_FONT + 1); }

Selection Select(HGDIOBJ h) { return Selection{FindObject(h), h}; }

// Resets everything to defaults first, then selects the stock objects. A context therefore starts
// with a pen, brush, font and palette selected, and the first select call of each kind has a
// previous handle to return.
void InitState(DC& dc) {
  dc.s = DCState{};
  dc.s.pen = Select(Stock(BLACK_PEN));
  dc.s.brush = Select(Stock(WHITE_BRUSH));
  dc.s.font = Select(Stock(SYSTEM_FONT));
  dc.s.palette = Select(Stock(DEFAULT_PALETTE));
}

// The pixels per inch of the screens: the finest one's.
int ScreenDpi() { return QGuiApplication::instance() ? DpiOfRatio(qGuiApp->devicePixelRatio()) : kUnitDpi; }

// The caller owns the context through the returned handle. dpiX and dpiY keep their default of 96
// here; CreateDeviceDC sets them afterwards for a device.
HDC NewDC(DC::Kind kind, HWND hwnd, int screenDpi = kUnitDpi) {
  auto* dc = new DC;
  dc->kind = kind;
  dc->hwnd = hwnd;
  dc->screenDpi = screenDpi;
  InitState(*dc);
  // Memory contexts start on the shared one-pixel bitmap, so Target has a canvas and selecting a
  // real bitmap returns a handle that can be selected back later.
  if (kind == DC::Memory) dc->bitmap = Select(StockBitmap());
  return DCTable().Add(dc);
}

// Appends a call to the context's list, and does nothing unless recording was started. The drawing
// functions call it before they look for a painter, so a call is recorded even when there is
// nothing to draw on.
void Rec(DC& dc, const char* name, std::initializer_list<long long> args, const std::string& text = {}) {
  if (dc.recording) dc.record.push_back(GdiCall{name, std::vector<long long>(args), text});
}

// Logical to device and back.
double ScaleX(const DCState& s) { return static_cast<double>(s.vpExt.cx) / (s.winExt.cx ? s.winExt.cx : 1); }
double ScaleY(const DCState& s) { return static_cast<double>(s.vpExt.cy) / (s.winExt.cy ? s.winExt.cy : 1); }

// Rounds to the nearest integer and limits the result to half the int range, so the difference of
// two results still fits an int: INT_MAX / 2 minus INT_MIN / 2 is exactly INT_MAX. DeviceRect
// relies on this for its width and height. NaN, the one value unequal to itself, becomes 0.
int Saturate(double v) {
  if (!(v == v)) return 0;
  if (v > INT_MAX / 2) return INT_MAX / 2;
  if (v < INT_MIN / 2) return INT_MIN / 2;
  return static_cast<int>(std::lround(v));
}

// Subtracts the window origin, scales, then adds the viewport origin. With extents 100 to 96 and
// -96 and both origins 0, the logical point (50, 50) becomes (48, -48). Working in double keeps
// large coordinates from overflowing before Saturate limits them.
QPoint ToDevice(const DCState& s, int x, int y) {
  return QPoint(Saturate((static_cast<double>(x) - s.winOrg.x) * ScaleX(s) + s.vpOrg.x),
                Saturate((static_cast<double>(y) - s.winOrg.y) * ScaleY(s) + s.vpOrg.y));
}

// The inverse of ToDevice, with the steps in reverse order. The division relies on viewport
// extents that are not zero, which SetExtent and SetExtents keep up. Because both directions
// round, a point sent there and back can shift when the scale is not 1.
POINT ToLogical(const DCState& s, int x, int y) {
  POINT p;
  p.x = Saturate((static_cast<double>(x) - s.vpOrg.x) / ScaleX(s) + s.winOrg.x);
  p.y = Saturate((static_cast<double>(y) - s.vpOrg.y) / ScaleY(s) + s.winOrg.y);
  return p;
}

// The device rectangle between two logical corners (right and bottom
// excluded, as Win32 fills).
QRect DeviceRect(const DCState& s, int l, int t, int r, int b) {
  // The corners are sorted because a negative scale or swapped arguments can put the second corner
  // first. With a y scale of -0.96, y from 0 to 100 maps to 0 and -96, giving a rectangle at -96
  // of height 96.
  QPoint a = ToDevice(s, l, t), c = ToDevice(s, r, b);
  int x0 = std::min(a.x(), c.x()), x1 = std::max(a.x(), c.x());
  int y0 = std::min(a.y(), c.y()), y1 = std::max(a.y(), c.y());
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

QColor ColorOf(COLORREF c) {
  unsigned rgb = RgbOf(c);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Builds the Qt pen from the selected one. The width is scaled by the x scale: 30 units at 1440 to
// 96 make 2 pixels, while 3 units make 0.2, round to 0 and are drawn as a thin pen. Styles without
// a case below, PS_INSIDEFRAME among them, stay solid.
QPen MakePen(const DCState& s) {
  const LOGPEN& lp = s.pen.obj ? s.pen.obj->pen : LOGPEN{};
  if (lp.lopnStyle == static_cast<UINT>(PS_NULL)) return QPen(Qt::NoPen);
  int width = Saturate(std::abs(lp.lopnWidth.x * ScaleX(s)));
  QPen pen(ColorOf(lp.lopnColor));
  pen.setWidth(width <= 1 ? 1 : width);
  // A thin pen is one pixel of the screen, however fine its pixels.
  pen.setCosmetic(width <= 1);
  pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  switch (lp.lopnStyle) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    default: break;
  }
  return pen;
}

QBrush MakeBrush(const LOGBRUSH& lb) {
  switch (lb.lbStyle) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_HATCHED: {
      // The order follows the Win32 HS_ constants, from HS_HORIZONTAL as 0 to HS_DIAGCROSS as 5,
      // because lbHatch is the index. Values of 6 and above would run past the table and become a
      // solid fill.
      static const Qt::BrushStyle hatch[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
      return QBrush(ColorOf(lb.lbColor), lb.lbHatch < 6 ? hatch[lb.lbHatch] : Qt::SolidPattern);
    }
    default: return QBrush(ColorOf(lb.lbColor));
  }
}

QFont MakeFont(const DCState& s) {
  const LOGFONT& lf = s.font.obj ? s.font.obj->font : LOGFONT{};
  QFont f;
  if (lf.lfFaceName[0]) f.setFamily(QString::fromUtf8(lf.lfFaceName, static_cast<int>(strnlen(lf.lfFaceName, LF_FACESIZE))));
  else if ((lf.lfPitchAndFamily & 3) == FIXED_PITCH) f.setStyleHint(QFont::Monospace);
  // The sign is dropped because modes with an upward y axis have a negative scale, while a font
  // size must be positive.
  double scale = std::abs(ScaleY(s));
  // A negative height is the character height, a positive one the cell.
  double px = lf.lfHeight < 0 ? -lf.lfHeight * scale : lf.lfHeight > 0 ? lf.lfHeight * scale * 0.8 : 13.0;
  // At scale 1 a height of -12 gives 12 pixels, a height of 20 gives 16, and 0 gives 13 at any
  // scale. The lower limit of 1 covers tiny scales, since Qt does not accept a pixel size of 0.
  f.setPixelSize(std::max(1, Saturate(px)));
  // A weight of 0 means no preference and leaves Qt's default; other positive weights are limited
  // to 100 to 900.
  if (lf.lfWeight > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(lf.lfWeight, 100, 900)));
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// Rebuilds the Qt font only when the selected object or the y scale differs from the last use. It
// compares by itself and does not use the dirty flag, so SetTextColor or a change of pen costs no
// new font. The reference points into the context and changes with the next rebuild.
const QFont& FontOf(DC& dc) {
  double scale = ScaleY(dc.s);
  if (dc.fontOf != dc.s.font.obj || dc.fontScale != scale) {
    dc.font = MakeFont(dc.s);
    dc.fontOf = dc.s.font.obj;
    dc.fontScale = scale;
  }
  return dc.font;
}

// Whether a context with nothing to draw on (a window or bitmap of no
// size, the screen) still counts its drawing as done: only a context whose
// window is gone, or whose device would not paint, fails.
bool Live(const DC& dc) {
  // The drawing calls return this when Painter gives null. A window that still exists, a memory
  // context and the screen count as success, while a device that gave no painter is a failure.
  if (dc.kind == DC::Window) return IsWindow(dc.hwnd) != FALSE;
  return dc.kind != DC::Device;
}

// The painter of the context's canvas, with the pen and brush of the context.
QPainter* Painter(DC& dc, std::shared_ptr<Canvas>& keep) {
  // The caller's keep holds the canvas alive while the raw painter pointer is in use, so it must
  // stay in scope until drawing is done. It can be set even when the result is null, namely when
  // the canvas gives no painter.
  keep = dc.Target();
  if (!keep) return nullptr;
  QPainter* p = keep->Painter();
  if (!p) return nullptr;
  if (dc.dirty) {
    dc.pen = MakePen(dc.s);
    dc.brush = dc.s.brush.obj ? MakeBrush(dc.s.brush.obj->brush) : QBrush(Qt::NoBrush);
    dc.dirty = false;
    static unsigned generations = 0;
    dc.generation = ++generations;  // unique across contexts, so a new context at an old address is no match
  }
  // Contexts on the same window or bitmap share its canvas and thus one painter. The canvas
  // remembers which context and which generation set the pen and brush last, and they are set
  // again only if either differs. Code that changes the painter's pen must clear user, as TextOut
  // does.
  if (keep->user != &dc || keep->userGeneration != dc.generation) {
    p->setPen(dc.pen);
    p->setBrush(dc.brush);
    keep->user = &dc;
    keep->userGeneration = dc.generation;
  }
  return p;
}

// Tells the window that its surface has new content. Other kinds of context have no window to
// tell, so nothing happens for them.
void Changed(DC& dc) {
  if (dc.kind != DC::Window) return;
  if (WindowObject* w = WindowObject::FromHandle(dc.hwnd)) w->SurfaceChanged();
}

// A negative count means text that ends at its null; otherwise count is a limit in bytes, and an
// earlier null still ends the text. With "abc", -1 and 10 both give three bytes and 2 gives "ab".
std::string Text(const char* text, int count) {
  if (!text) return {};
  size_t n = count < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(count));
  return std::string(text, n);
}

// Fills a device rectangle for a raster operation that takes no source.
bool FillRop(DC& dc, QPainter* p, const QRect& r, DWORD rop) {
  switch (rop) {
    case WHITENESS: p->fillRect(r, Qt::white); return true;
    case BLACKNESS: p->fillRect(r, Qt::black); return true;
    case DSTINVERT:
      // This mode inverts what is already there, so the fill colour has no effect. The mode must
      // go back to SourceOver, because the painter outlives this call and later drawing would
      // otherwise invert too.
      p->setCompositionMode(QPainter::RasterOp_NotDestination);
      p->fillRect(r, Qt::black);
      p->setCompositionMode(QPainter::CompositionMode_SourceOver);
      return true;
    case PATINVERT:
    case PATCOPY: {
      // A null brush paints nothing, yet the call succeeds.
      if (!dc.s.brush.obj || dc.s.brush.obj->brush.lbStyle == BS_NULL) return true;
      if (rop == PATINVERT) p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      p->fillRect(r, MakeBrush(dc.s.brush.obj->brush));
      p->setCompositionMode(QPainter::CompositionMode_SourceOver);
      return true;
    }
    default: return false;
  }
}

QPainter::CompositionMode SourceMode(DWORD rop, bool* known) {
  *known = true;
  // Translates the raster operations that read a source. Anything else clears known, which sends
  // Blit on to FillRop; the mode returned then is not used.
  switch (rop) {
    case SRCCOPY: return QPainter::CompositionMode_Source;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    default: *known = false; return QPainter::CompositionMode_Source;
  }
}

// Common body of BitBlt and StretchBlt. The destination is checked and the call recorded first;
// then the operation decides whether a source is needed at all. Source and target rectangles are
// mapped with the state of their own context, so differing scales stretch the picture even for
// BitBlt.
bool Blit(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop, const char* name,
          bool stretch) {
  DC* d = FindDC(dst);
  if (!d) return false;
  // The record of a stretch also carries the source size; a plain copy leaves it out because it
  // equals the target size.
  if (stretch) Rec(*d, name, {x, y, w, h, sx, sy, sw, sh, static_cast<long long>(rop)});
  else Rec(*d, name, {x, y, w, h, sx, sy, static_cast<long long>(rop)});
  std::shared_ptr<Canvas> keep;
  QPainter* p = Painter(*d, keep);
  if (!p) return Live(*d);
  QRect target = DeviceRect(d->s, x, y, x + w, y + h);
  bool known;
  QPainter::CompositionMode mode = SourceMode(rop, &known);
  // Operations without a source, such as PATCOPY, end here, so src may be null for them.
  if (!known) {
    bool ok = FillRop(*d, p, target, rop);
    Changed(*d);
    return ok;
  }
  DC* s = FindDC(src);
  if (!s) return false;
  std::shared_ptr<Canvas> from = s->Target();
  // With no canvas behind the source there is nothing to copy, and the kind of source context
  // decides whether that counts as success.
  if (!from) return Live(*s);
  QRect source = DeviceRect(s->s, sx, sy, sx + sw, sy + sh);
  if (target.isEmpty() || source.isEmpty()) return true;
  // drawImage counts its source rectangle in the image's own pixels, while the target stays in the
  // painter's units, so only the source is converted.
  source = from->Pixels(source);
  if (from == keep) {
    // Same canvas: copy the source out first.
    QImage piece = from->Peek().copy(source);
    p->setCompositionMode(mode);
    p->drawImage(target, piece);
  } else {
    p->setCompositionMode(mode);
    p->drawImage(target, from->Peek(), source);
  }
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  Changed(*d);
  return true;
}

// Sets the extents for a mapping mode. The fixed modes put the units of one inch against the
// pixels of one inch: MM_TWIPS at 96 per inch gives 1440 to 96, so 720 units span 48 pixels. The y
// extent is negative because y grows upward in these modes. MM_ISOTROPIC and MM_ANISOTROPIC keep
// the current extents until the caller sets them.
void SetExtents(DCState& s, int mode, int dpiX, int dpiY) {
  int units = 0;
  switch (mode) {
    case MM_LOENGLISH: units = 100; break;
    case MM_HIENGLISH: units = 1000; break;
    case MM_LOMETRIC: units = 254; break;
    case MM_HIMETRIC: units = 2540; break;
    case MM_TWIPS: units = 1440; break;
    default: break;
  }
  if (mode == MM_TEXT) {
    s.winExt = SIZE{1, 1};
    s.vpExt = SIZE{1, 1};
  } else if (units) {
    s.winExt = SIZE{units, units};
    s.vpExt = SIZE{dpiX, -dpiY};
  }
}

bool Fixed(const DCState& s) { return s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC; }

// Walks through all contexts and compares handles with their current selections. DeleteObject uses
// it to refuse objects in use, and SelectObject to keep a bitmap in one context at a time.
bool SelectedAnywhere(HGDIOBJ h) {
  bool found = false;
  DCTable().ForEach([&](DC* dc) {
    const DCState& s = dc->s;
    if (s.pen.handle == h || s.brush.handle == h || s.font.handle == h || s.palette.handle == h ||
        dc->bitmap.handle == h)
      found = true;
  });
  return found;
}

// Common body of Ellipse and Rectangle, outlined with the context's pen and filled with its brush.
// Qt's one-pixel outline reaches one pixel beyond the rectangle's width, so a box from 0 to 10 is
// drawn with width 9 and covers pixels 0 to 9.
bool DrawShape(HDC hdc, const char* name, int l, int t, int r, int b, bool ellipse) {
  DC* dc = FindDC(hdc);
  if (!dc) return false;
  Rec(*dc, name, {l, t, r, b});
  std::shared_ptr<Canvas> keep;
  QPainter* p = Painter(*dc, keep);
  if (!p) return Live(*dc);
  QRect box = DeviceRect(dc->s, l, t, r, b);
  // Win32 draws inside the box, right and bottom edges excluded.
  QRect inner(box.x(), box.y(), std::max(0, box.width() - 1), std::max(0, box.height() - 1));
  if (ellipse) p->drawEllipse(inner);
  else p->drawRect(inner);
  Changed(*dc);
  return true;
}

// Fewer than two points fail before anything is recorded. The points are recorded as given, x and
// y in turn, and mapped to device units only for drawing. The current position is neither used nor
// moved.
bool DrawPoly(HDC hdc, const char* name, const POINT* pts, int count, bool closed) {
  DC* dc = FindDC(hdc);
  if (!dc || !pts || count < 2) return false;
  if (dc->recording) {
    GdiCall c{name, {}, {}};
    for (int i = 0; i < count; ++i) {
      c.args.push_back(pts[i].x);
      c.args.push_back(pts[i].y);
    }
    dc->record.push_back(std::move(c));
  }
  std::shared_ptr<Canvas> keep;
  QPainter* p = Painter(*dc, keep);
  if (!p) return Live(*dc);
  QPolygon poly(count);
  for (int i = 0; i < count; ++i) poly[i] = ToDevice(dc->s, pts[i].x, pts[i].y);
  // A closed shape is filled with the brush and joined from last point to first; an open one only
  // gets its outline.
  if (closed) p->drawPolygon(poly);
  else p->drawPolyline(poly);
  Changed(*dc);
  return true;
}

// Looks up the context and runs f on it, or returns fail if the handle is unknown. The type of
// fail sets the return type, so what f returns must convert to it.
template <typename T, typename F>
T WithDC(HDC hdc, T fail, F f) {
  DC* dc = FindDC(hdc);
  return dc ? f(*dc) : fail;
}

// Shared getter for one member of the state, chosen by a pointer to member. A null out is allowed
// and still gives TRUE for a valid handle.
template <typename T>
BOOL GetField(HDC hdc, T* out, T DCState::*field) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    if (out) *out = dc.s.*field;
    return TRUE;
  });
}

// Serves both origins. The cached pen and brush stay valid, since they depend on the scale and not
// on the origins, so the context is not marked as changed.
BOOL SetOrigin(HDC hdc, const char* name, POINT DCState::*field, int x, int y, POINT* old) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    Rec(dc, name, {x, y});
    if (old) *old = dc.s.*field;
    dc.s.*field = POINT{x, y};
    return TRUE;
  });
}

// The old extent is handed out before any check, so the caller gets it even when the new one is
// ignored or refused. Zero is refused because the scale is a quotient of the extents and ToLogical
// divides by it.
BOOL SetExtent(HDC hdc, SIZE DCState::*field, int x, int y, SIZE* old) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    if (old) *old = dc.s.*field;
    if (Fixed(dc.s)) return TRUE;  // ignored in the fixed modes
    if (!x || !y) return FALSE;
    dc.s.*field = SIZE{x, y};
    dc.Changed();
    return TRUE;
  });
}

ObjPtr NewObject(UINT type) {
  auto o = std::make_shared<GdiObj>();
  o->type = type;
  return o;
}

// A bitmap of width x height units, its pixels at dpi.
HBITMAP NewBitmap(int width, int height, int dpi) {
  // Refuses empty sizes and anything beyond 16384 in either direction; callers that want zero to
  // mean one pixel raise it beforehand. The image can hold more pixels than width times height
  // units: at twice kUnitDpi its ratio is 2.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  QImage img(DevicePixels(width, dpi), DevicePixels(height, dpi), QImage::Format_RGB32);
  if (img.isNull()) return nullptr;
  img.setDevicePixelRatio(static_cast<qreal>(dpi) / kUnitDpi);
  img.fill(Qt::black);
  auto o = NewObject(OBJ_BITMAP);
  o->bitmap = std::make_shared<Canvas>(std::move(img), width, height, dpi);
  return AddObject(o);
}

}  // namespace

std::shared_ptr<Canvas> CanvasOf(HDC hdc) {
  DC* dc = FindDC(hdc);
  return dc ? dc->Target() : nullptr;
}

bool IsDC(HDC hdc) { return FindDC(hdc) != nullptr; }

bool IsMemoryDC(HDC hdc) {
  DC* dc = FindDC(hdc);
  return dc && dc->kind == DC::Memory;
}

void Touched(HDC hdc) {
  if (DC* dc = FindDC(hdc)) Changed(*dc);
}

void Record(HDC hdc, const char* name, std::initializer_list<long long> args, const std::string& text) {
  if (DC* dc = FindDC(hdc)) Rec(*dc, name, args, text);
}

// Calls made before this are not recorded, and nothing here turns recording off again;
// ClearRecorded only empties the list.
void StartRecording(HDC hdc) {
  if (DC* dc = FindDC(hdc)) dc->recording = true;
}

// The reference is to the context's own list, so it grows with later calls and must not be used
// after the context is deleted.
const std::vector<GdiCall>& Recorded(HDC hdc) {
  DC* dc = FindDC(hdc);
  return dc ? dc->record : kNoCalls;
}

void ClearRecorded(HDC hdc) {
  if (DC* dc = FindDC(hdc)) dc->record.clear();
}

// Makes a context on a Qt paint device. The resolutions are kept at 1 or more because
// GetDeviceCaps divides by them, and they also set the scale of the fixed mapping modes. Without a
// device the result is null.
HDC CreateDeviceDC(QPaintDevice* device) {
  if (!device) return nullptr;
  HDC h = NewDC(DC::Device, nullptr);
  DC* dc = FindDC(h);
  dc->device = std::make_shared<Canvas>(device);
  dc->dpiX = std::max(1, device->logicalDpiX());
  dc->dpiY = std::max(1, device->logicalDpiY());
  return h;
}

// A memory context on a white bitmap of its own, at least one pixel in each direction. Recording
// starts last, so selecting the bitmap does not appear in the list.
HDC CreateRecordingDC(int width, int height) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = NewBitmap(std::max(1, width), std::max(1, height), kUnitDpi);
  if (CanvasOf(dc) && bmp) {
    SelectObject(dc, bmp);
    CanvasOf(dc)->Image().fill(Qt::white);
  }
  StartRecording(dc);
  return dc;
}

// Builds the 256 entries once: ten fixed colours, a 6 by 6 by 6 colour cube, 20 greys, and ten
// more fixed colours. The cube starts at 10, so r 5, g 0, b 0 lands at 10 + 180 = 190 as (255, 0,
// 0). It ends at 225, and the greys fill 226 to 245 with values from 8 to 236.
const std::vector<PALETTEENTRY>& HalftoneEntries() {
  static const std::vector<PALETTEENTRY> entries = [] {
    static const BYTE statics[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    std::vector<PALETTEENTRY> e(256);
    for (int i = 0; i < 10; ++i) e[i] = PALETTEENTRY{statics[i][0], statics[i][1], statics[i][2], 0};
    for (int i = 0; i < 10; ++i) e[246 + i] = PALETTEENTRY{statics[10 + i][0], statics[10 + i][1], statics[10 + i][2], 0};
    int k = 10;
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          e[k++] = PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51), 0};
    for (int i = 0; k < 246; ++i, ++k) {
      BYTE v = static_cast<BYTE>(8 + i * 12);
      e[k] = PALETTEENTRY{v, v, v, 0};
    }
    return e;
  }();
  return entries;
}

// Turns a COLORREF, which has red in its low byte, into a number with red on top: 0x0000FF becomes
// 0xFF0000. A high byte of 1 marks a palette index, which is looked up in the halftone table
// whatever palette is selected, so index 249 gives pure red.
unsigned RgbOf(COLORREF c) {
  if ((c >> 24) == 0x01) {
    const PALETTEENTRY& e = HalftoneEntries()[c & 0xFF];
    return (unsigned{e.peRed} << 16) | (unsigned{e.peGreen} << 8) | e.peBlue;
  }
  return (static_cast<unsigned>(GetRValue(c)) << 16) | (static_cast<unsigned>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace platform

using namespace platform;

// A null window gives a screen context, which has no canvas: drawing on it succeeds without
// effect. Each call makes a new context with default state, so settings do not carry over from one
// GetDC to the next.
HDC GetDC(HWND hwnd) {
  if (!hwnd) return NewDC(DC::Screen, nullptr, ScreenDpi());
  return IsWindow(hwnd) ? NewDC(DC::Window, hwnd) : nullptr;
}

HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

// Goes by the context handle alone; the window argument is ignored. Memory contexts are refused,
// since they belong to DeleteDC. Reporting the change and ending the painter both need the
// context, so they come before it is deleted.
int ReleaseDC(HWND, HDC hdc) {
  DC* dc = FindDC(hdc);
  if (!dc || dc->kind == DC::Memory) return 0;
  Changed(*dc);
  if (auto c = dc->Target()) c->End();
  DCTable().Remove(hdc);
  delete dc;
  return 1;
}

// Takes the pending update area and the erase flag from the window, then makes the context, which
// must exist before WM_ERASEBKGND goes out because the message carries it. Without a valid window
// or ps nothing is taken.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w || !ps) return nullptr;
  RECT r;
  bool erase = false;
  w->TakeUpdate(&r, &erase);
  HDC hdc = NewDC(DC::Window, hwnd);
  *ps = PAINTSTRUCT{};
  ps->hdc = hdc;
  ps->rcPaint = r;
  // The background is erased here, as Win32 does; a window that answers
  // WM_ERASEBKGND with 0 leaves fErase set for its paint.
  ps->fErase = erase ? (w->WindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE) : FALSE;
  return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  return ReleaseDC(hwnd, ps->hdc) ? TRUE : FALSE;
}

HDC CreateCompatibleDC(HDC hdc) {
  // For the screen of the context it is made for, or for the screens.
  const DC* like = FindDC(hdc);
  return NewDC(DC::Memory, nullptr, like ? like->PixelDpi() : ScreenDpi());
}

// Ends the painter of the target before the context goes. The selected bitmap is not deleted with
// it: Owners still holds it, and it becomes free to be selected elsewhere or deleted.
BOOL DeleteDC(HDC hdc) {
  DC* dc = FindDC(hdc);
  if (!dc) return FALSE;
  if (auto c = dc->Target()) c->End();
  DCTable().Remove(hdc);
  delete dc;
  return TRUE;
}

HWND WindowFromDC(HDC hdc) {
  DC* dc = FindDC(hdc);
  return dc && dc->kind == DC::Window && IsWindow(dc->hwnd) ? dc->hwnd : nullptr;
}

int GetDeviceCaps(HDC hdc, int index) {
  DC* dc = FindDC(hdc);
  if (!dc) return 0;
  std::shared_ptr<Canvas> c = dc->Target();
  // Contexts without a canvas, such as the screen's, report 1920 by 1080.
  int width = c ? c->Width() : 1920, height = c ? c->Height() : 1080;
  switch (index) {
    case LOGPIXELSX: return dc->dpiX;
    case LOGPIXELSY: return dc->dpiY;
    case HORZRES: return width;
    case VERTRES: return height;
    // Pixels become millimetres at 25.4 per inch, kept in integers by scaling both sides by ten:
    // 1920 pixels at 96 per inch give 1920 * 254 / 960 = 508.
    case HORZSIZE: return width * 254 / (dc->dpiX * 10);
    case VERTSIZE: return height * 254 / (dc->dpiY * 10);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case PHYSICALWIDTH:
    case PHYSICALHEIGHT:
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: {
      // A printer's paper, and where its printable area lies on it; any
      // other device is all printable.
      auto* paged = c ? dynamic_cast<QPagedPaintDevice*>(c->Device()) : nullptr;
      const QRect paper = paged ? paged->pageLayout().fullRectPixels(dc->dpiX) : QRect(0, 0, width, height);
      const QRect printable = paged ? paged->pageLayout().paintRectPixels(dc->dpiX) : paper;
      if (index == PHYSICALWIDTH) return paper.width();
      if (index == PHYSICALHEIGHT) return paper.height();
      return index == PHYSICALOFFSETX ? printable.left() - paper.left() : printable.top() - paper.top();
    }
    default: return 0;
  }
}

// The result is the number of states now saved and thus the level of this one, starting at 1; 0 is
// left for failure. The copy shares the selected objects, which keeps their data alive.
int SaveDC(HDC hdc) {
  return WithDC(hdc, 0, [](DC& dc) {
    dc.saved.push_back(dc.s);
    return static_cast<int>(dc.saved.size());
  });
}

BOOL RestoreDC(HDC hdc, int saved) {
  return WithDC(hdc, FALSE, [saved](DC& dc) {
    int n = static_cast<int>(dc.saved.size());
    // A negative level counts back from the latest: with three saved, -1 means level 3 and -2
    // means level 2. Zero and levels beyond the count fail.
    int level = saved < 0 ? n + 1 + saved : saved;
    if (level < 1 || level > n) return FALSE;
    dc.s = dc.saved[level - 1];
    dc.Changed();
    // Removes the restored level and the ones above it, so a level can be restored once.
    dc.saved.resize(level - 1);
    return TRUE;
  });
}

// Finds the slot for the object's type, stores the object there and returns the handle it
// displaced, which the caller selects again later to restore it. Null means failure and leaves the
// selection as it was.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DC* dc = FindDC(hdc);
  ObjPtr o = FindObject(object);
  if (!dc || !o) return nullptr;
  Selection* slot = nullptr;
  switch (o->type) {
    case OBJ_PEN:
      slot = &dc->s.pen;
      Rec(*dc, "SelectObject", {OBJ_PEN, o->pen.lopnStyle, o->pen.lopnWidth.x, o->pen.lopnColor});
      break;
    case OBJ_BRUSH:
      slot = &dc->s.brush;
      Rec(*dc, "SelectObject", {OBJ_BRUSH, o->brush.lbStyle, o->brush.lbColor});
      break;
    case OBJ_FONT:
      slot = &dc->s.font;
      Rec(*dc, "SelectObject", {OBJ_FONT, o->font.lfHeight, o->font.lfWeight}, o->font.lfFaceName);
      break;
    case OBJ_BITMAP: {
      if (dc->kind != DC::Memory) return nullptr;
      // The stock bitmap is exempt because each new memory context starts with it. Selecting the
      // bitmap this context already holds is allowed too.
      if (!o->stock && dc->bitmap.handle != object && SelectedAnywhere(object)) return nullptr;  // one context at a time
      // The painter on the old bitmap has to end before the bitmap is swapped out, as Target finds
      // the new one from then on.
      if (auto c = dc->Target()) c->End();
      slot = &dc->bitmap;
      Rec(*dc, "SelectObject", {OBJ_BITMAP, o->bitmap->Width(), o->bitmap->Height()});
      break;
    }
    default: return nullptr;  // palettes go through SelectPalette
  }
  HGDIOBJ previous = slot->handle;
  *slot = Selection{o, object};
  dc->Changed();
  return previous;
}

// A selected object is refused, so the caller must select another one first. Stock objects report
// success but stay, which lets callers delete whatever handle they hold.
BOOL DeleteObject(HGDIOBJ object) {
  ObjPtr o = FindObject(object);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  if (SelectedAnywhere(object)) return FALSE;
  ObjectTable().Remove(object);
  Owners().erase(object);
  return TRUE;
}

HGDIOBJ GetStockObject(int index) { return Stock(index); }

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  return WithDC(hdc, HGDIOBJ{}, [type](DC& dc) -> HGDIOBJ {
    switch (type) {
      case OBJ_PEN: return dc.s.pen.handle;
      case OBJ_BRUSH: return dc.s.brush.handle;
      case OBJ_FONT: return dc.s.font.handle;
      case OBJ_PAL: return dc.s.palette.handle;
      case OBJ_BITMAP: return dc.bitmap.handle;
      default: return nullptr;
    }
  });
}

DWORD GetObjectType(HGDIOBJ object) {
  ObjPtr o = FindObject(object);
  return o ? o->type : 0;
}

int GetObject(HGDIOBJ object, int size, void* out) {
  ObjPtr o = FindObject(object);
  if (!o) return 0;
  // A null out asks for the size needed; a buffer that is too small gives 0 and is left unwritten.
  auto give = [&](const void* data, int n) {
    if (!out) return n;
    if (size < n) return 0;
    std::memcpy(out, data, static_cast<size_t>(n));
    return n;
  };
  switch (o->type) {
    case OBJ_PEN: return give(&o->pen, sizeof(LOGPEN));
    case OBJ_BRUSH: return give(&o->brush, sizeof(LOGBRUSH));
    case OBJ_FONT: return give(&o->font, sizeof(LOGFONT));
    case OBJ_PAL: {
      // For a palette the result is its number of entries as a WORD; the colours themselves come
      // from GetPaletteEntries.
      WORD n = static_cast<WORD>(o->palette.size());
      return give(&n, sizeof n);
    }
    case OBJ_BITMAP: {
      BITMAP b;
      b.bmWidth = o->bitmap->Width();
      b.bmHeight = o->bitmap->Height();
      b.bmWidthBytes = b.bmWidth * 4;
      b.bmPlanes = 1;
      b.bmBitsPixel = 32;
      return give(&b, sizeof b);
    }
    default: return 0;
  }
}
int GetObjectA(HGDIOBJ object, int size, void* out) { return GetObject(object, size, out); }

HPEN CreatePen(int style, int width, COLORREF color) {
  // A style outside the range gives null, while a negative width becomes 0, which MakePen draws as
  // a one-pixel line.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  auto o = NewObject(OBJ_PEN);
  o->pen.lopnStyle = static_cast<UINT>(style);
  o->pen.lopnWidth.x = std::max(0, width);
  o->pen.lopnColor = color;
  return AddObject(o);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  return pen ? CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  // Accepts the solid, null and hatched styles, the ones MakeBrush has an answer for.
  if (!brush || brush->lbStyle > BS_HATCHED) return nullptr;
  auto o = NewObject(OBJ_BRUSH);
  o->brush = *brush;
  return AddObject(o);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH b;
  b.lbStyle = BS_SOLID;
  b.lbColor = color;
  return CreateBrushIndirect(&b);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  LOGBRUSH b;
  b.lbStyle = BS_HATCHED;
  b.lbColor = color;
  // A negative hatch turns into a huge unsigned value here, so MakeBrush treats it as out of range
  // and fills solid.
  b.lbHatch = static_cast<uintptr_t>(hatch);
  return CreateBrushIndirect(&b);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  auto o = NewObject(OBJ_FONT);
  o->font = *font;
  // The caller's face name may fill the whole array, so the last byte is forced to null.
  // CreateFont counts on this too, since its strncpy may leave the name without an end.
  o->font.lfFaceName[LF_FACESIZE - 1] = 0;
  return AddObject(o);
}
HFONT CreateFontIndirectA(const LOGFONT* font) { return CreateFontIndirect(font); }

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* face) {
  return CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                    outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  // The context matters for its pixels per inch, not for its current bitmap. Negative sizes are
  // refused here, before zero is raised to one.
  const DC* dc = FindDC(hdc);
  if (!dc || width < 0 || height < 0) return nullptr;
  // A bitmap of no width or height is one pixel, as in Win32.
  return NewBitmap(std::max(1, width), std::max(1, height), dc->PixelDpi());
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette || palette->palNumEntries == 0) return nullptr;
  auto o = NewObject(OBJ_PAL);
  o->palette.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
  return AddObject(o);
}

// A copy of the shared table, so SetPaletteEntries can change it without affecting RgbOf.
HPALETTE CreateHalftonePalette(HDC) {
  auto o = NewObject(OBJ_PAL);
  o->palette = HalftoneEntries();
  return AddObject(o);
}

// The context is not marked as changed because pens and brushes take no colours from the selected
// palette. The last argument has no effect.
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
  DC* dc = FindDC(hdc);
  ObjPtr o = FindObject(palette);
  if (!dc || !o || o->type != OBJ_PAL) return nullptr;
  HGDIOBJ previous = dc->s.palette.handle;
  dc->s.palette = Selection{o, palette};
  Rec(*dc, "SelectPalette", {static_cast<long long>(o->palette.size())});
  return previous;
}

UINT RealizePalette(HDC hdc) {
  return WithDC(hdc, GDI_ERROR, [](DC& dc) {
    return dc.s.palette.obj ? static_cast<UINT>(dc.s.palette.obj->palette.size()) : 0u;
  });
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  ObjPtr o = FindObject(palette);
  if (!o || o->type != OBJ_PAL) return 0;
  UINT n = static_cast<UINT>(o->palette.size());
  if (!entries) return n;
  if (start >= n) return 0;
  // Trims the request to what is there: with 20 entries, start 15 and count 10 give 5. Testing
  // start first keeps n - start from wrapping around.
  count = std::min(count, n - start);
  std::copy_n(o->palette.begin() + start, count, entries);
  return count;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  ObjPtr o = FindObject(palette);
  // Edits the object in place, so contexts that have the palette selected see the new entries at
  // once. Stock palettes are shared by all new contexts and therefore refused.
  if (!o || o->type != OBJ_PAL || o->stock || !entries) return 0;
  UINT n = static_cast<UINT>(o->palette.size());
  if (start >= n) return 0;
  count = std::min(count, n - start);
  std::copy_n(entries, count, o->palette.begin() + start);
  return count;
}

BOOL UpdateColors(HDC hdc) { return IsDC(hdc) ? TRUE : FALSE; }

// Returns the previous mode, or 0 for a mode out of range, which changes nothing. The pen must be
// rebuilt afterwards because its width follows the extents.
int SetMapMode(HDC hdc, int mode) {
  return WithDC(hdc, 0, [mode](DC& dc) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    Rec(dc, "SetMapMode", {mode});
    int old = dc.s.mapMode;
    dc.s.mapMode = mode;
    SetExtents(dc.s, mode, dc.dpiX, dc.dpiY);
    dc.Changed();
    return old;
  });
}

int GetMapMode(HDC hdc) {
  return WithDC(hdc, 0, [](DC& dc) { return dc.s.mapMode; });
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
  return SetOrigin(hdc, "SetViewportOrgEx", &DCState::vpOrg, x, y, old);
}

BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* old) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    Rec(dc, "OffsetViewportOrgEx", {dx, dy});
    if (old) *old = dc.s.vpOrg;
    dc.s.vpOrg.x += dx;
    dc.s.vpOrg.y += dy;
    return TRUE;
  });
}

BOOL GetViewportOrgEx(HDC hdc, POINT* org) { return GetField(hdc, org, &DCState::vpOrg); }
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old) {
  return SetOrigin(hdc, "SetWindowOrgEx", &DCState::winOrg, x, y, old);
}
BOOL GetWindowOrgEx(HDC hdc, POINT* org) { return GetField(hdc, org, &DCState::winOrg); }
BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* old) { return SetExtent(hdc, &DCState::vpExt, x, y, old); }
BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* old) { return SetExtent(hdc, &DCState::winExt, x, y, old); }
BOOL GetViewportExtEx(HDC hdc, SIZE* ext) { return GetField(hdc, ext, &DCState::vpExt); }
BOOL GetWindowExtEx(HDC hdc, SIZE* ext) { return GetField(hdc, ext, &DCState::winExt); }

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    if (!points || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = ToLogical(dc.s, points[i].x, points[i].y);
    return TRUE;
  });
}

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    if (!points || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) {
      QPoint d = ToDevice(dc.s, points[i].x, points[i].y);
      points[i] = POINT{d.x(), d.y()};
    }
    return TRUE;
  });
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    Rec(dc, "MoveToEx", {x, y});
    if (old) *old = dc.s.pos;
    dc.s.pos = POINT{x, y};
    return TRUE;
  });
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* pos) { return GetField(hdc, pos, &DCState::pos); }

// The current position moves to the end point before the painter is looked up, so a chain of lines
// stays correct even while there is nothing to draw on.
BOOL LineTo(HDC hdc, int x, int y) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    Rec(dc, "LineTo", {x, y});
    POINT from = dc.s.pos;
    dc.s.pos = POINT{x, y};
    std::shared_ptr<Canvas> keep;
    QPainter* p = Painter(dc, keep);
    if (!p) return Live(dc) ? TRUE : FALSE;
    p->drawLine(ToDevice(dc.s, from.x, from.y), ToDevice(dc.s, x, y));
    Changed(dc);
    return TRUE;
  });
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  return DrawPoly(hdc, "Polyline", points, count, false) ? TRUE : FALSE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  return DrawPoly(hdc, "Polygon", points, count, true) ? TRUE : FALSE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return DrawShape(hdc, "Ellipse", left, top, right, bottom, true) ? TRUE : FALSE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  return DrawShape(hdc, "Rectangle", left, top, right, bottom, false) ? TRUE : FALSE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DC* dc = FindDC(hdc);
  ObjPtr b = FindObject(brush);
  if (!dc || !rect || !b || b->type != OBJ_BRUSH) return 0;
  Rec(*dc, "FillRect", {rect->left, rect->top, rect->right, rect->bottom, b->brush.lbColor});
  std::shared_ptr<Canvas> keep;
  QPainter* p = Painter(*dc, keep);
  if (!p) return Live(*dc) ? 1 : 0;
  p->fillRect(DeviceRect(dc->s, rect->left, rect->top, rect->right, rect->bottom), MakeBrush(b->brush));
  Changed(*dc);
  return 1;
}

// Outside the canvas, or without a painter, the result is CLR_INVALID. The painter is tested first
// because keep may be null without one. A successful result has its high byte cleared, so it
// cannot equal CLR_INVALID.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  return WithDC(hdc, CLR_INVALID, [&](DC& dc) {
    Rec(dc, "SetPixel", {x, y, color});
    std::shared_ptr<Canvas> keep;
    QPainter* p = Painter(dc, keep);
    QPoint d = ToDevice(dc.s, x, y);
    if (!p || !QRect(0, 0, keep->Width(), keep->Height()).contains(d)) return CLR_INVALID;
    p->fillRect(QRect(d, QSize(1, 1)), ColorOf(color));
    Changed(dc);
    return color & 0x00FFFFFF;
  });
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  return WithDC(hdc, CLR_INVALID, [&](DC& dc) {
    std::shared_ptr<Canvas> c = dc.Target();
    QPoint d = ToDevice(dc.s, x, y);
    if (!c || !QRect(0, 0, c->Width(), c->Height()).contains(d)) return CLR_INVALID;
    const QImage& image = c->Image();
    // The point is converted from canvas units to image pixels, whose numbers can differ, so it is
    // checked a second time against the image itself.
    d = c->Pixel(d.x(), d.y());
    if (!image.rect().contains(d)) return CLR_INVALID;
    QRgb v = image.pixel(d);
    return RGB(qRed(v), qGreen(v), qBlue(v));
  });
}

BOOL TextOut(HDC hdc, int x, int y, const char* text, int count) {
  DC* dc = FindDC(hdc);
  if (!dc || !text) return FALSE;
  std::string s = Text(text, count);
  Rec(*dc, "TextOut", {x, y}, s);
  std::shared_ptr<Canvas> keep;
  QPainter* p = Painter(*dc, keep);
  if (!p) return Live(*dc) ? TRUE : FALSE;
  const QFont& font = FontOf(*dc);
  // Measuring against the surface that is drawn on keeps the width in step with what drawText
  // produces there.
  QFontMetrics fm(font, keep->Device() ? keep->Device() : static_cast<const QPaintDevice*>(&keep->Peek()));
  QString q = QString::fromUtf8(s.data(), static_cast<int>(s.size()));
  int width = fm.horizontalAdvance(q);
  bool useCp = (dc->s.align & TA_UPDATECP) != 0;
  QPoint at = useCp ? ToDevice(dc->s, dc->s.pos.x, dc->s.pos.y) : ToDevice(dc->s, x, y);
  // TA_CENTER includes the bit of TA_RIGHT, so it serves as the mask for the horizontal choice, as
  // TA_BASELINE does for the vertical one. For a text 40 wide at x 100, left is 100 for left
  // alignment, 80 for centred and 60 for right.
  UINT h = dc->s.align & TA_CENTER;
  int left = h == TA_CENTER ? at.x() - width / 2 : h == TA_RIGHT ? at.x() - width : at.x();
  UINT v = dc->s.align & TA_BASELINE;
  int baseline = v == TA_BASELINE ? at.y() : v == TA_BOTTOM ? at.y() - fm.descent() : at.y() + fm.ascent();
  if (dc->s.bkMode == OPAQUE) p->fillRect(QRect(left, baseline - fm.ascent(), width, fm.height()), ColorOf(dc->s.bk));
  p->setFont(font);
  p->setPen(ColorOf(dc->s.text));
  p->drawText(QPoint(left, baseline), q);
  keep->user = nullptr;  // the painter's pen is the text colour now
  // With TA_UPDATECP the current position moves to the end of left-aligned text, so the next
  // output continues there. The end is known in device units and has to be converted back to
  // logical ones.
  if (useCp && h == TA_LEFT) dc->s.pos = ToLogical(dc->s, left + width, at.y());
  Changed(*dc);
  return TRUE;
}
BOOL TextOutA(HDC hdc, int x, int y, const char* text, int count) { return TextOut(hdc, x, y, text, count); }

// TextOut reads the colour straight from the state, so the cached pen and brush need no rebuild.
// The previous colour is returned for restoring.
COLORREF SetTextColor(HDC hdc, COLORREF color) {
  return WithDC(hdc, CLR_INVALID, [&](DC& dc) {
    Rec(dc, "SetTextColor", {color});
    return std::exchange(dc.s.text, color);
  });
}
COLORREF GetTextColor(HDC hdc) {
  return WithDC(hdc, CLR_INVALID, [](DC& dc) { return dc.s.text; });
}
COLORREF SetBkColor(HDC hdc, COLORREF color) {
  return WithDC(hdc, CLR_INVALID, [&](DC& dc) {
    Rec(dc, "SetBkColor", {color});
    return std::exchange(dc.s.bk, color);
  });
}
COLORREF GetBkColor(HDC hdc) {
  return WithDC(hdc, CLR_INVALID, [](DC& dc) { return dc.s.bk; });
}
int SetBkMode(HDC hdc, int mode) {
  return WithDC(hdc, 0, [&](DC& dc) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    Rec(dc, "SetBkMode", {mode});
    return std::exchange(dc.s.bkMode, mode);
  });
}
int GetBkMode(HDC hdc) {
  return WithDC(hdc, 0, [](DC& dc) { return dc.s.bkMode; });
}
UINT SetTextAlign(HDC hdc, UINT align) {
  return WithDC(hdc, GDI_ERROR, [&](DC& dc) {
    Rec(dc, "SetTextAlign", {align});
    return std::exchange(dc.s.align, align);
  });
}
UINT GetTextAlign(HDC hdc) {
  return WithDC(hdc, GDI_ERROR, [](DC& dc) { return dc.s.align; });
}

// Measures in pixels and divides by the scale to give logical units, using absolute values so that
// an upward y axis still yields a positive height. Null text has width 0 but keeps the height of
// the font.
BOOL GetTextExtentPoint32(HDC hdc, const char* text, int count, SIZE* size) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    if (!size) return FALSE;
    std::string s = Text(text, count);
    QFontMetrics fm(FontOf(dc));
    int w = fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<int>(s.size())));
    double sx = std::abs(ScaleX(dc.s)), sy = std::abs(ScaleY(dc.s));
    *size = SIZE{Saturate(w / sx), Saturate(fm.height() / sy)};
    return TRUE;
  });
}
BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int count, SIZE* size) {
  return GetTextExtentPoint32(hdc, text, count, size);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  return WithDC(hdc, FALSE, [&](DC& dc) {
    if (!tm) return FALSE;
    const QFont& f = FontOf(dc);
    QFontMetrics fm(f);
    double sy = std::abs(ScaleY(dc.s)), sx = std::abs(ScaleX(dc.s));
    *tm = TEXTMETRIC{};
    tm->tmHeight = Saturate(fm.height() / sy);
    tm->tmAscent = Saturate(fm.ascent() / sy);
    tm->tmDescent = Saturate(fm.descent() / sy);
    // The part of the line height beyond the font's pixel size, held at 0 for fonts whose height
    // is smaller.
    tm->tmInternalLeading = Saturate(std::max(0, fm.height() - f.pixelSize()) / sy);
    tm->tmExternalLeading = Saturate(std::max(0, fm.leading()) / sy);
    tm->tmAveCharWidth = Saturate(fm.averageCharWidth() / sx);
    tm->tmMaxCharWidth = Saturate(fm.maxWidth() / sx);
    tm->tmWeight = f.weight();
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmItalic = f.italic();
    tm->tmUnderlined = f.underline();
    tm->tmStruckOut = f.strikeOut();
    tm->tmPitchAndFamily = f.fixedPitch() ? 0 : 1;  // the bit set means variable pitch
    return TRUE;
  });
}
BOOL GetTextMetricsA(HDC hdc, TEXTMETRIC* tm) { return GetTextMetrics(hdc, tm); }

// Fills with the selected brush or a fixed operation. Operations that need a source are unknown to
// FillRop and give FALSE.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  DC* dc = FindDC(hdc);
  if (!dc) return FALSE;
  Rec(*dc, "PatBlt", {x, y, width, height, static_cast<long long>(rop)});
  std::shared_ptr<Canvas> keep;
  QPainter* p = Painter(*dc, keep);
  if (!p) return Live(*dc) ? TRUE : FALSE;
  bool ok = FillRop(*dc, p, DeviceRect(dc->s, x, y, x + width, y + height), rop);
  Changed(*dc);
  return ok ? TRUE : FALSE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  return Blit(dst, x, y, width, height, src, srcX, srcY, width, height, rop, "BitBlt", false) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop) {
  return Blit(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop, "StretchBlt", true) ? TRUE
                                                                                                         : FALSE;
}
