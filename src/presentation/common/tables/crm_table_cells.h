#pragma once

#include <QList>
#include <Qt>

class QLabel;
class QString;
class QWidget;

/// A table cell's one-line plain text, semi-bold when asked, that gives up width before the
/// table does.
[[nodiscard]] QLabel *tableCellText(const QString &text, bool semiBold = false);
/// A column's heading: semi-bold muted text, cut with an ellipsis when wider than its column.
[[nodiscard]] QLabel *tableHeaderText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft);
/// The parts side by side in one cell; the part at `stretchAt` takes the room left, or, for -1,
/// the room stays after the last part.
[[nodiscard]] QWidget *tableCellRow(const QList<QWidget *> &parts, int stretchAt);
