/*
 * Builds the card of one pending change from top to bottom: badges with the time stamp, the
 * summary, and the two actions. The card decides nothing itself; its buttons are wired straight to
 * its signals, and the owner switches them off and on through setBusy().
 */
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"

#include "core/services/timezone_service.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

// Converts the moment to the given zone first, then formats the date and the time from that one
// converted value. The order matters near midnight: 23:30 UTC on 4 May is 01:30 on 5 May in a zone
// two hours ahead, and both parts must say so.
QString PendingChangeCard::stampText(
    const AppLocalizations &l10n, const DateTime &moment, const QString &timeZone)
{
    const QDateTime shown = TimezoneService::convertToTimezone(moment.toQDateTime(), timeZone);
    const LocaleCode locale { l10n.languageCode(), l10n.countryCode() };
    return icutext::formatSkeleton(icutext::languageTag(locale), u"yMMMd"_s, shown) + u' '
        + DateFormatContext::fromLocale(locale).formatTime(shown);
}

PendingChangeCard::PendingChangeCard(const AppLocalizations &l10n,
    const QuickBooksPendingChange &change, const QString &timeZone, bool busy, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _reject(new ui::Button(texts::reject(l10n), ui::Button::Variant::Outlined))
    , _approve(new ui::Button(texts::approveCommission(l10n), ui::Button::Variant::Filled))
{
    // The change's id in the name tells the cards of a list apart.
    setObjectName(u"pendingChange_"_s + change.id);
    const ui::Theme &theme = ui::theme();
    auto *top = new QWidget;
    auto *badges = ui::row(top, theme.spacing.sm,
        { new StatusBadge(
              { .label = change.qbEntityType, .variant = BadgeVariant::info, .uppercase = true }),
            new StatusBadge({ .label = change.operation, .uppercase = true }) });
    // The stretch comes before the stamp, which keeps the badges at the start of the row and
    // pushes the stamp to its end.
    badges->addStretch(1);
    // A change without a creation time gets no stamp at all.
    if (change.createdAt) {
        auto *stamp
            = styledLabel(stampText(l10n, *change.createdAt, timeZone), theme.text.bodySmall);
        stamp->setObjectName(u"pendingChangeStamp"_s);
        keepMutedText(stamp);
        badges->addWidget(stamp);
    }
    auto *summary = styledLabel(change.summary, theme.text.bodyMedium);
    summary->setObjectName(u"pendingChangeSummary"_s);
    // Left to itself, a QLabel guesses the format and may take a summary with tags in it for rich
    // text.
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    _reject->setObjectName(u"pendingChangeReject"_s);
    _reject->setDestructive(true);
    _approve->setObjectName(u"pendingChangeApprove"_s);
    _approve->setContainerColor(argb(fixedcolors::kForest));
    _approve->setContentColor(argb(fixedcolors::kWhite));
    auto *actions = new QWidget;
    // A stretch in front of both buttons moves them to the end of the row.
    ui::row(actions, theme.spacing.sm, { _reject, _approve })->insertStretch(0, 1);
    contentLayout()->setSpacing(theme.spacing.sm);
    contentLayout()->addWidget(top);
    contentLayout()->addWidget(summary);
    contentLayout()->addWidget(actions);
    // A card can be built while an action is already running, so it takes the busy state from the
    // start.
    setBusy(busy);
    connect(_approve, &ui::Button::clicked, this, &PendingChangeCard::approveRequested);
    connect(_reject, &ui::Button::clicked, this, &PendingChangeCard::rejectRequested);
}

// Both buttons change together, so a change can't be approved and rejected at once from its card.
void PendingChangeCard::setBusy(bool busy)
{
    _reject->setEnabled(!busy);
    _approve->setEnabled(!busy);
}
