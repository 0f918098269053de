#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/layout/ai_rendering.h"
#include "features/layout/domain/layout_document.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// The kitchen layout of a project on the backend: reading, storing and copying it, importing a
/// ProKitchen design into it and rendering a 3D view of it.
class LayoutDataSource : public BaseDataSource {
public:
    explicit LayoutDataSource(std::shared_ptr<ApiClient> client);

    /// None when the project has no stored layout.
    QCoro::Task<std::optional<layout::LayoutDocument>> get(QString projectId);
    /// `withLook` also stores the catalog line and door colour, `withWall` the wall colour, even
    /// when the document has none (which clears them).
    QCoro::Task<layout::LayoutDocument> save(QString projectId, layout::LayoutDocument document,
        bool withLook = false, bool withWall = false);
    QCoro::Task<std::optional<layout::LayoutDocument>> copyFrom(
        QString projectId, QString sourceProjectId);
    /// The import preview.
    QCoro::Task<Json> importProKitchen(
        QString projectId, QByteArray file, QString fileName, std::optional<QString> lineId);
    QCoro::Task<AiRendering> aiRender(QString projectId, QByteArray png, AiRenderLook look);

private:
    std::shared_ptr<ApiClient> _client;
};
