/*
 * Runs the settings page for payment methods: a header with actions, the list of rows, and the
 * dialogs and writes behind them. Three providers are watched, and a change in any of them calls
 * render(), which reads them afresh and hands the methods to the body, with buildList() to turn
 * them into rows. Rows and dialogs only signal what is wanted; the handlers here ask first where
 * something would be lost, then send the write to a notifier through runAction. Handlers hold
 * their own copies of the data, since the list they came from may be replaced before they run.
 */
#include "presentation/features/settings/payments/methods/payment_methods_screen.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/payment_methods_settings.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/quickbooks/state/payment_method_mappings_notifier.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/payments/methods/link_to_quickbooks_dialog.h"
#include "presentation/features/settings/payments/methods/payment_method_changes.h"
#include "presentation/features/settings/payments/methods/payment_method_form_dialog.h"
#include "presentation/features/settings/payments/methods/payment_method_row.h"
#include "presentation/features/settings/payments/methods/payment_notifications_card.h"
#include "presentation/features/settings/shared/reorderable_rows.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The free room under the last row, so the floating button covers none of its actions.
constexpr int kRoomBelowRows = 80;

using FailureText = QString (*)(const AppLocalizations &);

// A failed write says which write failed and then why, in place of the cause alone.
std::function<void(std::exception_ptr)> failureNamed(
    QWidget *page, FailureText what, std::function<void()> then = {})
{
    // The write may end after the page is gone, so the page is held by a QPointer and checked
    // before use. The texts are looked up at that moment, not when the write starts.
    return [page = QPointer<QWidget>(page), what, then = std::move(then)](
               std::exception_ptr failure) {
        if (page) {
            const AppLocalizations l10n = pageTexts(page);
            // Gives "what failed: why", and stays for six seconds as there are two things to read.
            SnackBarHelper::showError(page,
                what(l10n) + u": "_s + apiErrorUserMessage(failure, l10n), std::chrono::seconds(6));
        }
        // Runs even when the page is gone, so a follow-up must check whatever it touches itself.
        if (then)
            then();
    };
}

// What a write says once it has ended: `done` when it went through, else `what` and the cause.
ActionReplies announced(QWidget *page, FailureText done, FailureText what)
{
    // The success text is passed as a function and called only at the end, because it needs the
    // page's texts and the page may no longer exist.
    return { .done =
                 [page = QPointer<QWidget>(page), done] {
                     if (page)
                         SnackBarHelper::showSuccess(page, done(pageTexts(page)));
                 },
        .failed = failureNamed(page, what) };
}

} // namespace

