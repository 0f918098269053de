/*
 * Converts the default payment terms between the stored settings, the texts the dialog edits and
 * the JSON that is saved. Stored settings become a draft through `of`, and the draft becomes JSON
 * through saveMap, while clearMap needs no draft. Numbers stay text in between and are parsed only
 * on saving, where text that is no number becomes null.
 */
#include "presentation/features/quotes/quote_page/terms/default_terms_values.h"

#include "data/models/catalog/pricing_settings.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// An empty text or a lone point does not parse and gives null, so a blank field is not saved as 0.
Json numberOrNull(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? Json(value) : Json();
}

// A count too large for 64 bits fails to parse and becomes null, like an empty text.
Json wholeOrNull(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? Json(value) : Json();
}

} // namespace

DefaultTermsDraft DefaultTermsDraft::of(const std::optional<PricingSettings> &settings)
{
    // Without settings, and for a missing percentage or count, the draft keeps its own starting
    // values, "50" and "2".
    DefaultTermsDraft draft;
    if (!settings)
        return draft;
    draft.type = settings->defaultPaymentType;
    if (draft.type == u"cash")
        draft.type = u"pay_in_full"_s;
    draft.depositRequired = settings->defaultDepositRequired;
    if (settings->defaultDepositPercentage)
        draft.percentText = depositPercentFieldText(*settings->defaultDepositPercentage);
    if (settings->defaultInstallmentsCount)
        draft.installmentsText = QString::number(*settings->defaultInstallmentsCount);
    draft.description = settings->defaultPaymentDescription.value_or(QString());
    draft.autoApply = settings->defaultPaymentAutoApply;
    draft.enforceDepositBeforeOrder = settings->enforceDepositBeforeOrder;
    draft.deferAutomationUntilDeposit = settings->deferAutomationUntilDeposit;
    draft.promptContractBeforeOrder = settings->promptContractBeforeOrder;
    return draft;
}

Json DefaultTermsDraft::saveMap() const
{
    const QString kind = type.value_or(QString());
    const QString description = this->description.trimmed();
    // The contract prompt does not count here: with only that rule on, the mode stays "flexible".
    const bool strict = enforceDepositBeforeOrder || deferAutomationUntilDeposit;
    // The braces make a JSON object only because each entry is a pair that starts with a string;
    // an entry of another shape would turn the whole into an array.
    return Json {
        { "default_payment_type",
            type ? Json((kind == u"pay_in_full" ? u"cash"_s : kind).toStdString()) : Json() },
        { "default_deposit_required", depositRequired },
        { "default_deposit_percentage", depositRequired ? numberOrNull(percentText) : Json() },
        { "default_installments_count",
            kind == u"installments" ? wholeOrNull(installmentsText) : Json() },
        { "default_payment_description",
            description.isEmpty() ? Json() : Json(description.toStdString()) },
        { "default_payment_auto_apply", autoApply },
        { "enforce_deposit_before_order", enforceDepositBeforeOrder },
        { "defer_automation_until_deposit", deferAutomationUntilDeposit },
        { "prompt_contract_before_order", promptContractBeforeOrder },
        { "deposit_workflow_mode", strict ? "strict" : "flexible" },
    };
}

Json DefaultTermsDraft::clearMap()
{
    // The order rules and the workflow mode are absent, not null, so that they stay untouched.
    return Json { { "default_payment_type", nullptr }, { "default_deposit_required", false },
        { "default_deposit_percentage", nullptr }, { "default_installments_count", nullptr },
        { "default_payment_description", nullptr }, { "default_payment_auto_apply", false } };
}

QString cutDepositPercentText(const QString &text)
{
    // Each part of the pattern is optional, so it matches any text, if need be with nothing:
    // "1.2.3" keeps "1.2" and "abc" becomes empty.
    static const QRegularExpression kKept(u"^\\d*\\.?\\d{0,1}"_s);
    return kKept.match(text).captured(0);
}

QString depositPercentFieldText(double percent)
{
    // Rounds before testing for a whole number: 49.96 becomes 50 and shows "50", not "50.0", while
    // 12.34 shows "12.3".
    const double tenths = std::round(percent * 10) / 10;
    return tenths == std::floor(tenths) ? QString::number(tenths, 'f', 0)
                                        : QString::number(tenths, 'f', 1);
}
