/*
 * Lets a user arrange the fields of the kanban cards, with a live preview above the zones. Three
 * watched providers (fields, styles and the signed-in company) all lead to render(), which has
 * designer() build the view from their current state. User actions do not edit the widgets
 * directly: they go to the providers' notifiers, and a change in a provider comes back through
 * render(). Styling is offered only to those whom mayStyle() accepts, while order and visibility
 * have no such check here.
 */
#include "presentation/features/settings/kanban_card_designer/kanban_card_designer_screen.h"

#include "core/tasks/run_for_owner.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/projects/kanban_card_field_order.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_field_row.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_preview.h"
#include "presentation/features/settings/kanban_card_designer/kanban_field_style_editor.h"
#include "presentation/features/settings/shared/reorderable_rows.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

KanbanCardDesignerScreen::KanbanCardDesignerScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"kanbanCardDesigner"_s))
{
    setObjectName(u"kanbanCardDesignerScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *header = new QHBoxLayout;
    header->addWidget(
        new SettingsScopeTitle(texts::customizeCards, SettingsScope::personal, this), 1);
    // Kept in a member, unlike the other reset button, because render() shows or hides it by
    // permission.
    _resetStyles = new ui::Button(texts::resetStyles(l10n), ui::Button::Variant::Text);
    _resetStyles->setObjectName(u"kanbanCardResetStyles"_s);
    _resetStyles->setIconName(u"format_color_reset"_s);
    connect(_resetStyles, &ui::Button::clicked, this, [this] {
        // Captures a pointer to the scope instead of this, so the action itself does not depend on
        // the screen. The scope has to outlive the action.
        runStyleAction(
            [scope = &_scope] { return scope->notifier(kanbanCardStylesProvider)->resetAll(); });
    });
    header->addWidget(_resetStyles);
    auto *reset = new ui::Button(texts::resetToDefaults(l10n), ui::Button::Variant::Text);
    reset->setObjectName(u"kanbanCardResetFields"_s);
    reset->setIconName(u"restore"_s);
    connect(reset, &ui::Button::clicked, this, [this] {
        // The notifier is fetched at the click and copied into the action, which then needs
        // nothing from the screen.
        const auto fields = _scope.notifier(kanbanCardFieldsProvider);
        runAction(this, [fields] { return fields->resetToDefaults(); });
    });
    header->addWidget(reset);
    layout->addLayout(header);
    layout->addWidget(_body, 1);
    const auto rerender = [this](const auto &) { render(); };
    _subscriptions.push_back(state::watch(scope, kanbanCardFieldsProvider, this, rerender));
    _subscriptions.push_back(state::watch(scope, kanbanCardStylesProvider, this, rerender));
    // The company is watched as well because the permission behind mayStyle() depends on it; a
    // switch of company updates the style controls.
    _subscriptions.push_back(state::watch(scope, signedInCompanyProvider, this, rerender));
}

// False while no company is signed in. The dependencies object is created on the first call and
// shared by later ones, as render() and each field row ask again.
bool KanbanCardDesignerScreen::mayStyle() const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company && company->hasPermission(u"company.edit"_s, dependencies);
}

void KanbanCardDesignerScreen::render()
{
    _resetStyles->setVisible(mayStyle());
    const auto retry = [this] {
        // Retrying refreshes the fields only, as their state alone decides what the body shows.
        const auto notifier = _scope.notifier(kanbanCardFieldsProvider);
        runForOwner(this, [notifier] { return notifier->refresh(); });
    };
    // Every card has its zones, with no field in them at worst.
    _body->show<QList<KanbanCardFieldPref>>(_scope.read(kanbanCardFieldsProvider), retry,
        [this](const QList<KanbanCardFieldPref> &) { return designer(); });
}

