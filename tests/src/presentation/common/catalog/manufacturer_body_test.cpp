/*
 * Checks the JSON that manufacturerBody makes from the three fields of the manufacturer form.
 * Without a current record it builds a full body for a new manufacturer; with one it sends just
 * the differences. Both ways clean the input first, so the comparison is made on cleaned values.
 */
#include "presentation/common/catalog/manufacturer_body.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace manufacturerbodytest {

using Json = nlohmann::ordered_json;

struct BodyCase {
    const char *what;
    ManufacturerInput input;
    // An ordered_json compares its keys in order, so a body with the same fields in another order
    // would not match.
    Json body;
};

class NewManufacturerBody : public testing::TestWithParam<BodyCase> { };

TEST_P(NewManufacturerBody, TrimsGivesASchemeAndSendsBlanksAsNull)
{
    EXPECT_EQ(manufacturerBody(GetParam().input, std::nullopt), GetParam().body) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Catalog, NewManufacturerBody,
    testing::Values(BodyCase { "no scheme", { u" TSG "_s, u" tsgcabinetry.com "_s, u""_s },
                        Json { { "name", "TSG" }, { "website", "https://tsgcabinetry.com" },
                            { "notes", nullptr } } },
        BodyCase { "plain http kept", { u"Fabuwood"_s, u"http://fabuwood.com"_s, u" Net 30 "_s },
            Json { { "name", "Fabuwood" }, { "website", "http://fabuwood.com" },
                { "notes", "Net 30" } } },
        BodyCase { "blanks", { u"Oak"_s, u"   "_s, u" \n "_s },
            Json { { "name", "Oak" }, { "website", nullptr }, { "notes", nullptr } } }));

TEST(ManufacturerUpdateBody, SendsOnlyTheFieldsTheUserChanged)
{
    Manufacturer current;
    current.id = u"m1"_s;
    current.companyId = u"c1"_s;
    current.name = u"TSG"_s;
    current.website = u"https://tsg.com"_s;
    current.notes = u"Net 30"_s;
    // The trailing blank in the notes is no change once trimmed, so the body is an empty object.
    EXPECT_EQ(manufacturerBody({ u"TSG"_s, u"https://tsg.com"_s, u"Net 30 "_s }, current),
        Json::object());
    // "tsg.com" gains its scheme before it is compared, equals the stored website and is left out.
    EXPECT_EQ(manufacturerBody({ u"TSG Cabinetry"_s, u"tsg.com"_s, u"Net 30"_s }, current),
        Json({ { "name", "TSG Cabinetry" } }));
    // Clearing a stored value sends an explicit null; leaving the key out would mean unchanged.
    EXPECT_EQ(manufacturerBody({ u"TSG"_s, u""_s, u""_s }, current),
        Json({ { "website", nullptr }, { "notes", nullptr } }));
}

} // namespace manufacturerbodytest
