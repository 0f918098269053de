// The sections card: rows that come and go with the row above them keep their values, the
// description's own box stays shown but still while the description is off, the caption field
// starts from the stored caption each time it comes back, and a click on a row flips it.

#include "pdf_sections_fixture.h"

#include "ui/buttons/switch.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace pdfsectionswitchestest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

ui::Switch *toggle(PdfSectionsForm &form, const QString &name)
{
    return form.find<ui::Switch>(name);
}

TEST(PdfSectionSwitches, ContactLinesLeaveWithTheContactsAndComeBackWithTheirValues)
{
    PdfSectionsForm form(shopSettings());
    // The pointers are taken once and used after the rows have gone and come back, so the test
    // relies on the card hiding these widgets and not deleting and rebuilding them.
    ui::Switch *phone = toggle(form, u"sectionShowCompanyPhone"_s);
    ui::Switch *email = toggle(form, u"sectionShowCompanyEmail"_s);
    EXPECT_TRUE(phone->isVisible());
    QTest::mouseClick(toggle(form, u"sectionShowCompanyContacts"_s), Qt::LeftButton);
    EXPECT_FALSE(phone->isVisible());
    EXPECT_FALSE(email->isVisible());
    // The shop stores the phone line as off and the email line as on. Checking one of each shows
    // that hiding leaves both values alone instead of setting them all to the same one.
    EXPECT_FALSE(form.working.showCompanyPhone);
    EXPECT_TRUE(form.working.showCompanyEmail);
    QTest::mouseClick(toggle(form, u"sectionShowCompanyContacts"_s), Qt::LeftButton);
    ASSERT_TRUE(phone->isVisible());
    EXPECT_FALSE(phone->isChecked());
    EXPECT_TRUE(email->isChecked());
    // Two flips of the contacts switch cancel out, so any remaining difference would come from the
    // rows that were hidden in between.
    EXPECT_EQ(form.working, shopSettings());
}

TEST(PdfSectionSwitches, TheDescriptionsOwnBoxShowsItsValueButTakesNoClickWhileTheDescriptionIsOff)
{
    PdfSectionsForm form(shopSettings());
    QTest::mouseClick(toggle(form, u"sectionShowProjectDescription"_s), Qt::LeftButton);
    ui::Switch *box = toggle(form, u"sectionDescriptionInNotesBox"_s);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    // The row's tile is clicked as well as the switch, because a click on a row normally flips its
    // switch and would otherwise be a second way in.
    QTest::mouseClick(box->parentWidget()->findChild<ui::ListTile *>(), Qt::LeftButton);
    // The single update is the click that turned the description off; neither click on the box
    // added one.
    EXPECT_EQ(form.updates.size(), 1);
    EXPECT_TRUE(form.working.projectDescriptionInNotesBox);

    QTest::mouseClick(toggle(form, u"sectionShowProjectDescription"_s), Qt::LeftButton);
    // The same click as before, now with the description on, proves that the box was only held
    // still and works again.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(form.working.projectDescriptionInNotesBox);
    EXPECT_FALSE(box->isChecked());
}

TEST(PdfSectionSwitches, TheCaptionFieldGoesWithItsRowKeepingTheCaptionAndReturnsWithTheStoredOne)
{
    PdfSectionsForm form(shopSettings());
    auto *caption = form.find<ui::TextField>(u"sectionAssignedUserLabel"_s);
    EXPECT_EQ(caption->text(), u"Project Lead"_s);
    QTest::mouseClick(toggle(form, u"sectionShowAssignedUser"_s), Qt::LeftButton);
    EXPECT_FALSE(caption->isVisible());
    EXPECT_EQ(form.working.assignedUserLabel, u"Project Lead"_s);

    // Replaced from outside while the field is away, as a reset or a reload does.
    const QuotePdfSettings reloaded
        = form.working.copyWith([](QuotePdfSettings &s) { s.assignedUserLabel = u"Installer"_s; });
    // Goes straight to the card and past the update callback, so `updates` does not record it and
    // `working` has to be set by hand on the next line to stay in step.
    form.switches->showSettings(reloaded);
    form.working = reloaded;
    QTest::mouseClick(toggle(form, u"sectionShowAssignedUser"_s), Qt::LeftButton);
    ASSERT_TRUE(caption->isVisible());
    // The field still held "Project Lead" when it was hidden, so showing the row again must refill
    // it from the current settings.
    EXPECT_EQ(caption->text(), u"Installer"_s);
    EXPECT_EQ(form.working.assignedUserLabel, u"Installer"_s);
}

TEST(PdfSectionSwitches, AClickOnARowsTitleFlipsItsSwitch)
{
    PdfSectionsForm form(shopSettings());
    ui::Switch *logo = toggle(form, u"sectionShowLogo"_s);
    QWidget *row = logo->parentWidget();
    // Clicks near the row's left edge at half its height, because without a position mouseClick
    // would aim at the centre of the row.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
    EXPECT_FALSE(logo->isChecked());
    // One update only: a click handled by both the row and the switch would flip the value twice.
    ASSERT_EQ(form.updates.size(), 1);
    EXPECT_EQ(form.updates.last(),
        shopSettings().copyWith([](QuotePdfSettings &s) { s.showLogo = false; }));
}

} // namespace pdfsectionswitchestest
