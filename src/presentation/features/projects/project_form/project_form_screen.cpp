/*
 * Runs the form that creates or edits a project: it lays out the cards, keeps the entered values
 * in _state, and turns a save into notifier calls, file uploads and navigation. Choices and loaded
 * data go into _state first, and redraw() or a single render method then brings the widgets into
 * line with it. A save passes from submit(), which looks for obstacles, to the coroutine save(). A
 * newly made project is kept in _created, which feeds the next-steps sheet and tells submit() not
 * to create it twice. Several coroutines hold a QPointer to the form, because it may be closed
 * before they resume.
 */
#include "presentation/features/projects/project_form/project_form_screen.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/storage/project_facility_preference_cache.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/status/concierge_prefill_banner.h"
#include "presentation/features/projects/project_form/local_files_card.h"
#include "presentation/features/projects/project_form/project_form_writes_holder.h"
#include "presentation/features/projects/project_form/project_next_steps_sheet.h"
#include "presentation/features/projects/project_form/project_types_field.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/page_scroll.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QDebug>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Narrowest width, in pixels, that gets two columns: 899 is laid out narrow, 900 wide.
constexpr int kWideFrom = 900;

// Tells whether the prefill brought anything worth a banner. A prefill object that exists but has
// none of these six fields set counts as no prefill.
bool prefillHasValue(const std::optional<ConciergePrefill> &prefill)
{
    if (!prefill)
        return false;
    return prefill->name || prefill->email || prefill->phone || prefill->notes
        || prefill->description || prefill->clientName;
}

/// Eases the target's top edge to the top of the view over 400 ms, then runs `then` (also when
/// there is nothing to scroll).
void scrollTo(QScrollArea *scroll, QWidget *target, std::function<void()> then = {})
{
    if (!scroll || !target || !scroll->widget()) {
        if (then)
            then();
        return;
    }
    QScrollBar *bar = scroll->verticalScrollBar();
    // The bar is the animation's parent, so closing the scroll area in mid-scroll ends the
    // animation too.
    auto *ease = new QPropertyAnimation(bar, "value", bar);
    ease->setDuration(400);
    ease->setEasingCurve(QEasingCurve::InOutCubic);
    ease->setStartValue(bar->value());
    // The position is measured inside the scrolled content, so it doesn't depend on how far the
    // view is scrolled now. It is clamped to the bar's range: with a maximum of 600, a target at
    // 850 stops at 600, while one at 300 reaches the top edge. mapTo() needs the target to be a
    // descendant of the scrolled widget.
    ease->setEndValue(
        qBound(bar->minimum(), target->mapTo(scroll->widget(), QPoint(0, 0)).y(), bar->maximum()));
    if (then)
        QObject::connect(ease, &QAbstractAnimation::finished, target, std::move(then));
    ease->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// Builds the widgets once; later changes only refill or move them. _state is computed from _args,
// not from the parameter, which has already been moved from, so _args must stay declared before
// _state in the class.
ProjectFormScreen::ProjectFormScreen(state::Scope &scope, ProjectFormArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _state(projectFormStateOf(_args))
{
    setObjectName(u"projectFormScreen"_s);
    const ui::Spacing &spacing = ui::theme().spacing;
    auto *body = new QWidget;
    body->setObjectName(u"projectFormBody"_s);
    _top = ui::column(body, spacing.lg, {}, { spacing.lg, spacing.lg, spacing.lg, spacing.xxl });
    if (!isEditing() && prefillHasValue(_args.prefill))
        _top->addWidget(new ConciergePrefillBanner(this));
    _clientCard = buildClientCard();
    _typesCard = buildTypesCard();
    _typesCard->setObjectName(u"projectFormTypesCard"_s);
    _top->addWidget(_clientCard);
    _top->addWidget(_typesCard);
    _areasCard = buildAreasCard();
    _top->addWidget(_areasCard);
    auto *leftHolder = new QWidget;
    _left = ui::column(leftHolder, spacing.lg);
    _left->setAlignment(Qt::AlignTop);
    _rightHolder = new QWidget;
    _right = ui::column(_rightHolder, spacing.lg);
    _right->setAlignment(Qt::AlignTop);
    auto *columns = new QWidget;
    _columns = ui::row(columns, spacing.lg, { leftHolder, _rightHolder });
    _columns->setStretchFactor(leftHolder, 1);
    _columns->setStretchFactor(_rightHolder, 1);
    _top->addWidget(columns);
    // These five cards are only created here. arrange() puts them into the left or right column,
    // so it has to run before the form is shown.
    _descriptionCard = buildDescriptionCard();
    _priorityCard = buildPriorityCard();
    _addressCard = buildAddressCard();
    _contactsCard = buildContactsCard();
    _detailsCard = buildDetailsCard();
    _files = new LocalFilesCard(pageTexts(parentWidget()));
    _top->addWidget(_files);
    _top->addStretch(1);

    _scroll = new QScrollArea;
    _scroll->setObjectName(u"projectFormScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidget(body);
    // A type added or a chip row that comes while the user types further down leaves the field
    // being typed in under the pointer.
    ui::keepFocusedControlInPlace(*_scroll);
    auto *page = new QWidget;
    _page = ui::column(page, 0, { buildTitleBar(), _scroll });
    _page->setStretchFactor(_scroll, 1);
    // The save shortcut and the save bar both lead to submit(), so the obstacle checks and the
    // guard against a running save hold for either.
    ui::column(this, 0, { new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }) });
    const AppLocalizations l10n = pageTexts(parent);
    _saveBar = new SaveButtonBar([this] { submit(); }, false, texts::save(l10n), u"save"_s);
    _saveBar->setObjectName(u"projectFormSaveBar"_s);
    _page->addWidget(_saveBar);
    // The form checks its own fields before a save, as it knows which obstacle to show first.
    _saveFlow = new FormSaveFlow(*this, *_saveBar, [] { return true; });
    // redraw() and arrange() reach into the cards, the file card and the column layouts, so they
    // come after everything above has been built.
    watchSources();
    redraw();
    arrange();
    // Runs once control is back in the event loop, so defaults and loads don't hold up
    // construction. With the form as context object, the call is dropped if the form is destroyed
    // first.
    QTimer::singleShot(0, this, &ProjectFormScreen::afterFirstFrame);
}

ProjectFormScreen::~ProjectFormScreen() = default;

QWidget *ProjectFormScreen::buildTitleBar()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    return formTitleBar(isEditing() ? texts::editProject(l10n) : texts::newProject(l10n),
        u"projectFormTitle"_s,
        new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::projects));
}

