/*
 * Builds the form that creates or edits a role and hands the result to the role manager. The
 * constructor lays out the title, an empty body and a hidden save bar, then watches the company's
 * permission catalogue; renderCatalog passes a loaded catalogue to buildForm, which makes the
 * fields and reveals the bar. The colour dots write to _color and the templates to the permission
 * editor, and save reads both along with the text fields. A non-null _editor marks the form as
 * built, and _template holds the template last applied. A missing role id means a new role: then
 * the template picker appears and save creates instead of updating.
 */
#include "presentation/features/team/roles/role_form_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_query.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/role_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_language.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/team/company_permission_catalog_provider.h"
#include "presentation/common/team/custom_role_manager.h"
#include "presentation/common/team/permission_editor.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// ColorDot::paintEvent uses fixed insets and check mark points that suit this size. The mark spans
// 11 to 25 across and 13 to 23 down, so its middle is at 18, half of 36.
constexpr int kColorDotSize = 36;

// One colour of the palette; the chosen one is ringed and checked.
class ColorDot : public QAbstractButton {
public:
    ColorDot(const QString &hex, bool chosen)
        : _color(roleform::colorOf(hex))
        , _chosen(chosen)
    {
        setFixedSize(kColorDotSize, kColorDotSize);
        setCursor(Qt::PointingHandCursor);
        // The button has no text, so the hex code is what a screen reader can announce.
        setAccessibleName(hex);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        // The inset of 3 leaves a 30 pixel disc and keeps the outer 3 pixels free for the ring.
        painter.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
        if (!_chosen)
            return;
        painter.setPen(QPen(ui::theme().colors.onSurface, 3));
        painter.setBrush(Qt::NoBrush);
        // A 3 pixel pen centred 1.5 pixels inside the edge covers 0 to 3, so the ring fills the
        // gap around the disc and isn't clipped.
        painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        painter.setPen(QPen(QColor::fromRgba(fixedcolors::kWhite), 2.5));
        painter.drawPolyline(QPolygonF({ QPointF(11, 18), QPointF(16, 23), QPointF(25, 13) }));
    }

private:
    QColor _color;
    // Fixed for the life of the dot: a new choice is shown by making new dots, as buildColors
    // does.
    bool _chosen;
};

// The template subtitles are this form's own texts.
QString builtInSubtitle(const AppLocalizations &l10n)
{
    switch (l10n.catalogueLanguage()) {
    case catalogue::Language::Portuguese:
        return u"Funções Padrão"_s;
    case catalogue::Language::Spanish:
        return u"Roles Predeterminados"_s;
    default:
        return u"Built-in Roles"_s;
    }
}

QString customSubtitle(const AppLocalizations &l10n)
{
    switch (l10n.catalogueLanguage()) {
    case catalogue::Language::Portuguese:
        return u"Funções Personalizadas"_s;
    case catalogue::Language::Spanish:
        return u"Roles Personalizados"_s;
    default:
        return u"Custom Roles"_s;
    }
}

// Takes the first that exists of the trimmed user name, the user's email, the member's role label
// and the general label of the role. A name of only spaces counts as missing. fillTemplates uses
// the result both as the item's text and as its sort key.
QString memberLabel(const TeamMember &member)
{
    if (member.user && !member.user->name.trimmed().isEmpty())
        return member.user->name.trimmed();
    if (member.user)
        return member.user->email;
    if (member.roleLabel)
        return *member.roleLabel;
    return teamrole::label(member.role);
}

} // namespace

// Carries the company id, so the roles page can open for the same company. The back button and a
// finished save both pass it to popOrGo.
QString RoleFormScreen::rolesLocation() const
{
    return locationOf(routeids::teamRoles) + u'?'
        + encodeQuery({ { u"companyId"_s, _arguments.companyId } });
}

const QStringList &RoleFormScreen::palette()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid. The colours are texts because _color and the saved metadata hold them that way.
    static const QStringList colors = [] {
        QStringList texts;
        for (const QRgb color : rolecolors::kPalette)
            texts.append(roleform::hexText(color));
        return texts;
    }();
    return colors;
}

