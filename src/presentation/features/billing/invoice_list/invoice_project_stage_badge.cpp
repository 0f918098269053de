/*
 * Makes the badge for the stage of an invoice's project. Without a stage name it returns null,
 * which callers must check; otherwise the badge has no parent until the caller places it.
 */
#include "presentation/features/billing/invoice_list/invoice_project_stage_badge.h"

#include "data/labels/billing_labels.h"
#include "data/models/billing/invoice.h"
#include "presentation/common/widgets/status/status_badge.h"

#include <QColor>

using namespace Qt::StringLiterals;

QWidget *invoiceProjectStageBadge(const Invoice &invoice, const AppLocalizations &l10n)
{
    const std::optional<QString> name = projectStageName(invoice, l10n);
    if (!name || name->isEmpty())
        return nullptr;
    // The icon needs a kanban stage and is otherwise empty. fromRgba() keeps the colour's alpha,
    // which the plain QRgb constructor would drop.
    auto *badge = new StatusBadge({ .label = *name,
        .size = BadgeSize::medium,
        .icon = invoice.projectKanbanStage ? invoice.projectKanbanStage->icon() : QString(),
        .color = QColor::fromRgba(invoice.projectStageColor()) });
    badge->setObjectName(u"invoiceProjectStage"_s);
    return badge;
}
