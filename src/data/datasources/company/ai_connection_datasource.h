#pragma once

#include "data/datasources/base_datasource.h"

#include <QSet>
#include <QString>

#include <memory>

class ApiClient;

/// The AI assistants the signed-in user connected to the company's read-only connector.
class AiConnectionDataSource : public BaseDataSource {
public:
    explicit AiConnectionDataSource(std::shared_ptr<ApiClient> client);

    /// The assistants' names ("Claude", "ChatGPT"); a reply without the list is a failure.
    QCoro::Task<QSet<QString>> getConnectedAssistants();

private:
    std::shared_ptr<ApiClient> _client;
};