// Fills in what the arguments left open. Defaults apply to new projects only, so an edited project
// keeps its stored deadline and people, even where they are empty.
void ProjectFormScreen::afterFirstFrame()
{
    if (!isEditing()) {
        // A deadline that came with the arguments wins over the company default.
        if (!_state.deadline) {
            const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
            applyDefaultDeadline(_state,
                company ? company->defaultProjectDeadlineDays : std::nullopt,
                DateTime::fromQDateTime(userNow(_scope)).toLocal(), false);
        }
        applyDefaultPeople(_state, _scope.read(signedInUserIdProvider));
        redraw();
    }
    // An id without its client means the form was opened for a client that still has to be
    // fetched. An empty id fetches nothing, and because it is set, the account branch below is not
    // tried either.
    if (_state.clientId && !_state.client) {
        if (!_state.clientId->isEmpty())
            runForOwner(this, [this] { return loadPreSelectedClient(); });
    } else if (!_state.clientId && _args.accountId) {
        runForOwner(this, [this, id = *_args.accountId] { return loadAccount(id); });
    }
}

void ProjectFormScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Moves the cards between one and two columns when the width crosses kWideFrom. Resizes that stay
// on the same side return early, so dragging the window edge doesn't rebuild the layouts each
// time.
void ProjectFormScreen::arrange()
{
    const bool wide = width() >= kWideFrom;
    if (_wide == wide)
        return;
    _wide = wide;
    const QList<QWidget *> left = wide ? QList<QWidget *> { _descriptionCard, _detailsCard }
                                       : QList<QWidget *> { _descriptionCard, _priorityCard,
                                             _addressCard, _contactsCard, _detailsCard };
    const QList<QWidget *> right = wide
        ? QList<QWidget *> { _priorityCard, _addressCard, _contactsCard }
        : QList<QWidget *> {};
    // Adding a widget to a layout takes it out of its former one, so no explicit removal is
    // needed. Cards are re-added in display order: going narrow, the left column with description
    // and details becomes description, priority, address, contacts, details, and the right one is
    // left empty and hidden.
    for (QWidget *widget : left)
        _left->addWidget(widget);
    for (QWidget *widget : right)
        _right->addWidget(widget);
    _rightHolder->setVisible(wide);
    _peoplePair->setSideBySide(wide);
    _streetRow->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _files->setWide(wide);
}

