#pragma once

#include "presentation/features/projects/project_form/local_folders.h"
#include "presentation/features/projects/project_form/project_form_values.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class CrashReporting;
class CrmRepository;

/// Creates the gathered folders on the backend and uploads every file into its folder: the
/// root's files first, then each folder before its files and its subfolders, one request at
/// a time. False at the first failure; what was sent stays sent.
QCoro::Task<bool> uploadLocalFiles(
    std::shared_ptr<CrmRepository> repository, LocalFileTree tree, QString projectId);

/// Sends the renamed areas to the drawing they were read from. Failures are only logged.
QCoro::Task<> sendAreaNames(std::shared_ptr<CrmRepository> repository,
    std::shared_ptr<CrashReporting> reporting, Project project, ProjectFormState state);
