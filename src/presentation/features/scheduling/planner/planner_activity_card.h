#pragma once

#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class PlannerDrag;
class QWidget;

/// What one card of the planner shows and carries.
struct PlannerCardArgs {
    PlannerDragData payload;
    QColor accent;
    QString icon;
    QString title;
    QString subtitle;
    std::optional<QString> address;
    /// The area in the user's units; none shown when empty.
    QString area;
    /// The stop's number in its column; an icon is shown without one.
    std::optional<int> number;
    /// The card's place in its column, for reordering by the handle; none off a route.
    std::optional<int> position;
    bool canMove = false;
    bool canEditTime = false;
};

/// A card of an activity or a stop. Pressed and moved by its body it is carried to another
/// column; pressed by its handle it reorders its own column.
class PlannerActivityCard : public QFrame {
    Q_OBJECT
public:
    PlannerActivityCard(PlannerCardArgs args, PlannerDrag *drag, QWidget *parent = nullptr);

    [[nodiscard]] const PlannerCardArgs &args() const { return _args; }
    [[nodiscard]] QWidget *handle() const { return _handle; }

signals:
    void moveRequested();
    void editTimeRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void openMenu();

    PlannerCardArgs _args;
    QPointer<PlannerDrag> _drag;
    QWidget *_handle = nullptr;
    QWidget *_menu = nullptr;
    std::optional<QPoint> _pressedAt;
};
