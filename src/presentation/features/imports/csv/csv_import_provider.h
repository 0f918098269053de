#pragma once

#include "core/utils/csv/platform_file.h"
#include "data/models/clients/csv_import_models.h"

#include "http/cancel_token.h"
#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

/// One CSV import from the file's choice to its result.
struct CsvImportState {
    /// A preview or an import runs.
    bool isLoading = false;
    bool isImporting = false;
    std::optional<CsvPreviewResult> preview;
    /// The last import's outcome; during a batched import the running total.
    std::optional<CsvImportResult> result;
    std::optional<QString> error;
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
/// duplicate strategy, and the import of the rows read and mapped here, sent in batches of 200
/// when there are more than 300, with the counts after each batch and a cancel that stops the
/// request in flight. No failure reaches the caller but a template's save; each lands in
/// `error` as the text to show.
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
    };
    QCoro::Task<BatchOutcome> importInBatches(QList<QList<std::pair<QString, QString>>> records,
        qint64 total, http::CancelToken cancel, QString importKey);
    QCoro::Task<CsvImportResult> importViaFileUpload();
    /// Whether the import of `cancel` is still the running one: `reset` lets it go.
    [[nodiscard]] bool ownsImport(const http::CancelToken &cancel) const;

    std::optional<http::CancelToken> _cancel;
};

/// The text an import's failure shows: the backend's message, else `fallback` with the HTTP
/// status, else the failure's own text.
[[nodiscard]] QString formatCsvImportError(
    const std::exception_ptr &failure, const QString &fallback);

inline const auto csvImportProvider
    = state::notifierProvider<CsvImportNotifier>(state::Lifetime::KeepAlive);
