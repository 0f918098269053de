/*
 * Draws an invoice's payment plan as a card: a summary line, the deposit credit if there is one,
 * and a row per instalment. The card is built in one pass from the invoice and its payments and
 * keeps no link to them, so changed data needs a new card. Payments are indexed by id first, so
 * that a paid row can name the payment that settled it. Editing and opening are left to the
 * caller's callbacks, and an empty callback leaves its control out. The summary text and the test
 * for an editable plan are exported too, and share their rules with the card.
 */
#include "presentation/features/billing/invoice_page/invoice_plan_card.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoice_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A left click released on the row runs `tap`; the row's labels take no clicks of their own.
class RowTap : public QObject {
public:
    // The row is the parent, so the filter is deleted with it and the caller keeps no pointer.
    RowTap(QWidget *row, std::function<void()> tap)
        : QObject(row)
        , _tap(std::move(tap))
    {
        row->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // What the tap opens may rebuild the card, and this filter with it.
            const std::function<void()> tap = _tap;
            // Once the tap has run this object may be gone, so no member is touched afterwards.
            // Returning true ends the handling of the release here; other events go on to the base
            // class.
            tap();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _tap;
};

const ui::TextTheme &planText()
{
    return ui::theme().text;
}

// Without a default branch the compiler can warn when a new frequency has no text; the empty
// string covers a value outside the enum.
QString frequencyText(PaymentPlanFrequency frequency, const AppLocalizations &l10n)
{
    switch (frequency) {
    case PaymentPlanFrequency::Weekly:
        return texts::weekly(l10n);
    case PaymentPlanFrequency::Biweekly:
        return texts::biweekly(l10n);
    case PaymentPlanFrequency::Monthly:
        return texts::monthly(l10n);
    case PaymentPlanFrequency::Custom:
        return texts::paymentPlanCustom(l10n);
    }
    return {};
}

QLabel *statusChip(PaymentPlanStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case PaymentPlanStatus::Active:
        return invoiceAccentText(texts::paymentPlanActive(l10n), planText().labelMedium,
            invoiceGreen(), "invoicePlanStatus");
    case PaymentPlanStatus::Completed:
        return invoiceAccentText(
            texts::completed(l10n), planText().labelMedium, invoiceBlue(), "invoicePlanStatus");
    case PaymentPlanStatus::Cancelled:
        return invoiceAccentText(
            texts::cancelled(l10n), planText().labelMedium, invoiceRed(), "invoicePlanStatus");
    }
    return nullptr;
}

// Changes the label's own font and returns the same label, so the call can wrap a label on its way
// into the layout. An unpaid one passes through untouched.
QLabel *struck(QLabel *label, bool paid)
{
    if (paid) {
        QFont font = label->font();
        font.setStrikeOut(true);
        label->setFont(font);
    }
    return label;
}

// What was paid and what is left of an instalment paid in part; none otherwise.
std::optional<QString> paidSoFar(const Installment &installment, const QString &currency,
    const InvoicePageFormats &formats, const AppLocalizations &l10n)
{
    // The limit is half a hundredth, so a rounding leftover such as 0.004 counts as nothing paid
    // while 0.01 is shown. A Paid instalment is left out whatever its paidAmount, as nothing is
    // open on it.
    if (installment.status == InstallmentStatus::Paid || installment.paidAmount < 0.005)
        return std::nullopt;
    return texts::installmentPaidSoFar(l10n, formats.amount(installment.paidAmount, currency),
        formats.amount(installment.amountLeft(), currency));
}

