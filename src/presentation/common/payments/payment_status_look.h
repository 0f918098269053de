#pragma once

#include "data/models/billing/payment.h"

#include <QColor>
#include <QString>

class AppLocalizations;
class QLabel;

/// How a payment's status shows in a row and in its sheet.
struct PaymentStatusLook {
    QColor color; // the status colour itself; labels adapt it to the theme
    /// The colour as it reads on the current theme.
    [[nodiscard]] QColor onTheme() const;
    QString iconName;
    QString pill; // the status word in the user's language
};

PaymentStatusLook paymentStatusLook(PaymentStatus status, const AppLocalizations &l10n);

/// The status word on a tint of its colour; `large` in the sheet, small in a row.
QLabel *paymentStatusPill(const PaymentStatusLook &look, bool large);

/// The status icon on a tint of its colour, in a rounded box.
QLabel *paymentStatusMark(const PaymentStatusLook &look, int iconSize, int padding);
