/*
 * Draws one invoice as a card in the invoice list and turns clicks on it into signals. The
 * constructor builds either the wide form, with a row for each group of facts, or the phone form,
 * with two dense lines; both draw on the same small helpers for the heading, the total and the
 * payer. The wide form may remember its QuickBooks badge in `_quickBooks`, and the mouse handler
 * uses that to tell a click on the badge from one on the card. At the end, `invoiceCardColumns`
 * says how many cards stand side by side.
 */
#include "presentation/features/billing/invoice_list/invoice_list_card.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/billing_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/invoices/invoice_status_badge.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/billing/invoice_list/invoice_project_stage_badge.h"
#include "presentation/features/billing/invoice_list/invoice_view_mark.h"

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

constexpr int kSmallIcon = 14;
constexpr int kNotesLines = 2;
constexpr qsizetype kClientRefLength = 8;

QLabel *plain(const QString &text)
{
    auto *label = new QLabel;
    // Names and amounts are shown as written, even where they would look like markup to a label
    // that guesses its format.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

std::optional<QString> billedAccountName(const Invoice &invoice)
{
    // The account is kept as raw JSON, so every step is checked: no account, a value that is no
    // object, no "name", or a name that is not a string all give nothing. Without the last check,
    // `get<std::string>` would throw on a number or a null.
    if (!invoice.billToAccount || !invoice.billToAccount->json().is_object())
        return std::nullopt;
    const auto name = invoice.billToAccount->json().find("name");
    if (name == invoice.billToAccount->json().end() || !name->is_string())
        return std::nullopt;
    return QString::fromStdString(name->get<std::string>());
}

// Who pays, as the wide card names them: the client, else the account billed, else the start
// of the client's id.
QString widePayerOf(const Invoice &invoice, const AppLocalizations &l10n)
{
    if (invoice.clientName && !invoice.clientName->isEmpty())
        return *invoice.clientName;
    if (const auto account = billedAccountName(invoice))
        return *account;
    // An id such as "3f9a27c1-55d0" is cut to "3f9a27c1"; one shorter than eight characters is
    // shown whole.
    if (invoice.clientId && !invoice.clientId->isEmpty())
        return texts::clientId(l10n, invoice.clientId->left(kClientRefLength));
    return {};
}

// Differs from the wide form in its last resort: the invoice's account name instead of a piece of
// the client's id. With none of them it gives an empty text, which the phone form leaves out of
// its line.
QString phonePayerOf(const Invoice &invoice)
{
    if (invoice.clientName && !invoice.clientName->isEmpty())
        return *invoice.clientName;
    if (const auto account = billedAccountName(invoice))
        return *account;
    return invoice.accountName.value_or(QString());
}

QLabel *totalLabel(const Invoice &invoice, const InvoiceListFormats &formats)
{
    const ui::Theme &theme = ui::theme();
    QLabel *total = styledLabel(formats.invoiceAmount(invoice.total, invoice.currency),
        theme.text.titleMedium.withWeight(700));
    total->setObjectName(u"invoiceCardTotal"_s);
    // The colour is passed as a lookup, so that whoever calls it reads the theme in use at that
    // moment; a colour taken here would stay fixed.
    keepTextColor(total, [] { return ui::theme().colors.primary; });
    return total;
}

// The line that starts with the invoice's number, which gives up its width first.
QHBoxLayout *headingWithNumber(const Invoice &invoice, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *heading = new QHBoxLayout;
    auto *number = new ElidedLine(texts::invoiceHashNumber(l10n, invoice.invoiceNumber));
    number->setFont(theme.font(theme.text.titleSmall.withWeight(600)));
    number->setObjectName(u"invoiceCardNumber"_s);
    // The number alone has a stretch. What the two forms add after it, badges or the total,
    // therefore stands at the right edge.
    heading->addWidget(number, 1);
    return heading;
}

bool knownToQuickBooks(const Invoice &invoice)
{
    // Either field is enough, so an invoice with a sync status but no QuickBooks id yet still gets
    // its mark.
    return invoice.quickbooksSyncStatus || invoice.quickbooksInvoiceId;
}

bool showsPartPayment(const Invoice &invoice)
{
    // The status alone does not do: with nothing recorded as paid, the card shows no paid or owed
    // amounts.
    return invoice.status == InvoiceStatus::PartiallyPaid && invoice.totalPaid > 0;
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

QWidget *overdueChip(const AppLocalizations &l10n)
{
    auto *chip = new StatusBadge({ .label = texts::invoiceStatusOverdue(l10n),
        .uppercase = true,
        .color = QColor(fixedcolors::kBrick) });
    chip->setObjectName(u"invoiceCardOverdue"_s);
    return chip;
}

// Whether the invoice is overdue is decided by the caller and passed in; this row does not compare
// dates.
QHBoxLayout *dueRow(const Invoice &invoice, const AppLocalizations &l10n,
    const InvoiceListFormats &formats, bool overdue)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs);
    auto *calendar = new QLabel;
    keepAccentIcon(calendar, u"calendar_today"_s, kSmallIcon, ui::theme().colors.onSurfaceVariant);
    row->addWidget(calendar);
    QLabel *due = plain(texts::dueDate(l10n, formats.date(invoice.dueDate)));
    due->setObjectName(u"invoiceCardDue"_s);
    keepMutedText(due);
    row->addWidget(due);
    if (overdue)
        row->addWidget(overdueChip(l10n));
    // The stretch keeps the date and the overdue chip together on the left and sends the view
    // mark, if there is one, to the right edge.
    row->addStretch(1);
    if (QWidget *mark = invoiceViewMark(invoice, l10n, true))
        row->addWidget(mark);
    return row;
}

