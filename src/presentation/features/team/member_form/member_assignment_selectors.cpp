/*
 * Three form sections that let a member be given facilities, a department and a clock reviewer.
 * Each builds a fixed header once and an empty body under it, then render() refills the body from
 * the provider's current list and _chosen, both when the list changes and when setChosen is
 * called. A choice made in the body goes out through _changed and leaves _chosen as it was;
 * setChosen is what stores it. The department section does both itself after creating a
 * department.
 */
#include "presentation/features/team/member_form/member_assignment_selectors.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/company/department.h"
#include "data/models/company/facility.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/team/member_form/create_department_dialog.h"
#include "presentation/features/team/member_form/member_form_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// takeAt hands over the layout item but not its widget, so the two are released separately. The
// widgets go through deleteLater because a rebuild can start inside a click of one of them, as
// with the "all facilities" chip, and deleting the sender during its own signal would crash.
void clearSelectorBody(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
}

// Returns the layout of the body alone, so that clearing it on a rebuild leaves the header and its
// button in place. The body starts empty; the caller's render() fills it.
QVBoxLayout *frame(
    QWidget *owner, const QString &title, const QString &subtitle, QWidget *headerAction = nullptr)
{
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    auto *bodyLayout = ui::column(body, theme.spacing.sm, {}, QMargins());
    QWidget *header = new FormSectionHeader(title, subtitle);
    if (headerAction) {
        auto *row = new QWidget;
        auto *rowLayout = ui::row(row, theme.spacing.sm, { header, headerAction }, QMargins());
        // The header takes the spare width, which pushes the action to the end of the row at its
        // own size.
        rowLayout->setStretch(0, 1);
        header = row;
    }
    ui::column(owner, theme.spacing.sm, { header, body }, QMargins());
    return bodyLayout;
}

ui::IconButton *addButton(const char *name, const QString &tooltip)
{
    auto *button = new ui::IconButton(u"add_circle"_s);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tooltip);
    // The button shows just an icon, so the tooltip's text also serves as its name for screen
    // readers.
    button->setAccessibleName(tooltip);
    return button;
}

QLabel *errorLine(const QString &text)
{
    auto *label = new QLabel(text);
    keepTextColor(label, [] { return ui::theme().colors.error; });
    return label;
}

// Loading shows a bar, a failure its line; true when the list is there to choose from.
template <typename Value>
bool showState(QVBoxLayout *body, const state::AsyncValue<Value> &value, const QString &failure)
{
    // The error is tested first: a list that failed shows the failure line even if the value still
    // holds earlier data.
    if (value.hasError()) {
        body->addWidget(errorLine(failure));
        return false;
    }
    if (!value.hasValue()) {
        body->addWidget(new ui::LinearProgress);
        return false;
    }
    return true;
}

// The dropdown's value for "nothing assigned" is an empty string; chosenOf turns it back into
// nullopt before it is reported.
QString noneValue()
{
    return {};
}

std::optional<QString> chosenOf(const QVariant &value)
{
    const QString id = value.toString();
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

} // namespace

