/*
 * Draws the foot strip of the quote from the state handed to showTotals(), the one entry point for
 * new data. It sets what is visible and has showRows() delete and rebuild the amount rows, so no
 * row carries an old figure over. The widget keeps no pricing of its own: a caller that wants the
 * last amounts to stay while a new price is asked passes them again. Clicks leave as the signals
 * saveAsked() and setMultiplierAsked().
 */
#include "presentation/features/catalog_quote/widgets/catalog_totals_bar.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_screen.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLoaderDiameter = 20;
constexpr int kLoaderStroke = 2;
// The left part's height while no pricing has come yet.
constexpr int kNoPricingHeight = 24;

} // namespace

CatalogTotalsBar::CatalogTotalsBar(QWidget *parent)
    : QWidget(parent)
    , _rows(new QWidget(this))
    , _rowsLayout(new QVBoxLayout(_rows))
    , _pricing(new ui::CircularProgress(this))
    , _save(new ui::Button(QString(), ui::Button::Variant::Filled, this))
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    setObjectName(u"catalog-quote-totals-bar"_s);
    _rows->setObjectName(u"catalog-quote-totals"_s);
    _rowsLayout->setContentsMargins({});
    _rowsLayout->setSpacing(0);
    _pricing->setObjectName(u"catalog-quote-pricing"_s);
    _pricing->setDiameter(kLoaderDiameter);
    _pricing->setStrokeWidth(kLoaderStroke);
    _pricing->setAccessibleName(texts::catalogQuotePricing(l10n));
    _save->setObjectName(u"catalogQuoteSave"_s);
    _save->setIconName(u"save"_s);
    _save->setText(texts::catalogQuoteSave(l10n));
    connect(_save, &ui::Button::clicked, this, &CatalogTotalsBar::saveAsked);

    auto *strip = new QHBoxLayout;
    // The padding belongs to the inner strip, so that the divider above it can run the full width
    // of the bar.
    strip->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    strip->setSpacing(theme.spacing.md);
    strip->addWidget(_rows, 1);
    strip->addWidget(_pricing);
    strip->addWidget(_save);
    // Raised above the list by the line along its top.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(new ui::Divider(Qt::Horizontal, this));
    layout->addLayout(strip);
    // Hidden until showTotals() has something to show.
    setVisible(false);
}

void CatalogTotalsBar::showTotals(
    const std::optional<CatalogPricing> &pricing, bool pricingNow, bool saving, bool saveOffered)
{
    // One of the three is enough to show the bar. A price being asked with no pricing yet, for
    // instance, shows the loader beside an empty left part.
    setVisible(pricing || pricingNow || saveOffered);
    showRows(pricing);
    _pricing->setVisible(pricingNow);
    _save->setVisible(saveOffered);
    // While saving, the button stays in place but takes no clicks, so a second save cannot be
    // started from here.
    _save->setEnabled(!saving);
}

void CatalogTotalsBar::showRows(const std::optional<CatalogPricing> &pricing)
{
    deleteLayoutItems(_rowsLayout);
    if (!pricing) {
        // Without rows the left part would have no height of its own; the fixed one keeps the
        // strip from collapsing around the loader or the button.
        _rows->setFixedHeight(kNoPricingHeight);
        return;
    }
    // setFixedHeight() sets both the minimum and the maximum. Both must be released here, or the
    // rows of a first pricing would stay squeezed into 24 pixels.
    _rows->setMinimumHeight(0);
    _rows->setMaximumHeight(QWIDGETSIZE_MAX);
    const AppLocalizations l10n = pageTexts(this);
    const ui::TextTheme &text = ui::theme().text;
    _rowsLayout->addWidget(row("catalog-quote-subtotal", texts::catalogQuoteSubtotal(l10n),
        moneyText(this, pricing->subtotal), text.bodyMedium));
    // A discount or tax of 0 gets no row. The discount is stored as a positive amount and shown
    // negated: 150 appears as minus 150.
    if (pricing->discountAmount > 0)
        _rowsLayout->addWidget(row("catalog-quote-discount", texts::catalogQuoteDiscount(l10n),
            moneyText(this, -pricing->discountAmount), text.bodyMedium));
    if (pricing->tax > 0)
        _rowsLayout->addWidget(row("catalog-quote-tax", texts::catalogQuoteTax(l10n),
            moneyText(this, pricing->tax), text.bodyMedium));
    _rowsLayout->addWidget(row("catalog-quote-total", texts::catalogQuoteTotal(l10n),
        moneyText(this, pricing->total), text.titleMedium));
    // A margin worked out from costs without a multiplier is no margin: the link sets one.
    if (pricing->grossMargin && pricing->hasCostWithoutMultiplier)
        _rowsLayout->addWidget(marginWithoutMultiplier());
    else if (pricing->grossMargin)
        _rowsLayout->addWidget(row("catalog-quote-margin", texts::catalogQuoteMargin(l10n),
            moneyText(this, *pricing->grossMargin), text.bodySmall));
}

// `name` becomes the object name and is read as Latin-1, so it should stay plain ASCII. The
// returned line is a child of `_rows`, but the caller has to add it to the layout.
QWidget *CatalogTotalsBar::row(
    const char *name, const QString &label, const QString &amount, const ui::TextStyle &style)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget(_rows);
    line->setObjectName(QString::fromLatin1(name));
    auto *text = new ElidedLine(label, 1, line);
    text->setObjectName(u"catalog-quote-row-label"_s);
    text->setFont(theme.font(style));
    auto *figure = new FittedLabel(amount, theme.font(style), QColor(), line);
    figure->setObjectName(u"catalog-quote-row-amount"_s);
    figure->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.sm);
    // The label takes the spare width and the amount keeps to the right edge, so the amounts of
    // the rows line up there.
    layout->addWidget(text, 1);
    layout->addWidget(figure);
    return line;
}

QWidget *CatalogTotalsBar::marginWithoutMultiplier()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *line = new QWidget(_rows);
    // The same object name as the row with a margin figure: showRows() adds one or the other, so
    // the two do not meet.
    line->setObjectName(u"catalog-quote-margin"_s);
    auto *text = new ElidedLine(texts::catalogQuoteMargin(l10n), 1, line);
    text->setObjectName(u"catalog-quote-row-label"_s);
    text->setFont(theme.font(theme.text.bodySmall));
    auto *link
        = new ui::Button(texts::catalogQuoteSetMultiplier(l10n), ui::Button::Variant::Text, line);
    link->setObjectName(u"catalog-quote-set-multiplier"_s);
    QFont font = theme.font(theme.text.bodySmall);
    // The underline marks the small text button as a link within the row.
    font.setUnderline(true);
    link->setFont(font);
    connect(link, &ui::Button::clicked, this, &CatalogTotalsBar::setMultiplierAsked);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(text, 1);
    layout->addWidget(link);
    return line;
}

void CatalogTotalsBar::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not paint a background by itself, so the surface colour is
    // filled in here, read from the theme at each paint.
    QPainter(this).fillRect(rect(), ui::theme().colors.surface);
}
