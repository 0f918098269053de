/*
 * Draws each stage of the contact import: loading, a refused permission, the list to pick from,
 * progress, result and errors. The screen starts the loading when it is built and from then on
 * follows contactImportProvider through render(). User actions go to the notifier, whose new state
 * comes back through the watch. A change of stage replaces the body, while a change within the
 * list only refills its bar and rows, so the search field lives on. The continue button pushes the
 * preview on top; the import started there reports through the same provider, and this screen
 * shows it.
 */
#include "presentation/features/imports/contacts/contact_import_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/screen_context.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/permission_prompts.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/imports/contacts/contact_import_notifier.h"
#include "presentation/features/imports/contacts/contact_list_tile.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/page_scroll.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used for the large icon that heads the permission and result views; the result rows take the
// smaller one below.
constexpr int kStateIcon = 80;
constexpr int kContactResultIcon = 20;
constexpr int kEmptyIcon = 48;

// The return after the switch gives a value outside the enumerators the general import failure
// text. With no default case, a compiler that checks switches can report an error type added
// without a text.
QString contactImportErrorText(const AppLocalizations &l10n, ContactImportErrorType type)
{
    switch (type) {
    case ContactImportErrorType::failedToLoadContacts:
        return texts::failedToLoadContacts(l10n);
    case ContactImportErrorType::noContactsSelected:
        return texts::noContactsSelected(l10n);
    case ContactImportErrorType::importFailed:
        return texts::contactImportFailed(l10n);
    }
    return texts::contactImportFailed(l10n);
}

QLabel *contactImportIcon(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, colour, size).pixmap(size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Plain text keeps characters that look like markup as they are. The word wrap also matters to
// centredContactView(), which gives wrapping labels the full column width instead of centring them
// at their hint.
QLabel *contactImportText(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Widgets stacked in the middle of the body.
QWidget *centredContactView(const QList<QWidget *> &widgets)
{
    auto *box = new QWidget;
    QVBoxLayout *column = ui::column(box, ui::theme().spacing.md, {});
    // Equal stretches above and below the widgets share the spare height and hold them in the
    // middle.
    column->addStretch(1);
    for (QWidget *widget : widgets) {
        // A wrapping text takes the column's width, where it finds the height it needs.
        const auto *label = qobject_cast<QLabel *>(widget);
        column->addWidget(
            widget, 0, label && label->wordWrap() ? Qt::Alignment() : Qt::AlignHCenter);
    }
    column->addStretch(1);
    return box;
}

} // namespace

// Builds the fixed title row and an empty slot for the body. The scope is kept by reference and is
// read again in the destructor, so it must outlive the screen.
ContactImportScreen::ContactImportScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _continue(new ui::Button(QString(), ui::Button::Variant::Text))
    , _bodySlot(new QVBoxLayout)
{
    setObjectName(u"contactImportScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"contactImportBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::clients)); });
    QLabel *title = styledLabel(texts::importContacts(l10n), theme.text.titleLarge);
    title->setObjectName(u"contactImportTitle"_s);
    title->setTextFormat(Qt::PlainText);
    _continue->setObjectName(u"contactImportContinue"_s);
    _continue->setIconName(u"arrow_forward"_s);
    connect(_continue, &ui::Button::clicked, this, &ContactImportScreen::proceedToPreview);
    auto *titleRow = new QWidget;
    QHBoxLayout *bar = ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins());
    bar->addStretch(1);
    // Gives the button its parent before render() can change its visibility; a widget shown
    // without a parent would open as a window of its own.
    bar->addWidget(_continue);
    _bodySlot->setContentsMargins({});
    QVBoxLayout *page = ui::column(this, theme.spacing.sm, { titleRow }, theme.spacing.page);
    page->addLayout(_bodySlot, 1);
    reportScreenContext(*_scope.read(screenTrackerProvider), u"Import Contacts from Phone"_s);
    // Watching before loading lets render() see the states that loadContacts() goes through,
    // starting with the first one.
    _state = state::watch(_scope, contactImportProvider, this, [this](const auto &) { render(); });
    load();
}

// Withdraws the screen context reported in the constructor, so that it does not outlast the
// screen.
ContactImportScreen::~ContactImportScreen()
{
    reportScreenContext(*_scope.read(screenTrackerProvider), std::nullopt);
}

