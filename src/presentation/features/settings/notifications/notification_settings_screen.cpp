/*
 * Builds the user's notification page from UserSettings and saves each control as soon as it is
 * used. The constructor watches userSettingsProvider, and render() hands the current settings to
 * build(), which creates the controls anew and calls groupRow() for each group. The main switch
 * governs the others: while it is off, the channel switches and the group boxes are disabled but
 * still show their stored choices. Handlers wrap the notifier's update in a function and pass it
 * to save(), which runs it and redraws the page if it fails.
 */
#include "presentation/features/settings/notifications/notification_settings_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/modules_company_notifications.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/notifications/channel_columns.h"
#include "presentation/features/settings/notifications/test_push_button.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

QLabel *sectionHeader(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    // A local copy of the theme's font, so the heavier weight affects this label only.
    QFont font = ui::theme().font(ui::theme().text.titleSmall);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// Shown unless the session's company denies editing it.
bool showsCompanyRow(const AuthState &session)
{
    // Built on the first call and reused after that, as the same table serves every check.
    static const PermissionDependencies dependencies;
    // The checks run from left to right, so the company is looked at only when there is a user,
    // and the permission only when there is a company. Without a user or a company the row is
    // shown.
    return !session.user || !session.user->company
        || session.user->company->hasPermission(u"company.edit"_s, dependencies);
}

} // namespace

