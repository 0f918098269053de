/*
 * Checks how the company set-up fills its address fields from two sources that follow opposite
 * rules. A postal lookup passed to applyPostalAnswer writes only into fields that are still empty,
 * while an address the user picks, passed to applyChosenAddress, replaces each part it carries.
 * The table at the end covers looksUpCep, which decides from the typed code and the company's
 * country whether a lookup is due.
 */
#include "presentation/features/company/providers/setup_address_fill.h"

#include "data/models/geocoding/address_details.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace setupaddressfilltest {

SetupAddress typedByUser()
{
    return SetupAddress { .address = u"Rua Augusta 10"_s, .city = u"Santos"_s };
}

// The postal code is held as bare digits, so the tests can tell whether the fill adds the hyphen.
const CepAddress kPaulista { .postalCode = u"01310100"_s,
    .street = u"Avenida Paulista"_s,
    .district = u"Bela Vista"_s,
    .city = u"São Paulo"_s,
    .state = u"SP"_s,
    .country = u"BR"_s };

// The country typed here contradicts the answer's BR on purpose: if the lookup wrote it, Portugal
// would be lost.
TEST(PostalAnswer, FillsOnlyEmptyFieldsAndNeverTheCountry)
{
    SetupAddress fields = typedByUser();
    fields.country = u"Portugal"_s;
    applyPostalAnswer(fields, kPaulista, PostalLookup::Cep);
    EXPECT_EQ(fields.address, u"Rua Augusta 10"_s);
    EXPECT_EQ(fields.city, u"Santos"_s);
    EXPECT_EQ(fields.state, u"SP"_s);
    EXPECT_EQ(fields.country, u"Portugal"_s);
    // No code was typed, so it comes from the answer and gains its hyphen: 01310100 becomes
    // 01310-100.
    EXPECT_EQ(fields.zipCode, u"01310-100"_s);
}

TEST(PostalAnswer, EmptyFormTakesStreetWithDistrict)
{
    SetupAddress fields;
    applyPostalAnswer(fields, kPaulista, PostalLookup::Cep);
    EXPECT_EQ(fields.address, u"Avenida Paulista, Bela Vista"_s);
    EXPECT_EQ(fields.city, u"São Paulo"_s);
}

// The answer has no street, so the address must stay empty rather than become a stray separator.
TEST(PostalAnswer, UsZipKeepsTheCodeAsTyped)
{
    SetupAddress fields { .zipCode = u"78701"_s };
    applyPostalAnswer(fields,
        CepAddress { .postalCode = u"78701"_s, .city = u"Austin"_s, .state = u"TX"_s },
        PostalLookup::UsZip);
    EXPECT_EQ(fields.zipCode, u"78701"_s);
    EXPECT_TRUE(fields.address.isEmpty());
    EXPECT_EQ(fields.state, u"TX"_s);
}

TEST(ChosenAddress, OverwritesWhatItHasAndKeepsTheRest)
{
    SetupAddress fields = typedByUser();
    // The chosen address carries no state, so this value has to survive both calls.
    fields.state = u"SP"_s;
    fields.latitude = 1;
    fields.longitude = 2;
    AddressDetails chosen;
    chosen.street = u"Avenida Paulista 1000"_s;
    chosen.city = u"São Paulo"_s;
    chosen.latitude = -23.56; // without a longitude the position stays
    applyChosenAddress(fields, chosen);
    EXPECT_EQ(fields.address, u"Avenida Paulista 1000"_s);
    EXPECT_EQ(fields.city, u"São Paulo"_s);
    EXPECT_EQ(fields.state, u"SP"_s);
    EXPECT_EQ(fields.latitude, 1);
    // With both halves present the position is replaced as a pair, so latitude 1 and longitude 2
    // give way together.
    chosen.longitude = -46.65;
    applyChosenAddress(fields, chosen);
    EXPECT_EQ(fields.latitude, -23.56);
    EXPECT_EQ(fields.longitude, -46.65);
}

struct ZipLookupCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    const char *name;
    QString code;
    bool inBrazil;
    bool looksUp;
};

class ZipLookup : public testing::TestWithParam<ZipLookupCase> { };

TEST_P(ZipLookup, OnlyACepOfACompanyInBrazil)
{
    const ZipLookupCase &c = GetParam();
    EXPECT_EQ(looksUpCep(c.code, c.inBrazil), c.looksUp);
}

// A lookup needs both eight digits and a Brazilian company. 01310100 fails on the country alone,
// 78704 in Brazil fails on its length alone.
INSTANTIATE_TEST_SUITE_P(Cases, ZipLookup,
    testing::Values(ZipLookupCase { "CepInBrazil", u"01310-100"_s, true, true },
        ZipLookupCase { "CepDigitsOutsideBrazil", u"01310100"_s, false, false },
        ZipLookupCase { "UsZipInUs", u"78704"_s, false, false },
        ZipLookupCase { "FiveDigitsInBrazil", u"78704"_s, true, false },
        ZipLookupCase { "ZipPlusFour", u"78704-1234"_s, false, false }),
    [](const testing::TestParamInfo<ZipLookupCase> &info) { return info.param.name; });

} // namespace setupaddressfilltest
