#pragma once

#include "presentation/features/projects/project_form/local_folders.h"
#include "presentation/features/projects/project_form/project_form_values.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace state {
class Container;
}

/// Creates the gathered folders on the backend and uploads every file into its folder: the
/// root's files first, then each folder before its files and its subfolders, one request at
/// a time, through the file writes' holder. Throws at the first failure; what was sent stays
/// sent.
QCoro::Task<> uploadLocalFiles(state::Container &container, LocalFileTree tree, QString projectId);

/// Sends the renamed areas to the drawing they were read from. Failures are only logged.
QCoro::Task<> sendAreaNames(state::Container &container, Project project, ProjectFormState state);

/// Stores the company's default deadline for new projects, in days (none for no deadline), and
/// hands the stored company to the session. Throws when there is no company or the backend
/// refuses.
QCoro::Task<> saveDefaultProjectDeadline(state::Container &container, std::optional<int> days);