// Brings the widgets in line with _state. Code that changes the client or account in _state calls
// this afterwards, since nothing here observes the state by itself.
void ProjectFormScreen::redraw()
{
    renderClientCard();
    renderAddressCard();
    renderContacts();
    renderPeople();
    renderDeadline();
    _areasCard->setVisible(isEditing() && !_state.areas.isEmpty());
    const AppLocalizations l10n = pageTexts(this);
    // The helper text depends on the chosen client, so switching from a client with poRequired to
    // one without it changes the hint at the next redraw.
    _purchaseOrder->setHelperText(_state.client && _state.client->poRequired
            ? texts::poNumberRequired(l10n)
            : texts::projectPoNumberHelper(l10n));
}

bool ProjectFormScreen::isSaving() const
{
    return _saveFlow->saving();
}

// Common path for a client picked in the selector, created in the dialog or loaded from its id;
// nullopt stands for no client. chooseClient() updates _state and hands back an account id when
// that account still has to be fetched.
void ProjectFormScreen::onClientSelected(const std::optional<Client> &client)
{
    const std::optional<QString> account = chooseClient(_state, client, _args);
    syncAddressInputs();
    redraw();
    if (account)
        runForOwner(this, [this, id = *account] { return loadAccount(id); });
}

void ProjectFormScreen::onAccountSelected(const Account &account)
{
    chooseAccount(_state, account, isEditing());
    redraw();
}

QCoro::Task<> ProjectFormScreen::createNewClient(std::optional<QString> query)
{
    QPointer<ProjectFormScreen> self(this);
    // The dialog starts from what the user has already entered: the search text, or an empty
    // string without one, and the chosen account if there is one.
    QuickClientCreateArgs args { .query = query.value_or(QString()),
        .accountId = _state.account ? std::optional(_state.account->id) : std::nullopt,
        .accountName = _state.account ? std::optional(_state.account->name) : std::nullopt };
    auto asking = QuickClientCreateDialog::show(this, _scope, std::move(args));
    const std::optional<Client> client = co_await std::move(asking);
    if (self && client)
        onClientSelected(client);
}

// Needs _state.clientId to be set, which afterFirstFrame() checks before starting it. A client in
// the already loaded list is used at once; otherwise its details are awaited.
QCoro::Task<> ProjectFormScreen::loadPreSelectedClient()
{
    QPointer<ProjectFormScreen> self(this);
    // Copied because _state can change while the details are loading.
    const QString id = *_state.clientId;
    const auto listed = _scope.read(clientsProvider);
    if (listed.hasValue()) {
        for (const Client &client : listed.value()) {
            if (client.id == id) {
                onClientSelected(client);
                co_return;
            }
        }
    }
    try {
        auto loading = readProviderFuture(_scope, clientDetailProvider(id));
        const Client client = co_await std::move(loading);
        if (self)
            onClientSelected(client);
    } catch (...) {
        // A failed load is only logged. The catch block doesn't touch the form, which may be gone
        // by now.
        qDebug().noquote() << u"Failed to load pre-selected client: "_s
                + describeFailure(std::current_exception());
    }
}

// Takes the id by value, so the coroutine owns it across the wait and doesn't depend on the
// caller's string.
QCoro::Task<> ProjectFormScreen::loadAccount(QString accountId)
{
    QPointer<ProjectFormScreen> self(this);
    try {
        auto loading = readProviderFuture(_scope, accountDetailProvider(accountId));
        const Account account = co_await std::move(loading);
        if (!self)
            co_return;
        accountLoaded(_state, account, isEditing());
        redraw();
    } catch (...) {
        qDebug().noquote() << u"Failed to load account: "_s
                + describeFailure(std::current_exception());
    }
}

// Checks the fields and sets or clears their error texts. The field's own result stands before "&&
// valid" on purpose: the other way round, a first failure would skip the later checks and the user
// would see one error at a time.
bool ProjectFormScreen::validateFields()
{
    bool valid = true;
    if (!clientOptional(_args, _state))
        valid = _clientSelector->validate() && valid;
    const AppLocalizations l10n = pageTexts(this);
    // The code field is optional in this form, so its pointer may be null.
    if (_code) {
        const bool codeOk = !projectCodeTooLong(_state.code);
        _code->setErrorText(codeOk ? QString() : texts::maxNCharacters(l10n));
        valid = codeOk && valid;
    }
    const bool orderOk = !purchaseOrderMissing(_state);
    _purchaseOrder->setErrorText(orderOk ? QString() : texts::poNumberRequired(l10n));
    return orderOk && valid;
}

