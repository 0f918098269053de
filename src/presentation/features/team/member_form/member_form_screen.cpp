/*
 * Builds and runs the page that invites a member, creates an account or edits a member. The
 * choices live in _values, which the cards write and the save reads; the permission editor holds
 * the live switches, so its map is copied back before code that depends on it runs. A change of
 * role or catalogue ends in showRoles(), which redraws the role choices and gives the editor its
 * defaults. submit() validates, then save() copies the state and runs the request that fits the
 * mode. The form stays open when that fails or the user declines.
 */
#include "presentation/features/team/member_form/member_form_screen.h"

#include "core/errors/app_exception.h"
#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_query.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/member_form.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/company_permission_catalog_provider.h"
#include "presentation/common/team/permission_editor.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/widgets/cards/divider_section_header.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/team/member_form/member_assignment_selectors.h"
#include "presentation/features/team/member_form/member_picture.h"
#include "presentation/features/team/member_form/member_role_section.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The width itself counts as wide: 900 puts the columns side by side, 899 stacks them.
constexpr int kTwoColumnWidth = 900;

// The form's columns follow the width it is given.
class WidthWatcher : public QObject {
public:
    // The watched widget becomes the parent, so the watcher needs no other owner and goes when the
    // widget goes.
    WidthWatcher(QWidget *watched, std::function<void(int)> changed)
        : QObject(watched)
        , _changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    // Reports the new width but returns false, so the widget still gets its own resize event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            _changed(static_cast<QResizeEvent *>(event)->size().width());
        return false;
    }

private:
    std::function<void(int)> _changed;
};

// The signed-in member, whose own role and permissions bound what the form offers.
AuthCompany signedInMember(state::Scope &scope)
{
    // Reads the session once without watching it. With no user or no company the result is a
    // default AuthCompany, so callers need no null check.
    const AuthState session = scope.read(authProvider);
    return session.user && session.user->company ? *session.user->company : AuthCompany();
}

// Adding a child to the card's layout also makes the card its parent, which is why the builders
// can create fields without one.
ui::Card *formCard(const QList<QWidget *> &children)
{
    auto *box = new ui::Card(ui::Card::Variant::Outlined);
    box->contentLayout()->setSpacing(ui::theme().spacing.md);
    for (QWidget *child : children)
        box->contentLayout()->addWidget(child);
    return box;
}

} // namespace