// Also serves the grant button and the error view's retry, so both start again from the permission
// and the address book. The task holds the notifier and not the screen.
void ContactImportScreen::load()
{
    const auto notifier = _scope.notifier(contactImportProvider);
    // Kept: the contacts are the device's, read as the page opens; no change notice tells of them.
    runForOwner(this, [notifier] { return notifier->loadContacts(); });
}

// Pushed rather than replaced: this screen stays underneath with its watch and shows the import
// once the preview closes. Without a router around the widget the click does nothing.
void ContactImportScreen::proceedToPreview()
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientContactImportPreview));
}

// Chooses between refilling the list and replacing the body. Other stages are rebuilt on every
// change, so each progress step gets a new view.
void ContactImportScreen::render()
{
    const ContactImportState current = _scope.read(contactImportProvider);
    const auto *loaded = std::get_if<ContactsLoaded>(&current);
    // The button appears only for a loaded list with something selected; with 3 contacts selected
    // its text ends in "(3)".
    _continue->setVisible(loaded && loaded->selectedCount() > 0);
    if (loaded)
        _continue->setText(texts::continueLabel(pageTexts(this)) + u" ("_s
            + QString::number(loaded->selectedCount()) + u")"_s);
    // Keeping the list while the stage is the same saves the search field, which would lose its
    // focus and text in mid-typing. Both checks count: after the list is left, _rows stays set
    // until the deferred deletion runs, but the kind has changed by then. Initially _shownKind is
    // variant_npos, which matches no stage, so the first call builds a body.
    if (loaded && _shownKind == current.index() && _rows) {
        fillList(*loaded);
        return;
    }
    _shownKind = current.index();
    // buildListView() creates the bar and the rows empty, so the filling has to come after it.
    show(buildBody(current));
    if (loaded)
        fillList(*loaded);
}

// The old body may hold the button whose click led here, so it is deleted only when control
// returns to the event loop. It is hidden at once, or both bodies would share the slot until then.
void ContactImportScreen::show(QWidget *body)
{
    if (_body) {
        _body->hide();
        _body->deleteLater();
    }
    _body = body;
    _bodySlot->addWidget(body, 1);
}

// Maps the variant's current alternative to one view. The last branch shows a plain loader for a
// state that none of the tests before it match.
QWidget *ContactImportScreen::buildBody(const ContactImportState &current)
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *body = nullptr;
    if (const auto *loading = std::get_if<ContactImportLoading>(&current)) {
        // A loading phase other than loadingContacts gets the text for the duplicate check.
        body = new AppLoader(40,
            loading->phase == ContactImportLoadingPhase::loadingContacts
                ? texts::loadingContacts(l10n)
                : texts::checkingDuplicates(l10n));
        body->setObjectName(u"contactImportLoading"_s);
    } else if (const auto *denied = std::get_if<ContactImportPermissionDenied>(&current)) {
        body = buildPermissionView(denied->isPermanentlyDenied);
    } else if (std::holds_alternative<ContactsLoaded>(current)) {
        body = buildListView();
    } else if (const auto *progress = std::get_if<ImportInProgress>(&current)) {
        body = buildProgressView(*progress);
    } else if (const auto *completed = std::get_if<ImportCompleted>(&current)) {
        body = buildCompletedView(*completed);
    } else if (const auto *error = std::get_if<ContactImportError>(&current)) {
        // Retrying calls load() whatever the error type, so even after a failed import the
        // contacts are read anew and the selection starts empty.
        body = new ErrorState({ .title = contactImportErrorText(l10n, error->type),
            .onRetry = [this] { load(); },
            .iconSize = 64,
            .failure = error->error });
        body->setObjectName(u"contactImportError"_s);
    } else {
        body = new AppLoader;
        body->setObjectName(u"contactImportLoading"_s);
    }
    return body;
}

