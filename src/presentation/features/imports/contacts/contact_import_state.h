#pragma once

#include "data/models/clients/device_contact.h"
#include "data/models/clients/duplicate_resolution.h"
#include "data/models/clients/import_config.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <exception>
#include <variant>

// Nothing loaded yet.
struct ContactImportInitial {
    bool operator==(const ContactImportInitial &) const = default;
};

// Reading the address book, or checking the selection for duplicates.
struct ContactImportLoading {
    ContactImportLoadingPhase phase = ContactImportLoadingPhase::loadingContacts;
    bool operator==(const ContactImportLoading &) const = default;
};

// The user has not let the application read the contacts.
struct ContactImportPermissionDenied {
    bool isPermanentlyDenied = false;
    bool operator==(const ContactImportPermissionDenied &) const = default;
};

// The address book, with what the user searched and selected and the duplicates found.
struct ContactsLoaded {
    QList<DeviceContact> contacts;
    QSet<QString> selectedIds;
    QString searchQuery;
    QMap<QString, DuplicateDetectionResult> duplicates;

    /// Every selected contact, those the search hides too.
    [[nodiscard]] qsizetype selectedCount() const { return selectedIds.size(); }
    /// The contacts whose name or company holds the search in any case, or whose first phone
    /// holds it as written; all of them for an empty search.
    [[nodiscard]] QList<DeviceContact> filteredContacts() const;
    /// The selected contacts, in the list's order.
    [[nodiscard]] QList<DeviceContact> selectedContacts() const;
    /// The duplicates the backend is sure enough of.
    [[nodiscard]] qsizetype likelyDuplicateCount() const;
    [[nodiscard]] bool isLikelyDuplicate(const QString &contactId) const;
    bool operator==(const ContactsLoaded &) const = default;
};

// The import request is on its way.
struct ImportInProgress {
    qint64 total = 0;
    qint64 imported = 0;
    bool operator==(const ImportInProgress &) const = default;
};

// The backend's result of the import.
struct ImportCompleted {
    qint64 imported = 0;
    qint64 skipped = 0;
    qint64 merged = 0;
    qint64 errorCount = 0;
    bool operator==(const ImportCompleted &) const = default;
};

// Why the import stopped, with the failure when there was one.
struct ContactImportError {
    ContactImportErrorType type = ContactImportErrorType::failedToLoadContacts;
    std::exception_ptr error;
    bool operator==(const ContactImportError &) const = default;
};

using ContactImportState
    = std::variant<ContactImportInitial, ContactImportLoading, ContactImportPermissionDenied,
        ContactsLoaded, ImportInProgress, ImportCompleted, ContactImportError>;
