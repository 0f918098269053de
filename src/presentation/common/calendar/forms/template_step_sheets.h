#pragma once

#include "presentation/common/calendar/forms/schedule_template_plan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

// The label a step shows: its activity type's.
using TemplateStepLabel = std::function<QString(const ScheduleTemplateItem &)>;

// The sheet listing the active templates; the one tapped, none when dismissed.
QCoro::Task<std::optional<ScheduleTemplate>> pickScheduleTemplate(
    QWidget *context, QList<ScheduleTemplate> templates);

// A date picker opened without a nested event loop, offering 30 days before the user's `today`
// to a year after it (and `initial`, when outside): the day picked, none when cancelled.
QCoro::Task<std::optional<QDate>> pickTemplateDay(
    QWidget *context, QString title, QDate initial, QDate today, QString objectName);

// The sheet choosing which planned steps to create and moving their days; the chosen steps
// in template order, none when dismissed. A step's day is picked around the user's `today`.
QCoro::Task<std::optional<QList<PlannedTemplateStep>>> pickTemplateSteps(QWidget *context,
    QList<PlannedTemplateStep> plan, std::optional<CalendarSettings> settings, QDate today,
    TemplateStepLabel labelOf);