void ProjectFormScreen::submit()
{
    if (_saveFlow->saving())
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The first pass claims valid fields, so an obstacle such as a missing client is found without
    // marking fields red. Only when it reports nothing, or just a missing project type, are the
    // fields really checked and the question asked again with their result.
    SaveObstacle obstacle = saveObstacle(_args, _state, _created.has_value(), true);
    if (obstacle == SaveObstacle::none || obstacle == SaveObstacle::noProjectType)
        obstacle = saveObstacle(_args, _state, _created.has_value(), validateFields());
    switch (obstacle) {
    case SaveObstacle::createdAlready:
        showNextSteps();
        return;
    case SaveObstacle::noClient:
        SnackBarHelper::showWarning(this, texts::pleaseSelectClient(l10n));
        // The picker opens once the selector is in view, if the form is still open by then.
        scrollTo(_scroll, _clientCard, [selector = QPointer(_clientSelector)] {
            if (selector)
                selector->openPicker();
        });
        return;
    case SaveObstacle::invalidField:
        return;
    case SaveObstacle::noProjectType:
        _types->setErrorText(texts::pleaseSelectProjectType(l10n));
        scrollTo(_scroll, _typesCard);
        return;
    case SaveObstacle::none:
        break;
    }
    // The save starts only if the flow accepts it; begin() marks the point from which saving() is
    // meant to turn repeated submits away.
    if (_saveFlow->begin())
        runForOwner(this, [this] { return save(); });
}

