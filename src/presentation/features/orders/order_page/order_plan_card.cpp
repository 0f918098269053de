#include "presentation/features/orders/order_page/order_plan_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/orders/order_page/order_page_formats.h"
#include "presentation/features/orders/order_page/order_plan_maths.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QColor planTone(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

QString planStatusText(PaymentPlanStatus status)
{
    // The chip reads the same in every language.
    switch (status) {
    case PaymentPlanStatus::Active:
        return u"Active"_s;
    case PaymentPlanStatus::Completed:
        return u"Completed"_s;
    case PaymentPlanStatus::Cancelled:
        return u"Cancelled"_s;
    }
    return {};
}

// A row that runs `open` when clicked.
class InstallmentRow : public QWidget {
public:
    explicit InstallmentRow(std::function<void()> open)
        : _open(std::move(open))
    {
        setObjectName(u"orderInstallmentRow"_s);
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

QString paidVia(const Installment &installment, const Order &order, const AppLocalizations &l10n)
{
    if (!installment.paymentId || !order.payments)
        return {};
    for (const PaymentRecord &payment : *order.payments) {
        if (payment.id != *installment.paymentId)
            continue;
        const QString method = orderPaymentMethodLabel(payment.method, l10n);
        return texts::paidViaMethod(
            l10n, payment.viaQuickBooks ? texts::methodViaQuickbooks(l10n, method) : method);
    }
    return {};
}

bool paidByDeposit(const Installment &installment, const Order &order)
{
    if (!installment.paymentId || !order.payments)
        return false;
    return std::any_of(
        order.payments->begin(), order.payments->end(), [&](const PaymentRecord &payment) {
            return payment.id == *installment.paymentId && payment.isDeposit;
        });
}

QWidget *orderInstallmentLine(const Installment &installment, const Order &order,
    const OrderPageFormats &formats, const AppLocalizations &l10n, QDate today,
    const OrderPlanCardActions &actions)
{
    const bool paid = installment.status == InstallmentStatus::Paid;
    const bool late = installmentLate(installment, today);
    auto *row = new InstallmentRow(!paid && actions.edit
            ? std::function<void()>([edit = actions.edit, installment] { edit(installment); })
            : std::function<void()>());
    QHBoxLayout *line = ui::row(row, ui::theme().spacing.sm);
    auto *mark = new QLabel;
    if (paid)
        keepAccentIcon(mark, u"check_circle"_s, 18, planTone(fixedcolors::kGreen500));
    else if (late)
        keepAccentIcon(mark, u"warning"_s, 18, planTone(fixedcolors::kOrange500));
    else
        keepAccentIcon(mark, u"radio_button_unchecked"_s, 18, ui::theme().colors.onSurfaceVariant);
    line->addWidget(mark);
    QVBoxLayout *text = ui::column(nullptr, ui::theme().spacing.xxs);
    QHBoxLayout *title = ui::row(nullptr, ui::theme().spacing.xs);
    QLabel *name = styledLabel(
        texts::installmentNumber(l10n, installment.installmentNumber), ui::theme().text.bodyMedium);
    name->setObjectName(u"orderInstallmentName"_s);
    if (paid) {
        QFont font = name->font();
        font.setStrikeOut(true);
        name->setFont(font);
    }
    title->addWidget(name);
    if (paidByDeposit(installment, order)) {
        QLabel *deposit = styledLabel(texts::invoiceTypeDeposit(l10n), ui::theme().text.labelSmall);
        keepAccentText(deposit, planTone(fixedcolors::kBlue500));
        title->addWidget(deposit);
    }
    title->addStretch(1);
    text->addLayout(title);
    QString second = formats.date(installment.dueDate);
    if (const QString via = paidVia(installment, order, l10n); !via.isEmpty())
        second += u" • "_s + via;
    QLabel *due = styledLabel(second, ui::theme().text.bodySmall);
    due->setObjectName(u"orderInstallmentDue"_s);
    due->setWordWrap(true);
    if (late)
        keepAccentText(due, planTone(fixedcolors::kOrange500));
    else
        keepMutedText(due);
    text->addWidget(due);
    line->addLayout(text, 1);
    QLabel *amount = styledLabel(formats.amount(installment.amount), ui::theme().text.titleSmall);
    amount->setObjectName(u"orderInstallmentAmount"_s);
    if (paid)
        keepAccentText(amount, planTone(fixedcolors::kGreen500));
    else if (late)
        keepAccentText(amount, planTone(fixedcolors::kOrange500));
    line->addWidget(amount);
    if (!paid && actions.edit) {
        auto *pencil = new QLabel;
        keepAccentIcon(pencil, u"edit"_s, 16, ui::theme().colors.onSurfaceVariant);
        line->addWidget(pencil);
    }
    return row;
}

} // namespace

std::optional<PaymentPlan> orderPlanOf(const Order &order)
{
    for (const Invoice &invoice : order.relatedInvoices()) {
        if (invoice.paymentPlan)
            return invoice.paymentPlan;
    }
    return std::nullopt;
}

bool installmentLate(const Installment &installment, QDate today)
{
    if (installment.status == InstallmentStatus::Overdue)
        return true;
    return installment.status != InstallmentStatus::Paid && dayOf(installment.dueDate) < today;
}

QWidget *orderPlanCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, QDate today, const OrderPlanCardActions &actions)
{
    const std::optional<PaymentPlan> plan = orderPlanOf(order);
    if (!plan || plan->installments.isEmpty())
        return nullptr;
    auto *body = new QWidget;
    QVBoxLayout *layout = ui::column(body, ui::theme().spacing.sm);
    int unpaid = 0;
    for (const Installment &installment : plan->installments) {
        unpaid += installment.status != InstallmentStatus::Paid;
        layout->addWidget(orderInstallmentLine(installment, order, formats, l10n, today, actions));
    }
    if (unpaid >= 2 && actions.redistribute) {
        auto *redistribute
            = new ui::Button(texts::redistributeBalance(l10n), ui::Button::Variant::Outlined);
        redistribute->setObjectName(u"orderPlanRedistribute"_s);
        redistribute->setIconName(u"balance"_s);
        QObject::connect(redistribute, &ui::Button::clicked, redistribute, actions.redistribute);
        layout->addWidget(redistribute);
    }
    QLabel *chip = styledLabel(planStatusText(plan->status), ui::theme().text.labelMedium);
    chip->setObjectName(u"orderPlanStatusChip"_s);
    keepAccentText(chip,
        planTone(plan->status == PaymentPlanStatus::Active ? fixedcolors::kGreen500
                                                           : fixedcolors::kGrey500));
    auto *card = new SectionCard({ .child = body,
        .title = texts::installmentSchedule(l10n),
        .subtitle
        = QString::number(plan->totalInstallments) + u' ' + texts::installments(l10n).toLower(),
        .icon = u"calendar_month"_s,
        .trailing = chip });
    card->setObjectName(u"orderPlanCard"_s);
    return card;
}
