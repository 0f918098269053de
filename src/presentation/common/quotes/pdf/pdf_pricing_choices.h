#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;
class QVBoxLayout;

namespace ui {
class RadioButton;
}

/// What the pricing section of an export dialog is given: the company's default mode (marked
/// "(Default)"), the mode chosen now, the prefix of its buttons' names and what hears a choice.
struct PdfPricingChoicesArgs {
    QString defaultMode;
    QString chosenMode;
    QString namePrefix;
    std::function<void(const QString &mode)> chosen;
};

/// Adds the pricing heading and one exclusive choice per pricing mode, each with its explanation
/// close below; gives the buttons in the order of pdfPricingModes().
QList<ui::RadioButton *> addPdfPricingChoices(
    QVBoxLayout *column, const AppLocalizations &l10n, const PdfPricingChoicesArgs &args);
