#pragma once

#include "http/request_options.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace http {
class Client;
}

// The requests of a company's settings, one section at a time; `section` is the section's name
// below the company's settings ("calendar", "onboarding"). Each answers the reply's body, which
// the caller reads; failures reach the caller as the HTTP client reports them.
class SettingsDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit SettingsDatasource(std::shared_ptr<http::Client> client);

    QCoro::Task<Json> getSection(QString companyId, QString section, http::Query query = {});
    QCoro::Task<Json> putSection(QString companyId, QString section, Json body);
    QCoro::Task<Json> addHoliday(QString companyId, Json body);
    QCoro::Task<Json> dismissChecklistItem(QString companyId, Json body);
    QCoro::Task<Json> deleteHoliday(
        QString companyId, QString date, std::optional<QString> facilityId);

private:
    QCoro::Task<Json> post(QString path, Json body);

    std::shared_ptr<http::Client> _client;
};
