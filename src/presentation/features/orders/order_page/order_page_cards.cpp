#include "presentation/features/orders/order_page/order_page_cards.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/billing_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/orders/order_page/order_page_formats.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor cardTone(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

// A widget that runs `open` when clicked.
class ClickArea : public QWidget {
public:
    explicit ClickArea(std::function<void()> open)
        : _open(std::move(open))
    {
        if (_open)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (_open && event->button() == Qt::LeftButton)
            _open();
    }

private:
    std::function<void()> _open;
};

QString orderStatusText(OrderStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case OrderStatus::Active:
        return texts::active(l10n);
    case OrderStatus::Completed:
        return texts::completed(l10n);
    case OrderStatus::Cancelled:
        return texts::cancelled(l10n);
    case OrderStatus::OnHold:
        return u"On hold"_s;
    }
    return {};
}

QString paymentStatusText(OrderPaymentStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case OrderPaymentStatus::Unpaid:
        return texts::unpaid(l10n);
    case OrderPaymentStatus::Partial:
        return texts::partial(l10n);
    case OrderPaymentStatus::Paid:
        return texts::paymentStatusPaid(l10n);
    case OrderPaymentStatus::Refunded:
        return u"Refunded"_s;
    }
    return {};
}

QLabel *orderLabelNamed(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QHBoxLayout *moneyLine(const QString &label, const QString &value, const char *name,
    std::optional<QColor> accent = std::nullopt, bool strong = false)
{
    QHBoxLayout *line = ui::row(nullptr, ui::theme().spacing.sm);
    line->addWidget(styledLabel(label, ui::theme().text.bodyMedium), 1);
    QLabel *amount = orderLabelNamed(
        styledLabel(value, strong ? ui::theme().text.titleSmall : ui::theme().text.bodyMedium),
        name);
    if (accent)
        keepAccentText(amount, *accent);
    line->addWidget(amount);
    return line;
}

} // namespace

QWidget *orderHeaderCard(const Order &order, const AppLocalizations &l10n, bool quickBooksConnected,
    const std::function<void()> &explainQuickBooks)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    QLabel *title = orderLabelNamed(
        styledLabel(order.displayName(), ui::theme().text.titleLarge), "orderTitle");
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    column->addWidget(title);
    if (order.salesperson && !order.salesperson->isEmpty()) {
        auto *seller = new ui::Chip(*order.salesperson);
        seller->setObjectName(u"orderSalespersonChip"_s);
        seller->setIconName(u"person"_s);
        seller->setFocusPolicy(Qt::NoFocus);
        column->addWidget(seller, 0, Qt::AlignLeft);
    }
    QHBoxLayout *line = ui::row(nullptr, ui::theme().spacing.sm);
    QLabel *status = orderLabelNamed(
        styledLabel(orderStatusText(order.status, l10n), ui::theme().text.labelLarge),
        "orderStatus");
    keepAccentText(status, QColor::fromRgba(orderStatusColor(order.status)));
    line->addWidget(status);
    QLabel *paid = orderLabelNamed(
        styledLabel(paymentStatusText(order.paymentStatus, l10n), ui::theme().text.labelLarge),
        "orderPaymentStatus");
    keepAccentText(paid, QColor::fromRgba(orderPaymentStatusColor(order.paymentStatus)));
    line->addWidget(paid);
    if (quickBooksConnected && order.quickbooksStatus != QuickBooksStatus::Disabled) {
        auto *chip = new ui::Button(u"QB"_s, ui::Button::Variant::Text);
        chip->setObjectName(u"orderQuickBooksChip"_s);
        chip->setIconName(u"cloud"_s);
        chip->setContentColor(
            readableAccent(QColor::fromRgba(quickBooksStatusColor(order.quickbooksStatus))));
        QObject::connect(chip, &ui::Button::clicked, chip, explainQuickBooks);
        line->addWidget(chip);
    }
    line->addStretch(1);
    column->addLayout(line);
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"orderHeaderCard"_s);
    return card;
}

