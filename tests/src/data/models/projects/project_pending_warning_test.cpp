/*
 * Checks the warning about a pending project: how it is read from JSON, and how a phone number and
 * a one-line address are derived from its parts. Reading goes through the shared runReadCase
 * helper. The contact and address tables build their values directly and test the derived answers
 * without JSON. The last test joins the two, as the best address line chooses between the site
 * address and the client's.
 */
#include "data/models/projects/project_pending_warning.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PendingWarningRead : public testing::TestWithParam<ReadCase<ProjectPendingWarning>> { };

TEST_P(PendingWarningRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Leniency stops at the outer level: an address, contact or dates member that is not an object is
// taken as none, but inside a real object a phone or date that is not text fails with Type. The
// project id is the one member whose absence is tested as a failure.
INSTANTIATE_TEST_SUITE_P(Json, PendingWarningRead,
    testing::Values(
        ReadCase<ProjectPendingWarning> { "defaults", R"({"project_id":"p1"})", Outcome::Value,
            [](const ProjectPendingWarning &w) {
                EXPECT_EQ(w.projectName, QString());
                EXPECT_TRUE(w.warnings.isEmpty());
                EXPECT_FALSE(w.address);
                EXPECT_FALSE(w.clientContact);
                EXPECT_FALSE(w.dates);
            } },
        ReadCase<ProjectPendingWarning> { "partsThatAreNoObjectsAreNone",
            R"({"project_id":"p1","address":"12 Main St","client_contact":[],"dates":7})",
            Outcome::Value,
            [](const ProjectPendingWarning &w) {
                EXPECT_FALSE(w.address);
                EXPECT_FALSE(w.clientContact);
                EXPECT_FALSE(w.dates);
            } },
        ReadCase<ProjectPendingWarning> { "unreadableDateIsNone",
            R"({"project_id":"p1","dates":{"created_at":"soon",
                "stage_changed_at":"2024-05-01T10:00:00Z"}})",
            Outcome::Value,
            [](const ProjectPendingWarning &w) {
                // Needed before the dereferences below; the dates object itself is kept even
                // though one of its dates is unreadable.
                ASSERT_TRUE(w.dates);
                // Text that is no date leaves just this field unset, while the number 5 in the
                // same place would fail the read.
                EXPECT_FALSE(w.dates->createdAt);
                EXPECT_TRUE(w.dates->stageChangedAt);
            } },
        ReadCase<ProjectPendingWarning> {
            "withoutProject", R"({"project_name":"K"})", Outcome::Missing },
        ReadCase<ProjectPendingWarning> {
            "dateNotText", R"({"project_id":"p1","dates":{"created_at":5}})", Outcome::Type },
        ReadCase<ProjectPendingWarning> {
            "phoneNotText", R"({"project_id":"p1","client_contact":{"phone":5}})", Outcome::Type }),
    CaseName());

struct PendingContactCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique in the table and made
    // of letters, digits or underscores.
    const char *name;
    PendingActionContact contact;
    // No phone is expressed as nullopt, not as an empty string.
    std::optional<QString> bestPhone;
    bool hasContact;
    std::optional<QString> oneLine;
};

class PendingContact : public testing::TestWithParam<PendingContactCase> { };

TEST_P(PendingContact, DerivesPhoneReachAndAddress)
{
    const PendingContactCase &c = GetParam();
    EXPECT_EQ(c.contact.bestPhone(), c.bestPhone);
    EXPECT_EQ(c.contact.hasContact(), c.hasContact);
    EXPECT_EQ(c.contact.oneLineAddress(), c.oneLine);
}

