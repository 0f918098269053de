#pragma once

#include <QList>
#include <QString>

#include <array>

class AppLocalizations;

/// What a group of optional features helps the shop with, in the order the picker shows them.
enum class FeatureInterestGroup { customers, shop, documents, money, data };

inline constexpr std::array<FeatureInterestGroup, 5> kFeatureInterestGroups {
    FeatureInterestGroup::customers,
    FeatureInterestGroup::shop,
    FeatureInterestGroup::documents,
    FeatureInterestGroup::money,
    FeatureInterestGroup::data,
};

/// "FeatureInterestGroup." followed by the value's name.
QString toString(FeatureInterestGroup group);

/// An optional feature a new shop may want to set up. The key is stored on the backend and read
/// back by the dashboard's setup checklist, so it never changes.
struct FeatureInterest {
    QString key;
    FeatureInterestGroup group = FeatureInterestGroup::customers;
    QString icon;
    QString route;
    QString title;
    QString description;
    bool recommended = false;

    bool operator==(const FeatureInterest &) const = default;
};

/// The whole catalogue with the texts of `l10n`: always the same 15 entries in the same order.
QList<FeatureInterest> featureInterestCatalog(const AppLocalizations &l10n);

/// The group's label in the catalogue's language.
QString featureInterestGroupLabel(FeatureInterestGroup group, const AppLocalizations &l10n);
