/*
 * Checks the JSON sent when a company is set up: which fields are included, how their texts are
 * cleaned, and in which order they appear. Each case starts from firstCompany(), changes a few
 * values through its own function, and compares the built payload with the expected one as dumped
 * text. Expected payloads are either written out in full or made by minimalWith(), which adds
 * fields to kMinimal.
 */
#include "presentation/features/company/providers/company_setup_payload.h"

#include "support/case_call.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace companysetuppayloadtest {

// A first company for which only the name, city and state were typed, with the e-mail
// prefilled and the trade name copied from the name.
CompanySetupValues firstCompany()
{
    CompanySetupValues values;
    values.mode = CompanySetupMode::FirstCompany;
    // The blanks around the name are deliberate input: kMinimal expects "Oak Cabinets", so every
    // case that goes through here also checks the trimming.
    values.name = u"  Oak Cabinets "_s;
    values.tradeName = u"Oak Cabinets"_s;
    values.email = u"ann@example.com"_s;
    values.city = u"Austin"_s;
    values.state = u"TX"_s;
    return values;
}

struct PayloadCase {
    const char *name;
    // Edits the values in place before the payload is built. The values are made anew for each
    // test, so a change can't leak into the next case.
    testsupport::CaseCall<void(CompanySetupValues &)> change;
    Json expected;
};

class CompanyPayload : public testing::TestWithParam<PayloadCase> { };

TEST_P(CompanyPayload, SendsOnlyWhatWasGiven)
{
    CompanySetupValues values = firstCompany();
    GetParam().change(values);
    // ordered_json keeps the order of insertion, so comparing the dumps also compares the order of
    // the keys. The same fields in another order would fail.
    EXPECT_EQ(buildCompanyPayload(values).dump(), GetParam().expected.dump());
}

const Json kMinimal = { { "name", "Oak Cabinets" }, { "trade_name", "Oak Cabinets" },
    { "email", "ann@example.com" }, { "city", "Austin" }, { "state", "TX" } };

// New keys go to the end, after "state", in the order given. That fits fields the payload places
// there, such as country or subdomain; a phone stands between trade_name and email, so its cases
// write the whole object out. A key already in kMinimal would keep its place and change its value.
Json minimalWith(std::initializer_list<std::pair<const char *, Json>> extra)
{
    Json json = kMinimal;
    for (const auto &[key, value] : extra)
        json[key] = value;
    return json;
}

