/*
 * Builds the whole form in the constructor and gathers its answers in `_input`, which the chips,
 * switches and pickers write as the user changes them. The title and the problem stay in their
 * fields until `input()` merges them into a copy. The show methods draw widgets from `_input`, so
 * a handler changes the value first and redraws after. The team arrives from a provider whose
 * watch redraws the member chips, and the photo picker answers later still, when the form may be
 * gone or already submitting.
 */
#include "presentation/common/calendar/completion_follow_up_form.h"

#include "core/tasks/run_for_owner.h"
#include "data/models/projects/project.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/completion_dates.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_sheet_meta.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Side of a square photo thumbnail in pixels; the strip's height and the place of the remove
// button are worked out from it.
constexpr int kFollowUpThumb = 64;
// How many days past the user's today a due date may lie; the return visit has its own, shorter
// limit below.
constexpr int kFollowUpDueDays = 730;
constexpr int kReturnVisitDays = 365;
// The order here is the order of the chips on the form, and `showPriorities` pairs chip and
// priority by index, so both have to come from this one list.
constexpr TaskPriority kPriorities[]
    = { TaskPriority::Low, TaskPriority::Medium, TaskPriority::High, TaskPriority::Urgent };

// The day as zero-padded year, month and day, the same in each language of the app.
QString followUpDay(QDate day)
{
    return day.toString(u"yyyy-MM-dd"_s);
}

// Made without a parent: the layout it is added to hands it to the widget that layout belongs to,
// which then owns it.
QLabel *followUpHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// A day from the picker between the user's `today` and `daysAhead` on; none when cancelled.
std::optional<QDate> pickFollowUpDay(QWidget *parent, const QString &title, QDate initial,
    QDate today, int daysAhead, const AppLocalizations &l10n)
{
    ui::DatePicker picker({ title, texts::confirm(l10n), texts::cancel(l10n) }, initial, parent);
    // Set before the dialog opens, so the limit already holds for the first day the user can tap.
    picker.setRange(today, today.addDays(daysAhead));
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedDate();
}

} // namespace

