/*
 * Builds the sales tab's cards as widget trees: stage tiles in a grid, the quote conversion list
 * and the salesperson list. Each constructor lays out its content once from the values passed in
 * and offers no setter, so new figures need new cards. Shares, rates, stage colours and column
 * counts come from the sales_figures functions, which keeps the arithmetic out of the widgets.
 * Clicks are taken on mouse release by StageCard and SalespersonRow, which run a callback given by
 * the owner and know nothing of what it opens.
 */
#include "presentation/features/reports/reports_page/sales/sales_cards.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/reports/reports_page/sales/sales_figures.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"
#include "presentation/features/reports/reports_page/shared/salesperson_name.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStageIcon = 18;
constexpr qreal kStageTileRadius = 4;
constexpr qreal kStageCardAspect = 2.2;
constexpr qreal kSalesAvatarRadius = 24;
constexpr int kShareBarHeight = 6;
constexpr double kSharePercent = 100;

// The stage's icon on a square of its colour.
class StageTile final : public QWidget {
public:
    explicit StageTile(QColor color)
        : _color(color)
    {
        // The side is the icon plus one small spacing on both sides, so the icon that StageCard
        // centres on the tile has an equal margin all round. The fixed size keeps the row layout
        // from stretching the square.
        const int side = kStageIcon + 2 * ui::theme().spacing.sm;
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, kReportTileOpacity));
        // All four corners get the same radius, so the width of one of them is enough for
        // drawRoundedRect.
        const qreal radius = scaledRadius(CornerRadii::circular(kStageTileRadius)).topLeft.width();
        painter.drawRoundedRect(rect(), radius, radius);
    }

private:
    QColor _color;
};

// Derives both the text and the colour from the rate: 37.5 gives "37.5%" in amber, 12 gives
// "12.0%" in the muted text colour, since conversionRateColor returns nothing below its lowest
// limit. The larger emphasized style is for the total row; name becomes the object name, so row
// badges and the total badge can be found separately.
QWidget *rateBadge(double rate, bool emphasized, const QString &name)
{
    const ui::Theme &theme = ui::theme();
    auto *badge = reportLabel(conversionRateText(rate),
        (emphasized ? theme.text.titleMedium : theme.text.titleSmall).withWeight(kReportBold));
    badge->setObjectName(name);
    badge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (const std::optional<QRgb> colour = conversionRateColor(rate))
        keepAccentText(badge, QColor::fromRgba(*colour));
    else
        keepMutedText(badge);
    return badge;
}

// Common shape for a salesperson's figures and the totals, so conversionRow can draw both.
// ConversionCard fills it by position: swapping two fields of the same type here would still
// compile but show figures under the wrong caption.
struct ConversionLines {
    qint64 opened;
    qint64 created;
    double createdValue;
    qint64 approved;
    double approvedValue;
};

// Lays out one line of the conversion card: optional leading widget, title with three detail
// lines, and the rate over its caption. The widgets passed in end up as children of the returned
// row through the layouts. The money function is called only while the row is built and is not
// kept.
QWidget *conversionRow(const AppLocalizations &l10n, QWidget *leading, QLabel *title,
    const ConversionLines &lines, const std::function<QString(double)> &money, QWidget *rate)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    // The variable shares its name with the texts namespace. Calls such as texts::projectsOpened
    // still work, because the lookup of a name before :: ignores variables.
    auto *texts = new QWidget;
    const auto line = [&](const QString &text) {
        QLabel *label = reportLabel(text, theme.text.bodySmall);
        label->setWordWrap(true);
        keepMutedText(label);
        return label;
    };
    QVBoxLayout *column = ui::column(texts, 0,
        { title, line(texts::projectsOpened(l10n) + u": "_s + QString::number(lines.opened)),
            line(texts::quotesCreated(l10n) + u": "_s + QString::number(lines.created) + u" · "_s
                + money(lines.createdValue)),
            line(texts::quotesApproved(l10n) + u": "_s + QString::number(lines.approved) + u" · "_s
                + money(lines.approvedValue)) });
    // Index 1 lies between the title and the first detail line. The column has no spacing of its
    // own, so this is the only gap and the three detail lines stay close together.
    column->insertSpacing(1, theme.spacing.xs);
    auto *trailing = new QWidget;
    auto *caption = reportLabel(texts::conversionRate(l10n), theme.text.bodySmall);
    caption->setAlignment(Qt::AlignRight);
    keepMutedText(caption);
    ui::column(trailing, theme.spacing.xxs, { rate, caption });
    QList<QWidget *> parts;
    // The total row passes null here; leaving the entry out lets its texts begin at the row's left
    // padding instead of after an avatar.
    if (leading)
        parts.append(leading);
    parts.append({ texts, trailing });
    // Only the texts stretch, so they take the spare width and the rate column stays at the right
    // edge.
    ui::row(row, theme.spacing.md, parts,
        { theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md })
        ->setStretchFactor(texts, 1);
    return row;
}

} // namespace

