#include "presentation/features/calendar_settings/google_calendar/google_account_tile.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/hex_color.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/calendar/google_calendar_actions_notifier.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/color_swatch.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/rows/check_row.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/calendar_settings/google_calendar/disconnect_keep_events_dialog.h"
#include "presentation/features/calendar_settings/google_calendar/google_account_choices.h"
#include "presentation/features/calendar_settings/google_calendar/google_member_selector.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/dropdown.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGoogleAccountIconSize = 22;
constexpr int kTickedCalendarSwatchSize = 14;
constexpr int kCalendarsLoaderSize = 24;

QLabel *googleTileText(const QString &text, const ui::TextStyle &style, bool muted)
{
    auto *label = new WrappedTextLabel(text);
    label->setFont(ui::theme().font(style));
    if (muted)
        keepMutedText(label);
    return label;
}

// A setting's title and description, with its control at the end.
QWidget *googleSettingRow(const QString &title, const QString &description, QWidget *control)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    QHBoxLayout *line = ui::row(row, theme.spacing.md);
    auto *words = new QWidget;
    QVBoxLayout *column = ui::column(words, theme.spacing.xxs);
    column->addWidget(googleTileText(title, theme.text.bodyLarge, false));
    if (!description.isEmpty())
        column->addWidget(googleTileText(description, theme.text.bodySmall, true));
    line->addWidget(words, 1);
    line->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

ui::Dropdown *googleChoiceList(
    const QString &name, const QList<std::pair<QString, QString>> &choices, const QString &current)
{
    auto *list = new ui::Dropdown;
    list->setObjectName(name);
    int shown = 0;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        list->addItem(choices[i].second, choices[i].first);
        if (choices[i].first == current)
            shown = int(i);
    }
    list->setCurrentIndex(shown);
    return list;
}

} // namespace

GoogleAccountTile::GoogleAccountTile(
    state::Scope &scope, GoogleCalendarAccount account, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _account(std::move(account))
    , _body(new QWidget)
{
    setObjectName(u"googleAccount_"_s + _account.id);
    const ui::Theme &theme = ui::theme();
    _bodyLayout = ui::column(_body, theme.spacing.sm);
    ui::column(this, theme.spacing.sm, { header(), _body });
    _calendars
        = state::watch(scope, googleCalendarsProvider, this, [this](const auto &) { render(); });
    render();
}

QWidget *GoogleAccountTile::header()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    QHBoxLayout *line = ui::row(row, theme.spacing.md);
    line->addWidget(new IconView(
        u"account_circle"_s, kGoogleAccountIconSize, argb(partnercolors::kGoogleBlue)));
    QLabel *email = googleTileText(_account.email, theme.text.titleSmall, false);
    email->setObjectName(u"googleAccountEmail_"_s + _account.id);
    line->addWidget(email, 1);
    auto *disconnect = new ui::IconButton(u"link_off"_s);
    disconnect->setObjectName(u"googleDisconnect_"_s + _account.id);
    disconnect->setToolTip(texts::disconnect(l10n));
    connect(disconnect, &ui::IconButton::clicked, this, &GoogleAccountTile::disconnectAccount);
    line->addWidget(disconnect);
    auto *expand = new ui::IconButton(u"expand_less"_s);
    expand->setObjectName(u"googleAccountExpand_"_s + _account.id);
    connect(expand, &ui::IconButton::clicked, this, [this, expand] {
        _body->setVisible(!_body->isVisible());
        expand->setIconName(_body->isVisible() ? u"expand_less"_s : u"expand_more"_s);
    });
    line->addWidget(expand);
    return row;
}

