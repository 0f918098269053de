/*
 * Builds the review figures as widgets and swaps them for another arrangement when the width or
 * the language calls for it. The constructor, a resize and a language change each pass through
 * `arrangementFor`, which turns the width and the total into one number, and then `arrange`, which
 * replaces the shown widget when that number differs from the last. `buildWide` and `buildNarrow`
 * put the same sections together from `_statistics`, using the helpers of the unnamed namespace.
 * The static methods hold the rules for colours, stars, shares and percentages apart from the
 * widgets.
 */
#include "presentation/features/reviews/dashboard/review_statistics_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kStatisticsStarColor = fixedcolors::kAmber500;
constexpr QRgb kStatisticsAverageColor = fixedcolors::kAmber700;
constexpr QRgb kStatisticsPendingColor = fixedcolors::kOrange500;
constexpr QRgb kStatisticsClicksColor = fixedcolors::kBlue500;
constexpr QRgb kStatisticsConversionColor = fixedcolors::kGreen500;
constexpr int kStatisticsAverageStarSize = 20;
constexpr int kStatisticsRowStarSize = 14;
constexpr int kStatisticsBarHeight = 8;
constexpr qreal kStatisticsBarRadius = 4;
// The same width in every row makes all the bars end at one edge, whether a row counts 3 reviews
// or 300.
constexpr int kStatisticsCountWidth = 32;
constexpr int kStatisticsDividerHeight = 100;
constexpr int kStatisticsCardedCircle = 44;
constexpr int kStatisticsPlainCircle = 36;

// An icon in a circle washed with its colour.
class StatisticsFigureCircle : public QWidget {
public:
    StatisticsFigureCircle(QString icon, QRgb color, int diameter)
        : _icon(std::move(icon))
        , _color(argb(color))
    {
        setFixedSize(diameter, diameter);
        setProperty("decorative", true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, 0.1));
        painter.drawEllipse(rect());
        // A quarter of the width is left free on each side, so the icon takes the middle half: a
        // circle of 44 insets by 11 and draws an icon of 22.
        const qreal inset = width() * 0.25;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _icon,
            readableAccent(_color));
    }

private:
    QString _icon;
    QColor _color;
};

// Five stars, each full, half or empty.
class AverageStars : public QWidget {
public:
    AverageStars(std::array<StarFill, 5> stars, int size)
        : _stars(stars)
        , _size(size)
    {
        setObjectName(u"reviewStatisticsStars"_s);
        // Five square cells in a line, so a size of 20 gives 100 by 20. `paintEvent` relies on
        // this when it places star `index` at `index * _size`.
        setFixedSize(size * int(stars.size()), size);
        setProperty("decorative", true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int index = 0; index < int(_stars.size()); ++index) {
            const StarFill fill = _stars.at(index);
            const QString icon = fill == StarFill::full ? u"star"_s
                : fill == StarFill::half                ? u"star_half"_s
                                                        : u"star_border"_s;
            ui::paintIcon(
                painter, QRectF(index * _size, 0, _size, _size), icon, argb(kStatisticsStarColor));
        }
    }

private:
    std::array<StarFill, 5> _stars;
    int _size;
};

