/*
 * Draws the user's preferences as a page of cards and saves each choice made there. Changes of
 * settings, session or window width lead to render(), which shows a loader, an error with a retry,
 * or the cards from showContent(). Rows open a choose…() dialog, and its answer goes through
 * updateSetting(), which holds the switches disabled until the save ends. The page does not edit
 * its rows after a save: changed settings arrive through the watch and the cards are built anew.
 * _shownSettings and _shownWide remember what is drawn, so an equal state is not built twice.
 */
#include "presentation/features/settings/preferences/preferences_screen.h"

#include "core/constants/app_constants.h"
#include "core/constants/localization_constants.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/icu_text.h"
#include "core/utils/numbers/app_currency.h"
#include "data/labels/user_labels.h"
#include "data/models/calendar/calendar_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/measurement_unit.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/settings_card.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/window_width_watch.h"
#include "presentation/features/settings/preferences/appearance_card.h"
#include "presentation/features/settings/preferences/location_sharing_card.h"
#include "presentation/features/settings/preferences/preference_options.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/switch.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// What the page shows of the settings; the custom theme is the appearance card's own, so a
// stored look does not rebuild the page under a slider.
UserSettings shownPart(UserSettings settings)
{
    // The argument is a copy, so the caller's settings keep their custom theme.
    settings.customTheme.reset();
    return settings;
}

// An unknown code reads as the system theme, the same fallback as in themeModeOfCode(), so the
// name shown and the mode applied agree.
QString themeName(const QString &code, const AppLocalizations &l10n)
{
    if (code == u"light"_s)
        return texts::themeLight(l10n);
    if (code == u"dark"_s)
        return texts::themeDark(l10n);
    return texts::themeSystem(l10n);
}

AppThemeMode themeModeOfCode(const QString &code)
{
    if (code == u"light"_s)
        return AppThemeMode::Light;
    if (code == u"dark"_s)
        return AppThemeMode::Dark;
    return AppThemeMode::System;
}

// Splits a stored code into language and country: "pt-BR" gives pt and BR. A code other than the
// two listed gives en and US.
LocaleCode localeOfCode(const QString &code)
{
    if (code == u"pt-BR"_s)
        return { u"pt"_s, u"BR"_s };
    if (code == u"es-ES"_s)
        return { u"es"_s, u"ES"_s };
    return { u"en"_s, u"US"_s };
}

// The currency's name in the page's language ("$ - Dólar americano"), its own where the locale
// data has none.
QString currencyText(const AppCurrency &currency, const AppLocalizations &l10n)
{
    // The hyphen is added only with a country: "pt" and "BR" make "pt-BR", while "pt" alone stays
    // "pt".
    const QString tag = l10n.countryCode().isEmpty()
        ? l10n.languageCode()
        : l10n.languageCode() + u'-' + l10n.countryCode();
    const QString name = icutext::currencyName(tag, currency.code());
    return currency.symbol() + u" - "_s + (name.isEmpty() ? currency.label() : name);
}

QString priceEntryText(const QString &mode, const AppLocalizations &l10n)
{
    return mode == u"whole"_s ? texts::priceEntryModeWhole(l10n) : texts::priceEntryModeCents(l10n);
}

// The texts for the codes chooseDetailLayout() offers; an unknown code is shown as the automatic
// layout.
QString detailLayoutText(const QString &layout, const AppLocalizations &l10n)
{
    if (layout == u"rows"_s)
        return texts::detailScreenLayoutRows(l10n);
    if (layout == u"columns"_s)
        return texts::detailScreenLayoutColumns(l10n);
    return texts::detailScreenLayoutAuto(l10n);
}

// A value other than "12h" is shown as the 24-hour format, so an unknown code still gives the row
// a subtitle.
QString timeFormatText(const QString &format, const AppLocalizations &l10n)
{
    return format == u"12h"_s ? texts::timeFormat12h(l10n) : texts::timeFormat24h(l10n);
}

