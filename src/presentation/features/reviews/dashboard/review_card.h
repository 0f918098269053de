#pragma once

#include "data/models/reviews/client_review.h"

#include "ui/card.h"

#include <QString>

class AppLocalizations;

// The company page's card of a review between companies is `ReviewCard` at the top level
// (presentation/common/company/review_card.h); this one, of a client's review with its
// moderation, lives in a namespace of its own.
namespace clientreviews {

/// Which moderation controls a card shows; a control left out is not drawn.
struct ReviewCardActions {
    bool approve = false;
    bool reject = false;
    bool toggleFeatured = false;
    bool remove = false;

    [[nodiscard]] bool any() const { return approve || reject || toggleFeatured || remove; }
    bool operator==(const ReviewCardActions &) const = default;
};

/// The dashboard's rules: approve and reject while the review waits for moderation, the
/// featured mark while the review is approved (by its flag, whatever its status), delete always.
[[nodiscard]] ReviewCardActions moderationActionsFor(const ClientReview &review);

/// One client review: a banner while it waits for moderation, who wrote it and when, its stars,
/// its comment in at most three lines, its project, its Google and support marks, and the
/// moderation controls it is given.
class ReviewCard : public ui::Card {
    Q_OBJECT
public:
    /// The height of every card laid out in a grid, whatever its content.
    static constexpr int kGridHeight = 280;

    ReviewCard(const ClientReview &review, ReviewCardActions actions, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

    /// The client's name, else the linked client's, else "Anonymous" in every language.
    [[nodiscard]] static QString displayName(const ClientReview &review);
    /// How many of the five stars are filled: the rating held between 0 and 5.
    [[nodiscard]] static int filledStars(qint64 rating);
    /// The height the card takes in a column `width` wide, known before it is built.
    [[nodiscard]] static int heightFor(
        const ClientReview &review, ReviewCardActions actions, int width);

    [[nodiscard]] const QString &reviewId() const { return _id; }

signals:
    void approveRequested();
    void rejectRequested();
    void toggleFeaturedRequested();
    void deleteRequested();

private:
    QWidget *buildBody(
        const ClientReview &review, ReviewCardActions actions, const AppLocalizations &l10n);
    QWidget *buildActionRow(
        const ClientReview &review, ReviewCardActions actions, const AppLocalizations &l10n);

    QString _id;
};

} // namespace clientreviews
