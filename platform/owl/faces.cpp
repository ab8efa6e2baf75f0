// Button faces: the program's bitmaps drawn as small icons. A dialog's
// bitmap button names its face in its template; a control-bar button finds
// its face by bitmap id in the face table, and that face may name a drawing
// too. A face is a drawing from the table below, a colour swatch
// ("#RRGGBB"), or a short glyph text. Faces are drawn at the screen's own
// pixels, in the desktop palette's button text colour unless they name
// their colours, so a dark theme shows them as well as a light one.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>

#include "platform/owl/widgets.h"

namespace owl {

namespace {

constexpr int kGrid = 16;  // drawings are laid out on a 16 x 16 grid
constexpr int kFacePixels = 20;

// Each drawing is a list of strokes on the grid, separated by ';':
//   F x,y x,y ...      a filled polygon
//   O x,y x,y ...      an outlined polygon
//   L x,y x,y ...      a line through the points
//   R x,y,w,h          a filled rectangle
//   E x,y,w,h          a filled ellipse
//   C x,y,r            a circle
//   A x,y,r,from,turn  an arc from the angle (degrees, anticlockwise from
//                      3 o'clock) turning by turn, with an arrow head at its end
struct Drawing {
  const char* name;
  const char* strokes;
};

constexpr Drawing kDrawings[] = {
    {"Up", "F 3,11 8,4 13,11"},
    {"Down", "F 3,5 13,5 8,12"},
    {"Left", "F 11,3 11,13 4,8"},
    {"Right", "F 5,3 5,13 12,8"},
    {"Front", "F 3,8 8,3 13,8; F 3,13 8,8 13,13"},
    {"Back", "F 3,3 13,3 8,8; F 3,8 13,8 8,13"},
    {"High", "R 3,2,10,2; F 3,11 8,5 13,11; R 7,10,2,4"},
    {"Low", "R 3,12,10,2; F 3,5 13,5 8,11; R 7,2,2,4"},
    {"Stop", "R 4,4,8,8"},
    {"Play", "F 5,3 5,13 13,8"},
    {"Slow", "O 5,3 5,13 13,8"},
    {"Pause", "R 4,3,3,10; R 9,3,3,10"},
    {"FastForward", "F 2,4 2,12 8,8; F 8,4 8,12 14,8"},
    {"Twice", "O 2,4 2,12 8,8; O 8,4 8,12 14,8"},
    {"ZoomIn", "C 7,7,4.5; L 10.5,10.5 14,14; L 5,7 9,7; L 7,5 7,9"},
    {"ZoomOut", "C 7,7,4.5; L 10.5,10.5 14,14; L 5,7 9,7"},
    {"RollLeft", "A 8,8,5,-30,270"},
    {"RollRight", "A 8,8,5,210,-270"},
    {"OnePage", "O 4,2 12,2 12,14 4,14; L 6,5 10,5; L 6,8 10,8; L 6,11 10,11"},
    {"TwoPages", "O 1,3 7,3 7,13 1,13; O 9,3 15,3 15,13 9,13"},
    {"Footprints", "E 3,7,4,7; E 9,2,4,7"},
};

const Drawing* FindDrawing(std::string_view name) {
  for (const Drawing& d : kDrawings)
    if (name == d.name) return &d;
  return nullptr;
}

// "#RRGGBB" as a colour.
bool SwatchColour(std::string_view name, QColor& colour) {
  if (name.size() != 7 || name[0] != '#') return false;
  colour = QColor(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  return colour.isValid();
}

std::vector<QPointF> Points(std::istringstream& in) {
  std::vector<QPointF> points;
  double x = 0, y = 0;
  char comma = 0;
  while (in >> x >> comma >> y) points.emplace_back(x, y);
  return points;
}

std::vector<double> Numbers(std::istringstream& in) {
  std::vector<double> v;
  double n = 0;
  char comma = 0;
  while (in >> n) {
    v.push_back(n);
    in >> comma;
  }
  return v;
}

// An arc with an arrow head pointing on along it at its end.
void DrawArrowArc(QPainter& p, double x, double y, double r, double from, double turn) {
  QRectF box(x - r, y - r, 2 * r, 2 * r);
  p.drawArc(box, static_cast<int>(from * 16), static_cast<int>(turn * 16));
  const double end = (from + turn) * M_PI / 180;
  const QPointF at(x + r * std::cos(end), y - r * std::sin(end));
  // The way on along the arc (screen y grows downward).
  const double s = turn > 0 ? 1 : -1;
  const QPointF on(-s * std::sin(end), -s * std::cos(end));
  const QPointF out(std::cos(end), -std::sin(end));
  p.setBrush(p.pen().color());
  p.drawPolygon(QPolygonF{at + 3 * on, at + 2.2 * out, at - 2.2 * out});
}

void DrawStroke(QPainter& p, const std::string& stroke) {
  std::istringstream in(stroke);
  char kind = 0;
  in >> kind;
  const QColor ink = p.pen().color();
  switch (kind) {
    case 'F':
    case 'O': {
      std::vector<QPointF> pts = Points(in);
      p.setBrush(kind == 'F' ? QBrush(ink) : QBrush(Qt::NoBrush));
      p.drawPolygon(pts.data(), static_cast<int>(pts.size()));
      break;
    }
    case 'L': {
      std::vector<QPointF> pts = Points(in);
      p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
      break;
    }
    case 'R':
    case 'E': {
      std::vector<double> v = Numbers(in);
      if (v.size() < 4) break;
      QRectF box(v[0], v[1], v[2], v[3]);
      QPainterPath path;
      if (kind == 'R') path.addRect(box);
      else path.addEllipse(box);
      p.fillPath(path, ink);
      break;
    }
    case 'C': {
      std::vector<double> v = Numbers(in);
      if (v.size() < 3) break;
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(v[0], v[1]), v[2], v[2]);
      break;
    }
    case 'A': {
      std::vector<double> v = Numbers(in);
      if (v.size() < 5) break;
      p.setBrush(Qt::NoBrush);
      DrawArrowArc(p, v[0], v[1], v[2], v[3], v[4]);
      break;
    }
    default:
      break;
  }
}

// The colour a face names, or the palette's when it names CLR_DEFAULT.
QColor Colour(COLORREF c, const QColor& palette) {
  return c == CLR_DEFAULT ? palette : QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Draws a face on a square of the given pixels that stands for kFacePixels:
// a drawing or a swatch by its name, any other name as a glyph text.
void DrawFace(QPainter& p, const std::string& name, const QColor& ink, const QColor& paper, int pixels) {
  p.fillRect(QRect(0, 0, pixels, pixels), paper);
  p.scale(static_cast<double>(pixels) / kFacePixels, static_cast<double>(pixels) / kFacePixels);
  QColor swatch;
  if (SwatchColour(name, swatch)) {
    // Framed in the ink, so a swatch of the button's own colour still shows.
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(swatch);
    p.drawRect(QRectF(2.5, 2.5, kFacePixels - 5, kFacePixels - 5));
    return;
  }
  if (const Drawing* d = FindDrawing(name)) {
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(2, 2);
    p.scale((kFacePixels - 4.0) / kGrid, (kFacePixels - 4.0) / kGrid);
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::istringstream strokes(d->strokes);
    for (std::string stroke; std::getline(strokes, stroke, ';');) DrawStroke(p, stroke);
    return;
  }
  p.setPen(ink);
  QFont font = p.font();
  const QString text = QString::fromStdString(name);
  font.setPixelSize(text.size() > 2 ? 8 : 12);
  p.setFont(font);
  p.drawText(QRect(0, 0, kFacePixels, kFacePixels), Qt::AlignCenter, text);
}

// The icon of one face: drawn at the size and pixel ratio each use asks, in
// the colours of the palette in force, and drawn once for each of them. One
// engine serves every button that shows the face.
class FaceEngine : public QIconEngine {
 public:
  explicit FaceEngine(Face face) : face_(std::move(face)) {}
  QIconEngine* clone() const override { return new FaceEngine(face_); }
  QString key() const override { return QStringLiteral("owl-face"); }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return size.boundedTo(QSize(kFacePixels, kFacePixels));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(kFacePixels, kFacePixels)}; }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // size is in device pixels, scale the pixels per unit of the face.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const int pixels = std::max(1, std::min({size.width(), size.height(), qRound(kFacePixels * scale)}));
    const QPalette palette = QGuiApplication::palette();
    const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
    const QColor ink = Colour(face_.Ink, palette.color(group, QPalette::ButtonText));
    const QColor paper = Colour(face_.Paper, Qt::transparent);
    const Key key{pixels, qRound(scale * 96), ink.rgba(), paper.rgba()};
    auto it = drawn_.find(key);
    if (it == drawn_.end()) {
      QPixmap pm(pixels, pixels);
      pm.fill(Qt::transparent);
      QPainter p(&pm);
      DrawFace(p, face_.Glyph, ink, paper, pixels);
      p.end();
      pm.setDevicePixelRatio(scale);
      it = drawn_.emplace(key, pm).first;
    }
    return it->second;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    const QSize shown = pm.size() / ratio;
    painter->drawPixmap(QRect(rect.center() - QPoint(shown.width() / 2, shown.height() / 2), shown), pm);
  }

