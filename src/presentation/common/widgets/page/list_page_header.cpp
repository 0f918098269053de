/*
 * Builds a header row in which two sets of widgets trade places: plain actions while nothing is
 * selected, the selection's widgets while something is. Both sets are kept in lists that
 * setSelecting walks. The search toggle is one more plain action; it drives a panel that the
 * caller lays out, and searchToggled tells listeners when that panel opens or closes.
 */
#include "presentation/common/widgets/page/list_page_header.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QLabel *headerTitle(const QString &text)
{
    auto *title = new QLabel(text);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    return title;
}

} // namespace

ListPageHeader::ListPageHeader(const QString &name, const QString &title, QWidget *parent)
    : ListPageHeader(name, headerTitle(title), parent)
{ }

ListPageHeader::ListPageHeader(const QString &name, QWidget *title, QWidget *parent)
    : QWidget(parent)
    , _name(name)
    , _title(title)
{
    setObjectName(name + u"Header"_s);
    const ui::Theme &theme = ui::theme();
    _row = ui::row(this, theme.spacing.xs, { _title },
        { theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm });
    // The title takes the spare width, which pushes the actions to the far end.
    _row->setStretchFactor(_title, 1);
}

void ListPageHeader::setLeading(QWidget *leading)
{
    if (leading)
        _row->insertWidget(0, leading);
}

ui::IconButton *ListPageHeader::addAction(
    const QString &icon, const QString &name, const QString &tip)
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(name);
    button->setToolTip(tip);
    _plain.append(button);
    place(button);
    // An action added during a selection starts hidden and appears once setSelecting(false) is
    // called.
    button->setVisible(!_selecting);
    return button;
}

void ListPageHeader::addWidget(QWidget *widget)
{
    // Kept out of both lists, so setSelecting leaves its visibility alone.
    place(widget);
}

void ListPageHeader::addSelectionWidget(QWidget *widget)
{
    // Listed before it is placed, because place tells a selection widget by finding it in this
    // list.
    _selection.append(widget);
    place(widget);
    widget->setVisible(_selecting);
}

void ListPageHeader::place(QWidget *widget)
{
    // The selection's actions stay last, whichever was added first.
    int at = _row->count();
    // With a title, one action and two selection widgets in the row, a new action goes to index 2
    // and a new selection widget to index 4.
    if (!_selection.contains(widget) && !_selection.isEmpty())
        at = _row->indexOf(_selection.first());
    _row->insertWidget(at, widget);
}

void ListPageHeader::setSelecting(bool selecting)
{
    _selecting = selecting;
    for (QWidget *widget : std::as_const(_plain))
        widget->setVisible(!selecting);
    for (QWidget *widget : std::as_const(_selection))
        widget->setVisible(selecting);
}

SearchFilterPanel *ListPageHeader::addSearch(
    const AppLocalizations &l10n, const QString &tip, SearchFilterPanel::Options options)
{
    _searchToggle = addAction(u"search"_s, _name + u"SearchToggle"_s, tip);
    // The toggle closes with the default `clear`, so closing by it also empties the search text.
    connect(_searchToggle, &ui::IconButton::clicked, this, [this] { setSearchOpen(!_searchOpen); });
    _search = new SearchFilterPanel(l10n, std::move(options));
    _search->setObjectName(_name + u"SearchPanel"_s);
    // Hidden explicitly, so that showing the page it is laid out in does not bring it up too.
    _search->hide();
    return _search;
}

void ListPageHeader::setSearchOpen(bool open, bool clear)
{
    if (!_search)
        return;
    // The current state is not compared: asking for it again repeats every step, the signal
    // included.
    _searchOpen = open;
    _searchToggle->setIconName(open ? u"close"_s : u"search"_s);
    _search->setVisible(open);
    if (open)
        _search->searchBox()->setFocus();
    else if (clear)
        _search->searchBox()->clear();
    // Sent after the clearing, so a change reported while the box is cleared reaches listeners
    // before the closing does.
    emit searchToggled(open);
}

void ListPageHeader::searchesWith(std::function<void(std::optional<QString>)> apply)
{
    Q_ASSERT(_search);
    if (!_search)
        return;
    connect(
        _search, &SearchFilterPanel::changed, this, [apply](const QString &text) { apply(text); });
    // Only closing passes nullopt; text erased by hand arrives as whatever string the panel
    // reports. Each call adds its own connections, so a second `apply` would run beside the first.
    connect(this, &ListPageHeader::searchToggled, this, [apply](bool open) {
        if (!open)
            apply(std::nullopt);
    });
}

void ListPageHeader::showViewMode(
    ui::IconButton *button, bool table, const QString &cardsTip, const QString &tableTip)
{
    button->setIconName(table ? u"grid_view"_s : u"table_rows"_s);
    button->setToolTip(table ? cardsTip : tableTip);
}
