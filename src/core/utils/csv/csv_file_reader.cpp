/*
 * Reads a CSV file in batches from disk or from memory. The constructor chooses the source, checks
 * its size, opens the table stream and copies its headers; next() then pulls records and lets
 * CsvRawParser::rowOf() pair them with those headers. Both places that use the stream turn
 * csvreader::Unreadable into CsvFileRefused, so callers handle one type for a refused file.
 */
#include "core/utils/csv/csv_file_reader.h"

#include "csv_reader/csv_reader.h"

#include <fstream>

namespace {

CsvFileRefusal csvFileRefusalOf(const csvreader::Unreadable &unreadable)
{
    switch (unreadable.reason()) {
    case csvreader::Refusal::NotText:
        return { CsvFileRefusal::Kind::NotText, unreadable.row(), {} };
    case csvreader::Refusal::OtherEncoding:
        return { CsvFileRefusal::Kind::OtherEncoding, 0,
            QString::fromStdString(unreadable.detail()) };
    case csvreader::Refusal::UnclosedQuote:
        break;
    }
    return { CsvFileRefusal::Kind::UnclosedQuote, unreadable.row(), {} };
}

} // namespace

CsvFileRefused::CsvFileRefused(CsvFileRefusal refusal)
    : std::runtime_error("The CSV file cannot be imported")
    , _refusal(std::move(refusal))
{ }

// The order of the members matters: `stream` comes last and is therefore destroyed first, while
// the file or bytes its reader refers to still exist.
struct CsvFileReader::Source {
    std::ifstream file;
    QByteArray bytes;
    std::unique_ptr<csvreader::TableStream> stream;
};

CsvFileReader::CsvFileReader(const PlatformFile &file)
    : _source(std::make_unique<Source>())
{
    csvreader::Source read;
    // A path wins over bytes; an empty path counts as none.
    if (file.path && !file.path->isEmpty()) {
        _source->file.open(file.path->toStdString(), std::ios::binary);
        if (!_source->file)
            throw CsvFileRefused({ CsvFileRefusal::Kind::CannotOpen, 0, file.name });
        // The size is measured on the open file, not taken from `file.size`, and the position is
        // then reset for reading. Exactly 32 MiB still passes.
        _source->file.seekg(0, std::ios::end);
        const auto size = qint64(_source->file.tellg());
        _source->file.seekg(0);
        if (size > kLargestFile)
            throw CsvFileRefused({ CsvFileRefusal::Kind::TooLarge, 0, {} });
        // gcount() reports what was really read, so the last block may be short and the end gives
        // 0.
        read = [file = &_source->file](char *buffer, std::size_t size) {
            file->read(buffer, std::streamsize(size));
            return std::size_t(file->gcount());
        };
    } else if (file.bytes) {
        if (file.bytes->size() > kLargestFile)
            throw CsvFileRefused({ CsvFileRefusal::Kind::TooLarge, 0, {} });
        // Kept in the member because the reader receives a view, which must not depend on the
        // caller's PlatformFile.
        _source->bytes = *file.bytes;
        read = csvreader::memorySource(
            std::string_view(_source->bytes.constData(), std::size_t(_source->bytes.size())));
    } else {
        throw CsvFileRefused({ CsvFileRefusal::Kind::NoData, 0, {} });
    }
    try {
        _source->stream = std::make_unique<csvreader::TableStream>(std::move(read));
    } catch (const csvreader::Unreadable &unreadable) {
        throw CsvFileRefused(csvFileRefusalOf(unreadable));
    }
    for (const std::string &header : _source->stream->headers())
        _headers.append(QString::fromStdString(header));
}

// Defaulted here because the unique_ptr needs the complete Source to delete it.
CsvFileReader::~CsvFileReader() = default;

QList<CsvRawParser::FileRow> CsvFileReader::next(qsizetype count)
{
    QList<CsvRawParser::FileRow> rows;
    csvreader::Record record;
    try {
        // The count is tested first, so a full batch does not take a record that the following
        // call would then miss.
        while (rows.size() < count && _source->stream->next(record))
            rows.append(CsvRawParser::rowOf(_headers, record));
    } catch (const csvreader::Unreadable &unreadable) {
        throw CsvFileRefused(csvFileRefusalOf(unreadable));
    }
    return rows;
}
