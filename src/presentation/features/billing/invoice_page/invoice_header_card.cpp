/*
 * Builds the card at the head of an invoice page as one tree of widgets, read from the invoice at
 * the moment of building. The public function at the end sets a left and a right column side by
 * side, then stacks the overdue alert, the QuickBooks row and the creator line under them. Helpers
 * for optional parts return null, and their caller then adds nothing. Presses leave through the
 * callbacks in the actions, so the code here changes no invoice; a later change shows once the
 * card is built again.
 */
#include "presentation/features/billing/invoice_page/invoice_header_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/billing_labels.h"
#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/common/widgets/status/quickbooks_only_badge.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Asks the theme at each call instead of keeping a copy, so a card built after a theme change
// takes the styles of that theme.
const ui::TextTheme &headerText()
{
    return ui::theme().text;
}

// Gives null unless the invoice has both a sequence number and a type, as the label is made of the
// two. A "progress" invoice with number 2 gets the progress wording, the 2 and amber.
QWidget *typeBadge(const Invoice &invoice, const AppLocalizations &l10n)
{
    if (!invoice.sequenceNumber || !invoice.invoiceType)
        return nullptr;
    const QString &type = *invoice.invoiceType;
    // The starting values serve a type that matches none of the branches below: its raw text is
    // shown, in grey.
    QString label = type;
    QColor colour = argb(fixedcolors::kGrey500);
    if (type == u"deposit") {
        label = texts::invoiceTypeDeposit(l10n);
        colour = invoiceBlue();
    } else if (type == u"progress") {
        label = texts::invoiceTypeProgress(l10n);
        colour = invoiceAmber();
    } else if (type == u"final") {
        label = texts::invoiceTypeFinal(l10n);
        colour = invoiceGreen();
    } else if (type == u"full") {
        label = texts::invoiceTypeFull(l10n);
        colour = invoiceGreen();
    }
    auto *badge = new StatusBadge(
        { .label = texts::invoiceTypeNumbered(l10n, label, int(*invoice.sequenceNumber)),
            .size = BadgeSize::large,
            .color = colour });
    badge->setObjectName(u"invoiceTypeBadge"_s);
    return badge;
}

QWidget *titleLine(const Invoice &invoice, const AppLocalizations &l10n)
{
    auto *line = new QWidget;
    QHBoxLayout *row = ui::row(line, ui::theme().spacing.sm);
    row->addWidget(invoiceText(texts::invoiceHashNumber(l10n, invoice.invoiceNumber),
        headerText().headlineSmall, "invoiceHeaderTitle"));
    // The badge may be null, and a null widget must not reach the layout.
    if (QWidget *badge = typeBadge(invoice, l10n))
        row->addWidget(badge);
    if (invoice.isQuickBooksOnly())
        row->addWidget(new QuickBooksOnlyBadge(line));
    // The marks stand right behind the number, not at the far end of the line.
    row->addStretch(1);
    return line;
}

// A line with a date: on one line where it has the room, else broken before the date, never
// inside it ("1 de fev. / de 2027").
QLabel *dateText(const QString &line, const QString &date, const char *name)
{
    // Ordinary spaces inside the date become no-break spaces (U+00A0), while the rest of the line
    // keeps its own. Word wrap can then break before "1 de fev. de 2027" but not within it. The
    // date must be passed exactly as it stands in the line, or nothing is replaced.
    auto *label = new WrappedTextLabel(
        QString(line).replace(date, QString(date).replace(u' ', QChar(0x00A0))));
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(headerText().bodyMedium));
    label->setWordWrap(true);
    return label;
}

