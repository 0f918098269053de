/*
 * Lays out, paints and handles taps for a grid of settings rows drawn by a single widget. The
 * entries stay in `_rows`, while `_shown` holds the indices of those that pass the current filter;
 * the row indices taken by the methods are positions in `_shown`. Layout is lazy: `layOutRows`
 * fills `_places` for one width and remembers it in `_laidWidth`, and setting that to -1 forces a
 * new pass. Second lines depend on language and lock scope, so they are read separately under
 * `_secondsRead`. Painting, hit testing and tooltips all work from the same rectangles.
 */
#include "presentation/features/settings/home/settings_row_list.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/settings/settings_row_tap.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSettingIconSize = 24;
constexpr int kRowLockSize = 18;
constexpr int kRowChevronSize = 20;
constexpr int kScopeIconSize = 12;
constexpr int kMaxColumns = 5;
constexpr qreal kRowRadius = 12;
constexpr qreal kScopePillRadius = 20;
// The narrowest a row's texts get before the list asks for more room.
constexpr int kMinimumTextWidth = 96;

QColor disabledInk()
{
    return ui::withAlpha(ui::theme().colors.onSurface, ui::kDisabledContentOpacity);
}

// The icon with `sm` at its sides and `xxs` above and below: spacings of 8 and 2, say, would give
// 28 by 16.
QSize chipSize()
{
    const ui::Spacing &s = ui::theme().spacing;
    return { s.sm + kScopeIconSize + s.sm, s.xxs + kScopeIconSize + s.xxs };
}

} // namespace

SettingsRowList::SettingsRowList(state::Scope &state, QList<SettingsEntry> entries, bool withChips,
    Action action, QWidget *parent)
    : PressableRows(parent)
    , _state(state)
    , _withChips(withChips)
    , _action(std::move(action))
{
    setObjectName(u"settingsRowList"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The column count and the wrapping of the texts depend on the width, so a layout has to ask
    // `heightForWidth` rather than rely on a fixed height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    _rows.reserve(entries.size());
    for (SettingsEntry &entry : entries) {
        // The title must be read before the entry is moved into the row on the next line.
        SettingsRowText text(entry.title);
        _rows.push_back({ std::move(entry), std::move(text) });
    }
    for (int index = 0; index < int(_rows.size()); ++index)
        _shown.push_back(index);
    rowsChanged();
    refreshTexts();
    // Icons are drawn in the colours of the theme shown; the texts' fonts follow it too.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        _icons.clear();
        refreshTexts();
        update();
    });
}

SettingsRowList::~SettingsRowList() = default;

void SettingsRowList::refreshTexts()
{
    const ui::Theme &t = ui::theme();
    _titleFont = t.font(t.text.bodyLarge);
    _secondFont = t.font(t.text.bodySmall);
    _secondFont.setPixelSize(12);
    // No width equals -1, so the next `layOutRows` measures again with the new fonts.
    _laidWidth = -1;
    updateGeometry();
}

// Filters without touching `_rows`, so a hidden row keeps its entry and text for when it returns.
// Both index lists are in ascending order, so a plain comparison tells whether the filter changed
// anything; if not, layout and accessibility are left alone.
int SettingsRowList::showOnly(const std::function<bool(const SettingsEntry &)> &shown)
{
    std::vector<int> next;
    for (int index = 0; index < int(_rows.size()); ++index) {
        if (shown(_rows[size_t(index)].entry))
            next.push_back(index);
    }
    if (next != _shown) {
        _shown = std::move(next);
        _laidWidth = -1;
        rowsChanged();
        updateGeometry();
        // Told only to a listening assistive tool: the event would make the list's accessible
        // items at every letter typed otherwise.
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&changed);
        }
    }
    return shownCount();
}

// Maps a shown position to its entry, with no range check: if `_shown` is {2, 5}, index 1 gives
// `_rows[5]`. Callers must pass 0 to `shownCount()` - 1.
const SettingsEntry &SettingsRowList::shownEntry(int index) const
{
    return _rows[size_t(_shown[size_t(index)])].entry;
}

// The lower bound of 1 also keeps the division in `layOutRows` from dividing by zero.
int SettingsRowList::columnsAt(int width)
{
    return std::clamp(tileColumns(width), 1, kMaxColumns);
}