// A rounded bar filled to its share, on the highest surface container.
class RatingShareBar : public QWidget {
public:
    // The share is held between 0 and 1 because `paintEvent` multiplies the track's width by it: a
    // share of 1.2 fills the bar exactly, and a negative one leaves it empty.
    RatingShareBar(double share, QRgb fill)
        : _share(std::clamp(share, 0.0, 1.0))
        , _fill(argb(fill))
    {
        setFixedHeight(kStatisticsBarHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The corners are circular, so the width of one corner's radius stands for all four.
        const qreal radius
            = scaledRadius(CornerRadii::circular(kStatisticsBarRadius)).topLeft.width();
        const QRectF track(rect());
        // Both fills are plain rectangles, and the clip gives them their round ends. Without it a
        // short fill, such as 2 pixels of a 100 pixel track, would stick out of the track's
        // rounded corner.
        QPainterPath clip;
        clip.addRoundedRect(track, radius, radius);
        painter.setClipPath(clip);
        painter.fillRect(track, ui::theme().colors.surfaceContainerHighest);
        painter.fillRect(QRectF(0, 0, track.width() * _share, track.height()), _fill);
    }

private:
    double _share;
    QColor _fill;
};

QLabel *statisticsLabel(const QString &text, const ui::TextStyle &style, const QString &name = {})
{
    QLabel *label = styledLabel(text, style);
    // A label guesses by default whether its text is rich text; plain text shows characters such
    // as `<` as they are.
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel *statisticsNote(const QString &text, const QString &name = {})
{
    QLabel *label = statisticsLabel(text, ui::theme().text.bodySmall, name);
    keepMutedText(label);
    return label;
}

// `QString::number` ignores the locale, so 12345 is shown as 12345, with no group separator.
QString plainCount(qint64 value)
{
    return QString::number(value);
}

QWidget *averageRatingSection(
    const ClientReviewStatistics &statistics, const QLocale &locale, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    section->setObjectName(u"reviewStatisticsAverage"_s);
    // The caller's locale is const, so the option is set on a copy. The copy keeps the language's
    // decimal mark: 4.26 reads 4.3 or 4,3.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QLabel *average = statisticsLabel(plain.toString(statistics.average, 'f', 1),
        theme.text.headlineMedium.withWeight(700), u"reviewStatisticsAverageValue"_s);
    keepAccentText(average, argb(kStatisticsAverageColor));
    QLabel *count = statisticsNote(
        texts::reviewsCountLabel(l10n, int(statistics.total)), u"reviewStatisticsCount"_s);
    auto *column = ui::column(section, theme.spacing.xs,
        { average,
            new AverageStars(
                ReviewStatisticsCard::starsOf(statistics.average), kStatisticsAverageStarSize),
            count });
    // This alignment places the column as a whole in the middle of its section; the loop below
    // then centres each item across the column, since the three differ in width.
    column->setAlignment(Qt::AlignCenter);
    for (int index = 0; index < column->count(); ++index)
        column->itemAt(index)->setAlignment(Qt::AlignHCenter);
    // A fixed width keeps the average at its natural size, so a spread placed beside it with a
    // stretch of 1 gets all the width that is left.
    section->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return section;
}

QWidget *ratingShareRow(const DistributionRow &row)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    line->setObjectName(u"reviewDistribution_"_s + QString::number(row.stars));
    QLabel *stars = statisticsLabel(QString::number(row.stars), theme.text.labelMedium);
    auto *star = new QLabel;
    // The star is rendered once into a pixmap, as it looks the same in every row and does not
    // change with the row's figures.
    star->setPixmap(ui::icon(u"star"_s, argb(kStatisticsStarColor), kStatisticsRowStarSize)
                        .pixmap(kStatisticsRowStarSize, kStatisticsRowStarSize));
    star->setProperty("decorative", true);
    QLabel *count = statisticsLabel(
        plainCount(row.count), theme.text.bodySmall, u"reviewDistributionCount"_s);
    count->setFixedWidth(kStatisticsCountWidth);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *bar = new RatingShareBar(row.share, ReviewStatisticsCard::barColor(row.stars));
    bar->setObjectName(u"reviewDistributionBar"_s);
    auto *layout = ui::row(line, theme.spacing.sm, { stars, star, bar, count });
    // Replaces the spacing that `ui::row` was given. The extra space goes in at index 2, between
    // the star and the bar, so that gap is wider than the others. The index counts the widgets
    // listed above and has to follow any change to their order.
    layout->setSpacing(theme.spacing.xs);
    layout->insertSpacing(2, theme.spacing.xs);
    return line;
}

QWidget *ratingShareSection(const ClientReviewStatistics &statistics)
{
    auto *section = new QWidget;
    section->setObjectName(u"reviewStatisticsDistribution"_s);
    QList<QWidget *> rows;
    for (const DistributionRow &row : ReviewStatisticsCard::distributionRows(statistics))
        rows.append(ratingShareRow(row));
    ui::column(section, ui::theme().spacing.xs, rows);
    return section;
}

