#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QAbstractButton>
#include <QList>

// What the quick view's state chip offers, in the order it offers it.
enum class QuickStateAction { Complete, Confirm, Unconfirm, Cancel };

// Completing stands first for a type that keeps no time and after the confirmation for one that
// does; an activity that is done or cancelled and can no longer be confirmed offers nothing.
[[nodiscard]] QList<QuickStateAction> quickStateActions(
    const ScheduledActivity &activity, ActivityCurrentState state);

// The live state on a tint of its colour, with an arrow when it opens a menu.
class QuickViewStateChip : public QAbstractButton {
    Q_OBJECT
public:
    QuickViewStateChip(
        const QString &label, const QColor &color, bool menu, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    bool _menu;
};
