/*
 * Builds an offer from the backend's answer plus the company id of the caller, checking required
 * values before anything is constructed.
 */
#include "data/models/billing/state_base_offer.h"

#include "core/utils/json/json_io.h"

using Json = nlohmann::ordered_json;

StateBaseOffer StateBaseOffer::fromJson(const Json &json, QString companyId)
{
    jsonio::requireObject(json, "the state base offer");
    jsonio::readString(json, "state");
    const std::optional<double> percentage = jsonio::readOptionalDouble(json, "tax_percentage");
    // This tests presence, not value, so a rate of 0 passes. The dereference below relies on
    // failMissing not returning.
    if (!percentage)
        jsonio::failMissing("tax_percentage");
    return {
        .companyId = std::move(companyId),
        .stateName = jsonio::readString(json, "state_name"),
        .taxPercentage = *percentage,
        .taxRateId = jsonio::readOptionalIdText(json, "tax_rate_id"),
    };
}