// A permanent refusal means the system no longer shows its prompt, so the view leads to the
// settings with a hint. Otherwise the grant button calls load(), which asks for the permission
// again.
QWidget *ContactImportScreen::buildPermissionView(bool isPermanentlyDenied)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    QList<QWidget *> parts { contactImportIcon(u"contacts"_s, theme.colors.primary, kStateIcon),
        contactImportText(texts::contactsPermissionTitle(l10n), theme.text.titleLarge) };
    QLabel *description
        = contactImportText(texts::contactsPermissionDescription(l10n), theme.text.bodyMedium);
    keepMutedText(description);
    parts.append(description);
    if (isPermanentlyDenied) {
        auto *settings = new ui::Button(texts::openSettings(l10n));
        settings->setObjectName(u"contactImportOpenSettings"_s);
        settings->setIconName(u"settings"_s);
        connect(settings, &ui::Button::clicked, this, [this] {
            const auto notifier = _scope.notifier(contactImportProvider);
            runForOwner(this, [notifier] { return notifier->openSettings(); });
        });
        parts << settings
              << contactImportText(
                     texts::contactsPermissionSettingsHint(l10n), theme.text.bodySmall);
    } else {
        auto *grant = new ui::Button(texts::grantPermission(l10n));
        grant->setObjectName(u"contactImportGrant"_s);
        grant->setIconName(u"check"_s);
        connect(grant, &ui::Button::clicked, this, [this] { load(); });
        parts << grant;
    }
    QWidget *view = centredContactView(parts);
    view->setObjectName(u"contactImportPermission"_s);
    return view;
}

// Creates the list's frame once per stay in the loaded state and leaves its contents to
// fillList(). The members _search, _listBar and _rows point into this view and are set anew each
// time it is built.
QWidget *ContactImportScreen::buildListView()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"contactImportList"_s);
    _search = new SearchField(texts::searchContacts(l10n));
    _search->setObjectName(u"contactImportSearch"_s);
    // Each change of the text goes to the notifier; the filtered rows come back through render(),
    // which leaves this field in place.
    connect(_search, &SearchField::changed, this, [this](const QString &text) {
        _scope.notifier(contactImportProvider)->setSearchQuery(text);
    });
    auto *barCard = new ui::Card(ui::Card::Variant::Filled);
    barCard->setObjectName(u"contactImportBar"_s);
    _listBar = new QWidget;
    barCard->contentLayout()->addWidget(_listBar);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _rows = new QWidget;
    _rows->setObjectName(u"contactImportRows"_s);
    ui::setScrolledPage(scroll, _rows);
    QVBoxLayout *column = ui::column(view, theme.spacing.sm, { _search, barCard, scroll });
    column->setStretchFactor(scroll, 1);
    return view;
}

// Empties the bar and the rows and fills them from the given state. It needs the _listBar and
// _rows made by buildListView().
void ContactImportScreen::fillList(const ContactsLoaded &loaded)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const QList<DeviceContact> shown = loaded.filteredContacts();
    // The bar: the contacts the search shows, what is selected, and the selection's actions.
    delete _listBar->layout();
    // Deleting a layout leaves its widgets alive, so they are removed one by one; children further
    // down go with their parents. The deletion is deferred because a click on one of these buttons
    // can be what led here. Hiding them at once keeps them from showing through the new ones.
    for (QWidget *old : _listBar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    QLabel *count = styledLabel(
        QString::number(shown.size()) + u" "_s + texts::contacts(l10n), theme.text.bodyMedium);
    count->setObjectName(u"contactImportCount"_s);
    QHBoxLayout *bar = ui::row(_listBar, theme.spacing.sm, { count }, QMargins());
    if (loaded.selectedCount() > 0) {
        ui::TextStyle bold = theme.text.bodyMedium;
        bold.weight = QFont::Bold;
        QLabel *selected = styledLabel(
            u"• "_s + QString::number(loaded.selectedCount()) + u" "_s + texts::selected(l10n),
            bold);
        selected->setObjectName(u"contactImportSelected"_s);
        keepTextColor(selected, [] { return ui::theme().colors.primary; });
        bar->addWidget(selected);
    }
    bar->addStretch(1);
    auto *all = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    all->setObjectName(u"contactImportSelectAll"_s);
    connect(all, &ui::Button::clicked, this,
        [this] { _scope.notifier(contactImportProvider)->selectAll(); });
    bar->addWidget(all);
    if (loaded.selectedCount() > 0) {
        auto *clear = new ui::Button(texts::clear(l10n), ui::Button::Variant::Text);
        clear->setObjectName(u"contactImportClear"_s);
        connect(clear, &ui::Button::clicked, this,
            [this] { _scope.notifier(contactImportProvider)->deselectAll(); });
        bar->addWidget(clear);
    }
    // The rows.
    delete _rows->layout();
    for (QWidget *old : _rows->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    QVBoxLayout *rows = ui::column(_rows, 0, {});
    // An empty result gets a notice in place of rows, and the bar above still shows its count of
    // 0.
    if (shown.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"search_off"_s,
            .title = texts::noContactsFound(l10n),
            .iconSize = kEmptyIcon });
        empty->setObjectName(u"contactImportNoneFound"_s);
        rows->addWidget(empty);
    }
    // The tick comes from selectedIds. The last argument stays false here, as likely duplicates
    // are marked only in the preview. The callback copies the id because the list of shown
    // contacts ends with this call.
    for (const DeviceContact &contact : shown) {
        rows->addWidget(new ContactListTile(
            contact, loaded.selectedIds.contains(contact.id),
            [this, id = contact.id] {
                _scope.notifier(contactImportProvider)->toggleContactSelection(id);
            },
            false));
    }
    rows->addStretch(1);
}

