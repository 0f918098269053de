/*
 * Checks the rules behind the client picker without any widget or server. One group merges
 * accounts with the clients a search returned, where the state of the client search decides the
 * state of the whole list. Another picks the name a field shows and tells whether the client
 * itself must still be fetched. The last ones decide whether a required field is filled and how a
 * client's contact line is joined.
 */
#include "presentation/common/clients/client_picker_rows.h"
#include "presentation/common/clients/client_selector_items.h"

#include "core/errors/app_exception.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientselectoritemstest {

using Clients = state::AsyncValue<QList<Client>>;
using Accounts = state::AsyncValue<QList<Account>>;

Client client(const QString &id, const QString &name)
{
    Client c;
    c.id = id;
    c.name = name;
    return c;
}

Account account(const QString &id, const QString &name)
{
    Account a;
    a.id = id;
    a.name = name;
    return a;
}

// Each item's kind and name, "A:Oak Builders" or "C:Ana".
QStringList described(const QVariantList &items)
{
    QStringList out;
    for (const QVariant &item : items) {
        // The type is compared before the value is taken, because QVariant gives back a
        // default-built object when it holds another type, and the wrong branch would then yield
        // an empty name instead of an error.
        if (item.metaType() == QMetaType::fromType<Account>())
            out.append(u"A:"_s + item.value<Account>().name);
        else
            out.append(u"C:"_s + item.value<Client>().name);
    }
    return out;
}

const QList<Account> kAccounts { account(u"1"_s, u"Oak Builders"_s),
    account(u"2"_s, u"Birch Designs"_s) };
const QList<Client> kFound { client(u"7"_s, u"Ana Souza"_s), client(u"8"_s, u"Bruno Lima"_s) };

struct ListCase {
    const char *name;
    bool includeAccounts;
    // Three situations are kept apart: no value when accounts are not offered, a loading or failed
    // state, and a list that has arrived.
    std::optional<Accounts> accounts;
    QString query;
    QStringList expected;
};

class ClientPickerList : public testing::TestWithParam<ListCase> { };

TEST_P(ClientPickerList, ListsAccountsBeforeTheClientsTheBackendFound)
{
    const ListCase &c = GetParam();
    // A case with accounts switched off still carries a full list. It is replaced by no value
    // here, which is how the merge is told to leave accounts out.
    const auto accounts = c.includeAccounts ? c.accounts : std::nullopt;
    // The query narrows the accounts only, since the backend has already searched the clients.
    // That is why "OAK" keeps Oak Builders but still lists Ana Souza and Bruno Lima, neither of
    // which contains it.
    const auto items = accountsAndClients(Clients::data(kFound), accounts, c.query);
    ASSERT_TRUE(items.hasValue());
    EXPECT_EQ(described(items.value()), c.expected);
}

