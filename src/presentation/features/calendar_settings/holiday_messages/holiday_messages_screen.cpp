/*
 * Keeps an editable copy of the company's holidays beside the settings it was made from, and
 * writes nothing to the provider until save(). A watch on the calendar settings runs render(),
 * which hands the current value to the body; buildForm() then resets the copy and makes one tile
 * for each holiday. Tiles and the date picker write back into the copy by index. save() puts the
 * edited holidays into the loaded settings and sends the whole.
 */
#include "presentation/features/calendar_settings/holiday_messages/holiday_messages_screen.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/calendar_write_failure.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_tile.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/page_scroll.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QLabel>

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

HolidayMessagesScreen::HolidayMessagesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"holidayMessages"_s))
    , _saveBar(new SaveButtonBar([this] { save(); }, false, texts::saveSettings(pageTexts(parent))))
{
    setObjectName(u"holidayMessagesScreen"_s);
    const ui::Theme &theme = ui::theme();
    _saveBar->setObjectName(u"holidayMessagesSaveBar"_s);
    _saveBar->button()->setObjectName(u"holidayMessagesSave"_s);
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::holidayMessages, SettingsScope::company, this), _body,
            _saveBar },
        theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Hidden until render() has found both a form in the body and the right to edit.
    _saveBar->hide();
    // The callback uses _body and _saveBar, so the watch starts only after both are in the layout.
    _settings = state::watch(
        scope, calendarSettingsProvider(QString()), this, [this](const auto &) { render(); });
}

// A value equal to _shown is skipped, because rebuilding the form would replace _holidays and drop
// the edits made so far. A settings value that differs from _shown does rebuild it, and unsaved
// edits go with the old form.
void HolidayMessagesScreen::render()
{
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    // The working copy stays while a save runs, and after a refused one.
    if (_saving || (_shown && settings.hasValue() && settings.value() == *_shown))
        return;
    // Read before show(), since buildForm() passes it on to every tile it makes.
    _mayEdit = _scope.read(authProvider).mayEditCompany();
    const auto retry = [this] { _scope.invalidate(calendarSettingsProvider(QString())); };
    _body->show<CalendarSettings>(
        settings, retry, [this](const CalendarSettings &value) { return buildForm(value); });
    _saveBar->setVisible(_mayEdit && _body->content());
}

QWidget *HolidayMessagesScreen::buildForm(const CalendarSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // _shown stays as loaded and serves as the baseline for render() and save(), while _holidays
    // takes the edits. Both are set here together so they start from the same settings.
    _shown = settings;
    _holidays = settings.holidays;
    // Only the pointers are dropped here. The tiles themselves belong to the widget tree of the
    // form they were added to.
    _tiles.clear();
    auto *content = new QWidget;
    content->setObjectName(u"holidayMessagesForm"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, theme.spacing.sm, 0);
    column->setSpacing(theme.spacing.md);
    auto *note = new QLabel(texts::holidayMessagesDescription(l10n));
    note->setWordWrap(true);
    keepMutedText(note);
    column->addWidget(note);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    if (_holidays.isEmpty()) {
        auto *none = new QLabel(texts::noHolidaysConfigured(l10n));
        none->setObjectName(u"holidayMessagesNone"_s);
        keepMutedText(none);
        rows->addWidget(none);
    }
    // The captured index stays right for the life of a form: edits replace an entry in place and
    // never add, remove or reorder one.
    for (int index = 0; index < _holidays.size(); ++index) {
        // Holidays are told apart by their place, so two on one date keep their own messages.
        auto *tile = new HolidayMessageTile(_holidays.at(index), _mayEdit, theme.colors.primary,
            { .changed = [this, index](const Holiday &holiday) { updateHoliday(index, holiday); },
                .pickActiveUntil = [this, index] { pickActiveUntil(index); } });
        _tiles.append(tile);
        rows->addWidget(tile);
        rows->addWidget(new ui::Divider);
    }
    column->addWidget(new SectionCard({ .child = list, .title = texts::holidays(l10n) }));
    column->addStretch(1);
    return ui::surfaceScroll(content);
}

