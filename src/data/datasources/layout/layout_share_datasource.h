#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/layout/layout_share.h"

#include <QString>

#include <memory>

class ApiClient;

/// The web share link of a project's 3D kitchen and the data of its presentation PDF.
class LayoutShareDataSource : public BaseDataSource {
public:
    explicit LayoutShareDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> presentation(QString projectId);
    /// Publishes `scene` for `daysValid` days, at a new address when `newLink` (the old one stops
    /// opening).
    QCoro::Task<LayoutShareState> share(
        QString projectId, Json scene, int daysValid, bool newLink = false);
    /// Sends `url`, the link's address as its publish gave it, by "sms" or "email"; gives the
    /// number or address it went to, or empty.
    QCoro::Task<QString> send(QString projectId, QString channel, QString url);
    QCoro::Task<void> revoke(QString projectId);

private:
    std::shared_ptr<ApiClient> _client;
};