// _values is computed from _arguments, so _arguments has to be declared before it: members are
// initialised in the order of declaration. The body builds the cards first and fills them last,
// because showMode() and showRoles() use the widgets without checking that they exist, apart from
// the mode buttons and the permission header.
MemberFormScreen::MemberFormScreen(
    state::Scope &scope, MemberFormArguments arguments, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _arguments(std::move(arguments))
    , _values(memberform::initialValues(_arguments))
    , _phone(_arguments.memberPhone.value_or(QString()))
    , _stack(new QStackedWidget)
    , _scroll(new QScrollArea)
    , _saveBar(new SaveButtonBar([this] { submit(); }, false))
{
    setObjectName(u"memberFormScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *title
        = styledLabel(editing() ? texts::editMember(l10n, _arguments.memberName.value_or(QString()))
                                : texts::addTeamMember(l10n),
            theme.text.titleLarge);
    title->setObjectName(u"memberFormTitle"_s);
    // The title contains the member's name; as plain text, a name with markup in it is shown as it
    // was typed.
    title->setTextFormat(Qt::PlainText);
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"memberFormBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this, [this] { popOrGo(this, teamPath()); });
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins())->addStretch(1);

    auto *content = new QWidget;
    content->setObjectName(u"memberFormContent"_s);
    QList<QWidget *> blocks;
    // An edit has no mode card, so _modeButtons and _modeNote are not created and showMode() must
    // test for them.
    if (!editing())
        blocks << buildModeCard();
    QWidget *profile = buildProfileCard();
    QWidget *assignment = buildAssignmentCard();
    _roles = new MemberRoleSection(this);
    connect(_roles, &MemberRoleSection::roleChosen, this, &MemberFormScreen::chooseRole);
    connect(
        _roles, &MemberRoleSection::customRoleChosen, this, &MemberFormScreen::chooseCustomRole);
    connect(_roles, &MemberRoleSection::editPermissionsRequested, this,
        &MemberFormScreen::scrollToPermissions);
    // The failure is cleared and redrawn before the reload starts, so the old error does not stay
    // up while waiting. The watch set up below brings the new result to renderCatalog().
    connect(_roles, &MemberRoleSection::retryRequested, this, [this] {
        _catalogFailed = false;
        showRoles();
        _scope.invalidate(companyPermissionCatalogProvider(_arguments.companyId));
    });
    _leftColumn = new QWidget;
    ui::column(_leftColumn, theme.spacing.lg, { profile, assignment }, QMargins())->addStretch(1);
    auto *details = new QWidget;
    _details = ui::row(details, theme.spacing.xl, { _leftColumn }, QMargins());
    auto *roleCard = formCard({ _roles });
    _details->addWidget(roleCard, 1, Qt::AlignTop);
    // Both columns get stretch 1 and so share the width evenly when they stand side by side.
    _details->setStretchFactor(_leftColumn, 1);
    blocks << details << buildPermissionSection();
    ui::column(content, theme.spacing.lg, blocks, theme.spacing.page)->addStretch(1);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(content);
    // The viewport is watched, not the scroll area, as its width leaves out the vertical scroll
    // bar. _details and the content widget must be set by now because arrange() uses both.
    new WidthWatcher(_scroll->viewport(), [this](int width) { arrange(width); });

    // The order of the pages matters: setSaving() switches by index, 0 for the form and 1 for the
    // loader.
    _stack->addWidget(_scroll);
    auto *loader = new AppLoader(40);
    loader->setObjectName(u"memberFormLoader"_s);
    _stack->addWidget(loader);
    _saveBar->setObjectName(u"memberFormSave"_s);
    ui::column(this, theme.spacing.sm, { titleRow, _stack, _saveBar }, theme.spacing.page)
        ->setStretchFactor(_stack, 1);
    showMode();
    showRoles();
    // The watch reports later changes of the catalogue; the direct call after it draws the state
    // the provider has right now.
    _catalogWatch = state::watch(scope, companyPermissionCatalogProvider(_arguments.companyId),
        this, [this](const auto &) { renderCatalog(); });
    renderCatalog();
}

QString MemberFormScreen::teamPath() const
{
    return locationOf(routeids::companyTeam);
}

// The order of the segments is fixed by their use: index 0 is the invitation and 1 the new
// account, both in the handler here and in showMode(). The note gets an empty layout that
// showMode() fills.
QWidget *MemberFormScreen::buildModeCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _modeButtons = new ui::SegmentedButton;
    _modeButtons->setObjectName(u"memberFormMode"_s);
    _modeButtons->addSegment(texts::inviteByEmail(l10n), u"email"_s);
    _modeButtons->addSegment(texts::createNewUser(l10n), u"person_add"_s);
    connect(_modeButtons, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) {
            // An empty selection keeps the mode as it was; without this return it would count as
            // creating a user.
            if (selected.isEmpty())
                return;
            _mode = selected.contains(0) ? MemberAddMode::Invite : MemberAddMode::CreateUser;
            showMode();
        });
    _modeNote = new QWidget;
    ui::column(_modeNote, 0, {}, QMargins());
    return formCard({ _modeButtons, _modeNote });
}

// _pictureSlot is kept apart from the camera button so that the picture alone can be drawn anew
// after a pick. The two stretches centre the pair.
QWidget *MemberFormScreen::buildPicture()
{
    auto *slot = new QWidget;
    _pictureSlot = new QWidget;
    ui::column(_pictureSlot, 0, {}, QMargins());
    auto *camera = new ui::IconButton(u"photo_camera"_s);
    camera->setObjectName(u"memberFormPicture"_s);
    connect(camera, &ui::IconButton::clicked, this, &MemberFormScreen::pickPicture);
    auto *layout = ui::row(slot, ui::theme().spacing.xs, { _pictureSlot, camera }, QMargins());
    layout->insertStretch(0, 1);
    layout->addStretch(1);
    showMemberPicture(_pictureSlot, _picture, _arguments.memberAvatar.value_or(QString()),
        _arguments.memberName.value_or(QString()));
    return slot;
}

