// An image with at most one painter on it, shared by every device context
// that draws into it (a window's surface, a bitmap). Only the layer includes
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
  ~Canvas() { End(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The painter on the image, begun on first use; null for an empty image.
  QPainter* Painter() {
    if (image_.isNull()) return nullptr;
    if (!painter_) {
      user = nullptr;
      painter_ = std::make_unique<QPainter>(&image_);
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
  // The image; ends the painter first so its pixels are final.
  QImage& Image() {
    End();
    return image_;
  }
  const QImage& Peek() const { return image_; }

  // Which drawer's pen and brush the painter holds (the drawer's key and
  // its state generation), so a drawer sets them only when they change.
  const void* user = nullptr;
  unsigned userGeneration = 0;
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  void Replace(QImage image) {
    End();
    image_ = std::move(image);
  }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
