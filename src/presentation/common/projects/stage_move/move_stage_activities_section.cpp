/*
 * Builds the activities part of the move dialog out of the dialog's current choices: a frame with
 * a switch, the drive to the site, one card per activity and a button that adds another. The
 * choices are the shared state; each control writes its edit back through the dialog at once, so
 * there is no separate save step. Cards, forms and pickers name their activity by its list index
 * alone, which makes the order and length of the list matter to each of them. One editing index in
 * the dialog decides which card shows its form.
 */
#include "presentation/common/projects/stage_move/move_stage_activities_section.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/calendar/company_activity_type.h"
#include "data/models/projects/project_travel_info.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/calendar/activity_type_field.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/projects/stage_move/action_section_frame.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/team_member_multi_select.h"
#include "presentation/common/widgets/fields/dropdown_item.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/clock_format.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The furthest day the date picker offers, counted from the user's today.
constexpr int kActivityDayLimit = 365;

// Replaces one activity by an edited copy. The typing flag sends the edit through updateTyping
// instead of update; the title field uses it, since its edits come with each keystroke, while
// picked values take the normal path.
void changeActivity(MoveStageDialog &dialog, int index,
    const std::function<void(ActivityPreviewItem &)> &edit, bool typing = false)
{
    auto change = [index, edit](MoveStageChoices &c) {
        // The index was captured when the control was built, so it is checked against the list as
        // it is now. An absent list or an index of 2 in a list of two leaves the choices as they
        // are.
        if (c.activities && index >= 0 && index < c.activities->size())
            (*c.activities)[index] = c.activities->at(index).copyWith(edit);
    };
    if (typing)
        dialog.updateTyping(change);
    else
        dialog.update(change);
}

// Qt counts milliseconds since the epoch and DateTime microseconds, hence the factor: 1,500 ms
// becomes 1,500,000.
DateTime localDateTime(const QDateTime &local)
{
    return DateTime::fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000, false);
}

// A field that shows a date or time and opens its picker when pressed.
PickerOpeningField *pickerField(const QString &label, const QString &iconName, const QString &text)
{
    auto *field = new PickerOpeningField(label);
    field->setPrefixIcon(iconName);
    field->setText(text);
    return field;
}

