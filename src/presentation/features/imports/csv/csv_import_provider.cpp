/*
 * Runs one CSV import as a chain of states: a step copies the current state, changes the copy and
 * hands it to setState. A file passes through setFile, previewFile and importFile in that order,
 * and importFile sends its rows as a single request, in batches or as the file itself. Three
 * members are shared between the calls: `_cancel` marks the running import, `_wire` belongs to its
 * requests and `_stop` to the reading of the file. A method that resumes after a co_await has to
 * ask whether it may still write, and to read the state afresh.
 */
#include "presentation/features/imports/csv/csv_import_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/utils/csv/csv_raw_parser.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/clients/csv_import_datasource.h"
#include "data/datasources/clients/csv_import_datasource_provider.h"
#include "presentation/features/imports/csv/csv_row_feed.h"

#include "http/failure.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// An exception_ptr can only be looked into by rethrowing it, so `failure` must not be null. A
// failure of another type or kind answers false.
bool isImportCancellation(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &error) {
        return error.kind() == http::FailureKind::Cancelled;
    } catch (...) {
        return false;
    }
}

// A column listed twice keeps its last entry, as insert replaces the earlier one. A column without
// a key stays in the lookup with an empty optional.
QMap<QString, std::optional<QString>> lookupOf(const CsvMapping &mapping)
{
    QMap<QString, std::optional<QString>> lookup;
    for (const CsvMappingEntry &entry : mapping)
        lookup.insert(entry.column, entry.key);
    return lookup;
}

QString lowerValue(CsvType type)
{
    return csvtype::value(type).toLower();
}

} // namespace

// A source that is blank after trimming is passed over for the next one. With the fallback "Import
// failed", a body message " Bad header " gives "Bad header", and an answer of status 500 without a
// message gives "Import failed (HTTP 500)".
QString formatCsvImportError(const std::exception_ptr &failure, const QString &fallback)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &error) {
        if (const auto &response = error.response()) {
            const auto &body = response->data;
            if (body.is_object() && body.contains("message") && !body.at("message").is_null()) {
                const QString message = jsonio::textForm(body.at("message")).trimmed();
                if (!message.isEmpty())
                    return message;
            }
            if (response->statusCode > 0)
                return fallback + u" (HTTP "_s + QString::number(response->statusCode) + u')';
        }
        if (const QString own = error.message().trimmed(); !own.isEmpty())
            return own;
        return fallback;
    } catch (const AppException &error) {
        const QString text = error.message().trimmed();
        return text.isEmpty() ? fallback : text;
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what()).trimmed();
        return text.isEmpty() ? fallback : text;
    } catch (...) {
        return fallback;
    }
}

// Keeps the choice at once, then asks for a preview read as that type. Choosing the same type
// again returns early, so edits to the mapping survive it; a real change replaces the mapping with
// the new suggestion once the preview arrives.
QCoro::Task<> CsvImportNotifier::setType(CsvType type)
{
    if (state().selectedType == type)
        co_return;
    CsvImportState next = state();
    next.selectedType = type;
    setState(next);
    if (!next.selectedFile || !next.preview)
        co_return;
    const auto source = read(csvImportDatasourceProvider);
    try {
        auto previewing = source->previewCsv(*next.selectedFile, lowerValue(type));
        const CsvPreviewResult preview = co_await std::move(previewing);
        if (!mounted())
            co_return;
        // Read again instead of reusing `next`, or whatever was set during the wait would be
        // undone.
        CsvImportState after = state();
        after.preview = preview;
        after.mapping = preview.suggestedMapping;
        setState(after);
    } catch (...) {
        // The type stays chosen; the preview of the earlier type stays shown.
        logIgnoredFailure(u"[CsvImport] preview for the chosen type"_s, std::current_exception());
    }
}

void CsvImportNotifier::setFile(PlatformFile file)
{
    CsvImportState next = state();
    next.selectedFile = std::move(file);
    next.preview.reset();
    next.result.reset();
    next.error.reset();
    next.refusal.reset();
    setState(next);
}