// The tile that reports a change isn't told about it again; only the date picker, which works
// outside the tile, has to push its result back with setHoliday().
void HolidayMessagesScreen::updateHoliday(int index, const Holiday &holiday)
{
    if (index >= 0 && index < _holidays.size())
        _holidays[index] = holiday;
}

void HolidayMessagesScreen::pickActiveUntil(int index)
{
    if (index < 0 || index >= _holidays.size())
        return;
    const Holiday holiday = _holidays.at(index);
    const QDate day = QDate::fromString(holiday.date, Qt::ISODate);
    const QDate stored
        = holiday.activeUntil ? QDate::fromString(*holiday.activeUntil, Qt::ISODate) : QDate();
    // Without a stored day the picker starts three days after the holiday: 2025-12-25 gives
    // 2025-12-28. A stored day that can't be parsed falls back to the holiday itself, and if that
    // date is unreadable too, the invalid result becomes today below.
    QDate initial = holiday.activeUntil ? (stored.isValid() ? stored : day) : day.addDays(3);
    const QDate today = userToday(_scope);
    // With today at 2025-06-10 the range runs from 2025-05-11 to 2026-06-10. A holiday on
    // 2025-01-01 without a stored day would start at 2025-01-04, so the picker opens at
    // 2025-05-11.
    const QDate first = today.addDays(-30);
    const QDate last = today.addDays(365);
    // An old holiday's date lies before the range: the picker opens at its nearest end.
    initial = initial.isValid() ? std::clamp(initial, first, last) : today;
    const AppLocalizations l10n = pageTexts(this);
    auto *picker = new ui::DatePicker(
        { texts::holidayMessagesActiveUntil(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        initial, window());
    picker->setObjectName(u"holidayActiveUntilPicker"_s);
    picker->setRange(first, last);
    // finished comes for a confirmed and a cancelled picker alike, so both release it, and
    // deleteLater() is used because the picker is still emitting. The index is checked again since
    // the form may have been rebuilt with fewer holidays while the picker was open.
    connect(picker, &QDialog::finished, this, [this, picker, index](int result) {
        picker->deleteLater();
        if (result != QDialog::Accepted || index >= _holidays.size())
            return;
        // Taken afresh from the working copy, not from the holiday read at opening, so other edits
        // to it aren't overwritten.
        Holiday changed = _holidays.at(index);
        changed.activeUntil = picker->selectedDate().toString(Qt::ISODate);
        _holidays[index] = changed;
        if (index < _tiles.size())
            _tiles.at(index)->setHoliday(changed);
    });
    picker->open();
}

void HolidayMessagesScreen::save()
{
    if (_saving || !_shown)
        return;
    // Starting from the loaded settings keeps every field other than the holidays as it was.
    CalendarSettings settings = *_shown;
    settings.holidays = _holidays;
    _saving = true;
    _saveBar->setSaving(true);
    // The page may be closed while the save runs. The coroutine reaches it only through this
    // pointer and holds the notifier itself, so the save needs nothing from the page.
    QPointer<HolidayMessagesScreen> self(this);
    const auto notifier = _scope.notifier(calendarSettingsProvider(QString()));
    runForOwner(this, [self, notifier, settings]() -> QCoro::Task<> {
        std::optional<QString> refused;
        try {
            auto saving = notifier->save(settings);
            co_await std::move(saving);
        } catch (...) {
            // Turning the exception into text lets a failed save run on to the lines that clear
            // _saving and free the button.
            refused = calendarWriteFailureText(std::current_exception());
        }
        if (!self)
            co_return;
        // Must come before render(), which returns at once while _saving is set.
        self->_saving = false;
        self->_saveBar->setSaving(false);
        const AppLocalizations l10n = pageTexts(self);
        if (refused) {
            SnackBarHelper::showError(self, texts::errorSavingCalendarSettings(l10n, *refused));
            co_return;
        }
        SnackBarHelper::showSuccess(self, texts::holidayMessageSaved(l10n));
        // Changes that arrived during the save were ignored by render(), so the provider is read
        // again now. A refused save has already returned, which leaves the edits in place.
        self->render();
    });
}
