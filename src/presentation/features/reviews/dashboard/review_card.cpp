/*
 * Builds the card for one client review and works out, without building it, how tall that card
 * must be. The static height calculation and the widget construction are two descriptions of one
 * layout: they share the fixed row heights, the theme's spacing, the comment's line breaking and
 * the conditions that decide which rows appear, so a change to one needs the same change in the
 * other. The small painted widgets draw from the theme at paint time, while the content is read
 * from the review once, as the card is built. The buttons do no moderation themselves; a click
 * leaves the card as one of its signals.
 */
#include "presentation/features/reviews/dashboard/review_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/text_lines.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kReviewStarColor = fixedcolors::kAmber500;
constexpr QRgb kReviewPendingTint = fixedcolors::kAmber500;
constexpr int kReviewStars = 5;
constexpr int kReviewStarSize = 18;
constexpr int kReviewAvatarRadius = 20;
constexpr int kReviewBannerHeight = 32;
// The header is exactly as tall as the avatar's diameter, 2 * 20 = 40, and the name and date have
// to fit beside it in that height.
constexpr int kReviewHeaderHeight = 2 * kReviewAvatarRadius;
constexpr int kReviewCommentLines = 3;
constexpr int kReviewProjectRowHeight = 20;
constexpr int kReviewPillHeight = 22;
constexpr int kReviewActionRowHeight = 40;
constexpr int kReviewMarkIconSize = 14;

// Measuring and painting the comment both take their font here, which keeps the computed heights
// in step with the text that is drawn.
QFont commentFont()
{
    return ui::theme().font(ui::theme().text.bodyMedium);
}

// A review's comment in at most three lines, the last cut with an ellipsis when it goes on; in
// less room it shows the whole lines that fit. The lines are broken once per width and kept, since
// the card is measured and painted many times at one width while its list scrolls.
class CommentLines : public QWidget {
public:
    explicit CommentLines(QString text)
        : _text(std::move(text))
    {
        setObjectName(u"reviewComment"_s);
        setToolTip(_text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // One line is the least the comment may be squeezed to; paintEvent relies on this when it
        // never draws fewer than one line.
        setMinimumHeight(QFontMetrics(commentFont()).lineSpacing());
    }

    // Static so that ReviewCard::heightFor can break a comment without a widget. The widget uses
    // the same function, so both count the same lines for the same width.
    static QList<ShownTextLine> linesOf(const QString &text, int width)
    {
        return shownTextLines(text, {}, commentFont(), width, kReviewCommentLines, true);
    }

    [[nodiscard]] const QString &text() const { return _text; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override
    {
        return int(linesAt(width).size()) * QFontMetrics(commentFont()).lineSpacing();
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        // The width can still be 0 before the first layout, so at least 1 is used for breaking the
        // lines.
        return { width(), heightForWidth(std::max(width(), 1)) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFont font = commentFont();
        const QFontMetrics metrics(font);
        painter.setFont(font);
        painter.setPen(ui::theme().colors.onSurface);
        // Counts the whole lines that fit: at a line spacing of 20, a height of 45 gives 45 / 20 =
        // 2. The clamp keeps one line in a very low widget and stops at three in a tall one.
        const int fitting = std::clamp(height() / metrics.lineSpacing(), 1, kReviewCommentLines);
        // With room for all three lines the kept ones serve. With less room the text is broken
        // again for the smaller count, so that the ellipsis lands on the last line drawn and not
        // on one that is cut away. That result is not kept, since the stored lines are always
        // those for the full three.
        const QList<ShownTextLine> lines = fitting == kReviewCommentLines
            ? linesAt(width())
            : shownTextLines(_text, {}, font, width(), fitting, true);
        int top = 0;
        for (const ShownTextLine &line : lines) {
            QString shown = _text.mid(line.run.start, line.run.length);
            // The run refers only to characters of the comment itself, so the ellipsis has to be
            // added by hand.
            if (line.elided)
                shown += u'…';
            // Drawing at a point places the baseline there, not the top of the text, hence the
            // added ascent.
            painter.drawText(QPoint(0, top + metrics.ascent()), shown);
            top += metrics.lineSpacing();
        }
    }

private:
    // Breaks the lines again only when the width differs from the last one asked for. The returned
    // reference is to the stored list, so a later call with another width replaces what it shows.
    const QList<ShownTextLine> &linesAt(int width) const
    {
        if (width != _linesWidth) {
            _lines = linesOf(_text, width);
            _linesWidth = width;
        }
        return _lines;
    }

    QString _text;
    mutable QList<ShownTextLine> _lines;
    // No widget has a width of -1, so the first request always breaks the lines. Both fields are
    // mutable because heightForWidth is const and still fills them.
    mutable int _linesWidth = -1;
};

// The amber strip across the top of a card that waits for moderation. Its icon and text are
// painted, not child labels: a label of its own colour needs a style sheet of its own, whose
// parsing and polish made up much of what a new row of cards cost while the list scrolled.
class ModerationBanner : public QWidget {
public:
    ModerationBanner(const QString &text, qreal cornerRadius)
        : _text(text)
        , _radius(cornerRadius)
    {
        setObjectName(u"reviewPendingBanner"_s);
        setAccessibleName(text);
        setFixedHeight(kReviewBannerHeight);
    }

    [[nodiscard]] const QString &text() const { return _text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0), _radius, _radius);
        // Uniting the rounded shape with a plain rectangle that starts one radius down squares off
        // the lower corners. Only the top ones stay round, to follow the card's outline, and the
        // strip meets the body in a straight edge.
        QPainterPath bottom;
        bottom.addRect(QRectF(0, _radius, width(), height() - _radius));
        const AlertColors colors = AlertColors::of(argb(kReviewPendingTint));
        painter.fillPath(shape.united(bottom), colors.fill);
        painter.setPen(colors.border);
        // The half pixel centres the line on the last row of pixels: at a height of 32 it runs at
        // 31.5 and is not smeared over two rows by antialiasing.
        painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

        const QMargins padding = ui::theme().components.card.padding;
        const qreal iconTop = (height() - kReviewMarkIconSize) / 2.0;
        ui::paintIcon(painter,
            QRectF(padding.left(), iconTop, kReviewMarkIconSize, kReviewMarkIconSize), u"pending"_s,
            colors.foreground);
        const int textLeft = padding.left() + kReviewMarkIconSize + ui::theme().spacing.sm;
        painter.setFont(ui::theme().font(ui::theme().text.labelMedium.withWeight(600)));
        painter.setPen(colors.foreground);
        const QRect textBox(textLeft, 0, width() - textLeft - padding.right(), height());
        // The text is cut to what remains between the icon and the right padding, so a long
        // translation ends in an ellipsis and does not run out of the strip.
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(_text, Qt::ElideRight, textBox.width()));
    }

private:
    QString _text;
    qreal _radius;
};