// Needs an exact title and searches shown rows only, so a filtered-out entry gives -1; of two
// equal titles the first wins.
int SettingsRowList::shownIndexOf(const QString &title) const
{
    for (int index = 0; index < shownCount(); ++index) {
        if (shownEntry(index).title == title)
            return index;
    }
    return -1;
}

const SettingsRowText &SettingsRowList::rowText(int index) const
{
    layOutRows(width());
    return _rows[size_t(_shown[size_t(index)])].text;
}

// A row is locked by its own flag or by a lock scope around the list, so the answer can change
// when the list gets another parent.
bool SettingsRowList::isLocked(const SettingsEntry &entry) const
{
    return entry.locked || SettingsLockScope::of(this);
}

// A locked row keeps the normal look even when it is disabled, because the lock mark already tells
// its state. Text, colours and the accessible state all go by this test, not by `enabled` alone.
bool SettingsRowList::hasNormalLook(const SettingsEntry &entry) const
{
    return entry.enabled || isLocked(entry);
}

// With the normal look this is the description, which may be missing; otherwise it is the reason
// the row is disabled, falling back to the administrators-only text.
std::optional<QString> SettingsRowList::secondLine(const SettingsEntry &entry) const
{
    if (hasNormalLook(entry))
        return entry.description;
    return entry.disabledText.value_or(texts::administratorsOnly(pageTexts(this)));
}

// Must agree with what `paintRow` draws, or texts would run under the marks. A lock replaces both
// chevron and chip, which leaves a locked row's text 2 pixels more than a plain row's (18 against
// 20).
int SettingsRowList::trailingWidth(const SettingsEntry &entry) const
{
    if (isLocked(entry))
        return kRowLockSize;
    const bool chip = _withChips && entry.scope;
    return chip ? chipSize().width() + ui::theme().spacing.xs + kRowChevronSize : kRowChevronSize;
}

// A row holds its icon, its texts and its trailing mark, apart by the large gap and inside the
// large side margins.
int SettingsRowList::textWidth(int rowWidth, const SettingsEntry &entry) const
{
    const int lg = ui::theme().spacing.lg;
    return rowWidth - lg - kSettingIconSize - lg - lg - trailingWidth(entry) - lg;
}

// The second lines are read again once the list stands in its place: a disabled row's reason
// is told in the window's language, and the lock scope above may lend a row the normal look.
bool SettingsRowList::readSecondLines() const
{
    if (_secondsRead)
        return false;
    _secondsRead = true;
    bool changed = false;
    // `setSecond` stands left of `||` so that it runs for every row; the other way round, the
    // first change would stop the rest from being updated.
    for (const Row &row : _rows)
        changed = row.text.setSecond(secondLine(row.entry)) || changed;
    if (changed)
        _laidWidth = -1;
    return changed;
}

// Rows fill the grid from left to right in bands, and a band is as high as its tallest text: 7
// rows in 3 columns make bands of 3, 3 and 1. `heightForWidth` may leave `_places` laid out for a
// width that is only being considered, so readers call this with `width()` before they use it.
void SettingsRowList::layOutRows(int width) const
{
    // Comes before the width check because a changed second line resets `_laidWidth`, and the rows
    // must then be laid out again even at the same width.
    readSecondLines();
    if (width == _laidWidth)
        return;
    _laidWidth = width;
    const ui::Spacing &s = ui::theme().spacing;
    const int columns = columnsAt(width);
    const int columnWidth = std::max((width - (columns - 1) * s.sm) / columns, 1);
    _places.clear();
    for (int start = 0; start < shownCount(); start += columns) {
        const int end = std::min(shownCount(), start + columns);
        int height = std::max(kSettingIconSize, chipSize().height());
        for (int index = start; index < end; ++index) {
            const Row &row = _rows[size_t(_shown[size_t(index)])];
            row.text.layOut(textWidth(columnWidth, row.entry), _titleFont, _secondFont);
            height = std::max(height, row.text.height());
        }
        // `QRect::bottom()` is the last pixel inside, so the next band starts one below it, with
        // no gap; the space between bands comes from the `sm` padding within the rows.
        const int top = _places.isEmpty() ? 0 : _places.last().bottom() + 1;
        for (int index = start; index < end; ++index) {
            const int column = index - start;
            _places.append(
                QRect(column * (columnWidth + s.sm), top, columnWidth, s.sm + height + s.sm));
        }
    }
}