QWidget *orderFinancialCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &editDueDate)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    column->addLayout(
        moneyLine(texts::subtotal(l10n), formats.amount(order.subtotal), "orderSubtotal"));
    if (order.discountAmount > 0)
        column->addLayout(
            moneyLine(texts::discount(l10n), u"-"_s + formats.amount(order.discountAmount),
                "orderDiscount", cardTone(fixedcolors::kRed500)));
    if (order.tax > 0)
        column->addLayout(moneyLine(texts::taxes(l10n), formats.amount(order.tax), "orderTax"));
    column->addWidget(new ui::Divider(Qt::Horizontal));
    column->addLayout(moneyLine(
        u"Total"_s, formats.amount(order.total), "orderTotal", ui::theme().colors.primary, true));
    column->addLayout(moneyLine(texts::paymentStatusPaid(l10n), formats.amount(order.amountPaid),
        "orderPaid", cardTone(fixedcolors::kGreen500)));
    column->addLayout(moneyLine(texts::balanceDue(l10n), formats.amount(order.balanceDue),
        "orderBalance",
        cardTone(order.balanceDue > 0 ? fixedcolors::kOrange500 : fixedcolors::kGreen500), true));
    QHBoxLayout *due = ui::row(nullptr, ui::theme().spacing.sm);
    QLabel *dueText = orderLabelNamed(styledLabel(order.paymentDueDate ? texts::dueDateWithValue(
                                                      l10n, formats.date(*order.paymentDueDate))
                                                                       : texts::dueDateLabel(l10n),
                                          ui::theme().text.bodyMedium),
        "orderDueDate");
    due->addWidget(dueText, 1);
    if (editDueDate) {
        auto *edit = new ui::IconButton(u"edit_calendar"_s);
        edit->setObjectName(u"orderEditDueDate"_s);
        edit->setToolTip(texts::editDueDate(l10n));
        QObject::connect(edit, &ui::IconButton::clicked, edit, editDueDate);
        due->addWidget(edit);
    }
    column->addLayout(due);
    auto *card = new SectionCard({ .child = body,
        .title = texts::financialSummary(l10n),
        .icon = u"account_balance_wallet"_s });
    card->setObjectName(u"orderFinancialCard"_s);
    return card;
}

QWidget *orderInformationCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &openProject)
{
    if (!order.project && !order.salesperson && !order.creator && !order.createdAt)
        return nullptr;
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, 0);
    const auto addLine = [column](const char *name, const QString &icon, const QString &title,
                             const QString &subtitle) {
        auto *line = new ui::ListTile(title, subtitle);
        line->setObjectName(QString::fromLatin1(name));
        line->setLeadingIcon(icon);
        line->setSubtitleLines(2);
        column->addWidget(line);
        return line;
    };
    if (order.project) {
        const QString code = order.project->code.value_or(QString());
        ui::ListTile *project
            = addLine("orderInfoProject", u"folder"_s, order.project->title.value_or(QString()),
                code.isEmpty() ? texts::project(l10n) : code + u" · "_s + texts::project(l10n));
        QObject::connect(project, &ui::ListTile::clicked, project, openProject);
    }
    if (order.salesperson)
        addLine("orderInfoSeller", u"person"_s, *order.salesperson, texts::seller(l10n));
    if (order.saleDate)
        addLine(
            "orderInfoSaleDate", u"event"_s, formats.date(*order.saleDate), texts::saleDate(l10n));
    if (order.creator || order.createdAt) {
        QString created = texts::createdAt(l10n);
        if (order.createdAt)
            created += u' ' + formats.dateTime(*order.createdAt);
        addLine("orderInfoCreated", u"person_add"_s,
            order.creator ? order.creator->name : u"\u2014"_s, created);
    }
    auto *card
        = new SectionCard({ .child = body, .title = texts::information(l10n), .icon = u"info"_s });
    card->setObjectName(u"orderInformationCard"_s);
    return card;
}