PaymentMethodsScreen::PaymentMethodsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"paymentMethodsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _header = new ListPageHeader(u"paymentMethods"_s,
        new SettingsScopeTitle(texts::paymentMethods(l10n), SettingsScope::company, this));
    // The page's own margins hold the header too.
    _header->layout()->setContentsMargins({});
    // Without the right to edit the company the page is just the header and the wall. Returning
    // here skips the watches as well, so render(), which needs the import button, the body and the
    // add button, is not called on a page that lacks them.
    if (!scope.read(authProvider).mayEditCompany()) {
        auto *wall = new AccessDeniedWall(scope, texts::paymentMethods(l10n), u"company.edit"_s);
        ui::column(this, theme.spacing.sm, { _header, wall }, theme.spacing.page)
            ->setStretchFactor(wall, 1);
        return;
    }
    _import = _header->addAction(
        u"cloud_download"_s, u"paymentMethodsImport"_s, texts::importFromQuickBooks(l10n));
    connect(_import, &QAbstractButton::clicked, this, &PaymentMethodsScreen::confirmImport);
    ui::IconButton *refresh
        = _header->addAction(u"refresh"_s, u"paymentMethodsRefresh"_s, texts::refresh(l10n));
    // Both the methods and their links are read again, since a row shows data from the two. The
    // connection is left as it is.
    connect(refresh, &QAbstractButton::clicked, this, [this] {
        _scope.invalidate(paymentMethodsListProvider);
        _scope.invalidate(paymentMethodMappingsProvider);
    });
    _menu = _header->addAction(u"more_vert"_s, u"paymentMethodsMenu"_s, QString());
    connect(_menu, &QAbstractButton::clicked, this, &PaymentMethodsScreen::openMenu);

    _body = new HolderArea(u"paymentMethods"_s);
    ui::column(this, theme.spacing.sm, { _header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Here the defaults are written without a question, because the list is empty and there is
    // nothing to replace. The same action in the header menu asks first.
    _body->setEmpty({ .icon = u"payment"_s,
        .title = texts::noPaymentMethodsConfigured(l10n),
        .message = texts::addPaymentMethodsDescription(l10n),
        .actionLabel = texts::useDefaultPaymentMethods(l10n),
        .actionIcon = u"auto_fix_high"_s,
        .onAction = [this] { resetToDefaults(); },
        .secondaryActionLabel = texts::addPaymentMethod(l10n),
        .onSecondaryAction = [this] { showMethodDialog(std::nullopt); } });
    _add = new FloatingPageButton(
        *this, u"add"_s, texts::addPaymentMethod(l10n), u"paymentMethodsAdd"_s);
    connect(_add->button(), &QAbstractButton::clicked, this,
        [this] { showMethodDialog(std::nullopt); });

    // The watched values have different types, hence the generic parameter. It is ignored:
    // render() reads all it needs from the scope, so it does not matter which provider changed.
    const auto rerender = [this](const auto &) { render(); };
    // The watches come after the widgets are built, because render() uses them from its first call
    // on.
    _methods = state::watch(scope, paymentMethodsListProvider, this, rerender);
    _connection = state::watch(scope, quickBooksConnectionProvider, this, rerender);
    _mappings = state::watch(scope, paymentMethodMappingsProvider, this, rerender);
}

// A connection that has not been read yet, or that is null, counts as not connected. The clock is
// passed in, so the answer depends on the time of the call and is worked out anew each time
// instead of being kept.
bool PaymentMethodsScreen::quickBooksConnected() const
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    return connection.hasValue() && connection.value()
        && connection.value()->isFullyConnected(*_scope.read(appClockProvider));
}

void PaymentMethodsScreen::render()
{
    _import->setVisible(quickBooksConnected());
    const auto methods = _scope.read(paymentMethodsListProvider);
    // The button hides only once the list is known to be empty, as the empty state then has its
    // own add action. During a load, after a failed read or with one or more methods it stays: an
    // empty list that is being read again shows the button until the read ends.
    _add->button()->setVisible(
        !(methods.hasValue() && !methods.isLoading() && methods.value().isEmpty()));
    const auto retry = [this] { _scope.invalidate(paymentMethodsListProvider); };
    // The body picks what to show from the state of the read: the retry serves a failure, the
    // first function tells an empty list, and the second builds the rows.
    _body->show<QList<PaymentMethod>>(
        methods, retry, [](const QList<PaymentMethod> &list) { return list.isEmpty(); },
        [this](const QList<PaymentMethod> &list) { return buildList(list); });
    _add->place();
}

