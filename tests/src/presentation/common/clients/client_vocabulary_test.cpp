/*
 * Checks the fixed words and matching rules used around clients: sources read from stored text,
 * tags added or toggled in a list, and accounts found by typed text. Sources and preset tags are
 * matched letter for letter, while account names are compared without regard to case. Where a
 * choice would be ambiguous or a change has no effect, the functions answer with no value, and the
 * tables pin down those cases beside the successful ones.
 */
#include "presentation/common/clients/account_matching.h"
#include "presentation/common/clients/client_source.h"
#include "presentation/common/clients/client_tag.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SourceCase {
    const char *name;
    std::optional<QString> text;
    std::optional<ClientSource> source;
};

class ClientSourceReading : public testing::TestWithParam<SourceCase> { };

TEST_P(ClientSourceReading, ReadsTheStoredTextOrTheName)
{
    EXPECT_EQ(clientSourceFromApi(GetParam().text), GetParam().source);
}

// Both "walk_in" and "walkIn" read as the same source, but "Walk_In" is neither of them and reads
// as none.
INSTANTIATE_TEST_SUITE_P(Sources, ClientSourceReading,
    testing::Values(SourceCase { "storedText", u"walk_in"_s, ClientSource::walkIn },
        SourceCase { "valueName", u"walkIn"_s, ClientSource::walkIn },
        SourceCase { "plainWord", u"google"_s, ClientSource::google },
        SourceCase { "letterCaseDiffers", u"Walk_In"_s, std::nullopt },
        SourceCase { "empty", QString(), std::nullopt },
        SourceCase { "absent", std::nullopt, std::nullopt },
        SourceCase { "unknown", u"billboard"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientSourceValues, EveryStoredTextReadsBackAsItsSource)
{
    EXPECT_EQ(clientSourceApiValue(ClientSource::phoneImport), u"phone_import"_s);
    EXPECT_EQ(clientSourceApiValue(ClientSource::tradeShow), u"trade_show"_s);
    // Runs over the whole list of sources, so one whose written text cannot be read back fails
    // here without a case of its own.
    for (const ClientSource source : kClientSources)
        EXPECT_EQ(clientSourceFromApi(clientSourceApiValue(source)), source);
}

struct TagCase {
    const char *name;
    QStringList before;
    QString change;
    // Chooses the function under test: true adds a typed tag, false toggles one.
    bool custom;
    std::optional<QStringList> after; // none: nothing changes
};

class ClientTagChanges : public testing::TestWithParam<TagCase> { };

TEST_P(ClientTagChanges, ChangeTheListAsAgreed)
{
    const TagCase &c = GetParam();
    // Adding a typed tag may answer with no value, but toggling returns a plain list. A toggle
    // case must therefore always fill `after`, because it is dereferenced without a check.
    if (c.custom)
        EXPECT_EQ(withCustomTag(c.before, c.change), c.after);
    else
        EXPECT_EQ(toggledTags(c.before, c.change), *c.after);
}

// Toggling "vip" in vip, x, vip takes out the first one only and leaves x, vip. Typed tags are
// trimmed before they are compared, and the comparison respects case, so "VIP" can stand beside
// "vip".
INSTANTIATE_TEST_SUITE_P(Tags, ClientTagChanges,
    testing::Values(TagCase { "toggleAddsAtTheEnd", { u"vip"_s }, u"repeat"_s, false,
                        QStringList { u"vip"_s, u"repeat"_s } },
        TagCase { "toggleRemovesTheFirstOccurrenceOnly", { u"vip"_s, u"x"_s, u"vip"_s }, u"vip"_s,
            false, QStringList { u"x"_s, u"vip"_s } },
        TagCase {
            "customTrimmed", {}, u"  South Region "_s, true, QStringList { u"South Region"_s } },
        TagCase { "customBlankIsNothing", { u"vip"_s }, u"   "_s, true, std::nullopt },
        TagCase { "customAlreadyThereIsNothing", { u"vip"_s }, u"vip"_s, true, std::nullopt },
        TagCase { "customInCapitalsIsAnotherTag", { u"vip"_s }, u"VIP"_s, true,
            QStringList { u"vip"_s, u"VIP"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientTagNames, PresetsAreMatchedExactly)
{
    EXPECT_EQ(clientTagFromString(u"newClient"_s), ClientTag::newClient);
    EXPECT_EQ(clientTagFromString(u"VIP"_s), std::nullopt);
    // Unlike client sources, preset tags have no second spelling with an underscore.
    EXPECT_EQ(clientTagFromString(u"new_client"_s), std::nullopt);
}

Account account(const QString &name)
{
    Account value;
    value.id = name;
    value.name = name;
    return value;
}

struct AccountCase {
    const char *name;
    // Names only; the test builds an account from each, in this order.
    QList<QString> accounts;
    QString typed;
    std::optional<QString> designated;
};

class AccountMatching : public testing::TestWithParam<AccountCase> { };

TEST_P(AccountMatching, DesignatesOnlyOneAccount)
{
    QList<Account> accounts;
    for (const QString &name : GetParam().accounts)
        accounts.append(account(name));
    const std::optional<Account> match = accountMatchingTypedName(accounts, GetParam().typed);
    EXPECT_EQ(match ? std::optional(match->name) : std::nullopt, GetParam().designated);
}

// An equal name beats a prefix: "oak" designates Oak although Oak Builders starts with it too. Two
// letters are too few and three are enough. "Oak" and "oak " count as equal once case and blanks
// are ignored, and two equal names designate neither, so no account is chosen by chance.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountMatching,
    testing::Values(
        AccountCase { "theOneEqualName", { u"Oak"_s, u"Oak Builders"_s }, u"oak"_s, u"Oak"_s },
        AccountCase {
            "theOnePrefix", { u"Oak"_s, u"Oak Builders"_s }, u" oak b"_s, u"Oak Builders"_s },
        AccountCase { "tooShort", { u"Oak"_s }, u"oa"_s, std::nullopt },
        AccountCase { "twoEqualNames", { u"Oak"_s, u"oak "_s }, u"oak"_s, std::nullopt },
        AccountCase { "twoPrefixes", { u"Oakley"_s, u"Oakwood"_s }, u"oak"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AccountSearch, EveryWordInAnyOrderAndBlanksListAll)
{
    const QList<Account> accounts { account(u"Oak Builders"_s), account(u"Pine Homes"_s) };
    // Words may be parts of words and stand in another order: "build" is found in Builders and
    // "oak" in Oak. Pine Homes holds neither word.
    const QList<Account> found = accountsMatchingSearch(accounts, u"build oak"_s);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().name, u"Oak Builders"_s);
    EXPECT_EQ(accountsMatchingSearch(accounts, u"   "_s).size(), 2);
}

} // namespace
