#pragma once

#include "data/models/calendar/schedule_template.h"

#include <QDate>
#include <QList>
#include <QString>

struct ActivityDraft;
struct LinkedActivityDraft;

// The edited template in the create dialog: its first step is the main activity, on the
// dialog's day, and every later step a linked activity its offset after it. The name is the
// caller's. A template without items leaves the draft as it is.
void loadScheduleTemplate(ActivityDraft &draft, const ScheduleTemplate &edited);

// The dialog's activities as the items of a template: the main one on day 0, each linked one
// on its calendar days after the main day, held to 0 .. 365.
[[nodiscard]] QList<ScheduleTemplateItem> scheduleTemplateItems(const ActivityDraft &draft);

// The day-offset field of a linked step: a whole number puts the step that many days after
// `mainDay`; other text keeps its day.
void setLinkedOffsetText(LinkedActivityDraft &linked, QDate mainDay, const QString &text);
