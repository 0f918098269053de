#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QString>

class OpaqueJson;

/// A company's own named colour, as the portal settings keep it.
struct CompanyColor {
    QString hex;
    QString label;
    bool operator==(const CompanyColor &) const = default;
};

/// A company keeps at most this many colours of its own.
constexpr int kMaxCompanyColors = 20;

/// The company change that stores the whole list of colours.
nlohmann::ordered_json brandColorsUpdate(const QList<CompanyColor> &colors);
/// Whether the portal's primary, accent or background colour is this one.
bool isPortalColor(const OpaqueJson &portalSettings, const QString &hex);
/// The company change that puts `newHex` in place of each portal colour equal to `oldHex`;
/// null when none is.
nlohmann::ordered_json portalColorReplacement(
    const OpaqueJson &portalSettings, const QString &oldHex, const QString &newHex);
