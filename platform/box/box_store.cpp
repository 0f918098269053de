/*
 * Keeps JSON values in one SQLite table, each row found by its box and key. The store owns the
 * connection and hands out boxes that hold just a reference to it and their name, so a box must
 * not be used once the store is gone. Each box operation prepares a statement on the shared
 * handle, binds, steps and finalizes it on leaving the scope. SQLite's failures surface as
 * BoxError. The connection is opened without SQLite's own mutex, so callers must keep two threads
 * from using the store or its boxes at the same time.
 */
#include "box/box_store.h"

#include "box/sqlite_library.h"

#include <QDir>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace box {

namespace {

constexpr int kBusyTimeoutMs = 5000;

[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    // The text belongs to the connection's latest call, so this has to run before any other call
    // on it. The handle is null when SQLite could not allocate one.
    throw BoxError(std::string(what) + ": " + (db ? sqliteLibrary().errmsg(db) : "out of memory"));
}

void execute(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    if (sqliteLibrary().exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied and then freed before the throw; freeing
        // null does nothing.
        const std::string text = message ? message : "unknown failure";
        sqliteLibrary().free(message);
        throw BoxError(std::string(sql) + ": " + text);
    }
}

// One prepared statement; values are always bound, never written into the SQL.
class Statement {
public:
    Statement(sqlite3 *db, const char *sql)
        : _db(db)
    {
        // When this throws the destructor does not run, but nothing leaks: a failed prepare leaves
        // the statement null.
        if (sqliteLibrary().prepare(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
            fail(db, "prepare");
    }
    ~Statement() { sqliteLibrary().finalize(_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the buffer dies on
        // return. The length is in bytes, not characters, and parameter indexes start at 1.
        if (sqliteLibrary().bindText(
                _statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT)
            != SQLITE_OK)
            fail(_db, "bind");
        return *this;
    }

    Statement &bind(int index, const std::string &text)
    {
        if (sqliteLibrary().bindText(
                _statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT)
            != SQLITE_OK)
            fail(_db, "bind");
        return *this;
    }

    /// True while a row is available.
    bool step()
    {
        const int result = sqliteLibrary().step(_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            fail(_db, "step");
        return false;
    }

    [[nodiscard]] QByteArray column(int index) const
    {
        const auto *data = static_cast<const char *>(sqliteLibrary().columnBlob(_statement, index));
        // Copies the bytes, since SQLite's pointer is good only until the next step or the
        // finalize.
        return QByteArray(data, sqliteLibrary().columnBytes(_statement, index));
    }

    [[nodiscard]] qint64 integer(int index) const
    {
        return sqliteLibrary().columnInt64(_statement, index);
    }

private:
    sqlite3 *_db;
    sqlite3_stmt *_statement = nullptr;
};

} // namespace

Box::Box(BoxStore &store, QString name)
    : _store(store)
    , _name(std::move(name))
{ }

std::optional<nlohmann::ordered_json> Box::get(const QString &key) const
{
    Statement select(_store.handle(), "SELECT value FROM entries WHERE box = ?1 AND key = ?2");
    select.bind(1, _name).bind(2, key);
    if (!select.step())
        return std::nullopt;
    const QByteArray text = select.column(0);
    // With exceptions turned off, bad JSON comes back as a discarded value and is reported as a
    // BoxError. A missing key gives nullopt instead, and a stored JSON null is returned as a
    // value.
    auto value = nlohmann::ordered_json::parse(text.cbegin(), text.cend(), nullptr, false);
    if (value.is_discarded())
        throw BoxError("unreadable value in box " + _name.toStdString());
    return value;
}

bool Box::contains(const QString &key) const
{
    Statement select(_store.handle(), "SELECT 1 FROM entries WHERE box = ?1 AND key = ?2");
    select.bind(1, _name).bind(2, key);
    return select.step();
}

QStringList Box::keys() const
{
    // The order is that of the keys' bytes, so "Z" comes before "a".
    Statement select(_store.handle(), "SELECT key FROM entries WHERE box = ?1 ORDER BY key");
    select.bind(1, _name);
    QStringList result;
    while (select.step())
        result.append(QString::fromUtf8(select.column(0)));
    return result;
}

qsizetype Box::size() const
{
    Statement count(_store.handle(), "SELECT count(*) FROM entries WHERE box = ?1");
    count.bind(1, _name);
    // An aggregate without GROUP BY yields exactly one row, 0 for an empty box, so the result
    // needs no test.
    count.step();
    return count.integer(0);
}

void Box::put(const QString &key, const nlohmann::ordered_json &value)
{
    // Putting the same key twice leaves one row with the later value; `excluded` is the row that
    // the insert tried to add.
    Statement upsert(_store.handle(),
        "INSERT INTO entries (box, key, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (box, key) DO UPDATE SET value = excluded.value");
    upsert.bind(1, _name).bind(2, key).bind(3, value.dump());
    upsert.step();
}

void Box::remove(const QString &key)
{
    // Removing an absent key matches no row and is no error.
    Statement erase(_store.handle(), "DELETE FROM entries WHERE box = ?1 AND key = ?2");
    erase.bind(1, _name).bind(2, key);
    erase.step();
}

void Box::clear()
{
    Statement erase(_store.handle(), "DELETE FROM entries WHERE box = ?1");
    erase.bind(1, _name);
    erase.step();
}

BoxStore::BoxStore(const QString &folder)
    : _filePath(QDir(folder).filePath(QString::fromLatin1(kFileName)))
{
    // SQLite creates the file but not its folder; mkpath also succeeds when the folder already
    // exists.
    if (!QDir().mkpath(folder))
        throw BoxError("cannot create the folder " + folder.toStdString());
    if (sqliteLibrary().open(_filePath.toUtf8().constData(), &_db,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        // A failed open usually still gives a handle, which carries the reason and must be closed,
        // so the text is copied first.
        const std::string text = _db ? sqliteLibrary().errmsg(_db) : "out of memory";
        sqliteLibrary().close(_db);
        throw BoxError("cannot open " + _filePath.toStdString() + ": " + text);
    }
    try {
        // Set first, so that the statements below already wait for another connection's lock
        // instead of failing at once.
        sqliteLibrary().busyTimeout(_db, kBusyTimeoutMs);
        execute(_db, "PRAGMA journal_mode = WAL");
        // FULL syncs the log at every commit; with NORMAL, a power cut could lose the latest ones
        // in this journal mode.
        execute(_db, "PRAGMA synchronous = FULL");
        execute(_db,
            "CREATE TABLE IF NOT EXISTS entries (box TEXT NOT NULL, key TEXT NOT NULL, "
            "value TEXT NOT NULL, PRIMARY KEY (box, key)) WITHOUT ROWID");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        sqliteLibrary().close(_db);
        throw;
    }
}

BoxStore::~BoxStore()
{
    _boxes.clear();
    sqliteLibrary().close(_db);
}

Box &BoxStore::box(const QString &name)
{
    // A new name gets an empty slot, filled below. The box sits behind a pointer, so references
    // handed out stay valid as the map grows.
    auto &slot = _boxes[name];
    if (!slot)
        slot.reset(new Box(*this, name));
    return *slot;
}

} // namespace box
