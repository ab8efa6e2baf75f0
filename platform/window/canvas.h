// An image with at most one painter on it, shared by every device context
// that draws into it (a window's surface, a bitmap), or another paint device
// that is only drawn on (a printer, a PDF writer). Only the layer includes
// this header.
//
// Drawing calls give places in units: a window's client units, 96 to the
// inch at 100 %. The image holds the pixels of a screen of `dpi` (192 on a
// screen scaled to 200 %), and its painter maps units to them, so what is
// drawn is as sharp as the screen shows it.
#pragma once

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "platform/base/windef.h"

namespace platform {

constexpr int kUnitDpi = 96;

// The pixels that n units cover at dpi.
constexpr int DevicePixels(int units, int dpi) { return MulDiv(units, dpi, kUnitDpi); }

// The dpi of a device pixel ratio (2.0: 192).
inline int DpiOfRatio(qreal ratio) { return std::max(1, qRound(ratio * kUnitDpi)); }

class Canvas {
 public:
  Canvas() = default;
  // An image of width x height units, its pixels at dpi (its ratio set).
  Canvas(QImage image, int width, int height, int dpi)
      : image_(std::move(image)), width_(width), height_(height), dpi_(dpi) {}
  // An image whose pixels are units.
  explicit Canvas(QImage image) : Canvas(image, image.width(), image.height(), kUnitDpi) {}
  // An image of this size in one colour, made only when first drawn or
  // read: most windows are painted over, or resized, before anyone looks.
  Canvas(int width, int height, QRgb fill, int dpi = kUnitDpi)
      : width_(std::max(0, width)), height_(std::max(0, height)), dpi_(dpi), pending_(true), fill_(fill) {}
  // Draws on a device the caller owns and keeps alive; it has no image.
  explicit Canvas(QPaintDevice* device) : device_(device) {}
  ~Canvas() { End(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The painter on the image, begun on first use; null for an empty image.
  QPainter* Painter() {
    Make();
    QPaintDevice* target = device_ ? device_ : &image_;
    if (!device_ && image_.isNull()) return nullptr;
    if (!painter_) {
      user = nullptr;
      painter_ = std::make_unique<QPainter>();
      if (!painter_->begin(target)) {
        painter_.reset();
        return nullptr;
      }
      painter_->setRenderHint(QPainter::Antialiasing, false);
      painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return painter_.get();
  }
  // Ends the painter, so the image may be read or replaced safely.
  void End() {
    if (painter_) {
      painter_->end();
      painter_.reset();
    }
  }
  // The image; ends the painter first so its pixels are final (a device
  // canvas keeps drawing: ending its painter would end its document).
  QImage& Image() {
    if (!device_) End();
    Make();
    return image_;
  }
  const QImage& Peek() const {
    Make();
    return image_;
  }
  // Whether the image exists yet (it holds nothing but its colour until then).
  bool Made() const { return !Pending(); }
  // The colour a pending image will be filled with.
  QRgb Fill() const { return fill_; }

  // Which drawer's pen and brush the painter holds (the drawer's key and
  // its state generation), so a drawer sets them only when they change.
  const void* user = nullptr;
  unsigned userGeneration = 0;
  // The size in units.
  int Width() const { return device_ ? device_->width() : width_; }
  int Height() const { return device_ ? device_->height() : height_; }
  // The pixels per inch of the image (a device's pixels are its units).
  int Dpi() const { return device_ ? kUnitDpi : dpi_; }
  // The image's pixels of a place or a rectangle given in units.
  QPoint Pixel(int x, int y) const { return QPoint(Pixels(x), Pixels(y)); }
  QRect Pixels(const QRect& units) const {
    const QPoint from = Pixel(units.left(), units.top());
    const QPoint to = Pixel(units.left() + units.width(), units.top() + units.height());
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
  }
  QPaintDevice* Device() const { return device_; }
  int PixelWidth() const { return device_ ? device_->width() : Pixels(width_); }
  int PixelHeight() const { return device_ ? device_->height() : Pixels(height_); }

 private:
  int Pixels(int units) const { return DevicePixels(units, Dpi()); }
  bool Pending() const { return pending_ && width_ > 0 && height_ > 0; }
  void Make() const {
    if (!Pending()) return;
    image_ = QImage(Pixels(width_), Pixels(height_), QImage::Format_RGB32);
    image_.setDevicePixelRatio(static_cast<qreal>(dpi_) / kUnitDpi);
    image_.fill(fill_);
    pending_ = false;
  }

  mutable QImage image_;
  int width_ = 0, height_ = 0;
  int dpi_ = kUnitDpi;
  mutable bool pending_ = false;
  QRgb fill_ = 0;
  QPaintDevice* device_ = nullptr;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