// One quick figure, ready to draw. `name` is not shown: it completes the object name of the
// figure's widget, as in `reviewFigureNps`. `value` is already formatted text.
struct StatisticsFigure {
    QString name;
    QString icon;
    QRgb color;
    QString value;
    QString label;
};

// The order of this list is the order on screen. Three values are bare whole numbers and the
// conversion is a percentage with one decimal; only the colour of the NPS depends on its value.
QList<StatisticsFigure> statisticsFigures(
    const ClientReviewStatistics &statistics, const QLocale &locale, const AppLocalizations &l10n)
{
    return {
        { u"Pending"_s, u"pending"_s, kStatisticsPendingColor, plainCount(statistics.pending),
            texts::pending(l10n) },
        { u"Nps"_s, u"trending_up"_s, ReviewStatisticsCard::npsColor(statistics.nps),
            plainCount(statistics.nps), u"NPS"_s },
        { u"GoogleClicks"_s, u"ads_click"_s, kStatisticsClicksColor,
            plainCount(statistics.google.clicked), texts::googleClicks(l10n) },
        { u"Conversion"_s, u"percent"_s, kStatisticsConversionColor,
            ReviewStatisticsCard::percentText(statistics.conversionRate, locale),
            texts::conversion(l10n) },
    };
}

// Builds one figure as an outlined card with a larger circle and value (`carded`), or as a bare
// column for use inside a card that is already there.
QWidget *statisticsFigureView(const StatisticsFigure &figure, bool carded)
{
    const ui::Theme &theme = ui::theme();
    QLabel *value = statisticsLabel(figure.value,
        (carded ? theme.text.headlineSmall : theme.text.titleMedium).withWeight(700),
        u"reviewFigureValue"_s);
    QLabel *label = statisticsNote(figure.label, u"reviewFigureLabel"_s);
    label->setWordWrap(true);
    value->setAlignment(Qt::AlignCenter);
    label->setAlignment(Qt::AlignCenter);
    auto *circle = new StatisticsFigureCircle(
        figure.icon, figure.color, carded ? kStatisticsCardedCircle : kStatisticsPlainCircle);
    QWidget *shown = nullptr;
    QVBoxLayout *column = nullptr;
    if (carded) {
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        column = card->contentLayout();
        column->setSpacing(theme.spacing.xs);
        column->addWidget(circle, 0, Qt::AlignHCenter);
        column->addWidget(value);
        column->addWidget(label);
        shown = card;
    } else {
        shown = new QWidget;
        column = ui::column(shown, theme.spacing.xs, { circle, value, label });
        // `ui::column` is given no alignment for its widgets, so the circle is centred afterwards;
        // in the carded form `addWidget` does it.
        column->setAlignment(circle, Qt::AlignHCenter);
    }
    shown->setObjectName(u"reviewFigure"_s + figure.name);
    // With its own width ignored, a figure gets its width from the row's stretch alone. The four
    // columns stay equal however long a translated label is, and the label wraps instead of
    // pushing its neighbours.
    shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return shown;
}

// The layout comes back without a parent. The caller has to put it on a widget or into another
// layout, which then takes over the figures' widgets.
QHBoxLayout *statisticsFiguresRow(const ClientReviewStatistics &statistics, const QLocale &locale,
    const AppLocalizations &l10n, bool carded)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(carded ? ui::theme().spacing.md : ui::theme().spacing.sm);
    for (const StatisticsFigure &figure : statisticsFigures(statistics, locale, l10n))
        row->addWidget(statisticsFigureView(figure, carded), 1);
    return row;
}

// Joins the two codes into a name such as `de_CH`. A name that `QLocale` does not know gives the C
// locale, so numbers are still printed.
QLocale statisticsLocale(const AppLocalizations &l10n)
{
    return QLocale(l10n.languageCode() + u'_' + l10n.countryCode());
}

