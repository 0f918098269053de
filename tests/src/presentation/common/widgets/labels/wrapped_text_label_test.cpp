#include "presentation/common/widgets/labels/wrapped_text_label.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/kept_application_look.h"
#include "ui/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace wrappedtextlabeltest {

const QString kLong = u"Room 3 - Line 27: maple base cabinet, shaker door in a five-piece frame "
                      "with a flat centre panel, brushed nickel pulls on 128 mm centres"_s;

/// A plain label wrapping its words, as the painted one must measure.
QLabel *plainWrapped(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

TEST(WrappedTextLabel, MeasuresAsAPlainWrappedLabel)
{
    const QStringList texts { QString(), u"B24 base"_s, kLong,
        u"Drawer-base-with-a-name-longer-than-any-row and more"_s };
    for (const QString &text : texts) {
        const std::unique_ptr<QLabel> plain(plainWrapped(text));
        WrappedTextLabel painted(text);
        SCOPED_TRACE(text.toStdString());
        for (const int width : { 0, 60, 200, 1000, 200 }) {
            SCOPED_TRACE(width);
            EXPECT_EQ(painted.heightForWidth(width), plain->heightForWidth(width));
        }
        EXPECT_EQ(painted.minimumSizeHint().width(), plain->minimumSizeHint().width());
    }
}

TEST(WrappedTextLabel, AsksForItsOwnWidthUpToEightyCharacters)
{
    const QStringList texts { u"B24 base"_s, kLong, kLong + u" "_s + kLong };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        WrappedTextLabel painted(text);
        const QFontMetrics metrics(painted.font());
        const int preferred = metrics.averageCharWidth() * 80;
        const QSize hint = painted.sizeHint();
        EXPECT_LE(std::abs(hint.width() - std::min(metrics.horizontalAdvance(text), preferred)), 1);
        // The height it asks for is the one it takes at that width.
        const std::unique_ptr<QLabel> plain(plainWrapped(text));
        EXPECT_EQ(hint.height(), plain->heightForWidth(hint.width()));
    }
}

TEST(WrappedTextLabel, FollowsANewTextAndFont)
{
    WrappedTextLabel painted(u"B24 base"_s);
    const int oneLine = painted.heightForWidth(200);
    painted.setText(kLong);
    const std::unique_ptr<QLabel> plain(plainWrapped(kLong));
    EXPECT_EQ(painted.heightForWidth(200), plain->heightForWidth(200));
    EXPECT_GT(painted.heightForWidth(200), oneLine);
    QFont larger = painted.font();
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 28);
    painted.setFont(larger);
    plain->setFont(larger);
    EXPECT_EQ(painted.heightForWidth(200), plain->heightForWidth(200));
}

// In the application's look and without its style sheet, each in the widgets' own font and in
// the application's, whose lines are a fraction of a pixel high and which a plain label then
// centres to the fraction.
TEST(WrappedTextLabel, PaintsTheLinesAPlainLabelPaints)
{
    const testsupport::KeptApplicationLook kept;
    testsupport::applyAppTheme(false);
    const ui::Theme &theme = ui::theme();
    const QFont ownFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFont appFont = theme.font(theme.text.bodyMedium);
    for (const bool styled : { true, false }) {
        SCOPED_TRACE(styled ? "styled" : "without the style sheet");
        if (!styled)
            qApp->setStyleSheet(QString());
        for (const QFont &font : { ownFont, appFont }) {
            SCOPED_TRACE(font.toString().toStdString());
            // One label through every width: each width after the first breaks the text shaped
            // once.
            WrappedTextLabel painted(kLong);
            painted.setFont(font);
            (void)painted.heightForWidth(1000);
            for (const int width : { 120, 320, 120 }) {
                SCOPED_TRACE(width);
                const std::unique_ptr<QLabel> plain(plainWrapped(kLong));
                plain->setFont(font);
                const QSize size(width, plain->heightForWidth(width));
                EXPECT_EQ(painted.heightForWidth(width), size.height());
                plain->resize(size);
                painted.resize(size);
                EXPECT_EQ(painted.grab().toImage(), plain->grab().toImage());
            }
        }
    }
}

} // namespace wrappedtextlabeltest