FacilitySelector::FacilitySelector(
    state::Scope &scope, std::function<void(QStringList)> changed, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _changed(std::move(changed))
{
    setObjectName(u"memberFacilities"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *add = addButton("memberAddFacility", texts::addFacility(l10n));
    connect(add, &QAbstractButton::clicked, this, &FacilitySelector::addFacility);
    _body = frame(this, texts::facilitiesAccess(l10n), texts::facilitiesAccessHint(l10n), add);
    _watch = state::watch(
        scope, facilitiesListProvider(false), this, [this](const auto &) { render(); });
    // Draws the current state at once, without waiting for a change of the list. _body has to be
    // set by then, since render() clears it first.
    render();
}

void FacilitySelector::setChosen(const QStringList &chosen)
{
    _chosen = chosen;
    render();
}

void FacilitySelector::addFacility()
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    // The facility form opens over the member's form, which keeps what was entered; the facility
    // it made comes back as its result and is chosen beside the ones chosen already.
    const QPointer<FacilitySelector> self(this);
    runForOwner(this, [router, self]() -> QCoro::Task<> {
        const QVariant made = co_await router->push(locationOf(routeids::facilityForm));
        // Leaving the form without a facility gives a result that does not convert, and the choice
        // stays as it is.
        if (!self || !made.canConvert<Facility>())
            co_return;
        const QString id = made.value<Facility>().id;
        const auto list = self->_scope.read(facilitiesListProvider(false));
        // With the list loaded, the new id is added to the effective choice; without it, to the
        // raw one. If "a" is chosen and "b" was made, "a", "b" is reported.
        QStringList chosen = list.hasValue()
            ? memberform::effectiveFacilities(self->_chosen, list.value())
            : self->_chosen;
        if (!chosen.contains(id))
            chosen.append(id);
        self->_changed(chosen);
    });
}

void FacilitySelector::render()
{
    clearSelectorBody(_body);
    const AppLocalizations l10n = pageTexts(this);
    const auto list = _scope.read(facilitiesListProvider(false));
    if (!showState(_body, list, texts::errorLoadingFacilities(l10n)))
        return;
    const QList<Facility> facilities = list.value();
    // none_of is also true for an empty list, so no facilities and none active end in the same
    // message.
    if (std::none_of(facilities.begin(), facilities.end(),
            [](const Facility &facility) { return facility.isActive; })) {
        auto *none = new QLabel(texts::noFacilitiesAvailable(l10n));
        keepMutedText(none);
        _body->addWidget(none);
        return;
    }
    // An empty effective list stands for access to all facilities, which is why it checks the
    // "all" chip and brings up the hint below.
    const QStringList effective = memberform::effectiveFacilities(_chosen, facilities);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
    auto *all = new ui::Chip(texts::allFacilities(l10n), ui::Chip::Kind::Filter);
    all->setObjectName(u"memberFacilityAll"_s);
    all->setIconName(u"public"_s);
    all->setCheckable(true);
    all->setChecked(effective.isEmpty());
    // The click has already flipped the checkable chip. If all facilities were in effect it is now
    // unchecked with nothing to change, so the rebuild checks it again; otherwise an empty choice
    // is reported, which means all.
    connect(all, &QAbstractButton::clicked, this, [this, effective] {
        if (effective.isEmpty()) {
            render();
            return;
        }
        _changed({});
    });
    flow->addWidget(all);
    for (const Facility &facility : facilities) {
        if (!facility.isActive)
            continue;
        auto *chip = new ui::Chip(facility.name, ui::Chip::Kind::Filter);
        chip->setObjectName(u"memberFacility_"_s + facility.id);
        if (facility.isMain)
            chip->setIconName(u"star"_s);
        chip->setCheckable(true);
        chip->setChecked(effective.contains(facility.id));
        // The list and id are captured by value, since both loop and list are gone when the click
        // comes. _chosen is read at that moment, so the toggle starts from the latest stored
        // choice.
        connect(chip, &QAbstractButton::clicked, this, [this, facilities, id = facility.id] {
            _changed(memberform::toggleFacility(_chosen, facilities, id));
        });
        flow->addWidget(chip);
    }
    _body->addWidget(chips);
    if (effective.isEmpty()) {
        auto *hint = new QLabel(texts::allFacilitiesSelectedHelper(l10n));
        hint->setWordWrap(true);
        QFont italic = hint->font();
        italic.setItalic(true);
        hint->setFont(italic);
        keepMutedText(hint);
        _body->addWidget(hint);
    }
}

DepartmentSelector::DepartmentSelector(
    state::Scope &scope, std::function<void(std::optional<QString>)> changed, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _changed(std::move(changed))
{
    setObjectName(u"memberDepartment"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *add = addButton("memberAddDepartment", texts::addDepartment(l10n));
    connect(add, &QAbstractButton::clicked, this, &DepartmentSelector::createDepartment);
    _body = frame(this, texts::department(l10n), texts::departmentAssignmentHint(l10n), add);
    _watch = state::watch(scope, departmentsProvider, this, [this](const auto &) { render(); });
    render();
}

void DepartmentSelector::setChosen(const std::optional<QString> &chosen)
{
    _chosen = chosen;
    render();
}

void DepartmentSelector::createDepartment()
{
    auto *dialog = new CreateDepartmentDialog(_scope, window());
    // open() returns at once, so the outcome is handled here. deleteLater puts the deletion off
    // until control is back in the event loop, which keeps createdId() readable in the rest of
    // this handler.
    connect(dialog, &QDialog::finished, this, [this, dialog](int) {
        dialog->deleteLater();
        // The list reloads on the creation's change notice and shows the new one chosen.
        if (dialog->createdId().isEmpty())
            return;
        // The owner is told first, then the selector stores and shows the choice itself. The
        // temporary from createdId() is not at risk, as the dialog still exists.
        _changed(dialog->createdId());
        setChosen(dialog->createdId());
    });
    dialog->open();
}

void DepartmentSelector::render()
{
    clearSelectorBody(_body);
    const AppLocalizations l10n = pageTexts(this);
    const auto list = _scope.read(departmentsProvider);
    if (!showState(_body, list, texts::errorLoadingDepartments(l10n)))
        return;
    QList<DropdownItem> items { { .value = noneValue(),
        .text = texts::noDepartmentAssigned(l10n),
        .textColor = [] { return ui::theme().colors.onSurfaceVariant; } } };
    // Stays at none unless an active department matches. If _chosen is "d1" and "d1" is inactive
    // or not in the list, the dropdown shows nothing assigned while _chosen keeps "d1".
    QString value = noneValue();
    for (const Department &department : list.value()) {
        if (!department.isActive)
            continue;
        items.append({ .value = department.id,
            .text = department.name,
            .iconName = u"circle"_s,
            .iconColor = memberform::departmentColor(department.color) });
        if (_chosen == department.id)
            value = department.id;
    }
    auto *dropdown = new AppDropdownField(l10n, texts::noDepartmentAssigned(l10n));
    dropdown->setObjectName(u"memberDepartmentChoice"_s);
    dropdown->setItems(items);
    dropdown->setValue(value);
    // Attached after the value is set, so filling in the stored choice is not reported as a new
    // one.
    dropdown->setOnChanged([this](const QVariant &chosen) { _changed(chosenOf(chosen)); });
    _body->addWidget(dropdown);
}

ClockReviewerSelector::ClockReviewerSelector(state::Scope &scope, QString companyId,
    QString memberId, std::function<void(std::optional<QString>)> changed, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
    , _memberId(std::move(memberId))
    , _changed(std::move(changed))
{
    setObjectName(u"memberClockReviewer"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _body = frame(this, texts::clockReviewer(l10n), texts::clockReviewerHint(l10n));
    // Uses the member _companyId, because the parameter of that name was moved from in the
    // initializer list and no longer holds the id.
    _watch = state::watch(
        scope, teamMembersProvider(_companyId), this, [this](const auto &) { render(); });
    render();
}

void ClockReviewerSelector::setChosen(const std::optional<QString> &chosen)
{
    _chosen = chosen;
    render();
}

void ClockReviewerSelector::render()
{
    clearSelectorBody(_body);
    const AppLocalizations l10n = pageTexts(this);
    const auto list = _scope.read(teamMembersProvider(_companyId));
    if (!showState(_body, list, texts::errorLoadingTeamMembers(l10n)))
        return;
    QList<DropdownItem> items { { .value = noneValue(),
        .text = texts::noClockReviewerAssigned(l10n),
        .textColor = [] { return ui::theme().colors.onSurfaceVariant; } } };
    QString value = noneValue();
    for (const TeamMember &member : memberform::reviewerCandidates(list.value(), _memberId)) {
        // A member without a user, or with an empty name, is listed as "?". The role's label
        // follows in brackets, as in "Ann (Manager)".
        const QString name
            = member.user && !member.user->name.isEmpty() ? member.user->name : u"?"_s;
        const QString avatar = member.user ? member.user->avatar.value_or(QString()) : QString();
        // The entry's value is the user's id, not the membership's, so _chosen and what _changed
        // reports are user ids as well.
        items.append({ .value = member.userId,
            .text = name + u" ("_s
                + teamrole::localizedLabel(member.role, permissionMessageLookup(l10n)) + u')',
            .leading = [avatar, name] {
                // Makes a new avatar on each call; the name and address are captured by value
                // because they end with this pass of the loop.
                return new UserAvatar({ .avatarUrl = avatar, .name = name, .radius = 12 });
            } });
        if (_chosen == member.userId)
            value = member.userId;
    }
    auto *dropdown = new AppDropdownField(l10n, texts::noClockReviewerAssigned(l10n));
    dropdown->setObjectName(u"memberClockReviewerChoice"_s);
    dropdown->setItems(items);
    dropdown->setValue(value);
    // Picking the first entry yields an empty string, which reaches the owner as nullopt and so
    // clears the reviewer.
    dropdown->setOnChanged([this](const QVariant &chosen) { _changed(chosenOf(chosen)); });
    _body->addWidget(dropdown);
}
