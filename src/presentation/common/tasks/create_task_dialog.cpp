/*
 * Gathers the fields of a new task in a form and turns them into a CreateTaskResult. The
 * constructor makes the fields, and buildFields() lays them out and connects them to the functions
 * that keep the chosen project and assignee in members. The selectors do not own their choice: a
 * pick comes back through a callback, is stored here and is handed down again with setArgs().
 * submit() checks the form and fills _result before closing, and the coroutines at the end read it
 * once the dialog has been answered.
 */
#include "presentation/common/tasks/create_task_dialog.h"

#include "core/utils/optional_text.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/tasks/task_form_fields.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCreateTaskContentWidth = 380;
// Added to today for the last day given to the due date row; the first is yesterday.
constexpr int kCreateDueDaysAhead = 365;
// These numbers follow the order of the addSegment() calls in buildFields(), so changing one means
// changing the other.
constexpr int kAssignToMeSegment = 0;
constexpr int kAssignToOtherSegment = 1;

// Id and name are taken from the same project or are both none, so the selector is not given a
// name without its id.
ProjectSelectorField::Args projectArgs(const std::optional<Project> &project,
    std::function<void(const std::optional<Project> &)> onChanged)
{
    ProjectSelectorField::Args args;
    args.projectId = project ? std::optional(project->id) : std::nullopt;
    args.projectName = project ? std::optional(project->name()) : std::nullopt;
    args.onChanged = std::move(onChanged);
    return args;
}

} // namespace

// Members are initialised in the order the header declares them: _projectId copies the argument
// before _selectedProjectId moves from it, and _l10n is ready before the fields that take their
// labels from it. The fields start without a parent and get one when buildFields() adds them to
// the layout.
CreateTaskDialog::CreateTaskDialog(
    state::Scope &scope, std::optional<QString> projectId, QWidget *parent)
    : ui::Dialog(texts::createTask(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _l10n(AppLocalizations::of(parent))
    , _projectId(projectId)
    , _selectedProjectId(std::move(projectId))
    , _companyId(scope.read(currentCompanyIdProvider))
    , _title(new ui::TextField(texts::taskTitle(_l10n)))
    , _description(new ui::TextArea(texts::description(_l10n), 2))
    , _priority(new TaskPriorityField(_l10n, u"medium"_s, nullptr))
    , _dueDate(new TaskDueDateRow(_l10n, std::nullopt, userToday(scope),
          userToday(scope).addDays(-1), userToday(scope).addDays(kCreateDueDaysAhead), nullptr))
    , _assignment(new ui::SegmentedButton)
{
    setObjectName(u"createTaskDialog"_s);
    buildFields();
    auto *cancel = addAction(texts::cancel(_l10n), ActionRole::Secondary);
    auto *create = addAction(texts::createTask(_l10n), ActionRole::Primary);
    cancel->setObjectName(u"createTaskCancel"_s);
    create->setObjectName(u"createTaskSubmit"_s);
    create->setIconName(u"add"_s);
    // Closes without touching _result, so the caller finds none.
    connect(cancel, &ui::Button::clicked, this, [this] { done(QDialog::Rejected); });
    connect(create, &ui::Button::clicked, this, &CreateTaskDialog::submit);
    // Runs when control is back in the event loop instead of during construction. The line edit is
    // the receiver, so the call is dropped if it is destroyed first.
    QTimer::singleShot(0, _title->lineEdit(), qOverload<>(&QWidget::setFocus));
}

void CreateTaskDialog::buildFields()
{
    auto *content = new QWidget(this);
    content->setFixedWidth(kCreateTaskContentWidth);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);

    _title->setObjectName(u"taskTitleField"_s);
    _title->setHint(texts::taskTitleHint(_l10n));
    _title->setPrefixIcon(u"task_alt"_s);
    // Return in the title moves on to the description. The description is also the connection's
    // context, so the lambda cannot run after it is gone.
    connect(_title, &ui::TextField::returnPressed, _description,
        [this] { _description->textEdit()->setFocus(); });
    layout->addWidget(_title);
    _description->setObjectName(u"taskDescriptionField"_s);
    layout->addWidget(_description);

    // With a project given there is no selector: _project stays null and _selectedProjectId keeps
    // the given id through to submit().
    if (!_projectId) {
        _project = new ProjectSelectorField(_scope, _l10n,
            projectArgs(std::nullopt,
                [this](const std::optional<Project> &picked) { chooseProject(picked); }),
            content);
        _project->setObjectName(u"taskProjectField"_s);
        layout->addWidget(_project);
    }
    layout->addWidget(_priority);
    layout->addWidget(_dueDate);

    auto *caption = new QLabel(texts::assignedUser(_l10n), content);
    keepMutedText(caption);
    layout->addWidget(caption);
    _assignment->setObjectName(u"taskAssignment"_s);
    _assignment->addSegment(texts::assignToMe(_l10n), u"person"_s);
    _assignment->addSegment(texts::assignToOther(_l10n), u"group"_s);
    // Selected before the signal is connected, so building the form does not run
    // setAssignToOther(); _assignToOther already starts as false to match.
    _assignment->setSelected({ kAssignToMeSegment });
    connect(_assignment, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) {
            // A selection of {1} gives true; {0} or an empty set gives false.
            setAssignToOther(selected.contains(kAssignToOtherSegment));
        });
    layout->addWidget(_assignment);

    // The selector needs a company id. Without one _member stays null, which setAssignToOther()
    // and chooseMember() check for.
    if (_companyId) {
        _member = new TeamMemberSelectorField(_scope, _l10n,
            { .companyId = *_companyId,
                .onChanged = [this](const std::optional<QString> &id) { chooseMember(id); },
                .showRole = true,
                .excludeUserId = _scope.read(signedInUserIdProvider) },
            content);
        _member->setObjectName(u"taskMemberField"_s);
        // Matches the first segment, the user's own task; setAssignToOther() shows it later.
        _member->setVisible(false);
        layout->addWidget(_member);
    }
    contentLayout()->addWidget(content);
}

