/*
 * Builds the page as three cards and sends what each control changes as a partial document. The
 * constructor watches the holder's provider, and render() reads the current value and lets build()
 * make the widgets anew from it. Each handler works on a copy of what its control was built from,
 * forms the partial with the functions of companynotifications and hands it to save(). The cards
 * read _saving while they are built, so a redraw is what locks and unlocks the controls.
 */
#include "presentation/features/settings/notifications/company_notification_settings_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/modules_company_notifications.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/cards/settings_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/notifications/channel_columns.h"
#include "presentation/features/settings/notifications/company_notification_rules.h"
#include "presentation/features/settings/notifications/company_notifications_holder.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace rules = companynotifications;
using Json = nlohmann::ordered_json;

namespace {

QLabel *hint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

// The part of an object name that tells rows apart. The deadline row has no type, so its push box
// is named "channel_deadline_reminders_push", while the first activity row gives
// "channel_activity_assigned_push".
QString keyName(const rules::TypeKey &key)
{
    return key.type.isEmpty() ? key.group : key.type;
}

// A switch row whose explanation wraps over the lines it needs.
QWidget *explainedSwitchRow(const QString &title, const QString &explanation, ui::Switch *toggle)
{
    QWidget *row = settingsSwitchRow(title, explanation, toggle);
    // Relies on settingsSwitchRow() placing a ui::ListTile inside the row it returns. The
    // explanation may take up to four lines.
    row->findChild<ui::ListTile *>()->setSubtitleLines(4);
    return row;
}

// A row of chips that wraps to the width it has.
QWidget *chipRow(const QList<ui::Chip *> &chips)
{
    auto *row = new QWidget;
    auto *flow = new ui::FlowLayout(row, ui::theme().spacing.sm);
    flow->setContentsMargins({});
    for (ui::Chip *chip : chips)
        flow->addWidget(chip);
    return row;
}

} // namespace

