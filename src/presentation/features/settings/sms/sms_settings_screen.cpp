/*
 * Shows the SMS settings page and redraws it from the notifier's state. The constructor lays out
 * the fixed parts and subscribes to the settings and the template list; a notice from either runs
 * render(), which hands the current settings to the holder area together with build(), and build()
 * assembles the rows anew. A click on a switch calls the notifier, and the state it publishes
 * comes back through render(). Toggles report through the notifier's own feedback, while the test
 * message and the removal of a number run through runAction().
 */
#include "presentation/features/settings/sms/sms_settings_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/templates/sms_template_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/icon_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/settings/shared/settings_switch_row.h"
#include "presentation/features/settings/sms/sandbox_verification_dialog.h"
#include "presentation/features/settings/sms/sms_settings_notifier.h"
#include "presentation/features/settings/sms/test_sms_dialog.h"
#include "presentation/features/settings/templates/sms/sms_template_groups.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text, so a message holding < or & shows as it stands. The label has no parent until a
// layout takes it.
QLabel *smsText(const QString &text, bool muted = false)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (muted)
        keepMutedText(label);
    return label;
}

ui::Card *cardOf(QWidget *content)
{
    auto *card = new ui::Card;
    card->contentLayout()->addWidget(content);
    return card;
}

} // namespace