// Needs the activity list to be present and the index to be in it, as both are read before the
// picker opens. The write afterwards goes through changeActivity, which checks the index again.
void pickDay(MoveStageDialog &dialog, int index)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    // A copy, because exec runs an event loop in which the choices may change; the time of day
    // kept below is the one from before the picker opened.
    const ActivityPreviewItem activity = dialog.choices().activities->at(index);
    const QDateTime scheduled = activity.localScheduledDate();
    const QDate today = userToday(dialog.scope());
    ui::DatePicker picker({ texts::date(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        scheduled.date(), &dialog);
    picker.setObjectName(u"activityDatePicker"_s);
    picker.setRange(today, today.addDays(kActivityDayLimit));
    if (picker.exec() != QDialog::Accepted)
        return;
    const QDate day = picker.selectedDate();
    // Only the day moves; the time of day is carried over, so 14:30 stays 14:30.
    const QDateTime moved(day, scheduled.time());
    // Whole calendar days, whatever the time of day: from 10 June to 13 June gives 3. The result
    // is never below 0.
    const qint64 daysFromNow = qMax<qint64>(0, today.daysTo(day));
    const DateTime scheduledDate = localDateTime(moved);
    // The count and the date are stored side by side and the collapsed card prints both, so they
    // have to change together.
    changeActivity(dialog, index, [daysFromNow, scheduledDate](ActivityPreviewItem &a) {
        a.daysFromNow = daysFromNow;
        a.scheduledDate = scheduledDate;
    });
}

// Has the same precondition as pickDay. The day stays the same here, so daysFromNow needs no new
// value.
void pickTime(MoveStageDialog &dialog, int index)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const ActivityPreviewItem activity = dialog.choices().activities->at(index);
    const QDateTime scheduled = activity.localScheduledDate();
    ui::TimePicker picker({ texts::time(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        scheduled.time(), &dialog);
    picker.setObjectName(u"activityTimePicker"_s);
    if (picker.exec() != QDialog::Accepted)
        return;
    const QTime chosen = picker.selectedTime();
    // Built from hour and minute alone, which sets the seconds to zero: 14:30:45 would be stored
    // as 14:30:00.
    const QDateTime moved(scheduled.date(), QTime(chosen.hour(), chosen.minute()));
    const DateTime scheduledDate = localDateTime(moved);
    changeActivity(dialog, index,
        [scheduledDate](ActivityPreviewItem &a) { a.scheduledDate = scheduledDate; });
}

// The controls are filled from the activity passed in and write to the choices by index. The
// handlers hold the dialog by reference, so it has to outlive the form.
QWidget *activityEditForm(MoveStageDialog &dialog, const ActivityPreviewItem &activity, int index)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    auto *form = new QWidget(&dialog);
    form->setObjectName(u"activityEditForm"_s);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // As long as the provider has no value, the type field gets an empty list of types.
    const QList<CompanyActivityType> types
        = dialog.scope().read(companyActivityTypesProvider).valueOr({});
    layout->addWidget(new ActivityTypeField(l10n, texts::activityType(l10n),
        dialog.scope().read(activityTypeLookupProvider), types, activity.activityType,
        [&dialog, index](const QString &key) {
            changeActivity(dialog, index, [key](ActivityPreviewItem &a) { a.activityType = key; });
        }));
    auto *title = new ui::TextField(texts::activityTitle(l10n));
    title->setObjectName(u"activityTitleField"_s);
    // Set before the signal is connected, so filling in the stored title does not count as an
    // edit.
    title->setText(activity.title);
    QObject::connect(
        title, &ui::TextField::textChanged, &dialog, [&dialog, index](const QString &text) {
            changeActivity(
                dialog, index, [text](ActivityPreviewItem &a) { a.title = text; }, true);
        });
    layout->addWidget(title);
    const QDateTime scheduled = activity.localScheduledDate();
    // The language decides the month's name, while the order of month, day and year is fixed by
    // the pattern.
    PickerOpeningField *day = pickerField(texts::date(l10n), u"calendar_today"_s,
        QLocale(l10n.languageCode()).toString(scheduled.date(), u"MMM d, yyyy"_s));
    day->setObjectName(u"activityDateField"_s);
    // A picked value draws the form anew, this field with it: the picker opens once the click
    // is over, and not at all when the field went first.
    QObject::connect(
        day, &PickerOpeningField::pickRequested, day, [&dialog, index] { pickDay(dialog, index); },
        Qt::QueuedConnection);
    PickerOpeningField *time = pickerField(texts::time(l10n), u"access_time"_s,
        ui::timeOfDayText(scheduled.time().hour(), scheduled.time().minute()));
    time->setObjectName(u"activityTimeField"_s);
    QObject::connect(
        time, &PickerOpeningField::pickRequested, time,
        [&dialog, index] { pickTime(dialog, index); }, Qt::QueuedConnection);
    auto *when = new QHBoxLayout;
    when->setSpacing(ui::theme().spacing.sm);
    when->addWidget(day, 1);
    when->addWidget(time, 1);
    layout->addLayout(when);
    auto *participants = new TeamMemberMultiSelect(
        dialog.scope(), activity.participantIds,
        [&dialog, index](const QStringList &ids) {
            changeActivity(
                dialog, index, [ids](ActivityPreviewItem &a) { a.participantIds = ids; });
        },
        texts::participants(l10n), texts::participantsHelperText(l10n), form);
    participants->setObjectName(u"activityParticipants"_s);
    layout->addWidget(participants);
    // Only closes the form. The edits are already in the choices, so nothing is written here and
    // nothing can be discarded.
    auto *done = new ui::Button(texts::done(l10n), ui::Button::Variant::Text);
    done->setObjectName(u"activityDone"_s);
    QObject::connect(
        done, &ui::Button::clicked, &dialog, [&dialog] { dialog.setEditingActivityIndex({}); });
    layout->addWidget(done, 0, Qt::AlignRight);
    return form;
}

// Shows an activity read-only, with buttons to edit or remove it. Icon, colour and label come from
// looking up its type key.
QWidget *collapsedActivity(MoveStageDialog &dialog, const ActivityPreviewItem &activity, int index)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const ui::Theme &theme = ui::theme();
    const ActivityTypeChrome chrome = dialog.scope()
                                          .read(activityTypeLookupProvider)
                                          .activityTypeChromeForKey(l10n, activity.activityType);
    auto *card = new QWidget(&dialog);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addWidget(new IconView(chrome.icon, 22, chrome.color, card), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    // An activity without a title shows the label of its type in the title's place.
    auto *title = sectionText(activity.title.isEmpty() ? chrome.label : activity.title,
        theme.text.bodyMedium.withWeight(500), theme.colors.onSurface, card);
    title->setObjectName(u"activityTitle"_s);
    texts->addWidget(title);
    texts->addWidget(sectionText(chrome.label, theme.text.bodySmall, theme.colors.primary, card));
    const QDateTime scheduled = activity.localScheduledDate();
    const auto dates = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    QString when = dates.formatShortDate(scheduled);
    // The time is added only if the activity has one. The text reads date, " - ", time and then
    // the day count in brackets; without a time the brackets follow the date directly.
    if (activity.hasTimeOfDay())
        when += u" - "_s + dates.formatTime(scheduled);
    // Prints the stored count and does not work it out from the date, so code that changes the
    // date has to set the count too.
    when += u" ("_s + texts::scheduledInDays(l10n, activity.daysFromNow) + u')';
    auto *whenLabel = sectionText(when, theme.text.bodySmall, theme.colors.onSurfaceVariant, card);
    whenLabel->setObjectName(u"activityWhen"_s);
    texts->addWidget(whenLabel);
    row->addLayout(texts, 1);
    auto *edit = new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Standard, card);
    edit->setObjectName(u"activityEdit"_s);
    QObject::connect(edit, &ui::IconButton::clicked, &dialog,
        [&dialog, index] { dialog.setEditingActivityIndex(index); });
    row->addWidget(edit, 0, Qt::AlignTop);
    auto *remove = new ui::IconButton(u"delete_outline"_s, ui::IconButton::Variant::Standard, card);
    remove->setObjectName(u"activityRemove"_s);
    remove->setToolTip(texts::removeActivity(l10n));
    QObject::connect(remove, &ui::IconButton::clicked, &dialog, [&dialog, index] {
        dialog.update([index](MoveStageChoices &c) {
            if (c.activities && index < c.activities->size())
                c.activities->removeAt(index);
        });
        // Later activities move down by one on removal, so an open form's index would point at a
        // different one: with card 3 being edited, removing card 1 would leave 3 naming the former
        // card 4. Closing the form avoids that.
        dialog.setEditingActivityIndex({});
    });
    row->addWidget(remove, 0, Qt::AlignTop);
    return card;
}

