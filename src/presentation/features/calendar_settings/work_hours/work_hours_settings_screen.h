#pragma once

#include "data/models/team/work_schedule.h"

#include <QWidget>

class SaveButtonBar;
class WorkHoursEditor;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's work hours for each weekday. The page edits its own copy of the signed-in
/// company's hours and stores it on Save; a refused save keeps the edits for another try.
class WorkHoursSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit WorkHoursSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The company's stored week, or the default week when it keeps none.
    [[nodiscard]] static WorkSchedule startingWeek(state::Scope &scope);
    [[nodiscard]] const WorkSchedule &schedule() const { return _schedule; }
    void save();

private:
    state::Scope &_scope;
    WorkSchedule _schedule;
    SaveButtonBar *_saveBar;
    WorkHoursEditor *_editor = nullptr;
    bool _saving = false;
};
