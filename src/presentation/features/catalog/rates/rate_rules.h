#pragma once

#include "data/models/catalog/catalog.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// How narrowly a multiplier applies: 0 the whole company, 1 one manufacturer, 2 one line.
int multiplierRank(const CompanyMultiplier &multiplier);

/// The company default first, then the manufacturers' multipliers, then the lines'; those of
/// one rank keep the backend's order.
QList<CompanyMultiplier> byScope(QList<CompanyMultiplier> multipliers);

/// What a multiplier makes of a list price of 100: the cost (the list without a multiplier)
/// and the sell price (the list price without a markup).
struct WorkedExample {
    double list = 0;
    double cost = 0;
    double sell = 0;
};
WorkedExample workedExample(const CompanyMultiplier &multiplier);

/// A multiplier's scope in words: "Line: maker · line", the manufacturer's name, or the
/// company default.
QString multiplierScopeLabel(const AppLocalizations &l10n, const CompanyMultiplier &multiplier);

/// The scope as the form's choice holds it: empty for the company, "m:" and a manufacturer's
/// id, "l:" and a line's id.
QString multiplierScopeChoice(const CompanyMultiplier &multiplier);
/// The manufacturer's id a choice names, or none.
std::optional<QString> chosenManufacturer(const QString &choice);
/// The line's id a choice names, or none.
std::optional<QString> chosenLine(const QString &choice);

/// The labour kinds in the order the form offers them.
const QStringList &laborKinds();
/// The unit choosing `kind` sets: linear feet for the per-foot kinds and crown, else each.
QString unitForLaborKind(const QString &kind);
/// The kind's name; a metric shop's per-foot kinds are priced by the metre and named so.
QString laborKindName(const AppLocalizations &l10n, const QString &kind, bool metric);
/// The unit after a rate's price: as stored ("lf", "sqft"), or "m" and "m²" in a metric shop.
QString laborUnitSuffix(const QString &unit, bool metric);
/// The names of the labour units "lf", "each" and "sqft", in that order: by the metre and the
/// square metre in a metric shop.
QStringList laborUnitNames(const AppLocalizations &l10n, bool metric);

/// What the labour form holds, as typed or chosen.
struct LaborRateInput {
    QString name;
    QString kind;
    QString unit;
    double rate = 0;
    bool taxable = false;
};

/// The labour rate's fields as the backend keeps them, the name trimmed; against the rate
/// being changed only those that differ from it.
nlohmann::ordered_json laborRateBody(
    const LaborRateInput &input, const std::optional<LaborRate> &current);

/// A multiplier, markup or rate as the user's language writes a number: no decimals for a
/// whole number, else its shortest form ("2", "0.42", "0,42").
QString rateNumberText(const AppLocalizations &l10n, double value);
