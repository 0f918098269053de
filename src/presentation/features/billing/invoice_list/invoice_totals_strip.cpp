/*
 * Writes the count, the total and the balance due of the listed invoices into one label and paints
 * a faint tinted band with a line on top behind it. The text is put together once in the
 * constructor, so a changed list needs a new strip. The colours follow the theme: the label's
 * through a function handed to keepTextColor, the band's by reading the theme at each paint.
 */
#include "presentation/features/billing/invoice_list/invoice_totals_strip.h"

#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/invoice_list/invoice_list_figures.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace invoicetotalsstrip {
namespace {

// Shared by the painted band and by the ground the text colour is measured against; both must use
// the same value for the text to stay readable.
constexpr qreal kTint = 0.04;

// Amounts in different currencies are never added up: 100 in one and 50 in another become two
// parts joined by " + ". The flag picks the balance instead of the total.
QString sums(const QList<CurrencyTotals> &totals, const InvoiceListFormats &formats, bool balance)
{
    QStringList parts;
    for (const CurrencyTotals &each : totals)
        parts.append(formats.invoiceAmount(balance ? each.balance : each.total, each.currency));
    // An empty list still shows a zero amount, formatted without a currency of its own, and not a
    // blank.
    return parts.isEmpty() ? formats.invoiceAmount(0, {}) : parts.join(u" + "_s);
}

} // namespace
} // namespace invoicetotalsstrip

InvoiceTotalsStrip::InvoiceTotalsStrip(
    const ListedRows<Invoice> &invoices, const InvoiceListFormats &formats, QWidget *parent)
    : QWidget(parent)
{
    using invoicetotalsstrip::sums;
    setObjectName(u"invoiceTotalsStrip"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const QList<CurrencyTotals> totals = totalsByCurrency(invoices);
    _text = texts::invoicesShown(l10n, int(invoices.size())) + u"  ·  "_s + texts::total(l10n)
        + u' ' + sums(totals, formats, false) + u"  ·  "_s + texts::balanceDue(l10n) + u' '
        + sums(totals, formats, true);
    auto *label = new QLabel(_text);
    label->setObjectName(u"invoiceTotalsText"_s);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    const ui::Theme &theme = ui::theme();
    // Readable on the tinted strip, also after the theme changes.
    keepTextColor(label, [] {
        const ui::Theme &now = ui::theme();
        return ReadableColor::readableOn(now.colors.onSurfaceVariant,
            colorBetween(now.colors.surface, now.colors.onSurface, invoicetotalsstrip::kTint));
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    row->addWidget(label);
}

void InvoiceTotalsStrip::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), ui::withAlpha(theme.colors.onSurface, invoicetotalsstrip::kTint));
    painter.setPen(theme.colors.outlineVariant);
    // Only the upper edge is drawn, which parts the strip from the rows above it.
    painter.drawLine(rect().topLeft(), rect().topRight());
}
