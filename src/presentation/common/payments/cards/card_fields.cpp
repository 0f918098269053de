/*
 * Creates the fields of a card form, wires the focus from one to the next and reports edits
 * through changed(). The object is no widget itself: it builds only the expiry row, and the form
 * that uses it must place name, number and expiryRow() in its own layout. typed() takes a snapshot
 * for checking, while fill() writes a scan into the same fields.
 */
#include "presentation/common/payments/cards/card_fields.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/payments/cards/card_entry_formatters.h"
#include "presentation/common/payments/cards/card_scanner.h"
#include "presentation/common/widgets/fields/app_form_field.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Month and year take what two and four digits need; the code takes the rest of their row.
constexpr int kExpiryFieldWidth = 120;
// On a phone the three still share one row: two digits, four digits, and the code with its lock.
constexpr int kMonthLeastWidth = 72;
// The three least widths add up to 72 + 88 + 104 = 264 pixels, to which the slash and the row's
// gaps are added.
constexpr int kYearLeastWidth = 88;
constexpr int kCodeLeastWidth = 104;

AppFormField *cardDigitsField(const QString &label, const QString &hint, qsizetype most,
    const QString &icon, const QString &name, bool obscured = false)
{
    // The filter holds the field to ASCII digits and to the given length; the input hint merely
    // asks an on-screen keyboard for digits and enforces nothing.
    auto *field = new AppFormField({ .label = label,
        .prefixIcon = icon,
        .obscureText = obscured,
        .inputFormatters = { std::make_shared<CardCharactersFilter>(u"[0-9]"_s, most) },
        .inputHints = Qt::ImhDigitsOnly });
    field->setObjectName(name);
    field->setHint(hint);
    return field;
}

AppFormField *cardNumberField(const AppLocalizations &l10n, const QString &name)
{
    auto *field = new AppFormField({ .label = texts::cardNumber(l10n),
        .prefixIcon = u"credit_card"_s,
        .inputFormatters = { std::make_shared<CardNumberFormatter>() },
        .inputHints = Qt::ImhDigitsOnly });
    field->setObjectName(name);
    field->setHint(u"1234 5678 9012 3456"_s);
    return field;
}

// Typing the field full moves on to `next`; a value filled in by the form does not.
void moveOnWhenFull(AppFormField *field, qsizetype full, AppFormField *next)
{
    // textEdited is used because QLineEdit does not emit it for setText(), so filling the form
    // leaves the focus alone. `next` is captured as a plain pointer and has to live as long as
    // `field`.
    QObject::connect(field->lineEdit(), &QLineEdit::textEdited, field, [field, full, next] {
        if (field->text().size() == full)
            next->lineEdit()->setFocus();
    });
}

} // namespace

CardFields::CardFields(const AppLocalizations &l10n, const QString &namePrefix, QObject *parent)
    : QObject(parent)
    , name(new AppFormField({ .label = texts::cardholderName(l10n), .prefixIcon = u"person"_s }))
    , number(cardNumberField(l10n, namePrefix + u"Number"_s))
    , month(cardDigitsField(u"MM"_s, u"MM"_s, 2, QString(), namePrefix + u"Month"_s))
    , year(cardDigitsField(u"YYYY"_s, u"YYYY"_s, 4, QString(), namePrefix + u"Year"_s))
    , cvv(cardDigitsField(u"CVV"_s, u"123"_s, 4, u"lock"_s, namePrefix + u"Cvv"_s, true))
    , _expiryRow(new QWidget)
{
    name->setObjectName(namePrefix + u"Name"_s);
    name->setHint(texts::nameOnCard(l10n));
    month->setMaximumWidth(kExpiryFieldWidth);
    year->setMaximumWidth(kExpiryFieldWidth);
    month->setMinimumWidth(kMonthLeastWidth);
    year->setMinimumWidth(kYearLeastWidth);
    cvv->setMinimumWidth(kCodeLeastWidth);
    moveOnWhenFull(month, 2, year);
    // A three-digit year stays put; the fourth digit moves the focus to the code.
    moveOnWhenFull(year, 4, cvv);
    connect(name, &ui::TextField::returnPressed, this, [this] { number->lineEdit()->setFocus(); });
    // The number has no single full length, as firstCardProblem() takes 13 to 19 characters, so
    // Return moves on here instead of a digit count.
    connect(number, &ui::TextField::returnPressed, this, [this] { month->lineEdit()->setFocus(); });
    // The code is left out on purpose of this list's signal: changed() covers the texts the card
    // picture shows, and the code is not among them.
    for (AppFormField *field : { name, number, month, year })
        connect(field, &ui::TextField::textChanged, this, &CardFields::changed);
    const ui::Theme &theme = ui::theme();
    auto *slash = new QLabel(u"/"_s);
    slash->setFont(theme.font(theme.text.titleMedium));
    QHBoxLayout *line = ui::row(_expiryRow, theme.spacing.sm, { month });
    line->addWidget(slash, 0, Qt::AlignVCenter);
    line->addWidget(year);
    // Only the code stretches, while month and year stop at their maximum width.
    line->addWidget(cvv, 1);
}

TypedCard CardFields::typed() const
{
    // The number keeps the spaces of its groups; cardNumberWithoutBlanks() removes them where the
    // bare digits are needed. The holder's name is not part of a TypedCard and is read from its
    // field.
    return {
        .number = number->text(), .month = month->text(), .year = year->text(), .cvv = cvv->text()
    };
}

void CardFields::fill(const CardScanResult &scanned)
{
    if (scanned.number)
        number->setText(groupedCardNumber(*scanned.number));
    if (scanned.cardholderName)
        name->setText(*scanned.cardholderName);
    if (scanned.month)
        month->setText(*scanned.month);
    if (scanned.year)
        year->setText(*scanned.year);
    // A scan carries no code, so that is what remains to be typed. Without a number the focus
    // stays where it was.
    if (scanned.number)
        cvv->lineEdit()->setFocus();
}
