/*
 * Shows the grouping proposals as editable cards and sends each on its own or all in turn. What
 * must last is held in the page's fields and the shared rows, because render() builds the whole
 * body anew from them. Loading fills the rows, a card's button goes through runApprove() to
 * approve(), and a row that succeeds leaves the list. The bulk run awaits the same approve() for
 * row after row, with _bulk telling it to show no message of its own.
 */
#include "presentation/features/clients/accounts/account_grouping_screen.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "data/models/clients/client_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/accounts/account_type_label.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/clients/accounts/account_grouping_provider.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/card.h"
#include "ui/dropdown.h"
#include "ui/expansion_tile.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order here is also the order of the dropdown's items, so an index stands for a slug in both
// directions: "architect" is chosen as index 3, and index 3 is written back as "architect".
const QStringList &groupingTypeSlugs()
{
    static const QStringList slugs { u"builder"_s, u"contractor"_s, u"dealer"_s, u"architect"_s,
        u"designer"_s, u"developer"_s, u"other"_s };
    return slugs;
}

QLabel *groupingNote(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

} // namespace

AccountGroupingScreen::AccountGroupingScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"accountGroupingScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(texts::groupImportedContacts(l10n), this);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(title, 1);
    auto *all = new ui::Button(texts::createAllRemaining(l10n), ui::Button::Variant::Text, this);
    all->setObjectName(u"groupingCreateAll"_s);
    all->setIconName(u"done_all"_s);
    connect(all, &ui::Button::clicked, this, &AccountGroupingScreen::approveAll);
    _allButton = all;
    bar->addWidget(all);
    layout->addLayout(bar);
    _body = new QVBoxLayout;
    layout->addLayout(_body, 1);
    // Comes last because load() renders at once, and render() uses both _allButton and _body.
    load();
}

// Draws the loader first, then reads the proposals; success and failure each clear _loading before
// they render. Clearing _failed at the start lets a retry show the loader instead of the old
// error.
void AccountGroupingScreen::load()
{
    _loading = true;
    _failed = false;
    render();
    runForOwner(
        this,
        [self = QPointer(this), container = &_scope]() -> QCoro::Task<> {
            auto loading = readProviderFuture(*container, accountGroupingSuggestionsProvider);
            AccountGroupingResult result = co_await std::move(loading);
            // The page can be closed while the read is awaited; the QPointer is then null and no
            // member may be touched.
            if (!self)
                co_return;
            self->_result = std::move(result);
            self->_rows.clear();
            // Each row gets its own copy of the proposal. It is shared so that a card's handlers
            // and a running request keep it alive after it has left the list.
            for (const AccountGroupingSuggestion &suggestion : self->_result.suggestions)
                self->_rows.append(std::make_shared<GroupingRow>(suggestion));
            self->_loading = false;
            self->render();
        },
        [this](std::exception_ptr) {
            _loading = false;
            _failed = true;
            render();
        });
}

// Must follow every change of state that the page shows. The button for all rows goes away while
// loading, after a failure and once the last proposal is done; during a bulk run it stays visible
// but disabled, so a second run cannot start.
void AccountGroupingScreen::render()
{
    _allButton->setVisible(!_loading && !_failed && !_rows.isEmpty());
    _allButton->setEnabled(!_bulk);
    _shown = swapLayoutWidget(_body, _shown, buildBody(), 1);
    emit rendered();
}