// Members initialise in the order the class declares them. _arguments must stay declared before
// _initialPermissions and _color, which read it after the parameter has been moved from.
RoleFormScreen::RoleFormScreen(state::Scope &scope, RoleFormArguments arguments, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _arguments(std::move(arguments))
    , _initialPermissions(roleform::decodePermissions(_arguments.permissionsJson))
    , _color(roleform::decodeColor(_arguments.metadataJson))
    , _body(new HolderArea(u"roleForm"_s))
    , _saveBar(new SaveButtonBar([this] { save(); }, false))
{
    setObjectName(u"roleFormScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *title = styledLabel(
        _arguments.roleId ? texts::editRole(l10n) : texts::createRole(l10n), theme.text.titleLarge);
    title->setObjectName(u"roleFormTitle"_s);
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"roleFormBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this, [this] { popOrGo(this, rolesLocation()); });
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title })->addStretch(1);
    _saveBar->setObjectName(u"roleFormSave"_s);
    // There is nothing to save until buildForm has made the fields.
    _saveBar->setVisible(false);
    ui::column(this, theme.spacing.sm, { titleRow, _body, _saveBar }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Comes last so that any render it triggers finds the body and save bar in place. The value
    // handed to the callback is ignored, as renderCatalog reads the provider itself.
    _catalogWatch = state::watch(scope, companyPermissionCatalogProvider(_arguments.companyId),
        this, [this](const auto &) { renderCatalog(); });
}

void RoleFormScreen::renderCatalog()
{
    // Once the form shows, a reloaded catalogue leaves the user's entries alone.
    if (_editor)
        return;
    const auto retry
        = [this] { _scope.invalidate(companyPermissionCatalogProvider(_arguments.companyId)); };
    // buildForm sets _editor, and that makes the check at the top end every later render early.
    _body->show<PermissionCatalog>(
        _scope.read(companyPermissionCatalogProvider(_arguments.companyId)), retry,
        [this](const PermissionCatalog &catalog) { return buildForm(catalog); });
}

// Fills the fields from the arguments and returns them inside a scroll area. _catalog is stored
// first because the members watch and applyTemplate read it later.
QWidget *RoleFormScreen::buildForm(const PermissionCatalog &catalog)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _catalog = catalog;
    // An edited role keeps its decoded map as it is, even an empty one; only a new role is filled
    // from the catalogue below.
    PermissionMap permissions = _initialPermissions;
    // A new role sends every key of the catalogue, off unless switched on.
    if (!_arguments.roleId && permissions.isEmpty())
        permissions = roleform::normalizePermissions({}, catalog);
    auto *content = new QWidget;
    content->setObjectName(u"roleFormContent"_s);
    _name = AppFormField::name(
        texts::name(l10n), [l10n] { return texts::pleaseEnterName(l10n); }, {}, u"badge"_s);
    _name->setObjectName(u"roleFormName"_s);
    _name->setText(_arguments.roleLabel);
    _description = new ui::TextArea(texts::description(l10n), 2);
    _description->setObjectName(u"roleFormDescription"_s);
    _description->setText(_arguments.roleDescription);
    _colors = new QWidget;
    _colors->setObjectName(u"roleFormColors"_s);
    // The layout attaches itself to _colors, where buildColors finds it through layout(), so it
    // has to exist before that call.
    new ui::FlowLayout(_colors, theme.spacing.sm);
    QList<QWidget *> fields { _name, _description,
        styledLabel(texts::color(l10n), theme.text.titleSmall), _colors };
    buildColors();
    // For an edited role _templates stays null, so fillTemplates, chooseTemplate and applyTemplate
    // may only be reached from what this block sets up.
    if (!_arguments.roleId) {
        auto *hint = new QLabel(texts::copyPermissionsFromHelper(l10n));
        hint->setWordWrap(true);
        keepMutedText(hint);
        _templates = new AppDropdownField(l10n, texts::copyPermissionsFrom(l10n));
        _templates->setObjectName(u"roleFormTemplate"_s);
        _templates->setOnChanged(
            [this](const QVariant &value) { chooseTemplate(value.toString()); });
        fields << styledLabel(texts::copyPermissionsFrom(l10n), theme.text.titleSmall) << hint
               << _templates;
        // Offers the roles at once. The watch below fills the list again when the members change,
        // and since fillTemplates doesn't touch _editor it may run before the editor exists.
        fillTemplates(catalog);
        _membersWatch = state::watch(
            _scope, teamMembersProvider(_arguments.companyId), this, [this](const auto &) {
                if (_catalog)
                    fillTemplates(*_catalog);
            });
    }
    _editor = new PermissionEditor({ .matchKeys = true }, this);
    _editor->setCatalog(catalog);
    _editor->setPermissions(permissions);
    fields << _editor;
    ui::column(content, theme.spacing.md, fields, QMargins())->addStretch(1);
    _saveBar->setVisible(true);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// Replaces all the dots, so that the ring moves to the current _color. It needs _colors with its
