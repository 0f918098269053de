/*
 * Lists the company's quote print templates and starts the actions on them. The watched provider
 * leads to render(), which hands the current value to the body area; a loaded list goes through
 * buildList() into one tile per template. The tiles only emit signals, and the lambdas connected
 * here turn them into navigation, a manager call or a confirmation. Writes go through the manager,
 * and nothing here edits the shown list itself. Sheets and dialogs can outlast the page, so the
 * code after them checks that it still exists.
 */
#include "presentation/features/settings/document_templates/document_template_list_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/company/document_templates_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/document_templates/document_template_copy.h"
#include "presentation/features/settings/document_templates/document_template_manager.h"
#include "presentation/features/settings/document_templates/document_template_tile.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Room under the last row, so that the floating button covers none of it.
constexpr int kRoomForButton = 80;

const auto quoteTemplates = documentTemplatesProvider(DocumentTemplateType::Quote);

} // namespace

DocumentTemplateListScreen::DocumentTemplateListScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"documentTemplates"_s))
{
    setObjectName(u"documentTemplatesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"documentTemplates"_s,
        new SettingsScopeTitle(texts::documentTemplates, SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    _body->setEmpty({ .icon = u"description"_s,
        .title = texts::documentTemplates(l10n),
        .message = texts::documentTemplateEmptyState(l10n),
        .actionLabel = texts::newDocumentTemplate(l10n),
        .onAction = [this] { pickStarter(); } });
    _add = new FloatingPageButton(*this, u"add"_s, QString(), u"documentTemplatesAdd"_s);
    _add->button()->setToolTip(texts::newDocumentTemplate(l10n));
    connect(_add->button(), &ui::FloatingActionButton::clicked, this, [this] { pickStarter(); });
    _templates = state::watch(scope, quoteTemplates, this, [this](const auto &) { render(); });
    // The callback does nothing because no widget here shows the look; pickStarter() reads the
    // current value when it opens the sheet.
    _look = state::watch(scope, quotePdfSettingsProvider, this, [](const auto &) {});
}

void DocumentTemplateListScreen::render()
{
    // Invalidating the provider makes it load again, and the watch set up in the constructor
    // brings the outcome back to render().
    const auto retry = [this] { _scope.invalidate(quoteTemplates); };
    _body->show<QList<DocumentTemplate>>(
        _scope.read(quoteTemplates), retry,
        [](const QList<DocumentTemplate> &templates) { return templates.isEmpty(); },
        [this](const QList<DocumentTemplate> &templates) { return buildList(templates); });
    // Must follow show(), which decides what shown() reports. The empty state has its own button
    // for the same action, so the floating one is hidden there and visible otherwise.
    _add->button()->setVisible(_body->shown() != HolderArea::Shown::empty);
    _add->place();
}

QWidget *DocumentTemplateListScreen::buildList(const QList<DocumentTemplate> &templates)
{
    auto *card = new ui::Card;
    card->setObjectName(u"documentTemplatesList"_s);
    card->contentLayout()->setSpacing(0);
    for (const DocumentTemplate &each : templates) {
        // Puts dividers between rows only: three templates give tile, divider, tile, divider,
        // tile, with no line at the top of the card.
        if (card->contentLayout()->count() > 0)
            card->contentLayout()->addWidget(new ui::Divider);
        auto *tile = new DocumentTemplateTile(each, this);
        // Each handler holds its own copy of the template, because the loop's reference and the
        // list behind it may be gone when the user clicks.
        connect(
            tile, &DocumentTemplateTile::editRequested, this, [this, each] { openEditor(each); });
        connect(tile, &DocumentTemplateTile::duplicateRequested, this,
            [this, each] { duplicate(each); });
        connect(tile, &DocumentTemplateTile::setDefaultRequested, this,
            [this, each] { setAsDefault(each); });
        connect(tile, &DocumentTemplateTile::deleteRequested, this,
            [this, each] { confirmDelete(each); });
        card->contentLayout()->addWidget(tile);
    }
    auto *page = new QWidget;
    auto *column = ui::column(page, 0, { card });
    column->addSpacing(kRoomForButton);
    // The page grows to the viewport's height, and the stretch takes the spare room, so that a
    // short list stays at the top and the card is not pulled tall.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

void DocumentTemplateListScreen::pickStarter()
{
    // The page may be destroyed before the sheet returns its answer; the guard then reads as null,
    // and openEditor() is not called on a dead object.
    QPointer<DocumentTemplateListScreen> self(this);
    // While the look has no value, the starters get a default-constructed one, so the sheet can
    // open without waiting for it.
    const std::optional<DocumentTemplate> starter = showDocumentStarterSheet(
        this, DocumentTemplateType::Quote, _scope.read(quotePdfSettingsProvider).valueOr({}));
    if (starter && self)
        openEditor(*starter);
}

// The customizer edits the template given and stores it on its first save: a starter is stored
// only then.
void DocumentTemplateListScreen::openEditor(const DocumentTemplate &documentTemplate)
{
    // Without a router nothing is opened. The template travels by value inside the QVariant, so
    // the editor does not depend on this page's list.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::documentTemplateEditor),
            QVariant::fromValue(documentTemplate));
}

void DocumentTemplateListScreen::duplicate(const DocumentTemplate &documentTemplate)
{
    const auto manager = _scope.notifier(documentTemplateManagerProvider);
    const DocumentTemplate copy
        = duplicateOfTemplate(documentTemplate, texts::copy(pageTexts(this)));
    // The action captures the manager and the copy but not the page, so the write needs nothing
    // the page owns; only the done step uses the page.
    runAction(this, [manager, copy] { return manager->duplicate(copy); }, { .done = [this] {
        SnackBarHelper::showSuccess(this, texts::templateDuplicated(pageTexts(this)));
    } });
}

void DocumentTemplateListScreen::setAsDefault(const DocumentTemplate &documentTemplate)
{
    const auto manager = _scope.notifier(documentTemplateManagerProvider);
    runAction(this, [manager, id = documentTemplate.id] { return manager->makeDefault(id); },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::savedSuccessfully(pageTexts(this)));
        } });
}

void DocumentTemplateListScreen::confirmDelete(const DocumentTemplate &documentTemplate)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.type = ConfirmationDialogType::warning;
    options.iconName = u"delete"_s;
    options.confirmLabel = texts::moveToTrash(l10n);
    options.details = texts::canRestoreLater(l10n);
    const QString message = texts::areYouSure(l10n) + u" \""_s + documentTemplate.name + u"\"?"_s;
    QPointer<DocumentTemplateListScreen> self(this);
    // The id and the texts are copied in, since the template reference may not outlive this call.
    // After the wait, `self` tells whether `this` may still be used.
    runForOwner(
        this, [this, self, id = documentTemplate.id, message, options, l10n]() -> QCoro::Task<> {
            const std::optional<bool> answer
                = co_await ConfirmationDialog::ask(this, texts::delete_(l10n), message, options);
            // An empty answer also differs from true, so closing the dialog without choosing
            // counts as no. `self` is tested first because everything below uses the page.
            if (!self || answer != true)
                co_return;
            const auto manager = _scope.notifier(documentTemplateManagerProvider);
            runAction(this, [manager, id] { return manager->remove(id); }, { .done = [this] {
                SnackBarHelper::showSuccess(this, texts::templateDeleted(pageTexts(this)));
            } });
        });
}
