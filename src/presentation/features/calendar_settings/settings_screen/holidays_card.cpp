/*
 * Lists the scope's holidays and lets the user add or remove one. Unlike edits in the other cards,
 * both actions go straight to the settings provider, and only on success is the same change taken
 * into the draft with `takeStored`. The draft then emits `changed()`, which rebuilds the rows, so
 * neither action touches the list itself. Adding asks for a day and then a name, and giving up at
 * either step sends nothing.
 */
#include "presentation/features/calendar_settings/settings_screen/holidays_card.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHolidayDaysAhead = 730;
constexpr int kMessageDot = 10;

// The message's colour when it reads as "#RRGGBB", else the theme's primary colour.
QColor messageDotColor(const std::optional<QString> &text)
{
    // The pattern is stricter than `QColor`, which would also read names such as "red" or the
    // short "#FFF"; those get the primary colour here. Being static, it is built once for all
    // rows.
    static const QRegularExpression hex(u"^#[0-9A-Fa-f]{6}$"_s);
    if (text && hex.match(*text).hasMatch())
        return QColor(*text);
    return ui::theme().colors.primary;
}

QWidget *messageDot(const QColor &color)
{
    auto *dot = new QLabel;
    dot->setObjectName(u"holidayMessageDot"_s);
    dot->setFixedSize(kMessageDot, kMessageDot);
    // A radius of half the side, 10 / 2 = 5, turns the square label into a circle.
    dot->setStyleSheet(
        u"background: %1; border-radius: %2px;"_s.arg(color.name()).arg(kMessageDot / 2));
    return dot;
}

} // namespace

HolidaysCard::HolidaysCard(state::Scope &scope, const AppLocalizations &l10n,
    CalendarSettingsDraft &draft, QString facilityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _draft(draft)
    , _facilityId(std::move(facilityId))
    , _list(new QWidget)
    , _rows(new QVBoxLayout(_list))
{
    setObjectName(u"holidaysCard"_s);
    const ui::Theme &theme = ui::theme();
    auto *addButton = new ui::IconButton(u"add"_s);
    addButton->setObjectName(u"holidayAdd"_s);
    addButton->setToolTip(texts::addHoliday(l10n));
    connect(addButton, &QAbstractButton::clicked, this, [this] { add(); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    auto *helper = calendarcards::explanation(texts::holidaysSectionHelper(l10n));
    column->addWidget(helper);
    auto *messages = new SettingsNavTile(scope,
        { .icon = u"celebration"_s,
            .title = texts::holidayMessagesManage(l10n),
            .subtitle = texts::holidayMessagesDescription(l10n),
            .route = routeids::holidayMessageSettings.path.toString() });
    messages->setObjectName(u"holidayMessagesLink"_s);
    column->addWidget(messages);
    column->addWidget(new ui::Divider);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(0);
    // The rows have a widget of their own, so `showHolidays` can empty its layout without touching
    // the helper text and the link above.
    column->addWidget(_list);

    auto *card = new SectionCard({ .child = body,
        .title = texts::holidays(l10n),
        .icon = u"event_busy"_s,
        .trailing = addButton });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    // The signal comes for any change of the draft, an edit in another card included, so
    // `showHolidays` has to be cheap to repeat and must not change the draft itself.
    connect(&_draft, &CalendarSettingsDraft::changed, this, &HolidaysCard::showHolidays);
    // The first fill has to be asked for, as the signal comes only with later changes.
    showHolidays();
}

// Throws away all the rows and builds them again from the draft, in the order of its list. Nothing
// kept in a row widget survives a change.
void HolidaysCard::showHolidays()
{
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // `deleteLater` keeps a row alive until control is back in the event loop, in case one
            // of its own signals is still being handled. Hiding it takes it off the screen in the
            // meantime.
            widget->hide();
            widget->deleteLater();
        }
        // `takeAt` passes the layout item to the caller. Deleting it does not delete the widget,
        // which is why the two are dealt with separately.
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const QList<Holiday> &holidays = _draft.settings().holidays;
    if (holidays.isEmpty()) {
        auto *none = new QLabel(texts::noHolidaysConfigured(l10n));
        none->setObjectName(u"holidaysNone"_s);
        none->setTextFormat(Qt::PlainText);
        keepMutedText(none);
        _rows->addWidget(none);
        return;
    }
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    for (const Holiday &holiday : holidays) {
        // The stored text is read as an ISO date, such as "2030-12-25". Noon is added below only
        // because the formatter takes a date with a time.
        const QDate day = QDate::fromString(holiday.date, Qt::ISODate);
        // A date that does not read is shown as it came.
        const QString when
            = day.isValid() ? dates.formatShortDate(QDateTime(day, QTime(12, 0))) : holiday.date;
        auto *row = new QWidget;
        row->setObjectName(u"holidayRow"_s);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *tile = new ui::ListTile(holiday.name, when, row);
        tile->setLeadingIcon(u"event"_s);
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(tile, 1);
        // A colour without a message text gives no dot.
        if (holiday.customMessage && !holiday.customMessage->isEmpty())
            line->addWidget(messageDot(messageDotColor(holiday.messageColor)));
        auto *remove = new ui::IconButton(u"delete"_s);
        remove->setObjectName(u"holidayRemove_"_s + holiday.date);
        remove->setToolTip(texts::removeHoliday(l10n));
        // The date is copied, since `holiday` refers into the draft's list, which may have changed
        // by the time of the click. `this->` is needed because the local button `remove` hides the
        // method of that name.
        connect(remove, &QAbstractButton::clicked, this,
            [this, date = holiday.date] { this->remove(date); });
        line->addWidget(remove);
        _rows->addWidget(row);
    }
}

std::optional<QDate> HolidaysCard::pickDay(QDate today)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::DatePicker picker(
        { texts::addHoliday(l10n), texts::confirm(l10n), texts::cancel(l10n) }, today, this);
    // The range has to be set before the picker opens. It runs from today to 730 days on: from 1
    // March 2025 to 1 March 2027.
    picker.setRange(today, today.addDays(kHolidayDaysAhead));
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedDate();
}

std::optional<QString> HolidaysCard::askName()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Dialog dialog(texts::addHoliday(l10n), this);
    dialog.setObjectName(u"holidayNameDialog"_s);
    auto *name = new ui::TextField(texts::holidayName(l10n));
    name->setObjectName(u"holidayName"_s);
    name->setHint(texts::holidayNameHint(l10n));
    dialog.contentLayout()->addWidget(name);
    dialog.addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"holidayNameCancel"_s);
    dialog.addAction(texts::add(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"holidayNameAdd"_s);
    // The name is taken as typed: a holiday's name is the shop's own word.
    if (dialog.exec() != QDialog::Accepted || name->text().isEmpty())
        return std::nullopt;
    return name->text();
}