// layout.
QWidget *RoleFormScreen::buildColors()
{
    QLayout *flow = _colors->layout();
    while (QLayoutItem *item = flow->takeAt(0)) {
        // takeAt only detaches the item, so the widget and the item are freed separately. The
        // widget waits for deleteLater because it may be the very dot whose click is still being
        // handled.
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    for (const QString &hex : palette()) {
        // Case is ignored, so a stored "#3b82f6" still rings "#3B82F6". A stored colour outside
        // the palette rings no dot but is kept until the user picks another.
        auto *dot = new ColorDot(hex, hex.compare(_color, Qt::CaseInsensitive) == 0);
        // Drops the "#": "#3B82F6" gives "roleFormColor_3B82F6".
        dot->setObjectName(u"roleFormColor_"_s + hex.mid(1));
        connect(dot, &QAbstractButton::clicked, this, [this, hex] {
            _color = hex;
            buildColors();
        });
        flow->addWidget(dot);
    }
    return _colors;
}

// Rebuilds the whole list: blank, built-in roles, custom roles, then members. The prefixes "role:"
// and "member:" keep a role key and a member id with the same text apart, and applyTemplate cuts
// them off again, so both methods must change together.
void RoleFormScreen::fillTemplates(const PermissionCatalog &catalog)
{
    const AppLocalizations l10n = pageTexts(this);
    QList<DropdownItem> items { { .value = QString(roleform::kBlankTemplate),
        .text = texts::startFromScratch(l10n) } };
    for (const RoleDef &role : catalog.builtInRoles) {
        items.append({ .value = u"role:"_s + role.key,
            .text = builtInRoleLabel(l10n, role),
            .subtitle = builtInSubtitle(l10n) });
    }
    for (const RoleDef &role : catalog.customRoles) {
        items.append({ .value = u"role:"_s + role.key,
            .text = role.label,
            .subtitle = customSubtitle(l10n) });
    }
    const auto members = _scope.read(teamMembersProvider(_arguments.companyId));
    // While the members are loading or after they failed, the list simply goes without them and
    // the role templates stay usable.
    if (members.hasValue() && !members.hasError()) {
        // Sorts a copy, leaving the provider's own list in its order.
        QList<TeamMember> sorted = members.value();
        std::sort(sorted.begin(), sorted.end(), [](const TeamMember &a, const TeamMember &b) {
            return memberLabel(a) < memberLabel(b);
        });
        for (const TeamMember &member : sorted) {
            items.append({ .value = u"member:"_s + member.id,
                .text = memberLabel(member),
                .subtitle = member.roleLabel.value_or(teamrole::localizedLabel(member.role, {})) });
        }
    }
    _templates->setItems(items);
    // Selects the applied template again after the items were replaced, so a members update
    // doesn't change the choice.
    _templates->setValue(_template);
}

void RoleFormScreen::chooseTemplate(const QString &value)
{
    // Choosing the applied template again must not reset permissions the user has edited since.
    if (value.isEmpty() || value == _template)
        return;
    // With every permission off there is nothing to lose, so the template is applied without
    // asking.
    if (!roleform::hasCustomizedPermissions(_editor->permissions())) {
        applyTemplate(value);
        return;
    }
    runForOwner(this, [this, value]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        // The screen can be destroyed while the dialog is open, so nothing of it may be touched
        // after the await until this pointer has been checked.
        const QPointer<RoleFormScreen> self(this);
        const std::optional<bool> replace = co_await ConfirmationDialog::ask(this,
            texts::copyPermissionsConfirmTitle(l10n), texts::copyPermissionsConfirmMessage(l10n),
            { .confirmLabel = texts::resetToRoleDefaults(l10n),
                .cancelLabel = texts::keepCustomPermissions(l10n) });
        if (!self)
            co_return;
        // Only an explicit yes replaces the permissions; an answer of no and an empty result both
        // put the field back to the template that is still applied.
        if (replace == true)
            applyTemplate(value);
        else
            _templates->setValue(_template);
    });
}

