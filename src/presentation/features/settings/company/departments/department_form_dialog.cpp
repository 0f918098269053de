/*
 * Adds or edits a department. The constructor copies an existing department into working fields,
 * then builds the controls from them. Swatches, chips, clock rules and check rows write straight
 * back to those fields, so save() asks just the name, description and filter controls for their
 * state. The member and role lists are rebuilt when their providers report a change; ticks survive
 * because they live in _memberIds and _roleIds, not in the boxes. save() sends nothing itself: it
 * leaves a DepartmentInput in _result and accepts the dialog.
 */
#include "presentation/features/settings/company/departments/department_form_dialog.h"

#include "core/theme/hex_color.h"
#include "core/theme/theme_presets.h"
#include "core/utils/json/json_qstring.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/company_roles_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/company/departments/department_check_row.h"
#include "presentation/features/settings/company/departments/department_form_rules.h"
#include "presentation/features/settings/shared/settings_colors.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Written by the same colorToHex() as the palette texts, so the two can be compared as strings.
const QString kDefaultDepartmentColor = colorToHex(QColor::fromRgba(kDepartmentDefaultColor));

QLabel *departmentHelper(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// takeAt() hands over the layout item, and deleting an item does not delete its widget, so both
// are deleted here. The widgets go at once, which means this must not run from a signal of one of
// the rows being cleared.
void clearDepartmentRows(QVBoxLayout *rows)
{
    while (QLayoutItem *item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Adds a value at most once and keeps the order of ticking. With [3, 5], turning 5 on changes
// nothing and turning 3 off leaves [5].
template <typename T> void toggleIn(QList<T> &list, const T &value, bool on)
{
    if (on && !list.contains(value))
        list.append(value);
    else if (!on)
        list.removeAll(value);
}

} // namespace

// Converted on the first call and kept for the life of the program, so the returned reference
// stays valid.
const QStringList &DepartmentFormDialog::paletteColors()
{
    static const QStringList colors = [] {
        QStringList texts;
        for (const QRgb rgb : kDepartmentPalette)
            texts.append(colorToHex(QColor::fromRgba(rgb)));
        return texts;
    }();
    return colors;
}

// The title is chosen in the base initialiser, before `department` is moved into its field;
// afterwards only _department may be consulted. `scope` is held by reference and must outlive the
// dialog.
DepartmentFormDialog::DepartmentFormDialog(
    state::Scope &scope, std::optional<Department> department, QWidget *parent)
    : ui::Dialog(department ? texts::editDepartment(pageTexts(parent))
                            : texts::addDepartment(pageTexts(parent)),
        parent)
    , _scope(scope)
    , _department(std::move(department))
    , _name(new ui::TextField)
    , _description(new ui::TextArea(QString(), 2))
    , _color(kDefaultDepartmentColor)
    , _showInFilters(new ui::Switch)
    , _members(new QVBoxLayout)
    , _roles(new QVBoxLayout)
    , _left(new QWidget)
    , _right(new QWidget)
{
    setObjectName(u"departmentFormDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Without a company in the session _companyId stays empty. The lists are then hidden and no
    // watch is started, which matters because showMembers() and showRoles() dereference it
    // unchecked.
    const AuthState &session = scope.read(authProvider);
    if (session.user && session.user->company)
        _companyId = session.user->company->id;

    _name->setObjectName(u"departmentNameField"_s);
    _name->setLabel(texts::departmentName(l10n));
    _name->setHelperText(texts::deptNameHelper(l10n));
    _description->setObjectName(u"departmentDescriptionField"_s);
    _description->setLabel(texts::description(l10n));
    _description->setHelperText(texts::deptDescriptionHelper(l10n));
    _showInFilters->setObjectName(u"departmentFiltersSwitch"_s);
    _showInFilters->setChecked(true);
    // This has to come before the palette, chips and clock rules are built, since they take their
    // first state from these fields.
    if (_department) {
        _name->setText(_department->name);
        _description->setText(_department->description.value_or(QString()));
        _color = _department->color;
        _activityTypes = _department->activityTypes;
        // Role ids arrive as text and go through the same departmentRoleId() as in showRoles(), so
        // that both sides compare as equal numbers.
        for (const DepartmentRole &role : _department->roles)
            toggleIn(
                _roleIds, departmentRoleId(nlohmann::ordered_json(role.id.toStdString())), true);
        _requirePhoto = _department->requireClockPhoto;
        _requireJustification = _department->requireClockJustification;
        _showInFilters->setChecked(_department->showInFilters);
    }

    _palette = buildColorPalette();
    _leftItems = { _name, _description,
        section(texts::color(l10n), texts::deptColorHelper(l10n), _palette),
        section(
            texts::activityTypes(l10n), texts::deptActivityTypesHelper(l10n), buildActivityChips()),
        settingsSwitchRow(texts::showDepartmentInFilters(l10n), QString(), _showInFilters),
        buildClockRule(texts::requirePhotoOnClock(l10n), _requirePhoto, "departmentPhotoRule"),
        buildClockRule(texts::requireJustificationOnClock(l10n), _requireJustification,
            "departmentJustificationRule") };
    auto *members = new QWidget;
    members->setLayout(_members);
    auto *roles = new QWidget;
    roles->setLayout(_roles);
    _rightItems
        = { section(texts::departmentMembers(l10n), texts::deptMembersHelper(l10n), members),
              section(texts::departmentRoles(l10n), texts::deptRolesHelper(l10n), roles) };
    // Hides just the lists; their headings and helper texts stay. section() has already given both
    // widgets a parent, so showing them here opens no separate window.
    members->setVisible(_companyId.has_value());
    roles->setVisible(_companyId.has_value());

    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(ui::theme().spacing.xl);
    // A layout constructed with a widget installs itself there, which is why the code below and
    // arrange() can reach it through layout().
    new QVBoxLayout(_left);
    new QVBoxLayout(_right);
    for (QWidget *column : { _left, _right }) {
        column->layout()->setContentsMargins(0, 0, 0, 0);
        column->layout()->setSpacing(ui::theme().spacing.lg);
        columns->addWidget(column, 1, Qt::AlignTop);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    contentLayout()->addWidget(scroll);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // Save is connected to save() and given no result code, because a missing name must leave the
    // dialog open.
    auto *saveButton = addAction(texts::save(l10n), ActionRole::Primary);
    saveButton->setObjectName(u"departmentSave"_s);
    connect(saveButton, &QAbstractButton::clicked, this, &DepartmentFormDialog::save);
    // Puts the sections into the two columns, so it needs both item lists and both column layouts
    // to be in place.
    arrange();

    if (_companyId) {
        // The callbacks ignore the value they are handed and read the provider again in the show
        // methods. The returned subscriptions are kept in fields.
        _teamWatch = state::watch(
            scope, teamMembersProvider(*_companyId), this, [this](const auto &) { showMembers(); });
        _rolesWatch = state::watch(
            scope, companyRolesProvider(*_companyId), this, [this](const auto &) { showRoles(); });
    }
    if (!_department)
        _name->lineEdit()->setFocus();
}

QWidget *DepartmentFormDialog::section(const QString &title, const QString &helper, QWidget *body)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *heading = new QLabel(title);
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
    column->addWidget(heading);
    column->addWidget(departmentHelper(helper));
    column->addWidget(body);
    return holder;
}

QWidget *DepartmentFormDialog::buildColorPalette()
{
    auto *palette = new QWidget;
    auto *flow = new ui::FlowLayout(palette, 8);
    // Selection is a plain text comparison. A stored colour that matches no palette text leaves
    // the swatches unselected, yet _color keeps it and save() hands it back unchanged until a
    // swatch is clicked.
    for (const QString &hex : paletteColors()) {
        auto *swatch = new ColorSwatchTile(colorFromHex(hex), hex == _color, 32,
            ColorSwatchTile::Shape::circle, ui::theme().colors.onSurface);
        swatch->setObjectName(u"departmentColor_"_s + hex.mid(1));
        connect(swatch, &QAbstractButton::clicked, this, [this, palette, hex] {
            _color = hex;
            // The name prefix "departmentColor_" is 16 characters long, so mid(16) of
            // "departmentColor_112233" gives "112233", to compare with the chosen text without its
            // '#'. Changing the prefix means changing this number too.
            for (auto *tile : palette->findChildren<ColorSwatchTile *>())
                tile->setSelected(tile->objectName().mid(16) == hex.mid(1));
        });
        flow->addWidget(swatch);
    }
    return palette;
}

QWidget *DepartmentFormDialog::buildActivityChips()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, 8);
    const auto addChip = [&](const QString &key, const QString &label, const QString &icon) {
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Filter);
        chip->setObjectName(u"departmentType_"_s + key);
        chip->setIconName(icon);
        chip->setCheckable(true);
        // The state is set before the handler is connected, so building a chip does not write to
        // _activityTypes.
        chip->setChecked(_activityTypes.contains(key));
        connect(chip, &QAbstractButton::toggled, this,
            [this, key](bool on) { toggleIn(_activityTypes, key, on); });
        flow->addWidget(chip);
    };
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    for (const auto &[type, name] : kScheduledActivityTypeNames) {
        // Custom is no choice of its own here; the company's own types get their chips in the
        // second loop.
        if (type == ScheduledActivityType::Custom)
            continue;
        const QString key = QString::fromLatin1(name);
        const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, key);
        addChip(key, chrome.label, chrome.icon);
    }
    const auto companyTypes = _scope.read(companyActivityTypesProvider).valueOrNull();
    // While the company's types have no value this loop adds nothing. An inactive type gets no
    // chip, but its key stays in _activityTypes if the department had it, and is saved again.
    for (const CompanyActivityType &type : companyTypes.value_or(QList<CompanyActivityType>())) {
        if (type.isActive)
            addChip(type.key, type.name, type.icon());
    }
    return chips;
}

