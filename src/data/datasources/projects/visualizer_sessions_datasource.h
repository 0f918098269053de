#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/projects/visualizer_requests.h"

#include <QList>
#include <QString>

#include <memory>

class ApiClient;
struct VisualizerPhotoSession;

/// The visualizer's photo sessions, through which a client uploads photos of a project.
class VisualizerSessionsDataSource : public BaseDataSource {
public:
    explicit VisualizerSessionsDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(
        QString projectId);
    /// The link the client opens to upload photos.
    virtual QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request);
    virtual QCoro::Task<void> deleteVisualizerPhotoSession(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
