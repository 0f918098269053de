#pragma once

#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// How much a finding matters, in the order findings are listed.
enum class DiagnosticSeverity { Error, Warning, Info };

/// One thing found wrong or worth a look in the company's workflow.
struct DiagnosticItem {
    DiagnosticSeverity severity;
    QString title;
    QString description;
    QString icon;
    bool operator==(const DiagnosticItem &) const = default;
};

/// Checks the stages and the stored automatic transitions and lists what it finds, errors
/// first, then warnings, then tips, each severity in the order of the checks. Given the keys of
/// the company's own activity types, a rule that is on for an event of none of them is found
/// too: the backend refuses to save the rules while it is.
QList<DiagnosticItem> runWorkflowDiagnostics(const QList<KanbanStage> &stages,
    const TextKeyMap<AutoTransitionRule> &rules, const AppLocalizations &l10n,
    const std::optional<QStringList> &activityTypeKeys = std::nullopt);

/// "1 error, 2 warnings, 3 tips": the counts above zero, in English whatever the language.
QString diagnosticsSummary(const QList<DiagnosticItem> &items);
