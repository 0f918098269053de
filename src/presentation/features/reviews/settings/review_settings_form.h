#pragma once

#include "data/models/reviews/client_review.h"

#include <QString>

#include <optional>

class AppLocalizations;

/// What the review settings page edits before it saves: the stored settings as the form shows
/// them, the delay, subject and message as typed.
struct ReviewSettingsForm {
    static constexpr qint64 kLongestDelayHours = 720;

    std::optional<QString> placeId;
    std::optional<QString> placeName;
    QString delayText = QStringLiteral("24");
    QString subjectText;
    QString messageText;
    bool requestsOn = true;
    qint64 minimumRating = 4;
    bool autoTicket = true;
    bool widgetOn = false;
    QString widgetTheme = QStringLiteral("light");
    QString widgetLayout = QStringLiteral("list");
    qint64 widgetMaxReviews = 5;
    bool widgetShowRating = true;
    bool widgetShowDate = true;

    /// The form filled from what is stored; the stored settings hold no place name, so the
    /// company's name stands for it.
    static ReviewSettingsForm fromStored(
        const ReviewSettings &stored, const std::optional<QString> &companyName);

    bool operator==(const ReviewSettingsForm &) const = default;
};

/// Why the typed delay cannot be saved, or none when it is a whole number of hours from 0 to
/// 720.
std::optional<QString> delayProblem(const QString &delayText, const AppLocalizations &l10n);

/// The subject to store: the typed one trimmed, none when that is empty or is the default
/// subject of the page's language, which is used anyway.
std::optional<QString> customEmailSubject(const QString &subjectText, const AppLocalizations &l10n);

/// The settings to store from the form. With the request section switched off an empty delay
/// keeps `storedDelayHours`; a delay that is not a whole number throws an `AppException`.
ReviewSettings settingsToSave(
    const ReviewSettingsForm &form, qint64 storedDelayHours, const AppLocalizations &l10n);

/// The code a company pastes into its web site to show the reviews panel with the form's
/// options; each value is escaped for its attribute. Without a company the id reads
/// "YOUR_COMPANY_ID".
QString reviewWidgetSnippet(const ReviewSettingsForm &form, const std::optional<QString> &companyId,
    const QString &publicOrigin);
