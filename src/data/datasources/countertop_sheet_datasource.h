#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <memory>
#include <optional>

class ApiClient;

// What a project's countertop sheet remembers between sendings.
struct CountertopSheetSettings {
    std::optional<QString> fabricatorEmail;
    double sinkSetbackIn = 3;

    bool operator==(const CountertopSheetSettings &) const = default;
};

/// The remembered fabricator and sink setback of a project's countertop fabrication sheet.
class CountertopSheetDataSource : public BaseDataSource {
public:
    explicit CountertopSheetDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<CountertopSheetSettings> settings(QString projectId);
    QCoro::Task<CountertopSheetSettings> remember(
        QString projectId, QString fabricatorEmail, double sinkSetbackIn);

private:
    std::shared_ptr<ApiClient> _client;
};
