#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/team/design_time.h"

#include <QString>

#include <memory>
#include <optional>

class ApiClient;

// What a design-time report covers; each bound is sent only when given.
struct DesignTimeReportRange {
    std::optional<QString> from; // yyyy-MM-dd
    std::optional<QString> to;
    std::optional<QString> projectId;
};

/// Design time spent in the layout editor and the 3D view: the report and the recording.
class DesignTimeDataSource : public BaseDataSource {
public:
    explicit DesignTimeDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<DesignTimeReport> report(DesignTimeReportRange range);
    /// Stores one measured window on its project; the reply is not read.
    QCoro::Task<void> record(DesignTimeWindow window);

private:
    std::shared_ptr<ApiClient> _client;
};