QString userTypeIcon(UserType type)
{
    // There is no default case, so a compiler that checks enum switches can point out a new user
    // type. Fabricator leaves the switch and takes the icon below it.
    switch (type) {
    case UserType::Professional:
        return u"engineering"_s;
    case UserType::Homeowner:
        return u"house"_s;
    case UserType::Fabricator:
        break;
    }
    return u"kitchen"_s;
}

// The time clock belongs to a fabricator inside a company; without a signed-in user the first test
// fails and the rest is not read.
bool hasTimeClockCard(const AuthState &session)
{
    return session.user && session.user->userType == UserType::Fabricator
        && session.user->company.has_value();
}

} // namespace

// Sets up the fixed title and the watches, but draws no cards yet. _body takes the remaining
// height and holds the one widget that render() replaces.
PreferencesScreen::PreferencesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new QVBoxLayout)
{
    setObjectName(u"preferencesScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *title = new SettingsScopeTitle(texts::preferences, SettingsScope::personal, this);
    title->setObjectName(u"preferencesTitle"_s);
    layout->addWidget(title);
    layout->addLayout(_body, 1);

    // Drawn once the page stands in its window: the scope chips read the window's language.
    _settings = state::watch(scope, userSettingsProvider, this, [this](const auto &) {
        if (_placed)
            render();
    });
    _session = state::watch(scope, authProvider, this, [this](const auto &) {
        if (_placed)
            render();
    });
    // Resizing within one layout costs nothing: a new drawing is asked for only when the width
    // crosses the desktop breakpoint, compared with the layout drawn last.
    new WindowWidthWatch(this, [this](int width) {
        if (_placed && AppBreakpoints::isDesktop(width) != _shownWide)
            render();
    });
}

PreferencesScreen::~PreferencesScreen() = default;

void PreferencesScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the page reappears. Only the first one draws; from then on
    // _placed lets the watches do it.
    if (!_placed) {
        _placed = true;
        render();
    }
}

void PreferencesScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        // The settings themselves are equal after a language change, so showContent() would keep
        // the cards with the old texts. Forgetting what was shown forces a new build.
        _shownSettings.reset();
        render();
    }
}

void PreferencesScreen::render()
{
    const state::AsyncValue<UserSettings> settings = _scope.read(userSettingsProvider);
    // A value is looked for before an error, so settings that are at hand are shown even if the
    // state also carries a failure.
    if (const std::optional<UserSettings> value = settings.valueOrNull()) {
        showContent(*value);
        return;
    }
    // The loader or error is about to take the place of the cards. Without this reset, the same
    // settings coming back would look already drawn and the loader would stay.
    _shownSettings.reset();
    // Deleting the widget also takes it out of _body, so the layout holds one child at a time; on
    // the first drawing there is nothing to delete.
    delete _shown;
    if (settings.hasError()) {
        _shown = new ErrorState({ .title = texts::errorLoadingPreferences(pageTexts(this)),
            .onRetry =
                [this] {
                    const auto notifier = _scope.notifier(userSettingsProvider);
                    // Nothing is drawn here: the outcome of the refresh comes back through the
                    // settings watch, which calls render().
                    runForOwner(
                        this, [notifier]() -> QCoro::Task<void> { co_await notifier->refresh(); });
                },
            .failure = settings.error() });
        _shown->setObjectName(u"preferencesError"_s);
    } else {
        _shown = new AppLoader(40, {});
        _shown->setObjectName(u"preferencesLoader"_s);
    }
    _body->addWidget(_shown, 1);
}