void GoogleAccountTile::render()
{
    deleteLayoutItems(_bodyLayout);
    const AppLocalizations l10n = pageTexts(this);
    const auto all = _scope.read(googleCalendarsProvider);
    const GoogleCalendarAccountCalendars *mine = nullptr;
    if (all.hasValue()) {
        for (const GoogleCalendarAccountCalendars &entry : all.value()) {
            if (entry.accountId == _account.id) {
                mine = &entry;
                break;
            }
        }
    }
    QList<GoogleCalendar> calendars;
    if (all.isLoading() && (!all.hasValue() || all.hasError())) {
        auto *loader = new AppLoader(kCalendarsLoaderSize);
        loader->setObjectName(u"googleCalendarsLoading_"_s + _account.id);
        _bodyLayout->addWidget(loader, 0, Qt::AlignHCenter);
    } else if (all.hasError()) {
        // A failed read is told with its retry, never shown as an account without calendars.
        auto *failed = new ui::InlineMessage;
        failed->setObjectName(u"googleCalendarsError_"_s + _account.id);
        failed->showError(texts::errorLoadingData(l10n), texts::retry(l10n));
        const auto retry = [this] { _scope.invalidate(googleCalendarsProvider); };
        connect(failed, &ui::InlineMessage::actionTriggered, this, retry);
        _bodyLayout->addWidget(failed);
    } else if (mine) {
        calendars = mine->calendars;
        _bodyLayout->addWidget(calendarRows(mine->calendars, mine->selected));
    }
    _bodyLayout->addWidget(new ui::Divider);
    _bodyLayout->addWidget(syncRows(calendars));
    _bodyLayout->addWidget(new ui::Divider);
    _bodyLayout->addWidget(teamRows());
}

QWidget *GoogleAccountTile::calendarRows(
    const QList<GoogleCalendar> &calendars, const QStringList &selected)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.xxs);
    for (const GoogleCalendar &calendar : calendars) {
        auto *box = new ui::Checkbox;
        box->setObjectName(u"googleCalendarTick_"_s + calendar.id);
        box->setChecked(selected.contains(calendar.id));
        auto *row = new CheckRow(box);
        QHBoxLayout *line = ui::row(row, theme.spacing.sm);
        line->addWidget(box);
        const QColor colour
            = parseHexColor(calendar.backgroundColor).value_or(argb(partnercolors::kGoogleBlue));
        line->addWidget(new ColorSwatch(colour, kTickedCalendarSwatchSize, false));
        auto *words = new QWidget;
        QVBoxLayout *wordsColumn = ui::column(words, 0);
        wordsColumn->addWidget(googleTileText(calendar.summary, theme.text.bodyMedium, false));
        if (calendar.primary)
            wordsColumn->addWidget(
                googleTileText(texts::primary(l10n), theme.text.bodySmall, true));
        line->addWidget(words, 1);
        connect(
            box, &QAbstractButton::clicked, this, [this, id = calendar.id, selected](bool ticked) {
                toggleCalendar(id, ticked, selected);
            });
        column->addWidget(row);
    }
    return rows;
}

QWidget *GoogleAccountTile::syncRows(const QList<GoogleCalendar> &calendars)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.sm);
    auto *pushing = new ui::Switch;
    pushing->setObjectName(u"googleSyncActivities_"_s + _account.id);
    pushing->setChecked(_account.syncToGoogle);
    connect(pushing, &QAbstractButton::clicked, this,
        [this](bool on) { writeSync(on, _account.syncCalendarId, {}); });
    column->addWidget(googleSettingRow(
        texts::syncActivities(l10n), texts::syncActivitiesDescription(l10n), pushing));
    if (!_account.syncToGoogle)
        return rows;

    ui::Dropdown *scope = googleChoiceList(u"googleSyncScope_"_s + _account.id,
        { { u"company"_s, texts::syncScopeCompany(l10n) },
            { u"assigned"_s, texts::syncScopeAssigned(l10n) } },
        _account.syncScope);
    connect(scope, &ui::Dropdown::currentIndexChanged, this, [this, scope] {
        writeSync(_account.syncToGoogle, _account.syncCalendarId,
            { .syncScope = scope->currentValue().toString() });
    });
    column->addWidget(
        googleSettingRow(texts::syncScope(l10n), texts::syncScopeDescription(l10n), scope));

    if (!calendars.isEmpty()) {
        QList<std::pair<QString, QString>> choices;
        for (const GoogleCalendar &calendar : calendars)
            choices.append({ calendar.id, calendar.summary });
        ui::Dropdown *target = googleChoiceList(u"googleTargetCalendar_"_s + _account.id, choices,
            shownTargetCalendar(_account.syncCalendarId, calendars));
        connect(target, &ui::Dropdown::currentIndexChanged, this,
            [this, target] { writeSync(true, target->currentValue().toString(), {}); });
        column->addWidget(googleSettingRow(texts::targetCalendar(l10n), QString(), target));
    }

    ui::Dropdown *visibility = googleChoiceList(u"googleEventVisibility_"_s + _account.id,
        { { u"default"_s, texts::fontSizeDefault(l10n) },
            { u"public"_s, texts::visibilityPublic(l10n) },
            { u"private"_s, texts::visibilityPrivate(l10n) },
            { u"confidential"_s, texts::visibilityConfidential(l10n) } },
        _account.eventVisibility);
    connect(visibility, &ui::Dropdown::currentIndexChanged, this, [this, visibility] {
        writeSync(_account.syncToGoogle, _account.syncCalendarId,
            { .eventVisibility = visibility->currentValue().toString() });
    });
    column->addWidget(googleSettingRow(
        texts::eventVisibility(l10n), texts::eventVisibilityDescription(l10n), visibility));
    return rows;
}

