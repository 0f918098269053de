#include "ui/card.h"
#include "ui/theme.h"

#include "ui_test_host.h"

#include <QLabel>

using namespace Qt::StringLiterals;

class Cards : public UiTest { };

// The strip spans the card from edge to edge at its top, on its own fill clipped to the card's
// rounded corners, while the content keeps the card's padding below it.
TEST_F(Cards, HeaderStripRunsEdgeToEdgeInsideTheTopCorners)
{
    auto *card = place(new ui::Card);
    const QColor fill(0xC0, 0x20, 0x20);
    auto *strip = new QWidget;
    strip->setFixedHeight(40);
    card->setHeaderStrip(strip, fill);
    card->setRadius(16);
    auto *content = new QLabel(u"Subtotal"_s);
    card->contentLayout()->addWidget(content);
    window->resize(320, 200);
    QApplication::processEvents();

    const QMargins pad = ui::theme().components.card.padding;
    EXPECT_EQ(strip->geometry(), QRect(0, 0, card->width(), 40));
    EXPECT_EQ(content->x(), pad.left());
    EXPECT_GE(content->y(), 40 + pad.top());
    EXPECT_EQ(card->radius(), 16);
    EXPECT_EQ(pixel(card, QPoint(card->width() / 2, 20)), fill);
    EXPECT_EQ(pixel(card, QPoint(2, 20)), fill) << "the fill reaches the card's side";
    EXPECT_NE(pixel(card, QPoint(2, 2)), fill) << "the top corner stays rounded";
    EXPECT_EQ(pixel(card, QPoint(card->width() / 2, card->height() - 4)), card->containerColor());

    strip->hide();
    QApplication::processEvents();
    EXPECT_EQ(pixel(card, QPoint(card->width() / 2, 20)), card->containerColor());
}
