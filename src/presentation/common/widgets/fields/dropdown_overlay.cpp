/*
 * Lays a widget over the field's whole window and shows the menu in a panel inside it, so a press
 * beside the panel lands here and dismisses the menu. `_setup.items` stays the full list; `filter`
 * derives `_filtered` from it, then `fillRows` rebuilds the rows and `place` refits the panel, in
 * that order. Row n of the list stands for entry n of `_filtered`, which is how a click finds its
 * value. Moves and resizes of the watched widgets run `place` again.
 */
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/fields/dropdown_menu_placement.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMenuRowHeight = 48;
constexpr int kSearchRowHeight = 60;
constexpr int kMenuGap = 4;

QLabel *menuIconLabel(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

QLabel *menuText(
    const QString &text, const QFont &font, std::function<QColor()> color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Plain text, so an item whose text holds tags shows them as written instead of having them
    // read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    keepTextColor(label, std::move(color));
    return label;
}

QWidget *menuRow(const DropdownItem &item, bool selected, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget(parent);
    // Mouse events pass through the row, and through a `leading` widget inside it, to the list
    // underneath, whose `itemClicked` makes the choice.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->setAutoFillBackground(selected);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, ui::withAlpha(theme.colors.primaryContainer, 0.4));
    row->setPalette(palette);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.lg,
        item.subtitle.isEmpty() ? ui::theme().spacing.md : ui::theme().spacing.xs,
        ui::theme().spacing.lg,
        item.subtitle.isEmpty() ? ui::theme().spacing.md : ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.sm);
    if (item.leading)
        layout->addWidget(item.leading());
    else if (!item.iconName.isEmpty())
        layout->addWidget(menuIconLabel(item.iconName, item.iconColor, 18, row));
    QFont font = theme.font(theme.text.bodyLarge);
    if (selected)
        font.setWeight(QFont::DemiBold);
    font.setItalic(item.italic);
    if (!item.fontFamily.isEmpty())
        font.setFamily(item.fontFamily);
    // The item's own colour function is copied in, because the lambda is handed on and may outlive
    // the item. Selection wins over the item's colour, and that wins over the theme's default.
    const auto color = [selected, own = item.textColor] {
        return selected ? ui::theme().colors.primary : own ? own() : ui::theme().colors.onSurface;
    };
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(menuText(item.text, font, color, row));
    if (!item.subtitle.isEmpty()) {
        QFont small = theme.font(theme.text.bodySmall);
        small.setPixelSize(11);
        column->addWidget(menuText(
            item.subtitle, small, [] { return ui::theme().colors.onSurfaceVariant; }, row));
    }
    layout->addLayout(column, 1);
    if (selected)
        layout->addWidget(menuIconLabel(u"check"_s, theme.colors.primary, 18, row));
    return row;
}

} // namespace

// `field` must already sit in its window, which becomes the overlay's parent here and is not
// looked up again. `setup.onDismiss` must be set, since it is called without a check; `onSelected`
// may be empty.
DropdownOverlay::DropdownOverlay(QWidget *field, Setup setup)
    : QWidget(field->window())
    , _field(field)
    , _setup(std::move(setup))
    , _filtered(_setup.items)
    , _panel(new QFrame(this))
    , _list(new QListWidget(_panel))
    , _empty(new QLabel(_panel))
{
    setObjectName(u"dropdownOverlay"_s);
    const ui::Theme &theme = ui::theme();
    const qreal radius = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    _panel->setObjectName(u"dropdownPanel"_s);
    _panel->setStyleSheet(u"#dropdownPanel { background: %1; border: 1px solid %2;"
                          " border-radius: %3px; }"_s.arg(theme.colors.surfaceContainer.name(),
                              ui::withAlpha(theme.colors.outlineVariant, 0.5).name(QColor::HexArgb),
                              QString::number(radius)));
    auto *column = new QVBoxLayout(_panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    // Counts the full list: 5 items get no search box and leave `_search` null, 6 items get one,
    // and it stays when a filter leaves fewer rows.
    if (_setup.items.size() >= kDropdownSearchThreshold) {
        _search = new QLineEdit(_panel);
        _search->setObjectName(u"dropdownSearch"_s);
        _search->setPlaceholderText(_setup.searchHint);
        _search->addAction(
            ui::icon(u"search"_s, theme.colors.onSurfaceVariant, 20), QLineEdit::LeadingPosition);
        _search->setMinimumHeight(kSearchRowHeight - 16);
        auto *searchRow = new QWidget(_panel);
        auto *searchLayout = new QVBoxLayout(searchRow);
        searchLayout->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        searchLayout->addWidget(_search);
        column->addWidget(searchRow);
        auto *divider = new QFrame(_panel);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        connect(_search, &QLineEdit::textChanged, this, &DropdownOverlay::filter);
    }
    _empty->setObjectName(u"dropdownNoResults"_s);
    _empty->setText(_setup.noResultsText);
    _empty->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    _empty->setFont(theme.font(theme.text.bodyMedium));
    keepMutedText(_empty);
    column->addWidget(_empty);
    _list->setObjectName(u"dropdownList"_s);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setStyleSheet(u"QListWidget { background: transparent; }"_s);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(_list);
    connect(_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The value and the callback are copied out first, because `onDismiss` may destroy the
        // overlay and `_setup` with it. Nothing after that call may touch a member.
        const QVariant value = _filtered.value(_list->row(item)).value;
        const auto onSelected = _setup.onSelected;
        _setup.onDismiss();
        if (onSelected)
            onSelected(value);
    });

    fillRows();
    // The panel follows the field when the window resizes or a page around the field scrolls.
    parentWidget()->installEventFilter(this);
    // A widget's position is relative to its parent, so when a container between field and window
    // moves, the field itself gets no event. Hence each ancestor below the window is watched too.
    for (QWidget *anchor = field; anchor != nullptr && anchor != parentWidget();
         anchor = anchor->parentWidget())
        anchor->installEventFilter(this);
    place();
    show();
    raise();
    if (_search != nullptr) {
        // Focus is asked for once control is back in the event loop, after the event that opened
        // the menu has been handled.
        QTimer::singleShot(0, _search, [search = QPointer(_search)] {
            if (search)
                search->setFocus(Qt::PopupFocusReason);
        });
    }
}

