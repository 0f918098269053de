#pragma once

#include "data/models/files/project_file.h"
#include "data/models/files/project_file_requests.h"
#include "data/models/layout/ai_rendering.h"
#include "data/models/layout/countertop_sheet_settings.h"
#include "data/models/layout/layout_share.h"
#include "data/models/text_key_map.h"
#include "features/layout/domain/layout_document.h"

#include "state/providers.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CountertopSheetDataSource;
class CrmRepository;
class CutListPricesDataSource;
class LayoutDataSource;
class LayoutShareDataSource;
class ProjectFilesDataSource;

/// A countertop sheet on its way to the fabricator.
struct CountertopSheetSending {
    QString projectId;
    QString messageBody;
    QString fileName;
    QByteArray pdf;
    QString subject;
    QString recipientEmail;
};

/// What a `LayoutHolder` reads and writes through; a test gives only those it uses.
struct LayoutSources {
    std::shared_ptr<LayoutDataSource> layouts;
    std::shared_ptr<LayoutShareDataSource> shares;
    std::shared_ptr<CutListPricesDataSource> cutListPrices;
    std::shared_ptr<CountertopSheetDataSource> countertopSheets;
    std::shared_ptr<ProjectFilesDataSource> files;
    std::shared_ptr<CrmRepository> crm;
};

/// A project's kitchen layout on the backend as its pages read and write it: the drawing, its
/// share link and presentation, the cut list's prices, the countertop sheet and the design images
/// among the project's files. It keeps nothing; each failure, a refused write among them, is
/// thrown to the caller. A write's change notice reloads what shows the layout or the files.
class LayoutHolder {
public:
    using Json = nlohmann::ordered_json;

    explicit LayoutHolder(LayoutSources sources);

    // The drawing
    /// None when the project has no stored layout.
    QCoro::Task<std::optional<layout::LayoutDocument>> get(QString projectId);
    /// `withLook` also stores the catalog line and door colour, `withWall` the wall colour, even
    /// when the document has none (which clears them).
    QCoro::Task<layout::LayoutDocument> save(QString projectId, layout::LayoutDocument document,
        bool withLook = false, bool withWall = false);
    /// The import preview of a ProKitchen design; it stores nothing.
    QCoro::Task<Json> importProKitchen(
        QString projectId, QByteArray file, QString fileName, std::optional<QString> lineId);
    QCoro::Task<AiRendering> aiRender(QString projectId, QByteArray png, AiRenderLook look);
    /// The project's name, which the part labels carry.
    QCoro::Task<QString> jobName(QString projectId);

    // The share link and the presentation
    QCoro::Task<Json> presentation(QString projectId);
    /// Publishes `scene` for `daysValid` days.
    QCoro::Task<LayoutShareState> share(
        QString projectId, Json scene, int daysValid, bool newLink = false);
    /// Sends the link by "sms" or "email"; gives the number or address it went to, or empty.
    QCoro::Task<QString> sendShareLink(QString projectId, QString channel, QString url);
    QCoro::Task<void> revokeShare(QString projectId);

    // The cut list's material prices
    QCoro::Task<TextKeyMap<double>> cutListPrices(QString projectId);
    /// Stores `prices` (null for a price the user emptied) and answers the prices as remembered.
    QCoro::Task<TextKeyMap<double>> rememberCutListPrices(QString projectId, Json prices);

    // The countertop sheet
    QCoro::Task<CountertopSheetSettings> countertopSheetSettings(QString projectId);
    /// Stores the sheet among the project's files, then mails it to the fabricator, and
    /// remembers the fabricator and the setback for the next sheet. A failed upload sends
    /// nothing; a failed e-mail leaves the file stored; a failure to remember is only logged,
    /// as the sheet went out.
    QCoro::Task<> sendCountertopSheet(CountertopSheetSending sending, double sinkSetbackIn);

    // The project's files
    QCoro::Task<ProjectFilesResponse> projectFiles(FileOwner owner);
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    QCoro::Task<> deleteProjectFilesBulk(QStringList fileIds, QString projectId);

private:
    LayoutSources _sources;
};

/// The holder on the session's data sources.
extern const state::Provider<std::shared_ptr<LayoutHolder>> layoutHolderProvider;
