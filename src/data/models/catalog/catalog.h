#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// What the company sells and how it prices it. A record without `companyId` belongs to the public
// catalog that the service offers to every company.

struct Manufacturer {
    QString id;
    std::optional<QString> companyId;
    QString name;
    std::optional<QString> website;
    std::optional<QString> notes;
    qint64 linesCount = 0;

    static Manufacturer fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Manufacturer &) const = default;
};

std::size_t qHash(const Manufacturer &value, std::size_t seed = 0);

// The identifier and name of a manufacturer, or of a line, carried by another record.
struct CatalogManufacturerRef {
    QString id;
    QString name;

    static CatalogManufacturerRef fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CatalogManufacturerRef &) const = default;
};

std::size_t qHash(const CatalogManufacturerRef &value, std::size_t seed = 0);

struct CatalogLine {
    QString id;
    QString manufacturerId;
    std::optional<QString> companyId;
    QString name;
    std::optional<QString> doorStyle;
    std::optional<QString> finish;
    std::optional<QString> construction;
    std::optional<QString> priceGroup;
    bool isActive = true;
    std::optional<CatalogManufacturerRef> manufacturer;
    qint64 itemsCount = 0;
    std::optional<QString> swatchHex;
    std::optional<QString> swatchImageUrl;
    bool isStarter = false;

    static CatalogLine fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CatalogLine &) const = default;
};

std::size_t qHash(const CatalogLine &value, std::size_t seed = 0);

struct CatalogItem {
    QString id;
    QString lineId;
    std::optional<QString> companyId;
    QString sku;
    QString kind;
    std::optional<QString> description;
    std::optional<double> widthIn;
    std::optional<double> heightIn;
    std::optional<double> depthIn;
    std::optional<double> listPrice;
    std::optional<OpaqueJson> options;

    static CatalogItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CatalogItem &) const = default;
};

std::size_t qHash(const CatalogItem &value, std::size_t seed = 0);

struct LaborRate {
    QString id;
    QString kind;
    QString name;
    QString unit = QStringLiteral("each");
    std::optional<double> rate;
    bool isTaxable = false;

    static LaborRate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const LaborRate &) const = default;
};

std::size_t qHash(const LaborRate &value, std::size_t seed = 0);

// A multiplier with a `lineId` applies to that line, with only a `manufacturerId` to the
// manufacturer's lines, with neither to the whole company.
struct CompanyMultiplier {
    QString id;
    std::optional<QString> manufacturerId;
    std::optional<QString> lineId;
    std::optional<double> costMultiplier;
    std::optional<double> sellMarkup;
    std::optional<CatalogManufacturerRef> manufacturer;
    std::optional<CatalogManufacturerRef> line;

    static CompanyMultiplier fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CompanyMultiplier &) const = default;
};

std::size_t qHash(const CompanyMultiplier &value, std::size_t seed = 0);

// A line of the public library as the signed-in company sees it. Read-only snapshots: no writer,
// and two of them are equal only when they are the same object.
class LibraryLine {
public:
    QString id;
    QString name;
    std::optional<QString> doorStyle;
    std::optional<QString> finish;
    std::optional<QString> swatchHex;
    std::optional<QString> swatchImageUrl;
    qint64 itemsCount = 0;
    qint64 pricedItemsCount = 0;
    bool activated = false;

    static LibraryLine fromJson(const nlohmann::ordered_json &json);
};

class LibraryManufacturer {
public:
    QString id;
    QString name;
    bool activated = false;
    QList<LibraryLine> lines;
    std::optional<QString> edition;
    std::optional<DateTime> effectiveFrom;

    [[nodiscard]] qint64 itemsCount() const;
    [[nodiscard]] qint64 pricedItemsCount() const;

    static LibraryManufacturer fromJson(const nlohmann::ordered_json &json);
};