// One activity on a rounded card, collapsed or with its edit form.
class ActivityCard : public QWidget {
public:
    explicit ActivityCard(QWidget *content)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
            ui::theme().spacing.sm, ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.sm);
        // The layout makes the card the content's parent, in place of the dialog it was created
        // under.
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
        painter.setBrush(ui::theme().colors.surface);
        // The half pixel inset centres the one pixel outline on whole pixels. On a card 100 wide
        // the line runs from 0.5 to 99.5 and its stroke fills 0 to 100, so no edge is cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// Gives null when there is no travel value, when one is still loading even if an earlier value is
// held, or when travel is not available. The caller has to check for null.
QWidget *travelLine(MoveStageDialog &dialog)
{
    const auto travel = dialog.travelInfo();
    if (!travel.hasValue() || travel.isLoading())
        return nullptr;
    const std::optional<QString> text = travelLineText(*travel.valueOrNull());
    if (!text)
        return nullptr;
    const ui::Theme &theme = ui::theme();
    // Created without a parent, so the caller takes it over by adding it to a layout. It comes
    // after the early returns, which therefore leave no widget behind.
    auto *line = new QWidget;
    line->setObjectName(u"travelLine"_s);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // A theme without a valid tertiary colour falls back to its secondary one.
    const QColor accent
        = theme.colors.tertiary.isValid() ? theme.colors.tertiary : theme.colors.secondary;
    row->addWidget(new IconView(u"directions_car"_s, 16, accent, line));
    row->addWidget(sectionText(*text, theme.text.bodySmall.withWeight(500), accent, line));
    if (const auto &facility = travel.valueOrNull()->facilityName) {
        auto *from = new QLabel(line);
        from->setObjectName(u"travelFacility"_s);
        // Markup characters in a facility's name are shown as they are and not read as rich text.
        from->setTextFormat(Qt::PlainText);
        from->setFont(theme.font(theme.text.bodySmall));
        from->setText(u"(from "_s + *facility + u')');
        from->setMinimumWidth(0);
        // The name's own width is ignored in the layout, so a long one is cut short rather than
        // widening the dialog. It takes the space the icon and the drive text leave.
        from->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        keepMutedText(from);
        row->addSpacing(ui::theme().spacing.xs);
        row->addWidget(from, 1);
    } else {
        // Without a facility the stretch takes up the rest, keeping icon and text at the left.
        row->addStretch(1);
    }
    return line;
}

} // namespace

