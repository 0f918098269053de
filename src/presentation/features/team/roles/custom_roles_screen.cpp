#include "presentation/features/team/roles/custom_roles_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_query.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/team/company_permission_catalog_provider.h"
#include "presentation/common/team/custom_role_manager.h"
#include "presentation/common/team/permission_editor_rules.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/page/page_back_button.h"
#include "presentation/features/team/roles/role_form_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The role's colour, faintly filled, with its icon in the colour itself.
class RoleMark : public QWidget {
public:
    RoleMark(const QColor &color, const QString &icon)
        : _color(color)
        , _icon(icon)
    {
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = _color;
        fill.setAlphaF(0.15F);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
        ui::paintIcon(
            painter, QRectF(rect()).adjusted(10, 10, -10, -10), _icon, readableAccent(_color));
    }

private:
    QColor _color;
    QString _icon;
};

QWidget *grid(const QList<QWidget *> &cards, int columns)
{
    auto *widget = new QWidget;
    auto *layout = new QGridLayout(widget);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.sm);
    for (int index = 0; index < cards.size(); ++index)
        layout->addWidget(cards.at(index), index / columns, index % columns, Qt::AlignTop);
    for (int column = 0; column < columns; ++column)
        layout->setColumnStretch(column, 1);
    return widget;
}

QLabel *rolesHeading(const QString &text)
{
    auto *label = styledLabel(text, ui::theme().text.titleSmall);
    keepMutedText(label);
    return label;
}

} // namespace

QString CustomRolesScreen::formLocation(const QString &companyId, const RoleDef *role)
{
    QueryParameters query { { u"companyId"_s, companyId } };
    if (role) {
        nlohmann::ordered_json metadata { { "color", role->color.toStdString() } };
        query.append({ u"roleId"_s, role->id.value_or(QString()) });
        query.append({ u"roleName"_s, role->key });
        query.append({ u"roleLabel"_s, role->label });
        query.append({ u"roleDescription"_s, role->description });
        query.append({ u"rolePermissionsJson"_s,
            QString::fromStdString(role->defaultPermissions.toJson().dump()) });
        query.append({ u"roleMetadataJson"_s, QString::fromStdString(metadata.dump()) });
    }
    return locationOf(routeids::teamRoleForm) + u'?' + encodeQuery(query);
}

