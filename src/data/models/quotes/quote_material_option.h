#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One priced line of a material option. A line without an area belongs to every area of its
// option.
struct QuoteMaterialOptionLine {
    QString label;
    std::optional<double> qty;
    std::optional<QString> unit;
    std::optional<double> unitPrice;
    double total = 0;
    std::optional<QString> areaName;
    OpaqueJson unread;

    static QuoteMaterialOptionLine fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteMaterialOptionLine &) const = default;
};

std::size_t qHash(const QuoteMaterialOptionLine &value, std::size_t seed = 0);

// An alternative material that a quote offers for one or more areas, priced as a whole.
struct QuoteMaterialOption {
    QString name;
    std::optional<QString> areaName;
    std::optional<QString> areaId;
    QStringList areaNames;
    QStringList areaIds;
    // Text to text, sent back as received.
    OpaqueJson materialLayoutKeys;
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<double> pricePerSqft;
    QList<QuoteMaterialOptionLine> lines;
    OpaqueJson unread;

    static QuoteMaterialOption fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteMaterialOption &) const = default;
};

std::size_t qHash(const QuoteMaterialOption &value, std::size_t seed = 0);

// The options of one area, keyed by the trimmed area name (empty for options without one).
struct QuoteMaterialOptionGroup {
    QString area;
    QList<QuoteMaterialOption> options;

    bool operator==(const QuoteMaterialOptionGroup &) const = default;
};

// Groups in the order their areas first appear, options in list order. Only `areaName` counts,
// and names that differ in letter case are different areas.
QList<QuoteMaterialOptionGroup> groupQuoteMaterialOptionsByArea(
    const QList<QuoteMaterialOption> &options);
// The option's trimmed, non-blank area names; else its trimmed area name, or one empty text.
QStringList quoteMaterialOptionAreas(const QuoteMaterialOption &option);
// The lines of that area and the lines without an area, in order.
QList<QuoteMaterialOptionLine> quoteMaterialOptionLinesForArea(
    const QuoteMaterialOption &option, const QString &areaName);
// Equal once trimmed and lower-cased.
bool sameQuoteArea(const QString &a, const QString &b);