// Sends the form to the server. A new project is created and its files uploaded straight away; an
// edit sends the project, then area names, then files. Both remember the chosen facility in
// between. An exception ends in the catch block, which gives the bar back and shows the message.
QCoro::Task<> ProjectFormScreen::save()
{
    QPointer<ProjectFormScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    // Values and files are taken before the first wait, so typing during the save doesn't mix old
    // and new values in one request.
    const ProjectFormState state = _state;
    const LocalFileTree files = _files->tree();
    const auto notifier = _scope.notifier(projectsProvider);
    try {
        std::optional<Project> saved;
        if (!isEditing()) {
            auto creating = notifier->createProject(newProjectRequest(state));
            saved = co_await std::move(creating);
            // Set before the upload and the steps after it. If one of those fails, the next submit
            // finds the project already created and doesn't make a second one.
            if (self)
                _created = saved;
            // The project is made either way; a failed upload is told and the form goes on.
            co_await awaitAction(self.data(), uploadLocalFiles(_scope, files, saved->id));
        } else {
            auto updating = notifier->updateProject(projectUpdateRequest(*_args.project, state));
            saved = co_await std::move(updating);
        }
        if (!self)
            co_return;
        // Remembered only once the project is saved, so that an abandoned or refused form leaves
        // the preference as it was. applyDefaultFacility() asks the same cache for its default.
        if (state.facilityId) {
            const auto cache = _scope.read(projectFacilityPreferenceCacheProvider);
            auto remembering = cache->setLastFacility(state.facilityId);
            co_await std::move(remembering);
            if (!self)
                co_return;
        }
        if (isEditing() && !state.areas.isEmpty()) {
            auto naming = sendAreaNames(_scope, *_args.project, state);
            co_await std::move(naming);
        }
        if (!self)
            co_return;
        // The opener wants the result directly: the board is refreshed first, then the created
        // project itself is handed over as the result, where an edit passes just true.
        if (!isEditing() && _args.skipNextSteps) {
            auto refreshing = refreshBoard();
            co_await std::move(refreshing);
            if (!self)
                co_return;
            SnackBarHelper::showSuccess(window(), texts::projectCreatedSuccessfully(l10n));
            _saveFlow->saved(QVariant::fromValue(*saved), locationOf(routeids::projects));
            co_return;
        }
        if (!isEditing()) {
            // The project is made; the page stays for the next steps, with the bar given back.
            _saveFlow->refused();
            showNextSteps();
            co_return;
        }
        // For an edit the files go last, so a failed update or failed area names end in the catch
        // block before an upload starts.
        auto uploading = awaitAction(self.data(), uploadLocalFiles(_scope, files, saved->id));
        co_await std::move(uploading);
        if (!self)
            co_return;
        SnackBarHelper::showSuccess(window(), texts::projectUpdated(l10n));
        _saveFlow->saved(true, locationOf(routeids::projects));
    } catch (...) {
        if (!self)
            co_return;
        _saveFlow->refused();
        SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}

QCoro::Task<> ProjectFormScreen::refreshBoard()
{
    auto refreshing = invalidateProjectsKanbanCache(_scope, true);
    co_await std::move(refreshing);
}

void ProjectFormScreen::showNextSteps()
{
    if (!_created)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Builds the callback for one button. The sheet belongs to the window and can outlive the
    // form, so the callback checks the form before starting afterNextStep().
    const auto step = [this](const QString &name) {
        return [self = QPointer<ProjectFormScreen>(this), name] {
            if (self)
                runForOwner(self, [self, name] { return self->afterNextStep(name); });
        };
    };
    auto *sheet = new ProjectNextStepsSheet(l10n,
        { .startDrawing = step(u"draw"_s),
            .viewProject = step(u"view"_s),
            .discardAndRedo = step(u"discard"_s),
            .createAnother = step(u"another"_s),
            .backToList = step(u"list"_s) },
        window());
    // open() returns at once, so the sheet has to delete itself when it is finished.
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    sheet->open();
}

// Carries out the button chosen in the sheet. The names must match those in showNextSteps();
// "list" is not compared here and lands in the final else branch. _created must be set, which
// showNextSteps() checks before opening the sheet.
QCoro::Task<> ProjectFormScreen::afterNextStep(QString step)
{
    QPointer<ProjectFormScreen> self(this);
    if (step == u"discard") {
        const QString id = _created->id;
        const auto projects = _scope.notifier(projectsProvider);
        runAction(this,
            [projects, id]() -> QCoro::Task<void> { co_await projects->deleteProject(id); },
            { .done = [this] {
                // Cleared only when the deletion is done. The form keeps its entries, and the next
                // save creates a new project from them.
                _created.reset();
                SnackBarHelper::showSuccess(
                    window(), texts::projectDeletedCorrectAndRetry(pageTexts(this)));
            } });
        co_return;
    }
    // The board cache is renewed before leaving, so the pages that follow don't show a board
    // without the new project.
    auto refreshing = refreshBoard();
    co_await std::move(refreshing);
    if (!self)
        co_return;
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    if (step == u"draw" || step == u"view") {
        openProjectPage(step == u"draw");
    } else if (step == u"another") {
        // Replacing swaps this form for a fresh one instead of stacking it on top, so going back
        // doesn't lead to the finished form.
        router->replace(locationOf(routeids::projectCreate));
    } else {
        // The button names the projects list: closing the form goes there, whatever page opened
        // it (a client's, say).
        const QString projects = locationOf(routeids::projects);
        if (router->canPop())
            router->pop(true);
        // Read after the pop, so it is the page underneath. Opened from the kanban board, the form
        // just closes onto it; opened from a client's page, that path matches neither list, so the
        // router goes on to the projects.
        const QString shown = router->state().uri.path();
        if (shown != projects && shown != locationOf(routeids::projectsKanban))
            router->go(projects);
    }
}

void ProjectFormScreen::openProjectPage(bool withLayout)
{
    router::Router *router = routerOf(this);
    // Copied before navigating: the pop can take the form and _created with it. From there on only
    // local values and the router are used.
    const QString id = _created->id;
    const QString detail = locationOf(routeids::projectDetail, { { u"id", id } });
    if (router->canPop()) {
        // Popping first puts the detail page in the form's place, so going back from it leads to
        // where the form was opened.
        router->pop(true);
        pushPage(*router, detail);
    } else {
        router->go(detail);
    }
    // The layout page goes on top of the detail page, so closing the drawing leads back to the
    // project. For an id of 42 the query is projectId=42.
    if (withLayout) {
        QUrl layout(locationOf(routeids::layout));
        layout.setQuery(QUrlQuery { { u"projectId"_s, id } });
        pushPage(*router, layout.toString());
    }
}

// Preselects a facility for a new project, once at most. While the list is still loading or is
// empty, it returns without setting the flag, so a later call can try again.
void ProjectFormScreen::applyDefaultFacility()
{
    if (isEditing() || _state.facilityDefaultApplied || _state.facilityId)
        return;
    const auto facilities = _scope.read(facilitiesListProvider(true));
    if (!facilities.hasValue() || facilities.value().isEmpty())
        return;
    QList<FacilityRef> refs;
    for (const Facility &facility : facilities.value())
        refs.append({ facility.id, facility.createdAt });
    const auto cache = _scope.read(projectFacilityPreferenceCacheProvider);
    if (const std::optional<QString> id = cache->resolveDefaultFacilityId(refs)) {
        _state.facilityId = id;
        // Keeps the default from coming back: if the user clears the facility afterwards,
        // facilityId is empty again, but the flag stops another preselection.
        _state.facilityDefaultApplied = true;
        renderPeople();
    }
}
