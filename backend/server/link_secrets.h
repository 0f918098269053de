#pragma once

#include "backend/server/database.h"

#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace backend {

/// How long a link to a document lasts when nothing else sets its end: a month, as a quote's
/// links and the shortest 3D layout share.
inline constexpr std::int64_t kDocumentLinkSeconds = 30 * 24 * 3600;

/// What storing a link's secret does when the record already has one of that kind.
enum class LinkSecretWrite {
    Replace, // a new link ends the record's previous one
    KeepExisting, // a hash already stored wins (hashing an older run's clear link)
};

/// Stores the hash of `token`, the secret of a link of `kind` to `recordId` of `companyId`,
/// valid until `expiresAt` (seconds since the epoch; nothing for a link that does not expire).
void storeLinkSecret(Database &db, std::string_view kind, std::int64_t companyId,
    std::int64_t recordId, QByteArrayView token, std::optional<std::int64_t> expiresAt,
    LinkSecretWrite write = LinkSecretWrite::Replace);

/// Where an older run kept a link's address in clear inside a collection's records.
struct ClearLinkField {
    std::string_view kind; // the kind its secret is stored under
    std::string_view collection;
    std::string_view urlPath; // JSON path of the address in a record's data, as "$.url"
    /// When the link ends, read from the record's data; nothing for no end.
    std::function<std::optional<std::int64_t>(const QByteArray &data)> expiresAt;
};

/// Stores the hash of every clear address at `field` (its token is the address's last segment)
/// and removes the address from the record. Run at start, inside one transaction.
void hashClearLinks(Database &db, const ClearLinkField &field);

} // namespace backend
