/*
 * Counts a picked file's rows on a worker thread, then hands them out in batches that are also
 * read there. A refusal thrown on the worker is caught, carried back as a value in Outcome and
 * thrown again once the awaiting coroutine resumes. The feed is made only after a full count, so
 * its total is known before the first batch. Nothing here locks the reader, so await one batch
 * before asking for the next.
 */
#include "presentation/features/imports/csv/csv_row_feed.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <optional>
#include <variant>

namespace {

// What a worker gives back: QtConcurrent hands on no exception but QException's.
template <typename T> using Outcome = std::variant<T, CsvFileRefusal>;

struct Counted {
    std::unique_ptr<CsvFileReader> reader;
    qint64 total = 0;
    bool stopped = false;
};

constexpr qsizetype kCountedAtOnce = 1000;

Outcome<std::shared_ptr<Counted>> countRows(
    PlatformFile file, std::shared_ptr<std::atomic_bool> stop)
{
    try {
        auto counted = std::make_shared<Counted>();
        {
            CsvFileReader counting(file);
            while (true) {
                // Looked at once per batch, so after a stop at most the batch in hand, up to 1000
                // rows, is still read.
                if (*stop) {
                    counted->stopped = true;
                    return counted;
                }
                const qsizetype read = counting.next(kCountedAtOnce).size();
                counted->total += read;
                // A short batch marks the end: 2500 rows come as 1000, 1000 and 500, while exactly
                // 2000 take a third, empty read.
                if (read < kCountedAtOnce)
                    break;
            }
        }
        // The counting reader has run to its end, so the rows are served by a second one.
        counted->reader = std::make_unique<CsvFileReader>(file);
        return counted;
    } catch (const CsvFileRefused &refused) {
        return refused.refusal();
    }
}

} // namespace

CsvRowFeed::CsvRowFeed(std::unique_ptr<CsvFileReader> reader, qint64 total)
    : _reader(std::move(reader))
    , _total(total)
{ }

QCoro::Task<std::shared_ptr<CsvRowFeed>> CsvRowFeed::open(
    PlatformFile file, std::shared_ptr<std::atomic_bool> stop)
{
    QFuture<Outcome<std::shared_ptr<Counted>>> counting
        = QtConcurrent::run(countRows, std::move(file), std::move(stop));
    Outcome<std::shared_ptr<Counted>> outcome = co_await counting;
    if (const auto *refusal = std::get_if<CsvFileRefusal>(&outcome))
        throw CsvFileRefused(*refusal);
    const std::shared_ptr<Counted> counted = std::get<std::shared_ptr<Counted>>(outcome);
    // A stopped count never got its second reader, so no feed can be made from it.
    if (counted->stopped)
        co_return std::shared_ptr<CsvRowFeed> {};
    co_return std::shared_ptr<CsvRowFeed>(
        new CsvRowFeed(std::move(counted->reader), counted->total));
}

const QStringList &CsvRowFeed::headers() const
{
    return _reader->headers();
}

QCoro::Task<QList<CsvRawParser::FileRow>> CsvRowFeed::next(qsizetype count)
{
    const std::shared_ptr<CsvFileReader> reader = _reader;
    QFuture<Outcome<QList<CsvRawParser::FileRow>>> reading
        = QtConcurrent::run([reader, count]() -> Outcome<QList<CsvRawParser::FileRow>> {
              try {
                  return reader->next(count);
              } catch (const CsvFileRefused &refused) {
                  return refused.refusal();
              }
          });
    Outcome<QList<CsvRawParser::FileRow>> outcome = co_await reading;
    if (const auto *refusal = std::get_if<CsvFileRefusal>(&outcome))
        throw CsvFileRefused(*refusal);
    co_return std::get<QList<CsvRawParser::FileRow>>(std::move(outcome));
}
