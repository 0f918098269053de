#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the presentation PDF shows of a project besides its drawings: the company, the client,
// the selections and the photoreal pictures.
struct PresentationLine {
    std::optional<QString> manufacturer;
    std::optional<QString> name;
    std::optional<QString> doorStyle;
    std::optional<QString> finish;
    std::optional<QString> swatchImageUrl;
};

struct PresentationMolding {
    std::optional<QString> kind;
    std::optional<QString> name;
    std::optional<QString> sku;
    std::optional<QString> description;
};

struct PresentationItem {
    QString sku;
    QString description;
    QString qty;
};

struct PresentationAppliance {
    QString type;
    std::optional<double> widthIn;
    qint64 qty = 1;
};

struct PresentationArea {
    QString id;
    QString name;
    QList<PresentationItem> items;
    QList<PresentationAppliance> appliances;
};

struct PresentationSelections {
    std::optional<PresentationLine> line;
    std::optional<QString> doorColor; // a hex colour text
    std::optional<QString> wallColor;
    std::optional<QString> countertopName;
    std::optional<QString> backsplash; // "full", or a 4 in backsplash
    QList<PresentationMolding> moldings;
    QList<PresentationArea> areas;
};

struct KitchenPresentation {
    QString companyName;
    std::optional<QString> logoUrl;
    std::optional<QString> title;
    std::optional<QString> clientName;
    std::optional<PresentationSelections> selections;
    QStringList photoUrls;
    bool showBadge = false;

    // Throws when a value has the wrong kind of JSON; texts shown only when they are texts.
    static KitchenPresentation fromJson(const nlohmann::ordered_json &json);
};
