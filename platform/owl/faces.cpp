// Button faces: the program's bitmaps drawn as small icons. A dialog's
// bitmap button names its face in its template; a control-bar button finds
// its face by bitmap id in the face table, and that face may name a drawing
// too. A face is a drawing from the table below, a colour swatch
// ("#RRGGBB"), or a short glyph text.
#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <sstream>
#include <string_view>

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

QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A face named by a drawing or a swatch; null pixmap for any other name.
QPixmap NamedPixmap(const std::string& name, COLORREF ink) {
  QPixmap pm(kFacePixels, kFacePixels);
  QColor swatch;
  if (SwatchColour(name, swatch)) {
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(swatch);
    p.drawRect(QRect(2, 2, kFacePixels - 5, kFacePixels - 5));
    return pm;
  }
  const Drawing* d = FindDrawing(name);
  if (!d) return QPixmap();
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(2, 2);
  p.scale((kFacePixels - 4.0) / kGrid, (kFacePixels - 4.0) / kGrid);
  QPen pen(Colour(ink), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  std::istringstream strokes(d->strokes);
  for (std::string stroke; std::getline(strokes, stroke, ';');) DrawStroke(p, stroke);
  return pm;
}

QPixmap GlyphPixmap(const Face& f) {
  QPixmap pm(kFacePixels, kFacePixels);
  pm.fill(Colour(f.Paper));
  QPainter p(&pm);
  p.setPen(Colour(f.Ink));
  QFont font = p.font();
  QString text = QString::fromStdString(f.Glyph);
  font.setPixelSize(text.size() > 2 ? 8 : 12);
  p.setFont(font);
  p.drawText(pm.rect(), Qt::AlignCenter, text);
  return pm;
}

}  // namespace

bool IsDrawnFace(const std::string& name) {
  QColor swatch;
  return FindDrawing(name) != nullptr || SwatchColour(name, swatch);
}

QIcon FaceIcon(const Face& face) {
  QPixmap named = NamedPixmap(face.Glyph, face.Ink);
  return QIcon(named.isNull() ? GlyphPixmap(face) : named);
}

QIcon FaceIcon(const TResId& id) {
  if (const Face* f = FindFace(id)) return FaceIcon(*f);
  // A bitmap the program has no face for: a blank button, never its number.
  QPixmap blank(kFacePixels, kFacePixels);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

void ShowFace(QAbstractButton* button, const std::string& name) {
  if (!button || !IsDrawnFace(name)) return;  // any other name shows as the button's text
  button->setIcon(FaceIcon(Face{name}));
  button->setIconSize(QSize(kFacePixels, kFacePixels));
  button->setText(QString());
}

}  // namespace owl
