/*
 * Steps a contact import through its states: reading the device, choosing contacts, finding
 * duplicates and importing. ContactsLoaded is the working state: the selection methods take a copy
 * from loaded(), change it and set it again, and do nothing in other states, so loadContacts() has
 * to succeed first. Loading, duplicate check and import show a loading or progress state while
 * they wait, and turn failures into a state or a log entry.
 */
#include "presentation/features/imports/contacts/contact_import_notifier.h"

#include "core/errors/failure_log.h"
#include "core/utils/debug_log.h"
#include "data/datasources/clients/contact_import_datasource_provider.h"
#include "data/datasources/clients/device_contacts_datasource_provider.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Compares lower-case text by character code, not by locale, so "Émile" comes after "Zoe".
bool byName(const DeviceContact &a, const DeviceContact &b)
{
    return a.displayName.toLower() < b.displayName.toLower();
}

} // namespace

// Kept: the import reads the device and writes, it shows no backend data that a change notice
// would make stale.
ContactImportState ContactImportNotifier::build()
{
    return ContactImportInitial {};
}

// Returns a copy, or nothing when the notifier is unmounted or in another state. mounted() is
// asked first, so state() is not read once the notifier is gone.
std::optional<ContactsLoaded> ContactImportNotifier::loaded() const
{
    if (!mounted())
        return std::nullopt;
    const ContactImportState current = state();
    if (const auto *contacts = std::get_if<ContactsLoaded>(&current))
        return *contacts;
    return std::nullopt;
}

QCoro::Task<> ContactImportNotifier::loadContacts()
{
    setState(ContactImportLoading { ContactImportLoadingPhase::loadingContacts });
    const auto device = read(deviceContactsDataSourceProvider);
    try {
        auto checking = device->checkPermission();
        ContactsPermissionStatus status = co_await std::move(checking);
        // Asks the user only if access is not there yet; the answer replaces status and is tested
        // again below.
        if (status != ContactsPermissionStatus::granted) {
            auto asking = device->requestPermission();
            status = co_await std::move(asking);
        }
        if (status != ContactsPermissionStatus::granted) {
            setState(ContactImportPermissionDenied {
                status == ContactsPermissionStatus::permanentlyDenied });
            co_return;
        }
        auto fetching = device->fetchContacts();
        QList<DeviceContact> contacts = co_await std::move(fetching);
        std::sort(contacts.begin(), contacts.end(), byName);
        setState(ContactsLoaded { std::move(contacts), {}, {}, {} });
    } catch (const ContactsPermissionDeniedException &denied) {
        // The fetch itself can also report missing access, which ends in the same state as a
        // refusal above.
        setState(ContactImportPermissionDenied { denied.isPermanentlyDenied() });
    } catch (...) {
        debugLog(u"Error loading contacts: "_s + describeFailure(std::current_exception()));
        setState(ContactImportError {
            ContactImportErrorType::failedToLoadContacts, std::current_exception() });
    }
}

void ContactImportNotifier::toggleContactSelection(const QString &id)
{
    std::optional<ContactsLoaded> next = loaded();
    if (!next)
        return;
    // remove() tells whether the id was selected, so one call both deselects it and decides if it
    // has to be inserted.
    if (!next->selectedIds.remove(id))
        next->selectedIds.insert(id);
    setState(std::move(*next));
}

void ContactImportNotifier::selectAll()
{
    std::optional<ContactsLoaded> next = loaded();
    if (!next)
        return;
    // Cleared first, so contacts outside the current filter lose their selection: with five
    // selected and two matching the search, two are selected afterwards.
    next->selectedIds.clear();
    for (const DeviceContact &contact : next->filteredContacts())
        next->selectedIds.insert(contact.id);
    setState(std::move(*next));
}

void ContactImportNotifier::deselectAll()
{
    std::optional<ContactsLoaded> next = loaded();
    if (!next)
        return;
    next->selectedIds.clear();
    setState(std::move(*next));
}

void ContactImportNotifier::setSearchQuery(const QString &query)
{
    std::optional<ContactsLoaded> next = loaded();
    if (!next)
        return;
    next->searchQuery = query;
    setState(std::move(*next));
}

QCoro::Task<> ContactImportNotifier::checkDuplicates()
{
    // This copy carries the list across the wait, as the loading state replaces ContactsLoaded.
    // Meanwhile the selection methods find no list to change, so putting the copy back below
    // overwrites no newer choice of theirs.
    std::optional<ContactsLoaded> list = loaded();
    if (!list)
        co_return;
    setState(ContactImportLoading { ContactImportLoadingPhase::checkingDuplicates });
    const auto remote = read(contactImportDatasourceProvider);
    QMap<QString, DuplicateDetectionResult> found;
    try {
        auto checking = remote->checkDuplicates(list->selectedContacts());
        const QList<DuplicateDetectionResult> results = co_await std::move(checking);
        // Keyed by device contact id; a later result for the same id replaces the earlier one.
        for (const DuplicateDetectionResult &result : results)
            found.insert(result.deviceContact.id, result);
    } catch (...) {
        // The preview then shows no duplicates, and the import may still start.
        debugLog(u"Error checking duplicates: "_s + describeFailure(std::current_exception()));
        found.clear();
    }
    list->duplicates = std::move(found);
    setState(std::move(*list));
}

QCoro::Task<> ContactImportNotifier::startImport(ImportConfig config)
{
    const std::optional<ContactsLoaded> list = loaded();
    if (!list)
        co_return;
    const QList<DeviceContact> selected = list->selectedContacts();
    if (selected.isEmpty()) {
        // No exception lies behind this error, hence the null pointer.
        setState(ContactImportError { ContactImportErrorType::noContactsSelected, nullptr });
        co_return;
    }
    // The second number stays 0 until the end, since the whole selection goes out in a single
    // call.
    setState(ImportInProgress { selected.size(), 0 });
    const auto remote = read(contactImportDatasourceProvider);
    try {
        auto importing = remote->importContacts(std::move(config), selected);
        const ImportBatchResult result = co_await std::move(importing);
        setState(ImportCompleted {
            result.imported, result.skipped, result.merged, result.errors.size() });
    } catch (...) {
        debugLog(u"Error importing contacts: "_s + describeFailure(std::current_exception()));
        setState(
            ContactImportError { ContactImportErrorType::importFailed, std::current_exception() });
    }
}

QCoro::Task<> ContactImportNotifier::openSettings()
{
    const auto device = read(deviceContactsDataSourceProvider);
    auto opening = device->openSettings();
    co_await std::move(opening);
}
