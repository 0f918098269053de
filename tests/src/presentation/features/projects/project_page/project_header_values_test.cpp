/*
 * Checks the values a project's header derives from the project and its client: the site contacts
 * to offer, telephone links, the address line and the account. The contact tests turn one shared
 * JSON list into projects through withContacts(). The address and account tests change one project
 * step by step, so their later checks depend on the fields set before.
 */
#include "presentation/features/projects/project_page/project_header_values.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectheadervaluestest {

using Json = nlohmann::ordered_json;

Project withContacts(std::optional<QString> clientPhone, const Json &contacts)
{
    Project project;
    if (clientPhone) {
        Client client;
        client.phone = clientPhone;
        project.client = client;
    }
    for (const Json &contact : contacts)
        project.siteContacts.append(OpaqueJson(contact));
    return project;
}

// Rita's blanks are trimmed and her missing show_on_activity counts as true; Gate's numeric number
// becomes text. The third entry, nameless and with a blank phone, is left out despite its number,
// so three of the four remain.
const Json kContacts = Json::array({
    { { "name", " Rita " }, { "phone", " 555-0101 " } },
    { { "name", "Gate" }, { "number", 5550102 }, { "show_on_activity", false } },
    { { "phone", "   " }, { "number", "555-0103" } },
    { { "name", "Bo" }, { "show_on_activity", true }, { "number", "555-0104" } },
});

TEST(ProjectSiteContacts, listThoseWithANumber)
{
    const QList<SiteContactPhone> all = siteContactPhones(withContacts(std::nullopt, kContacts));
    EXPECT_EQ(all,
        (QList<SiteContactPhone> { { u"Rita"_s, u"555-0101"_s, true },
            { u"Gate"_s, u"5550102"_s, false }, { u"Bo"_s, u"555-0104"_s, true } }));
    // With a client phone only the contacts kept off the activity page are offered.
    const QList<SiteContactPhone> shown = shownSiteContacts(withContacts(u"555-0000"_s, kContacts));
    EXPECT_EQ(shown, (QList<SiteContactPhone> { { u"Gate"_s, u"5550102"_s, false } }));
    EXPECT_EQ(shownSiteContacts(withContacts(std::nullopt, kContacts)).size(), 3);
}

struct TelCase {
    const char *number;
    const char *uri;
};

class ProjectTelephoneLinks : public testing::TestWithParam<TelCase> { };

TEST_P(ProjectTelephoneLinks, carryDigitsAndALeadingPlusOnly)
{
    EXPECT_EQ(telephoneUri(QString::fromUtf8(GetParam().number)).toString(),
        QString::fromUtf8(GetParam().uri));
}

// Digits are kept wherever they stand, so the 4 of the extension joins the number; a plus survives
// only at the start, so 55+5 gives 555.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectTelephoneLinks,
    testing::Values(TelCase { "+1 (512) 555-0100", "tel:+15125550100" },
        TelCase { "512.555.0100 ext 4", "tel:51255501004" },
        TelCase { "555;phone-context=evil.example", "tel:555" }, TelCase { "55+5", "tel:555" }));

TEST(ProjectHeaderAddress, prefersTheJobSiteThenTheClient)
{
    Project project;
    project.city = u"Austin"_s;
    project.zipCode = u"78701"_s;
    Client client;
    client.address = u"12 Elm St"_s;
    client.city = u"Austin"_s;
    client.state = u"TX"_s;
    client.zipCode = u"78701"_s;
    project.client = client;
    // Without a street address of its own, the project's city and zip code are passed over and the
    // client's address is used whole.
    EXPECT_EQ(headerAddressText(project), u"12 Elm St, Austin, TX, 78701"_s);
    project.address = u"4 Birch Ln"_s;
    project.addressLine2 = u""_s;
    // Now the parts are the project's: its empty second line and unset state add no separator.
    EXPECT_EQ(headerAddressText(project), u"4 Birch Ln, Austin, 78701"_s);
    project.client.reset();
    project.address.reset();
    // A city and a zip code alone make no address.
    EXPECT_EQ(headerAddressText(project), QString());
}

TEST(ProjectHeaderAccount, comesFromTheClientElseTheProject)
{
    Project project;
    project.billToAccountId = u"9"_s;
    project.billToAccountName = u"Bill Co"_s;
    // The bill-to account stands in only while the project has no account of its own.
    EXPECT_EQ(headerAccountId(project), u"9"_s);
    EXPECT_EQ(headerAccountName(project), u"Bill Co"_s);
    project.accountId = u"7"_s;
    project.accountName = u"Acme"_s;
    EXPECT_EQ(headerAccountName(project), u"Acme"_s);
    Client client;
    client.account = OpaqueJson(Json { { "id", 3 }, { "name", "Oak Group" } });
    project.client = client;
    // The client's account outranks both of the project's, and its numeric id 3 is read as text.
    EXPECT_EQ(headerAccountId(project), u"3"_s);
    EXPECT_EQ(headerAccountName(project), u"Oak Group"_s);
}

} // namespace projectheadervaluestest
