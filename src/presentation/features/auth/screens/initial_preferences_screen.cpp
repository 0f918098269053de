/*
 * Lets the user confirm language, time zone, currency and measurement system before going on to
 * their home page. Four strings hold the choices: they are filled from the saved settings or from
 * detection while a spinner shows, and then the form is built. The render methods copy those
 * strings into the controls. Clicks on the language, currency and measurement controls write a
 * string and render again, so the strings, not the widgets, are what gets saved. Confirming stores
 * them, switches the application language, marks the session's settings as confirmed and
 * navigates.
 */
#include "presentation/features/auth/screens/initial_preferences_screen.h"

#include "core/constants/localization_constants.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/locale_detector.h"
#include "core/utils/numbers/app_currency.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/flow_layout.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/radio_button.h"
#include "ui/card.h"
#include "ui/dropdown.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One entry of the time zone list: the identifier is what gets stored, the label is what the user
// reads.
struct TimezoneChoice {
    const char *identifier;
    const char *label;
};

// The order here is the order in the dropdown. The labels are fixed text, so the offsets in them
// do not follow daylight saving.
constexpr std::array<TimezoneChoice, 11> kTimezones { {
    { "America/Sao_Paulo", "São Paulo (GMT-3)" },
    { "America/New_York", "New York (GMT-5)" },
    { "America/Chicago", "Chicago (GMT-6)" },
    { "America/Denver", "Denver (GMT-7)" },
    { "America/Los_Angeles", "Los Angeles (GMT-8)" },
    { "America/Mexico_City", "Mexico City (GMT-6)" },
    { "America/Buenos_Aires", "Buenos Aires (GMT-3)" },
    { "Europe/London", "London (GMT+0)" },
    { "Europe/Madrid", "Madrid (GMT+1)" },
    { "Europe/Paris", "Paris (GMT+1)" },
    { "Australia/Sydney", "Sydney (GMT+11)" },
} };

const QList<AppCurrency> &commonCurrencies()
{
    // Built on the first call and shared afterwards. The order is also the order of the chips.
    static const QList<AppCurrency> common { AppCurrency::brl, AppCurrency::usd, AppCurrency::eur,
        AppCurrency::mxn, AppCurrency::cad, AppCurrency::gbp };
    return common;
}

bool isCommonCurrency(const QString &code)
{
    const QList<AppCurrency> &common = commonCurrencies();
    return std::any_of(common.begin(), common.end(),
        [&](const AppCurrency &currency) { return currency.code() == code; });
}

QString chipLabel(const AppCurrency &currency)
{
    return currency.symbol() + u' ' + currency.code();
}

/// The application language a saved locale code asks for; codes of no offered language get
/// English (United States).
AppLocale appLocaleOf(const QString &code)
{
    if (code == u"pt-BR"_s)
        return AppLocale::ptBR;
    if (code == u"es-ES"_s)
        return AppLocale::esES;
    // The match is exact, so a bare "pt" ends up here as well. This affects just the language the
    // application switches to; the settings are saved with the code as it was chosen.
    return AppLocale::enUS;
}

