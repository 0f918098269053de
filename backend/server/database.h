#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class WalCheckpointer;

/// A failure of the database itself; the router answers it with 500.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The database was locked by another connection (an administrator's `sqlite3`, say) for longer
/// than the busy timeout; the router answers it with 503 and a time to try again after.
class DatabaseBusy : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// One prepared statement, reset and cleared of its bindings each time it is taken, and reset
/// again when the value goes: a statement left on a row would hold its read snapshot open after
/// the request, and the next write after another connection's would be refused as busy for
/// good. Values only ever reach SQL through the bind calls.
class Statement {
public:
    Statement(sqlite3 *db, sqlite3_stmt *statement)
        : _db(db)
        , _statement(statement)
    { }
    ~Statement();
    Statement(Statement &&other) noexcept
        : _db(other._db)
        , _statement(std::exchange(other._statement, nullptr))
    { }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement &operator=(Statement &&other) noexcept;

    Statement &bind(int index, std::int64_t value);
    Statement &bind(int index, const QString &value);
    Statement &bind(int index, const std::string &value);
    Statement &bindBlob(int index, const QByteArray &value);
    Statement &bindNull(int index);

    /// Runs to the next row; false when there is none.
    bool step();
    /// Runs a statement that yields no rows.
    void run();

    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] QByteArray bytes(int column) const;
    [[nodiscard]] QString text(int column) const { return QString::fromUtf8(bytes(column)); }
    [[nodiscard]] bool isNull(int column) const;

private:
    void check(int code) const;

    sqlite3 *_db;
    sqlite3_stmt *_statement;
};

/// The stand-in's one SQLite database: WAL, foreign keys on, created and migrated when opened.
class Database {
public:
    explicit Database(const QString &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    /// The cached statement for `sql`, reset for a new run.
    Statement prepare(const char *sql);
    void execute(const char *sql);
    [[nodiscard]] std::int64_t lastInsertId() const;
    /// Tells `watcher` the text of every statement taken from now on; an empty one stops it.
    void watchStatements(std::function<void(const char *sql)> watcher);
    [[nodiscard]] int changes() const;

    /// Runs `work` in one transaction: committed when it returns, rolled back when it throws.
    /// Throws DatabaseBusy when another connection held the write lock through every try.
    template <typename Work> auto transaction(Work &&work)
    {
        begin();
        return committed(std::forward<Work>(work));
    }

    /// Runs `work` in one transaction when the write lock is free now, without waiting for
    /// another connection's; false, with nothing run, when it is not.
    template <typename Work> bool transactionIfFree(Work &&work)
    {
        if (!beginIfFree())
            return false;
        committed(std::forward<Work>(work));
        return true;
    }

    /// Runs a statement that writes when the write lock is free now; false, with nothing
    /// written, when another connection holds it.
    bool runIfFree(Statement &statement);

    /// How long a write waits in all for a lock another connection holds.
    static std::chrono::milliseconds writeLockWait();

    /// The ends of every transaction: `beforeCommit` runs once its work is done and may still
    /// refuse it (a throw rolls it back as the work's own would); `ended` runs once it committed
    /// or rolled back.
    void watchTransactions(std::function<void()> beforeCommit, std::function<void()> ended);
    /// Runs `effect` once the transaction under way has committed, in the order given, and never
    /// when it rolls back; outside a transaction at once. What leaves the stand-in (a mail, a
    /// call to another service) goes so, after the write that caused it is kept.
    void afterCommit(std::function<void()> effect);
    /// Whether a transaction is under way.
    [[nodiscard]] bool inTransaction() const;

private:
    // BEGIN IMMEDIATE, tried again while another connection holds the lock.
    void begin();
    // BEGIN IMMEDIATE, given up at once while another connection holds the lock.
    bool beginIfFree();
    template <typename Work> auto committed(Work &&work)
    {
        if constexpr (std::is_void_v<decltype(work())>) {
            try {
                work();
                commit();
            } catch (...) {
                rollBack();
                throw;
            }
            finish();
        } else {
            auto result = [&] {
                try {
                    auto done = work();
                    commit();
                    return done;
                } catch (...) {
                    rollBack();
                    throw;
                }
            }();
            finish();
            return result;
        }
    }
    // The commit phase, then COMMIT.
    void commit();
    // ROLLBACK, the effects of the transaction dropped.
    void rollBack();
    // The end of a committed transaction: its effects go.
    void finish();
    void migrate();
    static int onCommit(void *checkpointer, sqlite3 *db, const char *name, int pages);

    sqlite3 *_db = nullptr;
    std::unique_ptr<WalCheckpointer> _checkpointer;
    std::unordered_map<std::string, sqlite3_stmt *> _statements;
    std::function<void(const char *sql)> _watcher;
    std::function<void()> _beforeCommit;
    std::function<void()> _ended;
    std::vector<std::function<void()>> _effects;
};

} // namespace backend
