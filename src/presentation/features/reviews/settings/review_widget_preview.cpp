/*
 * Draws a preview of the reviews panel from the chosen look and the featured client reviews,
 * falling back to sample reviews when there are none to show. The list's subscription, a theme
 * change and a locale change all lead to render(), which discards the old content and builds
 * everything again from the stored look and the latest list state. ReviewWidgetColors::of picks
 * the panel's colours, PreviewReviews::of decides between real and sample reviews, and reviewCard
 * turns each of them into a card. Colours and texts are fixed into the child widgets as they are
 * built, so a change shows only after another render().
 */
#include "presentation/features/reviews/settings/review_widget_preview.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/reviews/client_reviews_providers.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kPreviewDarkPanel = 0xFF172536;
constexpr QRgb kPreviewDarkCard = 0xFF424242;
constexpr QRgb kPreviewLightCard = 0xFFFAFAFA;
constexpr QRgb kPreviewLightText = 0xFF151D27;
constexpr QRgb kPreviewStarColor = fixedcolors::kAmber500;
constexpr QRgb kPreviewSampleColor = fixedcolors::kBlue500;
constexpr int kPreviewStarCount = 5;
// Also the size of the info icon in the sample badge.
constexpr int kPreviewStarSize = 14;
constexpr int kPreviewHeaderIconSize = 20;
constexpr int kPreviewLoaderSize = 40;

// The text colour at `share` of its strength over `background`, darkened or lightened where
// that would leave it unreadable.
QColor panelShade(const QColor &text, double share, const QColor &background)
{
    // The background passed in must be the surface the text really lies on, as both the blend and
    // the readability check depend on it: the theme tag passes the card colour, the header icon
    // the panel colour.
    return ReadableColor::readableOn(colorBetween(background, text, share), background);
}

QLabel *previewText(const QString &text, int pixelSize, QFont::Weight weight, const QColor &color)
{
    auto *label = new QLabel(text);
    // Names and comments are written by clients; as plain text, any markup in them appears
    // literally instead of being rendered, which QLabel's automatic format detection could
    // otherwise do.
    label->setTextFormat(Qt::PlainText);
    QFont font = ui::theme().font(ui::theme().text.bodySmall);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    // The rule is wrapped in a QLabel selector so that a caller can append further rules to the
    // sheet, as the theme tag does.
    label->setStyleSheet(u"QLabel { color: %1; background: transparent; }"_s.arg(color.name()));
    return label;
}

QWidget *previewStars(qint64 rating)
{
    auto *row = new QWidget;
    row->setObjectName(u"previewStars"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A rating of 4 gives four filled stars and one outline. A rating below 1 gives five outlines
    // and one above 5 gives five filled stars, so the row keeps its width.
    for (int star = 1; star <= kPreviewStarCount; ++star)
        layout->addWidget(new IconView(star <= rating ? u"star"_s : u"star_border"_s,
            kPreviewStarSize, argb(kPreviewStarColor)));
    return row;
}

} // namespace

ReviewWidgetColors ReviewWidgetColors::of(const QString &theme, bool applicationDark)
{
    // Only "auto" follows the application's own theme. Any value other than "dark" and "auto" gets
    // the light colours. Both results list panel, card and text in that order.
    const bool dark = theme == u"dark"_s || (theme == u"auto"_s && applicationDark);
    if (dark)
        return { argb(kPreviewDarkPanel), argb(kPreviewDarkCard), argb(fixedcolors::kWhite) };
    return { argb(fixedcolors::kWhite), argb(kPreviewLightCard), argb(kPreviewLightText) };
}

