/*
 * Builds the card of one review and its row of stars, all of it in the constructors. The texts are
 * worked out once from the review and the given `now`, and nothing here refreshes them, so a
 * changed review or a later time needs a new card. The pending mark differs: it keeps a connection
 * to the theme and styles itself again.
 */
#include "presentation/common/company/review_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/models/reviews/review.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/company/review_age.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/card.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kStarColor = fixedcolors::kOchre;
constexpr QRgb kPendingColor = fixedcolors::kUmber;
constexpr int kStarSize = 18;
constexpr int kStarCount = 5;

QString reviewerName(const Review &review, const AppLocalizations &l10n)
{
    if (!review.reviewer)
        return texts::unknown(l10n);
    const ReviewCompany &reviewer = *review.reviewer;
    // The trade name goes before the plain name, and an empty one counts as absent. A reviewer
    // with neither reads as unknown, just like a missing reviewer.
    if (reviewer.tradeName && !reviewer.tradeName->isEmpty())
        return *reviewer.tradeName;
    return reviewer.name.isEmpty() ? texts::unknown(l10n) : reviewer.name;
}

// The text in the pending colour as the theme can show it, on a faint tint of that colour;
// painted again when the theme changes.
QLabel *pendingMark(const AppLocalizations &l10n)
{
    auto *mark = new QLabel(texts::pending(l10n));
    mark->setObjectName(u"reviewPending"_s);
    // Run once by hand for the first look and then by each theme change. The connection has the
    // label as its context, so it ends with the label and the captured pointer is not used after
    // that.
    const auto paint = [mark] {
        const QColor text = readableAccent(QColor::fromRgba(kPendingColor));
        // The tint needs the eight-digit form because the short one would lose its alpha; 26 of
        // 255 is about a tenth.
        mark->setStyleSheet(u"QLabel { color: %1; background: %2; "
                            "border-radius: 8px; padding: 2px 8px; }"_s.arg(
                                text.name(), argb(kPendingColor, 26).name(QColor::HexArgb)));
    };
    paint();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, mark, paint);
    return mark;
}

} // namespace

StarRating::StarRating(int filled, QWidget *parent)
    : QWidget(parent)
    , _filled(filled)
{
    setObjectName(u"reviewStars"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QColor color = QColor::fromRgba(kStarColor);
    // With `filled` at 3, stars 0 to 2 are full and 3 and 4 are outlines. A number below 0 or
    // above 5 draws none or all full, while `filled()` still returns it unchanged.
    for (int star = 0; star < kStarCount; ++star)
        row->addWidget(
            new IconView(star < filled ? u"star"_s : u"star_border"_s, kStarSize, color));
}

ReviewCard::ReviewCard(
    const Review &review, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"reviewCard"_s);
    const ui::Theme &theme = ui::theme();

    auto *name = new QLabel(reviewerName(review, l10n));
    name->setObjectName(u"reviewerName"_s);
    // Names and comments are people's own text; without this, QLabel would guess the format and
    // could render markup in them.
    name->setTextFormat(Qt::PlainText);
    QFont bold = theme.font(theme.text.bodyLarge);
    bold.setBold(true);
    name->setFont(bold);
    auto *who = new QVBoxLayout;
    who->setSpacing(ui::theme().spacing.xxs);
    who->addWidget(name);
    if (review.createdAt) {
        auto *age = new QLabel(reviewAge(review.createdAt->toQDateTime(), now, l10n));
        age->setObjectName(u"reviewAge"_s);
        age->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(age);
        who->addWidget(age);
    }
    auto *top = new QHBoxLayout;
    top->addLayout(who, 1);
    // The cast drops any fraction of the rating, so a star is either full or an outline.
    top->addWidget(new StarRating(int(review.rating)), 0, Qt::AlignTop);

    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(ui::theme().spacing.sm);
    column->addLayout(top);
    if (review.comment && !review.comment->isEmpty()) {
        auto *comment = new QLabel(*review.comment);
        comment->setObjectName(u"reviewComment"_s);
        comment->setTextFormat(Qt::PlainText);
        comment->setWordWrap(true);
        column->addWidget(comment);
    }
    if (!review.isApproved)
        column->addWidget(pendingMark(l10n), 0, Qt::AlignLeft);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}