QWidget *dueDateLine(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &edit)
{
    auto *line = new QWidget;
    QHBoxLayout *row = ui::row(line, ui::theme().spacing.xs);
    // The date is formatted the same way for the sentence and for the search inside it; two
    // different formats would leave the date breakable.
    row->addWidget(dateText(texts::dueDateWithValue(l10n, formats.date(invoice.dueDate)),
        formats.date(invoice.dueDate), "invoiceDueDate"));
    // An empty callback leaves the button out altogether, so the date reads as plain text.
    if (edit) {
        auto *button = new ui::IconButton(u"edit_calendar"_s);
        button->setObjectName(u"invoiceEditDueDate"_s);
        button->setToolTip(texts::editDueDate(l10n));
        // The connection holds its own copy of the callback and ends with the button, so the
        // reference passed in need not outlive this call.
        QObject::connect(button, &ui::IconButton::clicked, button, edit);
        row->addWidget(button);
    }
    row->addStretch(1);
    return line;
}

QWidget *headerLeftColumn(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const InvoiceHeaderActions &actions)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::column(column, ui::theme().spacing.xs);
    layout->addWidget(titleLine(invoice, l10n));
    // An unset name and an empty one are treated alike, and the dereference is reached only when
    // there is text.
    if (!invoice.salespersonName.value_or(QString()).isEmpty())
        layout->addWidget(invoiceMutedText(
            *invoice.salespersonName, headerText().bodyMedium, "invoiceHeaderSalesperson"));
    // The link needs an id to lead to and a name to show; with either missing the whole row is
    // left out. The code is optional: with code "P12" and name "Roof" the row reads "P12  Roof",
    // without a code just "Roof".
    if (!invoice.projectId.value_or(QString()).isEmpty() && invoice.projectName) {
        const QString code = invoice.projectCode.value_or(QString());
        layout->addWidget(invoiceLinkRow(u"folder"_s,
            code.isEmpty() ? *invoice.projectName : code + u"  "_s + *invoice.projectName,
            actions.openProject, "invoiceHeaderProject"));
    }
    // The widget is made by the caller, and adding it to the layout hands it over to this column's
    // widget tree. A second card therefore needs a widget of its own.
    if (actions.quickBooksAssociation)
        layout->addWidget(actions.quickBooksAssociation, 0, Qt::AlignLeft);
    layout->addWidget(dateText(texts::issueDate(l10n, formats.date(invoice.issueDate)),
        formats.date(invoice.issueDate), "invoiceIssueDate"));
    layout->addWidget(dueDateLine(invoice, formats, l10n, actions.editDueDate));
    // Both values go into one arg() call, so a "%1" typed into the order number is not taken for a
    // placeholder.
    if (!invoice.poNumber.value_or(QString()).isEmpty())
        layout->addWidget(invoiceText(u"%1: %2"_s.arg(texts::poNumber(l10n), *invoice.poNumber),
            headerText().bodyMedium, "invoicePoNumber"));
    return column;
}

// Chooses the small text under the status badge: the time of sending, a note that the invoice was
// not sent, or an empty string for no text at all.
QString sendingState(
    const Invoice &invoice, const InvoicePageFormats &formats, const AppLocalizations &l10n)
{
    // The sending time is checked before the status, so a cancelled invoice that had been sent
    // still shows when. The client's address goes on a second line, if there is one.
    if (invoice.sentAt) {
        QString state = texts::sent(l10n) + u' ' + formats.dateTime(*invoice.sentAt);
        if (!invoice.clientEmail.value_or(QString()).isEmpty())
            state += u'\n' + *invoice.clientEmail;
        return state;
    }
    // A draft or a cancelled invoice is not expected to have gone out, so the "not sent" note is
    // kept for the other statuses.
    if (invoice.status == InvoiceStatus::Draft || invoice.status == InvoiceStatus::Cancelled)
        return {};
    return texts::invoiceNotSentToClient(l10n);
}

