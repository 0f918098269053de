/*
 * Builds vertical and horizontal Qt box layouts through one shared template, so spacing, margins
 * and widget order are handled alike in both directions.
 */
#include "ui/box_layouts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace {

template <typename Box>
Box *boxOf(QWidget *holder, int spacing, const QList<QWidget *> &widgets, const QMargins &margins)
{
    // With a null holder the layout has no parent, and the caller must add it to another layout.
    auto *box = new Box(holder);
    box->setContentsMargins(margins);
    box->setSpacing(spacing);
    for (QWidget *widget : widgets)
        box->addWidget(widget);
    return box;
}

} // namespace

QVBoxLayout *column(
    QWidget *holder, int spacing, const QList<QWidget *> &widgets, const QMargins &margins)
{
    return boxOf<QVBoxLayout>(holder, spacing, widgets, margins);
}

QHBoxLayout *row(
    QWidget *holder, int spacing, const QList<QWidget *> &widgets, const QMargins &margins)
{
    return boxOf<QHBoxLayout>(holder, spacing, widgets, margins);
}

} // namespace ui
