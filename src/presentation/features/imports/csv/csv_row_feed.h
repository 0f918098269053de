#pragma once

#include "core/utils/csv/csv_file_reader.h"

#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>

/// The rows of a picked file, read off the window's thread a batch at a time: the window waits
/// for none of the reading, and holds no more than the batch it sends. Opening reads the whole
/// file once, to count its rows and to refuse it before any is sent. Refusals come as
/// CsvFileRefused.
class CsvRowFeed {
public:
    /// Null when `stop` was set while the file was read.
    static QCoro::Task<std::shared_ptr<CsvRowFeed>> open(
        PlatformFile file, std::shared_ptr<std::atomic_bool> stop);

    [[nodiscard]] qint64 total() const { return _total; }
    [[nodiscard]] const QStringList &headers() const;
    /// Up to `count` more rows; none after the last.
    QCoro::Task<QList<CsvRawParser::FileRow>> next(qsizetype count);

private:
    CsvRowFeed(std::unique_ptr<CsvFileReader> reader, qint64 total);

    // Shared with the call on the worker thread, which may outlive a feed that is let go.
    std::shared_ptr<CsvFileReader> _reader;
    qint64 _total = 0;
};
