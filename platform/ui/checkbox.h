#pragma once

#include "ui/state_button.h"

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
};

} // namespace ui
