#pragma once

#include <QString>

class QWidget;

namespace ui {
class IconButton;
}

/// The arrow at the head of a page opened from another: back to the page it came from, else to
/// `fallback`, the page it belongs to. Named `objectName` for tests.
ui::IconButton *pageBackButton(QWidget *page, const QString &objectName, QString fallback);