// Builds the text fields for both uses of the form. They differ in order, hints and strictness: an
// edit accepts a blank name or password, which editChanges() then leaves out, while adding asks
// for both.
QWidget *MemberFormScreen::buildProfileCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool edit = editing();
    // In an edit the validator passes whatever is typed; a default-constructed one is handed over
    // when adding.
    _name = AppFormField::name(
        texts::name(l10n),
        [this, l10n] { return editing() ? QString() : texts::pleaseEnterName(l10n); },
        edit ? AppFormField::Validator([](const QString &) { return QString(); })
             : AppFormField::Validator());
    _name->setObjectName(u"memberFormName"_s);
    _name->setHint(texts::name(l10n));
    _name->setHelperText(texts::teamMemberNameHelper(l10n));
    _name->setText(_arguments.memberName.value_or(QString()));
    // The check itself lives in memberform::checkEmail(); this only maps its result to a text, an
    // empty text meaning that the field is valid.
    _email = AppFormField::email([l10n](const QString &text) {
        switch (memberform::checkEmail(text)) {
        case EmailCheck::Empty:
            return texts::pleaseEnterEmail(l10n);
        case EmailCheck::Malformed:
            return texts::pleaseEnterValidEmail(l10n);
        case EmailCheck::Valid:
            break;
        }
        return QString();
    });
    _email->setObjectName(u"memberFormEmail"_s);
    _email->setLabel(texts::memberEmailHeader(l10n));
    if (edit) {
        _email->setText(_arguments.memberEmail.value_or(QString()));
        _email->setHint(texts::memberEmailHeader(l10n));
        _email->setHelperText(texts::memberEmailHelper(l10n));
        _email->setHelperMaxLines(3);
    } else {
        _email->setHint(texts::enterTeamMemberEmail(l10n));
    }
    _password = AppFormField::password(texts::password(l10n), [this, l10n](const QString &text) {
        switch (memberform::checkPassword(text, editing())) {
        case PasswordCheck::Empty:
            return texts::pleaseEnterPassword(l10n);
        case PasswordCheck::TooShort:
            return texts::passwordMinLength8(l10n);
        case PasswordCheck::Valid:
            break;
        }
        return QString();
    });
    _password->setObjectName(u"memberFormPassword"_s);
    _password->setHint(edit ? texts::newPassword(l10n) : texts::password(l10n));
    _password->setHelperText(
        edit ? texts::teamMemberPasswordEditHelper(l10n) : texts::teamMemberPasswordHelper(l10n));
    _phoneField = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .caption = texts::teamMemberPhoneHelper(l10n),
            .initialValue = _phone,
            .prefixIcon = u"phone"_s });
    _phoneField->setObjectName(u"memberFormPhone"_s);
    // typed() takes the number from _phone, not from the field. As _phone starts with the member's
    // number, an untouched field sends that number back.
    connect(_phoneField, &PhoneInputField::changed, this,
        [this](const QString &number) { _phone = number; });
    QList<QWidget *> fields { new DividerSectionHeader(texts::basicInfo(l10n)) };
    if (edit)
        fields << buildPicture() << _email << _name << _phoneField << _password;
    else
        fields << _name << _email << _password << _phoneField;
    QWidget *card = formCard(fields);
    // Visibility is set only after formCard() has given the field a parent, since showing a widget
    // without one opens it as a window. A member without an e-mail has the field hidden, and
    // validate() then skips it.
    if (edit)
        _email->setVisible(_arguments.memberEmail.has_value());
    return card;
}

// Edits one rule in place through the pointer, which must stay valid as long as the control does;
// the callers pass members of _values. Segment 0 stands for none (inherit), 1 for true and 2 for
// false.
QWidget *MemberFormScreen::clockRule(
    const QString &title, const QString &name, std::optional<bool> *rule)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *choice = new ui::SegmentedButton;
    choice->setObjectName(name);
    choice->setShowsSelectedIcon(false);
    choice->addSegment(texts::clockPhotoInherit(l10n));
    choice->addSegment(texts::clockPhotoRequired(l10n));
    choice->addSegment(texts::clockPhotoNotRequired(l10n));
    // A rule that is set to false selects segment 2. The selection is made before the handler is
    // connected, so showing the opening value does not write to the rule.
    choice->setSelected({ !rule->has_value() ? 0 : (**rule ? 1 : 2) });
    // Choosing segment 2 gives contains(1) == false and so stores false. An empty selection
    // matches neither branch and leaves the rule alone.
    connect(choice, &ui::SegmentedButton::selectionChanged, this, [rule](const QSet<int> &chosen) {
        if (chosen.contains(0))
            *rule = std::nullopt;
        else if (!chosen.isEmpty())
            *rule = chosen.contains(1);
    });
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.xs,
        { styledLabel(title, ui::theme().text.titleSmall), choice }, QMargins());
    return box;
}

