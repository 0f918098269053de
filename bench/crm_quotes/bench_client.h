#pragma once

#include "core/network/request_context.h"

#include "prefs/preferences.h"
#include "state/container.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class ApiClient;

/// The shared client over a container of the benchmark's own: its preferences in a temporary
/// folder and its credentials in memory, holding `token` when one is given.
class BenchClient {
public:
    BenchClient(const QString &baseUrl, const QString &token = {});

    [[nodiscard]] std::shared_ptr<ApiClient> api() const { return _api; }

private:
    QTemporaryDir _folder;
    prefs::Preferences _preferences;
    state::Container _container;
    RequestContext _context;
    std::shared_ptr<ApiClient> _api;
};
