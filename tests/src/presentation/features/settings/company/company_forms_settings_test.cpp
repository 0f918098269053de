/*
 * Drives the company forms page through a window: a stubbed file picker hands over bytes and a
 * name, a click uploads them, and the outcome is read from widgets found by object name. The stub
 * reads the next pick from a fixture field when it is called, so a test sets the pick before it
 * clicks upload. The stub is installed before sign-in and before the page opens.
 */
#include "../settings_screen_fixture.h"

#include "presentation/features/settings/company/forms/company_form_pdf_picker.h"
#include "presentation/features/settings/company/forms/company_forms_settings_screen.h"

#include "support/wait.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace companyformstest {

using testsupport::waitUntil;

TEST(CompanyFormSize, IsShownInMegabytesFromOneByte)
{
    // Zero bytes give an empty line, while a single byte already gives a figure, rounded down to
    // 0.00. 1572864 is 1.5 * 1024 * 1024, so a megabyte here is 1048576 bytes.
    EXPECT_EQ(CompanyFormsSettingsScreen::sizeLine(0), QString());
    EXPECT_EQ(CompanyFormsSettingsScreen::sizeLine(1572864), u"1.50 MB"_s);
    EXPECT_EQ(CompanyFormsSettingsScreen::sizeLine(1), u"0.00 MB"_s);
}

class CompanyFormsTest : public settingstest::SettingsScreenTest {
protected:
    void pickNext(const QByteArray &bytes, const QString &name)
    {
        _next = PickedFormPdf { bytes, name };
    }

    // The stub returns _next as it stands at the call, so one override serves several picks in a
    // test. Until pickNext has run it returns an empty optional.
    void usePicker()
    {
        container.overrideWithValue(
            formPdfPickerProvider, FormPdfPicker([this](QWidget *) { return _next; }));
    }

    bool shows(const QString &name) const
    {
        auto *found = window->findChild<QWidget *>(name);
        return found && found->isVisible();
    }

    std::optional<PickedFormPdf> _next;
};

TEST_F(CompanyFormsTest, APdfIsUploadedAnotherFileRefusedAndTheFormDeleted)
{
    usePicker();
    signInToBackend(true);
    open(u"/settings/company-forms"_s, QLocale(QLocale::English), QSize(1000, 800));
    ASSERT_TRUE(waitUntil([this] { return shows(u"companyFormsEmpty"_s); }));

    // The header line takes 9 bytes, and 9 + 1572855 = 1572864, which the card shows as 1.50 MB.
    pickNext(QByteArray("%PDF-1.4\n") + QByteArray(1572855, 'x'), u"Warranty.pdf"_s);
    QTest::mouseClick(find<QAbstractButton>("companyFormsUpload"), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Saved successfully"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] {
        auto *size = window->findChild<QLabel *>(u"companyFormSize"_s);
        return size && size->text() == u"1.50 MB"_s;
    }));

    // A name that reads as markup is shown as it was written.
    pickNext(QByteArray("%PDF-1.4\n") + QByteArray(64, 'x'), u"<b>Lien</b> waiver.pdf"_s);
    QTest::mouseClick(find<QAbstractButton>("companyFormsUpload"), Qt::LeftButton);
    QLabel *named = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QLabel *label : window->findChildren<QLabel *>(u"companyFormName"_s))
            if (label->text().startsWith(u"<b>"_s))
                named = label;
        return named && named->isVisible();
    }));
    // A second label, forced to plain text with the same font, palette and size, draws the
    // expected look. If the name were read as markup, its tags would vanish and the two images
    // would differ.
    QLabel written(named->text());
    written.setTextFormat(Qt::PlainText);
    written.setFont(named->font());
    written.setPalette(named->palette());
    written.resize(named->size());
    EXPECT_EQ(named->grab().toImage(), written.grab().toImage());
    // Climbing from the name to its card makes the delete hit this form and not the first one.
    QWidget *card = named;
    while (card && !card->objectName().startsWith(u"companyForm_"_s))
        card = card->parentWidget();
    ASSERT_NE(card, nullptr);
    auto *removeIt = card->findChild<QAbstractButton *>(u"companyFormDelete"_s);
    ASSERT_NE(removeIt, nullptr);
    confirm([&] { QTest::mouseClick(removeIt, Qt::LeftButton); }, true);
    ASSERT_TRUE(waitUntil(
        [&] { return window->findChildren<QWidget *>(u"companyFormDelete"_s).size() == 1; }));

    // The name ends in .pdf but the bytes lack the PDF header, so it is the content that gets the
    // file refused.
    pickNext("plain text", u"notes.pdf"_s);
    QTest::mouseClick(find<QAbstractButton>("companyFormsUpload"), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"PDF"_s)) << notice().toStdString();
    EXPECT_EQ(window->findChildren<QWidget *>(u"companyFormDelete"_s).size(), 1);

    confirm(
        [this] { QTest::mouseClick(find<QAbstractButton>("companyFormDelete"), Qt::LeftButton); },
        true);
    ASSERT_TRUE(waitUntil([this] { return shows(u"companyFormsEmpty"_s); }));
}

TEST_F(CompanyFormsTest, RendersLightAndDark)
{
    usePicker();
    signInToBackend(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        delete window;
        open(u"/settings/company-forms"_s, locale, QSize(1280, 720));
        ASSERT_TRUE(waitUntil([this] { return shows(u"companyFormsEmpty"_s); }));
        testsupport::finishAnimations(*window);
        render(u"company-forms-"_s + locale.name().left(2));
    }
}

} // namespace companyformstest