QHBoxLayout *projectRow(const Invoice &invoice, const AppLocalizations &l10n)
{
    const QString code = invoice.projectCode.value_or(QString());
    const QString name = invoice.projectName.value_or(QString());
    // Gives null when there is neither code nor name, so a caller has to test the result before
    // adding it. A project stage by itself does not bring up the row.
    if (code.isEmpty() && name.isEmpty())
        return nullptr;
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs);
    if (!code.isEmpty())
        row->addWidget(new ProjectCodeBadge(code));
    if (!name.isEmpty()) {
        auto *project = new ElidedLine(name);
        project->setObjectName(u"invoiceCardProject"_s);
        row->addWidget(project, 1);
    }
    if (QWidget *stage = invoiceProjectStageBadge(invoice, l10n))
        row->addWidget(stage);
    // The name normally takes the spare width. Without it this stretch does, and the badges stay
    // on the left instead of spreading out.
    if (name.isEmpty())
        row->addStretch(1);
    return row;
}

// The status word of the phone form: "Overdue" in the error colour while it is overdue.
QLabel *statusWord(const Invoice &invoice, const AppLocalizations &l10n, bool overdue)
{
    // On the phone form "Overdue" replaces the status word, whereas the wide form keeps the status
    // badge and adds a chip beside the due date.
    QLabel *word = styledLabel(
        overdue ? texts::invoiceStatusOverdue(l10n) : invoiceStatusLabel(invoice, l10n),
        ui::theme().text.labelMedium.withWeight(600));
    word->setObjectName(u"invoiceCardStatus"_s);
    if (overdue)
        keepTextColor(word, [] { return ui::theme().colors.error; });
    else
        keepAccentText(word, QColor::fromRgba(invoice.statusColor()));
    return word;
}

} // namespace
} // namespace invoicelistcard

// The invoice and the formats are read while the card is built and are not kept; afterwards the
// card knows just its widgets.
InvoiceListCard::InvoiceListCard(const AppLocalizations &l10n, const Invoice &invoice,
    const InvoiceListFormats &formats, bool overdue, bool phone, QWidget *parent)
    : QWidget(parent)
{
    using namespace invoicelistcard;
    setObjectName(u"invoiceCard"_s);
    setCursor(Qt::PointingHandCursor);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(ui::theme().spacing.xs);
    if (phone)
        buildPhoneForm(column, l10n, invoice, formats, overdue);
    else
        buildWideForm(column, l10n, invoice, formats, overdue);
}

void InvoiceListCard::buildWideForm(QVBoxLayout *column, const AppLocalizations &l10n,
    const Invoice &invoice, const InvoiceListFormats &formats, bool overdue)
{
    using namespace invoicelistcard;
    const ui::Theme &theme = ui::theme();
    QHBoxLayout *heading = headingWithNumber(invoice, l10n);
    if (knownToQuickBooks(invoice)) {
        QWidget *badge = QuickbooksSyncBadge::forInvoice(invoice.quickbooksInvoiceId,
            invoice.quickbooksLastSyncedAt, invoice.quickbooksSyncStatus);
        badge->setObjectName(u"invoiceCardQuickBooks"_s);
        // The badge is remembered only for a synced invoice, the same case in which its tool tip
        // offers to open QuickBooks. In any other state it is shown, but a click on it counts as a
        // click on the card.
        if (invoice.isSyncedToQuickBooks()) {
            badge->setToolTip(texts::openInQuickBooks(l10n));
            _quickBooks = badge;
        }
        heading->addWidget(badge);
    }
    heading->addWidget(invoiceStatusBadge(l10n, invoice));
    column->addLayout(heading);
    column->addLayout(dueRow(invoice, l10n, formats, overdue));
    // An invoice without a project code and name has no such row.
    if (QHBoxLayout *project = projectRow(invoice, l10n))
        column->addLayout(project);
    auto *amounts = new QHBoxLayout;
    auto *payer = new ElidedLine(widePayerOf(invoice, l10n));
    payer->setObjectName(u"invoiceCardPayer"_s);
    amounts->addWidget(payer, 1);
    amounts->addWidget(totalLabel(invoice, formats));
    column->addLayout(amounts);
    // Two right-aligned lines under the total: what has come in, then what is still owed, both in
    // the invoice's own currency.
    if (showsPartPayment(invoice)) {
        QLabel *paid = plain(formats.invoiceAmount(invoice.totalPaid, invoice.currency) + u' '
            + texts::totalPaid(l10n).toLower());
        keepAccentText(paid, QColor(fixedcolors::kForest));
        paid->setAlignment(Qt::AlignRight);
        column->addWidget(paid);
        QLabel *owed = plain(formats.invoiceAmount(invoice.balanceDue(), invoice.currency) + u' '
            + texts::balanceDue(l10n).toLower());
        owed->setFont(theme.font(theme.text.bodyMedium.withWeight(600)));
        keepAccentText(owed, QColor(fixedcolors::kUmber));
        owed->setAlignment(Qt::AlignRight);
        column->addWidget(owed);
    }
    if (invoice.notes && !invoice.notes->isEmpty()) {
        auto *notes = new ElidedLine(*invoice.notes, kNotesLines);
        notes->setObjectName(u"invoiceCardNotes"_s);
        keepMutedText(notes);
        column->addWidget(notes);
    }
}

