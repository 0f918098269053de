/*
 * Supplies the table of SQLite functions through which the store makes its calls. A build macro
 * decides whether they are resolved by name from a library loaded at run time or taken from the
 * one linked in. Either way the table is built once, on first use, and the outcome, good or bad,
 * is kept for the rest of the run.
 */
#include "box/sqlite_library.h"

#include "box/box_store.h"

#include <QLibrary>

#include <optional>
#include <string>

namespace box {

namespace {

#ifdef TORVANEL_SQLITE_LIBRARY

// The library under the name the build found it by; loaded once for the run and never unloaded,
// since an open store's handle lives in it. `failure` says why nothing could be loaded.
std::optional<SqliteLibrary> loadLibrary(std::string &failure)
{
    auto *library = new QLibrary(QStringLiteral(TORVANEL_SQLITE_LIBRARY));
    if (!library->load()) {
        failure = "cannot load SQLite: " + library->errorString().toStdString();
        return std::nullopt;
    }
    bool complete = true;
    // The pointer type is deduced from the field, so each cast matches its declaration. Only the
    // first missing name is reported: without open and step, the failure names sqlite3_open_v2.
    const auto resolve = [&]<typename Function>(Function &function, const char *name) {
        function = reinterpret_cast<Function>(library->resolve(name));
        if (!function && complete) {
            complete = false;
            failure = std::string("SQLite has no ") + name;
        }
    };
    SqliteLibrary functions {};
    resolve(functions.open, "sqlite3_open_v2");
    resolve(functions.close, "sqlite3_close");
    resolve(functions.errmsg, "sqlite3_errmsg");
    resolve(functions.busyTimeout, "sqlite3_busy_timeout");
    resolve(functions.exec, "sqlite3_exec");
    resolve(functions.free, "sqlite3_free");
    resolve(functions.prepare, "sqlite3_prepare_v2");
    resolve(functions.finalize, "sqlite3_finalize");
    resolve(functions.bindText, "sqlite3_bind_text");
    resolve(functions.step, "sqlite3_step");
    resolve(functions.columnBlob, "sqlite3_column_blob");
    resolve(functions.columnBytes, "sqlite3_column_bytes");
    resolve(functions.columnInt64, "sqlite3_column_int64");
    if (!complete)
        return std::nullopt;
    return functions;
}

#else

// Linked with the program.
std::optional<SqliteLibrary> loadLibrary(std::string &)
{
    // Filled by position, so the order must follow the fields of SqliteLibrary.
    return SqliteLibrary { &sqlite3_open_v2, &sqlite3_close, &sqlite3_errmsg, &sqlite3_busy_timeout,
        &sqlite3_exec, &sqlite3_free, &sqlite3_prepare_v2, &sqlite3_finalize, &sqlite3_bind_text,
        &sqlite3_step, &sqlite3_column_blob, &sqlite3_column_bytes, &sqlite3_column_int64 };
}

#endif

struct Loaded {
    // Must stay above `functions`: members are initialised in declaration order, and loadLibrary
    // writes into this string while the next one is initialised.
    std::string failure;
    std::optional<SqliteLibrary> functions = loadLibrary(failure);
};

} // namespace

const SqliteLibrary &sqliteLibrary()
{
    // Initialised once, even when threads race to the first call. A failed load is not retried;
    // later calls throw the same text.
    static const Loaded loaded;
    if (!loaded.functions)
        throw BoxError(loaded.failure);
    return *loaded.functions;
}

} // namespace box