QWidget *MemberFormScreen::buildAssignmentCard()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<QWidget *> parts { new DividerSectionHeader(texts::workAssignment(l10n)) };
    // The callback stores the choice and then hands it back to the selector, so that the chips
    // show what the form will send. It reads _facilities when it is called, by which time the
    // pointer is set.
    _facilities = new FacilitySelector(
        _scope,
        [this](QStringList chosen) {
            _values.facilityIds = std::move(chosen);
            _facilities->setChosen(_values.facilityIds);
        },
        this);
    _facilities->setChosen(_values.facilityIds);
    _department = new DepartmentSelector(
        _scope, [this](std::optional<QString> chosen) { _values.departmentId = std::move(chosen); },
        this);
    _department->setChosen(_values.departmentId);
    parts << _facilities << _department;
    // The switch appears only for a member who came with the restriction on and is not the owner.
    // In other cases _values.timeClockOnly keeps its opening value, as nothing else in the form
    // changes it.
    if (_arguments.memberRole != u"owner"_s && _arguments.memberTimeClockOnly == u"true"_s) {
        auto *clockOnly = new ui::Switch(texts::timeClockOnlyMember(l10n));
        clockOnly->setObjectName(u"memberFormTimeClockOnly"_s);
        clockOnly->setChecked(_values.timeClockOnly);
        connect(clockOnly, &QAbstractButton::toggled, this,
            [this](bool on) { _values.timeClockOnly = on; });
        auto *helper = new QLabel(texts::timeClockOnlyMemberHelper(l10n));
        helper->setWordWrap(true);
        keepMutedText(helper);
        parts << clockOnly << helper;
    }
    // The reviewer belongs to an existing member, whose id the selector receives; adding a member
    // leaves _reviewer uncreated.
    if (editing()) {
        _reviewer = new ClockReviewerSelector(
            _scope, _arguments.companyId, _arguments.memberId.value_or(QString()),
            [this](std::optional<QString> chosen) { _values.clockReviewerId = std::move(chosen); },
            this);
        _reviewer->setChosen(_values.clockReviewerId);
        parts << _reviewer;
    }
    // Both rules sit in one widget so that showMode() can hide them together for an invitation.
    _clockRules = new QWidget;
    ui::column(_clockRules, ui::theme().spacing.md,
        { clockRule(texts::requirePhotoOnClock(l10n), u"memberFormClockPhoto"_s,
              &_values.requireClockPhoto),
            clockRule(texts::requireJustificationOnClock(l10n), u"memberFormClockJustification"_s,
                &_values.requireClockJustification) },
        QMargins());
    parts << _clockRules;
    return formCard(parts);
}

// Prepares the editor but leaves the section empty: showRoles() puts in the header and then the
// editor. It also sets _offer, which showRoles() reads, so it has to run before the first
// showRoles().
QWidget *MemberFormScreen::buildPermissionSection()
{
    _permissionsSection = new QWidget;
    _permissionsSection->setObjectName(u"memberFormPermissions"_s);
    ui::column(_permissionsSection, ui::theme().spacing.md, {}, QMargins());
    _editor = new PermissionEditor({}, this);
    _editor->setPermissions(_values.permissions);
    const AuthCompany giver = signedInMember(_scope);
    _offer = memberform::offerFor(giver, editing());
    // The signed-in member and the offer are captured by value, so the switches offered follow the
    // rights held when the form was opened.
    _editor->setOffered([giver, offered = _offer.permissions](const QString &key) {
        return offered && memberform::mayGivePermission(giver, key);
    });
    // The section is only hidden. The editor still exists and holds the member's map, which save()
    // reads from it in this case too.
    if (!_offer.permissions)
        _permissionsSection->hide();
    connect(_editor, &PermissionEditor::permissionsChanged, this,
        [this] { _values.permissions = _editor->permissions(); });
    return _permissionsSection;
}

