#include "presentation/common/widgets/labels/highlighted_text.h"

#include "support/kept_application_look.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace highlightedtexttest {

QFont textFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

// What the label paints: the highlight behind the marked letters only, and the text on it.
TEST(HighlightedTextLabel, PaintsTheHighlightBehindTheMarkedLettersOnly)
{
    // Black text on white, as its palette says: the application's style sheet, which gives
    // labels the theme's text colour on a clear background over the palette's, is off meanwhile.
    const testsupport::KeptApplicationLook kept;
    qApp->setStyleSheet(QString());
    const QString text = u"Woodcraft Woodworks"_s;
    const TextRun marked { 0, 4 };
    HighlightedText label;
    label.setFont(textFont());
    label.setMarkedText(text, marked, QColor(Qt::red));
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.resize(int(QFontMetricsF(textFont()).horizontalAdvance(text)) + 40, 30);
    QImage image(label.size(), QImage::Format_ARGB32);
    label.render(&image);

    QFont bold = textFont();
    bold.setWeight(QFont::DemiBold);
    const int markEnd = int(QFontMetricsF(bold).horizontalAdvance(text.left(marked.length)));
    int reddest = -1;
    int darkest = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == QColor(Qt::red))
                reddest = std::max(reddest, x);
            if (pixel.lightness() < 60)
                darkest = std::max(darkest, x);
        }
    }
    EXPECT_GE(reddest, markEnd - 2);
    EXPECT_LE(reddest, markEnd + 1);
    // The rest of the text is drawn too, after the highlight.
    EXPECT_GT(darkest, markEnd + 20);
}

} // namespace highlightedtexttest