// Builds the whole view from scratch, preview and zones alike, so its widgets must not be kept in
// members beyond one build.
QWidget *KanbanCardDesignerScreen::designer()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, 0);
    auto *band = new QWidget;
    const QMargins room(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    QVBoxLayout *bandColumn = ui::column(band, theme.spacing.sm, {}, room);
    QHBoxLayout *bandTitle = ui::row(nullptr, theme.spacing.sm,
        { new IconView(u"preview"_s, 20, theme.colors.primary),
            new QLabel(texts::livePreview(l10n)) });
    // The label at index 1 takes the spare width, which keeps the icon right beside it.
    bandTitle->setStretch(1, 1);
    bandColumn->addLayout(bandTitle);
    // The preview is outside the scroll area below, so it stays in view while the user scrolls
    // through the zones.
    bandColumn->addWidget(new KanbanCardPreview(_scope, this));
    column->addWidget(band);
    column->addWidget(new ui::Divider);
    auto *zones = new QWidget;
    // The zone names are keys passed on to fieldsOfZone() and reorderInZone(), and they also end
    // up in object names; only the headings are translated.
    QVBoxLayout *zoneColumn = ui::column(zones, theme.spacing.lg,
        { zoneSection(u"thumbnail"_s, texts::cardZoneThumbnail(l10n)),
            zoneSection(u"header"_s, texts::emailHeader(l10n)),
            zoneSection(u"activities"_s, texts::cardZoneActivities(l10n)),
            zoneSection(u"footer"_s, texts::cardZoneFooter(l10n)) },
        room);
    // Keeps the zones together at the top when they need less height than the scroll area has.
    zoneColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"kanbanCardDesignerZones"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(zones);
    column->addWidget(scroll, 1);
    return content;
}

QWidget *KanbanCardDesignerScreen::zoneSection(const QString &zone, const QString &heading)
{
    const QList<KanbanCardFieldPref> fields
        = fieldsOfZone(_scope.read(kanbanCardFieldsProvider).valueOr({}), zone);
    // Styles that have not loaded, or failed to, count as an empty set: the fields are still
    // listed, each marked as having no style of its own.
    const auto styles = _scope.read(kanbanCardStylesProvider).valueOr({});
    auto *section = new QWidget;
    section->setObjectName(u"kanbanCardZone_"_s + zone);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins({});
    auto *title = new QLabel(heading);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    keepTextColor(title, [] { return ui::theme().colors.primary; });
    column->addWidget(title);
    auto *rows = new ReorderableRows;
    rows->setObjectName(u"kanbanCardZoneRows_"_s + zone);
    // A single field has no other place to go within its zone, so dragging starts at two.
    const bool draggable = fields.size() >= 2;
    for (const KanbanCardFieldPref &field : fields) {
        auto *row = new KanbanCardFieldRow(
            field, draggable, styles.contains(field.key), mayStyle(), this);
        // The key is copied into the closures because field is a reference that ends with the loop
        // iteration, while the signals fire much later.
        connect(row, &KanbanCardFieldRow::visibilityToggled, this, [this, key = field.key] {
            const auto notifier = _scope.notifier(kanbanCardFieldsProvider);
            runAction(this, [notifier, key] { return notifier->toggleVisibility(key); });
        });
        connect(row, &KanbanCardFieldRow::styleRequested, this,
            [this, key = field.key] { showStyleEditor(key); });
        rows->addRow(row, row->handle());
    }
    // Both positions count within this zone's rows, not within the full field list, so the zone
    // has to go along with them.
    connect(rows, &ReorderableRows::moved, this, [this, zone](int from, int to) {
        const auto notifier = _scope.notifier(kanbanCardFieldsProvider);
        runAction(
            this, [notifier, zone, from, to] { return notifier->reorderInZone(zone, from, to); });
    });
    column->addWidget(rows);
    return section;
}

void KanbanCardDesignerScreen::showStyleEditor(const QString &key)
{
    // The editor's callback may run after this screen is gone. The guarded pointer is null by then
    // and the change is dropped instead of reaching a destroyed object.
    QPointer<KanbanCardDesignerScreen> self(this);
    auto *editor = new KanbanFieldStyleEditor(
        _scope, key,
        [self](std::function<QCoro::Task<void>()> change) {
            if (self)
                self->runStyleAction(std::move(change));
        },
        this);
    ui::BottomSheet *sheet = AppBottomSheet::build(this, editor, 0.6);
    // open() returns at once, so the sheet cannot live on the stack. It deletes itself when
    // finished, and deleteLater() waits until the handlers of that signal have returned.
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    sheet->open();
}

// The shared way for style changes, used by the reset button and by the editor. The change is
// moved in, so the caller's copy must not be used afterwards.
void KanbanCardDesignerScreen::runStyleAction(std::function<QCoro::Task<void>()> change)
{
    // The change itself has put the styles from before it back.
    runAction(this, std::move(change));
}
