#include "backend/server/database.h"
#include "support/temporary_data_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace writeaheadlogtest {

// Writes that follow one another without a pause, as a seeding or a busy day sends them, keep
// the write-ahead log to a bounded size: it is copied back into the database and started again
// rather than growing with every write.
TEST(WriteAheadLog, StaysBoundedUnderWritesThatNeverPause)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = QDir(folder.path()).filePath(u"backend.sqlite3"_s);
    backend::Database db(path);
    db.execute("CREATE TABLE filler (id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
    const QByteArray row(16 * 1024, 'x');
    qint64 largest = 0;
    for (int i = 0; i < 24000; ++i) {
        db.transaction(
            [&] { db.prepare("INSERT INTO filler (data) VALUES (?)").bindBlob(1, row).run(); });
        if (i % 100 == 0)
            largest = std::max(largest, QFileInfo(path + u"-wal"_s).size());
    }
    // About 390 MB went through the log; the log itself stays near the 64 MB from which it is
    // copied back at once (more while the copier on its own thread holds the copy).
    EXPECT_LT(largest, 200 * 1024 * 1024);
}

} // namespace writeaheadlogtest