// Reached through the selector's own callback, so _project exists here.
void CreateTaskDialog::chooseProject(const std::optional<Project> &project)
{
    _selectedProjectId = project ? std::optional(project->id) : std::nullopt;
    // The new arguments replace the old ones whole, so the callback has to be passed again for the
    // next pick to arrive.
    _project->setArgs(projectArgs(
        project, [this](const std::optional<Project> &picked) { chooseProject(picked); }));
}

// Say a member was picked and the user switches to their own task and back: the selector returns
// with nobody chosen, and submit() asks for a member again.
void CreateTaskDialog::setAssignToOther(bool other)
{
    _assignToOther = other;
    // Going back to the user's own task forgets the member chosen before.
    if (!other)
        chooseMember(std::nullopt);
    if (_member)
        _member->setVisible(other);
}

// Keeps the choice and shows it in the selector. A null userId clears both.
void CreateTaskDialog::chooseMember(const std::optional<QString> &userId)
{
    _memberId = userId;
    // _member is made only when there is a company id, so this check also covers the dereference
    // of _companyId below.
    if (!_member)
        return;
    _member->setArgs({ .companyId = *_companyId,
        .selectedUserId = userId,
        .onChanged = [this](const std::optional<QString> &id) { chooseMember(id); },
        .showRole = true,
        .excludeUserId = _scope.read(signedInUserIdProvider) });
}

// The first check that fails ends the attempt with the dialog still open and _result unchanged.
void CreateTaskDialog::submit()
{
    // "  Call back " becomes "Call back", and a title of blanks alone counts as empty.
    const QString title = _title->text().trimmed();
    // Set on both outcomes, so that the message of an earlier attempt does not stay beside a title
    // that has since been filled in.
    _title->setErrorText(title.isEmpty() ? texts::fieldRequired(_l10n) : QString());
    if (title.isEmpty())
        return;
    if (_assignToOther && !_memberId) {
        SnackBarHelper::showError(this, texts::selectTeamMember(pageTexts(this)));
        return;
    }
    // For the user's own task the assignee is left as none instead of being filled with the user's
    // id. The project is the one given at opening or the one picked, whichever applies.
    _result = CreateTaskResult {
        .title = title,
        .description = trimmedOrNone(_description->text()),
        .priority = _priority->priority(),
        .assignee = _assignToOther ? _memberId : std::nullopt,
        .dueDate = _dueDate->date(),
        .projectId = _selectedProjectId,
    };
    // Comes after _result is filled, because whoever waits for the dialog to finish reads the
    // result then.
    done(QDialog::Accepted);
}

// The dialog keeps `scope` by reference and reads it again on later picks, so the container must
// outlive the dialog.
QCoro::Task<std::optional<CreateTaskResult>> showCreateTaskDialog(
    QWidget *context, state::Scope &scope, std::optional<QString> projectId)
{
    if (!context)
        co_return std::nullopt;
    QPointer<CreateTaskDialog> dialog = new CreateTaskDialog(scope, std::move(projectId), context);
    // The closing code is ignored: submit() alone fills _result, so an empty one already means
    // that the form was not accepted.
    auto answering = answerOf<std::optional<CreateTaskResult>>(
        dialog.data(), [](const CreateTaskDialog &view, int) { return view.result(); });
    co_return co_await std::move(answering);
}

QCoro::Task<std::optional<nlohmann::ordered_json>> showCreateTaskDialogStandalone(
    QWidget *context, state::Scope &scope, std::optional<QString> projectId)
{
    const auto result = co_await showCreateTaskDialog(context, scope, std::move(projectId));
    // None is passed on as none, so a caller can tell a cancelled dialog from a body to send.
    if (!result)
        co_return std::nullopt;
    co_return createTaskFields(*result);
}
