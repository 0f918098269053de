/*
 * Reads, writes, prints and hashes the approval settings through a single field table. The
 * fallback lists come from a default-constructed record, so the header is the one place that
 * spells them out.
 */
#include "data/models/quotes/quote_workflow_settings.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// An empty list is kept empty; only an absent one takes the defaults.
QStringList readWorkflowTextList(
    const Json &json, std::string_view key, const QStringList &fallback)
{
    // For approver_roles, an absent key gives owner and admin, while [] stays a list with no
    // roles.
    return jsonio::readOptionalStringList(json, key).value_or(fallback);
}

const auto &quoteWorkflowSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteWorkflowSettings;
    // Must come before the table, whose initialiser reads it; being static and built first, it is
    // also destroyed after the table.
    static const R defaults;
    // The two amounts are optional without a fallback, so that no limit stays distinct from a
    // limit of 0.
    static const auto fields = describe("QuoteWorkflowSettings",
        field("approval_required", &R::approvalRequired, readBoolOr, false),
        field("approver_roles", &R::approverRoles, readWorkflowTextList, defaults.approverRoles),
        field("min_amount_for_approval", &R::minAmountForApproval, readOptionalDouble),
        field("notify_channels", &R::notifyChannels, readWorkflowTextList, defaults.notifyChannels),
        field("auto_approve_below", &R::autoApproveBelow, readOptionalDouble),
        field(
            "auto_create_order_on_acceptance", &R::autoCreateOrderOnAcceptance, readBoolOr, false));
    return fields;
}

} // namespace

QuoteWorkflowSettings QuoteWorkflowSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quote workflow settings");
    return recordfields::readFields(json, quoteWorkflowSettingsFields());
}

Json QuoteWorkflowSettings::toJson() const
{
    return recordfields::writeFields(*this, quoteWorkflowSettingsFields());
}

QString QuoteWorkflowSettings::toText() const
{
    return recordfields::textFields(*this, quoteWorkflowSettingsFields());
}

std::size_t qHash(const QuoteWorkflowSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteWorkflowSettingsFields());
}
