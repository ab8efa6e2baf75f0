// What the layer's other graphics libraries (GL, WinG) need of the device
// contexts: the canvas a context draws into. Only the layer includes this.
#pragma once

#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/window/canvas.h"

namespace platform {

// The canvas a device context draws into now (a window's surface or the
// selected bitmap); null for a stale handle or a context without one.
std::shared_ptr<Canvas> CanvasOf(HDC hdc);

// A context drawing on a paint device the caller owns (a printer, a PDF
// writer), in its resolution: MM_LOENGLISH is 0.01 inch on the device too.
// Deleting the context (DeleteDC) ends the painter, which ends a document.
HDC CreateDeviceDC(QPaintDevice* device);

// Whether the handle is a live device context; whether it is a memory one.
bool IsDC(HDC hdc);
bool IsMemoryDC(HDC hdc);

// A drawing call changed what the context shows (a window repaints).
void Touched(HDC hdc);

// Records a call on a recording context (no effect on others).
void Record(HDC hdc, const char* name, std::initializer_list<long long> args, const std::string& text = {});

}  // namespace platform
