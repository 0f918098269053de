#include "backend/server/wal_checkpointer.h"

#include <sqlite3.h>

#include <chrono>

namespace backend {

WalCheckpointer::WalCheckpointer(const QString &path)
    : _thread([this, file = path.toUtf8()] { run(file); })
{ }

WalCheckpointer::~WalCheckpointer()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void WalCheckpointer::request()
{
    {
        std::lock_guard lock(_mutex);
        _requested = true;
    }
    _wake.notify_one();
}

void WalCheckpointer::run(const QByteArray &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        // Without its own connection the log is still copied back when the database closes.
        sqlite3_close(db);
        return;
    }
    // The outside's locks are waited for as the requests' connection waits for them.
    sqlite3_busy_timeout(db, 2000);
    // A connection finds the log only once it has read the database.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // A quiet log is still checkpointed now and then, so that it does not stay large.
        _wake.wait_for(lock, std::chrono::seconds(5), [this] { return _requested || _stopping; });
        if (_stopping)
            break;
        _requested = false;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

} // namespace backend
