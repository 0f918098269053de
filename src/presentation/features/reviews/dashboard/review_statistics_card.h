#pragma once

#include "data/models/reviews/client_review.h"

#include <QList>
#include <QRgb>
#include <QWidget>

#include <array>
#include <optional>

class QLocale;

/// How a star of a rating is drawn.
enum class StarFill { full, half, empty };

/// One row of the rating spread: a star count, its reviews and their share from 0 to 1.
struct DistributionRow {
    int stars = 0;
    qint64 count = 0;
    double share = 0;
    bool operator==(const DistributionRow &) const = default;
};

/// The company's client review figures: the average with its stars and the number of reviews,
/// the spread of ratings from 5 stars down to 1, and four quick figures (waiting for moderation,
/// the Net Promoter Score, clicks on the Google review link and their conversion). Wide from 900
/// of the width it is given, narrow below.
class ReviewStatisticsCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 900;
    /// Below this width the narrow card puts the spread under the average instead of beside it.
    static constexpr int kRatingSideBySideFrom = 300;

    enum class RatingArea { averageOnly, sideBySide, stacked };

    explicit ReviewStatisticsCard(ClientReviewStatistics statistics, QWidget *parent = nullptr);

    [[nodiscard]] static bool isWide(int width) { return width >= kWideFrom; }
    /// What the narrow card's rating area shows at its own width.
    [[nodiscard]] static RatingArea ratingAreaFor(qint64 total, int width);
    /// Green from 50, amber from 0, red below.
    [[nodiscard]] static QRgb npsColor(qint64 nps);
    [[nodiscard]] static QRgb barColor(int stars);
    /// The five stars of an average: full up to its whole part, then a half star when the rest
    /// is 0.5 or more.
    [[nodiscard]] static std::array<StarFill, 5> starsOf(double average);
    /// The rows for 5 stars down to 1; a star count the backend left out has no reviews.
    [[nodiscard]] static QList<DistributionRow> distributionRows(
        const ClientReviewStatistics &statistics);
    /// A percentage with one decimal in the language's digits, and the percent sign.
    [[nodiscard]] static QString percentText(double percentage, const QLocale &locale);

    /// Whether the wide arrangement is shown.
    [[nodiscard]] bool showsWide() const { return _arrangement == kWideArrangement; }
    /// What the narrow arrangement's rating area shows; none while the wide one is shown.
    [[nodiscard]] std::optional<RatingArea> shownRatingArea() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static constexpr int kWideArrangement = -1;

    /// The wide arrangement, or the narrow one with its rating area, for the present width.
    [[nodiscard]] int arrangementFor(int width) const;
    void arrange(int arrangement);
    QWidget *buildWide();
    QWidget *buildNarrow(RatingArea area);

    ClientReviewStatistics _statistics;
    std::optional<int> _arrangement;
    QWidget *_shown = nullptr;
};
