// An image with at most one painter on it, shared by every device context
// that draws into it (a window's surface, a bitmap), or another paint device
// that is only drawn on (a printer, a PDF writer). Only the layer includes
// this header.
#pragma once

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

namespace platform {

class Canvas {
 public:
  Canvas() = default;
  explicit Canvas(QImage image) : image_(std::move(image)) {}
  // An image of this size in one colour, made only when first drawn or
  // read: most windows are painted over, or resized, before anyone looks.
  Canvas(int width, int height, QRgb fill)
      : pendingWidth_(std::max(0, width)), pendingHeight_(std::max(0, height)), fill_(fill) {}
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
  int Width() const { return device_ ? device_->width() : Pending() ? pendingWidth_ : image_.width(); }
  int Height() const { return device_ ? device_->height() : Pending() ? pendingHeight_ : image_.height(); }
  QPaintDevice* Device() const { return device_; }
  void Replace(QImage image) {
    End();
    pendingWidth_ = pendingHeight_ = 0;
    image_ = std::move(image);
  }

 private:
  bool Pending() const { return pendingWidth_ > 0 && pendingHeight_ > 0; }
  void Make() const {
    if (!Pending()) return;
    image_ = QImage(pendingWidth_, pendingHeight_, QImage::Format_RGB32);
    image_.fill(fill_);
    pendingWidth_ = pendingHeight_ = 0;
  }

  mutable QImage image_;
  mutable int pendingWidth_ = 0, pendingHeight_ = 0;
  QRgb fill_ = 0;
  QPaintDevice* device_ = nullptr;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