void DropdownOverlay::filter(const QString &text)
{
    _filtered = filterDropdownItems(_setup.items, text);
    fillRows();
    place();
}

void DropdownOverlay::fillRows()
{
    _list->clear();
    for (const DropdownItem &item : _filtered) {
        auto *entry = new QListWidgetItem(_list);
        entry->setSizeHint(QSize(0, kMenuRowHeight));
        entry->setToolTip(item.text);
        // Selection is matched by value, so items with equal values are all marked.
        _list->setItemWidget(entry, menuRow(item, item.value == _setup.value, _list));
    }
    _empty->setVisible(_filtered.isEmpty());
    _list->setVisible(!_filtered.isEmpty());
}

void DropdownOverlay::place()
{
    // The field can be destroyed while the window still sends resize events; the guarded pointer
    // is null then.
    if (!_field)
        return;
    setGeometry(parentWidget()->rect());
    const QPoint fieldTopLeft = _field->mapTo(parentWidget(), QPoint(0, 0));
    // The full item count goes in, not the filtered one, so typing in the search box does not make
    // the menu change sides.
    const DropdownMenuPlacement placement = placeDropdownMenu({ .overlayHeight = double(height()),
        .fieldTop = double(fieldTopLeft.y()),
        .fieldHeight = double(_field->height()),
        .entryCount = int(_setup.items.size()) });
    _upwards = placement.upwards;
    const int searchHeight
        = _search != nullptr ? _search->parentWidget()->sizeHint().height() + 1 : 0;
    const int rowsHeight = _filtered.isEmpty() ? _empty->sizeHint().height()
                                               : kMenuRowHeight * int(_filtered.size());
    // With 3 rows and no search box the content needs 3 * 48 + 2 = 146, the 2 being the panel's
    // margins of 1 above and below. A smaller `maxHeight` wins and the list scrolls. Opening
    // upwards from a field whose top is 500, the panel starts at 500 - 4 - 146 = 350.
    const int panelHeight = std::min(int(placement.maxHeight), searchHeight + rowsHeight + 2);
    const int top = _upwards ? fieldTopLeft.y() - kMenuGap - panelHeight
                             : fieldTopLeft.y() + _field->height() + kMenuGap;
    _panel->setGeometry(fieldTopLeft.x(), top, _field->width(), panelHeight);
}

void DropdownOverlay::mousePressEvent(QMouseEvent *event)
{
    // A press that the panel's own widgets leave unhandled can arrive here as well, so the
    // position decides. Dismissing may destroy the overlay and therefore comes last.
    if (!_panel->geometry().contains(event->position().toPoint()))
        _setup.onDismiss();
}

bool DropdownOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    // `place` changes the geometry of the overlay and its panel, neither of which is watched, so
    // it does not trigger itself.
    if (type == QEvent::Resize || type == QEvent::Move)
        place();
    return QWidget::eventFilter(watched, event);
}