// The states are tested in order: loading, failed, no rows, then the list. The empty state
// therefore appears only after a successful read, or once every row has been done.
QWidget *AccountGroupingScreen::buildBody()
{
    const AppLocalizations l10n = pageTexts(this);
    if (_loading)
        return new AppLoader(40, QString());
    if (_failed) {
        auto *error = new EmptyState({ .icon = u"error_outline"_s,
            .title = texts::errorLoadingData(l10n),
            .actionLabel = texts::retry(l10n),
            .actionIcon = u"refresh"_s,
            .onAction = [this] {
                // Retry: the failed read is read again.
                _scope.invalidate(accountGroupingSuggestionsProvider);
                load();
            } });
        error->setObjectName(u"groupingError"_s);
        return error;
    }
    if (_rows.isEmpty()) {
        auto *none
            = new EmptyState({ .icon = u"hub"_s, .title = texts::noGroupingSuggestions(l10n) });
        none->setObjectName(u"groupingNone"_s);
        return none;
    }
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    if (_bulk) {
        auto *progress = new ui::LinearProgress(page);
        progress->setObjectName(u"groupingProgress"_s);
        // The share of rows dealt with, so 1 of 4 gives 0.25. A total of zero gives no value
        // instead of a division by zero.
        progress->setValue(
            _bulkTotal > 0 ? std::optional(qreal(_bulkDone) / _bulkTotal) : std::nullopt);
        column->addWidget(progress);
    }
    auto *summary = new QLabel(
        texts::groupingSummary(l10n, int(_rows.size()), int(_result.groupableClients)), page);
    summary->setObjectName(u"groupingSummary"_s);
    summary->setWordWrap(true);
    column->addWidget(summary);
    // Clients without an account that no proposal covers: 12 unassigned with 9 groupable leaves 3
    // for the note. At zero or below the note is left out.
    const qint64 unassigned = _result.unassignedClients - _result.groupableClients;
    if (unassigned >= 1) {
        auto *note = groupingNote(texts::groupingUnassignedNote(l10n, int(unassigned)), page);
        note->setObjectName(u"groupingUnassigned"_s);
        column->addWidget(note);
    }
    auto *search = new ui::TextField(texts::search(l10n), page);
    search->setObjectName(u"groupingSearch"_s);
    // The text is put back before the signal is connected, so restoring it does not ask for
    // another render.
    search->setText(_search);
    connect(search, &ui::TextField::textChanged, this, [this](const QString &text) {
        _search = text;
        // Drawn once the field's own signal is done, with the field given back its focus.
        QMetaObject::invokeMethod(
            this,
            [this] {
                render();
                // The render has replaced the field that was typed in, so the new one is looked up
                // by name; the cursor goes to its end so that typing carries on there.
                if (auto *field = findChild<ui::TextField *>(u"groupingSearch"_s)) {
                    field->lineEdit()->setFocus();
                    field->lineEdit()->end(false);
                }
            },
            Qt::QueuedConnection);
    });
    column->addWidget(search);
    auto *list = new QWidget;
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 0);
    int shown = 0;
    for (const std::shared_ptr<GroupingRow> &row : _rows) {
        if (!row->matches(_search))
            continue;
        cards->addWidget(buildCard(row));
        ++shown;
    }
    // Reached only when rows exist but the search hides them all, as an empty list has returned
    // earlier.
    if (shown == 0)
        cards->addWidget(
            new EmptyState({ .icon = u"search_off"_s, .title = texts::noResultsFound(l10n) }));
    cards->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    return page;
}