// Rebuilds the cards from scratch unless the same settings already stand in the same layout. The
// old content is deleted before the new cards are made, so no pointer to an old card may be kept
// across this call.
void PreferencesScreen::showContent(const UserSettings &settings)
{
    // The window decides, not the page, which can be narrower than the window it stands in.
    const bool wide = AppBreakpoints::isDesktop(window()->width());
    const UserSettings shown = shownPart(settings);
    if (_shown && _shownSettings == shown && _shownWide == wide)
        return;
    _shownSettings = shown;
    _shownWide = wide;
    // The list points at switches of the content deleted next; the build methods below add the new
    // ones.
    _savingSwitches.clear();
    delete _shown;

    const AuthState &session = _scope.read(authProvider);
    // The cards start as children of the page and move under content once they are in its layout.
    // Cards that do not apply stay null and are skipped by the loops below.
    QWidget *location = buildLocationCard(settings);
    QWidget *units = buildUnitsCard(settings);
    auto *appearance = new SettingsCard(texts::appearance(pageTexts(this)), u"palette"_s,
        { new AppearanceCard(
            _scope, settings.theme, [this, settings] { chooseTheme(settings); }, this) },
        SettingsScope::personal, this);
    QWidget *notifications = buildNotificationsCard(settings);
    QWidget *timeClock = hasTimeClockCard(session) ? buildTimeClockCard(settings) : nullptr;
    QWidget *account = buildAccountCard();
    QWidget *sharing = session.user ? new LocationSharingCard(_scope, this) : nullptr;

    auto *content = new QWidget;
    const int gap = ui::theme().spacing.lg;
    if (wide) {
        auto *columns = new QHBoxLayout(content);
        columns->setSpacing(gap);
        auto *left = new QVBoxLayout;
        auto *right = new QVBoxLayout;
        // The cast gives the braced list a single element type; a SettingsCard pointer beside
        // QWidget pointers would not compile here.
        for (QWidget *card : { location, static_cast<QWidget *>(appearance), timeClock }) {
            if (card)
                left->addWidget(card);
        }
        for (QWidget *card : { units, notifications, sharing, account }) {
            if (card)
                right->addWidget(card);
        }
        // The columns rarely have equal heights; the stretch takes up the difference, so the cards
        // stay at the top instead of being spread out.
        left->addStretch(1);
        right->addStretch(1);
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
    } else {
        auto *column = new QVBoxLayout(content);
        column->setSpacing(gap);
        // The single column has its own order: units come before the appearance, and the time
        // clock stands just above the account.
        for (QWidget *card : { location, units, static_cast<QWidget *>(appearance), notifications,
                 sharing, timeClock, account }) {
            if (card)
                column->addWidget(card);
        }
        column->addStretch(1);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"preferencesContent"_s);
    // Lets the content follow the width of the scroll area; otherwise it would keep its own size
    // and the cards would not fill the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    _shown = scroll;
    _body->addWidget(_shown, 1);
}

// Each row's handler holds its own copy of the settings, used to mark the current choice in its
// dialog. The copy does not go stale, because a change to a shown setting rebuilds the rows with
// new copies.
QWidget *PreferencesScreen::buildLocationCard(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *language = new SettingsNavTile(_scope,
        { .icon = u"flag"_s,
            .title = texts::language(l10n),
            .subtitle = AppLocale::fromCode(settings.locale).label(),
            .onTap = [this, settings] { chooseLocale(settings); } },
        this);
    language->setObjectName(u"preferencesLanguageRow"_s);
    auto *zone = new SettingsNavTile(_scope,
        { .icon = u"schedule"_s,
            .title = texts::timezone(l10n),
            .subtitle = settings.timezone,
            .onTap = [this, settings] { chooseTimezone(settings); } },
        this);
    zone->setObjectName(u"preferencesTimezoneRow"_s);
    auto *format = new SettingsNavTile(_scope,
        { .icon = u"access_time"_s,
            .title = texts::timeFormat(l10n),
            .subtitle = timeFormatText(settings.timeFormat, l10n),
            .onTap = [this, settings] { chooseTimeFormat(settings); } },
        this);
    format->setObjectName(u"preferencesTimeFormatRow"_s);
    auto *card = new SettingsCard(texts::location(l10n), u"language"_s, { language, zone, format },
        SettingsScope::personal, this);
    card->setObjectName(u"preferencesLocationCard"_s);
    return card;
}

