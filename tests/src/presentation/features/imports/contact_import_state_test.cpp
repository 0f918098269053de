/*
 * Tests the contact import notifier without any screen, by running its coroutines to their end and
 * looking at the state they leave. Two fakes stand on either side of it: the device gives
 * permission and contacts, the remote answers the duplicate check and the import. The fixture puts
 * both into the container before the notifier is first used and keeps a subscription so that its
 * state lasts between calls. Most cases go from the initial state through loading to a selection,
 * and then to a check or an import.
 */
#include "contact_import_fakes.h"

#include "data/datasources/clients/contact_import_datasource_provider.h"
#include "data/datasources/clients/device_contacts_datasource_provider.h"
#include "presentation/features/imports/contacts/contact_import_notifier.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace contactimporttest {
namespace {

/// The backend's side as a test answers it; every call is counted.
class FakeRemote final : public ContactImportDatasource {
public:
    // The base class gets no client, as both of its calls used here are overridden below.
    FakeRemote()
        : ContactImportDatasource(nullptr)
    { }

    QList<DuplicateDetectionResult> duplicates;
    // The last part is a list of messages, of which the completed state keeps the number: { 3, 1,
    // 0, one message } ends as { 3, 1, 0, 1 }.
    ImportBatchResult result { 3, 1, 0, { u"no name"_s } };
    // Makes both calls throw, but does not touch the device, so contacts still load.
    bool fails = false;
    QList<QList<DeviceContact>> checked;
    QList<QList<DeviceContact>> imported;
    QList<DuplicateStrategy> strategies;
    // Runs while the import request is on its way.
    std::function<void()> whileImporting = [] {};

    QCoro::Task<ImportBatchResult> importContacts(
        ImportConfig config, QList<DeviceContact> contacts) override
    {
        // Recorded before a failure can be thrown, so refused calls are counted too.
        imported.append(contacts);
        strategies.append(config.duplicateStrategy);
        // Runs after recording and before the answer, the one moment at which a test can see the
        // state of an import under way.
        whileImporting();
        if (fails)
            throw AppException(u"The server could not complete the request."_s, 500);
        co_return result;
    }
    QCoro::Task<QList<DuplicateDetectionResult>> checkDuplicates(
        QList<DeviceContact> contacts) override
    {
        checked.append(contacts);
        // Unlike the import's failure, this one carries no status.
        if (fails)
            throw AppException(u"offline"_s);
        co_return duplicates;
    }
};

class ContactImportStates : public testing::Test {
protected:
    ContactImportStates()
    {
        // The overrides come before listen(), so the notifier finds the fakes from its first use.
        container.overrideWithValue(
            deviceContactsDataSourceProvider, std::shared_ptr<DeviceContactsDataSource>(device));
        container.overrideWithValue(
            contactImportDatasourceProvider, std::shared_ptr<ContactImportDatasource>(remote));
        // The holder lives while something listens, as a screen would.
        kept = container.listen(contactImportProvider, [](const auto &, const auto &) {});
    }

    ContactImportState state() { return container.read(contactImportProvider); }
    std::shared_ptr<ContactImportNotifier> notifier()
    {
        return container.notifier(contactImportProvider);
    }
    // The reference points into a member that the next call overwrites, so a test that compares
    // before and after must take a copy. In any other state the expectation is recorded and
    // std::get then throws, which ends the test.
    const ContactsLoaded &loaded()
    {
        shown = state();
        EXPECT_TRUE(std::holds_alternative<ContactsLoaded>(shown));
        return std::get<ContactsLoaded>(shown);
    }
    QStringList names(const QList<DeviceContact> &contacts)
    {
        QStringList found;
        for (const DeviceContact &contact : contacts)
            found.append(contact.displayName);
        return found;
    }
    void load() { awaitTask(notifier()->loadContacts()); }

