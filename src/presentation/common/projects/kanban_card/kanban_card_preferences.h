#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/projects/kanban_card_field_pref.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/models/quotes/fulfillment.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

/// Everything outside the project that decides how its card looks: the user's field placement,
/// the company's field styles and money rules, and the company's activity types. An empty
/// value shows every field in its default place, unstyled, in US dollars.
struct KanbanCardPreferences {
    QList<KanbanCardFieldPref> fields;
    QHash<QString, KanbanFieldStyle> styles;
    bool hideProjectValues = false;
    bool moneyVisible = true;
    CurrencyFormatContext money;
    /// The colour, icon and name of each activity type, the company's own ones among them.
    ActivityTypeLookup activityTypes;
    /// Each project's manufacturer order at a glance, by project id, as
    /// `projectFulfillmentProvider` holds it.
    QMap<QString, ProjectFulfillment> fulfillment;

    [[nodiscard]] std::optional<KanbanFieldStyle> styleOf(const QString &key) const;
};

/// How the place that shows a card wants it: the board's columns pass `compact` from their
/// form and the two defaults as its opposite; other places keep these values.
struct KanbanCardOptions {
    bool compact = false;
    bool showDaysInStage = true;
    bool showCounts = true;
    bool isPending = false;
    /// How far the pending veil has come in, 0 to 1; it shows only while `isPending`.
    qreal pendingFade = 1;
    /// The pending veil's loading ring is left out: the caller paints it turning on top.
    bool pendingLoaderApart = false;
    /// The card sits in a reorderable list and shows its reorder handle.
    bool reorderable = false;
};
