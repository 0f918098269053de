#pragma once

#include "core/utils/time/date_format_context.h"

#include <QString>
#include <QTimeZone>

class AppLocalizations;
class DateTime;
class QBoxLayout;
class QDateTime;
class QWidget;
struct DisplayCurrency;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class BottomSheet;
class Button;
class TextField;
} // namespace ui

/// The head of a payment sheet: its title with the payments' related settings (which close the
/// sheet before they open), and the hint under it.
void addPaymentSheetHead(
    ui::BottomSheet *sheet, state::Scope &scope, const QString &title, const QString &hint);

/// A money field in the user's currency: the symbol before it, typed as money, no negatives;
/// a proposed amount above zero is written in with two decimals.
void setUpPaymentAmountField(
    ui::TextField *field, const DisplayCurrency &currency, double proposed = 0);

/// A full-width action of a payment sheet.
ui::Button *paymentSheetButton(const QString &text, const QString &iconName, bool filled);

/// "Description (Optional)" and the like.
QString optionalFieldLabel(const AppLocalizations &l10n, const QString &label);

/// A date and time in the words of the catalogue's locale, by an ICU skeleton ("yMMMd").
QString paymentDateText(const AppLocalizations &l10n, const QString &skeleton, const QDateTime &at);

/// How the user reads the moments the backend stamps on a payment: the page's language, the
/// user's 12- or 24-hour clock and the user's time zone.
struct PaymentClock {
    DateFormatContext format;
    QTimeZone zone;
};

/// The clock of the signed-in user's settings (the 24-hour clock and the system's zone while
/// none are loaded), in the language of `l10n`.
PaymentClock paymentClockOf(state::Scope &scope, const AppLocalizations &l10n);

/// A stamped moment as the user's clock shows it: the day by an ICU skeleton ("yMMMd"), then
/// the time; day and time are those of the user's zone.
QString paymentMomentText(const PaymentClock &clock, const DateTime &at, const QString &skeleton);
