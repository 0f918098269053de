/*
 * Derives the lists and figures the import screens draw from the loaded contacts, the search text,
 * the selected ids and the duplicate results; nothing here changes the state.
 */
#include "presentation/features/imports/contacts/contact_import_state.h"

// Ignores case in names and companies, so "ann" finds "Joanna"; a phone number matches as it is
// written, punctuation included.
QList<DeviceContact> ContactsLoaded::filteredContacts() const
{
    if (searchQuery.isEmpty())
        return contacts;
    const QString query = searchQuery.toLower();
    QList<DeviceContact> found;
    for (const DeviceContact &contact : contacts) {
        if (contact.displayName.toLower().contains(query)
            || (contact.company && contact.company->toLower().contains(query))
            || contact.primaryPhone().contains(query))
            found.append(contact);
    }
    return found;
}

// Goes through the contacts, so the result keeps their order.
QList<DeviceContact> ContactsLoaded::selectedContacts() const
{
    QList<DeviceContact> selected;
    for (const DeviceContact &contact : contacts)
        if (selectedIds.contains(contact.id))
            selected.append(contact);
    return selected;
}

qsizetype ContactsLoaded::likelyDuplicateCount() const
{
    qsizetype count = 0;
    for (const DuplicateDetectionResult &result : duplicates)
        if (result.isLikelyDuplicate())
            ++count;
    return count;
}

// A contact without a check result counts as no duplicate.
bool ContactsLoaded::isLikelyDuplicate(const QString &contactId) const
{
    const auto found = duplicates.constFind(contactId);
    return found != duplicates.constEnd() && found->isLikelyDuplicate();
}
