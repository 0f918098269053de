#pragma once

#include <QWidget>

class QLabel;
namespace ui {
class IconButton;
}

// The bar at the top of every calendar page: previous, the period's title, next and the
// view-mode button, on the primary colour.
class CalendarPeriodNavBar : public QWidget {
    Q_OBJECT
public:
    explicit CalendarPeriodNavBar(QWidget *viewModeButton, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    [[nodiscard]] QString title() const;
    /// The day's own centre: a calendar icon, the day's name over its full date (an empty top
    /// line when the day has no name), and a chip counting its activities.
    void setDayTitle(const QString &label, const QString &date, const QString &count);
    /// Shows `widget` under the title, 2 px below it and 4 px above the bar's edge; the bar
    /// owns it.
    void setUnderTitle(QWidget *widget);

signals:
    void previousRequested();
    void nextRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *dayCentre();

    QWidget *_balance;
    QLabel *_title;
    QWidget *_titleColumn;
    QWidget *_day = nullptr;
    QLabel *_dayLabel = nullptr;
    QLabel *_dayDate = nullptr;
    QLabel *_dayCount = nullptr;
};
