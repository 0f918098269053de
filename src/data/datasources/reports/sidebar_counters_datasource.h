#pragma once

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
} // namespace http

/// The counts the sidebar shows beside its entries, as the backend answers them. A failed read
/// throws the client's own failure.
class SidebarCountersDataSource {
public:
    explicit SidebarCountersDataSource(std::shared_ptr<http::Client> client);

    QCoro::Task<nlohmann::ordered_json> getCounters();

private:
    std::shared_ptr<http::Client> _client;
};
