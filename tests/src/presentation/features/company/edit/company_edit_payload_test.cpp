/*
 * Checks the JSON that the company editor sends, along with the deletion date and the test for the
 * shape of an email address. Payload cases start from one filled form, change the fields they are
 * about and compare only the keys they list. Everything is called directly, without a screen or a
 * server.
 */
#include "presentation/features/company/screens/edit/company_edit_payload.h"
#include "presentation/features/company/widgets/edit/company_danger_zone.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyeditpayloadtest {

using Json = nlohmann::ordered_json;

// The base form of the payload cases. Its name has blanks around it and its phone numbers have
// punctuation, so that the unchanged form already shows the trimming and cleaning.
CompanyEditValues filled()
{
    return { .name = u" Oak Cabinets "_s,
        .tradeName = u"Oak"_s,
        .taxId = u"12.345"_s,
        .description = u"Kitchens"_s,
        .phone = u"+1 (555) 010-2030"_s,
        .whatsapp = u"+55 11 98765-4321"_s,
        .email = u"hi@oak.test"_s,
        .zipCode = u"02139"_s,
        .address = u"1 Main St"_s,
        .city = u"Boston"_s,
        .state = u"MA"_s,
        .country = u"US"_s,
        .latitude = 42.36,
        .longitude = -71.06 };
}

struct PayloadCase {
    const char *name;
    CompanyEditValues values;
    Json expected; // the keys checked; null: the key must be absent
};

class CompanyEditPayload : public testing::TestWithParam<PayloadCase> { };

TEST_P(CompanyEditPayload, SendsWhatMayClearAndLeavesOutWhatMustNot)
{
    const Json payload = buildCompanyPayload(GetParam().values);
    for (const auto &[key, value] : GetParam().expected.items()) {
        // Null is a mark of this table for "key left out". A payload that held the key with a null
        // value would fail as well.
        if (value.is_null()) {
            EXPECT_FALSE(payload.contains(key)) << key;
        } else {
            // Has to be fatal: reading a missing key from a const nlohmann object with [] is
            // undefined.
            ASSERT_TRUE(payload.contains(key)) << key;
            EXPECT_EQ(payload[key], value) << key;
        }
    }
}

// Works on a fresh copy from filled(), so one case's change never reaches another.
CompanyEditValues with(const std::function<void(CompanyEditValues &)> &change)
{
    CompanyEditValues values = filled();
    change(values);
    return values;
}

// Blank fields follow two rules. Name, city and state are left out, which keeps what is stored,
// whereas the other texts go out as "" and clear it. Numbers lose their punctuation but keep the
// plus: "+1 (555) 010-2030" becomes "+15550102030".
INSTANTIATE_TEST_SUITE_P(Cases, CompanyEditPayload,
    testing::Values(PayloadCase { "trimmedTextsAndCleanNumbers", filled(),
                        Json { { "name", "Oak Cabinets" }, { "phone", "+15550102030" },
                            { "whatsapp", "+5511987654321" }, { "latitude", 42.36 },
                            { "longitude", -71.06 } } },
        PayloadCase { "emptyCityAndStateKeepTheStoredOnes", with([](CompanyEditValues &v) {
                         v.city = u"  "_s;
                         v.state.clear();
                     }),
            Json { { "city", nullptr }, { "state", nullptr } } },
        PayloadCase { "blankNameIsNotSent", with([](CompanyEditValues &v) { v.name = u"   "_s; }),
            Json { { "name", nullptr } } },
        PayloadCase { "emptyTextsClearTheStoredOnes", with([](CompanyEditValues &v) {
                         v.email.clear();
                         v.description = u" "_s;
                         v.tradeName.clear();
                         v.taxId.clear();
                         v.zipCode.clear();
                         v.address.clear();
                         v.country.clear();
                     }),
            Json { { "email", "" }, { "description", "" }, { "trade_name", "" }, { "tax_id", "" },
                { "zip_code", "" }, { "address", "" }, { "country", "" } } },
        PayloadCase { "numbersNeverSetAreSentEmpty", with([](CompanyEditValues &v) {
                         // An optional that was reset and one that holds a null string must both
                         // be sent as "".
                         v.phone.reset();
                         v.whatsapp = QString();
                     }),
            Json { { "phone", "" }, { "whatsapp", "" } } },
        PayloadCase { "halfAPositionIsNotSent",
            with([](CompanyEditValues &v) { v.longitude.reset(); }),
            Json { { "latitude", nullptr }, { "longitude", nullptr } } }),
    [](const auto &info) { return std::string(info.param.name); });

struct DeletionDateCase {
    const char *name;
    const char *requestedAt;
    const char *expected;
};

class CompanyDeletionDate : public testing::TestWithParam<DeletionDateCase> { };

// Thirty days from the request, month first, in the time as received.
TEST_P(CompanyDeletionDate, IsThirtyDaysAfterTheRequest)
{
    const auto requestedAt = DateTime::parse(QString::fromLatin1(GetParam().requestedAt));
    ASSERT_TRUE(requestedAt.has_value());
    EXPECT_EQ(companyDeletionDate(*requestedAt), QString::fromLatin1(GetParam().expected));
}

// Adding 30 days to 2 March passes the 31st and gives 1 April. From 31 January 2024 the leap day
// counts, so the result is 1 March; the time 23:59 must not push it to the 2nd through a change to
// local time.
INSTANTIATE_TEST_SUITE_P(Cases, CompanyDeletionDate,
    testing::Values(DeletionDateCase { "secondOfMarch", "2025-03-02T10:00:00.000Z", "04/01/2025" },
        DeletionDateCase { "acrossTheYear", "2024-12-05T09:30:00.000Z", "01/04/2025" },
        DeletionDateCase {
            "lateInTheUtcDayStaysOnItsDate", "2024-01-31T23:59:00.000Z", "03/01/2024" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EmailAddressShape, AcceptsOnlyNameAtDomainDotEnd)
{
    for (const QString &good : { u"a@b.co"_s, u"ana.souza@shop.com.br"_s })
        EXPECT_TRUE(looksLikeEmailAddress(good)) << good.toStdString();
    // In turn: no dot after the domain, a blank in the name, no name, two at signs, and a blank at
    // the end. The last shows that the check does not trim its input.
    for (const QString &bad : { u"a@b"_s, u"a b@c.d"_s, u"@b.c"_s, u"a@@b.c"_s, u"a@b.c "_s })
        EXPECT_FALSE(looksLikeEmailAddress(bad)) << bad.toStdString();
}

} // namespace companyeditpayloadtest
