/*
 * Stacks a list's rows and an optional bulk bar in one column, and keeps a floating button at its
 * page's corner. Each show builds rows through the callback of the mode asked for and drops the
 * old rows and bar, while a widget set under the rows stays in the column. The button follows its
 * page by watching the page's events.
 */
#include "presentation/common/widgets/page/list_page_body.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/tables/bulk_action_bar.h"

#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/floating_corner.h"
#include "ui/theme.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void discardLater(QPointer<QWidget> &widget)
{
    // A widget already deleted elsewhere reads as null here and is passed over. Hiding the old one
    // frees its room in the layout at once, though its deletion waits.
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
    widget = nullptr;
}

} // namespace

ListPageBody::ListPageBody(const QString &name, QWidget *parent)
    : QWidget(parent)
    , _column(ui::column(this, 0))
{
    setObjectName(name + u"List"_s);
}

void ListPageBody::show(RowsShownAs shownAs, const Rows &rows, QWidget *bulkBar)
{
    discardLater(_rows);
    discardLater(_bulkBar);
    _rows = shownAs == RowsShownAs::table ? rows.table() : rows.cards();
    // First, above what stands under the rows and the bulk bar.
    _column->insertWidget(0, _rows, 1);
    if (bulkBar) {
        _bulkBar = bulkBar;
        _column->addWidget(bulkBar);
    }
}

void ListPageBody::setUnderRows(QWidget *widget)
{
    // With rows at index 0 the widget goes to 1, ahead of a bulk bar at the end. Before the first
    // show it goes to 0, and the rows inserted at 0 later push it down.
    _column->insertWidget(_rows ? _column->indexOf(_rows) + 1 : 0, widget);
}

QWidget *ListPageBody::bulkBar(const AppLocalizations &l10n, const QString &name,
    const QList<BulkActionMenuItem> &items, int selected,
    std::function<void(const QString &)> chosen)
{
    QList<QWidget *> actions;
    if (!items.isEmpty()) {
        auto *menu = new BulkActionMenu(texts::bulkActions(l10n), items, std::move(chosen));
        menu->setObjectName(name + u"BulkMenu"_s);
        actions.append(menu);
    }
    auto *bar = new BulkActionBar(texts::itemsSelected(l10n, selected), actions);
    bar->setObjectName(name + u"BulkBar"_s);
    return bar;
}

FloatingPageButton::FloatingPageButton(
    QWidget &page, const QString &icon, const QString &label, const QString &name)
    : QObject(&page)
    , _page(page)
    , _button(new ui::FloatingActionButton(icon, label, &page))
    , _corner(new ui::FloatingCorner(*_button, page, ui::theme().spacing.lg))
{
    _button->setObjectName(name);
    // As a child of the page this object is deleted with it, which is what lets it hold a plain
    // reference.
    page.installEventFilter(this);
}

void FloatingPageButton::floatOver(QAbstractScrollArea *list)
{
    _corner->floatOver(list);
}

void FloatingPageButton::place()
{
    _corner->place();
    _button->raise();
}

bool FloatingPageButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &_page && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    // The event is only observed: the base filter returns false, so the page still gets its own
    // resize or show.
    return QObject::eventFilter(watched, event);
}