// Builds a card from the row's present values. The handlers capture the shared row and not the
// card, so they write to the same row whichever card is on show.
QWidget *AccountGroupingScreen::buildCard(const std::shared_ptr<GroupingRow> &row)
{
    const AppLocalizations l10n = pageTexts(this);
    const AccountGroupingSuggestion &proposal = row->suggestion;
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"groupingCard_"_s + proposal.domain);
    QVBoxLayout *column = card->contentLayout();
    auto *first = new QHBoxLayout;
    auto *name = new ui::TextField(texts::accountName(l10n), card);
    name->setObjectName(u"groupingName"_s);
    name->setText(row->name);
    name->setEnabled(!row->busy);
    // Typing only stores the text and does not render, which leaves the field and its focus alone.
    // A blank name is caught later, when approve() asks the row for its request.
    connect(
        name, &ui::TextField::textChanged, this, [row](const QString &text) { row->name = text; });
    first->addWidget(name, 3);
    auto *type = new ui::Dropdown(texts::type(l10n), card);
    type->setObjectName(u"groupingType"_s);
    for (const QString &slug : groupingTypeSlugs())
        type->addItem(accountTypeLabel(l10n, slug), slug);
    // A proposed type of the company's own shows no choice until one is picked.
    type->setCurrentIndex(int(groupingTypeSlugs().indexOf(row->type)));
    type->setEnabled(!row->busy);
    // The range test ignores the index -1 of an empty choice, so a proposed type outside the list
    // stays in the row and is sent unchanged unless the user picks another.
    connect(type, &ui::Dropdown::currentIndexChanged, this, [row](int index) {
        if (index >= 0 && index < groupingTypeSlugs().size())
            row->type = groupingTypeSlugs().at(index);
    });
    first->addWidget(type, 2);
    column->addLayout(first);
    auto *domain
        = groupingNote(proposal.domain + u" · "_s + QString::number(proposal.clientCount), card);
    domain->setObjectName(u"groupingDomain"_s);
    column->addWidget(domain);
    if (proposal.existingAccountName) {
        auto *existing = new QLabel(
            texts::existingAccountFound(l10n) + u": "_s + *proposal.existingAccountName, card);
        existing->setObjectName(u"groupingExisting"_s);
        keepTextColor(existing, [] { return ui::theme().colors.primary; });
        column->addWidget(existing);
    }
    column->addWidget(buildClients(row));
    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    // Both buttons need a chosen client and no request or bulk run under way. The fields above are
    // locked only by the row's own request, so a row still waiting in a bulk run can be edited,
    // and is sent as it stands at its turn.
    const bool may = !row->busy && !_bulk && !row->selected.isEmpty();
    if (row->busy)
        actions->addWidget(new AppLoader(18, QString(), card));
    // Linking hangs on the account's id, while the label above hangs on its name; with an id but
    // no name, the button shows the domain.
    if (proposal.existingAccountId) {
        auto *link = new ui::Button(texts::linkToExistingAccount(l10n,
                                        proposal.existingAccountName.value_or(proposal.domain)),
            ui::Button::Variant::Outlined, card);
        link->setObjectName(u"groupingLink"_s);
        link->setEnabled(may);
        connect(link, &ui::Button::clicked, this, [this, row] { runApprove(row, true); });
        actions->addWidget(link);
    }
    auto *create
        = new ui::Button(texts::createAccountAndLink(l10n), ui::Button::Variant::Filled, card);
    create->setObjectName(u"groupingCreate"_s);
    create->setEnabled(may);
    connect(create, &ui::Button::clicked, this, [this, row] { runApprove(row, false); });
    actions->addWidget(create);
    column->addLayout(actions);
    return card;
}

// Lists the proposal's clients with a tick for each one in the row's selection, which is the only
// record of what is chosen.
QWidget *AccountGroupingScreen::buildClients(const std::shared_ptr<GroupingRow> &row)
{
    const AppLocalizations l10n = pageTexts(this);
    const QList<GroupingClient> &clients = row->suggestion.clients;
    auto *tile = new ui::ExpansionTile(
        texts::contactsSelectedCount(l10n, int(row->selected.size()), int(clients.size())));
    tile->setObjectName(u"groupingClients"_s);
    auto *toggle
        = new ui::Button(row->allSelected() ? texts::deselectAll(l10n) : texts::selectAll(l10n),
            ui::Button::Variant::Text, tile);
    toggle->setObjectName(u"groupingToggleAll"_s);
    toggle->setEnabled(!row->busy);
    connect(toggle, &ui::Button::clicked, this, [this, row] {
        // A partial selection is completed first: with 2 of 5 ticked the button selects all 5, and
        // only the next press clears them.
        if (row->allSelected()) {
            row->selected.clear();
        } else {
            row->selected.clear();
            for (const GroupingClient &client : row->suggestion.clients)
                row->selected.insert(client.id);
        }
        render();
    });
    tile->contentLayout()->addWidget(toggle, 0, Qt::AlignRight);
    for (const GroupingClient &client : clients) {
        const QString label = client.email ? client.name + u"\n"_s + *client.email : client.name;
        auto *check = new ui::Checkbox(label, tile);
        check->setObjectName(u"groupingClient_"_s + client.id);
        check->setChecked(row->selected.contains(client.id));
        check->setEnabled(!row->busy);
        connect(check, &ui::Checkbox::clicked, this, [this, row, id = client.id](bool ticked) {
            if (ticked)
                row->selected.insert(id);
            else
                row->selected.remove(id);
            // The count in the tile's title, the text of the toggle and the card's buttons all
            // depend on the selection, so one tick redraws them together.
            render();
        });
        tile->contentLayout()->addWidget(check);
    }
    return tile;
}

