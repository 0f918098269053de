#pragma once

#include <QWidget>

namespace ui {

/// A pane that keeps the keyboard focus of its controls within it: a control of the pane that is
/// hidden, switched off or taken down while it has the focus (a list built again after a tick, a
/// button busy with its save, a field built again after the choice of its dropdown) leaves the
/// focus on the pane, where the window would hand it to its next control, which may stand
/// anywhere else (a bar beside the pane, a panel floating over it). Tab and Backtab move on from
/// there as ever.
class FocusKeepingPane : public QWidget {
    Q_OBJECT
public:
    explicit FocusKeepingPane(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    // Whether the window's focus was last in the pane, while another window (a popup, a dialog)
    // had it.
    bool _holdsFocus = false;
};

} // namespace ui
