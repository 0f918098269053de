#pragma once

#include "core/errors/app_exception.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

// The backend refused a visualizer settings request; the message is the backend's or ours. It
// carries no status: the reply's `success` refused, not the HTTP status.
class VisualizerSettingsError : public AppException {
public:
    explicit VisualizerSettingsError(const QString &message);
};

/// The company's visualizer settings. Its replies succeed only when they say so; the HTTP
/// client's own failures reach the caller as they are.
class VisualizerDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit VisualizerDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> getSettings();
    /// Answers the settings as stored.
    QCoro::Task<Json> updateSettings(Json settings);

private:
    std::shared_ptr<ApiClient> _client;
};
