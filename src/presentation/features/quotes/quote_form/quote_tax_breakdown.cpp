/*
 * Lists the tax categories of a quote, each with its amount and a switch, above a footer with the
 * tax's name and total. The constructor builds only the frame, with an empty footer; refresh()
 * replaces the rows, fills the footer and decides whether the box shows, so it must run after each
 * change of the state. A switch changes no figure itself: it reports its category and new position
 * to the callback, and the box follows at the next refresh().
 */
#include "presentation/features/quotes/quote_form/quote_tax_breakdown.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kBreakdownRadius = 8;

// The orange of a taxed category and of the tax, readable on the theme in force.
QColor breakdownOrange()
{
    // Worked out at each call: the rows ask for it again at every refresh, the footer's figure
    // once, in the constructor.
    return GlassAlert::foreground(QColor(fixedcolors::kOrange500));
}

QLabel *boldBreakdownText(const QString &text, const ui::TextStyle &style, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(style.withWeight(700)));
    setTextColor(label, color);
    return label;
}

} // namespace

QuoteTaxBreakdown::QuoteTaxBreakdown(
    const AppLocalizations &l10n, CategoryTaxed onTaxed, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _onTaxed(std::move(onTaxed))
    , _rows(new QVBoxLayout)
{
    setObjectName(u"quoteTaxBreakdown"_s);
    const ui::Theme &theme = ui::theme();
    const QColor muted = theme.colors.onSurfaceVariant;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.sm);
    header->addWidget(new IconView(u"receipt"_s, 16, muted));
    header->addWidget(
        boldBreakdownText(texts::taxBreakdown(l10n), theme.text.labelMedium, muted), 1);
    column->addLayout(header);
    column->addSpacing(ui::theme().spacing.sm);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(ui::theme().spacing.xs);
    column->addLayout(_rows);
    column->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    column->addWidget(new ui::Divider);
    column->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *footer = new QHBoxLayout;
    // Both footer texts start empty and are set by refresh().
    _taxName = boldBreakdownText({}, theme.text.bodyMedium, theme.colors.onSurface);
    footer->addWidget(_taxName, 1);
    _tax = boldBreakdownText({}, theme.text.bodyMedium, breakdownOrange());
    _tax->setObjectName(u"quoteTaxBreakdownTotal"_s);
    footer->addWidget(_tax);
    column->addLayout(footer);
}

void QuoteTaxBreakdown::refresh(
    const QuoteEditorState &state, const Money &money, const QString &taxName)
{
    deleteLayoutItems(_rows);
    const auto categories = state.taxCategoriesInQuote();
    // Both conditions must hold. With taxes enabled but no category in the quote the whole box
    // hides, frame and footer included.
    setVisible(state.taxesEnabled() && !categories.empty());
    // An untaxed category gets its row too, with its amount, so that it can be switched on again.
    for (const auto &[category, amount] : categories)
        _rows->addWidget(categoryRow(category, amount, state.isCategoryTaxed(category), money));
    _taxName->setText(taxName);
    // The total is the state's own tax, not a sum of the rows above it.
    _tax->setText(money(state.tax()));
}

QWidget *QuoteTaxBreakdown::categoryRow(
    TaxCategory category, double amount, bool taxed, const Money &money)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget(this);
    row->setObjectName(u"quoteTaxCategory_"_s + taxCategoryName(category));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(new IconView(
        taxCategoryIcon(category), 14, taxed ? breakdownOrange() : theme.colors.onSurfaceVariant));
    line->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *name = new QLabel(taxCategoryLabel(category, _l10n), row);
    name->setFont(theme.font(theme.text.bodySmall));
    // The name may shrink below the width of its text. In a narrow box it is the name that gets
    // cut, while the amount and the switch keep their room.
    name->setMinimumWidth(0);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(name, 1);
    auto *figure = new QLabel(money(amount), row);
    figure->setObjectName(u"quoteTaxCategoryAmount"_s);
    figure->setFont(theme.font(theme.text.bodySmall.withWeight(500)));
    line->addWidget(figure);
    line->addSpacing(ui::theme().spacing.sm);
    auto *toggle = new ui::Switch({}, row);
    toggle->setObjectName(u"quoteTaxCategorySwitch"_s);
    // Set before the signal is connected; otherwise showing a taxed category would call _onTaxed
    // as if someone had switched it.
    toggle->setChecked(taxed);
    // The category is captured by value, as the switch outlives this call.
    connect(
        toggle, &ui::Switch::toggled, this, [this, category](bool on) { _onTaxed(category, on); });
    line->addWidget(toggle);
    return row;
}

// Fills only the rounded shape, so the corners outside it keep what lies behind the widget.
void QuoteTaxBreakdown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(
        ui::roundedPath(QRectF(rect()), kBreakdownRadius), ui::theme().colors.surfaceContainerLow);
}