/// One of the two measurement systems: an icon, a label and the units it shows, outlined in
/// the primary colour while chosen.
class MeasurementOption : public QAbstractButton {
public:
    MeasurementOption(QString iconName, QString detail, QWidget *parent)
        : QAbstractButton(parent)
        , _iconName(std::move(iconName))
        , _detail(std::move(detail))
    {
        setCheckable(true);
        // The two options are kept exclusive by the screen. A click toggles this button first,
        // then renderMeasurement() sets both from the stored unit, so clicking the option that is
        // already chosen leaves it checked.
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(104);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return { 160, 104 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::ColorScheme &colors = ui::theme().colors;
        const bool chosen = isChecked();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal border = chosen ? 2 : 1;
        // A pen is centred on its path, so the frame moves in by half the border to stay inside
        // the widget. At 160 by 104 with the 2 pixel border it runs from (1, 1) to (159, 103).
        const QRectF frame
            = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter.setPen(QPen(chosen ? colors.primary : colors.outlineVariant, border));
        painter.setBrush(chosen ? ui::withAlpha(colors.primary, 0.08) : QColor(Qt::transparent));
        painter.drawRoundedRect(frame, 12, 12);
        if (hasFocus()) {
            painter.setPen(QPen(colors.primary, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Inset by 3 with the radius reduced from 12 to 9, so the dotted focus line runs
            // parallel to the outer frame around the corners.
            painter.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 9, 9);
        }
        const QColor iconColor = chosen ? colors.primary : colors.onSurfaceVariant;
        // The content sits at fixed heights that fit the 104 pixel widget: icon from 12 to 40,
        // label from 46 to 70, units from 70 to 90. A change to one has to keep clear of the
        // others and of the fixed height. Horizontally the icon is centred; at a width of 160 it
        // starts at 66.
        ui::paintIcon(painter, QRectF(width() / 2.0 - 14, 12, 28, 28), _iconName, iconColor);
        QFont labelFont = ui::theme().font(ui::theme().text.titleSmall);
        labelFont.setBold(chosen);
        painter.setFont(labelFont);
        painter.setPen(colors.onSurface);
        painter.drawText(QRectF(0, 46, width(), 24), Qt::AlignCenter, text());
        painter.setFont(ui::theme().font(ui::theme().text.bodySmall));
        painter.setPen(colors.onSurfaceVariant);
        painter.drawText(QRectF(0, 70, width(), 20), Qt::AlignCenter, _detail);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // Return and Enter choose the option at once, through the same click() a mouse press ends
        // in. Returning early keeps the base class from handling the key a second time.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

private:
    QString _iconName;
    QString _detail;
};

/// A titled card around one of the selectors.
ui::Card *preferenceCard(
    const QString &iconName, const QString &title, QWidget *selector, QWidget *parent)
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined, parent);
    auto *header = new QHBoxLayout;
    auto *icon = new QLabel(card);
    keepIconColor(icon, iconName, 20, [] { return ui::theme().colors.primary; });
    header->addWidget(icon);
    auto *label = new QLabel(title, card);
    QFont bold = ui::theme().font(ui::theme().text.titleSmall);
    bold.setBold(true);
    label->setFont(bold);
    header->addWidget(label, 1);
    card->contentLayout()->addLayout(header);
    // The selector was created under the page; from here the card owns it and deletes it.
    selector->setParent(card);
    card->contentLayout()->addWidget(selector);
    return card;
}

} // namespace

