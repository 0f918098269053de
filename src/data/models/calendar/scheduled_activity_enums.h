/*
 * Defines the kinds and booking states of a calendar activity, each with a table that pairs every
 * value with its JSON text. Readers search a table by text and writers by value, so an enumerator
 * and its table entry have to be added together.
 */
#pragma once

#include "core/utils/enum_name.h"

#include <array>

// The kind of a calendar activity. `Custom` stands for every kind a company defined itself.
enum class ScheduledActivityType {
    // The default of a new activity and the type read when none was sent.
    Template,
    Fabrication,
    Layout,
    Install,
    Invoice,
    Repair,
    Delivery,
    Appointment,
    Measurement,
    Inspection,
    Removal,
    Pickup,
    Estimate,
    // The company's actual key is held in the activity's typeKey, not here.
    Custom,
};

// The size is fixed by hand. One entry too many does not compile, but one too few does and leaves
// a value-initialised entry at the end, so raise the number together with the list.
inline constexpr std::array<jsonio::EnumName<ScheduledActivityType>, 14>
    kScheduledActivityTypeNames { {
        { ScheduledActivityType::Template, "template" },
        { ScheduledActivityType::Fabrication, "fabrication" },
        { ScheduledActivityType::Layout, "layout" },
        { ScheduledActivityType::Install, "install" },
        { ScheduledActivityType::Invoice, "invoice" },
        { ScheduledActivityType::Repair, "repair" },
        { ScheduledActivityType::Delivery, "delivery" },
        { ScheduledActivityType::Appointment, "appointment" },
        { ScheduledActivityType::Measurement, "measurement" },
        { ScheduledActivityType::Inspection, "inspection" },
        { ScheduledActivityType::Removal, "removal" },
        { ScheduledActivityType::Pickup, "pickup" },
        { ScheduledActivityType::Estimate, "estimate" },
        { ScheduledActivityType::Custom, "__custom__" },
    } };

// The booking state of a calendar activity.
enum class ScheduledActivityStatus {
    // The default of a new activity and the fallback given to the status field when reading.
    NotStarted,
    AutoSchedule,
    Scheduled,
    Confirmed,
    InProgress,
    Completed,
    Cancelled,
    // A stored booking state, separate from ScheduledActivity::isUnassigned(), which looks at the
    // people and not at this value.
    Unassigned,
};

inline constexpr std::array<jsonio::EnumName<ScheduledActivityStatus>, 8>
    kScheduledActivityStatusNames { {
        { ScheduledActivityStatus::NotStarted, "not_started" },
        { ScheduledActivityStatus::AutoSchedule, "auto_schedule" },
        { ScheduledActivityStatus::Scheduled, "scheduled" },
        { ScheduledActivityStatus::Confirmed, "confirmed" },
        { ScheduledActivityStatus::InProgress, "in_progress" },
        { ScheduledActivityStatus::Completed, "completed" },
        { ScheduledActivityStatus::Cancelled, "cancelled" },
        { ScheduledActivityStatus::Unassigned, "unassigned" },
    } };