// "FEATURED" on the theme's gradient from its primary to its secondary colour, painted with its
// text as the banner is.
class FeaturedBadge : public QWidget {
public:
    explicit FeaturedBadge(const QString &text)
        : _text(text.toUpper())
    {
        setObjectName(u"reviewFeaturedBadge"_s);
        setAccessibleName(_text);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    [[nodiscard]] const QString &text() const { return _text; }
    // The size policy is fixed in both directions, so this is the size the layout gives the badge:
    // the text with a margin on each side, measured in the font used for painting.
    [[nodiscard]] QSize sizeHint() const override
    {
        const QFontMetrics metrics(badgeFont());
        return { metrics.horizontalAdvance(_text) + 2 * ui::theme().spacing.sm,
            metrics.height() + 2 * ui::theme().spacing.xxs };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, ui::theme().colors.primary);
        gradient.setColorAt(1, ui::theme().colors.secondary);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        // A corner radius of half the height turns the short sides into half circles.
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        painter.setFont(badgeFont());
        painter.setPen(ui::theme().colors.onPrimary);
        painter.drawText(rect(), Qt::AlignCenter, _text);
    }

private:
    static QFont badgeFont()
    {
        return ui::theme().font(ui::theme().text.labelSmall.withWeight(700));
    }

    QString _text;
};

// Five stars, the first `filled` full.
class ReviewStars : public QWidget {
public:
    // Expects a count already brought into range by ReviewCard::filledStars. With 3, the stars at
    // 0, 1 and 2 are full and those at 3 and 4 are outlines.
    explicit ReviewStars(int filled)
        : _filled(filled)
    {
        setObjectName(u"reviewCardStars"_s);
        setProperty("filledStars", filled);
        setProperty("decorative", true);
        setFixedSize(kReviewStarSize * kReviewStars, kReviewStarSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int star = 0; star < kReviewStars; ++star)
            ui::paintIcon(painter,
                QRectF(star * kReviewStarSize, 0, kReviewStarSize, kReviewStarSize),
                star < _filled ? u"star"_s : u"star_border"_s, argb(kReviewStarColor));
    }

private:
    int _filled;
};

