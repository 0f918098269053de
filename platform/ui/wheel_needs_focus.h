#pragma once

#include <QObject>

class QCoreApplication;

namespace ui {

/// Makes the application's combo boxes, spin boxes and sliders inside a scrolled page take the
/// wheel only while they have the focus: turned over one that has not, the wheel scrolls the
/// page and leaves the choice as it was, and it no longer hands them the focus. It watches the
/// application it is made for until it is deleted.
class WheelNeedsFocus final : public QObject {
public:
    explicit WheelNeedsFocus(QCoreApplication *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ui
