#pragma once

#include <QWidget>

namespace ui {

/// A pane that keeps the keyboard focus of its controls within it: a control of the pane that is
/// hidden or switched off while it has the focus (a list built again after a tick, a button busy
/// with its save) leaves the focus on the pane, where the window would hand it to its next
/// control, which may stand anywhere else (a bar beside the pane, a panel floating over it). Tab
/// and Backtab move on from there as ever.
class FocusKeepingPane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace ui
