#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace http {
class Client;
}

struct InstallSignOff;

/// The client's decision on a finished installation, as the sign-off sheet collects it.
struct InstallSignature {
    // "accepted" or "rejected".
    QString acceptanceType;
    QString name;
    std::optional<QString> rejectionReason;
    bool satisfactionConfirmed = false;
    // As the signature pad delivers it.
    QString signature;
};

/// The installation sign-offs of activities and projects. Failures reach the caller as the HTTP
/// client raised them; only a missing sign-off of an activity reads as none.
class InstallSignOffRepository {
public:
    explicit InstallSignOffRepository(std::shared_ptr<http::Client> client);

    QCoro::Task<std::optional<InstallSignOff>> getForActivity(QString activityId);
    /// A new, unsigned sign-off for the activity.
    QCoro::Task<InstallSignOff> create(QString activityId);
    QCoro::Task<InstallSignOff> sign(QString signOffId, InstallSignature signature);
    /// The first page of the project's sign-offs.
    QCoro::Task<QList<InstallSignOff>> listByProject(QString projectId);

private:
    std::shared_ptr<http::Client> _client;
};
