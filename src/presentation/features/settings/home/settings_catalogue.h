#pragma once

#include "presentation/common/widgets/settings_scope_chip.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// What a settings entry runs when it has no route to push.
enum class SettingsAction {
    none,
    push, // pushes `target` without recording it among the recent settings
    switchCompany,
    createCompany,
    whatsappSupport,
    helpCenter,
    sendFeedback,
    termsOfUse,
    privacyPolicy,
    webApp,
};

/// One searchable item of the settings home.
struct SettingsEntry {
    QString icon;
    QString title;
    std::optional<QString> description;
    std::optional<QString> route; // pushed and recorded among the recent settings
    SettingsAction action = SettingsAction::none;
    QString target; // the path an action of kind `push` opens
    bool enabled = true;
    std::optional<QString> disabledText;
    std::optional<QString> keywords;
    bool locked = false;
    std::optional<SettingsScope> scope; // the tile's own chip

    [[nodiscard]] SettingsEntry asLocked() const;
};

/// A titled group of entries; the company groups stand in the lock scope of the company column.
struct SettingsGroup {
    QString key; // names the group for tests
    QString title;
    QString icon;
    std::optional<SettingsScope> scope;
    QList<SettingsEntry> entries;
    bool companyColumn = false;
};

/// What the settings home reads of the session.
struct SettingsSession {
    bool signedIn = false;
    bool hasCompany = false;
    QString companyName;
    bool canEditCompany = false;
    bool canManageLeadSources = false;
    bool supportAllowed = false;
    bool isOperator = false;
    bool companyCamAvailable = false;
};

/// The groups of the home in their order: Account first, then the company column, Support,
/// Legal and, for operators, Admin.
QList<SettingsGroup> homeGroups(
    const SettingsSession &session, const AppLocalizations &l10n, const QString &webAppHost);
/// Every entry the search looks through, in the order results show: each entry of the home,
/// found by its own words, and those the home does not show as tiles of their own.
QList<SettingsEntry> searchCatalogue(
    const SettingsSession &session, const AppLocalizations &l10n, const QString &webAppHost = {});
/// The field's text lower-cased and trimmed.
QString normalisedQuery(const QString &text);
/// The entries whose title, description or keywords contain `query` (already normalised).
QList<SettingsEntry> matchingEntries(const QList<SettingsEntry> &entries, const QString &query);
/// Whether `entry` matches the normalised `query` (its title, description or keywords hold it).
bool entryMatches(const SettingsEntry &entry, const QString &query);
/// Columns of a tile grid for the width available to it.
int tileColumns(int width);
/// The entries the recent routes name (at most six, in the routes' order); routes that only
/// open through an action are passed over.
QList<SettingsEntry> recentEntries(
    const QList<SettingsEntry> &catalogue, const QStringList &routes);
