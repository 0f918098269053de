#pragma once

class QBoxLayout;
class QLayout;
class QStackedLayout;
class QWidget;

/// Removes every item of the layout; the widgets they held go once the event loop is back, so
/// a widget may empty the layout it stands in from its own signal.
void deleteLayoutItems(QLayout *layout);

/// Puts `next` where `current` stands in the layout, or at its end with `stretch` when there is
/// no current widget yet; the current one is hidden and goes once the event loop is back.
/// Answers `next`, the layout's widget from now on.
QWidget *swapLayoutWidget(QBoxLayout *layout, QWidget *current, QWidget *next, int stretch = 0);

/// Shows `next` as the stacked layout's page in place of `current` (none: the first page so
/// placed); the current one is hidden and goes once the event loop is back. Answers `next`.
QWidget *swapStackedPage(QStackedLayout *stack, QWidget *current, QWidget *next);
