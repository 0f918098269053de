/*
 * Builds a column of icon, texts, a draw button and a grid of shape chips, and reports clicks as
 * signals without acting on them. Its minimum height follows its width, since wrapped texts grow
 * taller as the card narrows. The tinted background is painted by the widget itself, beneath its
 * children.
 */
#include "presentation/common/layout/kitchen_card_empty.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/kitchen_card.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/layout/kitchen_card_figures.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kKitchenEmptyIcon = 44;
constexpr double kKitchenEmptyTint = 0.4;
constexpr int kShapesPerRow = 3;
// Serves only the first estimate of the height; a resize replaces it with the real width.
constexpr int kUsualWidth = 440;

QLabel *centredText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps a label from reading characters such as < in a translation as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

} // namespace

KitchenCardEmpty::KitchenCardEmpty(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"kitchenCardEmpty"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();

    auto *icon = new IconView(u"architecture"_s, kKitchenEmptyIcon, theme.colors.primary, this);
    auto *title = centredText(texts::kitEmptyTitle(l10n), theme.text.titleMedium, this);
    title->setObjectName(u"kitchenCardEmptyTitle"_s);
    auto *message = centredText(texts::kitEmptyMessage(l10n), theme.text.bodyMedium, this);
    keepMutedText(message);
    auto *draw = new ui::Button(texts::kitDraw(l10n), ui::Button::Variant::Filled, this);
    draw->setObjectName(u"kit-draw"_s);
    draw->setIconName(u"draw"_s);
    connect(draw, &QAbstractButton::clicked, this, &KitchenCardEmpty::drawWanted);
    auto *ask = centredText(texts::tplShapeAsk(l10n), theme.text.bodySmall, this);

    // Two rows of three: a grid keeps the height the chips need.
    auto *chips = new QWidget(this);
    auto *grid = new QGridLayout(chips);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(theme.spacing.sm);
    int index = 0;
    for (const layout::KitchenTemplate shape : kitchencard::shapes()) {
        auto *chip
            = new ui::Chip(kitchencard::shapeLabel(l10n, shape), ui::Chip::Kind::Action, chips);
        chip->setObjectName(u"kit-shape-"_s + kitchencard::shapeName(shape));
        // The shape is captured by value, since the loop variable is gone by the time a chip is
        // clicked.
        connect(chip, &ui::Chip::clicked, this, [this, shape] { emit shapeChosen(shape); });
        // The index fills the rows from the left: 4 gives row 1, column 1, the middle of the
        // second row.
        grid->addWidget(chip, index / kShapesPerRow, index % kShapesPerRow);
        ++index;
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    column->setSpacing(theme.spacing.sm);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(title);
    column->addWidget(message);
    // The alignment keeps the button at its own width; without it the column would stretch it from
    // side to side.
    column->addWidget(draw, 0, Qt::AlignHCenter);
    column->addWidget(ask);
    column->addWidget(chips);
    // Until it is laid out, the height of a card's usual width.
    setMinimumHeight(column->totalHeightForWidth(kUsualWidth));
}

void KitchenCardEmpty::resizeEvent(QResizeEvent *event)
{
    // Setting the minimum may cause another resize, but the height asked for depends on the width
    // alone, so at an unchanged width the same value comes out and it settles.
    QWidget::resizeEvent(event);
    // Wrapped texts and the chips' rows need the height of this width, which cards do not ask.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
}

void KitchenCardEmpty::paintEvent(QPaintEvent *)
{
    // The theme is read at each paint, and the alpha is set on a copy, so the theme's own colour
    // keeps its opacity.
    QColor tint = ui::theme().colors.surfaceContainerHighest;
    tint.setAlphaF(kKitchenEmptyTint);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}
