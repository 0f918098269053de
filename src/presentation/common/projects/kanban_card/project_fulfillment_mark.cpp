/*
 * Turns a project's order into up to two marks, the status first and the claims after it.
 */
#include "presentation/common/projects/kanban_card/project_fulfillment_mark.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/fulfillment_marks.h"

using namespace Qt::StringLiterals;

ProjectFulfillmentMark::ProjectFulfillmentMark(
    const std::optional<ProjectFulfillment> &fulfillment, const AppLocalizations &l10n)
{
    if (!fulfillment)
        return;
    _marks << StateMark { texts::ffStatus(l10n, fulfillment->orderStatus),
        stateTone(fulfillment->orderStatus) };
    // Zero claims add no mark, so the status then stands alone.
    if (fulfillment->openClaims > 0)
        _marks << StateMark { texts::ffOpenClaims(l10n, fulfillment->openClaims), u"danger"_s };
}
