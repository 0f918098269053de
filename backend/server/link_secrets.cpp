/*
 * Stores the secrets of links as hashes, and brings records that still hold an address in clear to
 * the same form. For each such record the hash is stored first and the address removed after, so a
 * record once handled is not found again by a later run.
 */
#include "backend/server/link_secrets.h"

#include "backend/server/session.h"

#include <string>
#include <tuple>
#include <vector>

namespace backend {

void storeLinkSecret(Database &db, std::string_view kind, std::int64_t companyId,
    std::int64_t recordId, QByteArrayView token, std::optional<std::int64_t> expiresAt,
    LinkSecretWrite write)
{
    auto store = db.prepare(write == LinkSecretWrite::Replace
            ? "INSERT OR REPLACE INTO secrets (kind, company_id, record_id, hash, expires_at) "
              "VALUES (?, ?, ?, ?, ?)"
            : "INSERT OR IGNORE INTO secrets (kind, company_id, record_id, hash, expires_at) "
              "VALUES (?, ?, ?, ?, ?)");
    store.bind(1, std::string(kind)).bind(2, companyId).bind(3, recordId);
    store.bindBlob(4, tokenHash(token));
    // The null is bound outright and stands for a link without an end.
    if (expiresAt)
        store.bind(5, *expiresAt);
    else
        store.bindNull(5);
    store.run();
}

void hashClearLinks(Database &db, const ClearLinkField &field)
{
    auto clear = db.prepare("SELECT id, company_id, json_extract(data, ?), data FROM records "
                            "WHERE collection = ? AND json_extract(data, ?) IS NOT NULL");
    clear.bind(1, std::string(field.urlPath))
        .bind(2, std::string(field.collection))
        .bind(3, std::string(field.urlPath));
    // Collected before the loop, because the updates below change the very table the select walks
    // through.
    std::vector<std::tuple<std::int64_t, std::int64_t, QString, QByteArray>> found;
    while (clear.step())
        found.emplace_back(clear.integer(0), clear.integer(1), clear.text(2), clear.bytes(3));
    for (const auto &[recordId, companyId, url, data] : found) {
        // "/q/abc" gives the token "abc". An address that ends in a slash gives none: no hash is
        // stored, yet the address is still removed.
        const QByteArray token = url.section(u'/', -1).toUtf8();
        if (!token.isEmpty()) {
            storeLinkSecret(db, field.kind, companyId, recordId, token, field.expiresAt(data),
                LinkSecretWrite::KeepExisting);
        }
        auto forget = db.prepare("UPDATE records SET data = json_remove(data, ?) WHERE id = ?");
        forget.bind(1, std::string(field.urlPath)).bind(2, recordId).run();
    }
}

} // namespace backend