// `_input` gets its title and first assignee before the build methods run, because they fill the
// title field and tick the member chips from it. The company is read once, so the form keeps
// asking for the same team as long as it is open.
CompletionFollowUpForm::CompletionFollowUpForm(state::Container &scope,
    const ScheduledActivity &activity, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _companyId(scope.read(currentCompanyIdProvider).value_or(QString()))
{
    setObjectName(u"completionFollowUpForm"_s);
    _input.title = texts::followUpTitleOf(
        _l10n, scope.read(activityTypeLookupProvider).scheduledActivityTypeLabel(_l10n, activity));
    // The project's salesperson starts out as the assignee, unless the id is absent or empty. It
    // is stored before the team has loaded, and the matching chip is drawn ticked once the members
    // are there.
    if (activity.project && activity.project->salespersonId
        && !activity.project->salespersonId->isEmpty())
        _input.assigneeIds.append(*activity.project->salespersonId);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    buildTaskFields(column);
    buildPhotos(column);
    column->addWidget(new ui::Divider);
    buildReturnVisit(column);
}

void CompletionFollowUpForm::buildTaskFields(QVBoxLayout *column)
{
    _title = new ui::TextField(texts::followUpTaskTitle(_l10n));
    _title->setObjectName(u"followUpTitle"_s);
    _title->setText(_input.title);
    column->addWidget(_title);
    _problem = new ui::TextArea(texts::followUpProblemLabel(_l10n), 3);
    _problem->setObjectName(u"followUpProblem"_s);
    _problem->setHint(texts::followUpProblemHint(_l10n));
    column->addWidget(_problem);

    auto *assignLabel = new QLabel(texts::assignTo(_l10n));
    column->addWidget(assignLabel);
    _members = new HolderArea(u"followUpMembers"_s);
    _members->setCompact(true);
    column->addWidget(_members);
    // Without a company there is nobody to ask for.
    if (!_companyId.isEmpty())
        _memberList = state::watch(
            _scope, teamMembersProvider(_companyId), this, [this](const auto &) { showMembers(); });
    // Draws what the provider holds at this moment; the watch above takes care of later changes.
    showMembers();

    _dueDate = new ui::Button(texts::dueDateLabel(_l10n), ui::Button::Variant::Outlined);
    _dueDate->setObjectName(u"followUpDueDate"_s);
    _dueDate->setIconName(u"event"_s);
    connect(_dueDate, &ui::Button::clicked, this, &CompletionFollowUpForm::pickDueDate);
    column->addWidget(_dueDate, 0, Qt::AlignLeft);

    column->addWidget(new QLabel(texts::priority(_l10n)));
    // Two rows of two: the form is too narrow for the four side by side in every language.
    auto *priorities = new QWidget;
    auto *grid = new QGridLayout(priorities);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(ui::theme().spacing.sm);
    for (const TaskPriority priority : kPriorities) {
        auto *chip = new ui::Chip(
            taskPriorityLocalizedLabel(priority, _l10n), ui::Chip::Kind::Choice, priorities);
        chip->setObjectName(u"followUpPriority_"_s + taskPriorityName(priority));
        chip->setIconName(taskPriorityIconName(priority));
        chip->setIconColor(QColor::fromRgba(taskPriorityColor(priority)));
        chip->setCheckable(true);
        // Redrawing all four chips after a click leaves exactly one ticked, even when the chosen
        // one is clicked again and would otherwise untick itself.
        connect(chip, &ui::Chip::clicked, this, [this, priority] {
            _input.priority = priority;
            showPriorities();
        });
        // Taken before the append, so the chips numbered 0 to 3 land in row 0 column 0, row 0
        // column 1, row 1 column 0 and row 1 column 1.
        const int place = int(_priorityChips.size());
        grid->addWidget(chip, place / 2, place % 2, Qt::AlignLeft);
        _priorityChips.append(chip);
    }
    column->addWidget(priorities);
    showPriorities();
}

void CompletionFollowUpForm::buildPhotos(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout;
    _attach = new ui::Button(texts::attachPhotos(_l10n), ui::Button::Variant::Outlined);
    _attach->setObjectName(u"followUpAttachPhotos"_s);
    _attach->setIconName(u"add_photo_alternate"_s);
    connect(_attach, &ui::Button::clicked, this, &CompletionFollowUpForm::pickPhotos);
    row->addWidget(_attach);
    _photoCount = new QLabel;
    _photoCount->setObjectName(u"followUpPhotoCount"_s);
    row->addWidget(_photoCount);
    row->addStretch(1);
    column->addLayout(row);
    auto *strip = new QWidget;
    _thumbs = new QHBoxLayout(strip);
    _thumbs->setContentsMargins(0, 0, 0, 0);
    _thumbs->setSpacing(ui::theme().spacing.sm);
    _strip = new QScrollArea;
    _strip->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow its layout as thumbnails come and go; otherwise it would keep
    // the size it had when it was set.
    _strip->setWidgetResizable(true);
    // 64 pixels of thumbnail and 18 over make 82. A horizontal scroll bar takes its height from
    // the visible area, and with the vertical bar off a thumbnail cut at the foot could not be
    // scrolled into view.
    _strip->setFixedHeight(kFollowUpThumb + 18);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area owns `strip` from here on; its layout has to be in place before this call
    // for the contents to show.
    _strip->setWidget(strip);
    column->addWidget(_strip);
    showPhotos();
}

void CompletionFollowUpForm::buildReturnVisit(QVBoxLayout *column)
{
    _returnVisit = new ui::Switch(texts::scheduleReturnVisit(_l10n));
    _returnVisit->setObjectName(u"followUpReturnVisit"_s);
    _returnVisit->setCheckable(true);
    column->addWidget(_returnVisit);
    column->addWidget(followUpHint(texts::scheduleReturnVisitHint(_l10n)));
    // One container for the date, the paperwork switch and its hint, so that `showReturnVisit`
    // hides or shows them together.
    _returnDetails = new QWidget;
    auto *details = new QVBoxLayout(_returnDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(ui::theme().spacing.sm);
    _returnDate = new ui::Button(QString(), ui::Button::Variant::Outlined);
    _returnDate->setObjectName(u"followUpReturnDate"_s);
    _returnDate->setIconName(u"event"_s);
    connect(_returnDate, &ui::Button::clicked, this, &CompletionFollowUpForm::pickReturnDate);
    details->addWidget(_returnDate, 0, Qt::AlignLeft);
    _paperwork = new ui::Switch(texts::requestPaperworkRelease(_l10n));
    _paperwork->setObjectName(u"followUpPaperwork"_s);
    _paperwork->setCheckable(true);
    connect(_paperwork, &ui::Switch::toggled, this, [this](bool on) { _input.paperwork = on; });
    details->addWidget(_paperwork);
    details->addWidget(followUpHint(texts::requestPaperworkReleaseHint(_l10n)));
    column->addWidget(_returnDetails);
    // The default day is stored at the first switch-on only, so a day the user picked survives
    // switching off and on again. Switching off leaves the date and the paperwork wish in
    // `_input`; they count only while `returnVisit` is true.
    connect(_returnVisit, &ui::Switch::toggled, this, [this](bool on) {
        _input.returnVisit = on;
        if (on && !_input.returnDate)
            _input.returnDate = nextWorkdayAfter(userToday(_scope));
        showReturnVisit();
    });
    // The switch has not fired yet, so the starting state is drawn by hand.
    showReturnVisit();
}

// Both fields are judged before returning, so one try marks both when both are blank. Text made of
// spaces alone counts as blank, and an empty error text clears the mark of an earlier try.
bool CompletionFollowUpForm::validate()
{
    const QString required = texts::fieldRequired(_l10n);
    const bool hasTitle = !_title->text().trimmed().isEmpty();
    const bool hasProblem = !_problem->text().trimmed().isEmpty();
    _title->setErrorText(hasTitle ? QString() : required);
    _problem->setErrorText(hasProblem ? QString() : required);
    return hasTitle && hasProblem;
}

// `_input.title` holds only the title proposed at the start, and typing updates neither text
// there, so both are read from the fields here. They go out as typed, outer spaces included.
FollowUpInput CompletionFollowUpForm::input() const
{
    FollowUpInput input = _input;
    input.title = _title->text();
    input.problem = _problem->text();
    return input;
}

void CompletionFollowUpForm::setSubmitting(bool submitting)
{
    // Set before the redraw, because `showPhotos` reads the flag to enable or disable the remove
    // buttons.
    _submitting = submitting;
    _attach->setEnabled(!submitting);
    showPhotos();
}

void CompletionFollowUpForm::showMembers()
{
    if (_companyId.isEmpty())
        return;
    // The rest of the form stays usable; the team is asked again from here.
    const QString company = _companyId;
    const auto retry = [this, company] { _scope.invalidate(teamMembersProvider(company)); };
    // `memberChips` is handed over as a builder and not called here, since there may be no list
    // yet to build from. A retry invalidates the provider, and the watch leads back to this
    // method.
    _members->show<QList<TeamMember>>(_scope.read(teamMembersProvider(_companyId)), retry,
        [this](const QList<TeamMember> &members) { return memberChips(members); });
}

// Builds a new set of chips from each list it is given. The ticks come from `_input.assigneeIds`
// and not from the old chips, so the user's choice outlives a reload of the team.
QWidget *CompletionFollowUpForm::memberChips(const QList<TeamMember> &members)
{
    auto *chips = new QWidget;
    chips->setObjectName(u"followUpMembers"_s);
    auto *grid = new QGridLayout(chips);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(ui::theme().spacing.sm);
    for (const TeamMember &member : members) {
        // A member without a user record or with an empty name shows a dash but can still be
        // chosen, since the choice goes by `userId`.
        const QString name
            = member.user && !member.user->name.isEmpty() ? member.user->name : u"—"_s;
        auto *chip = new ui::Chip(name, ui::Chip::Kind::Filter);
        chip->setObjectName(u"followUpMember_"_s + member.userId);
        chip->setCheckable(true);
        // Done before the handler is connected, so restoring a tick does not run it and reorder
        // the ids.
        chip->setChecked(_input.assigneeIds.contains(member.userId));
        const QString userId = member.userId;
        // Removing first keeps an id in the list at most once, also when it was there from the
        // start. The list ends up in the order of ticking, not in the order of the chips.
        connect(chip, &ui::Chip::toggled, this, [this, userId](bool on) {
            _input.assigneeIds.removeAll(userId);
            if (on)
                _input.assigneeIds.append(userId);
        });
        // The number of chips placed so far: for the third member it is 2, which gives row 1,
        // column 0.
        const int place = grid->count();
        grid->addWidget(chip, place / 2, place % 2, Qt::AlignLeft);
    }
    return chips;
}

void CompletionFollowUpForm::showPriorities()
{
    for (int i = 0; i < _priorityChips.size(); ++i)
        _priorityChips[i]->setChecked(kPriorities[i] == _input.priority);
}

void CompletionFollowUpForm::showPhotos()
{
    // Starts from an empty layout, so neither old thumbnails nor the closing stretch added below
    // pile up from one redraw to the next.
    deleteLayoutItems(_thumbs);
    for (const QString &photo : _input.photos) {
        auto *thumb = new QLabel;
        thumb->setObjectName(u"followUpPhoto"_s);
        thumb->setFixedSize(kFollowUpThumb, kFollowUpThumb);
        // Scales until the shorter side fills the square: 4000 by 3000 becomes 85 by 64, and the
        // fixed-size label cuts off the rest of the width. A file that cannot be read leaves the
        // thumbnail blank, but it can still be removed.
        thumb->setPixmap(QPixmap(photo).scaled(kFollowUpThumb, kFollowUpThumb,
            Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        // A child of the thumbnail outside any layout, which is why it is placed by hand: x is 64
        // - 24 = 40 and y is 0, the top right corner.
        auto *remove = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Filled, thumb);
        remove->setObjectName(u"followUpPhotoRemove"_s);
        remove->setEnabled(!_submitting);
        remove->setFixedSize(24, 24);
        remove->move(kFollowUpThumb - 24, 0);
        connect(remove, &ui::IconButton::clicked, this, [this, photo] {
            if (_submitting)
                return;
            // Takes out one entry only, so a photo attached twice stays once.
            _input.photos.removeOne(photo);
            showPhotos();
        });
        _thumbs->addWidget(thumb);
    }
    _thumbs->addStretch(1);
    // Without photos the strip takes no room, and the count is left blank instead of showing 0.
    _strip->setVisible(!_input.photos.isEmpty());
    _photoCount->setText(
        _input.photos.isEmpty() ? QString() : QString::number(_input.photos.size()));
}

void CompletionFollowUpForm::showReturnVisit()
{
    _returnDetails->setVisible(_input.returnVisit);
    // With no day stored yet the button shows the default one; showing it does not store it.
    const QDate day = _input.returnDate.value_or(nextWorkdayAfter(userToday(_scope)));
    _returnDate->setText(followUpDay(day));
}

void CompletionFollowUpForm::pickDueDate()
{
    // Tomorrow is only where the picker opens. Nothing is stored until the user confirms, so a
    // cancelled dialog leaves the task without a due date, or with the one picked before.
    const QDate initial = _input.dueDate.value_or(userToday(_scope).addDays(1));
    const std::optional<QDate> picked = pickFollowUpDay(
        this, texts::dueDateLabel(_l10n), initial, userToday(_scope), kFollowUpDueDays, _l10n);
    if (!picked)
        return;
    _input.dueDate = picked;
    _dueDate->setText(followUpDay(*picked));
}

void CompletionFollowUpForm::pickReturnDate()
{
    const QDate initial = _input.returnDate.value_or(nextWorkdayAfter(userToday(_scope)));
    const std::optional<QDate> picked = pickFollowUpDay(this, texts::scheduleReturnVisit(_l10n),
        initial, userToday(_scope), kReturnVisitDays, _l10n);
    if (!picked)
        return;
    _input.returnDate = picked;
    showReturnVisit();
}

void CompletionFollowUpForm::pickPhotos()
{
    // The form can be destroyed while the picker is open, so the coroutine holds a guarded pointer
    // and tests it after the wait before touching any member.
    QPointer<CompletionFollowUpForm> self(this);
    runForOwner(this, [self]() -> QCoro::Task<> {
        const auto picker = self->_scope.read(activityPhotoPickerProvider);
        QStringList picked;
        try {
            const PickLimits limits { .quality = 80 };
            picked = co_await picker->pickMultiple(limits, 0);
        } catch (const ImagePickingError &failure) {
            // A `multiple_request` failure ends quietly. Others are shown if the form is still
            // there, and `std::current_exception` has something to return only inside this
            // handler.
            if (self && failure.code() != u"multiple_request")
                SnackBarHelper::showApiError(self, std::current_exception());
            co_return;
        }
        // Photos that arrive after submitting began are dropped, so the photos on screen stay the
        // ones that were there when sending started.
        if (!self || self->_submitting || picked.isEmpty())
            co_return;
        // Added behind the earlier picks, which stay.
        self->_input.photos.append(picked);
        self->showPhotos();
    });
}