// `rule` must be a field of this dialog: the handler keeps the reference and writes through it
// long after this call has returned.
QWidget *DepartmentFormDialog::buildClockRule(
    const QString &title, std::optional<bool> &rule, const char *name)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *segments = new ui::SegmentedButton;
    segments->setObjectName(QString::fromLatin1(name));
    segments->addSegment(texts::clockPhotoInherit(l10n));
    segments->addSegment(texts::clockPhotoRequired(l10n));
    segments->addSegment(texts::clockPhotoNotRequired(l10n));
    // Three states map to three segments: no value is 0 (inherit), true is 1 (required), false is
    // 2 (not required). The handler reverses this, so segment 2 stores false and segment 0, or an
    // empty selection, clears the value.
    segments->setSelected({ !rule ? 0 : (*rule ? 1 : 2) });
    connect(
        segments, &ui::SegmentedButton::selectionChanged, this, [&rule](const QSet<int> &selected) {
            const int chosen = selected.isEmpty() ? 0 : *selected.begin();
            rule = chosen == 0 ? std::nullopt : std::optional<bool>(chosen == 1);
        });
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(title));
    column->addWidget(segments, 0, Qt::AlignLeft);
    return holder;
}

// Rebuilds the list from the provider's present state. Rows are cleared first, so the early
// returns below leave a progress bar or an empty list and no outdated rows.
void DepartmentFormDialog::showMembers()
{
    const auto value = _scope.read(teamMembersProvider(*_companyId));
    clearDepartmentRows(_members);
    // The bar is for a first load. During a reload that still has a value, the rows are drawn from
    // that value.
    if (value.isLoading() && !value.valueOrNull()) {
        _members->addWidget(new ui::LinearProgress);
        return;
    }
    if (!value.valueOrNull())
        return;
    // Inactive members and those without a user are dropped, which is what allows member.user to
    // be dereferenced below.
    QList<TeamMember> kept;
    for (const TeamMember &member : *value.valueOrNull()) {
        if (member.isActive && member.user)
            kept.append(member);
    }
    // Once per dialog: the members the team list places in the edited department.
    if (_department && !_membersFilled) {
        for (const TeamMember &member : kept) {
            if (member.departmentId == _department->id)
                toggleIn(_memberIds, member.userId, true);
        }
        // Set after the first list that has a value, even if nobody matched. Otherwise a later
        // refresh would tick again a member the user had just cleared.
        _membersFilled = true;
    }
    if (kept.isEmpty()) {
        _members->addWidget(departmentHelper(texts::noTeamMembersAvailable(pageTexts(this))));
        return;
    }
    for (const TeamMember &member : kept) {
        auto *box = new ui::Checkbox;
        box->setObjectName(u"departmentMember_"_s + member.userId);
        // The tick comes from _memberIds, so a rebuild restores the user's choices. Connecting
        // afterwards keeps this call from firing the handler.
        box->setChecked(_memberIds.contains(member.userId));
        connect(box, &QAbstractButton::toggled, this,
            [this, id = member.userId](bool on) { toggleIn(_memberIds, id, on); });
        // The "?" stands in for an empty name in the avatar only; the row title is left as it is.
        const QString name = member.user->name.isEmpty() ? u"?"_s : member.user->name;
        _members->addWidget(new DepartmentCheckRow(box, member.user->name, member.user->email,
            UserAvatar::xs(member.user->avatar.value_or(QString()), name)));
    }
}

