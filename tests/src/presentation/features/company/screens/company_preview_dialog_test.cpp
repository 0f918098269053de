/*
 * Checks the text helpers and the dialog that preview a company from form input. One fully filled
 * input is the starting point; a table of small changes to it drives both the helpers and the
 * dialog's child widgets, which are looked up by object name. Further tests cover the width limit,
 * the choice of header picture, and images saved for two themes and three languages.
 */
#include "presentation/features/company/widgets/profile/company_preview_dialog.h"

#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include "support/case_call.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "ui/theme_controller.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace companypreviewdialogtest {

// Fills all the text fields but no logo, so a case states just what it takes away. It returns by
// value, and changes in one test do not reach another.
CompanyPreviewInput typed()
{
    return { .name = u"Oak Shop LLC"_s,
        .tradeName = u"Oak Cabinets"_s,
        .description = u"Custom kitchens."_s,
        .email = u"sales@oak.example"_s,
        .phone = u"+1 555 0100"_s,
        .whatsapp = u"+1 555 0101"_s,
        .address = u"12 Elm St"_s,
        .city = u"Austin"_s,
        .state = u"TX"_s,
        .zipCode = u"78701"_s };
}

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is encoded.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct PreviewCase {
    const char *name;
    testsupport::CaseCall<void(CompanyPreviewInput &)> change;
    QString displayName;
    // Empty also means that the dialog must have no location label at all.
    QString location;
    QStringList chips;
};

class CompanyPreviewContent : public testing::TestWithParam<PreviewCase> { };

TEST_P(CompanyPreviewContent, ShowsWhatWasTyped)
{
    CompanyPreviewInput input = typed();
    GetParam().change(input);
    EXPECT_EQ(previewDisplayName(input, AppLocalizations(u"en"_s)), GetParam().displayName);
    EXPECT_EQ(previewLocationText(input), GetParam().location);

    QWidget page;
    // The scope is in place before the dialog is built below it, so the dialog's words can be
    // English.
    new LocalizationScope(&page, QLocale(u"en"_s));
    page.resize(800, 700);
    page.show();
    // Declared after its parent page, the dialog is destroyed first; the page never tries to
    // delete this stack object.
    CompanyPreviewDialog dialog(input, &page);
    QStringList chips;
    for (const QWidget *chip : dialog.findChildren<QWidget *>(u"previewChip"_s))
        chips.append(chip->property("chipLabel").toString());
    // The lists are compared in order, so a chip in the wrong place fails as well as a missing
    // one.
    EXPECT_EQ(chips, GetParam().chips);
    EXPECT_EQ(dialog.findChild<QLabel *>(u"previewLocation"_s) != nullptr,
        !GetParam().location.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CompanyPreviewContent,
    testing::Values(PreviewCase { "everything", [](CompanyPreviewInput &) {}, u"Oak Cabinets"_s,
                        u"12 Elm St, Austin, TX, 78701"_s,
                        { u"Call"_s, u"WhatsApp"_s, u"Email"_s, u"Message"_s } },
        PreviewCase { "no_trade_name", [](CompanyPreviewInput &i) { i.tradeName.clear(); },
            u"Oak Shop LLC"_s, u"12 Elm St, Austin, TX, 78701"_s,
            { u"Call"_s, u"WhatsApp"_s, u"Email"_s, u"Message"_s } },
        PreviewCase { "no_names_no_contacts",
            [](CompanyPreviewInput &i) {
                i.tradeName.clear();
                i.name.clear();
                i.email.clear();
                // An empty phone and an unset WhatsApp number must both drop their chip, which
                // leaves just "Message".
                i.phone = u""_s;
                i.whatsapp.reset();
            },
            u"Your company name"_s, u"12 Elm St, Austin, TX, 78701"_s, { u"Message"_s } },
        PreviewCase { "city_and_state_only",
            [](CompanyPreviewInput &i) {
                // One part is unset and one is empty; both are skipped without a stray comma,
                // giving "Austin, TX".
                i.address.reset();
                i.zipCode = u""_s;
            },
            u"Oak Cabinets"_s, u"Austin, TX"_s,
            { u"Call"_s, u"WhatsApp"_s, u"Email"_s, u"Message"_s } },
        PreviewCase { "no_location",
            [](CompanyPreviewInput &i) {
                i.address.reset();
                i.city.reset();
                i.state.reset();
                i.zipCode.reset();
            },
            u"Oak Cabinets"_s, u""_s, { u"Call"_s, u"WhatsApp"_s, u"Email"_s, u"Message"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyPreviewDialogSize, IsAtMost400WideBelow600AndAtMost520From600)
{
    // The two widths sit on either side of the step: 599 still gives 400, 600 already gives 520.
    EXPECT_EQ(previewMaxWidth(599), 400);
    EXPECT_EQ(previewMaxWidth(600), 520);
}

TEST(CompanyPreviewDialogHeader, PickedBytesWinOverTheAddressAndNeitherShowsTheIcon)
{
    QWidget page;
    page.resize(800, 700);
    CompanyPreviewInput input = typed();
    // Both logo sources are set at once, so finding the picked header and no remote one proves
    // which wins.
    input.logoBytes = pngBytes();
    input.logoUrl = u"https://files.test/logo.png"_s;
    CompanyPreviewDialog picked(input, &page);
    EXPECT_NE(picked.findChild<QWidget *>(u"previewHeaderPicked"_s), nullptr);
    EXPECT_EQ(picked.findChild<QWidget *>(u"previewHeaderRemote"_s), nullptr);

    CompanyPreviewDialog plain(typed(), &page);
    EXPECT_NE(plain.findChild<QWidget *>(u"previewHeaderIcon"_s), nullptr);
}

TEST(CompanyPreviewDialogRender, LightAndDarkInTheThreeLanguages)
{
    for (const bool dark : { false, true }) {
        // The theme is applied before the widgets exist, so they are built with its colours.
        testsupport::applyAppTheme(dark);
        for (const char *locale : { "en", "pt_BR", "es" }) {
            QWidget page;
            new LocalizationScope(&page, QLocale(QString::fromLatin1(locale)));
            page.resize(800, 720);
            page.show();
            CompanyPreviewDialog dialog(typed(), &page);
            dialog.QWidget::show();
            // Animations and queued work are finished before the grab, or the picture could show a
            // half-open dialog.
            testsupport::finishAnimations(dialog);
            testsupport::runQueuedWork();
            const QString file = testsupport::renderFolder()
                + u"/company-preview-%1-%2.png"_s.arg(
                    dark ? u"dark"_s : u"light"_s, QString::fromLatin1(locale));
            // The check covers writing the file, not how the picture looks. Six files result, such
            // as company-preview-dark-pt_BR.png.
            EXPECT_TRUE(dialog.grab().toImage().save(file));
            dialog.close();
        }
    }
    // The theme is shared by the whole process, so light is put back for the tests that run later.
    ui::applyTheme(ui::Theme::light());
}

} // namespace companypreviewdialogtest