QWidget *PreferencesScreen::buildUnitsCard(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    // The parsed unit serves the measurement row's name; the rounding row below works from the
    // stored code itself.
    const MeasurementUnit unit = measurementUnitFromCode(settings.measurementUnit);
    auto *currency = new SettingsNavTile(_scope,
        { .icon = u"attach_money"_s,
            .title = texts::currency(l10n),
            .subtitle = currencyText(AppCurrency::fromCode(settings.currency), l10n),
            .onTap = [this, settings] { chooseCurrency(settings); } },
        this);
    currency->setObjectName(u"preferencesCurrencyRow"_s);
    auto *price = new SettingsNavTile(_scope,
        { .icon = u"keyboard"_s,
            .title = texts::priceEntryMode(l10n),
            .subtitle = priceEntryText(settings.priceEntryMode, l10n),
            .onTap = [this, settings] { choosePriceEntryMode(settings); } },
        this);
    price->setObjectName(u"preferencesPriceEntryRow"_s);
    auto *layout = new SettingsNavTile(_scope,
        { .icon = u"view_agenda"_s,
            .title = texts::detailScreenLayout(l10n),
            .subtitle = detailLayoutText(settings.detailLayout, l10n),
            .onTap = [this, settings] { chooseDetailLayout(settings); } },
        this);
    layout->setObjectName(u"preferencesDetailLayoutRow"_s);
    auto *measurement = new SettingsNavTile(_scope,
        { .icon = u"square_foot"_s,
            .title = texts::measurementUnit(l10n),
            .subtitle = measurementUnitDisplayName(unit, l10n),
            .onTap = [this, settings] { chooseMeasurementUnit(settings); } },
        this);
    measurement->setObjectName(u"preferencesMeasurementRow"_s);
    // The subtitle depends on two settings: the step is looked up among the steps of the current
    // unit. A stored "0.5" reads "0.5 cm", but under "imperial" it is no step and the row shows
    // 1/16".
    auto *rounding = new SettingsNavTile(_scope,
        { .icon = u"straighten"_s,
            .title = texts::defaultRounding(l10n),
            .subtitle = roundingDisplayName(settings.defaultRounding, settings.measurementUnit),
            .onTap = [this, settings] { chooseRounding(settings); } },
        this);
    rounding->setObjectName(u"preferencesRoundingRow"_s);
    auto *card = new SettingsCard(texts::unitsAndCurrency(l10n), u"straighten"_s,
        { currency, price, layout, measurement, rounding }, SettingsScope::personal, this);
    card->setObjectName(u"preferencesUnitsCard"_s);
    return card;
}

QWidget *PreferencesScreen::buildNotificationsCard(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    // Unlike the rows above, this one has a route in place of a tap handler: notifications are set
    // on a page of their own, and the subtitle only sums up whether they are on.
    auto *row = new SettingsNavTile(_scope,
        { .icon = u"notifications_active"_s,
            .title = texts::notifications(l10n),
            .subtitle
            = settings.notificationsEnabled ? texts::notifDelivery(l10n) : texts::notifAllOff(l10n),
            .route = routeids::notificationSettings.path.toString() });
    row->setObjectName(u"preferencesNotificationsRow"_s);
    return new SettingsCard(
        texts::notifications(l10n), u"notifications"_s, { row }, SettingsScope::personal, this);
}

QWidget *PreferencesScreen::buildTimeClockCard(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"preferencesTimeClockSwitch"_s);
    toggle->setChecked(settings.timeClockEnabled);
    // The page can be rebuilt while a save is still running. The new switch then starts disabled,
    // and setSaving(false) enables it through the list it joins on the next line.
    toggle->setEnabled(!_isSaving);
    _savingSwitches.append(toggle);
    connect(toggle, &QAbstractButton::clicked, this, [this](bool on) {
        const auto notifier = _scope.notifier(userSettingsProvider);
        updateSetting([notifier, on] { return notifier->updateTimeClockEnabled(on); });
    });
    // The card takes one holder instead of separate rows, so a row can still be added to the
    // holder's layout after the card is built.
    auto *rowsHolder = new QWidget;
    auto *rows = new QVBoxLayout(rowsHolder);
    rows->setContentsMargins({});
    rows->addWidget(settingsSwitchRow(texts::enableTimeClock(l10n),
        texts::enableTimeClockDescription(l10n), toggle, u"timer"_s, rowsHolder));
    const AuthState &session = _scope.read(authProvider);
    // The photo rule is offered to administrators only; other users get the card with the single
    // switch.
    if (session.user && session.user->isAdmin)
        addRequirePhotoSwitch(rows);
    auto *card = new SettingsCard(
        texts::timeClock(l10n), u"access_time"_s, { rowsHolder }, SettingsScope::personal, this);
    card->setObjectName(u"preferencesTimeClockCard"_s);
    return card;
}

