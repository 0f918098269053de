#pragma once

#include "presentation/common/payments/cards/card_checks.h"

#include <QObject>
#include <QString>

class AppFormField;
class AppLocalizations;
class QWidget;
struct CardScanResult;

/// The card fields every card form shares, with their rules: the holder's name, the number in
/// groups of four, month and year in digits (a full one moves on to the next) and the code,
/// hidden. Their object names start with `namePrefix` ("Name", "Number", "Month", "Year",
/// "Cvv" follow).
class CardFields : public QObject {
    Q_OBJECT
public:
    CardFields(const AppLocalizations &l10n, const QString &namePrefix, QObject *parent = nullptr);

    /// Month, "/", year and the code in one row, the code taking the rest of it.
    [[nodiscard]] QWidget *expiryRow() const { return _expiryRow; }
    [[nodiscard]] TypedCard typed() const;
    /// Puts in what the scanner read; a field it read nothing for keeps its text. With a number
    /// the code is next to type.
    void fill(const CardScanResult &scanned);

    AppFormField *const name;
    AppFormField *const number;
    AppFormField *const month;
    AppFormField *const year;
    AppFormField *const cvv;

signals:
    /// The user or the scanner changed one of the texts a card picture shows.
    void changed();

private:
    QWidget *_expiryRow;
};
