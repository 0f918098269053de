#pragma once

#include "core/utils/csv/csv_raw_parser.h"
#include "core/utils/csv/platform_file.h"
#include "data/models/clients/csv_import_models.h"

#include "http/cancel_token.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Where one JSON batch stands in its file: the number of its first row, the row of each record
/// as the spreadsheet numbers it (when known), and what ties the batches of one file into one
/// entry of the import history.
struct CsvJsonBatch {
    qint64 firstRow = 1;
    QString importKey;
    QString fileName;
    QList<qint64> rows;
};

/// The backend's CSV import: its preview of a file, the saved mappings, the uploads it reads
/// itself, the import of rows read here, and the templates. Failures reach the caller as the
/// HTTP client's own, so that the import can tell a cancellation and the backend's message.
class CsvImportDatasource {
public:
    explicit CsvImportDatasource(std::shared_ptr<ApiClient> client);
    virtual ~CsvImportDatasource() = default;

    /// `catalogType` is sent when given and not empty.
    virtual QCoro::Task<CsvPreviewResult> previewCsv(
        PlatformFile file, std::optional<QString> catalogType);
    virtual QCoro::Task<QList<ImportMapping>> listMappings(QString type);
    virtual QCoro::Task<> saveMapping(
        QString type, QString name, CsvMapping mapping, QString dedupeStrategy);
    virtual QCoro::Task<CsvImportResult> autoImport(PlatformFile file);
    virtual QCoro::Task<CsvImportResult> importProjects(PlatformFile file, CsvMapping mapping);
    virtual QCoro::Task<CsvImportResult> importQuotes(PlatformFile file, CsvMapping mapping);
    virtual QCoro::Task<CsvImportResult> importClients(
        PlatformFile file, QString dedupeStrategy, CsvMapping mapping);
    /// Waits up to 120 s to send and to receive; `cancel` aborts it.
    virtual QCoro::Task<CsvImportResult> importFromJson(http::CancelToken cancel,
        QList<CsvRawParser::Record> records, QString dedupeStrategy, CsvType type,
        CsvJsonBatch batch);
    virtual QCoro::Task<QByteArray> downloadTemplate(QString type);

private:
    QCoro::Task<CsvImportResult> upload(
        QString path, PlatformFile file, CsvMapping mapping, std::optional<QString> strategy);

    std::shared_ptr<ApiClient> _client;
};
