#include "platform/base/titlebar.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace platform {

int TitleBarWidth(const QString& caption) {
  if (caption.isEmpty()) return 0;
  // Window managers take the desktop's font, or one near it, for titles;
  // the icon, three buttons and the gaps a title keeps from them take about
  // twelve lines' height beside it (openbox, measured).
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(caption) + 12 * metrics.height();
}

}  // namespace platform