// Builds a whole new list and joins each method to its QuickBooks link by id. The widgets belong
// to the returned scroll area, so nothing of an earlier list is reused.
QWidget *PaymentMethodsScreen::buildList(const QList<PaymentMethod> &methods)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    QHash<QString, QuickBooksPaymentMethodMapping> links;
    const auto mappings = _scope.read(paymentMethodMappingsProvider);
    // With no mappings read yet the hash stays empty and each row is built as unlinked. The rows
    // still appear, without waiting for QuickBooks.
    if (mappings.hasValue()) {
        // A later link of the same method stands for it.
        for (const QuickBooksPaymentMethodMapping &mapping : mappings.value())
            links.insert(mapping.paymentMethodId, mapping);
    }
    // Without the links no row can tell linked from not: none offers the QuickBooks menu then.
    const bool connected = quickBooksConnected() && mappings.hasValue() && !mappings.hasError();
    auto *rows = new ReorderableRows;
    rows->setObjectName(u"paymentMethodsRows"_s);
    for (const PaymentMethod &method : methods) {
        // The link is copied out of the hash, which is gone when this function returns. A method
        // without one gets nullopt, which the row shows as unlinked.
        const auto link = links.constFind(method.id);
        const std::optional<QuickBooksPaymentMethodMapping> mapping
            = link != links.cend() ? std::optional(*link) : std::nullopt;
        auto *row = new PaymentMethodRow(l10n, method, mapping, connected);
        // This handler and those below capture the method by value: `methods` is a reference to a
        // list that may have been replaced by the time of the click.
        connect(
            row, &PaymentMethodRow::activeToggled, this, [this, method] { toggleActive(method); });
        connect(row, &PaymentMethodRow::editRequested, this,
            [this, method] { showMethodDialog(method); });
        connect(row, &PaymentMethodRow::deleteRequested, this,
            [this, method] { confirmDelete(method); });
        connect(row, &PaymentMethodRow::linkRequested, this,
            [this, method] { showLinkDialog(method); });
        connect(
            row, &PaymentMethodRow::unlinkRequested, this, &PaymentMethodsScreen::confirmUnlink);
        rows->addRow(row, row->dragHandle());
    }
    // The indexes count within the order these rows were built in, so the handler keeps that very
    // list and not whatever the provider holds later.
    connect(rows, &ReorderableRows::moved, this,
        [this, methods](int oldIndex, int newIndex) { reorder(methods, oldIndex, newIndex); });
    auto *content = new QWidget;
    auto *column = ui::column(content, theme.spacing.sm,
        { new PaymentNotificationsCard(_scope, content), rows },
        { 0, 0, theme.spacing.lg, kRoomBelowRows });
    // A company that never connected QuickBooks has no links to lose: their failed read says
    // nothing to it.
    const auto connection = _scope.read(quickBooksConnectionProvider);
    // Counts only when the read has finished and found no connection. While it loads, or if it
    // failed, the company may well have links, and the error below is shown. A connection that
    // exists but is not complete also keeps the error.
    const bool neverConnected
        = connection.hasValue() && !connection.isLoading() && !connection.value();
    // Failed links do not take the list away: the methods stay usable, and the retry reads only
    // the mappings again.
    if (mappings.hasError() && !neverConnected) {
        auto *failure = new ErrorState({ .title = texts::errorLoadingQbMethods(l10n),
            .message = friendlyErrorMessage(mappings.error()),
            .onRetry = [this] { _scope.invalidate(paymentMethodMappingsProvider); },
            .compact = true,
            .failure = mappings.error() });
        failure->setObjectName(u"paymentMethodLinksError"_s);
        // Position 1 lies between the notifications card at 0 and the rows.
        column->insertWidget(1, failure);
    }
    // Keeps a short list at the top instead of spreading it over the page's height.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"paymentMethodsScroll"_s);
    // Lets the content follow the width of the view; otherwise it would keep its own size and the
    // rows would not stretch.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// Without a method the dialog adds one, with a method it edits that one. open() returns at once,
// so the dialog lives on the heap and is deleted when it finishes, whether saved or cancelled.
void PaymentMethodsScreen::showMethodDialog(const std::optional<PaymentMethod> &method)
{
    auto *dialog = new PaymentMethodFormDialog(_scope, method, window());
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // The dialog is passed along because it stays open during the write: store() closes it on
    // success and gives it back on failure.
    connect(dialog, &PaymentMethodFormDialog::saveRequested, this,
        [this, method, dialog](
            const PaymentMethodFormValues &values) { store(method, values, dialog); });
    dialog->open();
}