// The narrow card's sections get less than the full width, because its padding comes off both
// sides. With 16 on each side, a width of 320 leaves 288, which is below the 300 needed to set the
// sections side by side.
int statisticsContentWidth(int width)
{
    const QMargins padding = ui::theme().components.card.padding;
    return width - padding.left() - padding.right();
}

} // namespace

ReviewStatisticsCard::ReviewStatisticsCard(ClientReviewStatistics statistics, QWidget *parent)
    : QWidget(parent)
    , _statistics(std::move(statistics))
{
    setObjectName(u"reviewStatisticsCard"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // The layout must exist by now, since `arrange` adds to it. The width is still Qt's default
    // for a new widget; `resizeEvent` chooses again once the real one is known.
    arrange(arrangementFor(width()));
}

// The total is tested first, so without reviews the spread is left out at any width. With 12
// reviews, 299 stacks the sections and 300 sets them side by side.
ReviewStatisticsCard::RatingArea ReviewStatisticsCard::ratingAreaFor(qint64 total, int width)
{
    if (total == 0)
        return RatingArea::averageOnly;
    return width >= kRatingSideBySideFrom ? RatingArea::sideBySide : RatingArea::stacked;
}

QRgb ReviewStatisticsCard::npsColor(qint64 nps)
{
    // Two tests give three bands: 50 is green, 49 and 0 are amber, -1 is red.
    if (nps < 50)
        return nps < 0 ? fixedcolors::kRed500 : fixedcolors::kAmber500;
    return fixedcolors::kGreen500;
}

QRgb ReviewStatisticsCard::barColor(int stars)
{
    switch (stars) {
    case 5:
    case 4:
        return fixedcolors::kGreen500;
    case 3:
        return fixedcolors::kAmber500;
    case 2:
        return fixedcolors::kOrange500;
    // Takes 1 star, and also any number outside 1 to 5.
    default:
        return fixedcolors::kRed500;
    }
}

// For 4.5 the whole part is 4: indexes 0 to 3 are full, and index 4 has 0.5 left over and becomes
// a half star. For 4.4 that last star is empty. An average of 5 or more fills all five, because no
// index reaches the whole part, and 0 leaves them all empty.
std::array<StarFill, 5> ReviewStatisticsCard::starsOf(double average)
{
    const int whole = int(std::floor(average));
    std::array<StarFill, 5> stars {};
    for (int index = 0; index < int(stars.size()); ++index) {
        if (index < whole)
            stars.at(index) = StarFill::full;
        else if (index == whole && average - whole >= 0.5)
            stars.at(index) = StarFill::half;
        else
            stars.at(index) = StarFill::empty;
    }
    return stars;
}

QList<DistributionRow> ReviewStatisticsCard::distributionRows(
    const ClientReviewStatistics &statistics)
{
    QList<DistributionRow> rows;
    // Five rows come out whatever the statistics hold. The distribution is keyed by the star count
    // as text, such as "5", and a missing entry becomes a count and a percentage of 0.
    for (int stars = 5; stars >= 1; --stars) {
        const RatingDistribution entry
            = statistics.distribution.value(QString::number(stars)).value_or(RatingDistribution {});
        // The entry's percentage runs to 100 and the bar's share to 1, so 40 becomes 0.4.
        rows.append({ stars, entry.count, entry.percentage / 100.0 });
    }
    return rows;
}

// The value already counts out of 100 and is not multiplied: 12.34 gives 12.3%, or 12,3% where the
// language uses a comma.
QString ReviewStatisticsCard::percentText(double percentage, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(percentage, 'f', 1) + u'%';
}

std::optional<ReviewStatisticsCard::RatingArea> ReviewStatisticsCard::shownRatingArea() const
{
    // `kWideArrangement` is -1 and matches no `RatingArea`, so it has to be ruled out before the
    // cast.
    if (!_arrangement || *_arrangement == kWideArrangement)
        return std::nullopt;
    return RatingArea(*_arrangement);
}

void ReviewStatisticsCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs on every resize step but costs little, as `arrange` returns at once until the width
    // crosses a threshold.
    arrange(arrangementFor(width()));
}

void ReviewStatisticsCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The texts are set while the widgets are built, so a new language needs a rebuild.
        // Forgetting the arrangement makes `arrange` do it although the width, and so the number,
        // is the same.
        _arrangement.reset();
        arrange(arrangementFor(width()));
    }
}

// Packs both choices into one number: -1 for wide, otherwise the value of the rating area, which
// starts at 0. The wide test takes the full width, the rating area the width inside the card's
// padding.
int ReviewStatisticsCard::arrangementFor(int width) const
{
    if (isWide(width))
        return kWideArrangement;
    return int(ratingAreaFor(_statistics.total, statisticsContentWidth(width)));
}

void ReviewStatisticsCard::arrange(int arrangement)
{
    // An empty `_arrangement` equals no number, so the first call, and the one after a reset, do
    // build.
    if (_arrangement == arrangement)
        return;
    _arrangement = arrangement;
    if (_shown) {
        layout()->removeWidget(_shown);
        // `deleteLater` waits for the event loop, so the old widget is hidden now; otherwise it
        // could stay visible on top of the new one for a moment.
        _shown->hide();
        _shown->deleteLater();
    }
    _shown = arrangement == kWideArrangement ? buildWide() : buildNarrow(RatingArea(arrangement));
    layout()->addWidget(_shown);
    // A layout shows what it takes only on a later turn; the new arrangement stands at once.
    if (isVisible())
        _shown->show();
}

QWidget *ReviewStatisticsCard::buildWide()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const QLocale locale = statisticsLocale(l10n);
    auto *wide = new QWidget;
    wide->setObjectName(u"reviewStatisticsWide"_s);
    auto *rating = new ui::Card(ui::Card::Variant::Outlined);
    auto *inside = new QHBoxLayout;
    inside->setSpacing(theme.spacing.lg);
    inside->addWidget(averageRatingSection(_statistics, locale, l10n));
    auto *divider = new ui::Divider(Qt::Vertical);
    // A height of its own keeps the line at 100 in the middle of the row rather than as tall as
    // the card.
    divider->setFixedHeight(kStatisticsDividerHeight);
    inside->addWidget(divider, 0, Qt::AlignVCenter);
    inside->addWidget(ratingShareSection(_statistics), 1);
    rating->contentLayout()->addLayout(inside);
    auto *figures = new QWidget;
    figures->setLayout(statisticsFiguresRow(_statistics, locale, l10n, true));
    auto *row = new QHBoxLayout(wide);
    row->setContentsMargins({});
    row->setSpacing(theme.spacing.lg);
    // Both halves ignore their own width, so the stretches 2 and 3 alone divide the row: of 880
    // left after the gap, the rating card gets 352 and the figures 528.
    rating->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    figures->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(rating, 2);
    row->addWidget(figures, 3);
    return wide;
}

// The three rating areas differ only in the upper part; the divider and the uncarded figures below
// are common to them all.
QWidget *ReviewStatisticsCard::buildNarrow(RatingArea area)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const QLocale locale = statisticsLocale(l10n);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"reviewStatisticsNarrow"_s);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.md);
    if (area == RatingArea::averageOnly) {
        column->addWidget(averageRatingSection(_statistics, locale, l10n), 0, Qt::AlignHCenter);
    } else if (area == RatingArea::sideBySide) {
        auto *rating = new QHBoxLayout;
        rating->setSpacing(theme.spacing.lg);
        rating->addWidget(averageRatingSection(_statistics, locale, l10n));
        rating->addWidget(new ui::Divider(Qt::Vertical));
        rating->addWidget(ratingShareSection(_statistics), 1);
        column->addLayout(rating);
    } else {
        column->addWidget(averageRatingSection(_statistics, locale, l10n), 0, Qt::AlignHCenter);
        column->addWidget(new ui::Divider);
        column->addWidget(ratingShareSection(_statistics));
    }
    column->addWidget(new ui::Divider);
    column->addLayout(statisticsFiguresRow(_statistics, locale, l10n, false));
    return card;
}
