// Qt side of the class library (only the layer includes this header).
#pragma once

#include <QFont>
#include <QIcon>
#include <QWidget>
#include <string>

#include "platform/base/windef.h"
#include "platform/owl/resource.h"

class QAbstractButton;

namespace owl {

// The widget that shows a window (its host), or null.
QWidget* WidgetOf(HWND hwnd);
// The outermost widget that belongs to the window: the MDI sub-window that
// frames an MDI child, else the host.
QWidget* OuterOf(HWND hwnd);
// The window a widget (or one of its ancestors) shows, or null.
HWND WindowOfWidget(QWidget* widget);

// A modal window: it blocks every other window of the program and stays
// above all of them, the always-on-top ones too (set before it is shown).
void StandAboveAll(QWidget* window);

// The Qt font for a template font name: Japanese Gothic faces map to
// IPAGothic, the rest to DejaVu Sans.
QFont TemplateFont(const std::string& face, int pointSize);

// Makes a control at least that many average characters wide; a static text
// still grows with its text.
void SetWidthInChars(QWidget* widget, int chars);

// A control-bar button's face: the face table's entry for the bitmap id
// (blank when it has none). One icon per face serves every button and
// window that shows it, for the program's life.
QIcon FaceIcon(const TResId& id);
QIcon FaceIcon(const Face& face);
// A dialog's bitmap button shows the face its template names (a drawing or
// a swatch) in place of its text; any other name stays the button's text.
void ShowFace(QAbstractButton* button, const std::string& name);

// Copies text into a buffer of max bytes, zero-terminated, never cutting a
// UTF-8 sequence; answers the bytes copied.
int CopyText(const std::string& text, char* buffer, int max);
// The text cut to at most limit characters (0: no limit).
std::string CutToChars(const std::string& text, unsigned limit);

}  // namespace owl
