/*
 * Shows the sheets for applying a schedule template: one to pick the template, one to choose and
 * move its steps, and a date picker for a single day. The step sheet keeps its plan and selection
 * in a shared state object that the row handlers change, after which showSteps copies it back to
 * the widgets. Handlers run as coroutines and may wait for another dialog, so they hold the sheet
 * in a QPointer and test it after each wait. Each sheet answers with no value when it is closed
 * without a choice.
 */
#include "presentation/common/calendar/forms/template_step_sheets.h"

#include "core/tasks/run_for_owner.h"
#include "data/models/calendar/calendar_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/forms/activity_form_parts.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Differs from QDialog's standard results, so closing the sheet in another way is never taken for
// Apply.
constexpr int kStepsChosen = 10;

// The open step sheet: its plan, the chosen item ids and the rows that show them.
struct StepSheetState {
    QList<PlannedTemplateStep> plan;
    // Holds positions in `plan`, so the plan must not be reordered while the sheet is open.
    QSet<int> chosen;
    std::optional<CalendarSettings> settings;
    QDate today;
    TemplateStepLabel labelOf;
    // Filled by stepRow; entry i of both lists belongs to step i of the plan. The pointers do not
    // own the widgets.
    QList<QLabel *> dayLabels;
    QList<ui::Checkbox *> boxes;
    // Stays null until the rows are built, and has to be set before showSteps runs.
    ui::Button *apply = nullptr;
};

QString stepDay(const AppLocalizations &l10n, QDate day)
{
    return QLocale(l10n.languageCode()).toString(day, u"ddd, MMM d, yyyy"_s);
}

// Writes the whole state to the widgets, so handlers change the state first and then call this. It
// expects one label and one box for each step.
void showSteps(StepSheetState &state, const AppLocalizations &l10n)
{
    for (qsizetype i = 0; i < state.plan.size(); ++i) {
        state.dayLabels.at(i)->setText(stepDay(l10n, state.plan.at(i).date));
        // Setting the box would otherwise emit checkStateChanged and start toggleStep again for a
        // change the user did not make.
        const QSignalBlocker quiet(state.boxes.at(i));
        state.boxes.at(i)->setCheckState(
            state.chosen.contains(int(i)) ? Qt::Checked : Qt::Unchecked);
    }
    state.apply->setEnabled(!state.chosen.isEmpty());
}

QCoro::Task<> toggleStep(
    QPointer<ui::BottomSheet> sheet, std::shared_ptr<StepSheetState> state, int index, bool chosen)
{
    const AppLocalizations l10n = AppLocalizations::of(sheet);
    const int id = index;
    // Dropping the first step while others remain needs a confirmation, because applyTemplateSteps
    // makes the first step it receives the main activity. With steps 0, 1 and 2 chosen, unticking
    // 0 asks; with only 0 chosen it is removed at once.
    if (!chosen && index == 0 && state->chosen.size() > 1 && state->chosen.contains(id)) {
        const ConfirmationDialogOptions options;
        const QString title = texts::dropAnchorStepTitle(l10n);
        const QString message
            = texts::dropAnchorStepMessage(l10n, state->labelOf(state->plan.at(0).item));
        const std::optional<bool> drop
            = co_await ConfirmationDialog::ask(sheet, title, message, options);
        if (!sheet)
            co_return;
        // A no or a dismissed question leaves the step chosen, and showSteps below then ticks its
        // box again.
        if (drop == true)
            state->chosen.remove(id);
    } else if (chosen) {
        state->chosen.insert(id);
    } else {
        state->chosen.remove(id);
    }
    showSteps(*state, l10n);
}

QCoro::Task<> moveStep(
    QPointer<ui::BottomSheet> sheet, std::shared_ptr<StepSheetState> state, int index)
{
    // A copy, so the old date is still at hand for the comparison after the picker closes.
    const PlannedTemplateStep step = state->plan.at(index);
    const QString title = state->labelOf(step.item);
    const QString name = u"templateStepDatePicker"_s;
    const std::optional<QDate> picked
        = co_await pickTemplateDay(sheet, title, step.date, state->today, name);
    if (!picked || !sheet || step.date.daysTo(*picked) == 0)
        co_return;
    // All steps move along, including unticked ones, so a step ticked later already has its
    // shifted day.
    QList<QDate> dates;
    for (const PlannedTemplateStep &each : state->plan)
        dates.append(each.date);
    const auto settings = state->settings;
    dates = shiftTemplateStepDates(
        dates, [settings](QDate day) { return previousWorkingDay(settings, day); },
        [settings](QDate day) { return nextWorkingDay(settings, day); }, index, *picked);
    // Only the dates are replaced; the items and the selection keep their positions.
    for (qsizetype i = 0; i < dates.size(); ++i)
        state->plan[i].date = dates.at(i);
    showSteps(*state, AppLocalizations::of(sheet));
}