// Shows the spinner first and starts loading the initial values. The confirm button is created
// here without a label and stays a child of the screen until buildForm() moves it into the form.
InitialPreferencesScreen::InitialPreferencesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _pages(new QStackedWidget(this))
    , _confirm(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    setObjectName(u"initialPreferencesScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_pages);
    auto *loading = new QWidget(_pages);
    auto *loadingLayout = new QVBoxLayout(loading);
    auto *spinner = new ui::CircularProgress(loading);
    spinner->setObjectName(u"initialPreferencesLoading"_s);
    spinner->setDiameter(48);
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    // This becomes index 0 of the stack. showForm() counts on that when it switches to index 1.
    _pages->addWidget(loading);
    runForOwner(this, [this] { return initializeWithDetectedSettings(); });
}

QCoro::Task<> InitialPreferencesScreen::initializeWithDetectedSettings()
{
    // Saved settings win and need no waiting. They are read a single time, so settings that arrive
    // after this moment do not replace detected values.
    const std::optional<UserSettings> saved = _scope.read(userSettingsProvider).valueOrNull();
    if (saved) {
        _localeCode = saved->locale;
        _timezone = saved->timezone;
        _currency = saved->currency;
        _measurementUnit = saved->measurementUnit;
        showForm();
        co_return;
    }
    // The page can be closed while detection runs. The guarded pointer turns null then, and the
    // coroutine has to stop before it touches a member.
    QPointer<InitialPreferencesScreen> self(this);
    const std::shared_ptr<LocaleDetector> detector = _scope.read(localeDetectorProvider);
    const QMap<QString, QString> detected = co_await detector->detectAllSettingsAsync();
    if (!self)
        co_return;
    // The fallback applies to each key separately: if detection yields a currency but no time
    // zone, the currency is kept and the zone becomes America/New_York. A key that is present with
    // an empty value is taken as it is.
    _localeCode = detected.value(u"locale"_s, u"en-US"_s);
    _timezone = detected.value(u"timezone"_s, u"America/New_York"_s);
    _currency = detected.value(u"currency"_s, u"USD"_s);
    _measurementUnit = detected.value(u"measurement_unit"_s, u"metric"_s);
    showForm();
}

// Has to run once, after the four values are set. buildForm() creates the controls the render
// methods dereference, and a second call would append more rows and chips to the lists and add a
// form at index 2 while index 1 stays visible.
void InitialPreferencesScreen::showForm()
{
    _pages->addWidget(buildForm());
    _pages->setCurrentIndex(1);
    renderLanguage();
    renderTimezone();
    renderCurrency();
    renderMeasurement();
}

QWidget *InitialPreferencesScreen::buildForm()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget(_pages);
    page->setObjectName(u"initialPreferencesForm"_s);
    QVBoxLayout *column = addCentredColumn(page, 560);

    auto *icon = new QLabel(page);
    keepIconColor(icon, u"settings"_s, 64, [] { return ui::theme().colors.primary; });
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *title = makeCentredText("headline", page);
    title->setObjectName(u"initialPreferencesTitle"_s);
    title->setText(texts::confirmYourPreferences(l10n));
    column->addWidget(title);
    auto *description = makeCentredText("body", page);
    description->setText(texts::confirmPreferencesDescription(l10n));
    column->addWidget(description);

    column->addWidget(
        preferenceCard(u"language"_s, texts::language(l10n), buildLanguageSelector(page), page));
    _timezoneField = new ui::Dropdown({}, page);
    _timezoneField->setObjectName(u"preferencesTimezone"_s);
    // Keeps the width of the field independent of its longest entry, so a long zone name does not
    // widen the form.
    _timezoneField->comboBox()->setSizeAdjustPolicy(
        QComboBox::AdjustToMinimumContentsLengthWithIcon);
    column->addWidget(preferenceCard(u"schedule"_s, texts::timezone(l10n), _timezoneField, page));
    column->addWidget(
        preferenceCard(u"payments"_s, texts::currency(l10n), buildCurrencySelector(page), page));
    column->addWidget(preferenceCard(
        u"straighten"_s, texts::measurementUnit(l10n), buildMeasurementSelector(page), page));

    // Moves the button created in the constructor from the screen to the form, so it appears and
    // is deleted together with it.
    _confirm.button()->setParent(page);
    _confirm.button()->setObjectName(u"preferencesConfirm"_s);
    _confirm.setLabel(texts::confirmAndContinue(l10n));
    _confirm.button()->setMinimumHeight(48);
    _confirm.button()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(_confirm.button());
    _skip = new ui::Button(texts::skip(l10n), ui::Button::Variant::Text, page);
    _skip->setObjectName(u"preferencesSkip"_s);
    column->addWidget(_skip, 0, Qt::AlignHCenter);
    auto *note = makeCentredText("small", page);
    note->setText(texts::canChangeSettingsLater(l10n));
    column->addWidget(note);
    column->addStretch();

    connect(_timezoneField, &ui::Dropdown::currentIndexChanged, this, [this] {
        const QVariant value = _timezoneField->currentValue();
        // An invalid value means there is nothing to store; keeping the previous zone avoids
        // overwriting it with an empty string. No render follows, as the dropdown already shows
        // the choice.
        if (value.isValid())
            _timezone = value.toString();
    });
    // Both buttons run this, so skipping also saves the values the form holds at that moment. The
    // flag stops a second save while one is running, whichever button is pressed. After a failure
    // the buttons are released for another attempt; after success confirmSettings() releases them
    // itself.
    const auto confirm = [this] {
        if (_saving)
            return;
        setSaving(true);
        runAction(this, [this] { return confirmSettings(); },
            { .failed = [this](std::exception_ptr) { setSaving(false); } });
    };
    connect(_confirm.button(), &ui::Button::clicked, this, confirm);
    connect(_skip, &ui::Button::clicked, this, confirm);
    return page;
}