QWidget *GoogleAccountTile::teamRows()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.sm);
    auto *visible = new ui::Switch;
    visible->setObjectName(u"googleVisibleToTeam_"_s + _account.id);
    visible->setChecked(_account.visibleToTeam);
    connect(visible, &QAbstractButton::clicked, this, [this](bool on) {
        // Hiding the events from everyone empties the chosen members; showing them again leaves
        // the members as they are.
        GoogleSyncSettings settings { .visibleToTeam = on };
        if (!on)
            settings.visibleToUserIds = QList<qint64> {};
        writeSync(_account.syncToGoogle, _account.syncCalendarId, settings);
    });
    column->addWidget(googleSettingRow(
        texts::visibleToTeam(l10n), texts::visibleToTeamDescription(l10n), visible));
    const AuthState session = _scope.read(authProvider);
    if (!_account.visibleToTeam || !session.user || !session.user->company)
        return rows;
    auto *selector = new GoogleMemberSelector(_scope, _account, session.user->company->id,
        session.user->id, [this](const GoogleSyncSettings &settings) {
            writeSync(_account.syncToGoogle, _account.syncCalendarId, settings);
        });
    column->addWidget(selector);
    return rows;
}

void GoogleAccountTile::toggleCalendar(
    const QString &calendarId, bool ticked, const QStringList &selected)
{
    const auto actions = _scope.notifier(googleCalendarActionsProvider);
    const QList<std::pair<QString, QStringList>> chosen { { _account.id,
        withCalendarTicked(selected, calendarId, ticked) } };
    // Nothing changes on screen before the answer: a refused change shows the ticks as stored.
    runAction(this, [actions, chosen] { return actions->selectCalendars(chosen); },
        { .failed = [this](std::exception_ptr) { render(); } });
}

void GoogleAccountTile::writeSync(
    bool syncToGoogle, std::optional<QString> calendarId, const GoogleSyncSettings &settings)
{
    const auto actions = _scope.notifier(googleCalendarActionsProvider);
    runAction(this,
        [actions, id = _account.id, syncToGoogle, calendarId, settings] {
            return actions->updateSyncSettings(id, syncToGoogle, calendarId, settings);
        },
        { .failed = [this](std::exception_ptr) { render(); } });
}

void GoogleAccountTile::disconnectAccount()
{
    runForOwner(this, [this]() -> QCoro::Task<> {
        const QPointer<GoogleAccountTile> self(this);
        const QString email = _account.email;
        bool removeEvents = false;
        if (_account.syncToGoogle) {
            const std::optional<bool> answer = co_await DisconnectKeepEventsDialog::ask(this);
            if (!self || !answer)
                co_return;
            removeEvents = *answer;
        } else {
            ConfirmationDialogOptions options;
            options.type = ConfirmationDialogType::destructive;
            options.confirmLabel = texts::disconnect(pageTexts(this));
            const AppLocalizations l10n = pageTexts(this);
            const std::optional<bool> answer
                = co_await ConfirmationDialog::ask(this, texts::disconnectAccount(l10n),
                    texts::disconnectAccountConfirm(l10n, email), options);
            if (!self || answer != true)
                co_return;
        }
        const auto actions = _scope.notifier(googleCalendarActionsProvider);
        QWidget *page = window();
        runAction(this,
            [actions, id = _account.id, removeEvents] {
                return actions->disconnectAccount(id, removeEvents);
            },
            { .done = [page = QPointer<QWidget>(page), email] {
                if (page)
                    SnackBarHelper::showSuccess(
                        page, texts::disconnectedEmail(AppLocalizations::of(page), email));
            } });
    });
}