// A rounded mark as wide as its content: an icon and a short text on a wash of its colour, painted
// as the banner is; the text's colour is the readable shade of `ink` in the theme in force.
class MarkPill : public QWidget {
public:
    MarkPill(const QString &name, const QString &icon, QRgb base, QRgb ink, const QString &text)
        : _icon(icon)
        , _text(text)
        , _base(argb(base))
        , _ink(argb(ink))
    {
        setObjectName(name);
        setAccessibleName(text);
        setFixedHeight(kReviewPillHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    [[nodiscard]] const QString &text() const { return _text; }
    // Adds up the same parts that paintEvent steps through, so the two must change together. With
    // side margins of 8, an icon gap of 4 and a text 60 wide, the pill is 8 + 14 + 4 + 60 + 8 = 94
    // wide and its text starts at 26.
    [[nodiscard]] QSize sizeHint() const override
    {
        const int side = ui::theme().spacing.sm;
        return { side + kReviewMarkIconSize + ui::theme().spacing.xs
                + QFontMetrics(pillFont()).horizontalAdvance(_text) + side,
            kReviewPillHeight };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The wash and the icon come from the base colour, the text from the ink. The readable
        // shades are worked out at each paint and not stored, so a repaint after a theme change
        // picks up the new ones.
        painter.setBrush(ui::withAlpha(_base, 0.1));
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        const int side = ui::theme().spacing.sm;
        ui::paintIcon(painter,
            QRectF(side, (height() - kReviewMarkIconSize) / 2.0, kReviewMarkIconSize,
                kReviewMarkIconSize),
            _icon, readableAccent(_base));
        const int textLeft = side + kReviewMarkIconSize + ui::theme().spacing.xs;
        painter.setFont(pillFont());
        painter.setPen(readableAccent(_ink));
        painter.drawText(QRect(textLeft, 0, width() - textLeft, height()),
            Qt::AlignLeft | Qt::AlignVCenter, _text);
    }

private:
    static QFont pillFont() { return ui::theme().font(ui::theme().text.labelSmall); }

    QString _icon;
    QString _text;
    QColor _base;
    QColor _ink;
};

// Joins language and country with a hyphen, as in "en-US", and gives the bare language, "en", when
// there is no country, so that no hyphen is left dangling.
QString reviewLocaleTag(const AppLocalizations &l10n)
{
    return l10n.countryCode().isEmpty() ? l10n.languageCode()
                                        : l10n.languageCode() + u'-' + l10n.countryCode();
}

// An absent comment and an empty one are treated alike: neither takes a row. heightFor and
// buildBody both ask here, so they cannot disagree about it.
bool hasComment(const ClientReview &review)
{
    return review.comment && !review.comment->isEmpty();
}

// A clicked and an invited review share one row, because buildBody shows only one of those two
// pills. A review that is both and also has a ticket therefore counts 2, not 3.
int pillRows(const ClientReview &review)
{
    return int(review.googleClicked || review.googleInvited)
        + int(review.supportTicket.has_value());
}

} // namespace

namespace clientreviews {

// Approving and rejecting are offered only while the review is pending, featuring only once it is
// approved, and deleting in every state.
ReviewCardActions moderationActionsFor(const ClientReview &review)
{
    return { .approve = review.isPending(),
        .reject = review.isPending(),
        .toggleFeatured = review.isApproved,
        .remove = true };
}

// Takes the name on the review first, then that of the linked client, then a fixed word. An empty
// name counts as a missing one, so the result is never empty.
QString ReviewCard::displayName(const ClientReview &review)
{
    if (review.clientName && !review.clientName->isEmpty())
        return *review.clientName;
    if (review.client && !review.client->name.isEmpty())
        return review.client->name;
    return u"Anonymous"_s;
}

// Limits the rating while it is still 64 bits wide, so that a huge value cannot wrap when narrowed
// to int: 7 gives 5 and -2 gives 0.
int ReviewCard::filledStars(qint64 rating)
{
    return int(std::clamp<qint64>(rating, 0, kReviewStars));
}

// Needs the whole card's width and the same actions the card will be built with. With a gap of 8
// and paddings of 16, a pending review with a project, a ticket and actions but no comment takes
// 32 + 16 + 40 + 16 = 104, then 28, 30 and 57, which makes 219.
int ReviewCard::heightFor(const ClientReview &review, ReviewCardActions actions, int width)
{
    const QMargins padding = ui::theme().components.card.padding;
    const int gap = ui::theme().spacing.sm;
    int height = (review.isPending() ? kReviewBannerHeight : 0) + padding.top()
        + kReviewHeaderHeight + padding.bottom();
    if (hasComment(review)) {
        // The comment gets only the width between the side paddings. Breaking it at the full card
        // width could count too few lines.
        const auto lines
            = CommentLines::linesOf(*review.comment, width - padding.left() - padding.right());
        height += gap + int(lines.size()) * QFontMetrics(commentFont()).lineSpacing();
    }
    if (review.project)
        height += gap + kReviewProjectRowHeight;
    height += pillRows(review) * (gap + kReviewPillHeight);
    // The gaps stand above and below the divider, which is counted as 1 high.
    if (actions.any())
        height += gap + 1 + gap + kReviewActionRowHeight;
    return height;
}

// The card keeps the id, and the rest of the review is turned into child widgets straight away.
// The banner is set as a header strip outside the padded content, which is why heightFor adds its
// height without a gap.
ReviewCard::ReviewCard(const ClientReview &review, ReviewCardActions actions,
    const AppLocalizations &l10n, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _id(review.id)
{
    setObjectName(u"reviewCard_"_s + review.id);
    if (review.isPending())
        setHeaderStrip(
            new ModerationBanner(texts::pendingModeration(l10n), radius()), Qt::transparent);
    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(buildBody(review, actions, l10n));
}

// Adds the rows from top to bottom in the order heightFor sums them, with the same gap between
// them. The body is made without a parent and gets one when the constructor adds it to the card's
// layout.
QWidget *ReviewCard::buildBody(
    const ClientReview &review, ReviewCardActions actions, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    auto *column = ui::column(body, theme.spacing.sm);

    const QString name = displayName(review);
    auto *nameLabel = styledLabel(name, theme.text.titleSmall.withWeight(600));
    nameLabel->setObjectName(u"reviewClientName"_s);
    // A label left to detect its format would render a name that looks like markup; as plain text
    // it shows exactly as entered. The same holds for the project's name below.
    nameLabel->setTextFormat(Qt::PlainText);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(theme.spacing.sm);
    nameRow->addWidget(nameLabel);
    if (review.isFeatured)
        nameRow->addWidget(new FeaturedBadge(texts::featured(l10n)));
    nameRow->addStretch(1);
    // The moment is converted to local time before formatting, so a review written close to
    // midnight shows the reader's own calendar day.
    auto *date = styledLabel(icutext::formatSkeleton(reviewLocaleTag(l10n), u"yMMMd"_s,
                                 review.createdAt.toLocal().toQDateTime()),
        theme.text.bodySmall);
    date->setObjectName(u"reviewDate"_s);
    date->setTextFormat(Qt::PlainText);
    keepMutedText(date);
    auto *who = new QVBoxLayout;
    who->setSpacing(theme.spacing.xxs);
    who->addLayout(nameRow);
    who->addWidget(date);
    auto *header = new QWidget;
    header->setFixedHeight(kReviewHeaderHeight);
    auto *headerRow = ui::row(header, theme.spacing.md,
        { new UserAvatar({ .name = name, .radius = kReviewAvatarRadius }) });
    // The name and date take all the spare width, which pushes the stars to the right edge.
    headerRow->addLayout(who, 1);
    headerRow->addWidget(new ReviewStars(filledStars(review.rating)), 0, Qt::AlignTop);
    column->addWidget(header);

    if (hasComment(review))
        column->addWidget(new CommentLines(*review.comment));
    if (review.project) {
        auto *project = new QWidget;
        project->setObjectName(u"reviewProject"_s);
        project->setFixedHeight(kReviewProjectRowHeight);
        auto *projectName = styledLabel(review.project->name, theme.text.bodySmall);
        projectName->setTextFormat(Qt::PlainText);
        keepMutedText(projectName);
        auto *row = ui::row(project, theme.spacing.xs,
            { IconView::themed(u"folder"_s, kReviewMarkIconSize,
                  [] { return ui::theme().colors.onSurfaceVariant; }),
                projectName });
        row->addStretch(1);
        column->addWidget(project);
    }
    // A click outranks an invitation, so a review with both shows only the click. pillRows counts
    // on this being one row at most.
    if (review.googleClicked) {
        column->addWidget(
            new MarkPill(u"reviewGoogleClicked"_s, u"check_circle"_s, fixedcolors::kGreen500,
                fixedcolors::kGreen700, texts::clickedGoogleReviewLink(l10n)),
            0, Qt::AlignLeft);
    } else if (review.googleInvited) {
        column->addWidget(new MarkPill(u"reviewGoogleInvited"_s, u"send"_s, fixedcolors::kBlue500,
                              fixedcolors::kBlue700, texts::googleReviewInviteSent(l10n)),
            0, Qt::AlignLeft);
    }
    if (review.supportTicket) {
        column->addWidget(new MarkPill(u"reviewTicket"_s, u"support_agent"_s,
                              fixedcolors::kOrange500, fixedcolors::kOrange700,
                              texts::ticketNumber(l10n, review.supportTicket->ticketNumber)),
            0, Qt::AlignLeft);
    }
    // When the card is given more height than its rows need, the surplus goes here, so the divider
    // and the buttons stay at the bottom edge.
    column->addStretch(1);
    // Without a single action both the divider and the row are left out, under the same test as in
    // heightFor.
    if (actions.any()) {
        column->addWidget(new ui::Divider);
        column->addWidget(buildActionRow(review, actions, l10n));
    }
    return body;
}

// Creates buttons only for the allowed actions, in reading order, and connects each to a signal of
// the card. The label and icon of the feature button reflect the review as it was when the card
// was built.
QWidget *ReviewCard::buildActionRow(
    const ClientReview &review, ReviewCardActions actions, const AppLocalizations &l10n)
{
    auto *actionRow = new QWidget;
    actionRow->setObjectName(u"reviewActions"_s);
    actionRow->setFixedHeight(kReviewActionRowHeight);
    auto *row = ui::row(actionRow, ui::theme().spacing.xs);
    // Adds the button to the row at once, so the order of the calls is the order on screen.
    const auto textButton = [row](const QString &name, const QString &label, const QString &icon) {
        auto *button = new ui::Button(label, ui::Button::Variant::Text);
        button->setObjectName(name);
        button->setIconName(icon);
        button->setCompact(true);
        row->addWidget(button);
        return button;
    };
    if (actions.approve) {
        ui::Button *approve
            = textButton(u"reviewApprove"_s, texts::approveCommission(l10n), u"check"_s);
        // The colour is set on the button as a fixed value, so it has to be worked out again
        // whenever the theme changes. It is applied once now, since the signal reports only later
        // changes.
        const auto green
            = [approve] { approve->setContentColor(readableAccent(argb(fixedcolors::kGreen500))); };
        green();
        // The button is the context of the connection, so the connection ends with it and the
        // captured pointer is not used after the button is gone.
        connect(
            &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, approve, green);
        connect(approve, &ui::Button::clicked, this, &ReviewCard::approveRequested);
    }
    if (actions.reject) {
        ui::Button *reject = textButton(u"reviewReject"_s, texts::reject(l10n), u"close"_s);
        reject->setDestructive(true);
        connect(reject, &ui::Button::clicked, this, &ReviewCard::rejectRequested);
    }
    if (actions.toggleFeatured) {
        // The icon shows the present state and the text the change a click asks for: a featured
        // review has the full star beside the offer to unfeature it.
        ui::Button *toggle = review.isFeatured
            ? textButton(u"reviewToggleFeatured"_s, texts::unfeature(l10n), u"star"_s)
            : textButton(u"reviewToggleFeatured"_s, texts::feature(l10n), u"star_border"_s);
        connect(toggle, &ui::Button::clicked, this, &ReviewCard::toggleFeaturedRequested);
    }
    // The stretch separates the text buttons on the left from the delete icon, which ends up at
    // the right edge even when it is the only action.
    row->addStretch(1);
    if (actions.remove) {
        auto *remove = new ui::IconButton(u"delete"_s);
        remove->setObjectName(u"reviewDelete"_s);
        remove->setToolTip(texts::delete_(l10n));
        // Handled like the approve button's green: set now, then again on each theme change for as
        // long as the button exists.
        const auto errorColour = [remove] { remove->setContentColor(ui::theme().colors.error); };
        errorColour();
        connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, remove,
            errorColour);
        row->addWidget(remove);
        connect(remove, &ui::IconButton::clicked, this, &ReviewCard::deleteRequested);
    }
    return actionRow;
}

} // namespace clientreviews