QWidget *InitialPreferencesScreen::buildLanguageSelector(QWidget *parent)
{
    auto *group = new QWidget(parent);
    auto *rows = new QVBoxLayout(group);
    rows->setContentsMargins({});
    for (const AppLocale locale : AppLocale::values()) {
        auto *row = new ui::RadioButton(locale.flag() + u"  "_s + locale.label(), group);
        row->setObjectName(u"preferencesLanguage_"_s + locale.code());
        // An auto-exclusive button refuses to be unchecked directly, which would get in the way of
        // renderLanguage() setting every row from the stored code.
        row->setAutoExclusive(false);
        row->setProperty("localeCode", locale.code());
        rows->addWidget(row);
        _languageRows.append(row);
        // The code is captured by value because the loop variable is gone by the time the row is
        // clicked.
        connect(row, &ui::RadioButton::clicked, this, [this, code = locale.code()] {
            _localeCode = code;
            renderLanguage();
        });
    }
    return group;
}

QWidget *InitialPreferencesScreen::buildCurrencySelector(QWidget *parent)
{
    auto *group = new QWidget(parent);
    auto *flow = new ui::FlowLayout(group, 8);
    flow->setContentsMargins({});
    // Added first so that it stands in front of the common currencies. It has no text until
    // renderCurrency() decides whether it is needed.
    _otherCurrencyChip = new ui::Chip({}, ui::Chip::Kind::Choice, group);
    _otherCurrencyChip->setObjectName(u"preferencesCurrencyOther"_s);
    flow->addWidget(_otherCurrencyChip);
    // This chip is visible just while its currency is the chosen one, so a click has nothing to
    // change. Rendering again undoes the toggle the click caused.
    connect(_otherCurrencyChip, &ui::Chip::clicked, this, [this] { renderCurrency(); });
    for (const AppCurrency currency : commonCurrencies()) {
        auto *chip = new ui::Chip(chipLabel(currency), ui::Chip::Kind::Choice, group);
        chip->setObjectName(u"preferencesCurrency_"_s + currency.code());
        chip->setProperty("currencyCode", currency.code());
        flow->addWidget(chip);
        _currencyChips.append(chip);
        connect(chip, &ui::Chip::clicked, this, [this, code = currency.code()] {
            _currency = code;
            renderCurrency();
        });
    }
    return group;
}

QWidget *InitialPreferencesScreen::buildMeasurementSelector(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *group = new QWidget(parent);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.md);
    auto *metric = new MeasurementOption(u"straighten"_s, u"cm, m², kg"_s, group);
    metric->setText(texts::metric(l10n));
    metric->setObjectName(u"preferencesMetric"_s);
    auto *imperial = new MeasurementOption(u"square_foot"_s, u"in, ft², lb"_s, group);
    imperial->setText(texts::imperial(l10n));
    imperial->setObjectName(u"preferencesImperial"_s);
    // The keys are the very strings kept in _measurementUnit and saved, so renderMeasurement() can
    // compare them directly.
    _measurementOptions.insert(u"metric"_s, metric);
    _measurementOptions.insert(u"imperial"_s, imperial);
    for (auto it = _measurementOptions.cbegin(); it != _measurementOptions.cend(); ++it) {
        connect(it.value(), &QAbstractButton::clicked, this, [this, unit = it.key()] {
            _measurementUnit = unit;
            renderMeasurement();
        });
    }
    // The order is given explicitly, since iterating the map would go by sorted key and put
    // imperial first.
    row->addWidget(metric, 1);
    row->addWidget(imperial, 1);
    return group;
}