CompanyNotificationSettingsScreen::CompanyNotificationSettingsScreen(
    state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"companyNotifications"_s))
{
    setObjectName(u"companyNotificationSettingsScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *title = new SettingsScopeTitle(texts::notifCompanyTitle, SettingsScope::company, this);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"companyNotificationsScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of _body, which was created without a parent.
    scroll->setWidget(_body);
    // Only the scroll area stretches, so the title keeps its own height and the cards get the
    // rest.
    ui::column(this, theme.spacing.sm, { title, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
    // The callback ignores the value it is given because render() reads it again. That is what
    // lets save() call render() as well, without having a document at hand.
    _settings = state::watch(
        scope, companyNotificationsHolderProvider, this, [this](const auto &) { render(); });
}

void CompanyNotificationSettingsScreen::render()
{
    const auto settings = _scope.read(companyNotificationsHolderProvider);
    const auto retry = [this] { _scope.invalidate(companyNotificationsHolderProvider); };
    // The builder is passed on rather than called here, since the provider may hold no document
    // yet. The retry only invalidates the provider and sends no change.
    _body->show<Json>(settings, retry, [this](const Json &document) { return build(document); });
}

QWidget *CompanyNotificationSettingsScreen::build(const Json &document)
{
    auto *content = new QWidget;
    content->setObjectName(u"companyNotificationsContent"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(defaultsCard(document));
    column->addWidget(daysCard(document));
    column->addWidget(clientCard(document));
    // The stretch takes up spare height, so the cards stay together at the top instead of
    // spreading over a tall window.
    column->addStretch(1);
    return content;
}

QWidget *CompanyNotificationSettingsScreen::defaultsCard(const Json &document)
{
    const AppLocalizations l10n = pageTexts(this);
    // The legend names push, email and in-app in the order of rules::channels, which the boxes
    // below follow. Changing one order without the other would put headings over the wrong boxes.
    QList<QWidget *> children { hint(texts::notifCompanyDefaultsHint(l10n)),
        channelcolumns::legend({ texts::notifPushShort(l10n), texts::notifEmailShort(l10n),
                                   texts::notifInAppShort(l10n) },
            true) };
    // The three activity rows each name a type within their group. The deadline row leaves the
    // type empty, which makes the group itself the entry that is read and changed.
    const QList<std::pair<rules::TypeKey, QString>> types {
        { { rules::activityGroup, u"activity_assigned"_s },
            texts::notifTypeActivityAssigned(l10n) },
        { { rules::activityGroup, u"activity_completed"_s },
            texts::notifTypeActivityCompleted(l10n) },
        { { rules::activityGroup, u"stage_changed"_s }, texts::notifTypeStageChanged(l10n) },
        { { rules::deadlineGroup, {} }, texts::notifTypeDeadlineReminder(l10n) },
    };
    for (const auto &type : types) {
        const rules::TypeKey key = type.first;
        const QString label = type.second;
        // A row without a stored list falls back to push and in-app, so it shows those two ticked
        // and email unticked.
        const QStringList on = rules::channelsOf(document, key);
        QList<ui::Checkbox *> boxes;
        for (const QString &channel : rules::channels) {
            auto *box = new ui::Checkbox;
            box->setObjectName(u"channel_"_s + keyName(key) + u'_' + channel);
            box->setAccessibleName(label + u' ' + channel);
            // The state is set before the signal is connected. checkStateChanged reports changes
            // of state and not clicks, so a handler connected earlier could send a change while
            // the page is only being built.
            box->setCheckState(on.contains(channel) ? Qt::Checked : Qt::Unchecked);
            box->setEnabled(!_saving);
            // The document is captured by value, because the handler runs long after this method's
            // reference parameter has gone out of scope. The partial is worked out from the row as
            // it was shown.
            connect(box, &ui::Checkbox::checkStateChanged, this,
                [this, document, key, channel](Qt::CheckState state) {
                    save(rules::channelChange(document, key, channel, state == Qt::Checked));
                });
            boxes.append(box);
        }
        auto *name = new QLabel(label);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        children.append(channelcolumns::row(name, boxes));
    }
    children.append(hint(texts::notifInAppOffWarning(l10n)));
    return new SettingsCard(texts::notifCompanyDefaultsHeader(l10n), u"notifications"_s, children);
}

QWidget *CompanyNotificationSettingsScreen::daysCard(const Json &document)
{
    const AppLocalizations l10n = pageTexts(this);
    const QList<int> stored = rules::daysBefore(document);
    QList<ui::Chip *> chips;
    // With nothing stored, daysBefore() gives 7, 3, 1 and 0, so those four chips are checked while
    // 14 and 2 are not. Day 0 is labelled as today instead of with a number.
    for (const int day : { 14, 7, 3, 2, 1, 0 }) {
        auto *chip = new ui::Chip(
            day == 0 ? texts::today(l10n) : QString::number(day), ui::Chip::Kind::Filter);
        chip->setObjectName(u"deadlineDay_"_s + QString::number(day));
        chip->setChecked(stored.contains(day));
        chip->setEnabled(!_saving);
        // No on or off state is passed: the document and the clicked day are enough to work out
        // the change.
        connect(chip, &ui::Chip::clicked, this,
            [this, document, day] { save(rules::deadlineDayChange(document, day)); });
        chips.append(chip);
    }
    return new SettingsCard(texts::notifDaysBefore(l10n), u"calendar_today"_s,
        { hint(texts::notifDaysBeforeHint(l10n)), chipRow(chips) });
}

QWidget *CompanyNotificationSettingsScreen::clientCard(const Json &document)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *reminders = new ui::Switch;
    reminders->setObjectName(u"clientActivityReminders"_s);
    reminders->setChecked(rules::clientRemindersOn(document));
    reminders->setEnabled(!_saving);
    connect(reminders, &ui::Switch::clicked, this,
        [this](bool on) { save(rules::clientRemindersChange(on)); });
    // Both schedules share one builder and differ in key, texts and offered days. The invoice list
    // also holds negative days and zero, the quote list starts at 1.
    return new SettingsCard(texts::notifClientSection(l10n), u"person"_s,
        { explainedSwitchRow(texts::notifClientActivityReminders(l10n),
              texts::notifClientActivityRemindersDesc(l10n), reminders),
            schedule(document, rules::quoteFollowUps, texts::notifClientQuoteFollowUps(l10n),
                texts::notifClientQuoteFollowUpsDesc(l10n), { 1, 2, 3, 5, 7, 10, 14, 21, 30 }),
            schedule(document, rules::invoiceReminders, texts::notifClientInvoiceReminders(l10n),
                texts::notifClientInvoiceRemindersDesc(l10n),
                { -7, -3, -1, 0, 1, 3, 7, 14, 30 }) });
}

// Builds the switch of one client schedule and, while it is enabled, its day chips. Every change
// made here carries the enabled state and the list of days together, so each handler has to supply
// both, also the one it does not alter.
QWidget *CompanyNotificationSettingsScreen::schedule(const Json &document, const QString &key,
    const QString &title, const QString &description, const QList<int> &offered)
{
    const AppLocalizations l10n = pageTexts(this);
    const rules::Schedule stored = rules::scheduleOf(document, key);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(key + u"Switch"_s);
    toggle->setChecked(stored.enabled);
    toggle->setEnabled(!_saving);
    // The stored days go along unchanged when only the switch is used.
    connect(toggle, &ui::Switch::clicked, this,
        [this, key, days = stored.days](bool on) { save(rules::scheduleChange(key, on, days)); });
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins({});
    column->addWidget(explainedSwitchRow(title, description, toggle));
    // A schedule that is off shows just its switch; the chips return with the redraw after it has
    // been turned on.
    if (!stored.enabled)
        return block;
    // Invoice days are offsets that may be below zero, such as -3, so they need a worded label.
    // Quote days are shown as bare numbers.
    const bool invoices = key == rules::invoiceReminders;
    QList<ui::Chip *> chips;
    // Stored days that are not on offer get a chip too, or they could not be removed. With 4
    // stored, the quote row runs 1, 2, 3, 4, 5, 7 and so on.
    for (const int day : rules::scheduleChips(offered, stored.days)) {
        const bool selected = stored.days.contains(day);
        auto *chip = new ui::Chip(
            invoices ? l10n.notifDueOffset(day) : QString::number(day), ui::Chip::Kind::Filter);
        chip->setObjectName(key + u"Day_"_s + QString::number(day));
        chip->setChecked(selected);
        // The last chosen day stays: a schedule that runs sends on one day at least.
        chip->setEnabled(!_saving && !(selected && stored.days.size() == 1));
        // With 3 and 7 stored, a click on 7 sends 3 alone, and a click on 1 sends 3, 7, 1. The new
        // day is appended without sorting; the chips get their ascending order from
        // scheduleChips().
        connect(chip, &ui::Chip::clicked, this, [this, key, day, selected, days = stored.days] {
            QList<int> changed = days;
            if (selected)
                changed.removeAll(day);
            else
                changed.append(day);
            save(rules::scheduleChange(key, true, changed));
        });
        chips.append(chip);
    }
    column->addWidget(chipRow(chips));
    return block;
}

// Takes the partial by value, so it does not depend on the control whose handler made it. While
// one change is under way a further call is dropped, not queued.
void CompanyNotificationSettingsScreen::save(Json partial)
{
    if (_saving)
        return;
    // The flag must be set before render(), since the cards read it to decide whether their
    // controls are enabled.
    _saving = true;
    render();
    const auto holder = _scope.notifier(companyNotificationsHolderProvider);
    // Runs after success and failure alike, or the page would stay locked. The flag is cleared
    // before the redraw for the same reason it was set before the first one. After a refused
    // change the holder's document is still the old one, so the controls go back to it.
    const auto finished = [this] {
        _saving = false;
        render();
    };
    runAction(this, [holder, partial] { return holder->change(partial); },
        { .done = finished, .failed = [finished](std::exception_ptr) { finished(); } });
}
