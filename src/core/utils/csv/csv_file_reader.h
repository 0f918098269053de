#pragma once

#include "core/utils/csv/csv_raw_parser.h"
#include "core/utils/csv/platform_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

/// Why a picked file is not imported.
struct CsvFileRefusal {
    enum class Kind {
        /// Neither a path nor bytes came with it.
        NoData,
        /// Larger than CsvFileReader::kLargestFile.
        TooLarge,
        /// Its path cannot be opened.
        CannotOpen,
        /// Bytes that are no text: a workbook or a picture under a .csv name.
        NotText,
        /// Text of an encoding other than UTF-8, UTF-16 and Windows-1252 (`detail` names it).
        OtherEncoding,
        /// A quoted cell that begins on `row` and is never closed.
        UnclosedQuote,
    };
    Kind kind = Kind::NoData;
    qint64 row = 0;
    QString detail;
    bool operator==(const CsvFileRefusal &) const = default;
};

class CsvFileRefused : public std::runtime_error {
public:
    explicit CsvFileRefused(CsvFileRefusal refusal);
    [[nodiscard]] const CsvFileRefusal &refusal() const { return _refusal; }

private:
    CsvFileRefusal _refusal;
};

/// A picked file read a part at a time through the shared CSV reader (`csvreader::TableStream`),
/// from its path on disk when it has one, else from the bytes it came with, so that what it
/// holds in memory is the rows taken next and not the file. It uses no Qt object: a worker
/// thread may read it, one call at a time. Throws CsvFileRefused.
class CsvFileReader {
public:
    /// What the import reads: a shop's list of tens of thousands of clients fits many times.
    static constexpr qint64 kLargestFile = 32 * 1024 * 1024;

    explicit CsvFileReader(const PlatformFile &file);
    ~CsvFileReader();
    CsvFileReader(const CsvFileReader &) = delete;
    CsvFileReader &operator=(const CsvFileReader &) = delete;

    [[nodiscard]] const QStringList &headers() const { return _headers; }
    /// Up to `count` more data rows; fewer at the end of the file, none after it.
    [[nodiscard]] QList<CsvRawParser::FileRow> next(qsizetype count);

private:
    struct Source;
    std::unique_ptr<Source> _source;
    QStringList _headers;
};
