#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace backend {

/// Copies the write-ahead log back into the database file on a thread of its own, with its own
/// connection, so that the request thread never waits for the checkpoint's disk syncs. A
/// passive checkpoint never blocks a writer; committed writes are safe in the log meanwhile.
class WalCheckpointer {
public:
    explicit WalCheckpointer(const QString &path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer &) = delete;
    WalCheckpointer &operator=(const WalCheckpointer &) = delete;

    /// Asks for a checkpoint soon; returns at once.
    void request();

private:
    void run(const QByteArray &file);

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace backend
