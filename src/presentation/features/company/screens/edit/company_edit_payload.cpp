/*
 * Builds the JSON update sent when a company is edited. Each text is trimmed first, and a flag per
 * key then decides whether an empty one is sent, which clears the stored value, or left out, which
 * keeps it.
 */
#include "presentation/features/company/screens/edit/company_edit_payload.h"

#include "core/utils/debug_log.h"
#include "core/utils/json/json_qstring.h"
#include "presentation/features/company/providers/company_setup_payload.h"

using namespace Qt::StringLiterals;

nlohmann::ordered_json buildCompanyPayload(const CompanyEditValues &values)
{
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    const auto putText = [&payload](const char *key, const QString &text, bool keepWhenEmpty) {
        const QString trimmed = text.trimmed();
        // The test uses the trimmed text, so a name of blanks is left out like an empty one, while
        // a blank description is sent as "".
        if (!trimmed.isEmpty() || keepWhenEmpty)
            payload[key] = trimmed;
    };
    putText("name", values.name, false);
    putText("trade_name", values.tradeName, true);
    putText("tax_id", values.taxId, true);
    putText("description", values.description, true);
    putText("phone", cleanedPhone(values.phone), true);
    putText("whatsapp", cleanedPhone(values.whatsapp), true);
    putText("email", values.email, true);
    putText("zip_code", values.zipCode, true);
    putText("address", values.address, true);
    putText("city", values.city, false);
    putText("state", values.state, false);
    putText("country", storedCountry(values.country), true);
    // Empty here means unchanged, so the key must be absent rather than sent as "".
    putText("currency", values.currency, false);
    putText("timezone", values.timezone, false);
    // A coordinate of 0 is still sent, because the test asks whether a value is present, not
    // whether it is non-zero.
    if (values.latitude && values.longitude) {
        payload["latitude"] = *values.latitude;
        payload["longitude"] = *values.longitude;
        debugLog(u"[CompanyEdit] saving position %1, %2"_s.arg(*values.latitude, 0, 'f', 6)
                     .arg(*values.longitude, 0, 'f', 6));
    } else {
        debugLog(u"[CompanyEdit] no position to save"_s);
    }
    return payload;
}
