#pragma once

#include "data/datasources/base_datasource.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The company's connection to CompanyCam as the backend holds it.
struct CompanyCamStatus {
    std::optional<QString> companyName;
    bool connected = false;
    /// Whether the browser sign-in can be offered.
    bool oauthAvailable = false;

    bool operator==(const CompanyCamStatus &) const = default;
};

/// A CompanyCam project found by name.
struct CompanyCamProject {
    QString id;
    QString name;
    std::optional<QString> address;

    bool operator==(const CompanyCamProject &) const = default;
};

/// The CompanyCam photo integration through the backend, which alone talks to CompanyCam.
class CompanyCamDataSource : public BaseDataSource {
public:
    explicit CompanyCamDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<CompanyCamStatus> status();
    /// The CompanyCam page where the user grants access, opened in the browser.
    QCoro::Task<QString> authUrl();
    /// The pasted token travels in this one request body only; a failure never shows it.
    QCoro::Task<> connectWithToken(QString accessToken);
    QCoro::Task<> disconnect();

    /// The CompanyCam project the project is linked to, by its id and, as the backend names it,
    /// its name and address; none when the project is not linked.
    QCoro::Task<std::optional<CompanyCamProject>> linkedProject(QString projectId);
    QCoro::Task<QList<CompanyCamProject>> searchProjects(QString query);
    /// Links to the given CompanyCam project; without one the backend creates one for the job.
    QCoro::Task<> link(QString projectId, std::optional<QString> companyCamProjectId);
    QCoro::Task<> unlink(QString projectId);
    /// The number of photos brought into the project.
    QCoro::Task<qint64> pullPhotos(QString projectId);

private:
    std::shared_ptr<ApiClient> _client;
};
