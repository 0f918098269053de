#pragma once

#include "data/models/projects/project.h"

class AppLocalizations;
class QWidget;

/// The project picker's row: the stage's icon on its colour, code and title, client and place,
/// and the stage's label as a tag.
QWidget *projectPickerRow(const Project &project, const AppLocalizations &l10n);
/// "code — title" when the project has a code, else the title alone.
QString projectPickerTitle(const Project &project, const AppLocalizations &l10n);
/// The projects a picker offers: none that is cancelled or in the lost or cancelled stage.
QList<Project> selectableProjects(const QList<Project> &projects);