CustomRolesScreen::CustomRolesScreen(state::Scope &scope, QString companyId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
    , _body(new HolderArea(u"customRoles"_s))
{
    setObjectName(u"customRolesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"customRoles"_s, texts::customRoles(l10n));
    header->layout()->setContentsMargins({});
    header->setLeading(
        pageBackButton(this, u"customRolesBack"_s, locationOf(routeids::companyTeam)));
    ui::IconButton *add = header->addAction(u"add"_s, u"customRolesAdd"_s, texts::createRole(l10n));
    connect(add, &ui::IconButton::clicked, this, [this] { openForm(nullptr); });
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    _catalog = state::watch(scope, companyPermissionCatalogProvider(_companyId), this,
        [this](const auto &) { render(); });
}

void CustomRolesScreen::render()
{
    const auto retry = [this] { _scope.invalidate(companyPermissionCatalogProvider(_companyId)); };
    _body->show<PermissionCatalog>(_scope.read(companyPermissionCatalogProvider(_companyId)), retry,
        [this](const PermissionCatalog &catalog) { return buildLists(catalog); });
}

QWidget *CustomRolesScreen::buildLists(const PermissionCatalog &catalog)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const int columns = permissioneditor::columnsFor(width());
    auto *content = new QWidget;
    content->setObjectName(u"customRolesLists"_s);
    QList<QWidget *> builtIn;
    for (const RoleDef &role : catalog.builtInRoles)
        builtIn.append(roleCard(role, false));
    QList<QWidget *> custom;
    for (const RoleDef &role : catalog.customRoles)
        custom.append(roleCard(role, true));
    auto *customHeading = new QWidget;
    auto *count = new QLabel(QString::number(catalog.customRoles.size()));
    count->setObjectName(u"customRolesCount"_s);
    keepTextColor(count, [] { return ui::theme().colors.primary; });
    ui::row(customHeading, theme.spacing.sm, { rolesHeading(texts::customRoles(l10n)) })
        ->addStretch(1);
    customHeading->layout()->addWidget(count);
    QWidget *customList = nullptr;
    if (custom.isEmpty()) {
        auto *empty = new ui::Card(ui::Card::Variant::Outlined);
        empty->setObjectName(u"customRolesEmpty"_s);
        auto *icon = new QLabel;
        keepAccentIcon(icon, u"security"_s, 48, theme.colors.onSurfaceVariant);
        icon->setAlignment(Qt::AlignCenter);
        auto *title = new QLabel(texts::noCustomRolesYet(l10n));
        title->setAlignment(Qt::AlignCenter);
        auto *description = new QLabel(texts::noCustomRolesDescription(l10n));
        description->setAlignment(Qt::AlignCenter);
        description->setWordWrap(true);
        keepMutedText(description);
        for (QWidget *part : { static_cast<QWidget *>(icon), static_cast<QWidget *>(title),
                 static_cast<QWidget *>(description) })
            empty->contentLayout()->addWidget(part);
        customList = empty;
    } else {
        customList = grid(custom, columns);
    }
    ui::column(content, theme.spacing.md,
        { rolesHeading(texts::builtInRoles(l10n)), grid(builtIn, columns), customHeading,
            customList },
        QMargins())
        ->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

QWidget *CustomRolesScreen::roleCard(const RoleDef &role, bool custom)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    if (custom && role.id) {
        card->setClickable(true);
        connect(card, &ui::Card::clicked, this, [this, role] { openForm(&role); });
    }
    card->setObjectName((custom ? u"customRoleCard_"_s : u"builtInRoleCard_"_s) + role.key);
    auto *title = new QLabel(custom ? role.label : builtInRoleLabel(pageTexts(this), role));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.titleSmall));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xxs);
    texts->addWidget(title);
    if (!role.description.isEmpty()) {
        auto *description = new QLabel(role.description);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        keepMutedText(description);
        texts->addWidget(description);
    }
    auto *count = new QLabel(QString::number(role.defaultPermissions.grantedCount()));
    count->setObjectName(u"roleGrantedCount_"_s + role.key);
    auto *line = new QHBoxLayout;
    card->contentLayout()->addLayout(line);
    line->setSpacing(theme.spacing.md);
    line->addWidget(new RoleMark(roleform::colorOf(role.color), custom ? u"tune"_s : u"shield"_s),
        0, Qt::AlignTop);
    line->addLayout(texts, 1);
    line->addWidget(count, 0, Qt::AlignTop);
    // A role the catalogue lists without an id cannot be reached to change it.
    if (custom && role.id) {
        auto *menu = new ui::IconButton(u"more_vert"_s);
        menu->setObjectName(u"customRoleMenu_"_s + role.key);
        connect(menu, &ui::IconButton::clicked, this, [this, role, menu] { openMenu(role, menu); });
        line->addWidget(menu, 0, Qt::AlignTop);
    }
    if (custom && !role.id)
        card->setEnabled(false);
    return card;
}

void CustomRolesScreen::openForm(const RoleDef *role)
{
    if (role && !role->id)
        return;
    if (router::Router *router = routerOf(this))
        pushPage(*router, formLocation(_companyId, role));
}

void CustomRolesScreen::openMenu(const RoleDef &role, QWidget *anchor)
{
    const AppLocalizations l10n = pageTexts(this);
    const QPointer<CustomRolesScreen> self(this);
    ui::PopupMenu menu(window());
    menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    menu.addItem(u"content_copy"_s, texts::duplicate(l10n), u"duplicate"_s);
    menu.addSeparator();
    menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    const auto chosen = menu.choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (!chosen || !self)
        return;
    const QString action = chosen->toString();
    if (action == u"edit")
        openForm(&role);
    else if (action == u"duplicate")
        askDuplicate(role);
    else
        confirmDelete(role);
}

void CustomRolesScreen::confirmDelete(const RoleDef &role)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteRole(l10n),
        texts::deleteRoleConfirmation(l10n, role.label), ConfirmationDialog::deleteOptions(this),
        [this, id = *role.id] {
            const auto manager = _scope.notifier(customRoleManagerProvider);
            runAction(this, [manager, company = _companyId, id]() -> QCoro::Task<void> {
                auto deleting = manager->deleteRole(company, id);
                co_await std::move(deleting);
            });
        });
}

void CustomRolesScreen::askDuplicate(const RoleDef &role)
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> name = TextPromptDialog::ask(this,
        { .title = texts::duplicateRole(l10n),
            .label = texts::name(l10n),
            .initial = role.label + u" (copy)"_s,
            .confirmLabel = texts::duplicate(l10n) });
    if (!name || name->isEmpty())
        return;
    const auto manager = _scope.notifier(customRoleManagerProvider);
    runAction(this,
        [manager, company = _companyId, copyName = *name, id = *role.id]() -> QCoro::Task<void> {
            auto copying = manager->duplicateRole(company, copyName, id);
            co_await std::move(copying);
        });
}
