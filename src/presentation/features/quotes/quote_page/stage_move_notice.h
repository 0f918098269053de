#pragma once

#include "data/models/projects/kanban_stage.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
struct CrmWorkflowSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The workflow rules whose moves the quote page's dialogs announce.
inline constexpr QStringView kQuoteAcceptedInternallyRule = u"quote_accepted_internally";
inline constexpr QStringView kOrderCreatedRule = u"order_created";

/// The stage the company's rule for `trigger` moves a project to; none when the rule is off,
/// names no stage, or names one the company's board does not have.
[[nodiscard]] std::optional<KanbanStage> ruleTargetStage(
    const CrmWorkflowSettings &settings, QStringView trigger, const QList<KanbanStage> &stages);

/// The same from the company's stored rules and stages; none when either cannot be read, so a
/// dialog never announces a move it cannot vouch for.
QCoro::Task<std::optional<KanbanStage>> readRuleTargetStage(state::Scope &scope, QString trigger);

/// What the accept dialog says happens next, the move to `stage` included when there is one.
[[nodiscard]] QString acceptanceExplanation(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n);

/// What the order dialog says happens next, the move to `stage` included when there is one.
[[nodiscard]] QString orderCreationExplanation(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n);
