/*
 * Translates the stored codes of payment statuses, payment methods and contract statuses into
 * colours, icons and labels, and picks a payment's day. Codes are compared exactly, case included,
 * and an unknown one still gets a usable look built from its own text, so a new code needs no
 * change here to be displayable.
 */
#include "presentation/features/quotes/quote_page/quote_related_looks.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/time/date_time.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_summaries.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/payments/payment_labels.h"

#include <QList>

using namespace Qt::StringLiterals;

QColor relatedOrderStatusColor(const QString &paymentStatus)
{
    return QColor::fromRgba(
        orderPaymentStatusColorOf(paymentStatus).value_or(fixedcolors::kGrey500));
}

QString relatedOrderStatusLabel(const QString &paymentStatus, const AppLocalizations &l10n)
{
    if (paymentStatus == u"paid")
        return texts::paymentStatusPaid(l10n);
    if (paymentStatus == u"partial")
        return texts::partial(l10n);
    if (paymentStatus == u"unpaid")
        return texts::unpaid(l10n);
    // "Paid" with a capital matches none of the codes above and is returned unchanged.
    return paymentStatus;
}

PaymentMethodLook paymentMethodLook(const QString &method, const AppLocalizations &l10n)
{
    // Static, so the table is built once, on the first call. A method found here gets its label
    // from paymentMethodLabel; the table supplies only the icon.
    static const QList<std::pair<QString, QString>> kIcons {
        { u"cash"_s, u"payments"_s },
        { u"check"_s, u"description"_s },
        { u"credit_card"_s, u"credit_card"_s },
        { u"bank_transfer"_s, u"account_balance"_s },
        { u"zelle"_s, u"smartphone"_s },
        { u"venmo"_s, u"smartphone"_s },
    };
    for (const auto &[code, icon] : kIcons) {
        if (code == method)
            return { paymentMethodLabel(method, l10n), icon };
    }
    // An unlisted method is made readable from its code: "gift_card" becomes "gift card", with the
    // general payment icon.
    return { QString(method).replace(u'_', u' '), u"payment"_s };
}

std::optional<QDate> paymentListedDate(const PaymentSummary &payment)
{
    if (payment.paymentDate)
        return payment.paymentDate->toQDateTime().date();
    if (!payment.recordedAt)
        return std::nullopt;
    // The recorded time is text and may fail to parse, which counts the same as having none.
    const std::optional<DateTime> recorded = DateTime::parse(*payment.recordedAt);
    if (!recorded)
        return std::nullopt;
    return recorded->toQDateTime().date();
}

ContractStatusLook contractStatusLook(const QString &status, const AppLocalizations &l10n)
{
    if (status == u"sent")
        return { QColor::fromRgba(fixedcolors::kBlue500), u"send"_s, texts::statusSent(l10n) };
    if (status == u"viewed")
        return { QColor::fromRgba(fixedcolors::kBlue700), u"visibility"_s, texts::viewed(l10n) };
    if (status == u"signed")
        return { QColor::fromRgba(fixedcolors::kGreen500), u"verified"_s, texts::signed_(l10n) };
    if (status == u"draft")
        return { QColor::fromRgba(fixedcolors::kGrey500), u"edit_document"_s,
            texts::statusDraft(l10n) };
    // Differs from the fallback below only in its colour; the label is the stored word in both.
    if (status == u"expired")
        return { QColor::fromRgba(fixedcolors::kOrange500), u"description"_s, status };
    return { QColor::fromRgba(fixedcolors::kGrey500), u"description"_s, status };
}
