#include "presentation/features/billing/invoice_page/invoice_payments_card.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/payments/payment_method_icon.h"
#include "presentation/common/payments/payment_status_look.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMethodIcon = 28;

const ui::TextTheme &paymentsText()
{
    return ui::theme().text;
}

QString methodText(const Payment &payment, const AppLocalizations &l10n)
{
    const QString method = paymentMethodLabel(payment.paymentMethod, l10n);
    if (payment.gateway == u"quickbooks"_s)
        return texts::methodViaQuickbooks(l10n, method);
    return method;
}

QString depositMark(const Payment &payment, const AppLocalizations &l10n)
{
    if (payment.isAppliedDeposit)
        return texts::depositCreditLabel(l10n);
    if (payment.isDeposit)
        return texts::invoiceTypeDeposit(l10n);
    return {};
}

QWidget *paymentRow(const Payment &payment, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n,
    const std::function<void(const QString &)> &open)
{
    auto *row = new InvoicePaymentRow;
    row->setObjectName(u"invoicePaymentRow"_s);
    const PaymentStatusLook look = paymentStatusLook(payment.status, l10n);
    QHBoxLayout *layout = ui::row(row, ui::theme().spacing.md, {},
        QMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs));
    layout->addWidget(
        new PaymentMethodIcon(payment.paymentMethod, QSize(kMethodIcon, kMethodIcon)));
    auto *middle = new QWidget;
    QVBoxLayout *lines = ui::column(middle, ui::theme().spacing.xxs);
    QHBoxLayout *title = ui::row(nullptr, ui::theme().spacing.sm);
    title->addWidget(invoiceText(methodText(payment, l10n),
        paymentsText().bodyMedium.withWeight(500), "invoicePaymentMethod"));
    const QString deposit = depositMark(payment, l10n);
    if (!deposit.isEmpty())
        title->addWidget(invoiceAccentText(
            deposit, paymentsText().labelSmall, invoiceBlue(), "invoicePaymentDeposit"));
    title->addStretch(1);
    lines->addLayout(title);
    lines->addWidget(invoiceMutedText(
        formats.date(payment.paymentDate), paymentsText().bodySmall, "invoicePaymentDate"));
    layout->addWidget(middle, 1);
    auto *right = new QWidget;
    QVBoxLayout *figures = ui::column(right, ui::theme().spacing.xxs);
    QLabel *amount = invoiceAccentText(formats.amount(payment.amount, invoice.currency),
        paymentsText().bodyMedium.withWeight(700), look.color, "invoicePaymentAmount");
    amount->setAlignment(Qt::AlignRight);
    figures->addWidget(amount);
    figures->addWidget(paymentStatusPill(look, false), 0, Qt::AlignRight);
    layout->addWidget(right);
    QObject::connect(row, &ui::StateButton::clicked, row, [open, id = payment.id] { open(id); });
    return row;
}

QWidget *trailing(int count, const AppLocalizations &l10n, const std::function<void()> &record)
{
    auto *holder = new QWidget;
    QHBoxLayout *layout = ui::row(holder, ui::theme().spacing.sm);
    layout->addWidget(
        invoiceMutedText(QString::number(count), paymentsText().bodySmall, "invoicePaymentCount"));
    if (record) {
        auto *button = new ui::IconButton(u"add_circle_outline"_s);
        button->setObjectName(u"invoiceHistoryRecordPayment"_s);
        button->setToolTip(texts::recordPayment(l10n));
        QObject::connect(button, &ui::IconButton::clicked, button, record);
        layout->addWidget(button);
    }
    return holder;
}

} // namespace

void InvoicePaymentRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(ui::theme().colors.onSurface, stateOpacity()));
    painter.drawRoundedRect(rect(), ui::theme().spacing.sm, ui::theme().spacing.sm);
}

QWidget *invoicePaymentsCard(const QList<Payment> &payments, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n, InvoicePaymentsActions actions)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    for (const Payment &payment : payments)
        column->addWidget(paymentRow(payment, invoice, formats, l10n, actions.openPayment));
    if (payments.isEmpty())
        column->addWidget(invoiceMutedText(texts::noPaymentsRegistered(l10n),
                              paymentsText().bodyMedium, "invoiceNoPayments"),
            0, Qt::AlignHCenter);
    auto *card = new SectionCard({ .child = body,
        .title = texts::paymentHistory(l10n),
        .trailing = trailing(int(payments.size()), l10n, actions.recordPayment) });
    card->setObjectName(u"invoicePaymentsCard"_s);
    return card;
}