QCoro::Task<> CsvImportNotifier::previewFile()
{
    CsvImportState start = state();
    if (!start.selectedFile) {
        start.error = u"No file selected"_s;
        setState(start);
        co_return;
    }
    start.isLoading = true;
    start.error.reset();
    start.refusal.reset();
    setState(start);
    const auto source = read(csvImportDatasourceProvider);
    try {
        // What cannot be read is refused here, in the user's words, before it is sent.
        auto reading = openFeed();
        // The feed is only a test here and is dropped; importFile opens its own. Null means that
        // the reading was stopped, which during a preview is the work of `reset`: the empty state
        // is already in place, so nothing is written.
        const std::shared_ptr<CsvRowFeed> readable = co_await std::move(reading);
        if (!readable || !mounted())
            co_return;
        auto previewing = source->previewCsv(*start.selectedFile, std::nullopt);
        const CsvPreviewResult preview = co_await std::move(previewing);
        if (!mounted())
            co_return;
        CsvType type = csvtype::fromString(preview.type);
        // importFile refuses an unknown type, so a kind that fromString cannot place becomes
        // clients, which the user can still change.
        if (type == CsvType::unknown)
            type = CsvType::clients;
        CsvImportState next = state();
        next.isLoading = false;
        next.preview = preview;
        next.selectedType = type;
        next.mapping = preview.suggestedMapping;
        setState(next);
    } catch (const CsvFileRefused &refused) {
        if (!mounted())
            co_return;
        CsvImportState failed = state();
        failed.isLoading = false;
        failed.refusal = refused.refusal();
        setState(failed);
        co_return;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!mounted())
            co_return;
        CsvImportState failed = state();
        failed.isLoading = false;
        failed.error = formatCsvImportError(failure, u"Failed to parse CSV"_s);
        setState(failed);
        co_return;
    }
    // Comes after setState, because loadTemplates takes the type from the state.
    auto loading = loadTemplates();
    co_await std::move(loading);
}

// Kept: no reads(...): the wizard's state is the user's file and choices; the saved mappings are
// written by this wizard alone, which reads them again after it saves one.
QCoro::Task<> CsvImportNotifier::loadTemplates()
{
    const auto source = read(csvImportDatasourceProvider);
    try {
        auto listing = source->listMappings(lowerValue(state().selectedType));
        const QList<ImportMapping> templates = co_await std::move(listing);
        if (!mounted())
            co_return;
        CsvImportState next = state();
        next.templates = templates;
        setState(next);
    } catch (...) {
        // The templates are a help: without them the list stays as it was.
        logIgnoredFailure(u"[CsvImport] templates"_s, std::current_exception());
    }
}

void CsvImportNotifier::setColumnMapping(const QString &column, std::optional<QString> key)
{
    CsvImportState next = state();
    next.mapping = csvmapping::with(next.mapping, column, std::move(key));
    setState(next);
}

void CsvImportNotifier::setDedupeStrategy(const QString &strategy)
{
    CsvImportState next = state();
    next.dedupeStrategy = strategy;
    setState(next);
}

void CsvImportNotifier::applyTemplate(const ImportMapping &mapping)
{
    CsvImportState next = state();
    next.mapping = mapping.mapping;
    if (mapping.dedupeStrategy)
        next.dedupeStrategy = *mapping.dedupeStrategy;
    setState(next);
}

QCoro::Task<> CsvImportNotifier::saveTemplate(QString name)
{
    const CsvImportState now = state();
    const auto source = read(csvImportDatasourceProvider);
    auto saving
        = source->saveMapping(lowerValue(now.selectedType), name, now.mapping, now.dedupeStrategy);
    co_await std::move(saving);
    if (!mounted())
        co_return;
    auto loading = loadTemplates();
    co_await std::move(loading);
}

// False once the notifier is unmounted, once `reset` has emptied `_cancel`, or once a later
// importFile has put its own token there. A late answer is thereby kept out of a state that no
// longer belongs to it.
bool CsvImportNotifier::ownsImport(const http::CancelToken &cancel) const
{
    return mounted() && _cancel && *_cancel == cancel;
}

// Needs a chosen file, as the optional is dereferenced unchecked. Every reading gets a new flag,
// so a stop raised for an earlier one does not end this one.
QCoro::Task<std::shared_ptr<CsvRowFeed>> CsvImportNotifier::openFeed()
{
    _stop = std::make_shared<std::atomic_bool>(false);
    auto opening = CsvRowFeed::open(*state().selectedFile, _stop);
    std::shared_ptr<CsvRowFeed> feed = co_await std::move(opening);
    co_return feed;
}

