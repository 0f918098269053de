#pragma once

#include "data/models/projects/install_sign_off.h"
#include "data/models/projects/project.h"

#include <QString>

class AppLocalizations;

// The texts by which screens show projects, their stages, priorities, kanban stages and types,
// in the catalogue's language.

QString getLabel(ProjectStage stage, const AppLocalizations &l10n);
QString getLabel(ProjectPriority priority, const AppLocalizations &l10n);
// The system stages show the catalogue's name, whatever the company called them.
QString getLocalizedName(const KanbanStage &stage, const AppLocalizations &l10n);
QString getLocalizedName(const ProjectType &type, const AppLocalizations &l10n);

// The custom title, else the area names, else the types, else the project's name.
QString getLocalizedTitle(const Project &project, const AppLocalizations &l10n);
// "code · title" when the project has a code, else the localized title alone.
QString getCodedTitle(const Project &project, const AppLocalizations &l10n);
// "[code] title — client • account" for pickers and lists.
QString getDisplayLabel(const Project &project, const AppLocalizations &l10n);
QString stageDisplayName(const Project &project, const AppLocalizations &l10n);

// The state of a document the client signs (a contract, an install sign-off) as the backend
// names it ("draft", "sent", "viewed", "signed", "expired", "accepted", "rejected"); a state of
// no known name as it stands.
QString signingStatusLabel(const QString &status, const AppLocalizations &l10n);
// An install sign-off's state: the client's decision once given, else where the document stands.
QString installSignOffStatusLabel(const InstallSignOff &signOff, const AppLocalizations &l10n);