SmsSettingsScreen::SmsSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"smsSettingsScreen"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *title = new SettingsScopeTitle(texts::smsNotifications, SettingsScope::company, this);
    // The right is read once, here. Without it the constructor returns before _body and the
    // subscriptions exist, so render() is not run and this page asks for no settings; the title
    // and the wall are all it holds.
    if (!scope.read(authProvider).mayEditCompany()) {
        auto *wall = new AccessDeniedWall(scope, texts::smsNotifications(l10n), u"company.edit"_s);
        ui::column(this, theme.spacing.sm, { title, wall }, theme.spacing.page)
            ->setStretchFactor(wall, 1);
        return;
    }
    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins({});
    headerRow->addWidget(title, 1);
    // Placed in the header and not in the holder area, so the button stays there whatever state
    // the settings are in.
    auto *testSms = new ui::IconButton(u"send"_s);
    testSms->setObjectName(u"smsSendTest"_s);
    testSms->setToolTip(texts::sendTestSms(l10n));
    connect(testSms, &ui::IconButton::clicked, this, &SmsSettingsScreen::sendTestSms);
    headerRow->addWidget(testSms);
    _body = new HolderArea(u"smsSettings"_s);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_body);
    // The scroll area takes the height left under the header, which thus stays in view while the
    // rows scroll.
    ui::column(this, theme.spacing.sm, { header, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
    // The subscriptions come after _body is set, since render() uses it directly. They are
    // members, so they last as long as the screen.
    _settings = state::watch(scope, smsSettingsProvider, this, [this](const auto &) { render(); });
    // The event rows name the templates in effect, so they are drawn again when that list arrives
    // or changes.
    _templates
        = state::watch(scope, smsTemplateListProvider, this, [this](const auto &) { render(); });
}

// Serves both subscriptions, so it reads the settings itself: the notice that led here may have
// been about the templates.
void SmsSettingsScreen::render()
{
    const auto settings = _scope.read(smsSettingsProvider);
    // Makes the settings provider load again; the template list is left alone.
    const auto retry = [this] { _scope.invalidate(smsSettingsProvider); };
    _body->show<SmsSettingsState>(
        settings, retry, [this](const SmsSettingsState &value) { return build(value); });
}

QWidget *SmsSettingsScreen::build(const SmsSettingsState &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const auto notifier = _scope.notifier(smsSettingsProvider);
    QList<QWidget *> items;
    items.append(new InfoBanner({ .message = texts::smsNotificationsInfoMessage(l10n),
        .title = texts::clientSmsNotifications(l10n),
        .iconName = u"sms"_s }));
    // Unavailable delivery takes precedence: with both flags set, the warning is shown and the
    // sandbox section left out. The switches below are built in either case.
    if (!settings.deliveryAvailable)
        items.append(new InfoBanner({ .message = texts::smsDeliveryUnavailableDescription(l10n),
            .title = texts::smsDeliveryUnavailableTitle(l10n),
            .iconName = u"sms_failed"_s,
            .type = InfoBannerType::warning }));
    else if (settings.isSandbox)
        items.append(sandboxSection(settings));

    auto *main = new ui::Switch;
    main->setObjectName(u"smsEnabledSwitch"_s);
    main->setChecked(settings.enabled);
    // Connected after setChecked(), so showing the stored value cannot start a save. The notifier
    // catches a failed save and reports it, so no failure is handled here.
    connect(main, &ui::Switch::clicked, this, [this, notifier](bool on) {
        runForOwner(this, [notifier, on] { return notifier->toggleEnabled(on); });
    });
    // The text and icon follow the same flag as the switch and change right after the click, since
    // the new state is published before the save is sent.
    items.append(cardOf(settingsSwitchRow(texts::enableSmsNotifications(l10n),
        settings.enabled ? texts::smsNotificationsActive(l10n)
                         : texts::smsNotificationsDisabled(l10n),
        main, settings.enabled ? u"notifications_active"_s : u"notifications_off"_s)));

    auto *templates
        = new ui::ListTile(texts::smsTemplates(l10n), texts::customizeSmsMessages(l10n));
    templates->setObjectName(u"smsTemplatesRow"_s);
    templates->setLeadingIcon(u"sms"_s);
    templates->setTrailingIcon(u"chevron_right"_s);
    connect(templates, &ui::ListTile::clicked, this, [this] {
        // With no router to be found, a click on the row does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::smsTemplates));
    });
    items.append(cardOf(templates));

    auto *heading = smsText(texts::notificationEvents(l10n));
    QFont font = theme.font(theme.text.titleMedium);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    items.append(heading);
    items.append(smsText(texts::chooseWhichEventsTriggerSms(l10n), true));
    items.append(cardOf(eventRows(settings)));

    // The saving mark and the error come last, so the switches above keep their place when either
    // appears or goes.
    if (settings.isSaving) {
        auto *saving = new QWidget;
        saving->setObjectName(u"smsSaving"_s);
        auto *row = new QHBoxLayout(saving);
        row->setContentsMargins({});
        row->addStretch(1);
        row->addWidget(new ui::CircularProgress);
        row->addWidget(smsText(texts::saving(l10n), true));
        row->addStretch(1);
        items.append(saving);
    }
    if (settings.error && !settings.error->isEmpty()) {
        auto *error = new InfoBanner({ .message = *settings.error, .type = InfoBannerType::error });
        error->setObjectName(u"smsError"_s);
        items.append(error);
    }
    auto *content = new QWidget;
    content->setObjectName(u"smsSettingsContent"_s);
    ui::column(content, theme.spacing.md, items, {});
    // Takes up the spare height when the page is taller than its rows, which would otherwise be
    // spread out over it.
    content->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return content;
}

QWidget *SmsSettingsScreen::eventRows(const SmsSettingsState &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto notifier = _scope.notifier(smsSettingsProvider);
    // While the templates load, or when they cannot, the rows name none.
    const QList<SmsTemplate> templates
        = _scope.read(smsTemplateListProvider).valueOrNull().value_or(QList<SmsTemplate> {});
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins({});
    // Counted by index because a divider goes between rows and not after the last one: 3 events
    // give 2 dividers.
    for (int index = 0; index < settings.availableEvents.size(); ++index) {
        const QString key = settings.availableEvents.at(index).first;
        const QString label = settings.availableEvents.at(index).second;
        const SmsEventLook look = smsEventLook(key, l10n);
        auto *toggle = new ui::Switch;
        toggle->setObjectName(u"smsEvent_"_s + key);
        // With SMS switched off the events show as off and cannot be clicked, yet enabledEvents
        // still holds them, so the choices reappear when SMS is switched on.
        toggle->setChecked(settings.enabled && settings.enabledEvents.contains(key));
        toggle->setEnabled(settings.enabled);
        // The key is copied into the handler, as the settings passed in may be gone by the time of
        // a click.
        connect(toggle, &ui::Switch::clicked, this, [this, notifier, key](bool on) {
            runForOwner(this, [notifier, key, on] { return notifier->toggleEvent(key, on); });
        });
        QWidget *row = settingsSwitchRow(label, look.description, toggle, look.icon);
        // settingsSwitchRow() returns a plain widget, so its tile is looked up as a child; that
        // function must keep placing a ListTile in the row.
        row->findChild<ui::ListTile *>()->setSubtitleLines(2);
        column->addWidget(row);
        // Looked up by trigger, not by key: for "review_invitation" the template sought is the one
        // for "review_request". With none in effect the row stands without this line.
        if (const auto sent = smsTemplateInEffect(templates, look.trigger))
            column->addWidget(templateLine(key, sent->name));
        if (index + 1 < settings.availableEvents.size())
            column->addWidget(new ui::Divider);
    }
    return rows;
}

QWidget *SmsSettingsScreen::sandboxSection(const SmsSettingsState &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *section = new QWidget;
    section->setObjectName(u"smsSandbox"_s);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(new InfoBanner({ .message = texts::smsSandboxModeDescription(l10n),
        .title = texts::smsSandboxModeTitle(l10n),
        .iconName = u"science"_s,
        .type = InfoBannerType::warning }));
    auto *heading = new QWidget;
    auto *headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins({});
    auto *words = new QVBoxLayout;
    words->addWidget(smsText(texts::smsSandboxVerifiedNumbers(l10n)));
    words->addWidget(smsText(texts::smsSandboxVerifiedNumbersDescription(l10n), true));
    headingRow->addLayout(words, 1);
    auto *add = new ui::Button(texts::smsSandboxAddNumber(l10n), ui::Button::Variant::Tonal);
    add->setObjectName(u"smsSandboxAdd"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, [this] {
        // Parented to the screen, as this section is built anew when the state changes. A click
        // opens a fresh dialog at its first step, which deletes itself on closing; a verified
        // number reaches the list through the state the notifier publishes.
        auto *dialog = new SandboxVerificationDialog(_scope, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    // Keeps the button level with the heading when the description wraps to several lines.
    headingRow->addWidget(add, 0, Qt::AlignTop);
    column->addWidget(heading);

    auto *numbers = new QWidget;
    auto *list = new QVBoxLayout(numbers);
    list->setContentsMargins({});
    if (settings.sandboxVerifiedNumbers.isEmpty())
        list->addWidget(smsText(texts::smsSandboxNoVerifiedNumbers(l10n), true));
    for (const QString &number : settings.sandboxVerifiedNumbers) {
        auto *row = new ui::ListTile(number);
        row->setObjectName(u"smsVerified_"_s + number);
        row->setLeadingIcon(u"verified"_s);
        auto *remove = new ui::IconButton(u"delete"_s);
        remove->setObjectName(u"smsRemove_"_s + number);
        remove->setToolTip(texts::remove(l10n));
        connect(remove, &ui::IconButton::clicked, this, [this, number] { removeNumber(number); });
        auto *line = new QWidget;
        auto *lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins({});
        lineRow->addWidget(row, 1);
        lineRow->addWidget(remove);
        list->addWidget(line);
        if (number != settings.sandboxVerifiedNumbers.constLast())
            list->addWidget(new ui::Divider);
    }
    column->addWidget(cardOf(numbers));
    return section;
}

// The name of the template an event's message is made from, under the event's description.
QWidget *SmsSettingsScreen::templateLine(const QString &key, const QString &name)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new IconTextLabel(u"article"_s, 16, theme.colors.primary);
    line->setObjectName(u"smsEventTemplate_"_s + key);
    line->setTextFormat(Qt::PlainText);
    line->setText(name);
    // Given as a function, so the colour can be asked of the theme again and is not tied to the
    // value passed above.
    keepTextColor(line, [] { return ui::theme().colors.primary; });
    auto *indented = new QWidget;
    auto *layout = new QHBoxLayout(indented);
    // Below the row's texts, which start after the tile's icon and the gap beside it.
    layout->setContentsMargins(
        theme.components.listTile.padding.left() + theme.spacing.xl + theme.spacing.lg, 0, 0, 0);
    layout->addWidget(line);
    return indented;
}

void SmsSettingsScreen::sendTestSms()
{
    const auto notifier = _scope.notifier(smsSettingsProvider);
    // A message left by a failed save goes away first. A failed test is not written to that state
    // but comes out through runAction().
    notifier->clearError();
    auto *dialog = new TestSmsDialog(_scope, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, notifier, dialog] {
        // Read while the dialog still exists: it deletes itself after closing, so the later steps
        // work with this copy.
        const QString phone = dialog->phone();
        if (phone.isEmpty())
            return;
        runAction(this, [notifier, phone] { return notifier->sendTestSms(phone); },
            { .done = [this, phone] {
                SnackBarHelper::showSuccess(this, texts::testSmsSentTo(pageTexts(this), phone));
            } });
    });
    dialog->open();
}

void SmsSettingsScreen::removeNumber(const QString &phone)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options = ConfirmationDialog::deleteOptions(this);
    options.confirmLabel = texts::remove(l10n);
    ConfirmationDialog::askThen(this, texts::smsSandboxRemoveNumberTitle(l10n),
        texts::smsSandboxRemoveNumberConfirm(l10n, phone), options, [this, phone] {
            // Runs once the user has confirmed. The list needs no update here, since the notifier
            // publishes the numbers from the reply and render() follows.
            const auto notifier = _scope.notifier(smsSettingsProvider);
            runAction(
                this, [notifier, phone] { return notifier->removeSandboxVerifiedNumber(phone); });
        });
}
