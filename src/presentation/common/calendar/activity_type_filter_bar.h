#pragma once

#include "presentation/common/calendar/activity_type_options.h"

#include "state/subscription.h"

#include <QScrollArea>
#include <QStringList>

#include <functional>

class CalendarFilterChip;
class QHBoxLayout;
namespace state {
class Container;
}

// A strip of chips narrowing a schedule to some activity types: all, the departments' groups,
// then each type, or one chip opening a sheet of the types when departments are offered. It
// keeps no selection: the owner hands it in and decides what each choice does.
class ActivityTypeFilterBar : public QScrollArea {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(const QString &)> onToggle;
        std::function<void(const QStringList &)> onSelectSet;
        std::function<void()> onClear;
    };

    ActivityTypeFilterBar(state::Container &scope, Handlers handlers, QWidget *parent = nullptr);

    void setSelected(const QStringList &selected);

private:
    void rebuild();
    CalendarFilterChip *addChip(
        const QString &name, const QString &label, bool active, std::function<void()> onClick);
    void openTypeSheet();

    state::Container &_scope;
    Handlers _handlers;
    QStringList _selected;
    QList<CalendarTypeOption> _options;
    QList<Department> _groups;
    QWidget *_strip;
    QHBoxLayout *_row = nullptr;
    state::Subscription _types;
    state::Subscription _departments;
};
