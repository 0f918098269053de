#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

/// One small status mark of the manufacturer side of an order: a square in the colour of its
/// tone and the label in capitals. A tone names an entry of the brand palette.
struct StateMark {
    QString label;
    QString tone;
    bool operator==(const StateMark &) const = default;
};

/// The tone of a fulfillment status value: "success", "danger", "warning", else "drawing".
QString stateTone(const QString &status);

/// Marks laid out in rows that wrap within `width`; the height they take. With a painter they
/// are painted with `topLeft` as the first row's corner.
qreal layoutStateMarks(
    QPainter *painter, const QPointF &topLeft, qreal width, const QList<StateMark> &marks);

/// The width the marks take on one line.
qreal stateMarksWidth(const QList<StateMark> &marks);
