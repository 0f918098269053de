/*
 * Runs a dialog that shows which activities would move along and lets the user change the plan
 * before accepting it. One shared CascadeDialogState holds the choices, the plan and weak pointers
 * to the widgets. A new mode or a changed tick goes through refreshPlan to previewAgain, which
 * asks for a new plan, and showPlan then rebuilds the rows from it. A counter sees to it that an
 * overtaken answer is dropped. The dialog's exit code decides what showCascadeRescheduleDialog
 * returns.
 */
#include "presentation/common/calendar/forms/cascade_reschedule_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/calendar_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/forms/activity_form_parts.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/radio_button.h"
#include "ui/dialog.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// These codes stay clear of QDialog::Rejected (0) and QDialog::Accepted (1), so the skip button
// can be told from a dismissal.
constexpr int kCascadeApplied = 10;
constexpr int kCascadeKept = 11;
const QString kPreserveGaps = u"preserve_gaps"_s;
const QString kRecomputeWorkflow = u"recompute_workflow"_s;

// The open dialog's choices and the plan it shows.
struct CascadeDialogState {
    // Borrowed, not owned: the container has to outlive the dialog.
    state::Container *scope = nullptr;
    CascadeQuestion question;
    CascadePlan plan;
    QString mode = kPreserveGaps;
    // Ids of the confirmed followers the user ticked; they outlast a new plan, so its boxes are
    // drawn with the same ticks.
    QSet<QString> included;
    bool previewing = false;
    // Number of the latest preview started.
    int previews = 0;
    // A QPointer turns null when its widget is destroyed, so a coroutine that resumes late can
    // tell, and the shared state does not keep the dialog alive.
    QPointer<ui::Dialog> dialog;
    QPointer<QWidget> rows;
    QPointer<ui::LinearProgress> progress;
    QPointer<ui::Button> apply;
};

QString followerDay(const AppLocalizations &l10n, const QString &text)
{
    // The first ten characters hold the ISO day, so a time behind it is cut off. Text that is not
    // a date is shown as it came.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    return day.isValid() ? calendarDateText(l10n, day, u"yMMMd"_s) : text;
}

QWidget *followerRow(const QString &label, const QString &detail)
{
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    column->setSpacing(0);
    column->addWidget(new QLabel(label, row));
    column->addWidget(activityHintText(detail, row));
    return row;
}

QStringList includedIds(const CascadeDialogState &state)
{
    // A QSet has no fixed order; sorting makes equal choices give equal lists, in the request as
    // well as in a result compared with operator==.
    QStringList ids(state.included.begin(), state.included.end());
    ids.sort();
    return ids;
}

QString nameOf(const CascadeChange &change, const AppLocalizations &l10n)
{
    return change.label.isEmpty() ? activityTypeKeyLabel(l10n, change.type) : change.label;
}

// Declared ahead because the boxes made in showPlan call it, while it leads back to showPlan.
void refreshPlan(const std::shared_ptr<CascadeDialogState> &state);

// Draws the whole list anew from the plan and the ticks. The progress bar, the rows and the apply
// button have to exist by the first call.
void showPlan(const std::shared_ptr<CascadeDialogState> &state)
{
    if (!state->dialog || !state->rows)
        return;
    const AppLocalizations l10n = AppLocalizations::of(state->dialog);
    state->progress->setVisible(state->previewing);
    // Applying waits for the running preview, so the user accepts the plan that belongs to the
    // current choices.
    state->apply->setEnabled(!state->previewing);
    QLayout *column = state->rows->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            // takeAt hands over the layout item, not the widget. The widget may be the checkbox
            // whose signal led here, so it is hidden now and deleted later from the event loop.
            old->deleteLater();
        }
        delete item;
    }
    for (const CascadeChange &change : state->plan.changes)
        column->addWidget(followerRow(nameOf(change, l10n),
            followerDay(l10n, change.oldDate) + u"  →  "_s + followerDay(l10n, change.newDate)));
    const QList<CascadeChange> confirmed = state->plan.confirmedAwaiting();
    if (!confirmed.isEmpty()) {
        column->addWidget(activityHintText(texts::cascadeConfirmedHeader(l10n)));
        for (const CascadeChange &change : confirmed) {
            auto *box = new ui::Checkbox(
                nameOf(change, l10n) + u" · "_s + followerDay(l10n, change.oldDate));
            box->setObjectName(u"cascadeConfirmed_"_s + change.id);
            // The tick is set before connecting, so drawing it does not ask for another preview.
            box->setCheckState(state->included.contains(change.id) ? Qt::Checked : Qt::Unchecked);
            QObject::connect(box, &ui::Checkbox::checkStateChanged, box,
                [state, id = change.id](Qt::CheckState checked) {
                    if (checked == Qt::Checked)
                        state->included.insert(id);
                    else
                        state->included.remove(id);
                    refreshPlan(state);
                });
            column->addWidget(box);
        }
    }
    const QList<CascadeChange> locked = state->plan.locked();
    if (!locked.isEmpty()) {
        column->addWidget(activityHintText(texts::cascadeLockedHeader(l10n)));
        for (const CascadeChange &change : locked) {
            QWidget *row = followerRow(nameOf(change, l10n), followerDay(l10n, change.oldDate));
            row->setEnabled(false);
            column->addWidget(row);
        }
    }
}

