// The custom texts card: the custom header text's size and justification come with its first
// character and go when it is emptied, keeping their values, and the size follows the body's
// until it is first set.

#include "pdf_sections_fixture.h"

#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/buttons/switch.h"
#include "ui/slider.h"
#include "ui/text_area.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace pdfcustomtextstest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

TEST(PdfCustomTexts, TheSizeAndJustifyRowsComeWithTheCustomTextAndGoWithItKeepingTheirValues)
{
    // Justify starts as true although there is no text, so the test can see the stored value
    // survive while its row is hidden.
    PdfSectionsForm form(shopSettings().copyWith([](QuotePdfSettings &s) {
        s.headerCustomText = std::nullopt;
        s.headerCustomTextJustify = true;
    }));
    auto *size = form.find<FontSizeRow>(u"customTextSize"_s);
    auto *justify = form.find<ui::Switch>(u"customTextJustify"_s);
    // Keys go to the inner text edit, the widget that takes the typing.
    QPlainTextEdit *custom = form.find<ui::TextArea>(u"customTextHeaderCustom"_s)->textEdit();
    EXPECT_FALSE(size->isVisible());
    EXPECT_FALSE(justify->isVisible());

    // A blank counts as text.
    QTest::keyClicks(custom, u" "_s);
    EXPECT_TRUE(size->isVisible());
    EXPECT_TRUE(justify->isVisible());
    EXPECT_TRUE(justify->isChecked());
    EXPECT_EQ(form.working.headerCustomText, u" "_s);

    QTest::keyClick(custom, Qt::Key_Backspace);
    EXPECT_FALSE(size->isVisible());
    EXPECT_FALSE(justify->isVisible());
    // Emptying the field stores no text at all rather than an empty string, while size and
    // justification stay stored.
    EXPECT_EQ(form.working.headerCustomText, std::nullopt);
    EXPECT_EQ(form.working.headerCustomTextFontSize, 9);
    EXPECT_TRUE(form.working.headerCustomTextJustify);
}

TEST(PdfCustomTexts, TheCustomSizeShowsTheBodySizeUntilItIsFirstSetAndThenNoLongerFollowsIt)
{
    PdfSectionsForm form(shopSettings().copyWith(
        [](QuotePdfSettings &s) { s.headerCustomTextFontSize = std::nullopt; }));
    auto *custom = form.find<FontSizeRow>(u"customTextSize"_s);
    // With no size of its own the row shows the body's 11, and follows it to 12 after one key
    // press, yet nothing is stored for it.
    EXPECT_EQ(custom->sizeLabel()->text(), u"11pt"_s);
    QTest::keyClick(form.find<FontSizeRow>(u"typographyBodySize"_s)->slider(), Qt::Key_Right);
    EXPECT_EQ(custom->sizeLabel()->text(), u"12pt"_s);
    EXPECT_EQ(form.working.headerCustomTextFontSize, std::nullopt);

    // One step left from the followed 12 gives 11, so the slider, not just the label, must have
    // moved along with the body size.
    QTest::keyClick(custom->slider(), Qt::Key_Left);
    EXPECT_EQ(form.working.headerCustomTextFontSize, 11);
    QTest::keyClick(form.find<FontSizeRow>(u"typographyBodySize"_s)->slider(), Qt::Key_Right);
    // The body goes on from 12 to 13, while the custom size, now set, stays at 11.
    EXPECT_EQ(form.working.bodyFontSize, 13);
    EXPECT_EQ(custom->sizeLabel()->text(), u"11pt"_s);
}

} // namespace pdfcustomtextstest
