#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace backendtest {

/// The stand-in's data file opened by another program, as an administrator's `sqlite3` opens it
/// to mend a row while the stand-in runs.
class OutsideConnection {
public:
    explicit OutsideConnection(const QString &folder)
    {
        const QByteArray path = QDir(folder).filePath(QStringLiteral("backend.sqlite3")).toUtf8();
        EXPECT_EQ(sqlite3_open(path.constData(), &_db), SQLITE_OK);
        sqlite3_busy_timeout(_db, 10000);
    }
    ~OutsideConnection() { sqlite3_close(_db); }
    OutsideConnection(const OutsideConnection &) = delete;
    OutsideConnection &operator=(const OutsideConnection &) = delete;

    void execute(const std::string &sql)
    {
        char *error = nullptr;
        EXPECT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

    /// The frames of the write-ahead log, and how many of them a checkpoint copied back: all of
    /// them only when no connection holds a read of an older state.
    std::pair<int, int> checkpoint()
    {
        int frames = -1;
        int copied = -1;
        EXPECT_EQ(sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_FULL, &frames, &copied),
            SQLITE_OK)
            << sqlite3_errmsg(_db);
        return { frames, copied };
    }

private:
    sqlite3 *_db = nullptr;
};

} // namespace backendtest