void PaymentMethodsScreen::store(const std::optional<PaymentMethod> &method,
    const PaymentMethodFormValues &values, PaymentMethodFormDialog *dialog)
{
    // The user may close the form while the write is running, which deletes it. Both outcomes
    // therefore go through a guarded pointer.
    QPointer<PaymentMethodFormDialog> form(dialog);
    const auto close = [form] {
        if (form)
            form->accept();
    };
    const auto notifier = _scope.notifier(paymentMethodsProvider);
    const bool created = !method;
    // For a new method this stays empty and is not used; creating takes the form's values
    // directly.
    const PaymentMethodChanges changes
        = method ? methodChangesOf(*method, values) : PaymentMethodChanges {};
    // An edit that changes nothing closes the form without a write and without a message. A new
    // method never takes this way out.
    if (method && changesNothing(changes)) {
        close();
        return;
    }
    // All is captured by value, as the references passed to store() may be gone before the write
    // ends.
    runAction(this,
        [notifier, method, values, changes]() -> QCoro::Task<void> {
            // An edit sends only what methodChangesOf found, a new method sends all three values
            // of the form.
            if (method) {
                co_await notifier->updateMethod(method->id, changes);
            } else {
                co_await notifier->createMethod(
                    NewPaymentMethod { values.name, values.icon, values.paymentGatewayId });
            }
        },
        { .done =
                [this, close, created] {
                    // The form goes first, so the message appears on the page and not behind an
                    // open dialog.
                    close();
                    const AppLocalizations l10n = pageTexts(this);
                    SnackBarHelper::showSuccess(this,
                        created ? texts::paymentMethodCreated(l10n)
                                : texts::paymentMethodUpdated(l10n));
                },
            // The form stays with what was typed, for another try.
            .failed = failureNamed(this,
                created ? texts::errorCreatingPaymentMethod : texts::errorUpdatingPaymentMethod,
                [form] {
                    if (form)
                        form->saveFailed();
                }) });
}

// The target state comes from the method the row was built with, not from the switch, which has
// already flipped: an active method sends isActive = false. No other field is set in the changes.
void PaymentMethodsScreen::toggleActive(const PaymentMethod &method)
{
    const auto notifier = _scope.notifier(paymentMethodsProvider);
    PaymentMethodChanges changes;
    changes.isActive = !method.isActive;
    runAction(this,
        [notifier, id = method.id, changes] { return notifier->updateMethod(id, changes); },
        { .done =
                [this, wasActive = method.isActive] {
                    // The text follows the state before the click, so a method that was active is
                    // reported as deactivated.
                    const AppLocalizations l10n = pageTexts(this);
                    SnackBarHelper::showSuccess(this,
                        wasActive ? texts::paymentMethodDeactivated(l10n)
                                  : texts::paymentMethodActivated(l10n));
                },
            // Kept: a refused write announces nothing; the switch shows the stored state again.
            .failed = [this](std::exception_ptr) { render(); } });
}

void PaymentMethodsScreen::confirmDelete(const PaymentMethod &method)
{
    const AppLocalizations l10n = pageTexts(this);
    // Nothing is written until the question is confirmed. Only the id is kept for that moment, as
    // deleting needs nothing else.
    ConfirmationDialog::askThen(this, texts::deletePaymentMethod(l10n),
        texts::deleteTaxRateConfirmation(l10n, method.name),
        ConfirmationDialog::deleteOptions(this), [this, id = method.id] {
            const auto notifier = _scope.notifier(paymentMethodsProvider);
            runAction(
                this, [notifier, id] { return notifier->deleteMethod(id); },
                announced(this, texts::paymentMethodDeleted, texts::errorDeletingPaymentMethod));
        });
}

// The move is turned into a list of ids, and that order is what gets written, not the two indexes.
// Success says nothing, since the rows already show the result; only a refusal is announced.
void PaymentMethodsScreen::reorder(const QList<PaymentMethod> &methods, int oldIndex, int newIndex)
{
    const QStringList ids = reorderedMethodIds(methods, oldIndex, newIndex);
    const auto notifier = _scope.notifier(paymentMethodsProvider);
    runAction(this, [notifier, ids] { return notifier->reorderMethods(ids); },
        { .failed = failureNamed(this, texts::errorReorderingPaymentMethods) });
}

void PaymentMethodsScreen::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(window());
    menu.addDestructiveItem(u"restore"_s, texts::resetToDefaults(l10n), u"reset"_s);
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    // The menu has a single item, so any choice means the reset and its key need not be compared.
    // Closing the menu ends here.
    if (!chosen)
        return;
    ConfirmationDialogOptions options;
    // The reset replaces the company's methods, so it is marked as destructive and needs a second
    // confirmation after the menu.
    options.type = ConfirmationDialogType::destructive;
    options.confirmLabel = texts::reset(l10n);
    ConfirmationDialog::askThen(this, texts::resetToDefaults(l10n),
        texts::resetPaymentMethodsConfirmation(l10n), options, [this] { resetToDefaults(); });
}

