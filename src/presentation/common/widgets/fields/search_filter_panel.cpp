/*
 * Puts a search line and up to two filter areas into one framed panel and folds the areas behind a
 * toggle in narrow windows. The state is `_expanded` and `_options.hasActiveFilters`; `foldable`
 * and `filtersShown` work out the rest from it and the window's width. Clicks on the toggle,
 * resizes, showing and theme changes all end in `refresh`, which brings the widgets in line with
 * that state. Pixmaps and style sheets keep the colours they were made with, so they are rebuilt
 * when the theme changes.
 */
#include "presentation/common/widgets/fields/search_filter_panel.h"

#include "l10n/texts/common_labels.h"
#include "ui/flow_layout.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFilterPanelNarrowWidth = 600;

// Runs `paint` now and again after every theme change, for as long as `owner` lives: the
// panel's icons and lines take the colours of the theme in force, not those it was made in.
void repaintWithTheme(QObject *owner, const std::function<void()> &paint)
{
    paint();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, owner, paint);
}

// A small icon in the muted text colour of the theme in force.
QLabel *mutedPanelIcon(const QString &iconName, int size, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    repaintWithTheme(icon, [icon, iconName, size] {
        icon->setPixmap(
            ui::icon(iconName, ui::theme().colors.onSurfaceVariant, size).pixmap(size, size));
    });
    return icon;
}

QFrame *filterPanelDivider(QWidget *parent)
{
    auto *divider = new QFrame(parent);
    divider->setFixedHeight(1);
    repaintWithTheme(divider, [divider] {
        divider->setStyleSheet(u"background: %1;"_s.arg(ui::theme().colors.outlineVariant.name()));
    });
    return divider;
}

// A divider, 8 px, the content, 4 px.
QWidget *filterSection(QWidget *content, QLayout *contentLayout, QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, ui::theme().spacing.xs);
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(filterPanelDivider(section));
    // Callers give one of the two: the chips come as a layout, the extra filters as a widget. If
    // both were given, the widget would be used and the layout left out.
    if (content != nullptr)
        column->addWidget(content);
    else
        column->addLayout(contentLayout);
    return section;
}

} // namespace

// The filter areas start open if a filter is already active, so that it is not hidden behind the
// toggle. The initialisers read `_options`, since the argument has been moved from.
SearchFilterPanel::SearchFilterPanel(const AppLocalizations &l10n, Options options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _search(new QLineEdit(this))
    , _toggle(new ui::IconButton(u"filter_list"_s, ui::IconButton::Variant::Standard, this))
    , _filterArea(nullptr)
    , _expanded(_options.hasActiveFilters)
{
    setObjectName(u"searchFilterPanel"_s);
    auto *panel = new QFrame(this);
    panel->setObjectName(u"searchFilterGlass"_s);
    const auto paintGlass = [panel] {
        const ui::Theme &current = ui::theme();
        panel->setStyleSheet(
            u"#searchFilterGlass { background: %1; border: 1px solid %2;"
            " border-radius: 16px; }"_s.arg(
                ui::withAlpha(current.colors.surfaceContainer, 0.85).name(QColor::HexArgb),
                current.colors.outlineVariant.name()));
    };
    repaintWithTheme(panel, paintGlass);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg, 0);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.xs,
        ui::theme().spacing.md, ui::theme().spacing.xs);
    column->setSpacing(0);

    auto *row = new QHBoxLayout;
    row->addWidget(mutedPanelIcon(u"search"_s, 20, panel));
    row->addSpacing(ui::theme().spacing.sm);
    _search->setObjectName(u"searchFilterText"_s);
    _search->setFrame(false);
    _search->setPlaceholderText(_options.hintText);
    _search->setStyleSheet(
        u"QLineEdit, QLineEdit:focus { background: transparent; border: none; padding: 12px 0; }"_s);
    row->addWidget(_search, 1);
    _toggle->setObjectName(u"filtersToggle"_s);
    _toggle->setToolTip(texts::filters(l10n));
    _toggle->setCheckable(true);
    row->addWidget(_toggle);
    // As a child of the toggle the dot moves and hides with it, and it lets the mouse through so
    // that a click on it still reaches the toggle.
    _badge = new QWidget(_toggle);
    _badge->setObjectName(u"activeFiltersBadge"_s);
    _badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    _badge->setFixedSize(8, 8);
    repaintWithTheme(_badge, [this] {
        _badge->setStyleSheet(u"#activeFiltersBadge { background: %1; border-radius: 4px; }"_s.arg(
            ui::theme().colors.primary.name()));
    });
    column->addLayout(row);

    if (!_options.filters.isEmpty()) {
        // Made without a parent: `filterSection` attaches the layout to the section, which then
        // becomes the parent of the chips.
        auto *chips = new ui::FlowLayout(nullptr, 6);
        for (QWidget *filter : _options.filters)
            chips->addWidget(filter);
        _filterArea = filterSection(nullptr, chips, panel);
        _filterArea->setObjectName(u"filterChips"_s);
        column->addWidget(_filterArea);
    }
    if (_options.extraFilters != nullptr) {
        _extraArea = filterSection(_options.extraFilters, nullptr, panel);
        _extraArea->setObjectName(u"extraFilters"_s);
        column->addWidget(_extraArea);
    }

    // `textEdited` reports the user's edits only, so text put in with `setText` does not come out
    // as `changed`.
    connect(_search, &QLineEdit::textEdited, this, &SearchFilterPanel::changed);
    connect(_toggle, &QAbstractButton::clicked, this, [this] {
        // The click has already flipped the button's own checked state; `refresh` sets it again
        // from `_expanded`, which is the one that counts.
        _expanded = !_expanded;
        refresh();
    });
    // The toggle's colour tells of active filters in the theme in force.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &SearchFilterPanel::refresh);
    if (_options.autofocus)
        _search->setFocus();
    // Runs last, once the toggle, the badge and the areas it adjusts exist.
    refresh();
}

