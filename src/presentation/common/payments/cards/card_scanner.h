#pragma once

#include "ui/dialog.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AppFormField;

/// What the card scanner hands to a card form: each value only when one was given.
struct CardScanResult {
    std::optional<QString> number; // digits, no blanks
    std::optional<QString> cardholderName;
    std::optional<QString> month;
    std::optional<QString> year;
};

/// Which scanned fields cannot be taken: a number must have 12 to 19 digits; a month, when
/// given, 1 to 12; a year, when given, two or four characters.
struct CardScanProblems {
    bool number = false;
    bool month = false;
    bool year = false;

    [[nodiscard]] bool any() const { return number || month || year; }
};
CardScanProblems cardScanProblems(const QString &number, const QString &month, const QString &year);

/// The card scanner: without a camera on this device it is a form the card is typed into.
/// Closes with the card once its values pass, or with nothing when the user leaves.
class CardScannerDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit CardScannerDialog(QWidget *parent = nullptr);

    /// Opens the scanner over `context` and waits for what it gives.
    static QCoro::Task<std::optional<CardScanResult>> scan(QWidget *context);

    [[nodiscard]] const std::optional<CardScanResult> &result() const { return _result; }

private:
    void finish();

    AppFormField *_number;
    AppFormField *_name;
    AppFormField *_month;
    AppFormField *_year;
    std::optional<CardScanResult> _result;
};
