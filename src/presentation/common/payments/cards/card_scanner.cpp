/*
 * Shows a dialog in which a card is typed and hands the values back to the waiting caller. scan()
 * opens it and awaits its answer; Done leads to finish(), which checks the texts with
 * cardScanProblems(), and only passing values are stored in _result before the dialog closes.
 * Leaving by Cancel stores nothing, so the caller gets an empty optional. The number is required,
 * while name, month and year may stay empty.
 */
#include "presentation/common/payments/cards/card_scanner.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/card_payments.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/payments/cards/card_checks.h"
#include "presentation/common/payments/cards/card_entry_formatters.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/app_form_field.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Turns an untouched field into no value, which lets CardFields::fill() keep the text it already
// has instead of blanking it.
std::optional<QString> scannedOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

AppFormField *scannerField(const QString &label, qsizetype digits, const QString &name)
{
    AppFormField::Options options { .label = label };
    // A count of 0 means free text without a filter, as for the holder's name. Otherwise the
    // blanks of a pasted number are dropped along with everything else that is not a digit.
    if (digits > 0) {
        options.inputFormatters = { std::make_shared<CardCharactersFilter>(u"[0-9]"_s, digits) };
        options.inputHints = Qt::ImhDigitsOnly;
    }
    auto *field = new AppFormField(options);
    field->setObjectName(name);
    return field;
}

} // namespace

CardScanProblems cardScanProblems(const QString &number, const QString &month, const QString &year)
{
    const qsizetype digits = cardNumberWithoutBlanks(number).size();
    const QString monthText = month.trimmed();
    const QString yearText = year.trimmed();
    // Text that is no number converts to 0 and so fails the range test below. An empty month
    // converts to 0 too, which is why emptiness is tested separately.
    const int monthValue = monthText.toInt();
    // An empty number has a length of 0 and is refused. A month of 13 is refused and a blank one
    // passes; for the year, 26 and 2026 pass and 202 does not.
    return { .number = digits < 12 || digits > 19,
        .month = !monthText.isEmpty() && (monthValue < 1 || monthValue > 12),
        .year = !yearText.isEmpty() && yearText.size() != 2 && yearText.size() != 4 };
}

CardScannerDialog::CardScannerDialog(QWidget *parent)
    : ui::Dialog(texts::scanCard(pageTexts(parent)), parent)
{
    setObjectName(u"cardScanner"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _number = scannerField(texts::scannerCardNumber(l10n), 19, u"cardScannerNumber"_s);
    _number->setHint(u"4242 4242 4242 4242"_s);
    _name = scannerField(texts::scannerCardholderName(l10n), 0, u"cardScannerName"_s);
    _month = scannerField(u"MM"_s, 2, u"cardScannerMonth"_s);
    _year = scannerField(u"YYYY"_s, 4, u"cardScannerYear"_s);
    auto *expiry = new QWidget;
    ui::row(expiry, theme.spacing.md, { _month, _year });
    auto *fields = new QWidget;
    ui::column(fields, theme.spacing.md, { _number, _name, expiry });
    contentLayout()->addWidget(fields);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    ui::Button *done = addAction(texts::done(l10n), ActionRole::Primary);
    done->setObjectName(u"cardScannerDone"_s);
    done->setIconName(u"check"_s);
    // Done is tied to finish() rather than to a dialog result, because the dialog must stay open
    // while a value is refused.
    connect(done, &ui::Button::clicked, this, &CardScannerDialog::finish);
}

void CardScannerDialog::finish()
{
    const AppLocalizations l10n = pageTexts(this);
    const CardScanProblems problems
        = cardScanProblems(_number->text(), _month->text(), _year->text());
    // All three errors are written on every attempt, before the early return, so several faults
    // show at once and a corrected field loses its old message.
    _number->setErrorText(problems.number ? texts::scannerInvalidNumber(l10n) : QString());
    _month->setErrorText(problems.month ? texts::invalid(l10n) : QString());
    _year->setErrorText(problems.year ? texts::invalid(l10n) : QString());
    if (problems.any())
        return;
    // The result has to be in place before accept(), since scan() reads it once the dialog has
    // been answered. The number cannot be empty here, having passed the length check.
    _result = CardScanResult { .number = scannedOrNone(cardNumberWithoutBlanks(_number->text())),
        .cardholderName = scannedOrNone(_name->text().trimmed()),
        .month = scannedOrNone(_month->text().trimmed()),
        .year = scannedOrNone(_year->text().trimmed()) };
    accept();
}

QCoro::Task<std::optional<CardScanResult>> CardScannerDialog::scan(QWidget *context)
{
    QPointer<CardScannerDialog> dialog = new CardScannerDialog(context);
    auto answering = answerOf<std::optional<CardScanResult>>(
        dialog.data(), [](const CardScannerDialog &view, int) { return view.result(); });
    co_return co_await std::move(answering);
}
