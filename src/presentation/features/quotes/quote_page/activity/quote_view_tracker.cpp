/*
 * Tells whether a sent quote has been opened, and keeps the details one click away. The
 * constructor draws the whole box from the quote: icon and state, then the count and first view
 * time if there was a view, then a link if single views are stored. The link opens a bottom sheet
 * that showViewHistory() fills with one viewRow() per view. The box and the sheet both format
 * times through viewTime() with the zone kept in _timeZone, so they agree.
 */
#include "presentation/features/quotes/quote_page/activity/quote_view_tracker.h"

#include "template_text/qstring_text.h"

#include "core/services/timezone_service.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"

#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Base for both the box's fill and its border; text and icon take another shade, from
// viewedText().
const QColor kViewedGreen(fixedcolors::kGreen500);
constexpr qreal kViewedFillAlpha = 0.12;

// Green text that reads on the green box of either theme.
QColor viewedText()
{
    return QColor(ui::theme().isDark() ? fixedcolors::kGreen300 : fixedcolors::kGreen800);
}
// A cap in pixels and not a fixed height: a longer list scrolls within it.
constexpr int kViewHistoryMaxHeight = 420;

// Moves the time to the given zone first and only then formats it by the app's language and
// country.
QString viewTime(const AppLocalizations &l10n, const DateTime &at, const QString &zone)
{
    return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
        .formatDateTime(TimezoneService::convertToTimezone(at.toQDateTime(), zone));
}

QWidget *viewRow(const AppLocalizations &l10n, const QuoteView &view, const QString &zone)
{
    auto *row = new QWidget;
    row->setObjectName(u"quoteViewRow"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    line->addWidget(new IconView(u"person"_s, 20, ui::theme().colors.primary));
    auto *texts = new QVBoxLayout;
    auto *source = new QLabel(quoteViewSourceLabel(l10n, view.source));
    source->setObjectName(u"quoteViewSource"_s);
    source->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    texts->addWidget(source);
    if (view.ipAddress) {
        auto *address = new QLabel(u"IP: "_s + *view.ipAddress);
        address->setObjectName(u"quoteViewAddress"_s);
        keepMutedText(address);
        texts->addWidget(address);
    }
    line->addLayout(texts, 1);
    // A view without a time still gets its row, only without the label on the right.
    if (view.viewedAt) {
        auto *at = new QLabel(viewTime(l10n, *view.viewedAt, zone));
        at->setObjectName(u"quoteViewTime"_s);
        keepMutedText(at);
        line->addWidget(at);
    }
    return row;
}

} // namespace

QString quoteViewSourceLabel(const AppLocalizations &l10n, const std::optional<QString> &source)
{
    if (!source)
        return {};
    // The match is exact and case-sensitive: "api" gets its catalogue name, while "API" comes back
    // as stored.
    if (*source == u"portal")
        return texts::viewSourcePortal(l10n);
    if (*source == u"api")
        return texts::viewSourceApi(l10n);
    if (*source == u"client_portal")
        return texts::viewSourceClientPortal(l10n);
    return *source;
}

QuoteViewTracker::QuoteViewTracker(const Quote &quote, QString timeZone, QWidget *parent)
    : QWidget(parent)
    , _timeZone(std::move(timeZone))
{
    setObjectName(u"quoteViewTracker"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    // viewedAt alone decides. viewCount is not consulted, so a count without a time still draws
    // the not-viewed state.
    const bool viewed = quote.viewedAt.has_value();
    // Captures only the flag and not the quote, so the box can call this again after the
    // constructor has returned. The theme is read inside for the same reason: each call gets the
    // current colours.
    auto *box = new QuoteRoundedBox([viewed] {
        const ui::Theme &theme = ui::theme();
        if (viewed) {
            // Works on a copy, since the border tint below needs the green at full opacity.
            QColor fill = kViewedGreen;
            fill.setAlphaF(kViewedFillAlpha);
            return QuoteRoundedBox::Look { fill, AppGlass::tintBorder(kViewedGreen) };
        }
        QColor fill = theme.colors.surfaceContainerHighest;
        fill.setAlphaF(0.5);
        return QuoteRoundedBox::Look { fill, {} };
    });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *first = new QHBoxLayout;
    const QColor tone = viewed ? viewedText() : ui::theme().colors.onSurfaceVariant;
    first->addWidget(new IconView(viewed ? u"visibility"_s : u"visibility_off"_s, 18, tone));
    auto *state = new QLabel(viewed ? texts::quoteViewed(l10n) : texts::quoteNotViewed(l10n));
    state->setObjectName(u"quoteViewState"_s);
    state->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    // The green stays with the icon and the count: as text it would not read on the box.
    if (!viewed)
        keepMutedText(state);
    first->addWidget(state, 1);
    if (viewed) {
        auto *count = new StatusBadge({ .label = texts::quoteViewCount(l10n, quote.viewCount),
            .color = QColor(fixedcolors::kGreen800) });
        count->setObjectName(u"quoteViewCount"_s);
        first->addWidget(count);
    }
    column->addLayout(first);
    if (viewed) {
        // The bold tags make QLabel treat this as rich text, so the formatted time is escaped
        // before it goes in. viewedAt has a value here because viewed is true.
        auto *on = new QLabel(texts::firstViewedOn(l10n) + u": <b>"_s
            + templatetext::escapedHtml(viewTime(l10n, *quote.viewedAt, _timeZone)) + u"</b>"_s);
        on->setObjectName(u"quoteFirstViewedOn"_s);
        column->addWidget(on);
    }
    // Depends on the stored views and not on viewed: the link can be absent beside a count, or
    // present without a first view time.
    if (!quote.views.isEmpty())
        column->addWidget(historyLink(quote), 0, Qt::AlignLeft);
}

QWidget *QuoteViewTracker::historyLink(const Quote &quote)
{
    auto *link = new ui::Button(texts::viewHistory(pageTexts(this)), ui::Button::Variant::Text);
    link->setObjectName(u"quoteViewHistoryLink"_s);
    link->setIconName(u"history"_s);
    // The quote is captured by value, because the one passed in may be gone by the time of a
    // click. The sheet therefore shows the views as they were when this widget was built.
    connect(link, &ui::Button::clicked, this, [this, quote] { showViewHistory(quote); });
    return link;
}

void QuoteViewTracker::showViewHistory(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"quoteViewHistory"_s);
    auto *column = new QVBoxLayout(content);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(u"visibility"_s, 20, ui::theme().colors.primary));
    auto *title = new QLabel(texts::viewHistory(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    header->addWidget(title, 1);
    // This is the stored count and not the size of views, so it need not match the number of rows
    // below.
    auto *count = new QLabel(texts::quoteViewCount(l10n, quote.viewCount));
    keepMutedText(count);
    header->addWidget(count);
    column->addLayout(header);
    column->addWidget(new ui::Divider);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    // The divider goes before each row but the first, so none trails the last one.
    for (qsizetype i = 0; i < quote.views.size(); ++i) {
        if (i > 0)
            rows->addWidget(new ui::Divider);
        rows->addWidget(viewRow(l10n, quote.views.at(i), _timeZone));
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list has its layout and rows before it is handed over, as QScrollArea needs the layout
    // in place to size and show its widget.
    scroll->setWidget(list);
    scroll->setMaximumHeight(kViewHistoryMaxHeight);
    column->addWidget(scroll);
    AppBottomSheet::showSimple(this, content);
}
