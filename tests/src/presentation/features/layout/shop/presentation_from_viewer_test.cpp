/*
 * Follows the presentation from the 3D viewer to the finished PDF: it signs in, stores the
 * kitchen, opens the viewer, clicks the button and reads the document that comes out. The delivery
 * is replaced before the click, so the bytes and the name reach the test, and a copy is left in
 * the render folder.
 */
#include "presentation/features/layout/shop/presentation_pdf_button.h"

#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "../../../../features/layout/shop/pdf_reading.h"
#include "../three_d/kitchen_3d_fixture.h"
#include "support/render_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

class PresentationFromViewer : public kitchen3dtest::Kitchen3dScreens { };

TEST_F(PresentationFromViewer, TheViewersButtonMakesTheProjectsPresentation)
{
    // A fatal failure inside the helper would leave only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(signInWithProject());
    storeLayout(layout::testing_support::lKitchen().doc);
    ASSERT_NE(openViewer(), nullptr);
    PresentationPdfButton *button = nullptr;
    // The assignment inside the condition is intended: the wait ends once the button is shown, and
    // the pointer is kept.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (button = shown<PresentationPdfButton>(u"layoutViewer3dPresentation"_s)); }));
    std::optional<std::pair<QByteArray, QString>> delivered;
    button->setDelivery([&delivered](QWidget *, QByteArray bytes, QString name) -> QCoro::Task<> {
        delivered = std::pair(bytes, name);
        co_return;
    });
    click(u"layoutViewer3dPresentation"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(delivered->second, u"Kitchen design - Lee kitchen.pdf"_s);
    QFile copy(QDir(testsupport::renderFolder()).filePath(u"presentation.pdf"_s));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(delivered->first);
    const layout::testing_support::PdfReading reading
        = layout::testing_support::readPdf(delivered->first);
    EXPECT_EQ(reading.checkExit, 0);
    // Cover, plan, two walls and the selections of the drawing.
    EXPECT_EQ(reading.pages, 5);
    // The footer text has to agree with the five pages counted above.
    for (const QString &text : { u"Oak Kitchens"_s, u"Prepared for Ann Lee"_s, u"Lee kitchen"_s,
             u"Wall 2 · elevation"_s, u"Cabinet list"_s, u"Page 5 of 5"_s })
        EXPECT_TRUE(reading.text.contains(text)) << text.toStdString();
}

} // namespace