// The pointer is taken by value, so the coroutine's frame holds its own share of the state across
// the wait.
QCoro::Task<> previewAgain(std::shared_ptr<CascadeDialogState> state)
{
    // Two quick ticks start previews 1 and 2. When answer 1 arrives, asked is 1 but the counter is
    // 2, so it is dropped and the progress bar stays until answer 2.
    const int asked = ++state->previews;
    state->previewing = true;
    showPlan(state);
    CascadeRequest request { state->question.newDate.toString(u"yyyy-MM-dd"_s),
        state->question.newTime, state->mode, true, includedIds(*state) };
    const auto actions = state->scope->notifier(activityActionsProvider);
    std::optional<CascadePlan> answer;
    try {
        auto previewing = actions->previewCascade(state->question.activityId, request);
        answer = co_await std::move(previewing);
    } catch (...) {
        // A failed preview keeps the plan shown, and the choices stay open.
        answer.reset();
    }
    // An overtaken call leaves without touching the state; clearing previewing is left to the
    // newest one.
    if (!state->dialog || asked != state->previews)
        co_return;
    if (answer)
        state->plan = *answer;
    state->previewing = false;
    showPlan(state);
}

void refreshPlan(const std::shared_ptr<CascadeDialogState> &state)
{
    if (!state->dialog)
        return;
    runForOwner(state->dialog, [state]() -> QCoro::Task<> { co_await previewAgain(state); });
}

void addModeChoice(const std::shared_ptr<CascadeDialogState> &state, const AppLocalizations &l10n)
{
    auto *group = new QButtonGroup(state->dialog);
    const QList<std::pair<QString, QString>> modes { { kPreserveGaps,
                                                         texts::cascadeModeKeepGaps(l10n) },
        { kRecomputeWorkflow, texts::cascadeModeWorkflow(l10n) } };
    for (const auto &[value, label] : modes) {
        const QString &mode = value; // clang before 16 cannot capture a structured binding
        auto *option = new ui::RadioButton(label);
        option->setObjectName(u"cascadeMode_"_s + mode);
        option->setChecked(mode == state->mode);
        group->addButton(option);
        state->dialog->contentLayout()->addWidget(option);
        QObject::connect(option, &QAbstractButton::toggled, option, [state, mode](bool on) {
            // A switch toggles two buttons, one off and one on. Just the one turned on asks for a
            // preview, and then only if the mode differs.
            if (!on || state->mode == mode)
                return;
            state->mode = mode;
            refreshPlan(state);
        });
    }
}

} // namespace

QCoro::Task<std::optional<CascadeRescheduleResult>> showCascadeRescheduleDialog(
    QWidget *context, state::Container &scope, CascadeQuestion question, CascadePlan plan)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto state = std::make_shared<CascadeDialogState>();
    state->scope = &scope;
    state->question = question;
    state->plan = plan;
    state->dialog = new ui::Dialog(texts::cascadeTitle(l10n), context);
    state->dialog->setObjectName(u"cascadeDialog"_s);
    // Closing destroys the dialog, so the result is read from the shared state, which the answer
    // lambda below holds on to.
    state->dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *ask = activityHintText(texts::cascadeQuestion(
        l10n, question.label, calendarDateText(l10n, question.newDate, u"yMMMd"_s)));
    ask->setObjectName(u"cascadeQuestion"_s);
    state->dialog->contentLayout()->addWidget(ask);
    addModeChoice(state, l10n);
    state->progress = new ui::LinearProgress;
    state->progress->setObjectName(u"cascadePreviewing"_s);
    state->dialog->contentLayout()->addWidget(state->progress);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    state->rows = new QWidget;
    // The layout installs itself on rows, where showPlan fetches it with layout().
    new QVBoxLayout(state->rows);
    scroll->setWidget(state->rows);
    state->dialog->contentLayout()->addWidget(scroll, 1);
    state->dialog
        ->addAction(texts::cascadeSkip(l10n), ui::Dialog::ActionRole::Secondary, kCascadeKept)
        ->setObjectName(u"cascadeSkip"_s);
    state->apply = state->dialog->addAction(
        texts::cascadeApply(l10n), ui::Dialog::ActionRole::Primary, kCascadeApplied);
    state->apply->setObjectName(u"cascadeApply"_s);
    // The first drawing uses the plan passed in; no preview runs until a choice changes.
    showPlan(state);
    auto answering = answerOf<std::optional<CascadeRescheduleResult>>(state->dialog.data(),
        [state](const QDialog &, int code) -> std::optional<CascadeRescheduleResult> {
            // Skipping is an answer with apply false, whereas a dismissal gives none.
            // maybeOfferCascade depends on the difference: after a skip the caller moves the
            // activity alone, after a dismissal nothing moves.
            if (code == kCascadeKept)
                return CascadeRescheduleResult {};
            if (code == kCascadeApplied)
                return CascadeRescheduleResult { true, state->mode, includedIds(*state) };
            return std::nullopt;
        });
    co_return co_await std::move(answering);
}
