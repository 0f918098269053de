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

/// The colours a company offers in the colour pickers: its brand colours when it keeps any (those
/// without a hex text left out), else its portal's "Primary" and "Accent" colours.
QList<CompanyColor> companyColorsOf(const OpaqueJson &portalSettings);
/// The company change that stores the whole list of colours.
nlohmann::ordered_json brandColorsUpdate(const QList<CompanyColor> &colors);
/// Whether the portal's primary, accent or background colour is this one.
bool isPortalColor(const OpaqueJson &portalSettings, const QString &hex);
/// The company change that puts `newHex` in place of each portal colour equal to `oldHex`;
/// null when none is.
nlohmann::ordered_json portalColorReplacement(
    const OpaqueJson &portalSettings, const QString &oldHex, const QString &newHex);
