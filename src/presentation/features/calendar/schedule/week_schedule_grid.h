#pragma once

#include "presentation/common/team/week_column_header.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"
#include "presentation/features/calendar/schedule/week_schedule_model.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;

// The team's week as one painted grid: a member column and a header row that stay in place
// while the cells scroll, both painted from the same offsets as the cells so they never drift.
// Chips are painted, not widgets; those who may manage the calendar drag them to another cell
// and add activities from a cell's button, those who may edit the team open a member's hours.
class WeekScheduleGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct Content {
        QList<ScheduleRow> rows;
        QList<ScheduleColumn> columns;
        QMap<QString, double> sqftByDate;
        bool metric = false; // areas in square metres
        bool canManage = false;
        bool canEditTeam = false;
        // The colour, icon and label of each activity's type.
        ActivityTypeLookup types;
    };
    using StateOf = std::function<ActivityCurrentState(const ScheduledActivity &)>;

    explicit WeekScheduleGrid(StateOf stateOf, QWidget *parent = nullptr);

    void setContent(Content content);
    [[nodiscard]] const Content &content() const { return _content; }

    // In the viewport's coordinates, for the drop and for tests.
    [[nodiscard]] std::optional<QRectF> chipRect(const QString &activityId) const;
    [[nodiscard]] QRectF cellRect(int row, int column) const;
    [[nodiscard]] QRectF addButtonRect(int row, int column) const;
    [[nodiscard]] QRectF memberRect(int row) const;
    [[nodiscard]] QRectF headerRect(int column) const;
    [[nodiscard]] double columnWidth() const { return _columnWidth; }
    [[nodiscard]] int rowHeight(int row) const;

signals:
    void moveRequested(
        const ScheduleDrag &drag, const ScheduleColumn &column, std::optional<qint64> targetUserId);
    void addRequested(const ScheduleColumn &column, std::optional<qint64> userId);
    void activityChosen(const ScheduledActivity &activity);
    void workHoursRequested(const QString &memberId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Cell {
        int row = -1;
        int column = -1;
    };
    struct Press {
        Cell cell;
        int chip = -1;
        QPointF at;
        QPointF grab;
        bool dragging = false;
    };

    void relayout();
    [[nodiscard]] QPointF contentPoint(const QPointF &viewportPoint) const;
    [[nodiscard]] std::optional<Cell> cellAt(const QPointF &viewportPoint) const;
    [[nodiscard]] int chipAt(const Cell &cell, const QPointF &viewportPoint) const;
    [[nodiscard]] std::optional<int> memberAt(const QPointF &viewportPoint) const;
    [[nodiscard]] QRectF chipRectIn(const Cell &cell, int index) const;
    void paintCells(QPainter &painter);
    void paintHeader(QPainter &painter);
    void paintMembers(QPainter &painter);
    /// Paints the member's picture in `circle` once it has loaded; false until then (asking
    /// for it the first time).
    bool paintMemberPicture(QPainter &painter, const QRectF &circle, const QString &url);
    void paintCell(QPainter &painter, const Cell &cell, const AppLocalizations &l10n,
        const schedulechip::Fonts &fonts);
    void endDrag(const QPointF &at);

    StateOf _stateOf;
    Content _content;
    /// Pictures asked for; the grid repaints when one of them arrives.
    QSet<QString> _picturesAsked;
    // The activities of each cell, row by row.
    QList<QList<QList<ScheduledActivity>>> _cells;
    QList<WeekColumnHeaderText> _headerTexts;
    QList<int> _rowHeights;
    QList<int> _rowTops { 0 };
    double _columnWidth = 0;
    std::optional<Press> _press;
    std::optional<Cell> _hover;
    QPointF _pointer;
};