// Works like showMembers(), but needs no first fill: the constructor has already taken the
// department's role ids.
void DepartmentFormDialog::showRoles()
{
    const auto value = _scope.read(companyRolesProvider(*_companyId));
    clearDepartmentRows(_roles);
    if (value.isLoading() && !value.valueOrNull()) {
        _roles->addWidget(new ui::LinearProgress);
        return;
    }
    if (!value.valueOrNull())
        return;
    const AppLocalizations l10n = pageTexts(this);
    int shown = 0;
    for (const nlohmann::ordered_json &role : *value.valueOrNull()) {
        // A role with no "is_active" entry counts as active. A skipped role keeps its id in
        // _roleIds if the department had it.
        if (role.value("is_active", true) != true)
            continue;
        const int id = departmentRoleId(role.value("id", nlohmann::ordered_json()));
        const DepartmentRoleText text = departmentRoleText(l10n, role);
        auto *box = new ui::Checkbox;
        box->setObjectName(u"departmentRole_"_s + QString::number(id));
        box->setChecked(_roleIds.contains(id));
        connect(box, &QAbstractButton::toggled, this,
            [this, id](bool on) { toggleIn(_roleIds, id, on); });
        _roles->addWidget(new DepartmentCheckRow(box, text.title, text.subtitle,
            DepartmentCheckRow::roleBadge(role.value("is_custom", false) == true)));
        ++shown;
    }
    // Counts the rows shown and not the roles received, so a list made up entirely of inactive
    // roles also gets the message.
    if (shown == 0)
        _roles->addWidget(departmentHelper(texts::noRolesAvailable(l10n)));
}

