#pragma once

#include "presentation/features/imports/contacts/contact_import_state.h"

#include "state/notifier.h"
#include "state/providers.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

/// One contact import from the address book's first read through selection, the duplicate
/// check and the import to its result; the import screen and its preview share it.
class ContactImportNotifier final : public state::Notifier<ContactImportState> {
public:
    ContactImportState build() override;

    /// Asks for the permission when it is not given, then reads the address book, sorted by
    /// name; the selection starts empty.
    QCoro::Task<> loadContacts();
    void toggleContactSelection(const QString &id);
    /// Selects the contacts the search shows, and only those.
    void selectAll();
    void deselectAll();
    void setSearchQuery(const QString &query);
    /// Asks the backend which selected contacts are clients already; a failed check finds none.
    QCoro::Task<> checkDuplicates();
    /// Imports the selected contacts with the config's duplicate strategy.
    QCoro::Task<> startImport(ImportConfig config);
    QCoro::Task<> openSettings();

private:
    /// The loaded contacts, while they are the state.
    [[nodiscard]] std::optional<ContactsLoaded> loaded() const;
};

/// Lives while the import screen or its preview is shown: a new import starts afresh.
inline const auto contactImportProvider = state::notifierProvider<ContactImportNotifier>();
