#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QWidget>

// The live state of an activity as its card shows it: the state's icon and name in its colour
// on a near-white chip.
class CurrentStateChip : public QWidget {
    Q_OBJECT
public:
    CurrentStateChip(ActivityCurrentState state, QString label, QWidget *parent = nullptr);

    [[nodiscard]] ActivityCurrentState state() const { return _state; }
    [[nodiscard]] QString label() const { return _label; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ActivityCurrentState _state;
    QString _label;
};
