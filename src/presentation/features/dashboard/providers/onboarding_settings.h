#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

/// What the company's onboarding map says of its first kitchen drawing.
enum class KitchenLayoutMark { absent, drawn, notDrawn };

/// The facts of the company's onboarding map that the dashboard reads. A flag holds only when
/// the map has exactly true; a missing list is empty; the drawing's project counts only as text.
struct OnboardingSettings {
    bool checklistDismissed = false;
    QStringList dismissedItems;
    QStringList featureInterests;
    KitchenLayoutMark kitchenLayout = KitchenLayoutMark::absent;
    bool hasFirstQuote = false;
    QString kitchenLayoutProjectId;

    bool operator==(const OnboardingSettings &) const = default;

    static OnboardingSettings fromMap(const nlohmann::ordered_json &map);
    /// What a signed-out user or one without a company sees: the list hidden, nothing else.
    static OnboardingSettings withoutCompany();
};
