/*
 * Sends the keys straight to the control's Qt widget.
 */
#include "platform/testing/typing.h"

#include <QTest>
#include <QWidget>

#include "platform/owl/widgets.h"
#include "platform/owl/winapi.h"

namespace robottest {

void TypeInto(HWND control, const std::string& text) {
  QWidget* w = owl::WidgetOf(control);
  if (!w) return;
  ::SetFocus(control);
  // Selects the old text, so the first key replaces it; an empty text leaves it.
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w, QString::fromStdString(text));
}

void MoveFocusTo(HWND control) { ::SetFocus(control); }

}  // namespace robottest
