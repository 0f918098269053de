#pragma once

#include "data/models/projects/project_type.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

/// The company's project types in the backend's order; each change reloads the list.
class ProjectTypesNotifier final : public state::AsyncNotifier<QList<ProjectType>> {
public:
    QCoro::Task<QList<ProjectType>> build() override;

    QCoro::Task<ProjectType> createProjectType(
        QString name, std::optional<QString> color = {}, std::optional<QString> icon = {});
    QCoro::Task<ProjectType> updateProjectType(QString id, QString name,
        std::optional<QString> color = {}, std::optional<QString> icon = {});
    QCoro::Task<> deleteProjectType(QString id);
    /// Throws when the backend refuses the order; the list then stays as it was.
    QCoro::Task<void> reorderProjectTypes(QStringList ids);
};

inline const auto projectTypesProvider
    = state::asyncNotifierProvider<ProjectTypesNotifier>(state::Lifetime::KeepAlive);
