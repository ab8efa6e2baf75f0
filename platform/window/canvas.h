// An image with at most one painter on it, shared by every device context
// that draws into it (a window's surface, a bitmap), or another paint device
// that is only drawn on (a printer, a PDF writer). Only the layer includes
// this header.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

namespace platform {

class Canvas {
 public:
  Canvas() = default;
  explicit Canvas(QImage image) : image_(std::move(image)) {}
  // Draws on a device the caller owns and keeps alive; it has no image.
  explicit Canvas(QPaintDevice* device) : device_(device) {}
  ~Canvas() { End(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The painter on the image, begun on first use; null for an empty image.
  QPainter* Painter() {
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
    return image_;
  }
  const QImage& Peek() const { return image_; }

  // Which drawer's pen and brush the painter holds (the drawer's key and
  // its state generation), so a drawer sets them only when they change.
  const void* user = nullptr;
  unsigned userGeneration = 0;
  int Width() const { return device_ ? device_->width() : image_.width(); }
  int Height() const { return device_ ? device_->height() : image_.height(); }
  QPaintDevice* Device() const { return device_; }
  void Replace(QImage image) {
    End();
    image_ = std::move(image);
  }

 private:
  QImage image_;
  QPaintDevice* device_ = nullptr;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
