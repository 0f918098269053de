/*
 * Shows the selected contacts once more before the import, runs the duplicate check on opening and
 * lets the user choose how duplicates are treated. The contacts live in the shared
 * contactImportProvider; the screen adds the chosen strategy and whether its own check is still
 * running. A change in the provider's state and the end of the check both lead to render(), which
 * replaces the whole body from the current state. Starting the import hands the strategy to the
 * notifier and leaves for the import screen, which watches the same provider.
 */
#include "presentation/features/imports/contacts/contact_import_preview_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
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
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/imports/contacts/contact_import_notifier.h"
#include "presentation/features/imports/contacts/contact_list_tile.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/page_scroll.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by the people and warning icons, so the texts beside them line up in both summary rows.
constexpr int kPreviewSummaryIcon = 24;
constexpr int kPreviewCheckingLoader = 16;

// There is no default case, so a compiler that checks switches can point out a strategy added
// later. The return after the switch answers for a value outside the enumerators, with the same
// text as skip. strategyIcon() and strategyDescription() follow the same pattern and need the same
// new case.
QString strategyLabel(const AppLocalizations &l10n, DuplicateStrategy strategy)
{
    switch (strategy) {
    case DuplicateStrategy::skip:
        return texts::skip(l10n);
    case DuplicateStrategy::merge:
        return texts::merge(l10n);
    case DuplicateStrategy::createNew:
        return texts::createNew(l10n);
    }
    return texts::skip(l10n);
}

QString strategyIcon(DuplicateStrategy strategy)
{
    switch (strategy) {
    case DuplicateStrategy::skip:
        return u"skip_next"_s;
    case DuplicateStrategy::merge:
        return u"merge"_s;
    case DuplicateStrategy::createNew:
        return u"add"_s;
    }
    return u"skip_next"_s;
}

QString strategyDescription(const AppLocalizations &l10n, DuplicateStrategy strategy)
{
    switch (strategy) {
    case DuplicateStrategy::skip:
        return texts::skipDuplicatesDescription(l10n);
    case DuplicateStrategy::merge:
        return texts::mergeDuplicatesDescription(l10n);
    case DuplicateStrategy::createNew:
        return texts::createNewDescription(l10n);
    }
    return texts::skipDuplicatesDescription(l10n);
}

QLabel *contactPreviewIcon(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, colour, size).pixmap(size));
    return label;
}

} // namespace

// The title row is built once and stays; only the widget in _bodySlot is replaced later. The scope
// is kept by reference, so it must outlive the screen.
ContactImportPreviewScreen::ContactImportPreviewScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _bodySlot(new QVBoxLayout)
{
    setObjectName(u"contactImportPreviewScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"contactPreviewBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::clientContactImport)); });
    QLabel *title = styledLabel(texts::previewImport(l10n), theme.text.titleLarge);
    title->setObjectName(u"contactPreviewTitle"_s);
    title->setTextFormat(Qt::PlainText);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins())->addStretch(1);
    // The page column already brings the padding, so the slot adds none.
    _bodySlot->setContentsMargins({});
    QVBoxLayout *page = ui::column(this, theme.spacing.sm, { titleRow }, theme.spacing.page);
    page->addLayout(_bodySlot, 1);
    // Checking from the first frame: the contacts wait for the check before they are acted on.
    _checking = true;
    // The slot is in the page and _checking is set before this, because render() relies on both
    // whenever the watch calls it. The check starts last, so the state changes it causes are
    // already watched.
    _state = state::watch(_scope, contactImportProvider, this, [this](const auto &) { render(); });
    checkDuplicates();
}

// Waits for the notifier's check, then renders by hand: _checking is not part of the provider's
// state, so no watch would report its change.
void ContactImportPreviewScreen::checkDuplicates()
{
    const auto notifier = _scope.notifier(contactImportProvider);
    runForOwner(this, [self = QPointer(this), notifier]() -> QCoro::Task<> {
        auto checking = notifier->checkDuplicates();
        co_await std::move(checking);
        // The screen may be gone by the time the check ends; the QPointer is then null and no
        // member may be touched.
        if (!self)
            co_return;
        self->_checking = false;
        self->render();
    });
}

