// How wide a top-level window must be for the window manager to show its
// caption whole. Only the layer includes this header.
#pragma once

#include <QString>

namespace platform {

// The caption in a bold title font, and room beside it for the title bar's
// icon and buttons.
int TitleBarWidth(const QString& caption);

}  // namespace platform