// Pinning the content to the viewport's width makes long texts wrap, as the horizontal scroll bar
// is switched off and could not reveal what sticks out.
void MemberFormScreen::arrange(int width)
{
    // The form follows the page's width; a narrow page wraps its texts, it never scrolls sideways.
    _scroll->widget()->setFixedWidth(width);
    _details->setDirection(
        width >= kTwoColumnWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Brings the fields, the note and the save button in line with _mode. An edit counts as not
// inviting, whatever _mode holds. Hidden fields keep their text, so switching to the invitation
// and back loses nothing.
void MemberFormScreen::showMode()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool invite = !editing() && _mode == MemberAddMode::Invite;
    if (_modeButtons) {
        _modeButtons->setSelected({ invite ? 0 : 1 });
        QLayout *note = _modeNote->layout();
        // takeAt() hands over the layout item but does not delete the widget in it, so both are
        // deleted here; otherwise the old banners would pile up.
        while (QLayoutItem *item = note->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        note->addWidget(new InfoBanner({ .message = invite ? texts::inviteByEmailDescription(l10n)
                                                           : texts::createNewUserDescription(l10n),
            .type = InfoBannerType::neutral }));
    }
    _name->setVisible(!invite);
    _password->setVisible(!invite);
    _phoneField->setVisible(!invite);
    _clockRules->setVisible(!invite);
    // An edit keeps the helper text set by buildProfileCard().
    if (!editing())
        _email->setHelperText(
            invite ? texts::teamMemberEmailInviteHelper(l10n) : texts::teamMemberEmailHelper(l10n));
    if (editing())
        _saveBar->button()->setText(texts::saveChanges(l10n));
    else if (invite)
        _saveBar->button()->setText(texts::invite(l10n));
    else
        _saveBar->button()->setText(texts::createUserAccount(l10n));
    _saveBar->button()->setIconName(editing() ? u"save"_s : invite ? u"send"_s : u"person_add"_s);
}

// Acts only on a settled result. While the catalogue loads, the failure flag and the last _catalog
// stay as they are.
void MemberFormScreen::renderCatalog()
{
    const auto catalog = _scope.read(companyPermissionCatalogProvider(_arguments.companyId));
    // A failed reload sets the flag but does not drop a catalogue loaded earlier, so its roles can
    // still be shown.
    if (catalog.hasError() && !catalog.isLoading()) {
        _catalogFailed = true;
    } else if (catalog.hasValue() && !catalog.isLoading()) {
        _catalogFailed = false;
        // A reloaded catalogue leaves the switches the user changed alone.
        _values.permissions = _editor->permissions();
        _catalog = catalog.value();
        _editor->setCatalog(_catalog);
    }
    showRoles();
}

// Redraws what depends on the role, the catalogue and the signed-in member's rights. It reads
// _values and _catalog, so callers set those first. It can run any number of times: the header is
// replaced and the editor is added once.
void MemberFormScreen::showRoles()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool owner = _values.role == TeamRole::Owner;
    const AuthCompany giver = signedInMember(_scope);
    QList<TeamRole> roles;
    // Owner is not in this list, so the form does not offer to make someone an owner.
    for (const TeamRole role :
        { TeamRole::Admin, TeamRole::Member, TeamRole::Fabricator, TeamRole::Sales,
            TeamRole::Finance, TeamRole::FacilityManager, TeamRole::Accountant }) {
        // The member's present role stays listed even if the signed-in member could not give it.
        // Another role needs the general offer and mayGiveRole() with that role's defaults.
        if (role == _values.role
            || (_offer.roles
                && memberform::mayGiveRole(
                    giver, role, teamrole::defaultPermissionsFromCatalog(role, _catalog))))
            roles.append(role);
    }
    QList<RoleDef> customRoles;
    for (const RoleDef &custom : _catalog ? _catalog->customRoles : QList<RoleDef> {}) {
        // A custom role needs both offers, because choosing it replaces the permissions along with
        // the role. The one already held is listed regardless.
        if (custom.key == _values.customRoleKey
            || (_offer.roles && _offer.permissions
                && memberform::mayGiveRole(
                    giver, memberform::baseRoleOf(custom), custom.defaultPermissions)))
            customRoles.append(custom);
    }
    _roles->show({ .role = _values.role,
        .customRoleKey = _values.customRoleKey,
        .roles = roles,
        .customRoles = customRoles,
        .catalogFailed = _catalogFailed });
    QLayout *section = _permissionsSection->layout();
    // The old header leaves the layout at once, so the new one can take position 0 above the
    // editor, and is destroyed later by the event loop.
    if (_permissionsHeader) {
        section->removeWidget(_permissionsHeader);
        _permissionsHeader->deleteLater();
    }
    _permissionsHeader = new FormSectionHeader(texts::permissionsSection(l10n),
        owner ? texts::ownerAllPermissions(l10n) : texts::customizePermissions(l10n));
    static_cast<QVBoxLayout *>(section)->insertWidget(0, _permissionsHeader);
    if (section->indexOf(_editor) < 0)
        section->addWidget(_editor);
    // Starts from the built-in defaults and swaps in those of the custom role if the catalogue has
    // it. Before the catalogue has loaded, the built-in ones stand.
    PermissionMap defaults = teamrole::defaultPermissionsFromCatalog(_values.role, _catalog);
    for (const RoleDef &custom : _catalog ? _catalog->customRoles : QList<RoleDef> {}) {
        if (custom.key == _values.customRoleKey)
            defaults = custom.defaultPermissions;
    }
    _editor->setRoleDefaults(defaults);
    _editor->setReadOnly(owner);
    // The bar disappears only when adding with the owner role; an edit of an owner can still save
    // the other fields.
    _saveBar->setVisible(editing() || !owner);
}

// Moves the member to a built-in role. Hand-made permissions are not dropped silently: if there
// are some, the user is asked whether to reset or keep them.
void MemberFormScreen::chooseRole(TeamRole role)
{
    // The owner role can be neither given up nor taken on here.
    if (_values.role == TeamRole::Owner || role == TeamRole::Owner)
        return;
    // Choosing the same role again does nothing, except when a custom role stands on it: then the
    // choice goes on and takes the custom role away.
    if (role == _values.role && !_values.customRoleKey)
        return;
    // The comparison below needs the switches as they are now, not as they were last stored.
    _values.permissions = _editor->permissions();
    // Without a custom role, a map equal to the present role's defaults is replaced with no
    // question. With one, the map must also equal the new role's defaults: a custom role on member
    // whose map matches the member defaults still asks on a move to sales if the sales defaults
    // differ.
    if (!memberform::hasCustomPermissions(_values.permissions, _values.role, _catalog)
        && !(_values.customRoleKey
            && memberform::hasCustomPermissions(_values.permissions, role, _catalog))) {
        setRole(role, teamrole::defaultPermissionsFromCatalog(role, _catalog));
        return;
    }
    // The role chips are rebuilt while the question is open; the answer is read after it.
    runForOwner(this, [this, role]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        const QPointer<MemberFormScreen> self(this);
        const std::optional<bool> reset = co_await ConfirmationDialog::ask(this,
            texts::changeRoleTo(
                l10n, teamrole::localizedLabel(role, permissionMessageLookup(l10n))),
            texts::changeRolePermissionsWarning(l10n),
            { .confirmLabel = texts::resetToRoleDefaults(l10n),
                .cancelLabel = texts::keepCustomPermissions(l10n) });
        // The page may have been closed while the dialog was open, so the members must not be
        // touched before this test.
        if (!self)
            co_return;
        // The role changes whatever the answer is. Only a clear yes resets the permissions; a no
        // or a dismissed dialog keeps them, with the locked keys taking the new role's values.
        setRole(role,
            reset == true ? teamrole::defaultPermissionsFromCatalog(role, _catalog)
                          : memberform::keepThroughRoleChange(_values.permissions, role, _catalog));
    });
}

