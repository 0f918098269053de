#pragma once

#include "data/datasources/base_datasource.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiClient;
struct AutoActionType;
struct KanbanStage;
struct NotificationPreview;
struct WorkflowEmailTemplateOption;

/// The company's board stages on the backend, their trash and the catalogues a stage draws on.
class KanbanStagesDataSource : public BaseDataSource {
public:
    explicit KanbanStagesDataSource(std::shared_ptr<ApiClient> client);

    /// In the backend's order.
    virtual QCoro::Task<QList<KanbanStage>> getStages();
    virtual QCoro::Task<QList<KanbanStage>> getTrashedStages();
    virtual QCoro::Task<QList<AutoActionType>> getAutoActionTypes();
    virtual QCoro::Task<QList<WorkflowEmailTemplateOption>> getWorkflowEmailTemplates();
    /// The message the stage's `actionType` action would send; the project, template and slug
    /// are sent only when given.
    virtual QCoro::Task<NotificationPreview> getNotificationPreview(QString stageId,
        QString actionType, std::optional<QString> projectId, std::optional<QString> templateId,
        std::optional<QString> templateSlug);

    /// `body` is sent as it stands.
    virtual QCoro::Task<KanbanStage> createStage(Json body);
    virtual QCoro::Task<void> updateStage(QString stageId, Json body);
    virtual QCoro::Task<void> reorderStages(QStringList stageIds);
    virtual QCoro::Task<void> deleteStage(QString stageId);
    virtual QCoro::Task<void> restoreStage(QString stageId);
    virtual QCoro::Task<void> resetToDefaults();

private:
    std::shared_ptr<ApiClient> _client;
};
