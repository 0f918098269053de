/*
 * Supplies the pieces that payment sheets are put together from: head, amount field, buttons,
 * labels and date texts. The widget helpers take their fonts from the current theme or fit widgets
 * to a given currency. For stamped moments a caller first gets a clock from paymentClockOf and
 * then passes it to paymentMomentText, which does the zone conversion; paymentDateText formats its
 * date as given.
 */
#include "presentation/common/payments/payment_sheet_parts.h"

#include "core/utils/icu_text.h"
#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSheetButtonHeight = 48;

} // namespace

// Both the title row and the hint are appended to the sheet's content layout, so this has to run
// before other content is added or the head ends up beneath it.
void addPaymentSheetHead(
    ui::BottomSheet *sheet, state::Scope &scope, const QString &title, const QString &hint)
{
    auto *row = new QHBoxLayout;
    auto *heading = new QLabel(title);
    heading->setObjectName(u"paymentSheetTitle"_s);
    QFont font = ui::theme().font(ui::theme().text.titleLarge);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    row->addWidget(heading, 1);
    // The menu callback holds a guarded pointer, which turns null when the sheet is destroyed; a
    // raw pointer would dangle if the callback ran after that.
    QPointer<ui::BottomSheet> alive(sheet);
    row->addWidget(new RelatedSettingsMenuButton(scope, RelatedSettingsScreen::payments, [alive] {
        if (alive)
            alive->reject();
    }));
    sheet->contentLayout()->addLayout(row);
    auto *helper = new QLabel(hint);
    helper->setObjectName(u"paymentSheetHint"_s);
    helper->setWordWrap(true);
    // Characters such as < in a translated hint show as written instead of being taken for rich
    // text.
    helper->setTextFormat(Qt::PlainText);
    helper->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(helper);
    sheet->contentLayout()->addWidget(helper);
}

void setUpPaymentAmountField(ui::TextField *field, const DisplayCurrency &currency, double proposed)
{
    field->setPrefixIcon(u"payments"_s);
    field->setPrefixText(currency.symbol + u' ');
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto *binding = InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
    // A proposal of zero or less leaves the field empty, so the user starts from a blank amount
    // and not from a written zero.
    if (proposed > 0)
        binding->setTextAsIs(CurrencyInputFormatter::format(currency.code, proposed));
}

ui::Button *paymentSheetButton(const QString &text, const QString &iconName, bool filled)
{
    auto *button = new ui::Button(
        text, filled ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
    button->setIconName(iconName);
    // Takes the full width offered but does not stretch vertically; the minimum height keeps it
    // from falling below 48.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(kSheetButtonHeight);
    return button;
}

QString optionalFieldLabel(const AppLocalizations &l10n, const QString &label)
{
    return label + u" ("_s + texts::optional(l10n) + u')';
}

QString paymentDateText(const AppLocalizations &l10n, const QString &skeleton, const QDateTime &at)
{
    return icutext::formatSkeleton(
        icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }), skeleton, at);
}

// Returns a value built from the settings as they stand at the call. A later change of language,
// clock or zone shows only after a new clock is made.
PaymentClock paymentClockOf(state::Scope &scope, const AppLocalizations &l10n)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    const LocaleCode language { l10n.languageCode(), l10n.countryCode() };
    PaymentClock clock { .format = settings ? DateFormatContext(language, settings->timeFormat)
                                            : DateFormatContext::fromLocale(language),
        .zone = QTimeZone::systemTimeZone() };
    if (settings) {
        // An unknown zone name gives an invalid QTimeZone, in which case the system's zone set
        // above stays.
        const QTimeZone chosen(settings->timezone.toUtf8());
        if (chosen.isValid())
            clock.zone = chosen;
    }
    return clock;
}

QString paymentMomentText(const PaymentClock &clock, const DateTime &at, const QString &skeleton)
{
    // The conversion can move the day as well as the hour: 23:30 UTC on 1 May is 01:30 on 2 May in
    // a zone two hours ahead. Day and time are therefore both taken from the converted value.
    const QDateTime there = at.toQDateTime().toTimeZone(clock.zone);
    // Written as the wall clock there reads, so that no other zone moves it again.
    const QDateTime wall(there.date(), there.time());
    return icutext::formatSkeleton(clock.format.languageTag(), skeleton, wall) + u' '
        + clock.format.formatTime(wall);
}