// Puts an empty holder in the card at once and fills it when the calendar settings arrive. The
// first loaded value builds the line with its switch; later values only move that switch.
void PreferencesScreen::addRequirePhotoSwitch(QVBoxLayout *rows)
{
    const auto calendar = calendarSettingsProvider(QString());
    QPointer<QWidget> holder = new QWidget;
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins({});
    rows->addWidget(holder);
    // The switch shows what is stored: a refused save puts the settings back, and the switch
    // with them.
    _calendar = state::watch(_scope, calendar, holder.data(),
        [this, holder](const state::AsyncValue<CalendarSettings> &value) {
            const std::optional<CalendarSettings> loaded = value.valueOrNull();
            // A state still loading is passed over, even if it carries a value, so the switch
            // moves on settled values only.
            if (!holder || !loaded || value.isLoading())
                return;
            if (_photoSwitch) {
                // Setting the switch from code emits no clicked signal, so a value that arrives
                // here is not saved again.
                _photoSwitch->setChecked(loaded->requireClockPhoto);
                return;
            }
            const AppLocalizations l10n = pageTexts(this);
            auto *toggle = new ui::Switch;
            _photoSwitch = toggle;
            toggle->setObjectName(u"preferencesRequirePhotoSwitch"_s);
            toggle->setChecked(loaded->requireClockPhoto);
            toggle->setEnabled(!_isSaving);
            // Joins the list that setSaving() walks, so this switch is locked together with the
            // time clock switch.
            _savingSwitches.append(toggle);
            connect(toggle, &QAbstractButton::clicked, this, [this, toggle](bool on) {
                // save() gets the whole settings object, so the current one is read at the moment
                // of the click. A copy kept from when the line was built could put back older
                // values of its other fields.
                const std::optional<CalendarSettings> stored
                    = _scope.read(calendarSettingsProvider(QString())).valueOrNull();
                // The button has already flipped when clicked arrives. A click that turns it on
                // gives on = true, and with nothing stored to change it is set back to false.
                if (!stored) {
                    toggle->setChecked(!on);
                    return;
                }
                const auto notifier = _scope.notifier(calendarSettingsProvider(QString()));
                CalendarSettings changed = *stored;
                changed.requireClockPhoto = on;
                // A refused save leaves the stored rule as it was: the switch goes back to it.
                updateSetting(
                    [notifier, changed]() -> QCoro::Task<void> {
                        co_await notifier->save(changed);
                    },
                    [kept = QPointer<ui::Switch>(toggle), on] {
                        // A rebuild during the save deletes this switch; the guarded pointer is
                        // then null and there is nothing to put back.
                        if (kept)
                            kept->setChecked(!on);
                    });
            });
            // The card is marked personal, but this line carries the company mark, since it sets a
            // calendar rule of the company and not a preference of the user.
            auto *title = new SettingsScopeTitle(
                texts::requirePhotoOnClock(l10n), SettingsScope::company, holder);
            auto *line = new QHBoxLayout;
            auto *column = new QVBoxLayout;
            column->addWidget(title);
            auto *hint = new QLabel(texts::requirePhotoOnClockHint(l10n), holder);
            hint->setWordWrap(true);
            column->addWidget(hint);
            line->addLayout(column, 1);
            line->addWidget(toggle);
            // The holder's layout is the one created at the top of this method. Adding the line to
            // it also makes the switch, created without a parent, a child of the holder.
            qobject_cast<QVBoxLayout *>(holder->layout())->addLayout(line);
        });
}

