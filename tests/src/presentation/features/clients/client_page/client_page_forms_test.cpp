/*
 * Checks the plain functions behind the client page's forms: they turn typed texts into request
 * bodies, choose a dialog width, gather job sites from projects and map a client's review to a
 * review card. The tests call them with values and compare the results, so no window or backend
 * takes part. Create and update bodies of an address are built from the same form values, because
 * the two treat blanks and outer spaces differently. Where one rule has several inputs, a table
 * feeds a parameterized test.
 */
#include "data/models/projects/project.h"
#include "data/models/reviews/client_review.h"
#include "data/models/reviews/review.h"
#include "presentation/features/clients/client_page/client_address_form_dialog.h"
#include "presentation/features/clients/client_page/client_addresses_section.h"
#include "presentation/features/clients/client_page/client_contact_form_dialog.h"
#include "presentation/features/clients/client_page/client_reviews_section.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientpageformstest {

// The name becomes part of the test's name, so it must be unique within the table and hold only
// letters, digits and underscores.
struct ContactCase {
    const char *name;
    ContactFormTexts typed;
    ContactFields expected;
};

class ContactFormValues : public testing::TestWithParam<ContactCase> { };

TEST_P(ContactFormValues, TrimEachTextAndLeaveOutWhatIsEmpty)
{
    // The two marks are given opposite values, so that swapping quotes and invoices would fail the
    // cases instead of passing unseen.
    EXPECT_EQ(contactFieldsFrom(GetParam().typed, true, false), GetParam().expected);
}

