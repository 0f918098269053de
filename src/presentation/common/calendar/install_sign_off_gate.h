#pragma once

#include "data/models/projects/install_sign_off.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
}

// Whether the company wants an install signed off before it is completed; yes when its calendar
// settings cannot be read.
QCoro::Task<bool> companyRequiresInstallSignOff(state::Container &scope);

// The install sign-off before an install is completed or checked out: true when none is needed
// or an accepted one exists, false when the user goes on without one or the customer did not
// accept, none when the user backed out or `context` went away. A sign-off that cannot be read
// (other than there being none) reaches the caller as the failure it is.
QCoro::Task<std::optional<bool>> ensureInstallSignOff(
    QString activityId, QWidget *context, bool isInstall, state::Container &scope);

// The sign-off step alone, asked whatever the company's setting: offers to collect it, creates
// it when the activity has none, and opens the form.
QCoro::Task<std::optional<bool>> runInstallSignOffStep(
    QWidget *context, state::Container &scope, QString activityId);

// The sign-off signed now: `signOff`, or one created for the activity when it has none, opened
// in its form. True once the customer accepted, false when not, none when the form was closed,
// the creation failed (it is told) or `context` went away.
QCoro::Task<std::optional<bool>> signTheSignOff(QWidget *context, state::Container &scope,
    QString activityId, std::optional<InstallSignOff> signOff);