QWidget *PreferencesScreen::buildAccountCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const AuthState &session = _scope.read(authProvider);
    // The row has no tap handler: the account type is shown here, not changed.
    auto *row = new ui::ListTile(texts::accountType(l10n));
    row->setObjectName(u"preferencesAccountTypeRow"_s);
    if (session.user) {
        row->setLeadingIcon(userTypeIcon(session.user->userType));
        row->setSubtitle(getLabel(session.user->userType, l10n));
    }
    auto *card = new SettingsCard(
        texts::account(l10n), u"person"_s, { row }, SettingsScope::personal, this);
    // Called after the row has been handed to the card, because showing a widget that has no
    // parent would open it as a window of its own. Without a user the row is hidden and the card
    // keeps its title.
    row->setVisible(session.user.has_value());
    return card;
}

// The one way a choice on this page is saved: the switches are locked, the change runs, and both
// outcomes unlock them. onRefused is optional and runs only on failure, for a control that must go
// back to its earlier position.
void PreferencesScreen::updateSetting(
    std::function<QCoro::Task<void>()> change, std::function<void()> onRefused)
{
    setSaving(true);
    const auto settled = [this] { setSaving(false); };
    runAction(this, std::move(change),
        { .done = settled,
            .failed = [settled, onRefused = std::move(onRefused)](std::exception_ptr) {
                // The switches are unlocked first, then the caller puts its own switch back.
                settled();
                if (onRefused)
                    onRefused();
            } });
}

void PreferencesScreen::setSaving(bool saving)
{
    // The flag is kept beside the list for switches created while a save runs; they read it when
    // they are built.
    _isSaving = saving;
    for (const QPointer<ui::Switch> &toggle : std::as_const(_savingSwitches)) {
        // A switch deleted by a rebuild leaves a null pointer in the list.
        if (toggle)
            toggle->setEnabled(!saving);
    }
}

void PreferencesScreen::chooseLocale(const UserSettings &settings)
{
    QList<ChoiceOption> options;
    for (const AppLocale &locale : AppLocale::values())
        options.append({ locale.code(), locale.flag() + u"  "_s + locale.label() });
    const std::optional<QString> code
        = ChoiceDialog::choose(this, texts::language(pageTexts(this)), options, settings.locale);
    // No code means the dialog was left without a choice, so nothing is saved. The other choose…()
    // methods follow the same rule.
    if (!code)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    const auto locale = _scope.notifier(localeProvider);
    // The order matters: the language is stored first and applied to the application second. If
    // storing throws, the second step is not reached and the application stays in its current
    // language.
    updateSetting([notifier, locale, code = *code]() -> QCoro::Task<void> {
        co_await notifier->updateLocale(code);
        co_await locale->setLocale(localeOfCode(code));
    });
}

void PreferencesScreen::chooseTheme(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    QList<ChoiceOption> options;
    // Labels come from themeName(), and each of these codes has its counterpart in
    // themeModeOfCode(), so the chosen entry is also the mode applied.
    for (const QString &code : { u"system"_s, u"light"_s, u"dark"_s })
        options.append({ code, themeName(code, l10n) });
    const std::optional<QString> code
        = ChoiceDialog::choose(this, texts::theme(l10n), options, settings.theme);
    if (!code)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    const auto theme = _scope.notifier(appThemeProvider);
    // As with the language, the look changes only after the code has been stored; a failed save
    // leaves the current mode.
    updateSetting([notifier, theme, code = *code]() -> QCoro::Task<void> {
        co_await notifier->updateTheme(code);
        co_await theme->setThemeMode(themeModeOfCode(code));
    });
}

void PreferencesScreen::chooseTimezone(const UserSettings &settings)
{
    const std::optional<QString> zone = ChoiceDialog::choose(
        this, texts::timezone(pageTexts(this)), timezoneOptions(), settings.timezone);
    if (!zone)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    // What is saved is the zone's id, such as "Europe/Paris", not the dialog text "Paris (GMT+1)";
    // the row's subtitle shows the id as well. A single call can hand its task straight back, with
    // no coroutine of its own.
    updateSetting([notifier, zone = *zone] { return notifier->updateTimezone(zone); });
}

