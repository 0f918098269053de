/*
 * Defines asynchronous providers for the stage-move previews, kept per key. A key's equality and
 * hash decide whether two requests mean the same preview, and the family hands the key to its
 * loader.
 */
#pragma once

#include "data/models/messaging/notification_preview.h"
#include "data/models/projects/project_travel_info.h"
#include "data/models/projects/stage_transition_preview.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

struct StageTransitionPreviewKey {
    QString projectId;
    QString targetStageSlug;

    // A new field joins this comparison by itself, but qHash must be extended by hand for it to
    // count in the hash.
    bool operator==(const StageTransitionPreviewKey &) const = default;
};
// Has to stay in the key's own namespace, where Qt's containers find it by argument lookup.
std::size_t qHash(const StageTransitionPreviewKey &key, std::size_t seed = 0);

// An unset optional and an empty string make two different keys.
struct NotificationPreviewKey {
    QString actionType;
    std::optional<QString> projectId;
    QString stageId;
    std::optional<QString> templateId;
    std::optional<QString> templateSlug;

    bool operator==(const NotificationPreviewKey &) const = default;
};
std::size_t qHash(const NotificationPreviewKey &key, std::size_t seed = 0);

QCoro::Task<StageTransitionPreview> loadStageTransitionPreview(
    state::Ref &ref, StageTransitionPreviewKey key);
QCoro::Task<NotificationPreview> loadNotificationPreview(
    state::Ref &ref, NotificationPreviewKey key);
/// A failed read is the holder's failure; the stage move then shows no travel line.
QCoro::Task<ProjectTravelInfo> loadProjectTravelInfo(state::Ref &ref, QString projectId);

// `inline` makes this one object for the whole program, so its users share the same provider.
inline const auto stageTransitionPreviewProvider
    = state::futureProviderFamily<StageTransitionPreviewKey>(loadStageTransitionPreview);
inline const auto notificationPreviewProvider
    = state::futureProviderFamily<NotificationPreviewKey>(loadNotificationPreview);
inline const auto projectTravelInfoProvider
    = state::futureProviderFamily<QString>(loadProjectTravelInfo);
