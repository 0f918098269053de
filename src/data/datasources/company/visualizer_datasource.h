#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <stdexcept>

class ApiClient;

// The backend refused a visualizer settings request; the message is the backend's or ours.
class VisualizerSettingsError : public std::runtime_error {
public:
    explicit VisualizerSettingsError(const QString &message);

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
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
