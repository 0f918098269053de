#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/admin_live_feed.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The operators' back office across all companies of the service. The dashboard, company
/// detail and paged lists are passed on as the backend's objects for the screens to read.
class AdminDataSource : public BaseDataSource {
public:
    explicit AdminDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> getDashboard();
    QCoro::Task<Json> getCompanyDetail(QString companyId);
    /// `after` is the time of the newest event held; the whole feed without it.
    QCoro::Task<AdminLiveFeed> getLiveFeed(std::optional<QString> after = std::nullopt);
    /// The rows under `data`, with the paging entries of `meta` beside them.
    QCoro::Task<Json> getCompanies(qint64 page, QString search, QString status);
    QCoro::Task<Json> searchUsers(qint64 page, QString search);
    /// What the start of the impersonation gives; empty when the backend gave nothing.
    QCoro::Task<Json> impersonateUser(QString userId);

private:
    QCoro::Task<Json> getDataObject(QString path);
    QCoro::Task<Json> getPage(QString path, http::Query query);

    std::shared_ptr<ApiClient> _client;
};