// Real and sample reviews are never mixed: one featured review is shown alone, even with a maximum
// of 5. A missing list and an empty one both lead to the samples.
PreviewReviews PreviewReviews::of(const std::optional<QList<ClientReview>> &featured,
    qint64 maximum, const QDateTime &now, const AppLocalizations &l10n)
{
    PreviewReviews shown;
    if (featured && !featured->isEmpty()) {
        // QList::first needs a count within the list, hence the clamp: a maximum of 5 over 3
        // reviews takes 3, and a negative one takes 0. The list's order is kept, and a missing
        // comment becomes an empty text, for which reviewCard adds no label.
        for (const ClientReview &review :
            featured->first(std::clamp<qint64>(maximum, 0, featured->size())))
            shown.reviews.append({ .name = review.clientName.value_or(texts::anonymous(l10n)),
                .rating = review.rating,
                .comment = review.comment.value_or(QString()),
                .date = review.createdAt.toQDateTime() });
        return shown;
    }
    shown.samples = true;
    // Dates are counted back from the given time, so the samples stay 3, 7 and 14 days old
    // whenever the preview is drawn.
    const QList<PreviewReview> samples {
        { texts::sampleReviewName1(l10n), 5, texts::sampleReviewComment1(l10n), now.addDays(-3) },
        { texts::sampleReviewName2(l10n), 5, texts::sampleReviewComment2(l10n), now.addDays(-7) },
        { texts::sampleReviewName3(l10n), 4, texts::sampleReviewComment3(l10n), now.addDays(-14) },
    };
    // The maximum applies to the samples too: 2 shows the first two, and 0 leaves the list empty
    // with the samples flag still set.
    shown.reviews = samples.first(std::clamp<qint64>(maximum, 0, samples.size()));
    return shown;
}

ReviewWidgetPreview::ReviewWidgetPreview(
    state::Scope &scope, ReviewWidgetLook look, QWidget *parent)
    : QFrame(parent)
    , _scope(scope)
    , _look(std::move(look))
    , _featured(state::AsyncValue<QList<ClientReview>>::loading())
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"reviewWidgetPreview"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    // The look, the loading state and the layout that render() relies on are already set when the
    // watch starts. The callback stores the new state before rendering, since render() reads the
    // member and takes no argument.
    _subscription
        = state::watch(_scope, clientReviewsProvider(ClientReviewsFilter { .featured = true }),
            this, [this](const state::AsyncValue<QList<ClientReview>> &featured) {
                _featured = featured;
                render();
            });
    // The theme's colours are written into style sheets and icons, so they do not follow a theme
    // change on their own; the "auto" look may also switch between dark and light.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &ReviewWidgetPreview::render);
}

void ReviewWidgetPreview::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // Only a locale change may redraw here. render() sets this widget's style sheet, which itself
    // sends a style change event, so reacting to that one would make render() call itself again.
    if (event->type() == QEvent::LocaleChange)
        render();
}

void ReviewWidgetPreview::render()
{
    // Clearing comes first, because everything below adds to the same layout and would otherwise
    // pile up under the previous content.
    deleteLayoutItems(_layout);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const ReviewWidgetColors colors = ReviewWidgetColors::of(_look.theme, theme.isDark());
    // The object name in the selector keeps the border and fill on this frame alone; a bare QFrame
    // rule would also reach the frames and labels inside it, as QLabel is a QFrame.
    setStyleSheet(u"QFrame#reviewWidgetPreview { background: %1; border: 1px solid %2; "
                  "border-radius: 12px; }"_s.arg(
                      colors.background.name(), theme.colors.outlineVariant.name()));

    auto *header = new QFrame;
    header->setObjectName(u"previewHeader"_s);
    header->setStyleSheet(
        u"QFrame#previewHeader { background: transparent; border: none; "
        "border-bottom: 1px solid %1; }"_s.arg(
            colorBetween(colors.background, theme.colors.outlineVariant, 0.5).name()));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    headerRow->setSpacing(theme.spacing.sm);
    headerRow->addWidget(new IconView(
        u"preview"_s, kPreviewHeaderIconSize, panelShade(colors.text, 0.7, colors.background)));
    headerRow->addWidget(
        previewText(texts::widgetPreview(l10n), 14, QFont::DemiBold, colors.text), 1);
    auto *tag = previewText(
        _look.theme.toUpper(), 10, QFont::Medium, panelShade(colors.text, 0.6, colors.card));
    tag->setObjectName(u"previewThemeTag"_s);
    // Appended to the sheet from previewText, which keeps its text colour; the later rule replaces
    // only the transparent background. The fill is the card colour against which the tag's text
    // was shaded.
    tag->setStyleSheet(tag->styleSheet()
        + u" QLabel { background: %1; border-radius: 4px; padding: 2px 6px; }"_s.arg(
            colors.card.name()));
    headerRow->addWidget(tag);
    _layout->addWidget(header);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(0);
    _layout->addWidget(body);
    // The loader appears only while there is neither a list nor an error. During a reload that
    // still has the earlier list, that list stays visible. The early return leaves the header in
    // place above the loader.
    if (_featured.isLoading() && !_featured.hasValue() && !_featured.hasError()) {
        auto *loader = new AppLoader(kPreviewLoaderSize);
        loader->setObjectName(u"previewLoading"_s);
        column->addSpacing(theme.spacing.xxl);
        column->addWidget(loader, 0, Qt::AlignCenter);
        column->addSpacing(theme.spacing.xxl);
        return;
    }
    // A list that failed to load shows the samples: the preview is about the look.
    const std::optional<QList<ClientReview>> featured
        = _featured.hasError() ? std::nullopt : std::optional(_featured.value());
    // Read once per render and shared by the sample dates and the relative times on the cards, so
    // a sample dated three days back is measured against the very same moment.
    const QDateTime now = _scope.read(appClockProvider)->now();
    const PreviewReviews shown = PreviewReviews::of(featured, _look.maxReviews, now, l10n);
    if (shown.samples) {
        auto *badge = new QWidget;
        badge->setObjectName(u"previewSampleBadge"_s);
        // The badge's tint as it lies on the panel, which its text must be read on.
        const QColor fill = colorBetween(colors.background, argb(kPreviewSampleColor), 0.1);
        // The readable colour is worked out against the blended fill, not the panel, and then used
        // for both the icon and the label.
        const QColor sample = ReadableColor::readableOn(argb(kPreviewSampleColor), fill);
        badge->setStyleSheet(
            u"QWidget#previewSampleBadge { background: %1; border-radius: 4px; }"_s.arg(
                fill.name()));
        auto *badgeRow = new QHBoxLayout(badge);
        badgeRow->setContentsMargins(
            theme.spacing.sm, theme.spacing.xs, theme.spacing.sm, theme.spacing.xs);
        badgeRow->setSpacing(theme.spacing.xs);
        badgeRow->addWidget(new IconView(u"info_outline"_s, kPreviewStarSize, sample));
        auto *label = previewText(texts::sampleData(l10n), 11, QFont::Medium, sample);
        // font() returns a copy, so the spacing takes effect only once the font is set on the
        // label again.
        QFont spaced = label->font();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        label->setFont(spaced);
        badgeRow->addWidget(label);
        column->addWidget(badge, 0, Qt::AlignLeft);
        column->addSpacing(theme.spacing.md);
    }
    for (const PreviewReview &review : shown.reviews)
        column->addWidget(reviewCard(review, colors, l10n, now));
}