// Stores the new state before showRoles() reads it. The custom role is dropped, since a built-in
// role was chosen.
void MemberFormScreen::setRole(TeamRole role, PermissionMap permissions)
{
    _values.permissions = std::move(permissions);
    _values.role = role;
    _values.customRoleKey.reset();
    _editor->setPermissions(_values.permissions);
    showRoles();
}

// Takes over the base role, key and defaults of the custom role together and without a question,
// so switches changed by hand are replaced. The role is read in full before showRoles() updates
// the section that sent it.
void MemberFormScreen::chooseCustomRole(const RoleDef &role)
{
    if (_values.role == TeamRole::Owner)
        return;
    _values.role = memberform::baseRoleOf(role);
    _values.customRoleKey = role.key;
    _values.permissions = role.defaultPermissions;
    _editor->setPermissions(_values.permissions);
    showRoles();
}

void MemberFormScreen::scrollToPermissions()
{
    if (!_permissionsHeader)
        return;
    // This call only scrolls far enough to bring the header into view. The next one puts its top
    // at the top of the viewport: a header at y 1200 in the content sets the bar to 1200, or to
    // its maximum if that is less.
    _scroll->ensureWidgetVisible(_permissionsHeader, 0, 0);
    _scroll->verticalScrollBar()->setValue(
        _permissionsHeader->mapTo(_scroll->widget(), QPoint()).y());
    const QPointer<PermissionEditor> editor(_editor);
    // The search gets the focus after a delay, once the scrolling above is done. The timer is tied
    // to this form, and the guarded pointer covers the editor going first.
    QTimer::singleShot(450, this, [editor] {
        if (editor)
            editor->focusSearch();
    });
}

