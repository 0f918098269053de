/*
 * Drives the client selector as a user would, against a scripted server: a field is placed, its
 * bottom sheet opened, and rows, search box or clear button are used. Picks come back through two
 * callbacks, which the fixture records in separate lists for clients and accounts. Replies must be
 * scripted before the field or sheet asks for them. Because loading and closing are asynchronous,
 * the tests wait for a visible state before they go on.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/clients/clients_notifier.h"

#include "ui/buttons/icon_button.h"

using namespace Qt::StringLiterals;

namespace clientselectorfieldtest {

using selectorfieldtest::Json;
using selectorfieldtest::sheetMessage;
using selectorfieldtest::sheetRows;

Json clientJson(const char *id, const char *name)
{
    return Json { { "id", id }, { "company_id", "5" }, { "name", name } };
}

const Json kClients = Json::array({ clientJson("7", "Ana Souza"), clientJson("8", "Bruno Lima") });
const Json kAccounts
    = Json::array({ Json { { "id", "1" }, { "name", "Oak Builders" }, { "clients_count", 3 } } });

class ClientSelectorFieldTest : public selectorfieldtest::SelectorFieldTest {
protected:
    // The arguments are taken by value so that missing callbacks can be filled in here. A test
    // that passes its own callback keeps it, and the matching list then stays empty.
    ClientSelectorField *makeField(ClientSelectorField::Args args)
    {
        if (!args.onChanged)
            args.onChanged = [this](const std::optional<Client> &c) { changes.append(c); };
        if (!args.onAccountSelected)
            args.onAccountSelected = [this](const Account &a) { accounts.append(a); };
        return place(new ClientSelectorField(container, AppLocalizations(u"en"_s), args));
    }
    // Returns as soon as the sheet has a row, which may be before every source has answered.
    // EXPECT is used rather than ASSERT because a fatal assertion cannot stand in a function that
    // returns a value.
    SearchableBottomSheet *openAndWaitForRows(ClientSelectorField *field)
    {
        SearchableBottomSheet *sheet = openSheet(field->field());
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !sheetRows(sheet).isEmpty(); }));
        return sheet;
    }

    // Clearing is recorded too, as an entry without a value, so an empty list means that nothing
    // was reported at all.
    QList<std::optional<Client>> changes;
    QList<Account> accounts;
};

TEST_F(ClientSelectorFieldTest, AccountsComeFirstAndEachPickReportsItsOwnKind)
{
    reply("GET", u"/clients"_s, kClients);
    reply("GET", u"/accounts"_s, kAccounts);
    ClientSelectorField *field = makeField({ .includeAccounts = true });
    SearchableBottomSheet *sheet = openAndWaitForRows(field);
    // Five rows are two headings, one account and two clients. Clients and accounts come from two
    // requests, so the first row on screen does not prove that both have arrived.
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheetRows(sheet).size() == 5; }));
    EXPECT_EQ(sheetRows(sheet),
        QStringList(
            { u"Accounts"_s, u"Oak Builders"_s, u"Clients"_s, u"Ana Souza"_s, u"Bruno Lima"_s }));
    ASSERT_TRUE(selectorfieldtest::clickSheetRow(sheet, u"Oak Builders"_s));
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts.first().id, u"1"_s);
    // An account pick must not also arrive as a client change, since an owner would then store two
    // choices for one click.
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(field->displayName(), u"Oak Builders"_s);

    // The sheet goes away some time after the click. Opening again before the field has let go of
    // it could hand back the old sheet.
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->field()->sheet() == nullptr; }));
    sheet = openAndWaitForRows(field);
    ASSERT_TRUE(selectorfieldtest::clickSheetRow(sheet, u"Bruno Lima"_s));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first()->id, u"8"_s);
    EXPECT_EQ(field->displayName(), u"Bruno Lima"_s);
}

TEST_F(ClientSelectorFieldTest, SearchGoesToTheBackendWithTheTrimmedQuery)
{
    reply("GET", u"/clients"_s, kClients);
    ClientSelectorField *field = makeField({});
    SearchableBottomSheet *sheet = openAndWaitForRows(field);
    // Drops the requests made by opening the sheet, so the first one recorded from here on is the
    // search.
    server.clearRequests();
    QTest::keyClicks(sheet->searchBox(), u"  ana "_s);
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(3)));
    // The blanks typed on both sides of "ana" must not reach the server.
    EXPECT_EQ(server.requests().first().query.queryItemValue(u"search"_s), u"ana"_s);
}

TEST_F(ClientSelectorFieldTest, AFailedSearchShowsItsMessageAndOpeningAgainRetries)
{
    reply("GET", u"/clients"_s, Json(), 400);
    ClientSelectorField *field = makeField({});
    SearchableBottomSheet *sheet = openSheet(field->field());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return sheetMessage(sheet) == u"Error loading clients"_s;
    })) << sheetMessage(sheet).toStdString()
        << " / " << sheetRows(sheet).join(u',').toStdString() << " / " << server.requests().size();
    // The search is sent again when the full list fails too; opening again retries only a
    // search that has ended, so the good answer is scripted once both failed.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto list = container.read(clientsProvider);
        const auto search = container.read(clientsSearchProvider(ClientsSearchKey {}));
        return list.hasError() && !list.isLoading() && search.hasError() && !search.isLoading();
    }));
    // From here the same path answers with clients, so rows in the reopened sheet can only come
    // from a new request.
    reply("GET", u"/clients"_s, kClients);
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(u"sheetClose"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->field()->sheet() == nullptr; }));
    testsupport::runQueuedWork();

    sheet = openAndWaitForRows(field);
    EXPECT_EQ(sheetRows(sheet), QStringList({ u"Ana Souza"_s, u"Bruno Lima"_s }));
}

TEST_F(ClientSelectorFieldTest, AChosenClientTheListNoLongerHasKeepsItsNameAndCanBeCleared)
{
    reply("GET", u"/clients"_s, kClients);
    // Id 99 is in none of the scripted clients, so the name can come only from the arguments.
    ClientSelectorField *field = makeField({ .clientId = u"99"_s, .clientName = u"Old Client"_s });
    EXPECT_EQ(field->displayName(), u"Old Client"_s);
    SearchableBottomSheet *sheet = openAndWaitForRows(field);
    EXPECT_FALSE(sheetRows(sheet).contains(u"Old Client"_s));
    auto *clear = sheet->findChild<QAbstractButton *>(u"sheetClearSelection"_s);
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    // One change without a value is how the owner learns that the choice was cleared.
    EXPECT_FALSE(changes.first().has_value());
}

TEST_F(ClientSelectorFieldTest, OnlyAnIdShowsTheHintUntilTheClientArrives)
{
    reply("GET", u"/clients/7"_s, clientJson("7", "Ana Souza"), 200, 300);
    reply("GET", u"/clients/8"_s, Json(), 404);
    ClientSelectorField *known = makeField({ .clientId = u"7"_s });
    // Read right after construction, before the client's reply has been handled, so there is no
    // name to show yet.
    EXPECT_FALSE(known->displayName());
    ASSERT_TRUE(testsupport::waitUntil([&] { return known->displayName() == u"Ana Souza"_s; }));

    ClientSelectorField *missing = makeField({ .clientId = u"8"_s });
    // The count includes the request for client 7, so the second one is the lookup that gets the
    // 404. Queued work then runs, to give a wrong name the chance to appear before the check.
    ASSERT_TRUE(server.waitForRequests(2));
    testsupport::runQueuedWork();
    EXPECT_FALSE(missing->displayName());
}

TEST_F(ClientSelectorFieldTest, ARequiredFieldAsksForAClientAndCannotBeCleared)
{
    ClientSelectorField *empty = makeField({ .isRequired = true });
    EXPECT_FALSE(empty->validate());
    // An account alone satisfies a required field, although no client id is set.
    ClientSelectorField *onAccount
        = makeField({ .isRequired = true, .accountId = u"1"_s, .accountName = u"Oak"_s });
    EXPECT_TRUE(onAccount->validate());
    // Where a clearable field shows its clear icon.
    QTest::mouseClick(onAccount->field(), Qt::LeftButton, {},
        QPoint(onAccount->field()->width() - 24, onAccount->field()->height() / 2));
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(ClientSelectorFieldTest, ADisabledFieldDisablesItsCreateButton)
{
    int created = 0;
    ClientSelectorField *field
        = makeField({ .onCreateNew = [&created] { ++created; }, .enabled = false });
    auto *create = field->findChild<ui::IconButton *>(u"createClientButton"_s);
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(create->isEnabled());
    // The click is sent as well as the state checked, so the counter proves that a disabled button
    // does not run the callback.
    QTest::mouseClick(create, Qt::LeftButton);
    EXPECT_EQ(created, 0);
}

TEST_F(ClientSelectorFieldTest, OnlyANewNameFromTheOwnerReplacesTheRememberedOne)
{
    ClientSelectorField *field = makeField({ .clientId = u"7"_s, .clientName = u"Ana"_s });
    // The id changes but the name stays "Ana", so the owner has given no new name and the field
    // goes on showing the one it has.
    field->setArgs({ .clientId = u"8"_s, .clientName = u"Ana"_s });
    EXPECT_EQ(field->displayName(), u"Ana"_s);
    field->setArgs({ .clientId = u"8"_s, .clientName = u"Bruno"_s });
    EXPECT_EQ(field->displayName(), u"Bruno"_s);
    // These arguments carry no client at all, and the new account name takes the place of "Bruno".
    field->setArgs({ .accountId = u"1"_s, .accountName = u"Oak Builders"_s });
    EXPECT_EQ(field->displayName(), u"Oak Builders"_s);
}

} // namespace clientselectorfieldtest
