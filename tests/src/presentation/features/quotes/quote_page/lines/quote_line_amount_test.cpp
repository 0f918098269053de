#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_amount.h"

#include "ui/theme.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotelineamounttest {

struct AmountCase {
    const char *text;
    QuoteLineAmount::Look look;
};

/// The label a line showed its amount in: muted, or semi-bold in the text colour.
std::unique_ptr<QLabel> plainAmount(const AmountCase &amount)
{
    auto label = std::make_unique<QLabel>(QString::fromUtf8(amount.text));
    const ui::ColorScheme &colors = ui::theme().colors;
    if (amount.look == QuoteLineAmount::Look::Total) {
        QFont bold = label->font();
        bold.setWeight(QFont::DemiBold);
        label->setFont(bold);
        setTextColor(label.get(), colors.onSurface);
    } else {
        setTextColor(label.get(), colors.onSurfaceVariant);
    }
    return label;
}

/// What the widget paints of itself on a white ground, whatever window background earlier
/// tests left the application's style sheet giving top-level widgets.
QImage textOnWhite(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(QuoteLineAmount, MeasuresAndPaintsAsTheLabelItReplaces)
{
    const std::vector<AmountCase> cases { { "12.5 sq ft × $45.00", QuoteLineAmount::Look::Muted },
        { "10 ea × 3 × $120.00", QuoteLineAmount::Look::Muted },
        { "$1,234,567.89", QuoteLineAmount::Look::Total } };
    for (const AmountCase &amount : cases) {
        SCOPED_TRACE(amount.text);
        const std::unique_ptr<QLabel> plain = plainAmount(amount);
        QuoteLineAmount painted(QString::fromUtf8(amount.text), amount.look);
        EXPECT_EQ(painted.sizeHint(), plain->sizeHint());
        if (painted.sizeHint().isEmpty())
            continue;
        // Taller than the text, as a row with a wrapped name makes it: centred the same way.
        const QSize size(painted.sizeHint().width() + 6, painted.sizeHint().height() * 3);
        plain->resize(size);
        painted.resize(size);
        EXPECT_EQ(textOnWhite(painted), textOnWhite(*plain));
    }
}

TEST(QuoteLineAmount, MeasuresAgainInANewFont)
{
    const QString text = u"$1,234,567.89"_s;
    QuoteLineAmount measured(text, QuoteLineAmount::Look::Total);
    const QSize before = measured.sizeHint();
    QFont larger = measured.font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    measured.setFont(larger);
    // As one measured in that font from the start.
    QuoteLineAmount fresh(text, QuoteLineAmount::Look::Total);
    fresh.setFont(larger);
    EXPECT_EQ(measured.sizeHint(), fresh.sizeHint());
    EXPECT_GT(measured.sizeHint().width(), before.width());
}

} // namespace quotelineamounttest
