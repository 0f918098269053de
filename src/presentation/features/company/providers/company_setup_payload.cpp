/*
 * Turns the wizard's values into the JSON body of a company save. Texts are trimmed and phones and
 * country normalised on the way in; optional groups are added only when they apply. A last pass
 * removes the blank texts, so the single assignments need no checks of their own.
 */
#include "presentation/features/company/providers/company_setup_payload.h"

#include "core/utils/json/json_qstring.h"
#include "presentation/common/phone/phone_countries.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

void dropBlankTexts(Json &payload)
{
    for (auto entry = payload.begin(); entry != payload.end();) {
        // Only strings are tested, so booleans and numbers stay. erase returns the entry after the
        // removed one, which is why the iterator advances only in the other branch.
        if (entry->is_string() && entry->get<QString>().trimmed().isEmpty())
            entry = payload.erase(entry);
        else
            ++entry;
    }
}

void addConsultation(Json &payload, const CompanySetupValues &values)
{
    // When no call is wanted the keys are absent; false is never sent.
    if (!values.wantsConsultation)
        return;
    payload["wants_consultation_call"] = true;
    payload["consultation_language"] = values.consultationLanguage;
    payload["consultation_channel"] = values.consultationChannel;
}

} // namespace

QString cleanedPhone(const std::optional<QString> &phone)
{
    QString cleaned;
    if (!phone)
        return cleaned;
    for (const QChar c : *phone) {
        // "+1 (555) 010-0199" becomes "+15550100199". No phone, or one without such characters,
        // gives an empty text, which the payload then drops.
        if ((c >= u'0' && c <= u'9') || c == u'+')
            cleaned.append(c);
    }
    return cleaned;
}

QString storedCountry(const QString &country)
{
    return isoCountryCode(country).value_or(country.trimmed());
}

Json buildCompanyPayload(const CompanySetupValues &values)
{
    Json payload = Json::object();
    payload["name"] = values.name.trimmed();
    payload["trade_name"] = values.tradeName.trimmed();
    payload["description"] = values.description.trimmed();
    payload["phone"] = cleanedPhone(values.phone);
    if (values.usesWhatsApp) {
        // For a first company the main phone doubles as the WhatsApp number; in the other mode the
        // separate WhatsApp value is used.
        const bool firstCompany = values.mode == CompanySetupMode::FirstCompany;
        payload["whatsapp"] = cleanedPhone(firstCompany ? values.phone : values.whatsapp);
    }
    payload["email"] = values.email.trimmed();
    payload["zip_code"] = values.zipCode.trimmed();
    payload["address"] = values.address.trimmed();
    payload["city"] = values.city.trimmed();
    payload["state"] = values.state.trimmed();
    payload["country"] = storedCountry(values.country);
    // " Acme " is sent as "acme" and switches the portal on; a missing or blank subdomain sends
    // neither key, leaving the portal setting unmentioned.
    if (values.subdomain && !values.subdomain->trimmed().isEmpty()) {
        payload["subdomain"] = values.subdomain->trimmed().toLower();
        payload["portal_enabled"] = true;
    }
    addConsultation(payload, values);
    // A position needs both coordinates, so one alone is left out.
    if (values.latitude && values.longitude) {
        payload["latitude"] = *values.latitude;
        payload["longitude"] = *values.longitude;
    }
    payload["currency"] = values.currency;
    payload["timezone"] = values.timezone;
    // Has to come after all the assignments, as it only sees the entries already present.
    dropBlankTexts(payload);
    return payload;
}
