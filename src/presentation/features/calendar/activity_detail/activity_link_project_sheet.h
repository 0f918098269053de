#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// What the user chose in the project sheet: the project to link, none to unlink.
struct ActivityProjectChoice {
    std::optional<QString> projectId;
};

// Asks which project the activity belongs to; none when closed without saving. Saving is offered
// only once the choice differs from the activity's project.
QCoro::Task<std::optional<ActivityProjectChoice>> askActivityProject(
    QWidget *context, state::Container &scope, ScheduledActivity activity);