// Appends its box and day label to the state, so it must be called once for each step in ascending
// order. The day label stays empty until showSteps fills it.
QWidget *stepRow(QPointer<ui::BottomSheet> sheet, std::shared_ptr<StepSheetState> state, int index)
{
    auto *row = new QWidget;
    row->setObjectName(u"templateStep"_s + QString::number(index));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *box = new ui::Checkbox(QString(), row);
    box->setObjectName(u"templateStepCheck"_s + QString::number(index));
    line->addWidget(box);
    auto *texts = new QVBoxLayout;
    texts->addWidget(new QLabel(state->labelOf(state->plan.at(index).item), row));
    QLabel *day = activityHintText(QString(), row);
    day->setObjectName(u"templateStepDay"_s + QString::number(index));
    texts->addWidget(day);
    line->addLayout(texts, 1);
    auto *edit = new ui::IconButton(u"calendar_today"_s, ui::IconButton::Variant::Standard, row);
    edit->setObjectName(u"templateStepEdit"_s + QString::number(index));
    // The local layout named `texts` does not hide the namespace here, as a name before `::` is
    // looked up only among namespaces and types.
    edit->setToolTip(texts::edit(AppLocalizations::of(sheet)));
    line->addWidget(edit);
    state->boxes.append(box);
    state->dayLabels.append(day);
    // The handlers capture the shared pointer, which keeps the state alive as long as the row's
    // connections exist.
    QObject::connect(box, &ui::Checkbox::checkStateChanged, row,
        [row, sheet, state, index](Qt::CheckState checked) {
            runForOwner(row, [sheet, state, index, checked]() -> QCoro::Task<> {
                co_await toggleStep(sheet, state, index, checked == Qt::Checked);
            });
        });
    QObject::connect(edit, &QAbstractButton::clicked, row, [row, sheet, state, index] {
        runForOwner(row,
            [sheet, state, index]() -> QCoro::Task<> { co_await moveStep(sheet, state, index); });
    });
    return row;
}

} // namespace

QCoro::Task<std::optional<ScheduleTemplate>> pickScheduleTemplate(
    QWidget *context, QList<ScheduleTemplate> templates)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::BottomSheet> sheet = new ui::BottomSheet(context);
    sheet->setObjectName(u"scheduleTemplateSheet"_s);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto *heading = new QLabel(texts::applyScheduleTemplate(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleMedium));
    sheet->contentLayout()->addWidget(heading);
    // Shared with the row handlers, so the choice can still be read after the sheet has closed. It
    // stays empty unless a row is clicked.
    auto chosen = std::make_shared<std::optional<ScheduleTemplate>>();
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const ScheduleTemplate &entry = templates.at(i);
        auto *row = new ui::ListTile(
            entry.name, texts::scheduleTemplateSummary(l10n, entry.items.size(), entry.spanDays()));
        row->setObjectName(u"scheduleTemplateRow"_s + QString::number(i));
        row->setLeadingIcon(u"event_repeat"_s);
        // Although `entry` is a reference, capturing it by value copies the template, so the
        // handler does not depend on the list.
        QObject::connect(row, &QAbstractButton::clicked, sheet, [sheet, chosen, entry] {
            *chosen = entry;
            sheet->accept();
        });
        sheet->contentLayout()->addWidget(row);
    }
    sheet->open();
    co_await DialogClosed(sheet);
    co_return *chosen;
}

QCoro::Task<std::optional<QDate>> pickTemplateDay(
    QWidget *context, QString title, QDate initial, QDate today, QString objectName)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::DatePicker> picker = new ui::DatePicker(
        { title, texts::confirm(l10n), texts::cancel(l10n) }, initial, context);
    picker->setObjectName(objectName);
    // The range runs from 30 days before today to 365 after it, widened to include the initial
    // date. A step planned 400 days ahead can therefore still be shown and kept.
    picker->setRange(std::min(initial, today.addDays(-30)), std::max(initial, today.addDays(365)));
    auto answering = answerOf<std::optional<QDate>>(picker.data(),
        whenAccepted([](const ui::DatePicker &view) { return view.selectedDate(); }));
    co_return co_await std::move(answering);
}

QCoro::Task<std::optional<QList<PlannedTemplateStep>>> pickTemplateSteps(QWidget *context,
    QList<PlannedTemplateStep> plan, std::optional<CalendarSettings> settings, QDate today,
    TemplateStepLabel labelOf)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto state = std::make_shared<StepSheetState>();
    state->plan = plan;
    state->settings = settings;
    state->today = today;
    state->labelOf = std::move(labelOf);
    // Every step starts out chosen.
    for (int i = 0; i < plan.size(); ++i)
        state->chosen.insert(i);
    QPointer<ui::BottomSheet> sheet = new ui::BottomSheet(context);
    sheet->setObjectName(u"templateStepsSheet"_s);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto *heading = new QLabel(texts::chooseTemplateSteps(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleMedium));
    sheet->contentLayout()->addWidget(heading);
    for (int i = 0; i < plan.size(); ++i)
        sheet->contentLayout()->addWidget(stepRow(sheet, state, i));
    state->apply = new ui::Button(texts::apply(l10n));
    state->apply->setObjectName(u"templateStepsApply"_s);
    sheet->contentLayout()->addWidget(state->apply, 0, Qt::AlignRight);
    QObject::connect(
        state->apply, &QAbstractButton::clicked, sheet, [sheet] { sheet->done(kStepsChosen); });
    // Fills in days, ticks and the button's state before the sheet is shown for the first time.
    showSteps(*state, l10n);
    auto answering = answerOf<std::optional<QList<PlannedTemplateStep>>>(sheet.data(),
        [state](const QDialog &, int result) -> std::optional<QList<PlannedTemplateStep>> {
            if (result != kStepsChosen)
                return std::nullopt;
            QList<PlannedTemplateStep> steps;
            // Walks the plan instead of the set, because QSet has no defined order and the steps
            // must come back in plan order. They carry the dates as moved in the sheet.
            for (int i = 0; i < state->plan.size(); ++i) {
                if (state->chosen.contains(i))
                    steps.append(state->plan.at(i));
            }
            return steps;
        });
    co_return co_await std::move(answering);
}
