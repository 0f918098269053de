/*
 * Builds the editing widgets for the activities of one action and sends each change back through
 * the host. `activityEditor` reads the activities as copies and makes one card for each; a card's
 * controls show the values it was built with and write by action type and position in the list.
 * The cards never change the copies, so a part that depends on a value, such as the member chips,
 * only follows a change when the editor is built again. Picks, switches and the clear button end
 * in a `setActivityField` call with true as its last argument, typed text in one with false.
 */
#include "activity_editor.h"

#include "action_edit_host.h"
#include "action_pickers.h"
#include "auto_action_list.h"
#include "variable_chips.h"

#include "core/utils/json/json_qstring.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_records.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/calendar/activity_type_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

int activityNumber(const Json &entry, const char *key, int fallback)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

QString activityClockText(const AppLocalizations &l10n, const TimeOfDay &time)
{
    // The formatter takes a full date and time, so the day is just a carrier. UTC has no daylight
    // saving jump, so each hour and minute exists on it and is shown unshifted.
    return DateFormatContext::fromLocaleAndClock({ l10n.languageCode(), l10n.countryCode() })
        .formatTime(QDateTime(QDate(2000, 1, 1), QTime(time.hour, time.minute), QTimeZone::utc()));
}

// The text is set before the caller connects `textChanged`, so building the field does not write
// the number back. `top` bounds what can be typed; the range that is stored is set apart from it,
// by `typedNumber` in the caller's handler.
ui::TextField *activityNumberField(const QString &name, const QString &label, int shown, int top)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->lineEdit()->setValidator(new QIntValidator(0, top, field));
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setText(QString::number(shown));
    return field;
}

// A time shown in the user's clock that opens the time picker; `clearable` adds the clear
// button while a time is set.
QWidget *activityTimeButton(ActionEditHost &host, const QString &name, const QString &label,
    const QString &stored, int fallbackHour, bool clearable, std::function<void(Json)> store)
{
    const AppLocalizations l10n = host.l10n();
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *title = new QLabel(label, box);
    title->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepMutedText(title);
    layout->addWidget(title);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // A blank text means no time is set, which the button shows as all day. `readTimeText` still
    // gives a time then, the fallback hour with minute 0, so the picker has somewhere to start:
    // with a fallback of 9 it opens at 09:00.
    const bool set = !stored.trimmed().isEmpty();
    const TimeOfDay time = readTimeText(stored, fallbackHour);
    auto *button = new ui::Button(set ? activityClockText(l10n, time) : texts::noTimeAllDay(l10n),
        ui::Button::Variant::Outlined, box);
    button->setObjectName(name);
    button->setIconName(u"schedule"_s);
    if (!set) {
        QFont italic = button->font();
        italic.setItalic(true);
        button->setFont(italic);
    }
    // The handler runs long after this function has returned, so it holds copies of the label,
    // time, texts and `store`. With `box` as the context, the connection ends when the box is
    // destroyed.
    QObject::connect(button, &ui::Button::clicked, box, [box, label, time, store, l10n] {
        const std::optional<QTime> picked = ui::TimePicker::pick(box,
            { label, texts::confirm(l10n), texts::cancel(l10n) }, QTime(time.hour, time.minute));
        // A picker closed without a choice stores nothing, so the earlier time, or its absence,
        // stays. A choice goes out as HH:MM text, for example 9 and 5 as "09:05".
        if (picked)
            store(timeText(picked->hour(), picked->minute()));
    });
    row->addWidget(button, 1);
    if (clearable && set) {
        auto *clear = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, box);
        clear->setObjectName(name + u"Clear"_s);
        // Clearing stores a JSON null instead of removing the key. `settingText` reads null as its
        // fallback, so a time whose fallback is empty shows as not set when the button is next
        // built.
        QObject::connect(clear, &ui::IconButton::clicked, box, [store] { store(nullptr); });
        row->addWidget(clear);
    }
    layout->addLayout(row);
    return box;
}

