#pragma once

#include "presentation/features/calendar/widgets/person_board.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <optional>

// The day's person board, painted: one card per person with its stops as chips in a wrapping
// flow, then the box of unassigned stops. A click on a chip opens its activity.
class PersonBoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PersonBoardCanvas(QWidget *parent = nullptr);

    // `dots` colours each stop's dot by id: late, else its current state.
    void setBoard(PersonBoard board, QSet<QString> conflicts, QHash<QString, QColor> dots);
    // Where the stop's chip stands in the row of `personId` (empty for the unassigned row).
    [[nodiscard]] std::optional<QRectF> chipRect(
        const QString &activityId, const QString &personId) const;
    // Where the chip's "Assign to" stands: a small icon in a person's row, a button under the
    // chip in the unassigned row.
    [[nodiscard]] std::optional<QRectF> assignRect(
        const QString &activityId, const QString &personId) const;
    [[nodiscard]] const PersonBoard &board() const { return _board; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void stopOpened(const ScheduledActivity &activity);
    void assignRequested(const ScheduledActivity &activity);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Chip {
        QRectF rect;
        ScheduledActivity activity;
        QString personId;
        int others = 0;
    };
    struct Card {
        QRectF rect;
        int row = -1; // -1: the unassigned box
    };
    int layOut(int width);
    int layOutChips(const QList<ScheduledActivity> &stops, const QString &personId, qreal left,
        qreal top, qreal right);
    void paintCard(QPainter &painter, const Card &card) const;
    void paintChip(QPainter &painter, const Chip &chip) const;
    [[nodiscard]] qreal chipHeight(const ScheduledActivity &activity, bool unassigned) const;
    [[nodiscard]] const Chip *chipAt(QPointF point) const;
    [[nodiscard]] static QRectF assignRectOf(const Chip &chip);

    PersonBoard _board;
    QSet<QString> _conflicts;
    QHash<QString, QColor> _dots;
    QList<Card> _cards;
    QList<Chip> _chips;
    int _height = 0;
};