// Stacks the status badge and the sending text against the right edge of the card.
QWidget *headerRightColumn(
    const Invoice &invoice, const InvoicePageFormats &formats, const AppLocalizations &l10n)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::column(column, ui::theme().spacing.xs);
    auto *badge = new StatusBadge({ .label = invoiceStatusLabel(invoice, l10n),
        .size = BadgeSize::large,
        .color = argb(invoice.statusColor()) });
    badge->setObjectName(u"invoiceStatusBadge"_s);
    layout->addWidget(badge, 0, Qt::AlignRight);
    const QString sending = sendingState(invoice, formats, l10n);
    if (!sending.isEmpty()) {
        QLabel *label = invoiceMutedText(sending, headerText().bodySmall, "invoiceSendingState");
        label->setAlignment(Qt::AlignRight);
        layout->addWidget(label);
    }
    // The left column is often taller; the stretch takes up the difference and keeps the badge at
    // the top.
    layout->addStretch(1);
    return column;
}

// Gives null for an invoice that is not overdue. The same clock decides that it is late and counts
// the days, so both answers rest on one source of time.
QWidget *overdueAlert(const Invoice &invoice, const AppLocalizations &l10n, const AppClock &clock)
{
    if (!invoice.isOverdue(clock))
        return nullptr;
    QLabel *label = invoiceText(texts::invoiceOverdueByDays(l10n, invoice.daysOverdue(clock)),
        headerText().bodyMedium.withWeight(700), "invoiceOverdueText");
    auto *alert = new GlassAlert(label, argb(fixedcolors::kRed500));
    alert->setObjectName(u"invoiceOverdueAlert"_s);
    return alert;
}

// Gives null when the invoice names no creator; the caller then leaves out the divider too.
QWidget *creatorLine(
    const Invoice &invoice, const InvoicePageFormats &formats, const AppLocalizations &l10n)
{
    if (!invoice.creator)
        return nullptr;
    return invoiceMutedText(u"%1  ·  %2 %3"_s.arg(invoice.creator->name, texts::createdAt(l10n),
                                formats.dateTime(invoice.createdAt)),
        headerText().bodySmall, "invoiceCreator");
}

} // namespace

// The order of the calls that add to the column is the order on screen from top to bottom.
QWidget *invoiceHeaderCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const AppClock &clock, InvoiceHeaderActions actions)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.md);
    // This row has no widget of its own; addLayout() below gives it and its two columns to the
    // body. The stretch of 1 on the left column gives it the spare width, while the right one
    // stays as wide as its content asks.
    QHBoxLayout *top = ui::row(nullptr, ui::theme().spacing.lg);
    top->addWidget(headerLeftColumn(invoice, formats, l10n, actions), 1);
    top->addWidget(headerRightColumn(invoice, formats, l10n));
    column->addLayout(top);
    if (QWidget *alert = overdueAlert(invoice, l10n, clock))
        column->addWidget(alert);
    // A sync status held by the invoice is reason enough to show the row, even while the
    // connection is not known.
    if (actions.quickBooksKnown || invoice.quickbooksSyncStatus) {
        auto *sync = new InvoiceQuickBooksRow(invoice, actions.quickBooksBusy, l10n);
        // Each handler copies its callback, because `actions` is gone once this function returns
        // while the row lives on. The check before the call matters: calling an empty
        // std::function throws std::bad_function_call. With the row as context, the connections
        // end when it is destroyed.
        QObject::connect(
            sync, &InvoiceQuickBooksRow::syncRequested, sync, [run = actions.syncToQuickBooks] {
                if (run)
                    run();
            });
        QObject::connect(
            sync, &InvoiceQuickBooksRow::viewRequested, sync, [run = actions.viewOnQuickBooks] {
                if (run)
                    run();
            });
        QObject::connect(
            sync, &InvoiceQuickBooksRow::pullRequested, sync, [run = actions.pullFromQuickBooks] {
                if (run)
                    run();
            });
        column->addWidget(sync);
    }
    // The divider belongs to the creator line and is added with it, so the card does not end in a
    // bare rule.
    if (QWidget *creator = creatorLine(invoice, formats, l10n)) {
        column->addWidget(new ui::Divider);
        column->addWidget(creator);
    }
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"invoiceHeaderCard"_s);
    return card;
}
