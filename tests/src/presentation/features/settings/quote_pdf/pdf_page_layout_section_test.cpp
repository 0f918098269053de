// The layout card: the logo's sides show the stored sizes as whole numbers and then keep what
// the user typed; a stored margin beyond the slider shows as stored; the form's logo block
// stands between the logo's position and the margin.

#include "pdf_sections_fixture.h"

#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/slider.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace pdfpagelayouttest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

TEST(PdfPageLayout, ALogoSideShowsTheWholeStoredSizeAndThenOnlyWhatTheUserTypes)
{
    PdfSectionsForm form(shopSettings());
    auto *width = form.find<ui::TextField>(u"layoutLogoWidth"_s);
    EXPECT_EQ(width->text(), u"120"_s);
    EXPECT_EQ(form.find<ui::TextField>(u"layoutLogoHeight"_s)->text(), u"64"_s);
    EXPECT_EQ(form.working.logoWidth, 120.4);

    // The element style editor changes the same size while the card is shown.
    const QuotePdfSettings elsewhere
        = form.working.copyWith([](QuotePdfSettings &s) { s.logoWidth = 150; });
    form.layout->showSettings(elsewhere);
    form.working = elsewhere;
    EXPECT_EQ(width->text(), u"120"_s);

    width->lineEdit()->selectAll();
    width->lineEdit()->del();
    EXPECT_EQ(form.working.logoWidth, 150);
    QTest::keyClicks(width->lineEdit(), u"96"_s);
    EXPECT_EQ(form.working.logoWidth, 96);
}

TEST(PdfPageLayout, AStoredMarginOutsideTheSliderShowsAsStoredAndAMoveStoresOneWithin)
{
    PdfSectionsForm form(shopSettings().copyWith([](QuotePdfSettings &s) { s.marginSize = 10; }));
    auto *margin = form.find<FontSizeRow>(u"layoutMargin"_s);
    EXPECT_EQ(margin->sizeLabel()->text(), u"10pt"_s);
    EXPECT_TRUE(form.updates.isEmpty());
    QTest::keyClick(margin->slider(), Qt::Key_Right);
    EXPECT_EQ(form.working.marginSize, 21);
}

TEST(PdfPageLayout, TheLogoBlockStandsThirdAndAnotherTakesItsPlace)
{
    PdfSectionsForm form(shopSettings());
    QPointer<QLabel> first = new QLabel(u"Logo block"_s);
    form.layout->setLogoBlock(first);
    auto *second = new QLabel(u"Logo block, again"_s);
    form.layout->setLogoBlock(second);
    EXPECT_TRUE(testsupport::waitUntil([&] { return first.isNull() && second->isVisible(); }));
    const auto top = [&](QWidget *widget) { return widget->mapTo(form.layout, QPoint()).y(); };
    EXPECT_LT(top(form.find<AppDropdownField>(u"layoutLogoPosition"_s)), top(second));
    EXPECT_LT(top(second), top(form.find<FontSizeRow>(u"layoutMargin"_s)));
}

} // namespace pdfpagelayouttest
