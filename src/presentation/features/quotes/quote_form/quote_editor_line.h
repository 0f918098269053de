#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

class AppLocalizations;
struct QuoteLineItem;

/// The kind of tax a quote line pays, in the order the editor offers them.
enum class TaxCategory { material, labor, installation, fabrication, delivery, other };

/// The category's name on the wire ("material", ...).
QString taxCategoryName(TaxCategory category);
/// The category named by a stored line; an empty or unknown name is `other`.
TaxCategory parseTaxCategory(const std::optional<QString> &name);
QString taxCategoryLabel(TaxCategory category, const AppLocalizations &l10n);
/// The name of the category's icon.
QString taxCategoryIcon(TaxCategory category);

/// A line's amounts, from one reading of its texts.
struct QuoteLineAmounts {
    /// Quantity times price, before the line's discount.
    double base = 0;
    /// After the line's discount.
    double total = 0;
    double tax = 0;
};

/// One line of the quote editor as its fields hold it: the texts typed and the choices made.
struct QuoteEditorLine {
    QString typeText;
    QString nameText;
    QString qtyText = QStringLiteral("1");
    QString unitPriceText = QStringLiteral("0");
    QString discountValueText = QStringLiteral("0");
    // "none", "percentage" or "fixed".
    QString discountType = QStringLiteral("none");
    TaxCategory taxCategory = TaxCategory::other;
    bool isTaxable = true;
    double taxRate = 0; // percent
    /// The rate a stored line came with, 0 % included: no default replaces it until the user
    /// changes the line's tax.
    bool rateKept = false;
    std::optional<QString> unit;
    bool hiddenOnQuote = false;
    std::optional<QString> areaName;
    std::optional<QString> areaId;
    qint64 areaUnits = 1;
    bool allowDiscount = true;
    bool editablePriceOnQuote = true;

    /// A stored line in the editor's fields, in metric units for a metric user.
    static QuoteEditorLine fromItem(
        const QuoteLineItem &item, const QString &currency, bool metric);

    /// Quantity times price, before the line's discount.
    [[nodiscard]] double baseAmount() const;
    /// After the line's discount: a percentage held to 0..100, a fixed amount never below 0.
    [[nodiscard]] double lineTotal() const;
    [[nodiscard]] double taxAmount() const;
    /// The three amounts above at once.
    [[nodiscard]] QuoteLineAmounts amounts() const;
    /// The line's unit, else its type's default.
    [[nodiscard]] QString savedUnit() const;
    /// The unit choice shown: every length key as "linear_ft", "sqm" as "sqft".
    [[nodiscard]] QString effectiveUnit() const;
    /// Quantity and unit price in shop units.
    [[nodiscard]] std::pair<double, double> stored(bool metric) const;
    /// Replaces the quantity and price texts by those of stored values.
    void show(const QString &currency, bool metric, double qty, double unitPrice);
    /// The line as the quote's request sends it.
    [[nodiscard]] nlohmann::ordered_json toJson(bool metric) const;

    bool operator==(const QuoteEditorLine &) const = default;
};