// Builds a new body each time instead of updating the old one. Unticking a row travels through
// toggleContactSelection() and the watch back to here, where selectedContacts() no longer holds
// the contact, so its row disappears.
void ContactImportPreviewScreen::render()
{
    // A click on a tile inside the old body can lead here, so that body has to outlive the running
    // signal: deleteLater() waits for the event loop. Hiding it frees its place in the layout
    // until then.
    if (_body) {
        _body->hide();
        _body->deleteLater();
    }
    // Held as a local value, so the pointer taken into it stays valid while the body is built.
    const ContactImportState current = _scope.read(contactImportProvider);
    const auto *loaded = std::get_if<ContactsLoaded>(&current);
    if (!loaded) {
        _body = new AppLoader;
        _body->setObjectName(u"contactPreviewLoading"_s);
        _bodySlot->addWidget(_body, 1);
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _body = new QWidget;
    _body->setObjectName(u"contactPreviewBody"_s);
    QVBoxLayout *column = ui::column(_body, theme.spacing.md, { buildSummary(*loaded) });
    // Without likely duplicates the choice is left out, and _strategy goes into the import with
    // the value it has.
    if (loaded->likelyDuplicateCount() > 0)
        column->addWidget(buildStrategy());
    auto *rows = new QWidget;
    rows->setObjectName(u"contactPreviewRows"_s);
    QVBoxLayout *rowsColumn = ui::column(rows, 0, {});
    // The callback copies the id, since the contact and the list it comes from are gone when the
    // tile is clicked.
    for (const DeviceContact &contact : loaded->selectedContacts())
        rowsColumn->addWidget(new ContactListTile(
            contact, true,
            [this, id = contact.id] {
                _scope.notifier(contactImportProvider)->toggleContactSelection(id);
            },
            loaded->isLikelyDuplicate(contact.id)));
    rowsColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    ui::setScrolledPage(scroll, rows);
    column->addWidget(scroll, 1);
    auto *start = new ui::Button(texts::importContacts(l10n));
    start->setObjectName(u"contactPreviewImport"_s);
    start->setIconName(u"download"_s);
    // Unticking the last contact leaves an empty list, from which no import can be started.
    start->setEnabled(loaded->selectedCount() > 0);
    connect(start, &ui::Button::clicked, this, &ContactImportPreviewScreen::startImport);
    column->addWidget(start);
    _bodySlot->addWidget(_body, 1);
}

// While the check runs, its line takes the place of the duplicate figure. With 12 contacts
// selected and 3 likely duplicates, the card first shows 12 and the loader, then 12 and a warning
// line with 3; if none are found, only the first line remains.
QWidget *ContactImportPreviewScreen::buildSummary(const ContactsLoaded &loaded)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    card->setObjectName(u"contactPreviewSummary"_s);
    QLabel *count = styledLabel(
        QString::number(loaded.selectedContacts().size()) + u" "_s + texts::contactsToImport(l10n),
        theme.text.titleMedium);
    count->setObjectName(u"contactPreviewCount"_s);
    auto *first = new QWidget;
    ui::row(first, theme.spacing.sm,
        { contactPreviewIcon(u"people"_s, theme.colors.primary, kPreviewSummaryIcon), count },
        QMargins())
        ->addStretch(1);
    QList<QWidget *> lines { first };
    if (_checking) {
        auto *loader = new ui::CircularProgress;
        loader->setFixedSize(kPreviewCheckingLoader, kPreviewCheckingLoader);
        auto *line = new QWidget;
        line->setObjectName(u"contactPreviewChecking"_s);
        ui::row(line, theme.spacing.sm,
            { loader, styledLabel(texts::checkingDuplicates(l10n), theme.text.bodyMedium) },
            QMargins())
            ->addStretch(1);
        lines.append(line);
    } else if (const qsizetype duplicates = loaded.likelyDuplicateCount(); duplicates > 0) {
        QLabel *text
            = styledLabel(QString::number(duplicates) + u" "_s + texts::possibleDuplicates(l10n),
                theme.text.bodyMedium);
        keepAccentText(text, argb(fixedcolors::kUmber));
        text->setObjectName(u"contactPreviewDuplicates"_s);
        auto *line = new QWidget;
        ui::row(line, theme.spacing.sm,
            { contactPreviewIcon(u"warning"_s, argb(fixedcolors::kUmber), kPreviewSummaryIcon),
                text },
            QMargins())
            ->addStretch(1);
        lines.append(line);
    }
    for (QWidget *line : lines)
        card->contentLayout()->addWidget(line);
    return card;
}

QWidget *ContactImportPreviewScreen::buildStrategy()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    box->setObjectName(u"contactPreviewStrategy"_s);
    auto *choice = new ui::SegmentedButton;
    choice->setObjectName(u"contactPreviewStrategyChoice"_s);
    for (DuplicateStrategy strategy : kDuplicateStrategies)
        choice->addSegment(strategyLabel(l10n, strategy), strategyIcon(strategy));
    // The enumerator's number serves as the segment's index, and the handler below turns an index
    // back through kDuplicateStrategies. The array must therefore list the strategies in the order
    // of their numbers, or the marked segment and the stored strategy would differ. Starting from
    // _strategy keeps the choice when render() rebuilds the box.
    choice->setSelected({ int(_strategy) });
    // Room beyond the widest label, which a segment of exactly its hint cuts by a pixel.
    choice->setMinimumWidth(choice->sizeHint().width() + theme.spacing.md);
    QLabel *description = styledLabel(strategyDescription(l10n, _strategy), theme.text.bodySmall);
    description->setObjectName(u"contactPreviewStrategyDescription"_s);
    keepMutedText(description);
    connect(choice, &ui::SegmentedButton::selectionChanged, this,
        [this, description](const QSet<int> &selected) {
            // An empty set has no first element to read; the strategy chosen before stays.
            if (selected.isEmpty())
                return;
            _strategy = kDuplicateStrategies[*selected.begin()];
            description->setText(strategyDescription(pageTexts(this), _strategy));
        });
    ui::column(box, theme.spacing.sm,
        { styledLabel(texts::duplicateStrategy(l10n), theme.text.titleSmall), choice,
            description });
    return box;
}

// Sets only the duplicate strategy; the config's other fields keep their defaults. The task
// captures the notifier and the config by value and not the screen, which is left right after.
void ContactImportPreviewScreen::startImport()
{
    ImportConfig config;
    config.duplicateStrategy = _strategy;
    const auto notifier = _scope.notifier(contactImportProvider);
    // The import runs on in the holder: the import screen underneath shows its progress and
    // its result.
    runForOwner(this, [notifier, config] { return notifier->startImport(config); });
    popOrGo(this, locationOf(routeids::clientContactImport));
}
