#pragma once

#include "data/models/calendar/scheduled_activity_enums.h"

#include <QList>
#include <QString>
#include <QWidget>

struct SameDayActivity;
namespace state {
class Container;
}

// The company's other activities of the day, nearest the company first and numbered so, each
// opening its own page. Once dismissed on this device it stays hidden on every activity.
class OtherActivitiesTodayCard : public QWidget {
    Q_OBJECT
public:
    // `capped` lists the entries in a box of their own height.
    OtherActivitiesTodayCard(state::Container &scope, QList<SameDayActivity> activities,
        bool capped, QWidget *parent = nullptr);
    ~OtherActivitiesTodayCard() override;

    static constexpr const char *kDismissedKey = "activity_detail_same_day_dismissed";

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void dismiss();
    QWidget *row(const SameDayActivity &entry, int index);

    state::Container &_scope;
};
