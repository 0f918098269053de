#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;
struct CrmWorkflowSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The workflow rules whose moves the quote page's dialogs and a new quote's notice announce.
inline constexpr QStringView kQuoteCreatedRule = u"quote_created";
inline constexpr QStringView kQuoteAcceptedInternallyRule = u"quote_accepted_internally";
inline constexpr QStringView kOrderCreatedRule = u"order_created";

/// The stage the company's rules for `triggers`, run in turn, move a project standing in
/// the stage of slug `current` to, by the check the server moves it by; none when it stays where it
/// is or lands on a stage the company's board does not have.
[[nodiscard]] std::optional<KanbanStage> ruleTargetStage(const CrmWorkflowSettings &settings,
    const QStringList &triggers, const QList<KanbanStage> &stages, const QString &current);

/// The same from the company's rules as stored at this moment (read again, as another member may
/// have changed them) and its stages, for the project; none when the quote has no project or either
/// cannot be read, so a dialog never announces a move it cannot vouch for.
QCoro::Task<std::optional<KanbanStage>> readRuleTargetStage(
    state::Scope &scope, QStringList triggers, SharedRecord<Project> project);

/// The same for the project of id `projectId`, read first; none when it cannot be read.
QCoro::Task<std::optional<KanbanStage>> readProjectRuleTargetStage(
    state::Scope &scope, QStringList triggers, QString projectId);

/// What the notice of a new quote says, the move its creation made to `stage` included when there
/// is one.
[[nodiscard]] QString quoteCreationNotice(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n);

/// What the accept dialog says happens next, the move to `stage` included when there is one.
[[nodiscard]] QString acceptanceExplanation(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n);

/// What the order dialog says happens next, the move to `stage` included when there is one.
[[nodiscard]] QString orderCreationExplanation(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n);