void InvoiceListCard::buildPhoneForm(QVBoxLayout *column, const AppLocalizations &l10n,
    const Invoice &invoice, const InvoiceListFormats &formats, bool overdue)
{
    using namespace invoicelistcard;
    const ui::Theme &theme = ui::theme();
    QHBoxLayout *heading = headingWithNumber(invoice, l10n);
    heading->addWidget(totalLabel(invoice, formats));
    column->addLayout(heading);
    // The due date is always there and comes first, so the subtitle is never empty.
    QStringList facts { texts::dueDate(l10n, formats.date(invoice.dueDate)) };
    // The payer is wrapped in an optional so that the three parts fit one list. Absent and empty
    // parts are both skipped, which keeps separators from doubling: code "P-12", no stage and
    // payer "Client A" give the due date, then " · P-12 · Client A".
    for (const std::optional<QString> &part : { invoice.projectCode,
             projectStageName(invoice, l10n), std::optional(phonePayerOf(invoice)) }) {
        if (part && !part->isEmpty())
            facts.append(*part);
    }
    auto *line = new QHBoxLayout;
    line->setSpacing(theme.spacing.xs);
    line->addWidget(statusWord(invoice, l10n, overdue));
    auto *subtitle = new ElidedLine(facts.join(u" · "_s));
    subtitle->setObjectName(u"invoiceCardSubtitle"_s);
    keepMutedText(subtitle);
    // The subtitle holds the line's only stretch, so it takes the width left over by the status
    // word, the marks and the balance.
    line->addWidget(subtitle, 1);
    if (QWidget *mark = invoiceViewMark(invoice, l10n, false))
        line->addWidget(mark);
    // Unlike the wide form's badge, the cloud is not remembered in `_quickBooks`, so a tap on it
    // opens the invoice.
    if (knownToQuickBooks(invoice))
        line->addWidget(quickBooksCloud(invoice));
    if (showsPartPayment(invoice)) {
        QLabel *balance = styledLabel(
            texts::balance(l10n, formats.invoiceAmount(invoice.balanceDue(), invoice.currency)),
            theme.text.labelMedium.withWeight(600));
        balance->setObjectName(u"invoiceCardBalance"_s);
        keepAccentText(balance, QColor(fixedcolors::kUmber));
        line->addWidget(balance);
    }
    column->addLayout(line);
}

void InvoiceListCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The event's position counts from the card's corner and `rect()` from the badge's own, so the
    // point is translated first. With the badge at (200, 10) and 60 by 20 in size, a release at
    // (215, 18) becomes (15, 8) and lies inside.
    const bool onBadge = _quickBooks
        && _quickBooks->rect().contains(_quickBooks->mapFrom(this, event->position().toPoint()));
    // Taken from the event beforehand, so that after the signals neither the event nor a member of
    // the card is needed.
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
    // The position is given in screen coordinates, so the receiver can place a menu there without
    // knowing where the card stands.
    emit menuRequested(event->globalPos());
}

int invoiceCardColumns(int width, qsizetype invoices)
{
    // The widest limit is tested first, as each width that passes it would pass the lower ones
    // too: 950 fails 1200 and gives 3.
    const int columns = width >= 1200 ? 4 : width >= 900 ? 3 : width >= 600 ? 2 : 1;
    // There are no more columns than invoices, yet at least one: at a width of 950, 2 invoices
    // give 2 columns, 10 give 3 and an empty list gives 1. The upper bound is never below 1, as
    // `std::clamp` requires.
    return int(std::clamp<qsizetype>(invoices, 1, columns));
}
