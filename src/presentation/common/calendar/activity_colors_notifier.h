#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/scheduled_activity_enums.h"

#include "state/state.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <map>
#include <optional>

#include <qcoro/qcorotask.h>

/// The company's colours of the built-in activity types, as stored.
class ActivityColorsNotifier final : public state::AsyncNotifier<ActivityColorSettings> {
public:
    QCoro::Task<ActivityColorSettings> build() override;
    /// Puts `colors` (type key to "#RRGGBB") over the stored ones and stores the whole map; the
    /// new colours show at once. A refused save puts the previous colours back and answers the
    /// failure's text; none on success.
    QCoro::Task<std::optional<QString>> saveColors(TextKeyMap<QString> colors);
};

inline const auto activityColorsProvider = state::asyncNotifierProvider<ActivityColorsNotifier>();

/// Each built-in type's colour: the company's when its text reads as a colour, else the type's
/// own. Every type has its own colour while the company's load or after they failed.
std::map<ScheduledActivityType, QColor> buildActivityTypeColors(state::Ref &ref);
inline const auto activityTypeColorsProvider = state::provider(buildActivityTypeColors);

/// The company's activity types by key, inactive ones too; empty while they load or failed.
QHash<QString, CompanyActivityType> buildCustomActivityTypesByKey(state::Ref &ref);
inline const auto customActivityTypesByKeyProvider = state::provider(buildCustomActivityTypesByKey);