    std::shared_ptr<FakeContacts> device = std::make_shared<FakeContacts>();
    std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
    // Members are destroyed in reverse order, so the subscription goes before its container, and
    // the container before this fixture's handles on the fakes.
    state::Container container;
    state::Subscription kept;
    ContactImportState shown;
};

// One path through the permission: what the device reports first, what it answers if asked, the
// state that must follow and how many requests that takes.
struct PermissionCase {
    const char *name;
    ContactsPermissionStatus status;
    ContactsPermissionStatus answer;
    std::function<bool(const ContactImportState &)> expected;
    int requests;
};

class ContactImportPermission : public ContactImportStates,
                                public testing::WithParamInterface<PermissionCase> { };

TEST_P(ContactImportPermission, EndsInTheStateTheAnswerGives)
{
    const PermissionCase &c = GetParam();
    device->status = c.status;
    device->answer = c.answer;
    // Nothing is loaded until it is asked for, even though the provider already has a listener.
    EXPECT_TRUE(std::holds_alternative<ContactImportInitial>(state()));
    load();
    EXPECT_TRUE(c.expected(state()));
    EXPECT_EQ(device->permissionRequests, c.requests);
}

// False for every other state, so a wrong state and a wrong kind of refusal both fail the case.
bool deniedFor(const ContactImportState &s, bool forGood)
{
    const auto *denied = std::get_if<ContactImportPermissionDenied>(&s);
    return denied && denied->isPermanentlyDenied == forGood;
}

// A permission already granted must not be asked for again, hence 0 requests in the first case and
// 1 in the others. The names become part of the test names, which is why they have no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ContactImportPermission,
    testing::Values(
        PermissionCase { "granted", ContactsPermissionStatus::granted,
            ContactsPermissionStatus::granted,
            [](const ContactImportState &s) { return std::holds_alternative<ContactsLoaded>(s); },
            0 },
        PermissionCase { "grantedWhenAsked", ContactsPermissionStatus::denied,
            ContactsPermissionStatus::granted,
            [](const ContactImportState &s) { return std::holds_alternative<ContactsLoaded>(s); },
            1 },
        PermissionCase { "refused", ContactsPermissionStatus::denied,
            ContactsPermissionStatus::denied,
            [](const ContactImportState &s) { return deniedFor(s, false); }, 1 },
        PermissionCase { "refusedForGood", ContactsPermissionStatus::denied,
            ContactsPermissionStatus::permanentlyDenied,
            [](const ContactImportState &s) { return deniedFor(s, true); }, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ContactImportStates, AComputerWithoutAnAddressBookFailsToLoadThem)
{
    // Replaces the fake that the constructor installed, before the first load.
    container.overrideWithValue(deviceContactsDataSourceProvider,
        std::shared_ptr<DeviceContactsDataSource>(std::make_shared<DesktopContactsDataSource>()));
    load();
    // The state is stored in the member first, because get_if returns a pointer into it and a
    // temporary would be gone by the next line.
    const auto *error = std::get_if<ContactImportError>(&(shown = state()));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->type, ContactImportErrorType::failedToLoadContacts);
    EXPECT_TRUE(error->error);
}

TEST_F(ContactImportStates, LoadsSortedByNameInAnyCaseWithNothingSelected)
{
    load();
    // "ana" before "Bruno" shows that case is ignored. The accented Ó sorts after Z, as its code
    // point does, and not beside O.
    EXPECT_EQ(names(loaded().contacts),
        (QStringList { u"ana lima"_s, u"Bruno Sá"_s, u"Zé Oakley"_s, u"Óscar Pereira"_s }));
    EXPECT_TRUE(loaded().selectedIds.isEmpty());
    EXPECT_TRUE(loaded().searchQuery.isEmpty());
}

// A query with the names expected in list order; no names means that nothing matches.
struct SearchCase {
    const char *query;
    QStringList names;
};

class ContactImportSearch : public ContactImportStates,
                            public testing::WithParamInterface<SearchCase> { };

TEST_P(ContactImportSearch, MatchesTheNameTheCompanyOrTheFirstPhone)
{
    load();
    notifier()->setSearchQuery(QString::fromUtf8(GetParam().query));
    EXPECT_EQ(names(loaded().filteredContacts()), GetParam().names);
}

// "OAK" finds c4 by name and c1 by company, whatever the case. " ana" finds nobody because its
// leading space is part of the query and is not trimmed.
INSTANTIATE_TEST_SUITE_P(Cases, ContactImportSearch,
    testing::Values(
        SearchCase { "", { u"ana lima"_s, u"Bruno Sá"_s, u"Zé Oakley"_s, u"Óscar Pereira"_s } },
        SearchCase { "OAK", { u"Zé Oakley"_s, u"Óscar Pereira"_s } },
        SearchCase { "óscar", { u"Óscar Pereira"_s } },
        // The first phone as written; the second phone is not looked at.
        SearchCase { "555 010", { u"Óscar Pereira"_s } }, SearchCase { "0101", {} },
        SearchCase { "lda", { u"Zé Oakley"_s } }, SearchCase { " ana", {} }));

TEST_F(ContactImportStates, SelectAllTakesOnlyWhatTheSearchShows)
{
    load();
    // Toggling c3 twice cancels out, which leaves c2.
    notifier()->toggleContactSelection(u"c2"_s);
    notifier()->toggleContactSelection(u"c3"_s);
    notifier()->toggleContactSelection(u"c3"_s);
    EXPECT_EQ(loaded().selectedIds, QSet<QString> { u"c2"_s });
    notifier()->setSearchQuery(u"oak"_s);
    notifier()->selectAll();
    // The new selection replaces the old: c2 does not match "oak" and is gone.
    EXPECT_EQ(loaded().selectedIds, (QSet<QString> { u"c1"_s, u"c4"_s }));
    EXPECT_EQ(loaded().selectedCount(), 2);
    notifier()->setSearchQuery(u"nobody"_s);
    notifier()->selectAll();
    // With no contact on show, selecting all clears what was selected.
    EXPECT_TRUE(loaded().selectedIds.isEmpty());
    notifier()->setSearchQuery({});
    notifier()->toggleContactSelection(u"c1"_s);
    notifier()->deselectAll();
    EXPECT_EQ(loaded().selectedCount(), 0);
}

TEST_F(ContactImportStates, TheDuplicateCheckKeepsTheLaterResultOfAContact)
{
    load();
    notifier()->toggleContactSelection(u"c1"_s);
    notifier()->toggleContactSelection(u"c2"_s);
    // A copy, since the calls to loaded() below overwrite the state it refers to. In sorted order
    // its first contact is c2.
    const ContactsLoaded before = loaded();
    Client ana;
    ana.name = u"Ana Lima"_s;
    // Two results for the same contact, the weaker one first. They are kept by contact id, so the
    // second takes the place of the first.
    remote->duplicates = { { before.contacts[0], ana, DuplicateMatchType::fuzzyName, 0.5 },
        { before.contacts[0], ana, DuplicateMatchType::exactEmail, 1.0 } };
    awaitTask(notifier()->checkDuplicates());
    ASSERT_EQ(remote->checked.size(), 1);
    // The selection in the list's order.
    EXPECT_EQ(names(remote->checked[0]), (QStringList { u"ana lima"_s, u"Óscar Pereira"_s }));
    EXPECT_EQ(loaded().duplicates.size(), 1);
    EXPECT_EQ(loaded().duplicates[u"c2"_s].matchType, DuplicateMatchType::exactEmail);
    EXPECT_EQ(loaded().likelyDuplicateCount(), 1);
    EXPECT_EQ(loaded().selectedIds, before.selectedIds);

    // A failing check drops the earlier duplicates but is no error state: the contacts stay loaded
    // and the import can go on.
    remote->fails = true;
    awaitTask(notifier()->checkDuplicates());
    EXPECT_TRUE(loaded().duplicates.isEmpty());
    EXPECT_EQ(loaded().contacts, before.contacts);
}

TEST_F(ContactImportStates, ImportsTheSelectionAndEndsWithTheBackendsCounts)
{
    load();
    // An empty selection ends in an error before the backend is called.
    awaitTask(notifier()->startImport({}));
    const auto *none = std::get_if<ContactImportError>(&(shown = state()));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->type, ContactImportErrorType::noContactsSelected);
    EXPECT_TRUE(remote->imported.isEmpty());