QWidget *ContactImportScreen::buildProgressView(const ImportInProgress &progress)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *indicator = new ui::CircularProgress;
    // A total below 1 gives 0.0 and avoids dividing by zero. Converting before the division keeps
    // the fraction: 3 of 12 gives 0.25, where whole numbers would give 0.
    indicator->setValue(
        progress.total < 1 ? 0.0 : qreal(progress.imported) / qreal(progress.total));
    QLabel *heading = contactImportText(texts::importing(l10n) + u"..."_s, theme.text.titleMedium);
    QLabel *figures = contactImportText(
        QString::number(progress.imported) + u" / "_s + QString::number(progress.total),
        theme.text.bodyMedium);
    figures->setObjectName(u"contactImportProgressFigures"_s);
    QWidget *view = centredContactView({ indicator, heading, figures });
    view->setObjectName(u"contactImportProgress"_s);
    return view;
}

// The imported row is there even at 0, the others only for figures above 0. With 8 imported, 2
// skipped, none merged and 1 error, the rows are imported, skipped and failed, in that order.
QWidget *ContactImportScreen::buildCompletedView(const ImportCompleted &completed)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    QList<QWidget *> parts { contactImportIcon(u"check_circle"_s, theme.colors.primary, kStateIcon),
        contactImportText(texts::importCompleted(l10n), theme.text.titleLarge) };
    // Captures by reference, which holds because it is called only within this method. The name
    // becomes part of the object names, as in contactImportResult_imported, and is not translated.
    const auto addRow = [&](const QString &name, const QString &icon, QRgb colour,
                            const QString &label, qint64 figure) {
        auto *row = new QWidget;
        row->setObjectName(u"contactImportResult_"_s + name);
        QLabel *text = styledLabel(label + u": "_s + QString::number(figure), theme.text.bodyLarge);
        text->setObjectName(u"contactImportResultText_"_s + name);
        ui::row(row, theme.spacing.sm,
            { contactImportIcon(icon, argb(colour), kContactResultIcon), text }, QMargins());
        parts.append(row);
    };
    addRow(
        u"imported"_s, u"check"_s, fixedcolors::kForest, texts::imported(l10n), completed.imported);
    if (completed.skipped >= 1)
        addRow(u"skipped"_s, u"skip_next"_s, fixedcolors::kUmber, texts::skippedItems(l10n),
            completed.skipped);
    if (completed.merged > 0)
        addRow(
            u"merged"_s, u"merge"_s, fixedcolors::kBlue500, texts::merged(l10n), completed.merged);
    if (completed.errorCount > 0)
        addRow(u"failed"_s, u"error"_s, fixedcolors::kBrick, texts::failed(l10n),
            completed.errorCount);
    auto *done = new ui::Button(texts::done(l10n));
    done->setObjectName(u"contactImportDone"_s);
    connect(
        done, &ui::Button::clicked, this, [this] { popOrGo(this, locationOf(routeids::clients)); });
    parts.append(done);
    QWidget *view = centredContactView(parts);
    view->setObjectName(u"contactImportCompleted"_s);
    return view;
}
