/*
 * Shows a project's punch list and starts every change to it. The screen watches
 * punchItemsProvider, and each change of that state runs render, which lets the area show the
 * matching view or a list from buildList. Tapping a tile leads through act to the fix form, a
 * reopen or a delete confirmation. Reopening and deleting go through punchWritesProvider and do
 * not touch the widgets: the write's change notice reloads the provider, and the watch draws the
 * new list.
 */
#include "presentation/features/punch_list/punch_list_screen.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_page.h"
#include "l10n/texts/punch_list.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/features/punch_list/punch_form_sheet.h"
#include "presentation/features/punch_list/punch_item_sheet.h"
#include "presentation/features/punch_list/punch_item_tile.h"
#include "presentation/features/punch_list/punch_items_manager.h"
#include "presentation/features/punch_list/punch_items_provider.h"
#include "presentation/features/punch_list/punch_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PunchListScreen::PunchListScreen(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _area(new HolderArea(u"punchList"_s))
    , _addButton(nullptr)
{
    setObjectName(u"punchListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(texts::punchTitle(l10n));
    title->setObjectName(u"punchListTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    ui::column(this, theme.spacing.sm, { title, _area },
        QMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, 0))
        ->setStretchFactor(_area, 1);
    _area->setEmpty({ .icon = u"task_alt"_s,
        .title = texts::punchTitle(l10n),
        .message = texts::punchEmpty(l10n) });
    _addButton
        = new FloatingPageButton(*this, u"add_task"_s, texts::punchAdd(l10n), u"punchListAdd"_s);
    connect(_addButton->button(), &QAbstractButton::clicked, this, &PunchListScreen::add);
    // The watch is set up last because render uses both _area and _addButton. The callback ignores
    // the value it is given, since render reads the provider itself.
    _watch = state::watch(
        scope, punchItemsProvider(_projectId), this, [this](const auto &) { render(); });
}

void PunchListScreen::render()
{
    // Retrying invalidates the provider, so the items are loaded again rather than the failed
    // result being shown once more.
    const auto retry = [this] { _scope.invalidate(punchItemsProvider(_projectId)); };
    _area->show<QList<PunchItem>>(
        _scope.read(punchItemsProvider(_projectId)), retry,
        [](const QList<PunchItem> &items) { return items.isEmpty(); },
        [this](const QList<PunchItem> &items) { return buildList(items); });
    _addButton->place();
}

// Builds the whole list afresh for every new set of items; no tile is reused. The scroll area
// returned owns the list widget through setWidget.
QWidget *PunchListScreen::buildList(const QList<PunchItem> &items)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *list = new QWidget;
    list->setObjectName(u"punchListItems"_s);
    // The deep bottom margin lets the last tile scroll clear of the floating add button.
    auto *column = ui::column(list, theme.spacing.sm, {},
        QMargins(0, theme.spacing.md, theme.spacing.lg, theme.spacing.xxl * 3));
    // Counts the open items only, while the tiles below cover all of them: five items with two
    // fixed give a count of 3 above five tiles.
    auto *count = new QLabel(texts::punchOpenCount(l10n, punchrules::openCount(items)));
    count->setObjectName(u"punchListOpenCount"_s);
    count->setTextFormat(Qt::PlainText);
    count->setFont(theme.font(theme.text.titleMedium));
    column->addWidget(count);
    for (const PunchItem &item : items) {
        auto *tile = new PunchItemTile(l10n, item);
        // The item is copied into the handler because the list belongs to this call only. A tap
        // thus acts on the item as it was when the tile was built.
        connect(tile, &PunchItemTile::activated, this, [this, item] { act(item); });
        column->addWidget(tile);
    }
    // Takes up spare height, so a short list stays at the top instead of spreading out.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"punchListScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    return scroll;
}

void PunchListScreen::add()
{
    // Passing no item puts the form in add mode. open returns at once, so the sheet deletes itself
    // on closing; the window is its parent, which places it over the whole page.
    auto *sheet = new PunchFormSheet(_scope, _projectId, std::nullopt, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(std::nullopt);
    sheet->open();
}

void PunchListScreen::act(const PunchItem &item)
{
    auto *sheet = new PunchItemSheet(pageTexts(this), item, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<PunchListScreen> self(this);
    // The screen is the connection's context, so a choice made after the screen is gone reaches
    // nothing. The item is captured by value, as the parameter does not last until the choice.
    connect(sheet, &PunchItemSheet::chosen, this, [this, item](const QString &choice) {
        if (choice == u"fix"_s) {
            fix(item);
        } else if (choice == u"reopen"_s) {
            const auto writes = _scope.notifier(punchWritesProvider);
            // The project and item ids are copied into the closure, so the write does not depend
            // on the sheet or on this handler's captures.
            runAction(this, [writes, projectId = _projectId, id = item.id] {
                return writes->reopen(projectId, id);
            });
        } else if (choice == u"delete"_s) {
            confirmDelete(item);
        }
    });
    sheet->open();
}

void PunchListScreen::fix(const PunchItem &item)
{
    // The same form as in add, but the item passed in switches it to fix mode.
    auto *sheet = new PunchFormSheet(_scope, _projectId, item, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void PunchListScreen::confirmDelete(const PunchItem &item)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<PunchListScreen> self(this);
    // The question is awaited, so the code after it runs once the user has answered, by which time
    // the page may have been left. The id and the texts are therefore captured by value.
    runForOwner(this, [this, self, id = item.id, l10n]() -> QCoro::Task<> {
        const std::optional<bool> answer
            = co_await ConfirmationDialog::ask(this, texts::punchDeleteTitle(l10n),
                texts::punchDeleteMessage(l10n), ConfirmationDialog::deleteOptions(this));
        // self is tested first, because the lines below use this and its members, which are gone
        // if the screen was destroyed meanwhile. The answer has three states: only an explicit
        // true deletes, while false and a missing answer both leave the item alone.
        if (!self || answer != true)
            co_return;
        const auto writes = _scope.notifier(punchWritesProvider);
        runAction(
            this, [writes, projectId = _projectId, id] { return writes->remove(projectId, id); });
    });
}