// Stacks the main line (mark, name, amount, due date, chevron) over up to three notes: which
// invoice the instalment belongs to, what was paid in part, and which payment settled it. The last
// two exclude each other, since paidSoFar gives nothing for a Paid instalment.
QWidget *installmentRow(const Installment &installment, const Invoice &invoice,
    const QHash<QString, Payment> &payments, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const Installment &)> &open)
{
    // Paid and overdue come from the stored status, not from comparing the due date with today. A
    // status that is neither gets the empty circle and a muted date.
    const bool paid = installment.status == InstallmentStatus::Paid;
    const bool overdue = installment.status == InstallmentStatus::Overdue;
    auto *row = new QWidget;
    row->setObjectName(u"invoiceInstallmentRow"_s);
    QVBoxLayout *column = ui::column(row, ui::theme().spacing.xxs);
    QHBoxLayout *line = ui::row(nullptr, ui::theme().spacing.sm);
    auto *mark = new QLabel;
    if (paid)
        keepAccentIcon(mark, u"check_circle"_s, 18, invoiceGreen());
    else if (overdue)
        keepAccentIcon(mark, u"warning"_s, 18, invoiceRed());
    else
        keepAccentIcon(mark, u"radio_button_unchecked"_s, 18, ui::theme().colors.onSurfaceVariant);
    line->addWidget(mark);
    line->addWidget(
        struck(invoiceText(texts::installmentNumber(l10n, installment.installmentNumber),
                   planText().bodyMedium, "invoiceInstallmentName"),
            paid),
        1);
    line->addWidget(
        struck(invoiceAccentText(formats.amount(installment.amount, invoice.currency),
                   planText().bodyMedium, ui::theme().colors.primary, "invoiceInstallmentAmount"),
            paid));
    QLabel *due = overdue ? invoiceAccentText(formats.date(installment.dueDate),
                      planText().bodySmall, invoiceRed(), "invoiceInstallmentDue")
                          : invoiceMutedText(formats.date(installment.dueDate),
                              planText().bodySmall, "invoiceInstallmentDue");
    line->addWidget(due);
    auto *chevron = new QLabel;
    keepAccentIcon(chevron, u"chevron_right"_s, 18, ui::theme().colors.onSurfaceVariant);
    line->addWidget(chevron);
    // An empty std::function throws when called, so without a callback the row gets neither the
    // hand cursor nor the filter. The instalment is captured by copy because the row outlives the
    // invoice it was built from.
    if (open) {
        row->setCursor(Qt::PointingHandCursor);
        new RowTap(row, [open, installment] { open(installment); });
    }
    column->addLayout(line);
    // An instalment of the invoice on display gets no note: a missing id means that its invoice is
    // still awaited, a different id that it belongs to another invoice.
    if (!installment.invoiceId)
        column->addWidget(invoiceMutedText(texts::installmentAwaitingGeneration(l10n),
            planText().bodySmall, "invoiceInstallmentNote"));
    else if (*installment.invoiceId != invoice.id)
        column->addWidget(invoiceMutedText(texts::installmentLinkedToOtherInvoice(l10n),
            planText().bodySmall, "invoiceInstallmentNote"));
    if (const std::optional<QString> part = paidSoFar(installment, invoice.currency, formats, l10n))
        column->addWidget(invoiceAccentText(
            *part, planText().bodySmall, invoiceAmber(), "invoiceInstallmentPaidSoFar"));
    // While the payments have not loaded the hash is empty and this line is simply missing.
    // Without the contains() test, value() would return a default Payment and the row would show
    // an empty method and date.
    if (paid && installment.paymentId && payments.contains(*installment.paymentId)) {
        // value() returns a copy; binding it to a const reference keeps that copy alive to the end
        // of the block.
        const Payment &payment = payments.value(*installment.paymentId);
        column->addWidget(invoiceAccentText(texts::paidViaMethod(l10n, payment.paymentMethod)
                + u" · "_s + formats.date(payment.paymentDate),
            planText().bodySmall, invoiceGreen(), "invoiceInstallmentPaidVia"));
    }
    return row;
}

} // namespace

// The part paid goes between amount and date, and only when paidSoFar has something to tell, so an
// untouched or settled instalment gives just two parts.
QString installmentSummary(const Installment &installment, const QString &currency,
    const InvoicePageFormats &formats, const AppLocalizations &l10n)
{
    QStringList parts { formats.amount(installment.amount, currency) };
    if (const std::optional<QString> part = paidSoFar(installment, currency, formats, l10n))
        parts << *part;
    parts << formats.date(installment.dueDate);
    return parts.join(u" · "_s);
}