// Two columns from 600 pixels; one below, with the member and role lists last.
void DepartmentFormDialog::arrange()
{
    // The window's width is measured, not the dialog's own; without a parent the width passed on
    // is 0.
    const bool two
        = departmentFormFrame(parentWidget() ? parentWidget()->window()->width() : 0).twoColumns;
    // Adding a widget that already sits in a layout moves it, so running this again is harmless,
    // and adding in list order keeps the sections in order.
    for (QWidget *item : _leftItems)
        _left->layout()->addWidget(item);
    for (QWidget *item : _rightItems)
        (two ? _right : _left)->layout()->addWidget(item);
    // In one column the right side is empty, and hiding it lets the left column take the full
    // width.
    _right->setVisible(two);
}

// Centres the surface and leaves at least 8 pixels free on each side. For an overlay 1000 high,
// 800 + 120 gives 920, with 40 above and below. At 600 high the sum is 600, so the limit of 584
// applies and 8 remain. Longer content scrolls inside.
QRect DepartmentFormDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width
        = std::min(departmentFormFrame(overlay.width()).contentWidth + 48, overlay.width() - 16);
    const int height = int(overlay.height() * 0.8) + 120;
    const int shown = std::min(height, overlay.height() - 16);
    return { (overlay.width() - width) / 2, (overlay.height() - shown) / 2, width, shown };
}

void DepartmentFormDialog::save()
{
    // Trimming comes first, so a name of nothing but spaces is refused like an empty one.
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        _name->setErrorText(texts::fieldRequired(pageTexts(this)));
        return;
    }
    // Removes the message that an earlier refused attempt may have left.
    _name->setErrorText(QString());
    DepartmentInput values;
    values.name = name;
    const QString description = _description->text().trimmed();
    // An empty description is not copied, which leaves the input's description unset and not an
    // empty text.
    if (!description.isEmpty())
        values.description = description;
    values.color = _color;
    values.activityTypes = _activityTypes;
    values.memberIds = _memberIds;
    QStringList roles;
    // The input takes role ids as text, so 7 becomes "7". as_const keeps the loop from detaching
    // the shared list.
    for (const int id : std::as_const(_roleIds))
        roles.append(QString::number(id));
    values.roleIds = roles;
    values.requireClockPhoto = _requirePhoto;
    values.requireClockJustification = _requireJustification;
    values.showInFilters = _showInFilters->isChecked();
    // Stored before accept(), so that code reacting to the close finds the result in place. After
    // a cancel this line has not run.
    _result = values;
    accept();
}
