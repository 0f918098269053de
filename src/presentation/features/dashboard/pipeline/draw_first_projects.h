#pragma once

#include "core/utils/time/date_time.h"
#include "presentation/features/dashboard/providers/onboarding_settings.h"

#include <QList>
#include <QString>

#include <optional>

/// What the bar above the pipeline preview offers.
enum class KitchenBoardAction { continueDrawing, drawKitchen };

/// A project as the bar picks among them: when it was created (if known) and its id.
struct DrawFirstProject {
    std::optional<DateTime> createdAt;
    QString id;
};

/// The project whose kitchen drawing was started, when the company has one.
std::optional<QString> continueDrawingProjectId(const std::optional<OnboardingSettings> &settings);

/// The newest project, offered for a first drawing only to a company whose map says it has not
/// drawn yet: ties keep the earlier project, and an undated one wins only until a dated one comes.
std::optional<QString> undrawnProjectId(
    const QList<DrawFirstProject> &projects, const std::optional<OnboardingSettings> &settings);