// A picked picture is only kept in _picture and previewed; save() uploads it. The callback can
// arrive after the page has closed, hence the guarded pointer.
void MemberFormScreen::pickPicture()
{
    const QPointer<MemberFormScreen> self(this);
    pickMemberPicture(this, _scope, [self](QByteArray bytes) {
        if (!self)
            return;
        self->_picture = std::move(bytes);
        showMemberPicture(self->_pictureSlot, self->_picture,
            self->_arguments.memberAvatar.value_or(QString()),
            self->_arguments.memberName.value_or(QString()));
    });
}

// Returns the texts untrimmed; the functions that build the payloads trim them where needed.
MemberFormTexts MemberFormScreen::typed() const
{
    return { .name = _name->text(),
        .email = _email->text(),
        .password = _password->text(),
        .phone = _phone };
}

bool MemberFormScreen::validate()
{
    const bool invite = !editing() && _mode == MemberAddMode::Invite;
    bool valid = true;
    // When adding, the e-mail is required in both modes. In an edit it is checked only if the
    // field is shown. Each validate() stands left of &&, so it runs even after an earlier failure
    // and the faulty fields are marked in one go.
    if (_email->isVisible() || !editing())
        valid = _email->validate() && valid;
    if (!invite) {
        valid = _name->validate() && valid;
        valid = _password->validate() && valid;
    }
    return valid;
}

void MemberFormScreen::setSaving(bool saving)
{
    _saving = saving;
    _saveBar->setSaving(saving);
    _stack->setCurrentIndex(saving ? 1 : 0);
}

void MemberFormScreen::submit()
{
    // While a save is running, another press does nothing, so no second request is sent.
    if (_saving || !validate())
        return;
    save();
}

