/*
 * Picks an eye, open or crossed out, for an invoice's payment page and wraps it as a chip or as a
 * bare icon with one tooltip for both. The caller must expect null and takes over the widget,
 * which is made without a parent.
 */
#include "presentation/features/billing/invoice_list/invoice_view_mark.h"

#include "core/theme/fixed_colors.h"
#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBareIcon = 14;

} // namespace

QWidget *invoiceViewMark(const Invoice &invoice, const AppLocalizations &l10n, bool chip)
{
    const bool viewed = invoice.firstViewedAt.has_value();
    // A recorded view is enough on its own: an invoice that was viewed gets its mark even when no
    // sending date is stored.
    if (!viewed && !invoice.sentAt)
        return nullptr;
    const QString icon = viewed ? u"visibility"_s : u"visibility_off"_s;
    const QColor colour(viewed ? fixedcolors::kForest : fixedcolors::kGrey500);
    QWidget *mark = nullptr;
    if (chip) {
        // A count of 3 shows "3"; a count of 1 leaves the label empty, as the open eye already
        // says it.
        mark = new StatusBadge({ .label
            = viewed && invoice.viewCount > 1 ? QString::number(invoice.viewCount) : QString(),
            .icon = icon,
            .color = colour });
    } else {
        auto *bare = new QLabel;
        keepAccentIcon(bare, icon, kBareIcon, colour);
        mark = bare;
    }
    mark->setObjectName(u"invoiceViewMark"_s);
    mark->setToolTip(viewed ? texts::paymentPageOpened(l10n) + u" · "_s
                + texts::quoteViewCount(l10n, int(invoice.viewCount))
                            : texts::quoteNotViewed(l10n));
    return mark;
}