void PreferencesScreen::chooseTimeFormat(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    // These codes must match the ones timeFormatText() tests, or the row would show a different
    // format from the one chosen.
    const QList<ChoiceOption> options { { u"24h"_s, texts::timeFormat24h(l10n) },
        { u"12h"_s, texts::timeFormat12h(l10n) } };
    const std::optional<QString> format
        = ChoiceDialog::choose(this, texts::timeFormat(l10n), options, settings.timeFormat);
    if (!format)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    updateSetting([notifier, format = *format] { return notifier->updateTimeFormat(format); });
}

void PreferencesScreen::chooseCurrency(const UserSettings &settings)
{
    QList<ChoiceOption> options;
    const AppLocalizations l10n = pageTexts(this);
    for (const AppCurrency &currency : AppCurrency::values())
        options.append({ currency.code(), currencyText(currency, l10n) });
    const std::optional<QString> code
        = ChoiceDialog::choose(this, texts::currency(pageTexts(this)), options, settings.currency);
    if (!code)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    updateSetting([notifier, code = *code] { return notifier->updateCurrency(code); });
}

void PreferencesScreen::choosePriceEntryMode(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    // "whole" is the code priceEntryText() tests for; "cents" is also what the row shows for an
    // unknown stored mode.
    const QList<ChoiceOption> options { { u"cents"_s, texts::priceEntryModeCents(l10n) },
        { u"whole"_s, texts::priceEntryModeWhole(l10n) } };
    const std::optional<QString> mode
        = ChoiceDialog::choose(this, texts::priceEntryMode(l10n), options, settings.priceEntryMode);
    if (!mode)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    updateSetting([notifier, mode = *mode] { return notifier->updatePriceEntryMode(mode); });
}

void PreferencesScreen::chooseDetailLayout(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    QList<ChoiceOption> options;
    // detailLayoutText() has no test for "auto": the code reaches its last return, which gives the
    // automatic layout's text.
    for (const QString &layout : { u"auto"_s, u"rows"_s, u"columns"_s })
        options.append({ layout, detailLayoutText(layout, l10n) });
    const std::optional<QString> layout = ChoiceDialog::choose(
        this, texts::detailScreenLayout(l10n), options, settings.detailLayout);
    if (!layout)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    updateSetting([notifier, layout = *layout] { return notifier->updateDetailLayout(layout); });
}

void PreferencesScreen::chooseMeasurementUnit(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    QList<ChoiceOption> options;
    for (const MeasurementUnit unit : { MeasurementUnit::metric, MeasurementUnit::imperial }) {
        // The option's value is the unit's code, which the page later reads back with
        // measurementUnitFromCode(); the examples after the dot appear in the dialog only.
        options.append({ measurementUnitCode(unit),
            measurementUnitDisplayName(unit, l10n) + u" · "_s + measurementUnitExamples(unit) });
    }
    const std::optional<QString> unit = ChoiceDialog::choose(
        this, texts::measurementUnit(l10n), options, settings.measurementUnit);
    if (!unit)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    updateSetting([notifier, unit = *unit] { return notifier->updateMeasurementUnit(unit); });
}

void PreferencesScreen::chooseRounding(const UserSettings &settings)
{
    // The steps offered belong to the unit in the settings the row was built from: fractions of an
    // inch for "imperial", centimetres otherwise. A stored step from the other unit matches no
    // option, except "1", which both lists contain.
    const std::optional<QString> rounding
        = ChoiceDialog::choose(this, texts::defaultRounding(pageTexts(this)),
            roundingOptions(settings.measurementUnit), settings.defaultRounding);
    if (!rounding)
        return;
    const auto notifier = _scope.notifier(userSettingsProvider);
    updateSetting(
        [notifier, rounding = *rounding] { return notifier->updateDefaultRounding(rounding); });
}
