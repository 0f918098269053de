#pragma once

#include "data/datasources/files/companycam_datasource.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The CompanyCam writes' state: they keep none, a failure reaches the caller.
struct CompanyCamWritesIdle {
    bool operator==(const CompanyCamWritesIdle &) const = default;
};

/// What the views ask of the backend's CompanyCam connection. Each throws its failure; the
/// change notice of a write reloads the connection, the project's link and its files.
class CompanyCamWrites final : public state::Notifier<CompanyCamWritesIdle> {
public:
    CompanyCamWritesIdle build() override { return {}; }

    /// The address of CompanyCam's sign-in page, as the backend gives it.
    QCoro::Task<QString> signInAddress();
    /// Connects the company with a pasted access token, sent without its surrounding blanks.
    QCoro::Task<> connectWithToken(QString token);
    QCoro::Task<> disconnect();

    /// The CompanyCam projects whose name or address holds `query`, its blanks trimmed.
    QCoro::Task<QList<CompanyCamProject>> searchProjects(QString query);
    /// Links the project to that CompanyCam project; without one, to a project the backend
    /// makes in CompanyCam for the job.
    QCoro::Task<> link(QString projectId, std::optional<QString> companyCamProjectId);
    QCoro::Task<> unlink(QString projectId);
    /// Brings the linked project's photos into the project's files; gives how many came.
    QCoro::Task<qint64> pullPhotos(QString projectId);
};

inline const auto companyCamWritesProvider = state::notifierProvider<CompanyCamWrites>();