StageCard::StageCard(const QString &key, qint64 count, std::function<void()> open, QWidget *parent)
    : QWidget(parent)
    , _open(std::move(open))
{
    setObjectName(u"salesStage_"_s + key);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    // The card fills the whole widget. With this attribute Qt skips the card and its children when
    // delivering mouse events, so they reach StageCard::mouseReleaseEvent directly.
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QColor colour = QColor::fromRgba(reportStageColor(key));
    auto *tile = new StageTile(colour);
    ui::column(tile, 0,
        { IconView::themed(
            reportStageIcon(key), kStageIcon, [colour] { return readableAccent(colour); }) })
        ->setAlignment(Qt::AlignCenter);
    auto *texts = new QWidget;
    auto *figure
        = reportLabel(QString::number(count), theme.text.titleMedium.withWeight(kReportBold));
    figure->setObjectName(u"salesStageCount"_s);
    auto *label = new ElidedLabel(reportStageLabel(key));
    label->setObjectName(u"salesStageLabel"_s);
    label->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(label);
    ui::column(texts, 0, { figure, label });
    auto *line = new QHBoxLayout;
    line->setSpacing(theme.spacing.sm);
    line->addWidget(tile);
    line->addWidget(texts, 1);
    card->contentLayout()->addLayout(line);
    ui::column(this, 0, { card });
    // Tests the member, not the parameter, which was moved from in the initializer list. A card
    // without a callback keeps the normal cursor and ignores clicks.
    if (_open)
        setCursor(Qt::PointingHandCursor);
}

void StageCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the rect test lets the user cancel a click by dragging off the card.
    if (_open && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _open();
}

// Takes ownership of the cards by making itself their parent. There is no layout: resizeEvent
// places the cards, and heightForWidth tells the surrounding layout how much room they need.
StageGrid::StageGrid(QList<StageCard *> cards, QWidget *parent)
    : QWidget(parent)
    , _cards(std::move(cards))
{
    setObjectName(u"salesStageGrid"_s);
    for (StageCard *card : std::as_const(_cards))
        card->setParent(this);
}

int StageGrid::columns() const
{
    return stageGridColumns(width());
}

// Computes the height for a width that may not be the current one. With a gap of 8, a width of 616
// gives 3 columns, cells of (616 - 16) / 3 = 200 and a cell height of 200 / 2.2, rounded to 91;
// seven cards then need 3 rows, so 3 * 91 + 2 * 8 = 289. The cell formulas must stay the same as
// in resizeEvent, or the cards would no longer fit the reserved height.
int StageGrid::heightForWidth(int width) const
{
    const int gap = ui::theme().spacing.sm;
    const int columns = stageGridColumns(width);
    const int cell = (width - gap * (columns - 1)) / columns;
    // Adding columns - 1 before the division rounds up, so a partly filled last row counts as a
    // full one.
    const int rows = int((_cards.size() + columns - 1) / columns);
    const int cellHeight = int(std::lround(cell / kStageCardAspect));
    // The lower bound of 0 matters for an empty list, where rows - 1 would otherwise make the
    // height negative by one gap.
    return rows * cellHeight + std::max(0, rows - 1) * gap;
}

QSize StageGrid::sizeHint() const
{
    // Uses the width the grid has now, so the hint changes after each resize; the updateGeometry
    // call in resizeEvent makes the layout ask for it again.
    return { width(), heightForWidth(width()) };
}

void StageGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int gap = ui::theme().spacing.sm;
    const int columns = stageGridColumns(width());
    const int cell = (width() - gap * (columns - 1)) / columns;
    const int cellHeight = int(std::lround(cell / kStageCardAspect));
    // Fills row by row from the left: with 3 columns, card 4 goes to row 1, column 1. The integer
    // division for the cell width can leave a few unused pixels at the right, always fewer than
    // the number of columns.
    for (int i = 0; i < _cards.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        _cards[i]->setGeometry(column * (cell + gap), row * (cellHeight + gap), cell, cellHeight);
    }
    // A new width can change the number of rows. The parent layout is asked to measure again only
    // when the present height does not fit, which avoids a needless layout pass on other resizes.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