// Holds the starting status and the bump settings. `entry` must be a JSON object, because
// `value()` throws on other kinds; `activitiesOf` returns only objects.
QWidget *confirmationBlock(ActionEditHost &host, const QString &type, int index, const Json &entry)
{
    const AppLocalizations l10n = host.l10n();
    const ui::Theme &theme = ui::theme();
    auto *block = new QWidget;
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme.spacing.sm);
    auto *status = new AppDropdownField(l10n, texts::activityInitialStatus(l10n), block);
    status->setObjectName(u"activityInitialStatus"_s);
    status->setItems(
        { { .value = u"unconfirmed"_s, .text = texts::activityInitialStatusUnconfirmed(l10n) },
            { .value = u"confirmed"_s, .text = texts::activityInitialStatusConfirmed(l10n) } });
    // Set before `setOnChanged`, so showing the stored status cannot be reported as a change by
    // the user.
    status->setValue(settingText(entry, "initial_status", u"unconfirmed"_s));
    status->setOnChanged([&host, type, index](const QVariant &value) {
        host.setActivityField(type, index, "initial_status", value.toString(), true);
    });
    layout->addWidget(status);
    // Compared as JSON, so just a stored boolean true switches this on. A missing key, null, the
    // number 1 or the text "true" all read as off.
    const bool bump = entry.value("bump_enabled", Json(false)) == true;
    auto *bumpSwitch = settingSwitch(u"activityBumpEnabled"_s, bump);
    QObject::connect(bumpSwitch, &ui::Switch::toggled, block, [&host, type, index](bool on) {
        host.setActivityField(type, index, "bump_enabled", on, true);
    });
    layout->addWidget(settingsSwitchRow(texts::activityBumpEnabled(l10n),
        texts::activityInitialStatusUnconfirmed(l10n), bumpSwitch, {}, block));
    // While bumping is off, the check time and days are not built. Their stored values stay
    // untouched, since the switch writes `bump_enabled` alone, and show again when it is turned
    // back on.
    if (!bump)
        return block;
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    // The check time always has a value, 03:00 when none is stored, so it is not clearable and
    // never reads as all day.
    row->addWidget(
        activityTimeButton(host, u"activityBumpCheckTime"_s, texts::activityBumpCheckTime(l10n),
            settingText(entry, "bump_check_time", u"03:00"_s), 3, false,
            [&host, type, index](const Json &value) {
                host.setActivityField(type, index, "bump_check_time", value, true);
            }),
        1);
    auto *days = activityNumberField(u"activityBumpDays"_s, texts::activityBumpDays(l10n),
        activityNumber(entry, "bump_days", 1), 99);
    QObject::connect(
        days, &ui::TextField::textChanged, days, [&host, type, index](const QString &text) {
            // What is typed is limited to 1 to 30 before it is stored: 45 is stored as 30, 0 as 1,
            // and an emptied field as 1.
            host.setActivityField(type, index, "bump_days", typedNumber(text, 1, 1, 30), false);
        });
    row->addWidget(days, 1, Qt::AlignBottom);
    layout->addLayout(row);
    return block;
}

// Offers the ways to assign an activity and, for specific members, the chips to choose them. The
// chips follow the mode read from `entry` when the block is built, not the dropdown's later value.
QWidget *assigneeBlock(ActionEditHost &host, const QString &type, int index, const Json &entry)
{
    const AppLocalizations l10n = host.l10n();
    auto *block = new QWidget;
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    auto *assign = new AppDropdownField(l10n, texts::assignTo(l10n), block);
    assign->setObjectName(u"activityAssignTo"_s);
    assign->setItems({ { .value = u"project_owner"_s, .text = texts::projectOwner(l10n) },
        { .value = u"current_user"_s, .text = texts::currentUser(l10n) },
        { .value = u"specific_members"_s, .text = texts::specificMembers(l10n) } });
    const QString mode = settingText(entry, "assign_to", u"project_owner"_s);
    assign->setValue(mode);
    assign->setOnChanged([&host, type, index](const QVariant &value) {
        const QString chosen = value.toString();
        // Leaving specific members takes two writes, the mode and then a null `member_ids`, so
        // that no earlier choice of people stays behind another mode. Just the last write of a
        // change passes true: the mode write when specific members is chosen, the `member_ids`
        // write otherwise.
        host.setActivityField(type, index, "assign_to", chosen, chosen == u"specific_members");
        if (chosen != u"specific_members")
            host.setActivityField(type, index, "member_ids", nullptr, true);
    });
    layout->addWidget(assign);
    if (mode == u"specific_members") {
        // `memberChips` can return null, and then no chips are added. An absent id list is handed
        // over as JSON null.
        if (QWidget *chips = memberChips(host, texts::selectTeamMembers(l10n),
                entry.value("member_ids", Json()), [&host, type, index](const Json &ids) {
                    host.setActivityField(type, index, "member_ids", ids, true);
                }))
            layout->addWidget(chips);
    }
    return block;
}