QWidget *ReviewWidgetPreview::reviewCard(const PreviewReview &review,
    const ReviewWidgetColors &colors, const AppLocalizations &l10n, const QDateTime &now)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new QFrame;
    card->setObjectName(u"previewReviewCard"_s);
    card->setStyleSheet(u"QFrame#previewReviewCard { background: %1; border-radius: 8px; }"_s.arg(
        colors.card.name()));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    column->setSpacing(theme.spacing.sm);

    auto *top = new QHBoxLayout;
    top->setSpacing(theme.spacing.sm);
    top->addWidget(new UserAvatar({ .name = review.name, .radius = 16 }), 0, Qt::AlignTop);
    auto *who = new QVBoxLayout;
    who->setSpacing(0);
    auto *name = previewText(review.name, 13, QFont::DemiBold, colors.text);
    name->setObjectName(u"previewReviewName"_s);
    who->addWidget(name);
    // Needs both the option and a date; a review without one shows just the name, with no gap left
    // below it.
    if (_look.showDate && review.date) {
        auto *date = previewText(timeAgo(*review.date, now, texts::timeagoLocale(l10n)), 11,
            QFont::Medium, panelShade(colors.text, 0.5, colors.card));
        date->setObjectName(u"previewReviewDate"_s);
        who->addWidget(date);
    }
    top->addLayout(who, 1);
    if (_look.showRating)
        top->addWidget(previewStars(review.rating), 0, Qt::AlignTop);
    column->addLayout(top);
    // Skipping the label for an empty comment also avoids the column's spacing that a blank label
    // would add under the name.
    if (!review.comment.isEmpty()) {
        auto *comment = previewText(
            review.comment, 12, QFont::Normal, panelShade(colors.text, 0.8, colors.card));
        comment->setObjectName(u"previewReviewComment"_s);
        comment->setWordWrap(true);
        column->addWidget(comment);
    }

    // The body column has no spacing of its own, so the gap between cards comes from this
    // wrapper's bottom margin. Putting it on the card's own layout would instead enlarge the
    // coloured area.
    auto *holder = new QWidget;
    auto *spaced = new QVBoxLayout(holder);
    spaced->setContentsMargins(0, 0, 0, theme.spacing.md);
    spaced->addWidget(card);
    return holder;
}