// Asks nothing itself. A caller with methods on the page must put the question first, as the menu
// does; the empty state calls it directly.
void PaymentMethodsScreen::resetToDefaults()
{
    const auto notifier = _scope.notifier(paymentMethodsProvider);
    runAction(
        this, [notifier] { return notifier->resetToDefaults(); },
        announced(this, texts::paymentMethodsResetToDefaults, texts::errorResettingPaymentMethods));
}

void PaymentMethodsScreen::confirmImport()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.iconName = u"cloud_download"_s;
    options.confirmLabel = texts::importLabel(l10n);
    ConfirmationDialog::askThen(this, texts::importFromQuickBooks(l10n),
        texts::importFromQuickbooksDescription(l10n), options, [this] {
            const auto mappings = _scope.notifier(paymentMethodMappingsProvider);
            // The result type is named because this write returns counts, which the success
            // message needs. The other writes on this page report only that they ended.
            runAction<nlohmann::ordered_json>(
                this, [mappings] { return mappings->importFromQuickBooks(); },
                [this](const nlohmann::ordered_json &counts) {
                    // A count that is missing or not a whole number reads as 0, so an odd reply
                    // still gives a message: imported 3 and matched "2" as text, with no updated,
                    // are shown as 3, 0 and 0.
                    const auto count = [&counts](const char *key) {
                        const auto found = counts.find(key);
                        return found != counts.end() && found->is_number_integer()
                            ? found->get<int>()
                            : 0;
                    };
                    SnackBarHelper::showSuccess(this,
                        texts::importedUpdatedMatched(pageTexts(this), count("imported"),
                            count("updated"), count("matched")));
                },
                failureNamed(this, texts::failedToImport));
        });
}

void PaymentMethodsScreen::showLinkDialog(const PaymentMethod &method)
{
    auto *dialog = new LinkToQuickBooksDialog(_scope, method, window());
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &LinkToQuickBooksDialog::linkRequested, this,
        [this, dialog, id = method.id](const QString &quickBooksId) {
            // Unlike the method form, this dialog closes before the write starts. A refused link
            // is announced on the page, and the user opens the dialog again for another try.
            dialog->accept();
            const auto mappings = _scope.notifier(paymentMethodMappingsProvider);
            // The method's id and the chosen QuickBooks id are copied, since the dialog that
            // supplied the choice is on its way out.
            runAction(
                this,
                [mappings, id, quickBooksId]() -> QCoro::Task<void> {
                    co_await mappings->linkPaymentMethod(id, quickBooksId);
                },
                announced(this, texts::paymentMethodLinked, texts::failedToLink));
        });
    dialog->open();
}

void PaymentMethodsScreen::confirmUnlink(const QuickBooksPaymentMethodMapping &mapping)
{
    const AppLocalizations l10n = pageTexts(this);
    // The question names the method as the user knows it. A mapping that carries no method, or one
    // with an empty name, is named by its QuickBooks side instead.
    const QString name = mapping.paymentMethod && !mapping.paymentMethod->name.isEmpty()
        ? mapping.paymentMethod->name
        : mapping.quickbooksName;
    ConfirmationDialogOptions options;
    options.type = ConfirmationDialogType::destructive;
    options.confirmLabel = texts::unlinkLabel(l10n);
    // What is kept for the write is the id of the mapping, not of the payment method: unlinking
    // removes the tie and leaves the method in the list.
    ConfirmationDialog::askThen(this, texts::unlinkFromQuickBooks(l10n),
        texts::unlinkFromQuickbooksDescription(l10n, name), options, [this, id = mapping.id] {
            const auto mappings = _scope.notifier(paymentMethodMappingsProvider);
            runAction(
                this, [mappings, id] { return mappings->unlinkPaymentMethod(id); },
                announced(this, texts::paymentMethodUnlinked, texts::failedToUnlink));
        });
}
