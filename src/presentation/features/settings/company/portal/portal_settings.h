#pragma once

#include "presentation/features/settings/shared/settings_colors.h"

#include <QColor>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;
struct Company;

/// What the company's client portal shows and how it looks, as the settings page edits it.
struct PortalSettings {
    QString subdomain;
    bool portalEnabled = false;
    bool showBadge = false;
    QColor primaryColor = QColor::fromRgba(kPortalDefaultPrimary);
    QColor accentColor = QColor::fromRgba(kPortalDefaultAccent);
    QColor backgroundColor = QColor::fromRgba(kPortalDefaultBackground);
    std::optional<QString> logoUrl;
    bool hideCompanyName = false;
    /// One entry per key of `portalFeatureKeys()`, in that order.
    QList<bool> features = QList<bool>(9, true);

    [[nodiscard]] bool hasLogo() const { return logoUrl && !logoUrl->isEmpty(); }
};

/// The client features the portal can offer, in the order the page lists them.
const QList<QString> &portalFeatureKeys();

/// The settings the company record holds. A stored colour that cannot be read stops the reading
/// there: what was read before it stays, the rest keeps its default, and `complete` turns false.
struct PortalReading {
    PortalSettings settings;
    bool complete = true;
};
PortalReading portalSettingsOf(const Company &company);

/// The body of the company update that stores the settings.
nlohmann::ordered_json portalSettingsBody(const PortalSettings &settings);

/// Why a subdomain cannot be used; none when it can (an empty one can).
std::optional<QString> subdomainProblem(const QString &text, const AppLocalizations &l10n);