void InitialPreferencesScreen::renderLanguage()
{
    for (ui::RadioButton *row : std::as_const(_languageRows))
        row->setChecked(row->property("localeCode").toString() == _localeCode);
}

void InitialPreferencesScreen::renderTimezone()
{
    // Clearing and refilling changes the current entry: a combo box selects the first item it
    // receives. Without the blocker the handler from buildForm() would store that first zone in
    // _timezone before the right one is looked up below.
    QSignalBlocker blocker(_timezoneField);
    _timezoneField->clear();
    const bool listed
        = std::any_of(kTimezones.begin(), kTimezones.end(), [&](const TimezoneChoice &choice) {
              return _timezone == QLatin1StringView(choice.identifier);
          });
    // A zone outside the list gets an entry of its own, so the user's value is neither lost nor
    // replaced. "Asia/Tokyo" is added at index 0 under its plain identifier and found there;
    // "Europe/Paris" is listed, adds nothing and is found at index 9.
    if (!listed)
        _timezoneField->addItem(_timezone, _timezone);
    for (const TimezoneChoice &choice : kTimezones)
        _timezoneField->addItem(
            QString::fromUtf8(choice.label), QString::fromLatin1(choice.identifier));
    _timezoneField->setCurrentIndex(_timezoneField->comboBox()->findData(_timezone));
}

void InitialPreferencesScreen::renderCurrency()
{
    const AppCurrency current = AppCurrency::fromCode(_currency);
    // The extra chip needs a currency that AppCurrency knows under exactly this code and that is
    // not among the common ones. For a code that comes back as a different currency it stays
    // hidden, and no chip is checked. Choosing a common currency hides it too.
    const bool other = current.code() == _currency && !isCommonCurrency(_currency);
    _otherCurrencyChip->setVisible(other);
    _otherCurrencyChip->setText(other ? chipLabel(current) : QString());
    _otherCurrencyChip->setChecked(other);
    for (ui::Chip *chip : std::as_const(_currencyChips))
        chip->setChecked(chip->property("currencyCode").toString() == _currency);
}

void InitialPreferencesScreen::renderMeasurement()
{
    for (auto it = _measurementOptions.cbegin(); it != _measurementOptions.cend(); ++it)
        it.value()->setChecked(it.key() == _measurementUnit);
}

// Saves first; if that throws, the language, the session and the page stay as they are and the
// failure handler in buildForm() releases the buttons.
QCoro::Task<> InitialPreferencesScreen::confirmSettings()
{
    QPointer<InitialPreferencesScreen> self(this);
    const auto settings = _scope.notifier(userSettingsProvider);
    co_await settings->confirmSettings(_currency, _localeCode, _measurementUnit, _timezone);
    if (!self)
        co_return;
    const LocaleCode language
        = LocalizationConstants::getLocaleFromAppLocale(appLocaleOf(_localeCode));
    const auto locale = _scope.notifier(localeProvider);
    // Taken before the wait: the page may be gone when the language has switched.
    const auto auth = _scope.notifier(authProvider);
    co_await locale->setLocale(language);
    // Done before the check on the page, so the session learns of the confirmation even if the
    // page was destroyed while the language switched.
    auth->markSettingsConfirmed();
    if (!self)
        co_return;
    // The user is read after the confirmation was recorded, so the home page is chosen from the
    // updated session.
    goFrom(this, sessionHome(_scope.read(authProvider).user));
    // Navigation may already have destroyed this page, hence one more check before its buttons are
    // touched.
    if (self)
        setSaving(false);
}

// Needs the form to exist, because _skip is null until buildForm() has run.
void InitialPreferencesScreen::setSaving(bool saving)
{
    _saving = saving;
    _confirm.setBusy(saving);
    _skip->setEnabled(!saving);
}