namespace {

// Declined also covers a form that closed before the question was answered. It produces no
// message, which keeps the page open.
enum class SaveOutcome { Saved, Linked, Declined };

// An edit, and when the new e-mail is another account's, the question whether to invite that
// account instead; a declined question saves nothing.
QCoro::Task<SaveOutcome> saveEdit(QPointer<QWidget> owner, std::shared_ptr<TeamManager> manager,
    MemberFormArguments arguments, MemberFormValues values, MemberFormTexts typed,
    std::optional<QString> avatar, std::optional<PermissionCatalog> catalog)
{
    const QString role = memberform::wireName(values.role);
    // The clash is noted here and dealt with after the handler, because C++ does not allow
    // co_await inside a catch block. Other exceptions pass on to the caller.
    std::optional<std::pair<QString, QString>> taken;
    try {
        auto updating = manager->updateMember(arguments.companyId, *arguments.memberId, role,
            memberform::editChanges(arguments, values, typed, avatar, false, catalog));
        co_await std::move(updating);
    } catch (const EmailBelongsToExistingUserException &failure) {
        taken.emplace(
            failure.name().value_or(QString()), failure.email().value_or(typed.email.trimmed()));
    }
    if (!taken)
        co_return SaveOutcome::Saved;
    // Without the form there is nowhere to ask, so the second request is not sent.
    if (!owner)
        co_return SaveOutcome::Declined;
    const AppLocalizations l10n = pageTexts(owner);
    // The backend names the account only when it is a teammate's.
    const QString body = taken->first.isEmpty()
        ? texts::linkUnnamedAccountBody(l10n, taken->second)
        : texts::linkExistingAccountBody(l10n, taken->first, taken->second);
    auto asking = ConfirmationDialog::ask(owner, texts::linkExistingAccountTitle(l10n), body,
        { .confirmLabel = texts::linkExistingAccountConfirm(l10n),
            .type = ConfirmationDialogType::warning,
            .iconName = u"link"_s });
    const std::optional<bool> answer = co_await std::move(asking);
    if (answer != true || !owner)
        co_return SaveOutcome::Declined;
    // Sends the same changes again, this time with adoptExistingUser set; the first attempt ended
    // in the exception.
    auto linking = manager->updateMember(arguments.companyId, *arguments.memberId, role,
        memberform::editChanges(arguments, values, typed, avatar, true, catalog));
    co_await std::move(linking);
    co_return SaveOutcome::Linked;
}

} // namespace

// Copies what the request needs before it starts. The work below uses only these copies and no
// member of the form, so it does not depend on the page while it waits; the callbacks at the end
// do.
void MemberFormScreen::save()
{
    _values.permissions = _editor->permissions();
    setSaving(true);
    const auto manager = _scope.notifier(teamManagerProvider);
    const auto storage = memberPictureStorage(_scope);
    const AppLocalizations l10n = pageTexts(this);
    const MemberFormTexts typedTexts = typed();
    const MemberFormValues values = _values;
    const MemberFormArguments arguments = _arguments;
    const std::optional<QByteArray> picture = _picture;
    const std::optional<PermissionCatalog> catalog = _catalog;
    const MemberAddMode mode = _mode;
    // Shared between the work, which writes it, and the done callback, which reads it. Left empty
    // it means the user declined and nothing was saved.
    auto message = std::make_shared<std::optional<QString>>();
    const QPointer<QWidget> self(this);
    runAction(this,
        [=]() -> QCoro::Task<void> {
            // The member's id decides on an edit; the mode counts only when there is none.
            if (arguments.memberId) {
                std::optional<QString> avatar;
                // The upload comes first because the changes carry its result. If it throws, the
                // member is not updated. Without a new picture avatar stays none.
                if (picture) {
                    auto uploading = uploadMemberPicture(storage, *arguments.memberId, *picture);
                    avatar = co_await std::move(uploading);
                }
                auto saving
                    = saveEdit(self, manager, arguments, values, typedTexts, avatar, catalog);
                const SaveOutcome outcome = co_await std::move(saving);
                if (outcome == SaveOutcome::Linked)
                    *message = texts::memberAccountLinkedSuccess(l10n);
                else if (outcome == SaveOutcome::Saved)
                    *message = texts::memberUpdatedSuccess(l10n);
            } else if (mode == MemberAddMode::CreateUser) {
                auto creating = manager->createMemberWithUser(
                    arguments.companyId, memberform::newMember(values, typedTexts));
                co_await std::move(creating);
                *message = texts::memberCreatedSuccess(l10n);
            } else {
                auto inviting = manager->inviteMember(
                    arguments.companyId, memberform::invitation(values, typedTexts));
                const InvitationResult result = co_await std::move(inviting);
                *message = result.type == InvitationType::Invited
                    ? texts::teamInvitationSent(l10n, typedTexts.email.trimmed())
                    : texts::teamMemberInvitedSuccess(l10n);
            }
        },
        { .done =
                [this, message] {
                    // The form comes back before the message is looked at, so after a declined
                    // question the user finds the input still there.
                    setSaving(false);
                    if (!message->has_value())
                        return;
                    // The message is shown on the window, as this page is left right after it.
                    SnackBarHelper::showSuccess(window(), **message);
                    popOrGo(this, teamPath(), true);
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}
