/*
 * Starts coroutines that ask the user where needed, send one request and report the outcome. The
 * public methods are thin: apart from generateInvoice, which only navigates, they hand a private
 * coroutine or a lambda to a runner and return before the work is finished. The project id, scope
 * and page pointer are shared by all of them. Since the object is a child of the page and can be
 * destroyed while a coroutine is suspended, coroutines that go on to use members after a wait
 * first test a QPointer to this object. Nothing here stores project data; it is read from
 * providers when an action needs it.
 */
#include "presentation/features/projects/project_page/project_page_actions.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/pdf_print_helper.h"
#include "data/models/projects/stage_update_result.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/projects/stage_move/action_results_dialog.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/projects/project_page/add_note_dialog.h"
#include "presentation/features/projects/project_page/link_client_dialog.h"
#include "presentation/features/projects/project_page/project_invoice_order.h"
#include "presentation/features/projects/project_page/project_text_dialog.h"

#include "router/router.h"
#include "state/container.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Caps what can be typed in sendCode's dialog; a code made by generateCode does not pass through
// this limit here.
constexpr int kProjectCodeMaxLength = 20;

} // namespace

// The page becomes the QObject parent, so it owns this object. The scope is held by reference and
// must outlive it. `printing` must be callable, because printHeader calls it without testing for
// an empty function.
ProjectPageActions::ProjectPageActions(
    QWidget *page, state::Scope &scope, QString projectId, std::function<void(bool)> printing)
    : QObject(page)
    , _page(page)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _printing(std::move(printing))
{ }

void ProjectPageActions::deleteProject()
{
    runForOwner(this, [this] { return removeProject(); });
}

// Works in two stages: the question runs under this object, then the deletion is started as a
// separate action under the page.
QCoro::Task<> ProjectPageActions::removeProject()
{
    const QPointer<ProjectPageActions> self(this);
    const AppLocalizations l10n = pageTexts(_page);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(_page, texts::deleteProject(l10n),
            texts::confirmDeleteProject(l10n), ConfirmationDialog::softDeleteOptions(_page));
    // The answer can be absent as well as false; comparing with true stops on both.
    if (confirmed != true || !self || !_page)
        co_return;
    QPointer<QWidget> page = _page;
    // The notifier and id are copied so that the deletion does not read this object's members
    // while it runs.
    const auto notifier = _scope.notifier(projectsProvider);
    const QString id = _projectId;
    runAction(page, [notifier, id]() -> QCoro::Task<void> { co_await notifier->deleteProject(id); },
        { .done = [page, l10n] {
            // The window is fetched before leaving, because navigation can take the page away and
            // the message needs a widget that is still there.
            QWidget *window = page->window();
            popOrGo(page, locationOf(routeids::projects));
            SnackBarHelper::showSuccess(window, texts::projectDeleted(l10n));
        } });
}

void ProjectPageActions::addNote()
{
    runAction(_page, [this] { return sendNote(); });
}

// A dialog closed without a note yields no value, and nothing is sent. This method shows no
// success message of its own.
QCoro::Task<> ProjectPageActions::sendNote()
{
    QPointer<ProjectPageActions> self(this);
    auto asking = askProjectNote(_page);
    const std::optional<QString> note = co_await std::move(asking);
    if (!self || !note)
        co_return;
    // The project's timeline follows the note's change notice.
    auto adding = addProjectNote(_scope, _projectId, *note);
    co_await std::move(adding);
}

void ProjectPageActions::moveToStage(
    KanbanStageRef stage, std::optional<QString> stageName, std::optional<StageMoveOptions> options)
{
    runAction(
        _page, [this, stage, stageName, options] { return sendStage(stage, stageName, options); });
}

// The parameters are taken by value on purpose: a coroutine keeps value parameters in its frame,
// while references could dangle once the caller has returned.
QCoro::Task<> ProjectPageActions::sendStage(
    KanbanStageRef stage, std::optional<QString> stageName, std::optional<StageMoveOptions> options)
{
    QPointer<ProjectPageActions> self(this);
    // Copied before `stage` is moved into the request below, since it is the fallback for the
    // message: with no stage name and the slug "design", the user reads "design".
    const QString slug = stage.slug;
    const auto notifier = _scope.notifier(projectsProvider);
    auto moving = notifier->updateProjectStage({ .projectId = _projectId,
        .stage = std::move(stage),
        .options = options.value_or(StageMoveOptions {}) });
    const StageUpdateResult result = co_await std::move(moving);
    // The order of the tests matters: _page is a member, so it may only be read once `self` has
    // shown that this object still exists.
    if (!self || !_page)
        co_return;
    // Action results replace the plain success message, so the user sees one or the other.
    if (result.hasResults())
        ActionResultsDialog::show(_page, result.actionResults);
    else
        SnackBarHelper::showSuccess(
            _page, texts::projectMovedTo(pageTexts(_page), stageName.value_or(slug)));
}

// Sends no request: it opens the invoice page with the ids in the query, such as clientId=c1,
// projectId=p1 and orderId=o1. Without a router or a loaded project bundle it does nothing.
void ProjectPageActions::generateInvoice()
{
    router::Router *router = routerOf(_page);
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    if (!router || !bundle.hasValue())
        return;
    const auto orders = _scope.read(projectOrdersProvider(_projectId));
    QUrlQuery query;
    query.addQueryItem(u"clientId"_s, bundle.value().project.clientId);
    query.addQueryItem(u"projectId"_s, _projectId);
    // Orders that have not loaded count as an empty list and do not block the action; orderId is
    // added only when an order is chosen.
    if (const auto order = orderToInvoice(orders.valueOr({})))
        query.addQueryItem(u"orderId"_s, *order);
    QUrl location(locationOf(routeids::invoiceCreate));
    location.setQuery(query);
    pushPage(*router, location.toString());
}