// Lays out and prepares the shown rows ahead of painting, and keeps the width for `sizeHint` to
// use until the list is placed.
void SettingsRowList::prepareRows(int width)
{
    _preparedWidth = width;
    layOutRows(width);
    for (const int index : _shown)
        _rows[size_t(index)].text.prepare();
}

int SettingsRowList::heightForWidth(int width) const
{
    layOutRows(width);
    return _places.isEmpty() ? 0 : _places.last().bottom() + 1;
}

QSize SettingsRowList::sizeHint() const
{
    // Until a layout has placed the list, the width its rows were prepared for stands for its
    // own: a hint at another width would have every row shaped there too.
    const int placed
        = testAttribute(Qt::WA_Resized) || _preparedWidth < 0 ? this->width() : _preparedWidth;
    const int width = std::max(placed, minimumSizeHint().width());
    return { width, heightForWidth(width) };
}

QSize SettingsRowList::minimumSizeHint() const
{
    const int lg = ui::theme().spacing.lg;
    const int width = lg + kSettingIconSize + lg + kMinimumTextWidth + lg + kRowChevronSize + lg;
    return { width, 0 };
}

QRect SettingsRowList::rowRect(int index) const
{
    layOutRows(width());
    return index >= 0 && index < _places.size() ? _places[index] : QRect();
}

int SettingsRowList::rowAt(QPoint point) const
{
    layOutRows(width());
    for (int index = 0; index < _places.size(); ++index) {
        if (_places[index].contains(point))
            return index;
    }
    return -1;
}

// Empty when the row shows no chip, which both painting and tooltips rely on. The offsets mirror
// `trailingWidth`: side margin, chevron, `xs` gap, then the chip.
QRect SettingsRowList::chipRect(int index) const
{
    const SettingsEntry &entry = shownEntry(index);
    if (!_withChips || !entry.scope || isLocked(entry))
        return {};
    const QRect row = rowRect(index);
    const QSize size = chipSize();
    const int right
        = row.right() - ui::theme().spacing.lg - kRowChevronSize - ui::theme().spacing.xs;
    return { QPoint(right - size.width() + 1, row.center().y() - size.height() / 2), size };
}

void SettingsRowList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refreshTexts();
    if (event->type() == QEvent::LocaleChange) {
        // Only marks the lines as stale; the next `layOutRows` reads them in the new language.
        _secondsRead = false;
        updateGeometry();
        update();
    }
}

// The key holds name, colour with alpha, and size, as in `lock|#ff112233|18`, so one icon in
// normal and disabled ink takes two cache entries.
QPixmap SettingsRowList::icon(const QString &name, const QColor &color, int size)
{
    const QString key = u"%1|%2|%3"_s.arg(name, color.name(QColor::HexArgb)).arg(size);
    auto found = _icons.constFind(key);
    if (found == _icons.cend())
        found = _icons.insert(key, ui::icon(name, color, size).pixmap(size, size));
    return *found;
}

void SettingsRowList::paintEvent(QPaintEvent *event)
{
    // `paintRow` indexes `_places` directly, so the places must match the shown rows and the real
    // width first.
    layOutRows(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < shownCount(); ++index) {
        if (_places[index].intersects(event->rect()))
            paintRow(painter, index);
    }
}