void RoleFormScreen::applyTemplate(const QString &value)
{
    // Set before the field is updated, so if the field reports the change, chooseTemplate sees an
    // equal value and stops.
    _template = value;
    _templates->setValue(value);
    if (value == roleform::kBlankTemplate) {
        _editor->setPermissions(roleform::normalizePermissions({}, _catalog));
        return;
    }
    if (value.startsWith(u"role:")) {
        // Skips the five characters of "role:", so "role:site_lead" gives "site_lead".
        const QString key = value.mid(5);
        for (const RoleDef &role : _catalog ? _catalog->allRoles() : QList<RoleDef> {}) {
            if (role.key == key) {
                _editor->setPermissions(
                    roleform::normalizePermissions(role.defaultPermissions, _catalog));
                return;
            }
        }
        // A key that no role in the catalogue has leaves the editor's permissions as they were.
        return;
    }
    // Whatever is neither blank nor a role is taken as a member: seven characters are skipped, so
    // "member:42" gives "42".
    const QString id = value.mid(7);
    const auto members = _scope.read(teamMembersProvider(_arguments.companyId));
    // Without loaded members the list is empty and the editor keeps its permissions.
    for (const TeamMember &member : members.valueOr({})) {
        if (member.id == id) {
            _editor->setPermissions(roleform::permissionsFromMember(member, _catalog));
            return;
        }
    }
}

void RoleFormScreen::save()
{
    // Stops a second click during a running save, and a call before the form exists. The null
    // check has to come before validate(), which needs the field.
    if (_saving || !_name || !_name->validate())
        return;
    _saving = true;
    _saveBar->setSaving(true);
    // Everything the request needs is copied into locals here. The coroutine below captures those
    // and not the screen, so it sends the values as they were at the click.
    const auto manager = _scope.notifier(customRoleManagerProvider);
    const QString company = _arguments.companyId;
    const std::optional<QString> roleId = _arguments.roleId;
    // An update also needs _arguments, since the stored name and label are kept when the user left
    // the name alone.
    const RoleFormInput values = roleId ? roleform::updateInput(_arguments, _name->text(),
                                     _description->text(), _editor->permissions(), _color)
                                        : roleform::createInput(_name->text(), _description->text(),
                                            _editor->permissions(), _color);
    const CustomRoleInput input { .name = values.name,
        .description = values.description,
        .permissionsMap = values.permissionsMap,
        .metadata = values.metadata };
    runAction(this,
        [manager, company, roleId, input]() -> QCoro::Task<void> {
            if (roleId) {
                auto updating = manager->updateRole(company, *roleId, input);
                co_await std::move(updating);
            } else {
                auto creating = manager->createRole(company, input);
                co_await std::move(creating);
            }
        },
        { .done = [this] { popOrGo(this, rolesLocation(), true); },
            .failed =
                [this](std::exception_ptr) {
                    // Without this reset the check at the top of save would ignore every later
                    // attempt. After a success the flag stays set, so no second save can start
                    // while the page closes.
                    _saving = false;
                    _saveBar->setSaving(false);
                } });
}
