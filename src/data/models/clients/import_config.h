#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the backend does with a contact that matches one of the company's clients.
enum class DuplicateStrategy { skip, merge, createNew };

/// The strategies in the order the preview offers them.
inline constexpr DuplicateStrategy kDuplicateStrategies[]
    = { DuplicateStrategy::skip, DuplicateStrategy::merge, DuplicateStrategy::createNew };

/// The value's own name, as the backend takes it: "skip", "merge", "createNew".
QString duplicateStrategyName(DuplicateStrategy strategy);

// Which parts of a contact an import takes.
struct FieldMapping {
    bool importCompany = true;
    bool importAddress = true;
    bool importNotes = true;
    bool importAllPhones = true;
    bool importAllEmails = true;
    bool importAvatar = false;

    [[nodiscard]] QString toText() const;
    bool operator==(const FieldMapping &) const = default;
};

// The options of one contact import; only the strategy reaches the backend.
struct ImportConfig {
    QStringList selectedContactIds;
    DuplicateStrategy duplicateStrategy = DuplicateStrategy::skip;
    bool enableBidirectionalSync = false;
    FieldMapping fieldMapping;
    std::optional<QString> defaultClientType;

    [[nodiscard]] QString toText() const;
    bool operator==(const ImportConfig &) const = default;
};

// What the contact import is busy with while it loads.
enum class ContactImportLoadingPhase { loadingContacts, checkingDuplicates };

// Why the contact import stopped.
enum class ContactImportErrorType { failedToLoadContacts, noContactsSelected, importFailed };

// The backend's answer to a contact import.
struct ImportBatchResult {
    qint64 imported = 0;
    qint64 skipped = 0;
    qint64 merged = 0;
    QStringList errors;

    bool operator==(const ImportBatchResult &) const = default;
};