void ProjectPageActions::printJobHeader()
{
    // An exception leaves printHeader before its own closing call, so the failure handler has to
    // report the end; otherwise the listener would stay at true.
    runAction(_page, [this] { return printHeader(); },
        { .failed = [this](const std::exception_ptr &) { _printing(false); } });
}

QCoro::Task<> ProjectPageActions::printHeader()
{
    QPointer<ProjectPageActions> self(this);
    _printing(true);
    auto fetching = loadJobHeaderPdf(_scope, _projectId);
    const QByteArray pdf = co_await std::move(fetching);
    if (!self)
        co_return;
    // Reported before the PDF is handed to the printer helper, so the true state covers fetching
    // the document, not the printing itself.
    _printing(false);
    printPrebuiltPdf(pdf, u"job-header-"_s + _projectId + u".pdf"_s);
}

// `work` is moved on rather than called here: a lambda coroutine reads its captures from the
// closure object, and a local one would be gone when this method returns.
void ProjectPageActions::run(std::function<QCoro::Task<>()> work)
{
    runAction(_page, std::move(work));
}

void ProjectPageActions::generateCode()
{
    run([this]() -> QCoro::Task<> {
        QPointer<ProjectPageActions> self(this);
        const auto notifier = _scope.notifier(projectsProvider);
        auto generating = notifier->generateProjectCode(_projectId);
        co_await std::move(generating);
        // The page's project follows the write's change notice.
        if (!self || !_page)
            co_return;
        SnackBarHelper::showSuccess(_page, texts::projectCodeGenerated(pageTexts(_page)));
    });
}

void ProjectPageActions::editCode(std::optional<QString> current)
{
    run([this, current] { return sendCode(current); });
}

// Asks for a code, starting from the current one, and patches only that value.
QCoro::Task<> ProjectPageActions::sendCode(std::optional<QString> current)
{
    QPointer<ProjectPageActions> self(this);
    const AppLocalizations l10n = pageTexts(_page);
    auto asking = askProjectText(_page,
        { .name = u"projectCode"_s,
            .title = texts::editProjectCode(l10n),
            .label = texts::projectCode(l10n),
            .hint = texts::hintExampleProjectCode(l10n),
            .text = current.value_or(QString()),
            .maxLength = kProjectCodeMaxLength,
            .allowEmpty = false });
    const std::optional<QString> code = co_await std::move(asking);
    // An unchanged code sends nothing: "P-12" confirmed as "P-12" ends here, as does a cancelled
    // dialog. An absent current code compares as empty text.
    if (!self || !_page || !code || *code == current.value_or(QString()))
        co_return;
    const auto notifier = _scope.notifier(projectsProvider);
    auto patching = notifier->patchProjectCode(_projectId, *code);
    co_await std::move(patching);
    // The page's project follows the write's change notice.
    if (!self || !_page)
        co_return;
    SnackBarHelper::showSuccess(_page, texts::changesSavedSuccess(l10n));
}

void ProjectPageActions::changeBillTo(QString type, std::optional<QString> accountId)
{
    run([this, type, accountId] { return sendBillTo(type, accountId); });
}

// With "account" the update carries the type and the account id; with "client" a passed account id
// is ignored and the field stays unset.
QCoro::Task<> ProjectPageActions::sendBillTo(QString type, std::optional<QString> accountId)
{
    QPointer<ProjectPageActions> self(this);
    // Only the bill-to changes: the project's other values are not sent, so none is touched.
    ProjectUpdate update { .id = _projectId };
    update.fields.billToType = type;
    if (type == u"account")
        update.fields.billToAccountId = accountId;
    const auto notifier = _scope.notifier(projectsProvider);
    auto updating = notifier->updateProject(std::move(update));
    co_await std::move(updating);
    if (self && _page)
        SnackBarHelper::showSuccess(_page, texts::billToChangedChange(pageTexts(_page)));
}

void ProjectPageActions::linkClient()
{
    run([this] { return sendClientLink(); });
}

// Needs the loaded bundle for the project and its quotes; without it the action ends before any
// dialog opens.
QCoro::Task<> ProjectPageActions::sendClientLink()
{
    QPointer<ProjectPageActions> self(this);
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    if (!bundle.hasValue() || !_page)
        co_return;
    const QList<Quote> &quotes = bundle.value().quotes;
    // True as soon as one quote has left Draft: two drafts give false, a draft and a quote in
    // another status give true, and no quotes give false.
    const bool issued = std::any_of(quotes.begin(), quotes.end(),
        [](const Quote &quote) { return quote.status != QuoteStatus::Draft; });
    auto asking = askProjectClient(_page, _scope, bundle.value().project, issued);
    const std::optional<ProjectClientChoice> choice = co_await std::move(asking);
    if (!self || !_page || !choice)
        co_return;
    nlohmann::ordered_json change = nlohmann::ordered_json::object();
    // Choosing an account also writes client_id as an explicit JSON null, which is different from
    // leaving the key out of the patch. A choice without an account must carry a client, because
    // the other branch reads it directly.
    if (choice->account) {
        change["account_id"] = choice->account->id.toStdString();
        change["client_id"] = nullptr;
    } else {
        change["client_id"] = choice->client->id.toStdString();
    }
    const auto notifier = _scope.notifier(projectsProvider);
    auto patching = notifier->patchProject(_projectId, std::move(change));
    co_await std::move(patching);
    // The page's project follows the write's change notice.
    if (self && _page)
        SnackBarHelper::showSuccess(_page, texts::changesSavedSuccess(pageTexts(_page)));
}
