/*
 * Maps a quote status to its backend name, its translated label and its colours, and assembles the
 * label and colours into a badge. The mappings are independent of each other, so a new status
 * needs an entry in each one. Every mapping also has a fallback for a value it does not know.
 */
#include "presentation/common/quotes/quote_status_badge.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/status/status_badge.h"

// Searches the shared name table, so names are added there and not here. A status missing from the
// table reads as "draft".
QString quoteStatusName(QuoteStatus status)
{
    for (const auto &name : kQuoteStatusNames) {
        if (name.value == status)
            return QString::fromLatin1(name.wire);
    }
    return QStringLiteral("draft");
}

QString quoteStatusLabel(const AppLocalizations &l10n, QuoteStatus status)
{
    // No `default` case, which lets compilers warn when a new status is not handled. The return
    // after the switch covers values outside the enumeration and gives an empty label.
    switch (status) {
    case QuoteStatus::Draft:
        return texts::statusDraft(l10n);
    case QuoteStatus::Sent:
        return texts::statusSent(l10n);
    case QuoteStatus::Accepted:
        return texts::statusAccepted(l10n);
    case QuoteStatus::Rejected:
        return texts::statusRejected(l10n);
    case QuoteStatus::Expired:
        return texts::statusExpired(l10n);
    case QuoteStatus::Superseded:
        return texts::statusSuperseded(l10n);
    }
    return {};
}

// Pairs a pale background with a darker text of the same hue. Draft and Superseded share a
// background and differ only in the text's grey. An unknown value looks like a draft.
QuoteStatusColors quoteStatusColors(QuoteStatus status)
{
    using namespace fixedcolors;
    switch (status) {
    case QuoteStatus::Draft:
        return { argb(kGrey200), argb(kGrey700) };
    case QuoteStatus::Sent:
        return { argb(kBlue50), argb(kBlue700) };
    case QuoteStatus::Accepted:
        return { argb(kGreen100), argb(kGreen700) };
    case QuoteStatus::Rejected:
        return { argb(kRed100), argb(kRed700) };
    case QuoteStatus::Expired:
        return { argb(kOrange100), argb(kOrange700) };
    case QuoteStatus::Superseded:
        return { argb(kGrey200), argb(kGrey600) };
    }
    return { argb(kGrey200), argb(kGrey700) };
}

// Equals the badge's text colour for each status except Draft, which takes the lighter grey 500
// instead of 700. Keep the two switches in step when a colour changes.
QColor quoteStatusAccent(QuoteStatus status)
{
    using namespace fixedcolors;
    switch (status) {
    case QuoteStatus::Draft:
        return argb(kGrey500);
    case QuoteStatus::Sent:
        return argb(kBlue700);
    case QuoteStatus::Accepted:
        return argb(kGreen700);
    case QuoteStatus::Rejected:
        return argb(kRed700);
    case QuoteStatus::Expired:
        return argb(kOrange700);
    case QuoteStatus::Superseded:
        return argb(kGrey600);
    }
    return argb(kGrey500);
}

// The label is looked up once, here, so a change of language needs a new badge. Without a parent,
// the caller has to place the badge in a widget or delete it.
StatusBadge *quoteStatusBadge(const AppLocalizations &l10n, QuoteStatus status, QWidget *parent)
{
    const QuoteStatusColors colors = quoteStatusColors(status);
    StatusBadgeOptions options;
    options.label = quoteStatusLabel(l10n, status);
    options.size = BadgeSize::medium;
    options.backgroundColor = colors.background;
    options.foregroundColor = colors.text;
    return new StatusBadge(options, parent);
}
