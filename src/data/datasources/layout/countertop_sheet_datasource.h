#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/layout/countertop_sheet_settings.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;
class EmailLogDataSource;
class ProjectFilesDataSource;
struct ProjectFile;

/// The remembered fabricator and sink setback of a project's countertop fabrication sheet.
class CountertopSheetDataSource : public BaseDataSource {
public:
    CountertopSheetDataSource(std::shared_ptr<ApiClient> client,
        std::shared_ptr<ProjectFilesDataSource> files,
        std::shared_ptr<EmailLogDataSource> emailLog);

    QCoro::Task<CountertopSheetSettings> settings(QString projectId);
    QCoro::Task<CountertopSheetSettings> remember(
        QString projectId, QString fabricatorEmail, double sinkSetbackIn);

    /// Stores the sheet among the project's files, then mails it to the fabricator; answers the
    /// stored file. A failed upload sends nothing; a failed e-mail leaves the file stored.
    QCoro::Task<ProjectFile> send(QString projectId, QString messageBody, QString fileName,
        QByteArray pdf, QString subject, QString recipientEmail);

private:
    std::shared_ptr<ApiClient> _client;
    std::shared_ptr<ProjectFilesDataSource> _files;
    std::shared_ptr<EmailLogDataSource> _emailLog;
};
