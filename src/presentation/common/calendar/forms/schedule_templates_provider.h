#pragma once

#include "data/models/calendar/schedule_template.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

/// The active company's schedule templates, by their sort order, inactive ones too; read again
/// after every write to them and when the user switches company.
QCoro::Task<QList<ScheduleTemplate>> loadScheduleTemplates(state::Ref &ref);
/// The active ones among them, in the same order.
QCoro::Task<QList<ScheduleTemplate>> loadActiveScheduleTemplates(state::Ref &ref);

inline const auto scheduleTemplatesProvider = state::futureProvider(loadScheduleTemplates);
inline const auto activeScheduleTemplatesProvider
    = state::futureProvider(loadActiveScheduleTemplates);

/// The writes answer none once stored, else the text to show.
QCoro::Task<std::optional<QString>> createScheduleTemplate(state::Scope &scope,
    QList<ScheduleTemplateItem> items, QString name, std::optional<QString> description);
QCoro::Task<std::optional<QString>> deleteScheduleTemplate(state::Scope &scope, QString templateId);
