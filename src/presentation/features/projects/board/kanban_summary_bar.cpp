/*
 * Sums up the board's columns and shows the result as a project count, an optional money value and
 * a badge per priority. kanbanSummary() does the counting without any widgets; setSummary() stores
 * its result and calls render(), which rebuilds the chips and badges. Changes of language, style
 * or width class take the deferred way through scheduleRender() and reuse the stored _summary and
 * _money.
 */
#include "presentation/features/projects/board/kanban_summary_bar.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/projects/board/priority_count_badge.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kSummaryMoneyGreen = fixedcolors::kForest;

/// An icon and a text, both in the chip's colour.
QWidget *summaryChip(
    const QString &objectName, const QString &icon, const QString &text, const QColor &color)
{
    auto *chip = new QWidget;
    chip->setObjectName(objectName);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(new IconView(icon, 16, color));
    auto *label = new QLabel(text);
    // The text's name derives from the chip's: "summaryValue" holds "summaryValueText".
    label->setObjectName(objectName + u"Text"_s);
    QFont font = ui::theme().font(ui::theme().text.bodyLarge);
    // These override the size and weight that came with the theme's font.
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    row->addWidget(label);
    return chip;
}

} // namespace

KanbanSummary kanbanSummary(const KanbanColumns &columns)
{
    KanbanSummary summary;
    std::map<ProjectPriority, int> byPriority;
    for (const auto &[slug, cards] : columns) {
        for (const Project &card : cards) {
            ++summary.cards;
            // The total wins over the estimate whenever it is present, even at 0. A card with
            // total 500 and estimate 300 adds 500, one with only the estimate adds 300, and one
            // with neither adds 0.
            summary.value += card.totalValue.value_or(card.estimatedValue.value_or(0));
            ++byPriority[card.priority];
        }
    }
    // Walks the priorities in a fixed order and skips those without cards: cards of Urgent, Low
    // and Low give Low 2, then Urgent 1.
    for (const ProjectPriority priority : { ProjectPriority::Low, ProjectPriority::Medium,
             ProjectPriority::High, ProjectPriority::Urgent }) {
        const auto found = byPriority.find(priority);
        if (found != byPriority.end())
            summary.priorities.append({ priority, found->second });
    }
    return summary;
}

KanbanSummaryBar::KanbanSummaryBar(bool embedded, QWidget *parent)
    : QWidget(parent)
    , _embedded(embedded)
    , _column(new QVBoxLayout(this))
    , _row(new QHBoxLayout)
{
    setObjectName(u"kanbanSummaryBar"_s);
    _column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    _column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    _row->setSpacing(ui::theme().spacing.lg);
    _column->addLayout(_row);
}

void KanbanSummaryBar::setSummary(
    const KanbanSummary &summary, const std::optional<CurrencyFormatContext> &money)
{
    // The order of the tests protects the dereferences: once both sides agree on having a value
    // and money is set, _money is set too.
    const bool sameMoney = money.has_value() == _money.has_value()
        && (!money || (money->currency == _money->currency && money->locale == _money->locale));
    // _badges is set by render(), so the first call renders even when the summary equals the
    // default one.
    if (summary == _summary && sameMoney && _badges)
        return;
    _summary = summary;
    _money = money;
    render();
}

void KanbanSummaryBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Rebuilt on the next turn: a new theme reaches every widget while the application walks
    // through them, and none may go away meanwhile.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::StyleChange)
        scheduleRender();
}

void KanbanSummaryBar::scheduleRender()
{
    _renderSoon.request();
}

void KanbanSummaryBar::render()
{
    // Empties the row but not _column, which keeps _row itself and, in the narrow layout, the
    // badges.
    while (QLayoutItem *item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete _badges;
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    // Has to match what lies behind the chips, since their colours are adjusted to be readable on
    // it; the second colour is the one paintEvent() fills.
    const QColor background = _embedded ? theme.colors.surface : theme.colors.surfaceContainerLow;
    _row->addWidget(
        summaryChip(u"summaryProjects"_s, u"folder"_s, texts::projectsCount(l10n, _summary.cards),
            ReadableColor::readableOn(theme.colors.primary, background)));
    // Without a currency context the sum cannot be formatted, so its chip is left out.
    if (_money) {
        _row->addWidget(
            summaryChip(u"summaryValue"_s, u"attach_money"_s, _money->format(_summary.value),
                ReadableColor::readableOn(QColor::fromRgba(kSummaryMoneyGreen), background)));
    }
    // Keeps the chips at the leading edge and, in the wide layout, pushes the badges to the
    // trailing one.
    _row->addStretch(1);
    // Below 600 the badges take a line of their own, so that long counts and sums keep room.
    auto *badges = new QWidget;
    _badges = badges;
    badges->setObjectName(u"summaryPriorities"_s);
    auto *badgeRow = new QHBoxLayout(badges);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    badgeRow->setSpacing(ui::theme().spacing.sm);
    // On a line of their own the badges need this stretch to stay at the trailing edge.
    if (_narrow)
        badgeRow->addStretch(1);
    for (const auto &[priority, count] : _summary.priorities)
        badgeRow->addWidget(priorityCountBadge(priority, count));
    if (_narrow)
        _column->addWidget(badges);
    else
        _row->addWidget(badges);
}

void KanbanSummaryBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool narrow = width() < kNarrowBelow;
    // Rebuilds only when the limit is crossed. _narrow is updated at once, so further resizes on
    // the same side request nothing, while the rebuild itself waits until the resize is over.
    if (narrow != _narrow) {
        _narrow = narrow;
        scheduleRender();
    }
}

void KanbanSummaryBar::paintEvent(QPaintEvent *)
{
    // When embedded, the surface behind the bar is left to its host.
    if (_embedded)
        return;
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surfaceContainerLow);
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.colors.outlineVariant);
}
