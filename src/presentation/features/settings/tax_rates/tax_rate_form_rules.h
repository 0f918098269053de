#pragma once

#include <QString>

#include <optional>

class AppLocalizations;
class QLocale;
struct TaxRate;

/// What the tax rate form holds, as typed.
struct TaxRateFormText {
    QString name;
    QString percentage;
    QString state;
    QString description;
    bool isActive = true;
};

/// A rate as the form gives it: the name trimmed, the state upper-cased, none for an empty state
/// or description.
struct TaxRateInput {
    QString name;
    double taxPercentage = 0;
    std::optional<QString> state;
    std::optional<QString> description;
    bool isActive = true;
    bool operator==(const TaxRateInput &) const = default;
};

/// The form read into a rate, or the reason it cannot be saved, in the user's words.
struct TaxRateFormCheck {
    std::optional<TaxRateInput> rate;
    /// Which field the refusal is about: "name" or "percentage"; empty when none.
    QString field;
    QString message;
};

/// Trims the name, reads the percentage with a point or a comma as its decimal mark (0 to 100),
/// upper-cases the state; an empty state or description is none.
TaxRateFormCheck checkTaxRateForm(const AppLocalizations &l10n, const TaxRateFormText &form);

/// What the percentage field keeps of `typed`: its leading digits with at most one decimal mark
/// (point or comma) and four decimals after it.
QString keptPercentText(const QString &typed);
/// What the state field keeps of `typed`: its Latin letters, at most two.
QString keptStateText(const QString &typed);

/// A percentage as the rate's form and choices show it: in the locale's decimal mark, at most
/// four decimals, a whole number with one ("7.0", "6,25").
QString taxPercentText(double percentage, const QLocale &locale);

/// The form that edits `rate`: the percentage in the locale's decimal mark, a whole number with
/// one decimal ("7.0"), and none as empty text.
TaxRateFormText taxRateFormText(const TaxRate &rate, const QLocale &locale);