// Adds one row per salesperson in the order received, then a total row from conversionTotals over
// the same list. With no rows the total row still appears, with zeros.
ConversionCard::ConversionCard(
    QList<QuoteConversionReport> rows, std::function<QString(double)> money, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"salesConversionCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    // The rows bring their own padding. Clearing the card's margins and spacing lets the dividers
    // run from edge to edge.
    card->contentLayout()->setContentsMargins({});
    card->contentLayout()->setSpacing(0);
    for (int i = 0; i < rows.size(); ++i) {
        const QuoteConversionReport &row = rows[i];
        auto *name = reportLabel(
            salespersonName(l10n, row.name), theme.text.bodyLarge.withWeight(kReportSemiBold));
        name->setWordWrap(true);
        QWidget *line = conversionRow(l10n,
            new UserAvatar({ .name = row.name, .radius = kSalesAvatarRadius }), name,
            { row.projectsOpened, row.quotesCreated, row.quotesCreatedValue, row.quotesApproved,
                row.quotesApprovedValue },
            money, rateBadge(row.conversionRate, false, u"salesConversionRate"_s));
        line->setObjectName(u"salesConversionRow_"_s + QString::number(i));
        card->contentLayout()->addWidget(line);
        // Added after the last salesperson too, where it sets the total row apart.
        card->contentLayout()->addWidget(new ui::Divider);
    }
    const ConversionTotals totals = conversionTotals(rows);
    auto *total = reportLabel(texts::total(l10n), theme.text.bodyLarge.withWeight(kReportBold));
    QWidget *line = conversionRow(l10n, nullptr, total,
        { totals.projectsOpened, totals.quotesCreated, totals.quotesCreatedValue,
            totals.quotesApproved, totals.quotesApprovedValue },
        money, rateBadge(totals.rate, true, u"salesConversionTotalRate"_s));
    line->setObjectName(u"salesConversionTotal"_s);
    card->contentLayout()->addWidget(line);
    ui::column(this, 0, { card });
}

namespace {

// A salesperson's row, opening the jobs behind it when there are some.
class SalespersonRow final : public QWidget {
public:
    explicit SalespersonRow(std::function<void()> open)
        : _open(std::move(open))
    {
        if (_open)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Same release rule as StageCard. The row's plain labels ignore mouse events, so Qt passes
        // a click on them up to the row, with the position mapped to it.
        if (_open && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint()))
            _open();
    }

private:
    std::function<void()> _open;
};

} // namespace

// The total revenue comes from the caller, so the shares are measured against the same sum that
// the caller shows elsewhere. The open callback is copied into each row that has jobs.
SalespersonCard::SalespersonCard(const QList<SalespersonReport> &rows, double totalRevenue,
    const ReportMoney &money, Open open, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"salesPeopleCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->contentLayout()->setContentsMargins({});
    card->contentLayout()->setSpacing(0);
    for (int i = 0; i < rows.size(); ++i) {
        const SalespersonReport &row = rows[i];
        const QString subtitle = texts::jobsCount(l10n, row.jobs);
        std::function<void()> onClick;
        // Without jobs onClick stays an empty function, and the row shows no hand cursor and does
        // nothing on a click. The lambda copies the row and subtitle because it runs long after
        // the constructor, when the list behind the reference may be gone.
        if (!row.jobsDetail.isEmpty())
            onClick = [open, row, subtitle] { open(row, subtitle); };
        auto *view = new SalespersonRow(std::move(onClick));
        view->setObjectName(u"salesPersonRow_"_s + QString::number(i));

        auto *texts = new QWidget;
        auto *name = reportLabel(
            salespersonName(l10n, row.name), theme.text.bodyLarge.withWeight(kReportSemiBold));
        auto *detail = reportLabel(
            subtitle + u" · "_s + texts::avgTicket(l10n) + u": "_s + money.format(row.avgTicket),
            theme.text.bodySmall);
        detail->setWordWrap(true);
        keepMutedText(detail);
        // One fraction feeds both the bar and the percentage: 2500 of 12000 is about 0.208, shown
        // as "21%". Each percentage is rounded by itself, so three equal shares read 33% each and
        // add up to 99.
        const double share = salesShare(row.revenue, totalRevenue);
        auto *bar = new ui::LinearProgress;
        bar->setObjectName(u"salesPersonShareBar"_s);
        bar->setBarHeight(kShareBarHeight);
        bar->setValue(share);
        ui::column(texts, theme.spacing.xs, { name, detail, bar });

        auto *figures = new QWidget;
        auto *revenue
            = reportLabel(money.format(row.revenue), theme.text.bodyLarge.withWeight(kReportBold));
        revenue->setObjectName(u"salesPersonRevenue"_s);
        revenue->setAlignment(Qt::AlignRight);
        keepTextColor(revenue, [] { return ui::theme().colors.primary; });
        auto *percent = reportLabel(
            QString::number(std::lround(share * kSharePercent)) + u'%', theme.text.bodySmall);
        percent->setObjectName(u"salesPersonShare"_s);
        percent->setAlignment(Qt::AlignRight);
        keepMutedText(percent);
        ui::column(figures, theme.spacing.xxs, { revenue, percent });

        ui::row(view, theme.spacing.md,
            { new UserAvatar({ .name = row.name, .radius = kSalesAvatarRadius }), texts, figures },
            { theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md })
            ->setStretchFactor(texts, 1);
        // Placed before every row but the first, so the card does not end with a divider; unlike
        // the conversion card, no total row follows.
        if (i > 0)
            card->contentLayout()->addWidget(new ui::Divider);
        card->contentLayout()->addWidget(view);
    }
    ui::column(this, 0, { card });
}
