/*
 * Asks how an activity went and hands the awaiting caller what the completion should carry.
 * answer() records the choice in _answer and builds the page it needs on first use; showStep()
 * then brings the title, icon, buttons and page in line with _answer. confirm() ends the stage
 * step directly, while the follow-up step is sent first and closes the dialog after an accepted
 * send. Both ways end in finish(), which fills _result; Cancel leaves it empty, and that is how
 * the caller tells the two apart.
 */
#include "presentation/common/calendar/activity_completion_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/completion_follow_up_form.h"
#include "presentation/common/calendar/completion_stage_step.h"
#include "presentation/common/calendar/follow_up_submission.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCompletionContentWidth = 480;
constexpr int kCompletionSpinnerSize = 18;
// The constructor adds the question first, so its index is fixed. The other pages get theirs in
// the order the user opens them, so they are selected by widget instead.
constexpr int kCompletionQuestionPage = 0;

constexpr int kCompletionFormMaxHeight = 460;

// The follow-up form in a scroll area as tall as the form, up to what a dialog can hold.
QScrollArea *scrolledFollowUp(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    // The form is measured once, when its page is built: a hint of 300 gives a minimum of 300, one
    // of 700 gives 460 and the rest scrolls.
    scroll->setMinimumHeight(std::min(content->sizeHint().height(), kCompletionFormMaxHeight));
    return scroll;
}

} // namespace

