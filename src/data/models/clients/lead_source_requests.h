#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// One change to a lead source; absent values are left as they are.
struct LeadSourceUpdate {
    /// The source stops putting its leads into a chosen column, whatever `kanbanStageId` holds.
    bool clearStage = false;
    /// Lead field name to the sender's form field that fills it, in order.
    std::optional<QList<std::pair<QString, QString>>> fieldMap;
    std::optional<bool> isActive;
    std::optional<QString> kanbanStageId;
};
