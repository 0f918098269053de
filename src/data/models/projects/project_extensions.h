#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>

// One area of a drawing, read from the drawing summary's area list. It is never written back.
struct DrawingAreaSummary {
    std::optional<QString> id;
    QString name;
    double totalAreaSqft = 0;
    std::optional<QString> materialName;

    static DrawingAreaSummary fromJson(const nlohmann::ordered_json &json);
};

// The summary of a project's latest countertop drawing. Two summaries are equal only when they
// are the same value: copies of a project share it, two readings of one reply do not.
class DrawingSummary {
public:
    static DrawingSummary fromJson(const nlohmann::ordered_json &json);
    // The total area, the observations and the material; the areas stay behind.
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    [[nodiscard]] std::optional<double> totalAreaSqft() const;
    [[nodiscard]] std::optional<QString> observations() const;
    [[nodiscard]] std::optional<QString> materialName() const;
    // The areas with a positive size.
    [[nodiscard]] const QList<DrawingAreaSummary> &areas() const;
    // The names of all areas, trimmed, empty ones dropped.
    [[nodiscard]] const QStringList &areaNames() const;

    // For the text form of the records that hold a summary.
    [[nodiscard]] QString toText() const;
    bool operator==(const DrawingSummary &other) const { return _data == other._data; }

private:
    struct Data {
        std::optional<double> totalAreaSqft;
        std::optional<QString> observations;
        std::optional<QString> materialName;
        QList<DrawingAreaSummary> areas;
        QStringList areaNames;
        OpaqueJson unread;
    };
    explicit DrawingSummary(std::shared_ptr<const Data> data);

    std::shared_ptr<const Data> _data;

    friend std::size_t qHash(const DrawingSummary &value, std::size_t seed);
};

std::size_t qHash(const DrawingSummary &value, std::size_t seed = 0);
