#pragma once

#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QLabel;
class QWidget;
class PlannerColumn;

/// Carries a card from its press to its drop: a copy of the card follows the pointer, the
/// column under it is tinted, and the drop is reported. A card taken by its handle reorders its
/// own column; a card taken by its body moves between columns.
class PlannerDrag : public QObject {
    Q_OBJECT
public:
    enum class Kind { Move, Reorder };

    explicit PlannerDrag(QObject *parent = nullptr);
    ~PlannerDrag() override;

    void addColumn(PlannerColumn *column);
    void clearColumns();

    /// `card` is the widget pressed; `grab` the press point inside it.
    void start(QWidget *card, PlannerDragData payload, Kind kind, int position, QPoint grab,
        QPoint globalPos);
    void move(QPoint globalPos);
    void finish(QPoint globalPos);
    [[nodiscard]] bool active() const { return _card != nullptr; }

signals:
    /// A card left on a column: the route's id, none for the Unassigned column.
    void dropped(const PlannerDragData &payload, const std::optional<QString> &targetRouteId);
    /// A stop taken by its handle and left at `to` of its own column (counted before the move).
    void reordered(const QString &routeId, const QString &stopId, int from, int to);

private:
    [[nodiscard]] PlannerColumn *columnAt(QPoint globalPos) const;
    void endLook();

    QList<QPointer<PlannerColumn>> _columns;
    QPointer<QWidget> _card;
    QLabel *_preview = nullptr;
    PlannerDragData _payload;
    Kind _kind = Kind::Move;
    int _position = -1;
    QPoint _grab;
};