void HolidaysCard::add()
{
    // The shop's today, in the zone its dates are kept in, whatever the machine's zone.
    const std::optional<QDate> day = pickDay(userToday(_scope));
    if (!day)
        return;
    const std::optional<QString> name = askName();
    if (!name)
        return;
    // Noon lies far from both midnights, so the picked day would stay the same even if the time
    // were moved by several hours.
    const Holiday holiday { .date = DateFormatContext::formatForApi(QDateTime(*day, QTime(12, 0))),
        .name = *name };
    // The holiday is captured by value in both callbacks, as they may run after this method has
    // returned.
    const auto settings = _scope.notifier(calendarSettingsProvider(_facilityId));
    runAction(this, [settings, holiday] { return settings->addHoliday(holiday); },
        { .done = [this, holiday] {
            // The draft needs the holiday too: the screen keeps its form when the settings reload,
            // and Save sends the whole draft, which would otherwise go out with a list lacking
            // this holiday. `takeStored` leaves `hasChanges()` as it was, so adding a holiday
            // alone does not cause the question about unsaved edits.
            _draft.takeStored([&](CalendarSettings &c) { c.holidays.append(holiday); });
            SnackBarHelper::showSuccess(this, texts::holidayAddedSuccess(pageTexts(this)));
        } });
}

// Asks for confirmation first; the request and the change to the draft happen only in the
// callback. That callback holds its own copy of the date, since the row whose button passed it in
// may be rebuilt before the user answers.
void HolidaysCard::remove(const QString &date)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::removeHoliday(l10n),
        texts::removeHolidayConfirmation(l10n), ConfirmationDialog::deleteOptions(this),
        [this, date] {
            const auto settings = _scope.notifier(calendarSettingsProvider(_facilityId));
            runAction(this, [settings, date] { return settings->removeHoliday(date); },
                { .done = [this, date] {
                    _draft.takeStored([&](CalendarSettings &c) {
                        // The date is the only key, so if two holidays share it, both leave the
                        // draft.
                        c.holidays.removeIf([&](const Holiday &h) { return h.date == date; });
                    });
                    SnackBarHelper::showSuccess(
                        this, texts::holidayRemovedSuccess(pageTexts(this)));
                } });
        });
}
