/*
 * Lists the workflow e-mail templates in a client tab and a team tab, and starts the actions on
 * them. A watch on the list provider calls `render`, which lets the frame show the provider's
 * state and build the tabs from the list. The tabs are built anew each time, so the chosen one is
 * remembered in the screen. Actions go to the template store, and the row actions carry the
 * template's id rather than a reference to the list.
 */
#include "presentation/features/settings/workflow_emails/workflow_email_templates_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/templates/workflow_email_template_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/settings/template_lists/template_actions.h"
#include "presentation/features/settings/template_lists/template_list_frame.h"
#include "presentation/features/settings/workflow_emails/send_custom_email_dialog.h"
#include "presentation/features/settings/workflow_emails/workflow_template_groups.h"
#include "presentation/features/settings/workflow_emails/workflow_template_tab.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/navigation/tab_bar.h"

#include <QPointer>
#include <QStackedWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

WorkflowEmailTemplatesScreen::WorkflowEmailTemplatesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"workflowEmailTemplatesPage"_s);
    _frame = new TemplateListFrame(
        { .name = u"workflowEmailTemplates"_s,
            .title = texts::workflowEmailTemplates,
            .emptyIcon = u"email"_s,
            .onNew = [this] { openForm(std::nullopt); },
            .onRefresh = [this] { _scope.invalidate(workflowEmailTemplateListProvider); },
            .onSeedDefaults = [this] { seedDefaults(); },
            .onRestoreDefaults = [this] { restoreDefaults(); } },
        this);
    ui::column(this, 0, { _frame });
    // The callback ignores the value it is given, as `render` reads the provider's current state
    // itself.
    _templates = state::watch(
        scope, workflowEmailTemplateListProvider, this, [this](const auto &) { render(); });
}

QString WorkflowEmailTemplatesScreen::formLocation(const std::optional<QString> &id)
{
    const QString form = locationOf(routeids::workflowEmailTemplateForm);
    // The id is escaped so that it stays a single parameter: "a&b" becomes "?id=a%26b", where a
    // bare "&" would start another one. The escaped form is pure ASCII, so the Latin-1 conversion
    // loses nothing. Without an id the plain location opens an empty form.
    return id ? form + u"?id="_s + QString::fromLatin1(QUrl::toPercentEncoding(*id)) : form;
}

void WorkflowEmailTemplatesScreen::render()
{
    _frame->show<WorkflowEmailTemplate>(_scope.read(workflowEmailTemplateListProvider),
        [this](const QList<WorkflowEmailTemplate> &templates) { return buildTabs(templates); });
}

QWidget *WorkflowEmailTemplatesScreen::buildTabs(const QList<WorkflowEmailTemplate> &templates)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tabBar = new ui::TabBar;
    tabBar->setObjectName(u"workflowEmailTemplatesTabs"_s);
    tabBar->addTab(texts::externalClientTemplates(l10n), u"person"_s);
    tabBar->addTab(texts::internalTeamTemplates(l10n), u"group"_s);
    auto *pages = new QStackedWidget;
    // The callbacks capture the screen, and each gets its template from the row it was triggered
    // on.
    const WorkflowTemplateActions actions {
        .onEdit = [this](const WorkflowEmailTemplate &each) { openForm(each.id); },
        .onDuplicate = [this](const WorkflowEmailTemplate &each) { duplicate(each); },
        .onDelete = [this](const WorkflowEmailTemplate &each) { remove(each); },
        .onSend = [this](const WorkflowEmailTemplate &each) { send(each); },
    };
    // A tab's rows are built when it first shows: a long list paints its first tab without
    // waiting for the other's rows.
    const auto tabAt = [l10n, templates, actions](int index) -> QWidget * {
        // The index follows the order of the `addTab` calls: 0 is the client tab, 1 the team tab.
        // The lambda keeps its own copies of the list and the actions, because the second tab may
        // be built long after this method has returned.
        const bool client = index == 0;
        return new WorkflowTemplateTab({ .name
            = client ? u"workflowEmailTemplatesClientTab"_s : u"workflowEmailTemplatesTeamTab"_s,
            .description = client ? texts::externalTemplatesDescription(l10n)
                                  : texts::internalTemplatesDescription(l10n),
            .icon = client ? u"person"_s : u"group"_s,
            .templates
            = templatesFor(templates, client ? TemplateAudience::client : TemplateAudience::team),
            .actions = actions });
    };
    const auto show = [pages, tabAt](int index) {
        // The stack needs a page at every index up to the one asked for. Opening index 1 first
        // adds two empty widgets and replaces only the second; index 0 stays empty until it is
        // visited.
        while (pages->count() <= index)
            pages->addWidget(new QWidget);
        // An empty object name marks a page as a placeholder. A built tab has to carry a name, or
        // each visit would build it again.
        if (pages->widget(index)->objectName().isEmpty()) {
            QWidget *placeholder = pages->widget(index);
            // The new tab goes in at the placeholder's index and pushes it one further, so after
            // the removal the indexes match the tab bar again.
            pages->insertWidget(index, tabAt(index));
            pages->removeWidget(placeholder);
            // `removeWidget` only takes a page out of the stack and does not delete it.
            placeholder->deleteLater();
        }
        pages->setCurrentIndex(index);
    };
    // A reload keeps the tab the user is on.
    tabBar->setCurrentIndex(_tab);
    // Called directly, because the signal is connected only afterwards and so the selection above
    // does not reach `show`.
    show(_tab);
    // With `pages` as the context, the connection ends when this set of tabs is destroyed.
    connect(tabBar, &ui::TabBar::currentChanged, pages, [this, show](int index) {
        _tab = index;
        show(index);
    });
    return new TabbedListCard(tabBar, pages);
}