// Accounts that are loading or have failed simply add no rows, so the clients found stay usable.
// Accounts keep the order they were given in, Oak before Birch, and are not sorted by name.
INSTANTIATE_TEST_SUITE_P(Query, ClientPickerList,
    testing::Values(ListCase { "clientsOnly", false, Accounts::data(kAccounts), u""_s,
                        { u"C:Ana Souza"_s, u"C:Bruno Lima"_s } },
        ListCase { "everyAccountFirstForNoQuery", true, Accounts::data(kAccounts), u""_s,
            { u"A:Oak Builders"_s, u"A:Birch Designs"_s, u"C:Ana Souza"_s, u"C:Bruno Lima"_s } },
        ListCase { "accountMatchedInAnotherCase", true, Accounts::data(kAccounts), u"OAK"_s,
            { u"A:Oak Builders"_s, u"C:Ana Souza"_s, u"C:Bruno Lima"_s } },
        ListCase { "blanksAroundTheQueryIgnored", true, Accounts::data(kAccounts), u" birch "_s,
            { u"A:Birch Designs"_s, u"C:Ana Souza"_s, u"C:Bruno Lima"_s } },
        ListCase { "accountsStillLoading", true, Accounts::loading(), u""_s,
            { u"C:Ana Souza"_s, u"C:Bruno Lima"_s } },
        ListCase { "accountsFailed", true,
            Accounts::error(std::make_exception_ptr(AppException(u"down"_s))), u""_s,
            { u"C:Ana Souza"_s, u"C:Bruno Lima"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientPickerListState, OnlyTheClientSearchMakesThePickerWaitOrFail)
{
    // The accounts are ready in both checks, so the waiting and the failure can come only from the
    // client search.
    const auto accounts = std::optional(Accounts::data(kAccounts));
    EXPECT_TRUE(accountsAndClients(Clients::loading(), accounts, u""_s).isLoading());
    const auto failed = accountsAndClients(
        Clients::error(std::make_exception_ptr(AppException(u"down"_s))), accounts, u""_s);
    EXPECT_TRUE(failed.hasError());
    // The accounts must not be offered as a partial result, or the picker would show rows where an
    // error belongs.
    EXPECT_FALSE(failed.hasValue());
}

struct NameCase {
    const char *name;
    std::optional<QString> remembered;
    std::optional<QString> clientName;
    std::optional<QString> accountName;
    std::optional<QString> clientId;
    // The name expected from the first step, which is also the input to the second. No value here
    // makes the field show its hint.
    std::optional<QString> known;
    bool needsDetail;
};

class ClientDisplayName : public testing::TestWithParam<NameCase> { };

TEST_P(ClientDisplayName, TakesTheFirstKnownNameOrAsksForTheClient)
{
    const NameCase &c = GetParam();
    const auto known = knownClientDisplayName(c.remembered, c.clientName, c.accountName);
    EXPECT_EQ(known, c.known);
    // The second step works on the result of the first, so a client is fetched only when no usable
    // name was found and there is an id to fetch it by.
    EXPECT_EQ(needsClientDetail(known, c.clientId), c.needsDetail);
}

// An empty client name is returned as it is, a value and not an absence, yet it still asks for the
// client because there is nothing to read in it. With neither name nor id there is nothing to
// fetch, so the last case expects false.
INSTANTIATE_TEST_SUITE_P(Sources, ClientDisplayName,
    testing::Values(NameCase { "rememberedWins", u"Picked"_s, u"Owner"_s, u"Acct"_s, u"7"_s,
                        u"Picked"_s, false },
        NameCase { "clientNameThenAccountName", std::nullopt, std::nullopt, u"Acct"_s, u"7"_s,
            u"Acct"_s, false },
        NameCase { "onlyAnIdAsksForTheClient", std::nullopt, std::nullopt, std::nullopt, u"7"_s,
            std::nullopt, true },
        NameCase { "emptyNameWithAnIdAsksForTheClient", std::nullopt, u""_s, std::nullopt, u"7"_s,
            u""_s, true },
        NameCase { "nothingChosenShowsTheHint", std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct RequiredCase {
    const char *name;
    std::optional<QString> clientId;
    std::optional<QString> shown;
    bool passes;
};

class RequiredClient : public testing::TestWithParam<RequiredCase> { };

TEST_P(RequiredClient, PassesWithAClientIdOrAShownName)
{
    EXPECT_EQ(holdsClient(GetParam().clientId, GetParam().shown), GetParam().passes);
}

// A shown name counts even without an id, which lets an account stand in for a client. An empty
// name does not count, or a blank field would pass as filled.
INSTANTIATE_TEST_SUITE_P(Validation, RequiredClient,
    testing::Values(RequiredCase { "neither", std::nullopt, std::nullopt, false },
        RequiredCase { "accountNameShown", std::nullopt, u"Oak Builders"_s, true },
        RequiredCase { "clientIdOnly", u"7"_s, std::nullopt, true },
        RequiredCase { "emptyNameIsNoChoice", std::nullopt, u""_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientContactLine, JoinsThePresentPartsOnly)
{
    Client c = client(u"7"_s, u"Ana"_s);
    // With no parts the line is empty text rather than an absent value. Qt compares null and empty
    // strings as equal, so this check accepts either.
    EXPECT_EQ(clientContactLine(c), QString());
    c.email = u"ana@shop.com"_s;
    // An empty phone is treated like a missing one, so no stray bullet appears between email and
    // city.
    c.phone = u""_s;
    c.city = u"Recife"_s;
    EXPECT_EQ(clientContactLine(c), u"ana@shop.com • Recife"_s);
}

} // namespace clientselectoritemstest