    // The error state holds no contacts to toggle, so they are loaded again.
    load();
    // c4 is toggled before c1, and they are also sent in that order because the list sorts c4
    // first, not because of the toggling.
    notifier()->toggleContactSelection(u"c4"_s);
    notifier()->toggleContactSelection(u"c1"_s);
    ImportConfig config;
    config.duplicateStrategy = DuplicateStrategy::merge;
    // Has no effect on what is sent: c3 is not among the imported names below, as the selection in
    // the state decides.
    config.selectedContactIds = { u"c3"_s };
    std::optional<ContactImportState> during;
    // Takes a copy from inside the request, since the state has moved on by the time startImport()
    // is done.
    remote->whileImporting = [&] { during = state(); };
    awaitTask(notifier()->startImport(config));
    ASSERT_TRUE(during);
    // Two contacts to import and none done yet.
    EXPECT_EQ(std::get<ImportInProgress>(*during), (ImportInProgress { 2, 0 }));
    EXPECT_EQ(std::get<ImportCompleted>(state()), (ImportCompleted { 3, 1, 0, 1 }));
    ASSERT_EQ(remote->imported.size(), 1);
    EXPECT_EQ(names(remote->imported[0]), (QStringList { u"Zé Oakley"_s, u"Óscar Pereira"_s }));
    EXPECT_EQ(remote->strategies, QList { DuplicateStrategy::merge });
}

TEST_F(ContactImportStates, AFailedImportKeepsItsFailureAndARetryStartsAfresh)
{
    load();
    notifier()->toggleContactSelection(u"c1"_s);
    remote->fails = true;
    awaitTask(notifier()->startImport({}));
    const auto *failed = std::get_if<ContactImportError>(&(shown = state()));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->type, ContactImportErrorType::importFailed);
    // The status of the thrown exception can still be read from the error state.
    EXPECT_EQ(failureStatus(failed->error), 500);
    // The remote is still set to fail, yet this works because loading asks the device alone. The
    // old selection does not come back.
    load();
    EXPECT_TRUE(loaded().selectedIds.isEmpty());
}

TEST_F(ContactImportStates, SelectionWaitsWhileNothingIsLoaded)
{
    // Without loaded contacts there is nothing to select from, so both calls leave the state as it
    // was.
    notifier()->toggleContactSelection(u"c1"_s);
    notifier()->selectAll();
    EXPECT_TRUE(std::holds_alternative<ContactImportInitial>(state()));
    // Passed on to the device without a change of state, so it works before anything is loaded.
    awaitTask(notifier()->openSettings());
    EXPECT_EQ(device->settingsOpened, 1);
    EXPECT_TRUE(std::holds_alternative<ContactImportInitial>(state()));
}

} // namespace
} // namespace contactimporttest