NotificationSettingsScreen::NotificationSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"notificationSettings"_s))
{
    setObjectName(u"notificationSettingsScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *title = new SettingsScopeTitle(texts::notifications, SettingsScope::personal, this);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the owner of _body, which has no parent until then.
    scroll->setWidget(_body);
    ui::column(this, theme.spacing.sm, { title, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
    // The value passed to the callback is ignored, as render() reads the provider itself. This
    // also allows save() to redraw after a failure with no settings in hand.
    _settings = state::watch(scope, userSettingsProvider, this, [this](const auto &) { render(); });
}

void NotificationSettingsScreen::render()
{
    const auto settings = _scope.read(userSettingsProvider);
    _body->show<UserSettings>(
        settings,
        [this] {
            // Retrying is an action of its own that asks the notifier to refresh. It needs no
            // failure handler, since no control has to be put back.
            const auto notifier = _scope.notifier(userSettingsProvider);
            runAction(this, [notifier] { return notifier->refresh(); });
        },
        [this](const UserSettings &value) { return build(value); });
}

QWidget *NotificationSettingsScreen::build(const UserSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const auto notifier = _scope.notifier(userSettingsProvider);
    const bool on = settings.notificationsEnabled;

    // The main switch stays enabled whatever its value; otherwise nobody could turn notifications
    // on again after turning them off. The push and email switches below are enabled only while it
    // is on.
    auto *main = settingSwitch(u"notificationsEnabledSwitch"_s, on, true);
    connect(main, &ui::Switch::clicked, this, [this, notifier](bool value) {
        // The update is wrapped in a function instead of being started here, so it begins only
        // when the action is run. The notifier and the value are copied into it because this
        // handler has returned by the time the task ends.
        save([notifier, value] { return notifier->updateNotificationsEnabled(value); });
    });
    // Shows the stored choice even while the main switch is off. With push stored as on and
    // notifications off, the switch is checked but cannot be used, and the choice is still there
    // when notifications return.
    auto *push = settingSwitch(u"pushNotificationsSwitch"_s, settings.pushNotifications, on);
    connect(push, &ui::Switch::clicked, this, [this, notifier](bool value) {
        save([notifier, value] { return notifier->updatePushNotifications(value); });
    });
    auto *email = settingSwitch(u"emailNotificationsSwitch"_s, settings.emailNotifications, on);
    connect(email, &ui::Switch::clicked, this, [this, notifier](bool value) {
        save([notifier, value] { return notifier->updateEmailNotifications(value); });
    });
    // The note follows the main switch: muted text about in-app notifications while it is on, a
    // notice in the error colour while it is off. The colour is given as a function that reads the
    // theme at each call, not as a fixed value.
    auto *note = new QLabel(on ? texts::notifInAppAlwaysOn(l10n) : texts::notifAllOff(l10n));
    note->setObjectName(u"notificationsNote"_s);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    if (on)
        keepMutedText(note);
    else
        keepTextColor(note, [] { return ui::theme().colors.error; });

    // The list is in display order. The legend has two columns, push and email, and they must
    // match the order of the boxes that groupRow() creates.
    QList<QWidget *> items { sectionHeader(texts::notifDelivery(l10n)),
        settingsSwitchRow(texts::notificationsEnabled(l10n), {}, main, u"notifications_active"_s),
        settingsSwitchRow(texts::pushNotifications(l10n), {}, push, u"phone_android"_s),
        settingsSwitchRow(texts::emailNotifications(l10n), {}, email, u"email"_s), note,
        new ui::Divider, sectionHeader(texts::notifWhatYouGet(l10n)),
        channelcolumns::legend({ texts::notifPushShort(l10n), texts::notifEmailShort(l10n) }, on) };
    // The first string of each entry is the key under which the group is read and updated, and it
    // also goes into object names. It must stay as it is when the texts beside it are reworded or
    // translated.
    const QList<std::tuple<QString, QString, QString>> groups {
        { u"activities"_s, texts::notifGroupActivities(l10n),
            texts::notifGroupActivitiesDesc(l10n) },
        { u"time_clock"_s, texts::notifGroupTimeClock(l10n), texts::notifGroupTimeClockDesc(l10n) },
        { u"projects"_s, texts::projects(l10n), texts::notifGroupProjectsDesc(l10n) },
        { u"quotes_payments"_s, texts::notifGroupQuotesPayments(l10n),
            texts::notifGroupQuotesPaymentsDesc(l10n) },
        { u"messages"_s, texts::notifGroupMessages(l10n), texts::notifGroupMessagesDesc(l10n) },
        { u"account"_s, texts::notifGroupAccount(l10n), texts::notifGroupAccountDesc(l10n) },
        { u"product_news"_s, texts::notifGroupProductNews(l10n),
            texts::notifGroupProductNewsDesc(l10n) },
    };
    for (const auto &[group, title, description] : groups)
        items.append(groupRow(settings, group, title, description));
    items.append(new ui::Divider);
    // The session is read and not watched, so the row reflects the permissions at the time the
    // page is built.
    if (showsCompanyRow(_scope.read(authProvider))) {
        auto *company = new ui::ListTile(
            texts::notifCompanyTitle(l10n), texts::notifCompanyRowSubtitle(l10n));
        company->setObjectName(u"companyNotificationsRow"_s);
        company->setLeadingIcon(u"apartment"_s);
        company->setTrailingIcon(u"chevron_right"_s);
        company->setSubtitleLines(2);
        connect(company, &ui::ListTile::clicked, this, [this] {
            // Without a router around the page, the click does nothing.
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::companyNotificationSettings));
        });
        items.append(company);
        items.append(new ui::Divider);
    }
    // Created anew with the rest of the content, so a redraw starts with a button that shows no
    // result. The screen is passed as the parent because the button's constructor looks up its
    // texts through it.
    items.append(new TestPushButton(_scope, this));

    auto *content = new QWidget;
    content->setObjectName(u"notificationSettingsContent"_s);
    ui::column(content, theme.spacing.sm, items, {});
    // The expanding spacer takes the spare height and keeps the rows at the top.
    content->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return content;
}

// Makes one group's row: the title, its description and possibly a line about the company default
// on one side, the push and email boxes on the other.
QWidget *NotificationSettingsScreen::groupRow(const UserSettings &settings, const QString &group,
    const QString &title, const QString &description)
{
    const AppLocalizations l10n = pageTexts(this);
    const bool on = settings.notificationsEnabled;
    auto *text = new QWidget;
    auto *lines = new QVBoxLayout(text);
    lines->setContentsMargins({});
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *name = new QLabel(title);
    name->setTextFormat(Qt::PlainText);
    // Disabling a label blocks nothing here; it gives the text the same inactive look as the boxes
    // beside it.
    name->setEnabled(on);
    lines->addWidget(name);
    auto *about = new QLabel(description);
    about->setTextFormat(Qt::PlainText);
    about->setWordWrap(true);
    about->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(about);
    about->setEnabled(on);
    lines->addWidget(about);
    // Shown only while the group is inherited, to tell the user that the ticks come from the
    // company's default and not from a choice of their own.
    if (settings.notificationGroupInherited(group)) {
        auto *inherited = new QLabel(texts::notifFollowingCompanyDefault(l10n));
        inherited->setObjectName(u"inherited_"_s + group);
        inherited->setTextFormat(Qt::PlainText);
        QFont font = ui::theme().font(ui::theme().text.bodySmall);
        font.setItalic(true);
        inherited->setFont(font);
        keepMutedText(inherited);
        lines->addWidget(inherited);
    }
    const auto notifier = _scope.notifier(userSettingsProvider);
    QList<ui::Checkbox *> boxes;
    // A box can be used only when the main switch and its own channel are both on. With
    // notifications and email on but push off, the push box is disabled and the email box is not.
    for (const auto &column : { std::pair { u"push"_s, on && settings.pushNotifications },
             std::pair { u"email"_s, on && settings.emailNotifications } }) {
        const QString channel = column.first;
        const bool enabled = column.second;
        auto *box = new ui::Checkbox;
        box->setObjectName(u"group_"_s + group + u'_' + channel);
        box->setAccessibleName(title + u' ' + channel);
        // Set before the signal is connected, because checkStateChanged reports changes of state
        // and could otherwise save a value while the row is being built. The tick shows the
        // group's stored choice even when the box is disabled.
        box->setCheckState(
            settings.notificationGroupEnabled(group, channel) ? Qt::Checked : Qt::Unchecked);
        box->setEnabled(enabled);
        connect(box, &ui::Checkbox::checkStateChanged, this,
            [this, notifier, group, channel](Qt::CheckState state) {
                save([notifier, group, channel, state] {
                    return notifier->updateNotificationGroup(group, channel, state == Qt::Checked);
                });
            });
        boxes.append(box);
    }
    return channelcolumns::row(text, boxes);
}

// Only failure needs handling here, as new settings reach the page through the watched provider.
void NotificationSettingsScreen::save(std::function<QCoro::Task<void>()> change)
{
    // A refused change leaves the stored settings; shown again, the control gets its value back.
    runAction(this, std::move(change), { .failed = [this](std::exception_ptr) { render(); } });
}