bool isPlanEditable(const Invoice &invoice)
{
    if (!invoice.paymentPlan || invoice.paymentPlan->status != PaymentPlanStatus::Active)
        return false;
    const auto &installments = invoice.paymentPlan->installments;
    // any_of is false for an empty list, so an active plan without instalments is not editable,
    // nor is one whose instalments are all paid.
    return std::any_of(installments.begin(), installments.end(),
        [](const Installment &each) { return each.status != InstallmentStatus::Paid; });
}

QWidget *invoicePlanCard(const Invoice &invoice, const QList<Payment> &payments,
    const InvoicePageFormats &formats, const AppLocalizations &l10n,
    const std::function<void()> &editPlan, const std::function<void(const Installment &)> &open)
{
    // An invoice without a plan gives no card, so the caller must test for null before adding the
    // result to a layout.
    if (!invoice.paymentPlan)
        return nullptr;
    const PaymentPlan &plan = *invoice.paymentPlan;
    // Keyed by payment id, so each row finds its payment without a search; should an id occur
    // twice, the later payment replaces the earlier.
    QHash<QString, Payment> byId;
    // Sums the payments marked as an applied deposit, whatever their other fields say. Deposits of
    // 100 and 50 give a credit of 150.
    double credit = 0;
    for (const Payment &payment : payments) {
        byId.insert(payment.id, payment);
        if (payment.isAppliedDeposit)
            credit += payment.amount;
    }
    const auto paidCount = std::count_if(plan.installments.begin(), plan.installments.end(),
        [](const Installment &each) { return each.status == InstallmentStatus::Paid; });

    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    // The paid count is taken from the rows' status, but the total from the plan's own field, not
    // from the list's length. A monthly plan with 2 of 4 paid reads "Monthly · 2/4 Paid" in
    // English.
    column->addWidget(invoiceMutedText(u"%1 · %2/%3 %4"_s.arg(frequencyText(plan.frequency, l10n))
                                           .arg(paidCount)
                                           .arg(plan.totalInstallments)
                                           .arg(texts::paymentStatusPaid(l10n)),
        planText().bodyMedium, "invoicePlanSummary"));
    column->addWidget(new ui::Divider);
    // Sums of doubles rarely cancel to exactly zero, so anything under a hundredth counts as no
    // credit. The absolute value lets a negative total show as well.
    if (std::abs(credit) >= 0.01) {
        QHBoxLayout *row = ui::row(nullptr, ui::theme().spacing.sm);
        row->addWidget(invoiceAccentText(texts::depositCreditApplied(l10n), planText().bodyMedium,
                           invoiceGreen()),
            1);
        row->addWidget(invoiceAccentText(formats.amount(credit, invoice.currency),
            planText().bodyMedium, invoiceGreen(), "invoicePlanCredit"));
        column->addLayout(row);
    }
    for (const Installment &installment : plan.installments)
        column->addWidget(installmentRow(installment, invoice, byId, formats, l10n, open));

    // The edit button, when present, stands before the status chip; both go into the card's title
    // area, not its body.
    auto *trailing = new QWidget;
    QHBoxLayout *head = ui::row(trailing, ui::theme().spacing.sm);
    // Both are needed: a caller that can edit, and a plan with something left to change. Otherwise
    // the chip stands alone.
    if (editPlan && isPlanEditable(invoice)) {
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(u"invoiceEditPlan"_s);
        edit->setToolTip(texts::editPaymentPlan(l10n));
        // With the button as context object the connection ends when the button is deleted, and
        // the copied callback goes with it.
        QObject::connect(edit, &ui::IconButton::clicked, edit, editPlan);
        head->addWidget(edit);
    }
    head->addWidget(statusChip(plan.status, l10n));
    auto *card = new SectionCard(
        { .child = body, .title = texts::paymentPlanDetails(l10n), .trailing = trailing });
    card->setObjectName(u"invoicePlanCard"_s);
    return card;
}
