/*
 * Turns the texts and choices of a hand-entered commission into a previewed amount, a request body
 * and field verdicts, keeping no state between calls. The preview and the body read the texts
 * through the same parsers, so both start from the same figures. A percentage that can't be read
 * counts as 0 in both; only the field check tells it apart from a typed 0.
 */
#include "presentation/features/billing/commissions/manual_commission_draft.h"

#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Reads the trimmed text with a dot as decimal mark whatever the locale: "12.5" gives 12.5, while
// "12,5" or an empty text gives 0.
double typedCommissionPercentage(const QString &text)
{
    bool read = false;
    const double value = text.trimmed().toDouble(&read);
    return read ? value : 0;
}

} // namespace

bool ManualCommissionDraft::usesPercentage() const
{
    return rateType == u"percentage"_s || rateType == u"both"_s;
}

bool ManualCommissionDraft::usesFixed() const
{
    return rateType == u"fixed"_s || rateType == u"both"_s;
}

double manualCommissionPreview(const ManualCommissionDraft &draft)
{
    const double base = CurrencyInputFormatter::parse(draft.baseText);
    // The percentage is typed in whole percents: a base of 200 at 10 gives 20, and with a fixed 15
    // the type "both" gives 35.
    const double share = base * typedCommissionPercentage(draft.percentageText) / 100.0;
    const double fixed = CurrencyInputFormatter::parse(draft.fixedText);
    if (draft.rateType == u"percentage"_s)
        return share;
    if (draft.rateType == u"fixed"_s)
        return fixed;
    if (draft.rateType == u"both"_s)
        return share + fixed;
    return 0;
}

nlohmann::ordered_json manualCommissionBody(const ManualCommissionDraft &draft)
{
    nlohmann::ordered_json body {
        { "recipient_type", draft.recipientType.toStdString() },
        { "recipient_id", draft.recipientId.value_or(QString()).toStdString() },
        { "commission_type", draft.commissionType.toStdString() },
        { "commission_rate_type", draft.rateType.toStdString() },
        { "base_amount", CurrencyInputFormatter::parse(draft.baseText) },
    };
    // Text left over in a field the rate type doesn't use stays out of the request.
    if (draft.usesPercentage())
        body["commission_percentage"] = typedCommissionPercentage(draft.percentageText);
    if (draft.usesFixed())
        body["commission_fixed_amount"] = CurrencyInputFormatter::parse(draft.fixedText);
    const QString notes = draft.notes.trimmed();
    if (!notes.isEmpty())
        body["notes"] = notes.toStdString();
    if (draft.quoteId)
        body["quote_id"] = draft.quoteId->toStdString();
    return body;
}

CommissionFieldProblem commissionMoneyProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return CommissionFieldProblem::required;
    return CurrencyInputFormatter::parse(text) > 0 ? CommissionFieldProblem::none
                                                   : CommissionFieldProblem::invalid;
}

CommissionFieldProblem commissionPercentageProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return CommissionFieldProblem::required;
    bool read = false;
    const double value = text.trimmed().toDouble(&read);
    return read && value > 0 && value <= 100 ? CommissionFieldProblem::none
                                             : CommissionFieldProblem::invalid;
}