// A click flips a checkable button before `clicked` is emitted, so the handler puts the chip back
// to the `selected` it was built with. That value is fixed in the lambda: a chip that is to keep
// another state has to be built anew. Being connected first, the handler runs before those the
// caller adds.
ui::Chip *SearchFilterPanel::filterChip(const QString &label, bool selected, QWidget *parent)
{
    auto *chip = new ui::Chip(label, ui::Chip::Kind::Filter, parent);
    chip->setCheckable(true);
    chip->setChecked(selected);
    // The screen owns the filter: the chip shows its state and only reports the tap.
    QObject::connect(
        chip, &QAbstractButton::clicked, chip, [chip, selected] { chip->setChecked(selected); });
    return chip;
}

QWidget *SearchFilterPanel::groupIcon(const QString &iconName, QWidget *parent)
{
    QLabel *icon = mutedPanelIcon(iconName, 18, parent);
    icon->setContentsMargins(ui::theme().spacing.xs, 0, ui::theme().spacing.xxs, 0);
    return icon;
}

// Measures the window, not the panel: at 599 the filters can fold, at 600 they cannot. Without
// filters there is nothing to fold, and the toggle stays hidden.
bool SearchFilterPanel::foldable() const
{
    const bool hasFilters = !_options.filters.isEmpty() || _options.extraFilters != nullptr;
    return hasFilters && window()->width() < kFilterPanelNarrowWidth;
}

bool SearchFilterPanel::filtersShown() const
{
    // Where folding is off, `_expanded` is ignored but kept, so narrowing the window again brings
    // back the last choice.
    return foldable() ? _expanded : true;
}

// Recolours the toggle and shows or hides the badge; `_expanded` is left alone, so the areas do
// not open or close by themselves.
void SearchFilterPanel::setHasActiveFilters(bool active)
{
    _options.hasActiveFilters = active;
    refresh();
}

void SearchFilterPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The new size may come with a window width on the other side of the fold limit.
    refresh();
}

void SearchFilterPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // During construction `window()` can be the panel itself or a window not yet sized, so what
    // was worked out then may no longer hold.
    refresh();
}

// Sets everything from the stored state and so can run as often as needed. `setChecked` does not
// emit `clicked`, so updating the toggle here does not flip `_expanded`.
void SearchFilterPanel::refresh()
{
    const bool shown = filtersShown();
    const bool canFold = foldable();
    _toggle->setVisible(canFold);
    _toggle->setChecked(canFold && _expanded);
    _toggle->setIconName(_expanded ? u"filter_list_off"_s : u"filter_list"_s);
    const ui::Theme &theme = ui::theme();
    _toggle->setContentColor(
        _options.hasActiveFilters ? theme.colors.primary : theme.colors.onSurfaceVariant);
    _badge->setVisible(_options.hasActiveFilters);
    // On a toggle 40 wide the dot, 8 wide, starts at 40 - 12 = 28 and ends at 36, which leaves 4
    // to the right edge, as at the top.
    _badge->move(_toggle->width() - 12, 4);
    if (_filterArea != nullptr)
        _filterArea->setVisible(shown);
    if (_extraArea != nullptr)
        _extraArea->setVisible(shown);
}