// Up to 300 rows go as one request, 301 go as batches of 200 and 101, and a file in which no row
// is counted is uploaded as it is. Whichever way is taken, the outcome is written only while
// ownsImport still holds.
QCoro::Task<> CsvImportNotifier::importFile()
{
    CsvImportState start = state();
    if (!start.selectedFile || start.selectedType == CsvType::unknown) {
        start.error = start.selectedFile ? u"Please select import type"_s : u"No file selected"_s;
        setState(start);
        co_return;
    }
    start.isLoading = true;
    start.isImporting = true;
    start.error.reset();
    start.refusal.reset();
    start.result.reset();
    start.unfitRows.clear();
    start.importProcessedRows = 0;
    start.importTotalRows = 0;
    start.importWasCancelled = false;
    setState(start);
    // The members get copies that share their state with these locals: cancelling `_cancel` shows
    // in `cancel`. The locals stay usable after `reset` has emptied the members.
    const http::CancelToken cancel;
    const http::CancelToken wire;
    _cancel = cancel;
    _wire = wire;
    // Asks for ownership first, so that an import already let go does not clear the tokens of its
    // successor.
    const auto forget = [this, cancel] {
        if (ownsImport(cancel)) {
            _cancel.reset();
            _wire.reset();
        }
    };
    try {
        auto opening = openFeed();
        const std::shared_ptr<CsvRowFeed> feed = co_await std::move(opening);
        if (!ownsImport(cancel))
            co_return;
        if (!feed || cancel.isCancelled()) {
            CsvImportState stopped = state();
            stopped.isLoading = false;
            stopped.isImporting = false;
            stopped.importWasCancelled = true;
            stopped.importProcessedRows = 0;
            stopped.importTotalRows = 0;
            setState(stopped);
            forget();
            co_return;
        }
        const qint64 total = feed->total();
        CsvImportState counted = state();
        counted.importTotalRows = total;
        counted.importProcessedRows = 0;
        setState(counted);

        bool cancelled = false;
        CsvImportResult result;
        qint64 answered = 0;
        const QString importKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (total > kSingleRequestLimit) {
            auto batches = importInBatches(feed, total, cancel, wire, importKey);
            const BatchOutcome outcome = co_await std::move(batches);
            cancelled = outcome.cancelled;
            result = outcome.result;
            answered = outcome.answered;
        } else if (total > 0) {
            try {
                auto reading = feed->next(total);
                QList<CsvRawParser::FileRow> rows = co_await std::move(reading);
                auto sending
                    = sendRows(std::move(rows), 1, feed->headers().size(), wire, importKey);
                result = co_await std::move(sending);
                answered = total;
            } catch (const CsvFileRefused &) {
                throw;
            } catch (...) {
                if (!isImportCancellation(std::current_exception()))
                    throw;
                cancelled = true;
                result = {};
            }
        } else {
            auto uploading = importViaFileUpload();
            result = co_await std::move(uploading);
        }
        if (!ownsImport(cancel))
            co_return;
        // The user's Cancel does not cut off a request on its way, so the sending can return
        // normally after it and the token is asked once more. A single request of 120 rows then
        // ends as cancelled with 120 of 120 rows done.
        cancelled = cancelled || cancel.isCancelled();
        CsvImportState done = state();
        done.isLoading = false;
        done.isImporting = false;
        done.result = result;
        done.importWasCancelled = cancelled;
        done.importTotalRows = total;
        // For 450 rows cancelled during the second batch, that batch still lands and the outcome
        // reads 400 of 450. With nothing answered both counts are 0.
        done.importProcessedRows = cancelled ? answered : total;
        if (cancelled && answered == 0)
            done.importTotalRows = 0;
        setState(done);
    } catch (const CsvFileRefused &refused) {
        if (ownsImport(cancel)) {
            CsvImportState failed = state();
            failed.isLoading = false;
            failed.isImporting = false;
            failed.importProcessedRows = 0;
            failed.importTotalRows = 0;
            failed.refusal = refused.refusal();
            setState(failed);
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (ownsImport(cancel)) {
            // Starts from the current state, so when a later batch fails, the running result of
            // the batches before it stays beside the error.
            CsvImportState failed = state();
            failed.isLoading = false;
            failed.isImporting = false;
            if (isImportCancellation(failure)) {
                failed.importWasCancelled = true;
            } else {
                failed.importProcessedRows = 0;
                failed.importTotalRows = 0;
                failed.error = formatCsvImportError(failure, u"Import failed"_s);
            }
            setState(failed);
        }
    }
    forget();
}

// Both callers pass their `wire` as `cancel`, so the user's Cancel does not reach this request. If
// no row fits, no request is made and the result is empty.
QCoro::Task<CsvImportResult> CsvImportNotifier::sendRows(QList<CsvRawParser::FileRow> rows,
    qint64 firstRow, qsizetype columns, http::CancelToken cancel, QString importKey)
{
    QList<CsvRawParser::Row> fitting;
    QList<qint64> numbers;
    QList<CsvUnfitRow> unfit;
    for (CsvRawParser::FileRow &row : rows) {
        if (row.fit != CsvRawParser::Fit::Fits) {
            unfit.append({ row.row, row.fit, row.cellCount, columns });
            continue;
        }
        // `numbers` and `fitting` grow together and must stay in step: when the second of rows 1,
        // 2 and 3 does not fit, `numbers` holds 1 and 3.
        numbers.append(row.row);
        fitting.append(std::move(row.cells));
    }
    // Noted before the request, so the rows left out are listed even if it fails. The list is
    // added to, as earlier batches may have filled it.
    if (!unfit.isEmpty()) {
        CsvImportState noted = state();
        noted.unfitRows += unfit;
        setState(noted);
    }
    if (fitting.isEmpty())
        co_return CsvImportResult {};
    const CsvImportState now = state();
    const auto source = read(csvImportDatasourceProvider);
    auto sending = source->importFromJson(cancel,
        CsvRawParser::applyMapping(lookupOf(now.mapping), fitting), now.dedupeStrategy,
        now.selectedType,
        { firstRow, importKey, now.selectedFile ? now.selectedFile->name : QString(), numbers });
    const CsvImportResult result = co_await std::move(sending);
    co_return result;
}

// One request is on its way at a time. 450 rows go as 200, 200 and 50 with first rows 1, 201 and
// 401, and the empty read after them ends the loop. A failure other than a cancellation is thrown
// on to importFile, and `outcome` is lost with it.
QCoro::Task<CsvImportNotifier::BatchOutcome> CsvImportNotifier::importInBatches(
    std::shared_ptr<CsvRowFeed> feed, qint64 total, http::CancelToken cancel,
    http::CancelToken wire, QString importKey)
{
    BatchOutcome outcome;
    qint64 position = 0;
    while (true) {
        if (cancel.isCancelled()) {
            outcome.cancelled = true;
            co_return outcome;
        }
        auto reading = feed->next(kBatchSize);
        QList<CsvRawParser::FileRow> rows = co_await std::move(reading);
        if (rows.isEmpty() || !ownsImport(cancel))
            co_return outcome;
        // Taken before the rows are moved away. It includes the rows that do not fit, so positions
        // follow the file and not what was sent.
        const qsizetype count = rows.size();
        try {
            auto sending
                = sendRows(std::move(rows), position + 1, feed->headers().size(), wire, importKey);
            const CsvImportResult batch = co_await std::move(sending);
            outcome.result = mergeCsvImportResults(outcome.result, batch);
        } catch (...) {
            if (!isImportCancellation(std::current_exception()))
                throw;
            outcome.cancelled = true;
            co_return outcome;
        }
        if (!ownsImport(cancel))
            co_return outcome;
        position += count;
        outcome.answered = position;
        CsvImportState progressed = state();
        progressed.result = outcome.result;
        progressed.importProcessedRows = position;
        progressed.importTotalRows = total;
        setState(progressed);
    }
}

// Client data goes with the duplicate strategy and the mapping, quotes and projects with the
// mapping alone, and another type with neither. No token goes along, so the upload runs to its end
// and importFile then decides whether the answer still counts.
QCoro::Task<CsvImportResult> CsvImportNotifier::importViaFileUpload()
{
    const CsvImportState now = state();
    const auto source = read(csvImportDatasourceProvider);
    const PlatformFile file = *now.selectedFile;
    if (csvtype::isClientData(now.selectedType)) {
        auto uploading = source->importClients(file, now.dedupeStrategy, now.mapping);
        co_return co_await std::move(uploading);
    }
    if (now.selectedType == CsvType::quotes) {
        auto uploading = source->importQuotes(file, now.mapping);
        co_return co_await std::move(uploading);
    }
    if (now.selectedType == CsvType::projects) {
        auto uploading = source->importProjects(file, now.mapping);
        co_return co_await std::move(uploading);
    }
    auto uploading = source->autoImport(file);
    co_return co_await std::move(uploading);
}

QCoro::Task<QByteArray> CsvImportNotifier::downloadTemplate(CsvType type)
{
    const auto source = read(csvImportDatasourceProvider);
    auto fetching = source->downloadTemplate(lowerValue(type));
    const QByteArray bytes = co_await std::move(fetching);
    co_return bytes;
}

// Only raises the signals: the state changes when importFile resumes and writes the cancelled
// outcome.
void CsvImportNotifier::cancelImport()
{
    // The request on its way is left to land: the backend stores its rows whether or not
    // their answer is read, and the result counts what it stored.
    if (_cancel)
        _cancel->cancel(u"Import cancelled by user"_s);
    // A preview reads under `_stop` too, but without `_cancel`, so a Cancel outside an import does
    // not end its reading.
    if (_stop && _cancel)
        *_stop = true;
}

// The tokens are emptied before the state is, so an import that resumes later finds ownsImport
// false and leaves the new state alone.
void CsvImportNotifier::reset()
{
    if (_stop)
        *_stop = true;
    if (_cancel) {
        _cancel->cancel(u"Import cancelled by user"_s);
        // Set and emptied together with `_cancel`, so it needs no check of its own.
        _wire->cancel(u"Import cancelled by user"_s);
        _cancel.reset();
        _wire.reset();
    }
    setState({});
}
