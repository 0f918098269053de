#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

/// Opens the sheet that picks a rule's source (with "Any stage", chosen as an empty text) or
/// target (with "Next on the schedule" when `offerNextScheduled`, chosen as "next_scheduled"),
/// over the active stages; `chosen` gets the slug of the row tapped, also when it is `current`.
/// A dismissed sheet chooses nothing.
void openStageSelector(QWidget *context, bool isSource, bool offerNextScheduled,
    const QList<KanbanStage> &stages, const QString &current,
    std::function<void(const QString &)> chosen);
