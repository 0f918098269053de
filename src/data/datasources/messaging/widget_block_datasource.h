#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// The website visitors, by e-mail address, blocked from the company's website widgets.
class WidgetBlockDataSource : public BaseDataSource {
public:
    explicit WidgetBlockDataSource(std::shared_ptr<ApiClient> client);

    /// The blocks as a list of objects, each with its `id` and `email`.
    QCoro::Task<Json> list();
    /// An empty reason is not sent.
    QCoro::Task<> block(QString email, std::optional<QString> reason);
    QCoro::Task<> unblock(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
