/*
 * Turns raw project and visitor data into short texts for the chats: a stage text into its enum
 * value, that value into a localized word, and a page address into host and path.
 */
#include "presentation/common/chat/chat_project_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/permissions_roles_stages.h"

#include <QUrl>

using namespace Qt::StringLiterals;

std::optional<ProjectStage> projectStageNamed(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // The comparison is case-sensitive and does no trimming, so a text that differs in either way
    // yields no stage.
    for (const auto &entry : kProjectStageNames) {
        if (*text == QLatin1StringView(entry.wire))
            return entry.value;
    }
    return std::nullopt;
}

QString projectStageWord(ProjectStage stage, const AppLocalizations &l10n)
{
    switch (stage) {
    case ProjectStage::Lead:
        return texts::projectStageLead(l10n);
    case ProjectStage::Design:
        return texts::projectStageDesign(l10n);
    case ProjectStage::Quoted:
        return texts::projectStageQuoted(l10n);
    case ProjectStage::Approved:
        return texts::approved(l10n);
    case ProjectStage::Production:
        return texts::chatStageProduction(l10n);
    case ProjectStage::Installation:
        return texts::installation(l10n);
    case ProjectStage::Completed:
        return texts::completed(l10n);
    case ProjectStage::Cancelled:
        return texts::cancelled(l10n);
    case ProjectStage::Lost:
        return texts::projectStageLost(l10n);
    }
    // Reached only by a value outside the cases above, which gets an empty word.
    return {};
}

std::optional<QString> pageHostAndPath(const std::optional<QString> &address)
{
    if (!address || address->isEmpty())
        return std::nullopt;
    // Strict parsing refuses a malformed address instead of repairing it, so the caller gets the
    // original text back.
    const QUrl url(*address, QUrl::StrictMode);
    if (!url.isValid())
        return *address;
    if (url.host().isEmpty())
        return std::nullopt;
    const QString path = url.path();
    // Host "h" with path "/a/b" gives "h/a/b"; with "/" or no path it gives "h". A port or user
    // name is dropped as well.
    return path.isEmpty() || path == u"/"_s ? url.host() : url.host() + path;
}