void WorkflowEmailTemplatesScreen::openForm(const std::optional<QString> &id)
{
    // Without a router around the screen the request is dropped.
    if (router::Router *router = routerOf(this))
        pushPage(*router, formLocation(id));
}

void WorkflowEmailTemplatesScreen::duplicate(const WorkflowEmailTemplate &emailTemplate)
{
    const auto store = _scope.notifier(workflowEmailTemplateProvider);
    // Captures the id by value: the action may run on after a reload has replaced the list that
    // `emailTemplate` belongs to.
    templateactions::duplicate(this, [store, id = emailTemplate.id]() -> QCoro::Task<void> {
        co_await store->duplicateTemplate(id);
    });
}

void WorkflowEmailTemplatesScreen::remove(const WorkflowEmailTemplate &emailTemplate)
{
    const auto store = _scope.notifier(workflowEmailTemplateProvider);
    // The name is handed over beside the action, which itself needs only the id.
    templateactions::remove(this, emailTemplate.name,
        [store, id = emailTemplate.id] { return store->deleteTemplate(id); });
}

void WorkflowEmailTemplatesScreen::seedDefaults()
{
    const auto store = _scope.notifier(workflowEmailTemplateProvider);
    templateactions::seedDefaults(this, [store] { return store->seedDefaults(); });
}

void WorkflowEmailTemplatesScreen::restoreDefaults()
{
    const auto store = _scope.notifier(workflowEmailTemplateProvider);
    templateactions::restoreDefaults(this, [store] { return store->restoreDefaults(); });
}

void WorkflowEmailTemplatesScreen::send(const WorkflowEmailTemplate &emailTemplate)
{
    // Waiting for the dialog can outlast the screen, so its existence is checked again before any
    // member is used.
    QPointer<WorkflowEmailTemplatesScreen> self(this);
    runForOwner(this, [this, self, id = emailTemplate.id]() -> QCoro::Task<> {
        auto *dialog = new SendCustomEmailDialog(this);
        // The recipient can be dereferenced without a check here, because the dialog sets it
        // before it accepts. A cancelled dialog gives null.
        const std::optional<CustomEmailRecipient> recipient
            = co_await answerOf<std::optional<CustomEmailRecipient>>(dialog,
                whenAccepted([](const SendCustomEmailDialog &d) { return *d.recipient(); }));
        if (!recipient || !self)
            co_return;
        const auto store = _scope.notifier(workflowEmailTemplateProvider);
        // The action holds its own copies of the store, the id and the recipient, so it does not
        // rely on this coroutine's locals. The success message belongs to `done`, not to the
        // closing of the dialog.
        runAction(this,
            [store, id, recipient = *recipient] { return store->sendCustomEmail(id, recipient); },
            { .done = [this] {
                SnackBarHelper::showSuccess(this, texts::emailSentSuccessfully(pageTexts(this)));
            } });
    });
}
