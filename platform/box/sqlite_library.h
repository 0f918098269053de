#pragma once

#include <sqlite3.h>

namespace box {

/// The SQLite functions the store calls. The system's library is opened the first time they are
/// asked for, so that a program that opens no store never loads it.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open;
    decltype(&sqlite3_close) close;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_busy_timeout) busyTimeout;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_free) free;
    decltype(&sqlite3_prepare_v2) prepare;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_bind_text) bindText;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_column_blob) columnBlob;
    decltype(&sqlite3_column_bytes) columnBytes;
    decltype(&sqlite3_column_int64) columnInt64;
};

/// The functions, the library loaded on the first call and kept; throws `BoxError` (with the
/// loader's reason) when the library or one of its functions cannot be found, on every call.
const SqliteLibrary &sqliteLibrary();

} // namespace box