std::optional<QString> travelLineText(const ProjectTravelInfo &travel)
{
    if (!travel.available)
        return std::nullopt;
    // A missing distance or duration leaves its place empty; the separator and the unit are
    // written either way.
    const QString miles
        = travel.distanceMiles ? jsonio::textForm(*travel.distanceMiles) : QString();
    return travel.durationText.value_or(QString()) + u" • "_s + miles + u" mi"_s;
}

// With the switch off the result is the bare frame, and the activities stay in the choices for
// when it is turned on again.
QWidget *buildActivitiesSection(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    auto *frame = new ActionSectionFrame(
        { u"activitiesSection"_s, u"calendar_today"_s, texts::autoScheduleActivities(l10n),
            texts::autoScheduleActivitiesDescription(l10n), {}, choices.autoSchedule,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.autoSchedule = on; }); } },
        &dialog);
    if (!choices.autoSchedule)
        return frame;
    if (QWidget *travel = travelLine(dialog))
        frame->details()->addWidget(travel);
    // An absent list and an empty one look the same here: no cards, only the button to add one.
    if (choices.activities) {
        for (qsizetype i = 0; i < choices.activities->size(); ++i) {
            const ActivityPreviewItem &activity = choices.activities->at(i);
            // The dialog keeps a single editing index, so at most one card is open as a form.
            const bool editing = dialog.editingActivityIndex() == int(i);
            auto *card = new ActivityCard(editing ? activityEditForm(dialog, activity, int(i))
                                                  : collapsedActivity(dialog, activity, int(i)));
            card->setObjectName(u"activityCard"_s + QString::number(i));
            frame->details()->addWidget(card);
        }
    }
    auto *add = new ui::Button(texts::addActivity(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"addActivity"_s);
    add->setIconName(u"add"_s);
    QObject::connect(add, &ui::Button::clicked, &dialog, [&dialog] {
        const DateTime now = dialog.now();
        // Adds 24 hours in microseconds, 86,400,000,000. That is beyond 32 bits, so the first
        // factor is already a qint64.
        const DateTime tomorrow = DateTime::fromMicrosecondsSinceEpoch(
            now.microsecondsSinceEpoch() + qint64(24) * 3600 * 1000 * 1000, false);
        int added = 0;
        // The change refers to local variables and its result is read right below, so it relies on
        // update running it before returning.
        dialog.update([&](MoveStageChoices &c) {
            // The list may still be absent if no preview has been applied, and is created before
            // the append.
            if (!c.activities)
                c.activities = QList<ActivityPreviewItem> {};
            c.activities->append(ActivityPreviewItem::blank(tomorrow, now));
            // The new activity is last: after adding a third one this is 2, and its form is opened
            // at once.
            added = int(c.activities->size()) - 1;
        });
        dialog.setEditingActivityIndex(added);
    });
    frame->details()->addWidget(add, 0, Qt::AlignLeft);
    return frame;
}
