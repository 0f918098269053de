#pragma once

#include "data/models/calendar/week_schedule.h"

#include <QWidget>

class QLabel;
namespace ui {
class Button;
class SegmentedButton;
} // namespace ui

// The bar under the week schedule's title: the day or week view, the shown period, and the team
// filter with how many members it shows.
class WeekScheduleToolbar : public QWidget {
    Q_OBJECT
public:
    explicit WeekScheduleToolbar(QWidget *parent = nullptr);

    void show(
        bool dayView, const QString &period, const QList<MemberSchedule> &members, int hiddenCount);
    [[nodiscard]] ui::Button *teamButton() const { return _team; }

signals:
    void viewChosen(bool dayView);
    void teamFilterRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relabel();

    ui::SegmentedButton *_view;
    QLabel *_period;
    ui::Button *_team;
    int _members = 0;
    int _hidden = 0;
};
