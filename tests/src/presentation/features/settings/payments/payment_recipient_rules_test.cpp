/*
 * Checks the two rules behind the recipients of payment notifications: how a typed address is
 * normalised or refused, and which team members are offered as candidates. The address rule runs
 * over a table, one test per entry, while the candidate rule runs once over a small mixed team.
 */
#include "presentation/features/settings/payments/methods/payment_recipient_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentrecipientrulestest {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. An empty kept means the address is refused.
struct AddressCase {
    const char *name;
    QString typed;
    std::optional<QString> kept;
};

class RecipientAddresses : public testing::TestWithParam<AddressCase> { };

TEST_P(RecipientAddresses, AreKeptTrimmedInLowerCaseOrRefused)
{
    // Comparing optionals covers both outcomes: a refusal equals only nullopt, never an empty
    // string.
    EXPECT_EQ(recipientAddressOf(GetParam().typed), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Typed, RecipientAddresses,
    testing::Values(
        AddressCase { "plain", u"office@oakcabinets.com"_s, u"office@oakcabinets.com"_s },
        AddressCase { "capitalsAndBlanksAround", u"  Billing@OakCabinets.COM \t"_s,
            u"billing@oakcabinets.com"_s },
        AddressCase { "theShortestAccepted", u"a@b.c"_s, u"a@b.c"_s },
        AddressCase {
            "subdomainsAndPlus", u"ana+pagos@mail.oak.com.br"_s, u"ana+pagos@mail.oak.com.br"_s },
        AddressCase { "noDotAfterTheAt", u"office@localhost"_s, std::nullopt },
        AddressCase { "aDotOnlyBeforeTheAt", u"ana.silva@oak"_s, std::nullopt },
        AddressCase { "aDotEndingIt", u"office@oak."_s, std::nullopt },
        AddressCase { "aDotStartingTheDomain", u"office@.com"_s, std::nullopt },
        AddressCase { "aBlankInside", u"ana silva@oak.com"_s, std::nullopt },
        AddressCase { "aSecondAt", u"ana@silva@oak.com"_s, std::nullopt },
        AddressCase { "nothingBeforeTheAt", u"@oak.com"_s, std::nullopt },
        AddressCase { "blank", u"   "_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Uses the name as the id too; the defaults describe a member who qualifies.
TeamMember member(const char *name, const char *email, bool active = true, bool blocked = false)
{
    TeamMember m;
    m.id = QString::fromLatin1(name);
    m.isActive = active;
    m.isBlocked = blocked;
    m.user
        = TeamMemberUser { .name = QString::fromLatin1(name), .email = QString::fromLatin1(email) };
    return m;
}

TEST(RecipientCandidates, AreActiveUnblockedMembersWithAUserNotOnTheListInAnyLetterCase)
{
    // Keeps an active, unblocked member whose only obstacle is having no user.
    TeamMember withoutUser = member("Invited", "x@oak.com");
    withoutUser.user.reset();
    const QList<TeamMember> team { member("Ana", "Ana@Oak.com"), member("Bruno", "bruno@oak.com"),
        member("Carla", "carla@oak.com", false), member("Davi", "davi@oak.com", true, true),
        withoutUser, member("Elisa", "elisa@oak.com") };
    QStringList names;
    // The list holds the first member's address in lower case while the team has it with capitals,
    // so the comparison must ignore case. Reading user is fine here because members without one
    // are left out.
    for (const TeamMember &candidate : recipientCandidates(team, { u"ana@oak.com"_s }))
        names.append(candidate.user->name);
    // The two remaining members come in team order.
    EXPECT_EQ(names, (QStringList { u"Bruno"_s, u"Elisa"_s }));
}

} // namespace paymentrecipientrulestest