 private:
  using Key = std::tuple<int, int, QRgb, QRgb>;  // pixels, dpi, ink, paper
  Face face_;
  std::map<Key, QPixmap> drawn_;
};

}  // namespace

bool IsDrawnFace(const std::string& name) {
  QColor swatch;
  return FindDrawing(name) != nullptr || SwatchColour(name, swatch);
}

QIcon FaceIcon(const Face& face) {
  // Every opening of a dialog shows the same faces: one icon each for the
  // program's life, never a new one (the toolkit's pixmap cache keeps a
  // little of every icon it met, for good).
  static auto* icons = new std::map<std::tuple<std::string, COLORREF, COLORREF>, QIcon>;
  auto [it, added] = icons->try_emplace({face.Glyph, face.Ink, face.Paper});
  if (added) it->second = QIcon(new FaceEngine(face));
  return it->second;
}

QIcon FaceIcon(const TResId& id) {
  // A bitmap the program has no face for: a blank button, never its number.
  const Face* f = FindFace(id);
  return FaceIcon(f ? *f : Face{});
}

void ShowFace(QAbstractButton* button, const std::string& name) {
  if (!button || !IsDrawnFace(name)) return;  // any other name shows as the button's text
  button->setIcon(FaceIcon(Face{name}));
  button->setIconSize(QSize(kFacePixels, kFacePixels));
  button->setText(QString());
}

}  // namespace owl
