#pragma once

#include "data/models/projects/project.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// "P-104 · Kitchen": the project's code and its title, or the title alone.
[[nodiscard]] QString projectPickerRowText(const Project &project, const AppLocalizations &l10n);

/// One of the client's projects (the first 200), chosen from a list; none when cancelled. A list
/// that cannot be loaded shows the failure with a retry.
QCoro::Task<std::optional<Project>> pickClientProject(
    QWidget *page, state::Scope &scope, QString clientId);
