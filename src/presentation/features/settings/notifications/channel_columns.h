#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace ui {
class Checkbox;
}

/// The notification pages' columns of channels: headings over the checkboxes of each row, each
/// column as wide as the others.
namespace channelcolumns {

int columnWidth();
/// The headings, right-aligned over the boxes; greyed when `enabled` is false.
QWidget *legend(const QStringList &headings, bool enabled);
/// `label` takes the free width; one box per channel follows.
QWidget *row(QWidget *label, const QList<ui::Checkbox *> &boxes);

} // namespace channelcolumns
