#pragma once

#include <QList>
#include <QMargins>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace ui {

/// A column of `widgets`, top to bottom, `spacing` apart (a theme token: `theme().spacing.sm`),
/// set on `holder` when one is given (a nested layout otherwise), with no margins unless given.
QVBoxLayout *column(QWidget *holder, int spacing, const QList<QWidget *> &widgets = {},
    const QMargins &margins = {});

/// The same, side by side from the left.
QHBoxLayout *row(QWidget *holder, int spacing, const QList<QWidget *> &widgets = {},
    const QMargins &margins = {});

} // namespace ui