// The fields are compared whole. In "blanksCountAsNothing" a last name of three spaces, a tab as
// title and a space as notes must equal fields that were never set, not fields holding an empty
// text.
INSTANTIATE_TEST_SUITE_P(Texts, ContactFormValues,
    testing::Values(
        ContactCase { "firstNameOnly", { .firstName = u"  Ana "_s },
            { .firstName = u"Ana"_s, .receiveQuotes = true, .receiveInvoices = false } },
        ContactCase { "blanksCountAsNothing",
            { .firstName = u"Ana"_s, .lastName = u"   "_s, .title = u"\t"_s, .notes = u" "_s },
            { .firstName = u"Ana"_s, .receiveQuotes = true, .receiveInvoices = false } },
        ContactCase { "everyText",
            { .firstName = u"Ana"_s,
                .lastName = u" Souza"_s,
                .title = u"Buyer "_s,
                .email = u" ana@shop.com "_s,
                .phone = u"+5511999990000"_s,
                .cell = u"+15125550100"_s,
                .notes = u" Mornings "_s },
            { .firstName = u"Ana"_s,
                .lastName = u"Souza"_s,
                .title = u"Buyer"_s,
                .email = u"ana@shop.com"_s,
                .phone = u"+5511999990000"_s,
                .cell = u"+15125550100"_s,
                .receiveQuotes = true,
                .receiveInvoices = false,
                .notes = u"Mornings"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The smallest address these tests use. Each test changes its own copy, and whatever it doesn't
// set keeps the form's defaults.
AddressFormValues streetAndCity()
{
    return { .type = u"shipping"_s, .line1 = u"1 Elm St"_s, .city = u"Austin"_s };
}

TEST(AddressFormBodies, ANewAddressWithStreetAndCityOnlyCarriesNothingElse)
{
    // Comparing the whole body also catches a field that is sent although nothing was typed for
    // it.
    const NewAddress sent = newAddressFrom(u"c1"_s, streetAndCity());
    EXPECT_EQ(sent,
        (NewAddress { .clientId = u"c1"_s,
            .fields
            = { .type = u"shipping"_s, .addressLine1 = u"1 Elm St"_s, .city = u"Austin"_s } }));
}

TEST(AddressFormBodies, FreeTextsStayAsTypedOnCreateAndAreTrimmedOnUpdate)
{
    AddressFormValues values = streetAndCity();
    values.contactEmail = u" bo@oak.io "_s;
    values.notes = u" Back door "_s;
    values.access = u" Code 12"_s;
    const AddressFields created = newAddressFrom(u"c1"_s, values).fields;
    EXPECT_EQ(created.contactEmail, u" bo@oak.io "_s);
    EXPECT_EQ(created.notes, u" Back door "_s);
    EXPECT_EQ(created.accessInstructions, u" Code 12"_s);
    const AddressFields updated = addressUpdateFrom(u"ad1"_s, values).fields;
    EXPECT_EQ(updated.contactEmail, u"bo@oak.io"_s);
    EXPECT_EQ(updated.notes, u"Back door"_s);
    EXPECT_EQ(updated.accessInstructions, u"Code 12"_s);
}

TEST(AddressFormBodies, AClearedZipAndCountryAreSentEmptyWhileAClearedSecondLineIsLeftOut)
{
    // The zip is typed as a blank while the country keeps the form's default, and the update must
    // send both as empty.
    AddressFormValues values = streetAndCity();
    values.line2 = u"  "_s;
    values.zip = u" "_s;
    const AddressUpdate update = addressUpdateFrom(u"ad1"_s, values);
    // QString() equals any empty string, null or not, so these two lines check for emptiness only.
    // The second line and the zip of a new address are different: there the optional itself must
    // hold no value.
    EXPECT_EQ(update.zipCode, QString());
    EXPECT_EQ(update.country, QString());
    EXPECT_FALSE(update.fields.addressLine2.has_value());
    EXPECT_FALSE(newAddressFrom(u"c1"_s, values).zipCode.has_value());
}

TEST(AddressFormBodies, AStreetOfBlanksIsSentEmptyAndBothMarksTravel)
{
    // A blank first line is still sent, as an empty text, whereas a blank second line is left out
    // of the update.
    AddressFormValues values = streetAndCity();
    values.line1 = u"   "_s;
    values.type = u"warehouse"_s;
    values.isPrimary = true;
    values.isBilling = true;
    const AddressFields fields = addressUpdateFrom(u"ad1"_s, values).fields;
    EXPECT_EQ(fields.addressLine1, QString());
    EXPECT_EQ(fields.type, u"warehouse"_s);
    EXPECT_TRUE(fields.isPrimary);
    EXPECT_TRUE(fields.isBilling);
}

struct WidthCase {
    int window;
    int dialog;
};

class AddressDialogWidth : public testing::TestWithParam<WidthCase> { };

TEST_P(AddressDialogWidth, FollowsTheWindow)
{
    EXPECT_EQ(addressDialogWidth(GetParam().window), GetParam().dialog);
}

// The pairs 599 and 600, then 899 and 900, hold the steps in place: one pixel more takes the
// dialog from 480 to 640 and from 640 to 960. Between the steps the width stays put, as at 600 and
// 899, while 1400 gives 1092 and 2000 gives 1200.
INSTANTIATE_TEST_SUITE_P(Windows, AddressDialogWidth,
    testing::Values(WidthCase { 400, 368 }, WidthCase { 599, 480 }, WidthCase { 600, 640 },
        WidthCase { 899, 640 }, WidthCase { 900, 960 }, WidthCase { 1400, 1092 },
        WidthCase { 2000, 1200 }),
    [](const auto &info) { return "window" + std::to_string(info.param.window); });

// The code must not be null, since its first character is read; an empty one leaves the project
// without a code. The two addresses may be null, which leaves them unset, while a text of blanks
// is stored as it is.
Project projectAt(const char *id, const char *code, const char *formatted, const char *plain)
{
    Project project;
    project.id = QString::fromLatin1(id);
    if (*code)
        project.code = QString::fromLatin1(code);
    if (formatted)
        project.formattedAddress = QString::fromLatin1(formatted);
    if (plain)
        project.address = QString::fromLatin1(plain);
    return project;
}

struct SitesCase {
    const char *name;
    QList<Project> projects;
    QList<JobSiteEntry> expected;
};

class JobSites : public testing::TestWithParam<SitesCase> { };

TEST_P(JobSites, AreTheDistinctSitesOfTheProjects)
{
    EXPECT_EQ(jobSiteAddresses(GetParam().projects), GetParam().expected);
}

// An expected entry holds the address, the project's code and its id. Six different sites give the
// first four. "1 Elm St" and "1 ELM st" count as one site, which keeps the spelling, code and id
// of the first project. A blank formatted address gives way to the plain one, trimmed to "9 Oak
// Rd", and a project with neither address adds no entry.
INSTANTIATE_TEST_SUITE_P(Projects, JobSites,
    testing::Values(SitesCase { "none", {}, {} },
        SitesCase { "atMostFour",
            { projectAt("1", "P1", "1 A St", nullptr), projectAt("2", "P2", "2 B St", nullptr),
                projectAt("3", "P3", "3 C St", nullptr), projectAt("4", "P4", "4 D St", nullptr),
                projectAt("5", "P5", "5 E St", nullptr), projectAt("6", "P6", "6 F St", nullptr) },
            { { u"1 A St"_s, u"P1"_s, u"1"_s }, { u"2 B St"_s, u"P2"_s, u"2"_s },
                { u"3 C St"_s, u"P3"_s, u"3"_s }, { u"4 D St"_s, u"P4"_s, u"4"_s } } },
        SitesCase { "capitalsMakeNoNewSite",
            { projectAt("1", "P1", "1 Elm St", nullptr),
                projectAt("2", "P2", "1 ELM st", nullptr) },
            { { u"1 Elm St"_s, u"P1"_s, u"1"_s } } },
        SitesCase { "blankFormattedFallsBackToThePlainAddress",
            { projectAt("1", "", "   ", " 9 Oak Rd "), projectAt("2", "P2", nullptr, nullptr) },
            { { u"9 Oak Rd"_s, QString(), u"1"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientpageformstest

namespace clientpageformstest {

TEST(ClientReviewCard, APendingReviewStaysMarkedAndTheClientIsItsAuthor)
{
    // Only the status changes between the two calls, so the approved mark must come from it. The
    // client's name has to turn up as the reviewer's name.
    ClientReview review;
    review.id = u"r1"_s;
    review.rating = 4;
    review.comment = u"Great doors"_s;
    review.clientName = u"Blue Oak"_s;
    review.status = u"pending"_s;
    const Review shown = reviewCardOf(review);
    EXPECT_FALSE(shown.isApproved);
    EXPECT_EQ(shown.rating, 4);
    EXPECT_EQ(shown.comment, u"Great doors"_s);
    ASSERT_TRUE(shown.reviewer.has_value());
    EXPECT_EQ(shown.reviewer->name, u"Blue Oak"_s);
    review.status = u"approved"_s;
    EXPECT_TRUE(reviewCardOf(review).isApproved);
}

} // namespace clientpageformstest
