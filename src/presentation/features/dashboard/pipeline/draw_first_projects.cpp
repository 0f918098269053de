/*
 * Decides which project, if any, a kitchen drawing is offered for, from the settings' layout mark
 * and the projects. The two functions need different marks, so at most one answers for the same
 * settings.
 */
#include "presentation/features/dashboard/pipeline/draw_first_projects.h"

std::optional<QString> continueDrawingProjectId(const std::optional<OnboardingSettings> &settings)
{
    if (!settings || settings->kitchenLayout != KitchenLayoutMark::drawn
        || settings->kitchenLayoutProjectId.isEmpty())
        return std::nullopt;
    return settings->kitchenLayoutProjectId;
}

std::optional<QString> undrawnProjectId(
    const QList<DrawFirstProject> &projects, const std::optional<OnboardingSettings> &settings)
{
    if (!settings || settings->kitchenLayout != KitchenLayoutMark::notDrawn)
        return std::nullopt;
    // Points into `projects`, so the id is copied before returning. With ids a (undated), b (time
    // 5), c (time 9), the pick moves a, b, c; a list without usable ids gives nullopt.
    const DrawFirstProject *pick = nullptr;
    for (const DrawFirstProject &project : projects) {
        if (project.id.isEmpty())
            continue;
        if (!pick
            || (project.createdAt
                && (!pick->createdAt
                    || project.createdAt->microsecondsSinceEpoch()
                        > pick->createdAt->microsecondsSinceEpoch())))
            pick = &project;
    }
    return pick ? std::optional(pick->id) : std::nullopt;
}
