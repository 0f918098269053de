#pragma once

#include "core/utils/csv/csv_file_reader.h"
#include "core/utils/csv/platform_file.h"
#include "data/models/clients/csv_import_models.h"

#include "http/cancel_token.h"
#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>

class CsvRowFeed;

/// A row the import did not send: its cells do not fit the header's columns.
struct CsvUnfitRow {
    qint64 row = 0;
    CsvRawParser::Fit fit = CsvRawParser::Fit::Fits;
    qsizetype cells = 0;
    qsizetype columns = 0;
    bool operator==(const CsvUnfitRow &) const = default;
};

/// One CSV import from the file's choice to its result.
struct CsvImportState {
    /// A preview or an import runs.
    bool isLoading = false;
    bool isImporting = false;
    std::optional<CsvPreviewResult> preview;
    /// The last import's outcome; during a batched import the running total.
    std::optional<CsvImportResult> result;
    std::optional<QString> error;
    /// Why the chosen file cannot be read, shown as the error is.
    std::optional<CsvFileRefusal> refusal;
    /// The rows of the last import left out for their cells.
    QList<CsvUnfitRow> unfitRows;
    CsvType selectedType = CsvType::unknown;
    std::optional<PlatformFile> selectedFile;
    CsvMapping mapping;
    /// "skip", "merge" or "overwrite".
    QString dedupeStrategy = QStringLiteral("merge");
    QList<ImportMapping> templates;
    qint64 importProcessedRows = 0;
    qint64 importTotalRows = 0;
    bool importWasCancelled = false;
};

/// Drives the CSV import: the backend's preview of the chosen file, the user's mapping and
/// duplicate strategy, and the import of the rows read and mapped here, off the window's thread
/// (CsvRowFeed), sent in batches of 200 when there are more than 300, with the counts after each
/// batch and a cancel that stops the reading or the request in flight. A file that cannot be
/// read is refused before its preview and before any row is sent (`refusal`); a row whose cells
/// do not fit the header is not sent (`unfitRows`). No failure reaches the caller but a
/// template's save; each lands in `error` as the text to show.
class CsvImportNotifier final : public state::Notifier<CsvImportState> {
public:
    static constexpr qsizetype kSingleRequestLimit = 300;
    static constexpr qsizetype kBatchSize = 200;

    CsvImportState build() override { return {}; }

    QCoro::Task<> setType(CsvType type);
    void setFile(PlatformFile file);
    QCoro::Task<> previewFile();
    QCoro::Task<> loadTemplates();
    void setColumnMapping(const QString &column, std::optional<QString> key);
    void setDedupeStrategy(const QString &strategy);
    void applyTemplate(const ImportMapping &mapping);
    /// Saves the current mapping under `name` for the selected type; a failure is thrown.
    QCoro::Task<> saveTemplate(QString name);
    QCoro::Task<> importFile();
    /// The template of the type: its headers and an example row, as a CSV file.
    QCoro::Task<QByteArray> downloadTemplate(CsvType type);
    void cancelImport();
    void reset();

private:
    struct BatchOutcome {
        bool cancelled = false;
        CsvImportResult result;
        // The rows of the batches the backend answered.
        qint64 answered = 0;
    };
    /// Sends the feed's rows a batch at a time through `wire` until the end or until `cancel`.
    QCoro::Task<BatchOutcome> importInBatches(std::shared_ptr<CsvRowFeed> feed, qint64 total,
        http::CancelToken cancel, http::CancelToken wire, QString importKey);
    /// Sends the rows that fit as one request; those that do not join `unfitRows`.
    QCoro::Task<CsvImportResult> sendRows(QList<CsvRawParser::FileRow> rows, qint64 firstRow,
        qsizetype columns, http::CancelToken cancel, QString importKey);
    /// Reads the chosen file through once, off the window's thread: null when it was stopped.
    QCoro::Task<std::shared_ptr<CsvRowFeed>> openFeed();
    QCoro::Task<CsvImportResult> importViaFileUpload();
    /// Whether the import of `cancel` is still the running one: `reset` lets it go.
    [[nodiscard]] bool ownsImport(const http::CancelToken &cancel) const;

    // The user's Cancel: no batch is sent after it.
    std::optional<http::CancelToken> _cancel;
    // The requests' own: only `reset` cuts a request off. A batch on its way when the user
    // cancels is stored by the backend all the same, so its answer is waited for and counted.
    std::optional<http::CancelToken> _wire;
    // Stops the reading of the file, which no request token reaches.
    std::shared_ptr<std::atomic_bool> _stop;
};

/// The text an import's failure shows: the backend's message, else `fallback` with the HTTP
/// status, else the failure's own text.
[[nodiscard]] QString formatCsvImportError(
    const std::exception_ptr &failure, const QString &fallback);

inline const auto csvImportProvider
    = state::notifierProvider<CsvImportNotifier>(state::Lifetime::KeepAlive);