INSTANTIATE_TEST_SUITE_P(Cases, CompanyPayload,
    testing::Values(PayloadCase { "OnlyNameCityAndState", [](CompanySetupValues &) {}, kMinimal },
        PayloadCase { "BlankTextsAreLeftOut",
            [](CompanySetupValues &v) {
                // Three forms of nothing: several blanks, an empty text and a single blank. Each
                // must leave its key out of the payload instead of sending an empty string.
                v.description = u"   "_s;
                v.phone = u""_s;
                v.country = u" "_s;
            },
            kMinimal },
        PayloadCase { "PhoneKeepsOnlyDigitsAndPlus",
            [](CompanySetupValues &v) { v.phone = u"+1 (512) 555-0100"_s; },
            Json { { "name", "Oak Cabinets" }, { "trade_name", "Oak Cabinets" },
                { "phone", "+15125550100" }, { "email", "ann@example.com" }, { "city", "Austin" },
                { "state", "TX" } } },
        PayloadCase { "FirstCompanyOutsideUsSendsThePhoneAsWhatsApp",
            [](CompanySetupValues &v) {
                v.phone = u"+55 11 98765-4321"_s;
                // This number differs from the phone so that the source can be told apart: the
                // expected whatsapp is +5511987654321, the phone's digits, and this value is
                // dropped.
                v.whatsapp = u"+55 11 1111-1111"_s;
                v.usesWhatsApp = true;
            },
            Json { { "name", "Oak Cabinets" }, { "trade_name", "Oak Cabinets" },
                { "phone", "+5511987654321" }, { "whatsapp", "+5511987654321" },
                { "email", "ann@example.com" }, { "city", "Austin" }, { "state", "TX" } } },
        PayloadCase { "OtherModesSendTheirOwnWhatsApp",
            [](CompanySetupValues &v) {
                // The same two numbers as in the case before, with only the mode changed: now
                // whatsapp is sent as +551111111111, from its own field.
                v.mode = CompanySetupMode::AdditionalCompany;
                v.phone = u"+55 11 98765-4321"_s;
                v.whatsapp = u"+55 11 1111-1111"_s;
                v.usesWhatsApp = true;
            },
            Json { { "name", "Oak Cabinets" }, { "trade_name", "Oak Cabinets" },
                { "phone", "+5511987654321" }, { "whatsapp", "+551111111111" },
                { "email", "ann@example.com" }, { "city", "Austin" }, { "state", "TX" } } },
        PayloadCase { "NoWhatsAppInTheUnitedStates",
            [](CompanySetupValues &v) { v.whatsapp = u"+1 512 555 0100"_s; }, kMinimal },
        // The company's paper, units and formats follow its country's code.
        PayloadCase { "ANamedCountryIsSentAsItsCode",
            [](CompanySetupValues &v) { v.country = u" United States "_s; },
            minimalWith({ { "country", "US" } }) },
        PayloadCase { "ACountryNamedInSpanishIsSentAsItsCode",
            [](CompanySetupValues &v) { v.country = u"Canadá"_s; },
            minimalWith({ { "country", "CA" } }) },
        PayloadCase { "ACountryNotKnownIsSentAsTyped",
            [](CompanySetupValues &v) { v.country = u" Atlantis "_s; },
            minimalWith({ { "country", "Atlantis" } }) },
        PayloadCase { "SubdomainIsLowerCasedAndOpensThePortal",
            [](CompanySetupValues &v) { v.subdomain = u" Oak-Cabinets "_s; },
            minimalWith({ { "subdomain", "oak-cabinets" }, { "portal_enabled", true } }) },
        PayloadCase { "ConsultationGoesWithItsLanguageAndChannel",
            [](CompanySetupValues &v) {
                // The language and channel accompany the request for a call, and the three keys
                // are expected in this order after the address.
                v.wantsConsultation = true;
                v.consultationLanguage = u"es"_s;
                v.consultationChannel = u"sms"_s;
            },
            minimalWith({ { "wants_consultation_call", true }, { "consultation_language", "es" },
                { "consultation_channel", "sms" } }) },
        PayloadCase { "PositionOnlyWithBothCoordinates",
            [](CompanySetupValues &v) { v.latitude = 30.27; }, kMinimal },
        PayloadCase { "CurrencyAndZoneAreSentWhenKnown",
            [](CompanySetupValues &v) {
                // Neither value is set by firstCompany(), which is why the other cases expect no
                // currency or timezone key.
                v.currency = u"BRL"_s;
                v.timezone = u"America/Sao_Paulo"_s;
            },
            minimalWith({ { "currency", "BRL" }, { "timezone", "America/Sao_Paulo" } }) },
        PayloadCase { "BothCoordinatesAreSent",
            [](CompanySetupValues &v) {
                // Both halves are needed: the case with a latitude of 30.27 alone expects
                // kMinimal, so a lone coordinate is dropped without an error.
                v.latitude = 30.27;
                v.longitude = -97.74;
            },
            minimalWith({ { "latitude", 30.27 }, { "longitude", -97.74 } }) }),
    [](const testing::TestParamInfo<PayloadCase> &info) { return info.param.name; });

TEST(CompanyPayloadPhone, NoneOrEmptyIsEmpty)
{
    EXPECT_EQ(cleanedPhone(std::nullopt), QString());
    // No character here is a digit or a plus, so nothing remains. Qt compares a null and an empty
    // QString as equal, so either result passes.
    EXPECT_EQ(cleanedPhone(u"ext. --"_s), QString());
}

} // namespace companysetuppayloadtest
