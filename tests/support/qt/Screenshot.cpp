/*
 * Renders the widget into a pixmap and returns whether Qt could write it.
 */
#include "support/qt/Screenshot.h"

#include <QPixmap>
#include <QWidget>

namespace testing_support {

bool saveScreenshot(QWidget& window, const std::string& pngPath) {
    return window.grab().save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace testing_support
