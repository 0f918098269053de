/*
 * Builds a sideways scrolling row of tabs from trashKinds(), one cell per kind with a text button
 * and a count badge. The position in trashKinds() ties buttons, badges and current index together,
 * so that list must keep its order and length while the strip lives. A click goes through
 * setCurrentIndex, which stores the index, scrolls the cell into view, repaints the row and then
 * emits currentChanged. The row paints the indicator itself, from the strip's own fields.
 */
#include "presentation/features/administration/trash/trash_tab_strip.h"

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/features/administration/trash/trash_kinds.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTabIndicatorHeight = 3;

// The row of tabs, with the line under them and the current one's indicator.
class TabRow final : public QWidget {
public:
    // Keeps references, not copies: after the strip changes its index a plain update() of the row
    // is enough, and both fields must outlive any painting.
    TabRow(const QList<ui::Button *> &tabs, const int &current)
        : _tabs(tabs)
        , _current(current)
    { }

protected:
    // Works in row coordinates, which fit because each cell is a direct child of the row. In a row
    // 48 high the indicator covers y 45 to 47, over the thin line at 47; an index outside the tabs
    // leaves just that line.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ui::ColorScheme &colors = ui::theme().colors;
        painter.fillRect(QRect(0, height() - 1, width(), 1), colors.outlineVariant);
        if (_current < 0 || _current >= _tabs.size())
            return;
        const QWidget *cell = _tabs.at(_current)->parentWidget();
        painter.fillRect(
            QRect(cell->x(), height() - kTabIndicatorHeight, cell->width(), kTabIndicatorHeight),
            colors.primary);
    }

private:
    const QList<ui::Button *> &_tabs;
    const int &_current;
};

} // namespace

TrashTabStrip::TrashTabStrip(const AppLocalizations &l10n, int current, QWidget *parent)
    : QScrollArea(parent)
    , _current(current)
    , _numbers(l10n.countryCode().isEmpty() ? l10n.languageCode()
                                            : l10n.languageCode() + u'_' + l10n.countryCode())
{
    setObjectName(u"trashTabs"_s);
    const ui::Theme &theme = ui::theme();
    _row = new TabRow(_tabs, _current);
    auto *layout = new QHBoxLayout(_row);
    layout->setContentsMargins(0, 0, 0, kTabIndicatorHeight);
    layout->setSpacing(0);
    for (const TrashKind &kind : trashKinds()) {
        // Taken before the append below, so the first tab gets 0 and the next 1, and the click
        // handler keeps its own copy.
        const int index = int(_tabs.size());
        auto *cell = new QWidget(_row);
        auto *cellRow = new QHBoxLayout(cell);
        cellRow->setContentsMargins(0, 0, theme.spacing.sm, 0);
        cellRow->setSpacing(0);
        auto *tab = new ui::Button(kind.label(l10n), ui::Button::Variant::Text, cell);
        tab->setObjectName(u"trashTab_"_s + kind.name);
        auto *count = new PillLabel([] { return ui::theme().colors.errorContainer; },
            [] { return ui::theme().colors.onErrorContainer; }, cell);
        count->setObjectName(u"trashTabCount_"_s + kind.name);
        count->setTextFormat(Qt::PlainText);
        QFont font = theme.font(theme.text.labelSmall);
        font.setBold(true);
        count->setFont(font);
        count->hide();
        cellRow->addWidget(tab);
        cellRow->addWidget(count, 0, Qt::AlignVCenter);
        layout->addWidget(cell);
        _tabs.append(tab);
        _counts.append(count);
        connect(tab, &ui::Button::clicked, this, [this, index] { setCurrentIndex(index); });
    }
    layout->addStretch(1);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Moved by the wheel and by the tab chosen, so that no bar stands under the tabs.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The card's own surface and border show through, as under a bare tab bar.
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setWidget(_row);
    // QScrollArea::setWidget turns the widget's background filling on, so this must come after it.
    _row->setAutoFillBackground(false);
    setFixedHeight(_row->sizeHint().height());
}

void TrashTabStrip::setCurrentIndex(int index)
{
    if (index == _current || index < 0 || index >= _tabs.size())
        return;
    _current = index;
    showCurrent();
    emit currentChanged(index);
}

void TrashTabStrip::showCurrent()
{
    QWidget *cell = _tabs.at(_current)->parentWidget();
    ensureWidgetVisible(cell, 0, 0);
    _row->update();
}

void TrashTabStrip::setCounts(const std::optional<QMap<QString, qint64>> &counts)
{
    const QList<TrashKind> &kinds = trashKinds();
    for (qsizetype index = 0; index < kinds.size(); ++index) {
        // Missing counts and a kind absent from the map both give 0, which hides the badge.
        const qint64 count = counts ? counts->value(kinds.at(index).slug, 0) : 0;
        _counts.at(index)->setText(count > 0 ? _numbers.toString(count) : QString());
        _counts.at(index)->setVisible(count > 0);
    }
    // A badge that comes or goes changes its cell's width, and the indicator is as wide as the
    // cell.
    _row->update();
}

QString TrashTabStrip::countText(int index) const
{
    // isVisibleTo ignores whether the strip itself is on screen, so the text can be read before it
    // is shown.
    return _counts.at(index)->isVisibleTo(this) ? _counts.at(index)->text() : QString();
}
