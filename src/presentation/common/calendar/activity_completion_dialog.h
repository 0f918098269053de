#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/completion_extras.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class AppLoader;
class CompletionFollowUpForm;
class CompletionStageStep;
class QStackedWidget;
namespace state {
class Container;
}
namespace ui {
class Button;
}

// What the completion sends besides the skip flag: the follow-up task made here, or the stage
// the project moves to. Empty: complete without anything else.
using ActivityCompletionResult = CompletionExtras;

// "Did everything go well?": a yes closes at once or offers the project's stage change; pending
// issues open the follow-up, whose task (with its photos and return visit) is made here, or
// left in the offline queue ahead of the completion while the backend cannot be reached. It
// cannot be dismissed by a click outside.
class ActivityCompletionDialog : public ui::Dialog {
    Q_OBJECT
public:
    ActivityCompletionDialog(
        state::Container &scope, ScheduledActivity activity, bool askStage, QWidget *parent);

    // Set when the dialog closed with an answer; none after Cancel.
    [[nodiscard]] const std::optional<ActivityCompletionResult> &result() const { return _result; }

private:
    enum class Answer { None, AllGood, HadIssues };

    QWidget *buildQuestion();
    void answer(Answer answer);
    void showStep();
    void confirm();
    void submitFollowUp();
    void setSubmitting(bool submitting);
    void finish(ActivityCompletionResult result);

    state::Container &_scope;
    ScheduledActivity _activity;
    bool _askStage;
    AppLocalizations _l10n;
    Answer _answer = Answer::None;
    bool _submitting = false;
    QStackedWidget *_pages;
    CompletionStageStep *_stage = nullptr;
    CompletionFollowUpForm *_followUp = nullptr;
    QWidget *_followUpPage = nullptr;
    ui::Button *_cancel;
    ui::Button *_back;
    ui::Button *_confirm;
    AppLoader *_spinner;
    std::optional<ActivityCompletionResult> _result;
};

// Shows the dialog over `context`; its answer, or none after Cancel or when `context` went away.
QCoro::Task<std::optional<ActivityCompletionResult>> showActivityCompletionDialog(
    ScheduledActivity activity, bool askStage, QWidget *context, state::Container &scope);
