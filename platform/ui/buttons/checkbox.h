#pragma once

#include "ui/buttons/state_button.h"

#include <QColor>

namespace ui {

/// A check box with an optional label; tristate ones show a dash when partly checked.
class Checkbox : public StateButton {
    Q_OBJECT
public:
    explicit Checkbox(const QString &label = {}, QWidget *parent = nullptr);

    void setTristate(bool tristate);
    [[nodiscard]] Qt::CheckState checkState() const { return _state; }
    void setCheckState(Qt::CheckState state);
    /// Marks the box as invalid (error colours).
    void setError(bool error);
    /// Fills a ticked box with `fill` and draws its mark in `mark`; invalid colours give the
    /// theme's.
    void setCheckedColors(const QColor &fill, const QColor &mark);
    [[nodiscard]] QColor boxColor() const;

    QSize sizeHint() const override;

signals:
    void checkStateChanged(Qt::CheckState state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    Qt::CheckState _state = Qt::Unchecked;
    bool _tristate = false;
    bool _error = false;
    QColor _checkedFill;
    QColor _checkedMark;
};

} // namespace ui