void SettingsRowList::paintRow(QPainter &painter, int index)
{
    const ui::Theme &t = ui::theme();
    const SettingsEntry &entry = shownEntry(index);
    const QRect row = _places[index];
    const bool normal = hasNormalLook(entry);
    const bool live = normal || entry.enabled;
    if (const qreal layer = stateLayer(index); live && layer > 0)
        ui::paintStateLayer(
            painter, ui::roundedPath(QRectF(row), kRowRadius), t.colors.onSurface, layer);
    if (currentRow() == index)
        ui::paintFocusRing(painter, QRectF(row), kRowRadius, t);
    const int lg = t.spacing.lg;
    const QColor ink = normal ? t.colors.onSurfaceVariant : disabledInk();
    painter.drawPixmap(row.left() + lg, row.center().y() - kSettingIconSize / 2,
        icon(entry.icon, ink, kSettingIconSize));
    const SettingsRowText &text = _rows[size_t(_shown[size_t(index)])].text;
    const int textLeft = row.left() + lg + kSettingIconSize + lg;
    text.draw(painter, QPoint(textLeft, row.center().y() - text.height() / 2),
        normal ? t.colors.onSurface : disabledInk(), ink);
    // One past the last usable pixel: a row 100 wide at x 0 with a margin of 16 gives 84, and an
    // 18-pixel lock then covers 66 to 83.
    const int right = row.right() - lg + 1;
    if (isLocked(entry)) {
        painter.drawPixmap(right - kRowLockSize, row.center().y() - kRowLockSize / 2,
            icon(u"lock"_s, ui::withAlpha(t.colors.onSurfaceVariant, 0.6), kRowLockSize));
        return;
    }
    const QColor chevron = entry.enabled ? t.colors.onSurfaceVariant : disabledInk();
    painter.drawPixmap(right - kRowChevronSize, row.center().y() - kRowChevronSize / 2,
        icon(u"chevron_right"_s, chevron, kRowChevronSize));
    const QRect chip = chipRect(index);
    if (chip.isEmpty())
        return;
    const SettingsScopeLook look = settingsScopeLook(*entry.scope);
    painter.fillPath(ui::roundedPath(QRectF(chip), kScopePillRadius), look.background);
    // The chip's width is even, so `center()` falls half a pixel short and the 1 makes up for it:
    // at width 28 the centre is 13, and 13 - 6 + 1 = 8 leaves 8 pixels on either side.
    painter.drawPixmap(chip.center().x() - kScopeIconSize / 2 + 1,
        chip.center().y() - kScopeIconSize / 2 + 1,
        icon(look.iconName, look.foreground, kScopeIconSize));
}

QString SettingsRowList::paintedRowText(int index, QAccessible::Text kind) const
{
    const SettingsEntry &entry = shownEntry(index);
    if (kind == QAccessible::Name)
        return entry.title;
    if (kind == QAccessible::Description)
        return secondLine(entry).value_or(QString());
    return {};
}

bool SettingsRowList::paintedRowEnabled(int index) const
{
    return hasNormalLook(shownEntry(index));
}

void SettingsRowList::tap(int index)
{
    if (index < 0 || index >= shownCount())
        return;
    // A copy, since the callback below captures the entry by value and must not depend on the
    // list's rows.
    const SettingsEntry entry = shownEntry(index);
    SettingsRowTap tap { .title = entry.title,
        .route = entry.route,
        .enabled = entry.enabled,
        .locked = isLocked(entry) };
    // An entry with an action gets the callback only if the list was given one; its route is
    // passed along either way.
    if (entry.action != SettingsAction::none && _action)
        tap.onTap = [action = _action, entry] { action(entry); };
    tapSettingsRow(this, _state, tap);
}

// Results are not clamped: with 3 columns, Up from row 4 gives 1, but Up from row 1 gives -1, and
// End in an empty list gives -1 too. `tap` ignores such indices and `rowRect` answers them with an
// empty rectangle.
std::optional<int> SettingsRowList::rowForKey(int key, int current) const
{
    switch (key) {
    case Qt::Key_Left:
        return current - 1;
    case Qt::Key_Right:
        return current + 1;
    case Qt::Key_Up:
        return current - columns();
    case Qt::Key_Down:
        return current + columns();
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return shownCount() - 1;
    default:
        return std::nullopt;
    }
}

bool SettingsRowList::event(QEvent *event)
{
    // A new parent can bring another lock scope, so the second lines are read afresh.
    if (event->type() == QEvent::ParentChange)
        _secondsRead = false;
    if (event->type() == QEvent::Show) {
        _secondsRead = false;
        if (readSecondLines())
            updateGeometry();
    }
    if (event->type() == QEvent::ToolTip) {
        showToolTip(*static_cast<QHelpEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

// The scope chip tells whom the setting applies to; the rest of the row shows its second line
// whole.
void SettingsRowList::showToolTip(const QHelpEvent &help)
{
    const int index = rowAt(help.pos());
    if (index < 0) {
        QToolTip::hideText();
        return;
    }
    const SettingsEntry &entry = shownEntry(index);
    // An empty chip rectangle contains no point, so `scope` is dereferenced only for a row that
    // has one.
    const QString tip = chipRect(index).contains(help.pos())
        ? settingsScopeHint(*entry.scope, pageTexts(this))
        : secondLine(entry).value_or(QString());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help.globalPos(), tip, this, rowRect(index));
}