// Builds one card from a copy of its activity. The handlers keep `index` by value, so they point
// at the right activity only while the list keeps its order; after a removal, the cards behind it
// need building again. `count` decides whether the card can be removed.
QWidget *activityCard(
    ActionEditHost &host, const QString &type, int index, int count, const Json &entry)
{
    const AppLocalizations l10n = host.l10n();
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"activityCard%1"_s.arg(index));
    QVBoxLayout *layout = card->contentLayout();
    layout->setSpacing(theme.spacing.md);
    const QString activityType = settingText(entry, "activity_type", u"appointment"_s);
    const QList<CompanyActivityType> companyTypes = host.companyActivityTypes();
    const ActivityTypeLookup types = host.scope().read(activityTypeLookupProvider);

    auto *header = new QHBoxLayout;
    header->setSpacing(theme.spacing.sm);
    const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, activityType);
    auto *icon = new QLabel(card);
    icon->setPixmap(ui::icon(chrome.icon, chrome.color, 18).pixmap(18));
    header->addWidget(icon);
    // Numbered from 1 for the user, while the stored position and the object name count from 0.
    auto *number = new QLabel(texts::activityNr(l10n, index + 1), card);
    number->setFont(theme.font(theme.text.titleSmall));
    header->addWidget(number, 1);
    // The last activity has no remove button, matching `AutoActionList::removeActivity`, which
    // refuses to take away the only one.
    if (count > 1) {
        auto *remove
            = new ui::IconButton(u"remove_circle"_s, ui::IconButton::Variant::Standard, card);
        remove->setObjectName(u"removeActivity"_s);
        remove->setToolTip(u"Remove"_s);
        QObject::connect(remove, &ui::IconButton::clicked, card,
            [&host, type, index] { host.removeActivity(type, index); });
        header->addWidget(remove);
    }
    layout->addLayout(header);

    layout->addWidget(new ActivityTypeField(l10n, texts::activityType(l10n), types, companyTypes,
        activityType, [&host, type, index](const QString &chosen) {
            // The title as it stands now, typed since this card was built included.
            const Json current = AutoActionList::activitiesOf(host.actionOf(type)).value(index);
            // A title the user wrote survives a change of type; one the host counts as automatic
            // is replaced by that of the new type, so "Appointment - :project" follows the choice.
            // The title is written before the type, leaving the write that passes true for last.
            if (host.isAutomaticTitle(settingText(current, "title")))
                host.setActivityField(type, index, "title", host.automaticTitle(chosen), false);
            host.setActivityField(type, index, "activity_type", chosen, true);
        }));

    auto *title = new ui::TextField(texts::activityTitle(l10n), card);
    title->setObjectName(u"activityTitle"_s);
    const QString storedTitle = settingText(entry, "title");
    // An empty stored title shows the automatic one without storing it, because `textChanged` is
    // connected only afterwards. `AutoActionList::fillBlankActivityTitles` is what puts such
    // titles into the data.
    title->setText(storedTitle.isEmpty() ? host.automaticTitle(activityType) : storedTitle);
    markFocus(title->lineEdit());
    QObject::connect(
        title, &ui::TextField::textChanged, card, [&host, type, index](const QString &text) {
            host.setActivityField(type, index, "title", text, false);
        });
    layout->addWidget(title);
    layout->addWidget(variableChips(l10n,
        [title](const QString &variable) { insertVariableInto(title->lineEdit(), variable); }));

    auto *when = new QHBoxLayout;
    when->setSpacing(theme.spacing.md);
    auto *days = activityNumberField(u"activityDaysFromNow"_s, texts::daysFromNow(l10n),
        activityNumber(entry, "days_from_now", 1), 3650);
    QObject::connect(
        days, &ui::TextField::textChanged, days, [&host, type, index](const QString &text) {
            // Here 0 is allowed and means the same day. An emptied field stores 1, not 0, and 5000
            // would be limited to 3650.
            host.setActivityField(
                type, index, "days_from_now", typedNumber(text, 1, 0, 3650), false);
        });
    when->addWidget(days, 1, Qt::AlignBottom);
    // The time is optional: without a stored text the button reads as all day and the picker
    // starts at 9. Clearing it brings that state back.
    when->addWidget(activityTimeButton(host, u"activityTime"_s, texts::activityTime(l10n),
                        settingText(entry, "time"), 9, true,
                        [&host, type, index](const Json &value) {
                            host.setActivityField(type, index, "time", value, true);
                        }),
        1);
    layout->addLayout(when);
    layout->addWidget(assigneeBlock(host, type, index, entry));
    layout->addWidget(confirmationBlock(host, type, index, entry));
    return card;
}

} // namespace

// Returns a widget without a parent, which the caller has to place or delete. The handlers keep a
// reference to `host`, so it must outlive the editor.
QWidget *activityEditor(ActionEditHost &host, const QString &type)
{
    const AppLocalizations l10n = host.l10n();
    auto *editor = new QWidget;
    editor->setObjectName(u"activityEditor"_s);
    auto *layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // An action in the older one-activity form, or an empty one, also gives one card. Positions
    // are those in this list, which leaves out entries that are not objects; `AutoActionList`
    // counts the same way when it writes.
    const QList<Json> activities = AutoActionList::activitiesOf(host.actionOf(type));
    for (int i = 0; i < activities.size(); ++i)
        layout->addWidget(activityCard(host, type, i, int(activities.size()), activities[i]));
    auto *add = new ui::Button(
        stripLeadingPlus(texts::addActivity(l10n)), ui::Button::Variant::Outlined, editor);
    add->setObjectName(u"addActivity"_s);
    add->setIconName(u"add"_s);
    QObject::connect(add, &ui::Button::clicked, editor, [&host, type] { host.addActivity(type); });
    layout->addWidget(add);
    return editor;
}