QWidget *orderSourceQuoteCard(const QuoteSummary &quote, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &open)
{
    auto *body = new ClickArea(open);
    body->setObjectName(u"orderSourceQuote"_s);
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    column->addWidget(orderLabelNamed(
        styledLabel(u"#"_s + quote.number.value_or(quote.id), ui::theme().text.bodyMedium),
        "orderSourceQuoteNumber"));
    // The quote's total is written out in its own currency, whatever the money switch.
    column->addLayout(moneyLine(u"Total"_s, formats.amountIn(quote.currency.toUpper(), quote.total),
        "orderSourceQuoteTotal", ui::theme().colors.primary, true));
    if (quote.acceptedAt) {
        QLabel *accepted
            = styledLabel(texts::acceptedOn(l10n) + u' ' + formats.date(*quote.acceptedAt),
                ui::theme().text.bodySmall);
        keepAccentText(accepted, cardTone(fixedcolors::kGreen500));
        column->addWidget(accepted);
    }
    QLabel *view = styledLabel(texts::viewQuote(l10n), ui::theme().text.labelLarge);
    keepAccentText(view, ui::theme().colors.primary);
    column->addWidget(view);
    auto *card = new SectionCard(
        { .child = body, .title = texts::sourceQuote(l10n), .icon = u"request_quote"_s });
    card->setObjectName(u"orderSourceQuoteCard"_s);
    return card;
}

QWidget *orderInvoicesCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const QString &)> &openInvoice,
    const std::function<void()> &generate)
{
    const QList<Invoice> invoices = order.relatedInvoices();
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    if (invoices.isEmpty()) {
        QLabel *none
            = orderLabelNamed(styledLabel(texts::noInvoicesYet(l10n), ui::theme().text.bodyMedium),
                "orderNoInvoices");
        keepMutedText(none);
        column->addWidget(none, 0, Qt::AlignHCenter);
    }
    for (const Invoice &invoice : invoices) {
        auto *item = new ClickArea([openInvoice, id = invoice.id] { openInvoice(id); });
        item->setObjectName(u"orderInvoiceItem"_s);
        QHBoxLayout *line = ui::row(item, ui::theme().spacing.sm);
        line->addWidget(
            styledLabel(
                u"#"_s + (invoice.invoiceNumber.isEmpty() ? invoice.id : invoice.invoiceNumber),
                ui::theme().text.bodyMedium),
            1);
        QLabel *status
            = styledLabel(invoiceStatusLabel(invoice.status, l10n), ui::theme().text.labelMedium);
        keepAccentText(status, QColor::fromRgba(invoiceStatusColor(invoice.status)));
        line->addWidget(status);
        QLabel *total = styledLabel(formats.amount(invoice.total), ui::theme().text.titleSmall);
        keepAccentText(total, ui::theme().colors.primary);
        line->addWidget(total);
        column->addWidget(item);
    }
    if (order.canCreateInvoice() || invoices.isEmpty()) {
        auto *make = new ui::Button(texts::generateInvoice(l10n),
            invoices.isEmpty() ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
        make->setObjectName(u"orderGenerateInvoice"_s);
        make->setIconName(u"add"_s);
        make->setEnabled(order.canCreateInvoice());
        QObject::connect(make, &ui::Button::clicked, make, generate);
        column->addWidget(make);
    }
    auto *card = new SectionCard({ .child = body,
        .title = texts::invoices(l10n),
        .subtitle = invoices.isEmpty() ? texts::noInvoiceGenerated(l10n)
                                       : texts::recordsCount(l10n, invoices.size()),
        .icon = u"receipt_long"_s });
    card->setObjectName(u"orderInvoicesCard"_s);
    return card;
}

QWidget *orderPaymentsCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const PaymentRecord &)> &remove,
    const std::function<void()> &changed)
{
    const QList<PaymentRecord> payments = order.payments.value_or(QList<PaymentRecord>());
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    if (payments.isEmpty()) {
        QLabel *none = orderLabelNamed(
            styledLabel(texts::noPaymentsRegistered(l10n), ui::theme().text.bodyMedium),
            "orderNoPayments");
        keepMutedText(none);
        column->addWidget(none, 0, Qt::AlignHCenter);
    }
    if (!payments.isEmpty()) {
        column->addWidget(new OrderPaymentRows(payments,
            { .money = [formats](double value) { return formats.shownAmount(value); },
                .showMoney = formats.showMoney,
                .onHold = remove,
                .afterOpen = changed },
            body));
    }
    auto *card = new SectionCard({ .child = body,
        .title = texts::paymentHistory(l10n),
        .subtitle = texts::recordsCount(l10n, payments.size()),
        .icon = u"payments"_s });
    card->setObjectName(u"orderPaymentsCard"_s);
    return card;
}