ActivityCompletionDialog::ActivityCompletionDialog(
    state::Container &scope, ScheduledActivity activity, bool askStage, QWidget *parent)
    : ui::Dialog(texts::didEverythingGoWell(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _askStage(askStage)
    , _l10n(AppLocalizations::of(parent))
    , _pages(new QStackedWidget)
{
    setObjectName(u"activityCompletionDialog"_s);
    setDismissible(false);
    _pages->setMaximumWidth(kCompletionContentWidth);
    _pages->addWidget(buildQuestion());
    contentLayout()->addWidget(_pages);

    // Cancel carries the Rejected code and so closes without touching _result. Back and Confirm
    // are given no code here and work through their own click handlers.
    _cancel = addAction(texts::cancel(_l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"completionCancel"_s);
    _back = addAction(texts::back(_l10n), ActionRole::Secondary);
    _back->setObjectName(u"completionBack"_s);
    // Going back resets the answer but keeps the pages, so a half-filled follow-up is still there
    // when the step is opened again.
    connect(_back, &ui::Button::clicked, this, [this] { answer(Answer::None); });
    _confirm = addAction(texts::confirm(_l10n), ActionRole::Primary);
    _confirm->setObjectName(u"completionConfirm"_s);
    _confirm->setIconName(u"check"_s);
    _spinner = new AppLoader(kCompletionSpinnerSize, {}, _confirm);
    _spinner->hide();
    _confirm->setIconCover(_spinner);
    connect(_confirm, &ui::Button::clicked, this, &ActivityCompletionDialog::confirm);
    // This has to come last: it shows and hides the three buttons, whose pointers have no value
    // until the lines above have set them.
    showStep();
}

// Builds the first page. Its two buttons act on the click itself, which is why Confirm stays
// hidden while the question shows.
QWidget *ActivityCompletionDialog::buildQuestion()
{
    auto *question = new QWidget;
    auto *column = new QVBoxLayout(question);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    auto *prompt = new QLabel(texts::activityCompletionPrompt(_l10n));
    prompt->setWordWrap(true);
    column->addWidget(prompt);
    auto *allGood = new ui::Button(texts::yesAllGood(_l10n));
    allGood->setObjectName(u"completionAllGood"_s);
    allGood->setIconName(u"thumb_up"_s);
    allGood->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(allGood, &ui::Button::clicked, this, [this] {
        // With no stage to offer, a yes closes with an empty result. That still counts as an
        // answer: _result holds a value, unlike after Cancel, so the completion goes ahead.
        if (_askStage)
            answer(Answer::AllGood);
        else
            finish({});
    });
    column->addWidget(allGood);
    auto *issues = new ui::Button(texts::hadPendingIssues(_l10n), ui::Button::Variant::Outlined);
    issues->setObjectName(u"completionHadIssues"_s);
    issues->setIconName(u"warning_amber"_s);
    issues->setDestructive(true);
    issues->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(issues, &ui::Button::clicked, this, [this] { answer(Answer::HadIssues); });
    column->addWidget(issues);
    return question;
}

void ActivityCompletionDialog::answer(Answer answer)
{
    _answer = answer;
    // Each step is built once: what was typed or chosen stays when the user comes back.
    if (answer == Answer::AllGood && !_stage) {
        _stage = new CompletionStageStep(_scope, _activity, _l10n);
        _pages->addWidget(_stage);
    }
    if (answer == Answer::HadIssues && !_followUp) {
        _followUp = new CompletionFollowUpForm(_scope, _activity, _l10n);
        // Two pointers are kept for this step: the scroll area is the page to switch to, the form
        // inside it is what gets validated and read.
        _followUpPage = scrolledFollowUp(_followUp);
        _pages->addWidget(_followUpPage);
    }
    showStep();
}

// Works from _answer alone, so it can run again after each change of step. The page for the
// current answer must already exist, which answer() sees to before calling it.
void ActivityCompletionDialog::showStep()
{
    const ui::Theme &theme = ui::theme();
    QString title = texts::didEverythingGoWell(_l10n);
    if (_answer == Answer::None) {
        setIconName(u"check_circle_outline"_s);
        _pages->setCurrentIndex(kCompletionQuestionPage);
    } else if (_answer == Answer::AllGood) {
        title = texts::changeProjectStage(_l10n);
        setIconName(u"swap_horiz"_s);
        _pages->setCurrentWidget(_stage);
    } else {
        title = texts::createFollowUpTask(_l10n);
        setIconName(u"assignment_late"_s, theme.colors.error);
        _pages->setCurrentWidget(_followUpPage);
    }
    // The headline follows the step; the dialog has no setter of its own for it.
    if (auto *headline = findChild<QLabel *>(u"dialogTitle"_s))
        headline->setText(title);
    // Cancel and Back trade places: from a later step the way out leads back through the question.
    _cancel->setVisible(_answer == Answer::None);
    _back->setVisible(_answer != Answer::None);
    _confirm->setVisible(_answer != Answer::None);
    // Each step has its own height: the hidden ones take no room, and the card is placed again
    // around the one shown.
    for (int index = 0; index < _pages->count(); ++index) {
        // The loop covers all pages on each change, so the one just left returns to Ignored and
        // the new one to Preferred.
        const bool shown = index == _pages->currentIndex();
        _pages->widget(index)->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // The card's layout is worked out anew before the card is placed, so that the placing meets
    // the new page's size and not the last one's.
    if (QLayout *card = surface()->layout())
        card->activate();
    placeSurface();
}

// The chosen stage is only put in the result here; the project moves later, when the caller sends
// the completion. The follow-up, by contrast, is sent while the dialog is still open.
void ActivityCompletionDialog::confirm()
{
    if (_submitting)
        return;
    if (_answer == Answer::AllGood)
        finish({ .projectStage = _stage->stageToSend() });
    else if (_answer == Answer::HadIssues)
        submitFollowUp();
}

// Sends the follow-up before the dialog closes, because the completion needs the key of the task
// it makes. An invalid form stops here with the dialog open and nothing sent.
void ActivityCompletionDialog::submitFollowUp()
{
    if (!_followUp->validate())
        return;
    setSubmitting(true);
    QPointer<ActivityCompletionDialog> self(this);
    const FollowUpInput input = _followUp->input();
    runForOwner(this, [self, input]() -> QCoro::Task<> {
        // The activity and the input are copies held apart from the dialog's members, since the
        // dialog can be destroyed while the request runs.
        const ScheduledActivity activity = self->_activity;
        state::Container &scope = self->_scope;
        const AppLocalizations l10n = self->_l10n;
        const QDate today = userToday(scope);
        const auto actions = scope.notifier(activityActionsProvider);
        auto sending = awaitAction(self.data(), actions->sendFollowUp(activity, input, today));
        const std::optional<FollowUpOutcome> outcome = co_await std::move(sending);
        // The dialog may have gone with its parent during the wait. The pointer is null then, and
        // nothing below may touch the dialog.
        if (!self)
            co_return;
        // Unlocked before the outcome is looked at, so a refusal leaves the form and its buttons
        // usable.
        self->setSubmitting(false);
        // A refused follow-up keeps the form as it was, for another try.
        if (!outcome)
            co_return;
        // A failed return visit does not hold up the rest: the user is warned and the dialog still
        // finishes with the task's key. The warning goes over the parent because this dialog is
        // about to close.
        if (outcome->returnVisitFailed)
            SnackBarHelper::showWarning(self->parentWidget(), texts::returnVisitFailed(l10n));
        self->finish({ .followUpTaskKey = outcome->taskKey });
    });
}

// Back is locked along with Confirm, so the user cannot leave the step while its request runs. The
// form is tested for null because it exists only once its step was opened.
void ActivityCompletionDialog::setSubmitting(bool submitting)
{
    _submitting = submitting;
    _back->setEnabled(!submitting);
    _confirm->setEnabled(!submitting);
    _spinner->setVisible(submitting);
    if (_followUp)
        _followUp->setSubmitting(submitting);
}

void ActivityCompletionDialog::finish(ActivityCompletionResult result)
{
    // The result is stored first: done() signals the end of the dialog, and whoever waits for that
    // reads result().
    _result = std::move(result);
    done(QDialog::Accepted);
}

QCoro::Task<std::optional<ActivityCompletionResult>> showActivityCompletionDialog(
    ScheduledActivity activity, bool askStage, QWidget *context, state::Container &scope)
{
    if (!context)
        co_return std::nullopt;
    QPointer<ActivityCompletionDialog> dialog
        = new ActivityCompletionDialog(scope, std::move(activity), askStage, context);
    // The task is named before it is awaited, as in the completion flow, so no temporary is built
    // inside the co_await expression.
    auto answering = answerOf<std::optional<ActivityCompletionResult>>(
        dialog.data(), [](const ActivityCompletionDialog &view, int) { return view.result(); });
    co_return co_await std::move(answering);
}
