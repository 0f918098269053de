#pragma once

#include "data/models/projects/install_sign_off_requests.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}
struct InstallSignOff;

/// The installation sign-offs of activities and projects. Failures reach the caller as the HTTP
/// client raised them; only a missing sign-off of an activity reads as none.
class InstallSignOffDatasource {
public:
    explicit InstallSignOffDatasource(std::shared_ptr<http::Client> client);

    QCoro::Task<std::optional<InstallSignOff>> getForActivity(QString activityId);
    /// A new, unsigned sign-off for the activity.
    QCoro::Task<InstallSignOff> create(QString activityId);
    QCoro::Task<InstallSignOff> sign(QString signOffId, InstallSignature signature);
    /// The first page of the project's sign-offs.
    QCoro::Task<QList<InstallSignOff>> listByProject(QString projectId);

private:
    std::shared_ptr<http::Client> _client;
};
