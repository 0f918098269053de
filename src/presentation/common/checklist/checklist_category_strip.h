#pragma once

#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/project_checklist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppLocalizations;
class QWidget;

/// What the strip of a checklist's categories shows.
struct CategoryStripInputs {
    QStringList categories;
    QString selected;
    QList<CustomChecklistItem> items;
    JobWorkflowSettings settings;
    std::optional<QString> projectStageId;
    std::function<void(const QString &)> onSelect;
};

/// The icon a category is drawn with: the company's, else the built-in one, else a checklist.
[[nodiscard]] QString checklistCategoryIcon(
    const QString &key, const JobWorkflowSettings &settings);

/// One chip a category, sideways scrolling: its icon and colour, its label followed by the done
/// and the counted items ("Measure  1/2"), and a dot on the project's current stage.
[[nodiscard]] QWidget *checklistCategoryStrip(
    const CategoryStripInputs &inputs, const AppLocalizations &l10n);
