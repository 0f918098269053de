#pragma once

#include "backend_process.h"

#include <QDateTime>
#include <QDir>
#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace backendtest {

/// Writes rows into the stand-in's database as the services around it would (notifications
/// raised elsewhere, links that run out), for tests that cannot wait for them.
class StandInDatabase {
public:
    explicit StandInDatabase(const QString &folder)
    {
        const QByteArray path = QDir(folder).filePath(QStringLiteral("backend.sqlite3")).toUtf8();
        EXPECT_EQ(sqlite3_open(path.constData(), &_db), SQLITE_OK);
        sqlite3_busy_timeout(_db, 5000);
    }
    ~StandInDatabase() { sqlite3_close(_db); }
    StandInDatabase(const StandInDatabase &) = delete;
    StandInDatabase &operator=(const StandInDatabase &) = delete;

    // Returns the new notification's id.
    QString addNotification(const QString &companyId, const QString &userId, const char *type,
        const QString &title, const QDateTime &created, bool read, const Json &data = Json())
    {
        const Json record { { "user_id", userId.toStdString() }, { "type", type },
            { "title", title.toStdString() }, { "body", "Oak kitchen, 12 Birch Lane" },
            { "data", data.is_null() ? Json::object() : data },
            { "read_at", read ? Json("2026-01-01T00:00:00.000Z") : Json() } };
        return addRecord(companyId, "notifications", record, created);
    }

    /// Stores `record` in the company's top-level `collection` as it is, past the checks of the
    /// stand-in's writes: as an older run of it may have left the record. Returns its id.
    QString addRecord(const QString &companyId, const char *collection, const Json &record,
        const QDateTime &created = QDateTime::currentDateTimeUtc())
    {
        return insertRecord(companyId, collection, QString(), record, created);
    }

    /// Stores `record` in `collection` under the record `parentId` (for the company's own lists,
    /// the company's id) as `addRecord` does. Returns its id.
    QString addNestedRecord(const QString &companyId, const char *collection,
        const QString &parentId, const Json &record)
    {
        return insertRecord(
            companyId, collection, parentId, record, QDateTime::currentDateTimeUtc());
    }

    /// Sets a member of a stored record as an older run may have kept it.
    void setMember(const QString &id, const char *key, const Json &value)
    {
        sqlite3_stmt *update = nullptr;
        sqlite3_prepare_v2(_db, "UPDATE records SET data = json_set(data, ?, json(?)) WHERE id = ?",
            -1, &update, nullptr);
        const std::string path = std::string("$.") + key;
        const std::string text = value.dump();
        sqlite3_bind_text(update, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 3, id.toLongLong());
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
    }

    /// A number that changes whenever the stand-in commits a write to the database.
    std::int64_t dataVersion()
    {
        sqlite3_stmt *read = nullptr;
        sqlite3_prepare_v2(_db, "PRAGMA data_version", -1, &read, nullptr);
        EXPECT_EQ(sqlite3_step(read), SQLITE_ROW);
        const std::int64_t version = sqlite3_column_int64(read, 0);
        sqlite3_finalize(read);
        return version;
    }

    void removeNotification(const QString &id)
    {
        const std::string sql = "DELETE FROM records WHERE id = " + id.toStdString();
        EXPECT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    /// Lets every secret link of `kind` (e.g. "client-magic-link") run out, as time would.
    void expireSecrets(const char *kind)
    {
        sqlite3_stmt *expire = nullptr;
        sqlite3_prepare_v2(_db,
            "UPDATE secrets SET expires_at = strftime('%s', 'now') - 1 WHERE kind = ?", -1, &expire,
            nullptr);
        sqlite3_bind_text(expire, 1, kind, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(expire), SQLITE_DONE);
        sqlite3_finalize(expire);
    }

    /// Files every secret link of `kind` under `olderKind`, as an older run kept them.
    void fileSecretsAs(const std::string &kind, const char *olderKind)
    {
        sqlite3_stmt *file = nullptr;
        sqlite3_prepare_v2(_db, "UPDATE secrets SET kind = ? WHERE kind = ?", -1, &file, nullptr);
        sqlite3_bind_text(file, 1, olderKind, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(file, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(file), SQLITE_DONE);
        EXPECT_EQ(sqlite3_changes(_db), 1);
        sqlite3_finalize(file);
    }

    /// Takes the end off every secret link of `kind`, as an older run that gave them none.
    void openEndSecrets(const char *kind)
    {
        sqlite3_stmt *open = nullptr;
        sqlite3_prepare_v2(
            _db, "UPDATE secrets SET expires_at = NULL WHERE kind = ?", -1, &open, nullptr);
        sqlite3_bind_text(open, 1, kind, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(open), SQLITE_DONE);
        sqlite3_finalize(open);
    }

    /// Lets every invitation run out, as seven days would.
    void expireInvitations()
    {
        EXPECT_EQ(sqlite3_exec(_db, "UPDATE invitations SET expires_at = strftime('%s', 'now') - 1",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
    }

private:
    QString insertRecord(const QString &companyId, const char *collection, const QString &parentId,
        const Json &record, const QDateTime &created)
    {
        const std::string text = record.dump();
        const std::string at = created.toUTC().toString(Qt::ISODateWithMs).toStdString();
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(_db,
            "INSERT INTO records (company_id, collection, parent_id, data, created_at, "
            "updated_at) VALUES (?, ?, ?, ?, ?, ?)",
            -1, &insert, nullptr);
        sqlite3_bind_int64(insert, 1, companyId.toLongLong());
        sqlite3_bind_text(insert, 2, collection, -1, SQLITE_TRANSIENT);
        if (parentId.isEmpty())
            sqlite3_bind_null(insert, 3);
        else
            sqlite3_bind_int64(insert, 3, parentId.toLongLong());
        sqlite3_bind_text(insert, 4, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, at.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, at.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        return QString::number(sqlite3_last_insert_rowid(_db));
    }

    sqlite3 *_db = nullptr;
};

} // namespace backendtest
