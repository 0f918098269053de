/*
 * Holds at most one view: a new one replaces the old, which is hidden at once and deleted later by
 * the event loop, and a null one hides the slot.
 */
#include "watched_slot.h"

#include "ui/progress/linear_progress.h"

WatchedSlot::WatchedSlot(QWidget *parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
}

void WatchedSlot::showLoading()
{
    auto *progress = new ui::LinearProgress;
    progress->setValue(std::nullopt);
    place(progress);
}

void WatchedSlot::place(QWidget *view)
{
    if (_view) {
        _view->hide();
        _view->deleteLater();
    }
    _view = view;
    setVisible(view != nullptr);
    if (view)
        _layout->addWidget(view);
}
