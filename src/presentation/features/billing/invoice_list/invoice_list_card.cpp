#include "presentation/features/billing/invoice_list/invoice_list_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/invoices/invoice_status_badge.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoicelistcard {
namespace {

QLabel *plain(const QString &text)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString payerOf(const Invoice &invoice)
{
    if (invoice.clientName && !invoice.clientName->isEmpty())
        return *invoice.clientName;
    if (invoice.billToAccount && invoice.billToAccount->json().is_object()) {
        const auto name = invoice.billToAccount->json().find("name");
        if (name != invoice.billToAccount->json().end() && name->is_string())
            return QString::fromStdString(name->get<std::string>());
    }
    return invoice.accountName.value_or(QString());
}

QLabel *totalLabel(const Invoice &invoice, const InvoiceListFormats &formats)
{
    const ui::Theme &theme = ui::theme();
    QLabel *total = styledLabel(formats.invoiceAmount(invoice.total, invoice.currency),
        theme.text.titleMedium.withWeight(700));
    total->setObjectName(u"invoiceCardTotal"_s);
    keepTextColor(total, [] { return ui::theme().colors.primary; });
    return total;
}

bool knownToQuickBooks(const Invoice &invoice)
{
    return invoice.quickbooksSyncStatus || invoice.quickbooksInvoiceId;
}

// The phone form's cloud: crossed out when the sync failed, in the error colour when it did.
QLabel *quickBooksCloud(const Invoice &invoice)
{
    auto *cloud = new QLabel;
    cloud->setObjectName(u"invoiceCardQuickBooksCloud"_s);
    const bool failed = invoice.quickbooksSyncStatus == u"failed"_s;
    const QString icon = failed ? u"cloud_off"_s : u"cloud"_s;
    if (invoice.hasFailedQuickBooksSync())
        keepAccentIcon(cloud, icon, 16, ui::theme().colors.error);
    else
        keepAccentIcon(cloud, icon, 16, ui::theme().colors.onSurfaceVariant);
    return cloud;
}

} // namespace
} // namespace invoicelistcard

InvoiceListCard::InvoiceListCard(const AppLocalizations &l10n, const Invoice &invoice,
    const InvoiceListFormats &formats, bool phone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"invoiceCard"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.xs);
    auto *heading = new QHBoxLayout;
    QLabel *number = styledLabel(texts::invoiceHashNumber(l10n, invoice.invoiceNumber),
        theme.text.titleSmall.withWeight(600));
    number->setObjectName(u"invoiceCardNumber"_s);
    heading->addWidget(number, 1);
    if (!phone && invoicelistcard::knownToQuickBooks(invoice)) {
        QWidget *badge = QuickbooksSyncBadge::forInvoice(invoice.quickbooksInvoiceId,
            invoice.quickbooksLastSyncedAt, invoice.quickbooksSyncStatus);
        badge->setObjectName(u"invoiceCardQuickBooks"_s);
        if (invoice.isSyncedToQuickBooks()) {
            badge->setToolTip(texts::openInQuickBooks(l10n));
            _quickBooks = badge;
        }
        heading->addWidget(badge);
    }
    heading->addWidget(
        phone ? invoicelistcard::totalLabel(invoice, formats) : invoiceStatusBadge(l10n, invoice));
    column->addLayout(heading);
    QStringList facts { texts::dueDate(l10n, formats.date(invoice.dueDate)) };
    for (const std::optional<QString> &part : { invoice.projectCode, invoice.projectName,
             std::optional(invoicelistcard::payerOf(invoice)) }) {
        if (part && !part->isEmpty())
            facts.append(*part);
    }
    if (phone) {
        auto *line = new QHBoxLayout;
        line->addWidget(invoiceStatusBadge(l10n, invoice));
        QLabel *subtitle = invoicelistcard::plain(facts.join(u" · "_s));
        keepMutedText(subtitle);
        line->addWidget(subtitle, 1);
        if (invoicelistcard::knownToQuickBooks(invoice))
            line->addWidget(invoicelistcard::quickBooksCloud(invoice));
        column->addLayout(line);
        return;
    }
    QLabel *subtitle = invoicelistcard::plain(facts.join(u" · "_s));
    subtitle->setWordWrap(true);
    keepMutedText(subtitle);
    column->addWidget(subtitle);
    auto *amounts = new QHBoxLayout;
    amounts->addStretch(1);
    amounts->addWidget(invoicelistcard::totalLabel(invoice, formats));
    column->addLayout(amounts);
    if (invoice.status == InvoiceStatus::PartiallyPaid && invoice.totalPaid > 0) {
        QLabel *paid
            = invoicelistcard::plain(formats.invoiceAmount(invoice.totalPaid, invoice.currency)
                + u' ' + texts::totalPaid(l10n).toLower());
        keepAccentText(paid, QColor(fixedcolors::kForest));
        paid->setAlignment(Qt::AlignRight);
        column->addWidget(paid);
        QLabel *owed
            = invoicelistcard::plain(formats.invoiceAmount(invoice.balanceDue(), invoice.currency)
                + u' ' + texts::balanceDue(l10n).toLower());
        keepAccentText(owed, QColor(fixedcolors::kUmber));
        owed->setAlignment(Qt::AlignRight);
        column->addWidget(owed);
    }
    if (invoice.notes && !invoice.notes->isEmpty()) {
        QLabel *notes = invoicelistcard::plain(invoice.notes->left(160));
        notes->setWordWrap(true);
        keepMutedText(notes);
        column->addWidget(notes);
    }
}

void InvoiceListCard::mouseReleaseEvent(QMouseEvent *event)
{
    const bool onBadge = _quickBooks
        && _quickBooks->rect().contains(_quickBooks->mapFrom(this, event->position().toPoint()));
    const bool left = event->button() == Qt::LeftButton;
    QWidget::mouseReleaseEvent(event);
    // Last: what the tap opens may rebuild the list, this card with it.
    if (left && onBadge)
        emit quickBooksOpened();
    else if (left)
        emit opened();
}

void InvoiceListCard::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
}

int invoiceCardColumns(int width, qsizetype invoices)
{
    const int columns = width >= 1200 ? 4 : width >= 900 ? 3 : width >= 600 ? 2 : 1;
    return int(std::clamp<qsizetype>(invoices, 1, columns));
}