// Empty strings count as missing, so an empty phone gives way to the cell, but a single space
// counts as filled and is returned as it is. An email alone makes the contact reachable without
// giving a phone, and an address alone does not make it reachable. Empty address parts are skipped
// with their separator: with no city, the line is "12 Main St, TX, 75001".
INSTANTIATE_TEST_SUITE_P(Contacts, PendingContact,
    testing::Values(PendingContactCase { "nothing", {}, std::nullopt, false, std::nullopt },
        PendingContactCase { "emptyPhoneFallsToCell",
            { .phone = u""_s, .cell = u"555-0101"_s, .city = u"Austin"_s }, u"555-0101"_s, true,
            u"Austin"_s },
        PendingContactCase { "phoneFirst", { .phone = u"555-0100"_s, .cell = u"555-0101"_s },
            u"555-0100"_s, true, std::nullopt },
        PendingContactCase { "emailOnly", { .email = u"a@b.c"_s, .phone = u""_s, .cell = u""_s },
            std::nullopt, true, std::nullopt },
        PendingContactCase {
            "blanksCountAsFilled", { .phone = u" "_s, .state = u" "_s }, u" "_s, true, u" "_s },
        PendingContactCase { "addressInOrderWithoutGaps",
            { .address = u"12 Main St"_s, .city = u""_s, .state = u"TX"_s, .zipCode = u"75001"_s },
            std::nullopt, false, u"12 Main St, TX, 75001"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct PendingAddressCase {
    const char *name;
    PendingActionAddress address;
    std::optional<QString> oneLine;
    // Independent of the line above: an address can give a line of text and still not locate the
    // job.
    bool hasAddress;
};

class PendingAddress : public testing::TestWithParam<PendingAddressCase> { };

TEST_P(PendingAddress, GivesOneLineAndSaysWhetherItLocatesTheJob)
{
    EXPECT_EQ(GetParam().address.oneLine(), GetParam().oneLine);
    EXPECT_EQ(GetParam().address.hasAddress(), GetParam().hasAddress);
}

// A formatted address that is not empty replaces the joined parts. A city alone is enough to
// locate the job, but state and zip code are not, even though they still give the line "TX,
// 75001".
INSTANTIATE_TEST_SUITE_P(Addresses, PendingAddress,
    testing::Values(PendingAddressCase { "nothing", {}, std::nullopt, false },
        PendingAddressCase { "formattedWins",
            { .address = u"12 Main St"_s, .formatted = u"12 Main St, Plano, TX"_s },
            u"12 Main St, Plano, TX"_s, true },
        PendingAddressCase { "emptyFormattedIsSkipped",
            { .address = u"12 Main St"_s,
                .city = u""_s,
                .state = u"TX"_s,
                .zipCode = u"75001"_s,
                .formatted = u""_s },
            u"12 Main St, TX, 75001"_s, true },
        PendingAddressCase { "cityAlone", { .city = u"Plano"_s }, u"Plano"_s, true },
        PendingAddressCase { "stateAndZipDoNotLocate", { .state = u"TX"_s, .zipCode = u"75001"_s },
            u"TX, 75001"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The site address is used only if it locates the job, whatever text it could give; otherwise the
// client's line is taken.
TEST(ProjectPendingWarning, BestAddressLineFallsBackToTheClientWhenTheSiteSaysTooLittle)
{
    ProjectPendingWarning warning;
    EXPECT_EQ(warning.bestAddressLine(), std::nullopt);

    warning.clientContact = PendingActionContact { .address = u"9 Elm St"_s, .city = u"Dallas"_s };
    // This site address would give "TX, 75001", but it has neither street nor city, so the
    // client's line is expected.
    warning.address = PendingActionAddress { .state = u"TX"_s, .zipCode = u"75001"_s };
    EXPECT_EQ(warning.bestAddressLine(), u"9 Elm St, Dallas"_s);

    // The client contact is still set here, which shows that a site with a city takes precedence
    // over it.
    warning.address = PendingActionAddress { .city = u"Plano"_s };
    EXPECT_EQ(warning.bestAddressLine(), u"Plano"_s);

    // With no client to fall back on, the result is nullopt; the bare "TX" of the site is not used
    // as a last resort.
    warning.clientContact.reset();
    warning.address = PendingActionAddress { .state = u"TX"_s };
    EXPECT_EQ(warning.bestAddressLine(), std::nullopt);
}

} // namespace