// Starts approve() from a click and drops its count, which only the bulk run needs. Failures of
// the request are handled inside approve().
void AccountGroupingScreen::runApprove(std::shared_ptr<GroupingRow> row, bool linkExisting)
{
    runForOwner(this, [self = QPointer(this), row, linkExisting]() -> QCoro::Task<> {
        if (self)
            co_await self->approve(row, linkExisting);
    });
}

// Sends one row and returns how many clients were linked. A row that cannot be sent, or whose
// request fails, gives 0 and stays in the list; a successful one is removed. The row is taken by
// value so that it outlives the wait even if the list lets go of it.
QCoro::Task<int> AccountGroupingScreen::approve(std::shared_ptr<GroupingRow> row, bool linkExisting)
{
    // Has to be asked before busy is set, since a busy row gives no request.
    const std::optional<ClientGrouping> grouping = row->request(linkExisting);
    if (!grouping)
        co_return 0;
    const QString name = row->accountName(linkExisting);
    row->busy = true;
    render();
    QPointer self(this);
    const auto accounts = _scope.notifier(accountsProvider);
    // Read before the wait, so the row reports in the way it was started even if a bulk run begins
    // or ends meanwhile.
    const bool quiet = _bulk;
    int linked = 0;
    std::exception_ptr failure;
    // Not `awaitAction`: a row done among all the others reports nothing on its own.
    try {
        linked = co_await accounts->groupClients(*grouping);
    } catch (...) {
        failure = std::current_exception();
    }
    // With the page gone there is nothing to redraw or report, and only the result is handed back.
    if (!self)
        co_return failure ? 0 : linked;
    row->busy = false;
    if (failure) {
        render();
        if (!quiet)
            SnackBarHelper::showApiError(self, failure);
        co_return 0;
    }
    // Compares the shared pointers, so exactly this row goes, even if another has equal contents.
    self->_rows.removeAll(row);
    render();
    if (!quiet)
        SnackBarHelper::showSuccess(
            self, texts::contactsLinkedToAccount(pageTexts(self), linked, name));
    co_return linked;
}

// Asks first, then sends the rows one after another: those with an existing account are linked to
// it, the others get a new one. A failed row counts as 0 and does not stop the run.
void AccountGroupingScreen::approveAll()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::createAllRemaining(l10n),
        texts::createAllRemainingConfirm(l10n, int(_rows.size())), {}, [this] {
            _bulk = true;
            _bulkDone = 0;
            _bulkTotal = int(_rows.size());
            render();
            // The loop goes over a copy of the list, because approve() removes finished rows from
            // _rows while it runs.
            runForOwner(this, [self = QPointer(this), rows = _rows]() -> QCoro::Task<> {
                int groups = 0;
                int linked = 0;
                for (const std::shared_ptr<GroupingRow> &row : rows) {
                    // A row whose own request is under way is not sent a second time.
                    const int done = row->busy ? 0
                                               : co_await self->approve(row,
                                                   row->suggestion.existingAccountId.has_value());
                    if (!self)
                        co_return;
                    // Skipped and failed rows count as progress too, so the bar reaches its end;
                    // the final message counts only groups with linked clients.
                    ++self->_bulkDone;
                    self->render();
                    if (done > 0) {
                        ++groups;
                        linked += done;
                    }
                }
                // Cleared before the last render so that the progress bar goes and the buttons of
                // the remaining rows work again.
                self->_bulk = false;
                self->render();
                SnackBarHelper::showSuccess(
                    self, texts::groupingAllDone(pageTexts(self), groups, linked));
            });
        });
}
