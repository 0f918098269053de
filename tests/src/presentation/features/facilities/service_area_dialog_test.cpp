/*
 * Checks the rules, texts and dialog through which a service area's radius, centre, label and
 * colour are edited. serviceAreaFormOf turns a stored area into field texts in the user's language
 * and units, and checkServiceAreaForm reads such texts back against the same area, giving errors
 * by field or the changes to send. The table cases replace single texts in the form as shown and
 * compare errors and changes. The last test goes through the real widgets with mouse clicks. The
 * areas start from circle(), so changing a value there alters the expected figures across the
 * tests.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/facilities/service_areas/coordinate_input_formatter.h"
#include "presentation/features/facilities/service_areas/service_area_dialog.h"
#include "presentation/features/facilities/service_areas/service_area_form_rules.h"
#include "presentation/features/facilities/service_areas/service_area_panels.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace serviceareadialogtest {

// Has to stand above kShown, which is built from it: namespace-scope objects in one source file
// are initialised in the order of their definition.
const AppLocalizations kEnglish { QLocale(QLocale::English) };

// The type is not set here: its default is handled as a circle, with a radius and a centre to
// check.
ServiceArea circle()
{
    ServiceArea area;
    area.id = u"5"_s;
    area.label = u"Zona Sul"_s;
    area.latitude = 41.15;
    area.longitude = -8.61;
    area.radiusMiles = 25;
    area.color = u"#34A853"_s;
    return area;
}

struct FormCase {
    const char *name;
    ServiceAreaForm form;
    // Empty when the form is to be refused; a member left unset inside it means that this value is
    // not sent.
    std::optional<ServiceAreaChanges> changes;
    // The flags are given by position at the end of a case: true is the radius, false and true the
    // latitude, false, false and true the longitude.
    bool radiusRefused = false;
    bool latitudeRefused = false;
    bool longitudeRefused = false;
};

// Covers unset members too, so a value that should have been left out fails the test as much as a
// wrong one.
bool sameChanges(const ServiceAreaChanges &a, const ServiceAreaChanges &b)
{
    return a.latitude == b.latitude && a.longitude == b.longitude && a.radiusMiles == b.radiusMiles
        && a.label == b.label && a.color == b.color && a.polygonPoints == b.polygonPoints;
}

class ServiceAreaFormChecks : public testing::TestWithParam<FormCase> { };

TEST_P(ServiceAreaFormChecks, RefuseUnderTheFieldOrSendWhatChanged)
{
    const ServiceAreaFormCheck check
        = checkServiceAreaForm(circle(), GetParam().form, false, kEnglish);
    // An empty error means the field was accepted, hence the negated flag.
    EXPECT_EQ(check.radiusError.isEmpty(), !GetParam().radiusRefused)
        << check.radiusError.toStdString();
    EXPECT_EQ(check.latitudeError.isEmpty(), !GetParam().latitudeRefused);
    EXPECT_EQ(check.longitudeError.isEmpty(), !GetParam().longitudeRefused);
    // Fatal on a mismatch, because the lines after it test one optional and then dereference both.
    ASSERT_EQ(check.changes.has_value(), GetParam().changes.has_value());
    if (check.changes)
        EXPECT_TRUE(sameChanges(*check.changes, *GetParam().changes));
}

// The form as it opens for circle(): radius 25.0, latitude 41.150000, longitude -8.610000.
const ServiceAreaForm kShown = serviceAreaFormOf(circle(), false, kEnglish);

// Works on a copy, so the cases can change texts without touching kShown or one another.
ServiceAreaForm shownWith(std::function<void(ServiceAreaForm &)> change)
{
    ServiceAreaForm form = kShown;
    change(form);
    return form;
}

// Radius, label and colour are sent even when untouched. The centre goes out only when it moved,
// and then as a pair: the new longitude -8.5 brings the unchanged latitude 41.15 along. A label of
// blanks is left unset. The limits are inclusive, so -90 and 180 pass while 91 and 181 are
// refused, and a radius of 0 or none is refused.
INSTANTIATE_TEST_SUITE_P(Dialog, ServiceAreaFormChecks,
    testing::Values(FormCase { "Untouched", kShown,
                        ServiceAreaChanges {
                            .radiusMiles = 25, .label = u"Zona Sul"_s, .color = u"#34A853"_s } },
        FormCase { "OnlyTheLongitudeMoved",
            shownWith([](ServiceAreaForm &f) { f.longitude = u"-8.5"_s; }),
            ServiceAreaChanges { .latitude = 41.15,
                .longitude = -8.5,
                .radiusMiles = 25,
                .label = u"Zona Sul"_s,
                .color = u"#34A853"_s } },
        FormCase { "ABlankLabelAndANewColour", shownWith([](ServiceAreaForm &f) {
                      f.label = u"   "_s;
                      f.color = u"#7B1FA2"_s;
                      f.radius = u"12.5"_s;
                  }),
            ServiceAreaChanges { .radiusMiles = 12.5, .color = u"#7B1FA2"_s } },
        FormCase { "RadiusZero", shownWith([](ServiceAreaForm &f) { f.radius = u"0"_s; }),
            std::nullopt, true },
        FormCase { "RadiusEmpty", shownWith([](ServiceAreaForm &f) { f.radius = u""_s; }),
            std::nullopt, true },
        FormCase { "Latitude91", shownWith([](ServiceAreaForm &f) { f.latitude = u"91"_s; }),
            std::nullopt, false, true },
        FormCase { "Longitude181", shownWith([](ServiceAreaForm &f) { f.longitude = u"181"_s; }),
            std::nullopt, false, false, true },
        FormCase { "TheEdgesOfTheWorld", shownWith([](ServiceAreaForm &f) {
                      f.latitude = u"-90"_s;
                      f.longitude = u"180"_s;
                  }),
            ServiceAreaChanges { .latitude = -90,
                .longitude = 180,
                .radiusMiles = 25,
                .label = u"Zona Sul"_s,
                .color = u"#34A853"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ServiceAreaForms, OpenAsStoredAndAPolygonSendsOnlyItsLabelAndColour)
{
    ServiceArea precise = circle();
    precise.latitude = 40.71234567;
    const ServiceAreaForm form = serviceAreaFormOf(precise, false, kEnglish);
    EXPECT_EQ(form.radius, u"25.0"_s);
    EXPECT_EQ(form.latitude, u"40.712346"_s);
    EXPECT_EQ(form.longitude, u"-8.610000"_s);
    // More decimals stored than shown: the rounded centre is sent.
    const ServiceAreaFormCheck rounded = checkServiceAreaForm(precise, form, false, kEnglish);
    ASSERT_TRUE(rounded.changes);
    EXPECT_EQ(rounded.changes->latitude, 40.712346);

    // Radius 0 is refused for a circle and x is no number, yet the check of a polygon passes over
    // both fields and returns just the label and colour.
    ServiceArea polygon = circle();
    polygon.type = u"polygon"_s;
    const ServiceAreaFormCheck check = checkServiceAreaForm(polygon,
        { .label = u"North"_s, .radius = u"0"_s, .latitude = u"x"_s, .color = u"#FBBC05"_s }, false,
        kEnglish);
    ASSERT_TRUE(check.changes);
    EXPECT_TRUE(sameChanges(
        *check.changes, ServiceAreaChanges { .label = u"North"_s, .color = u"#FBBC05"_s }));

    // The filter keeps the longest start of the text that can still become a coordinate: 4a5 stops
    // before the a, --1 after the first minus, and decimals end at the eighth. A point or a comma
    // is taken once. Ranges are not judged here, so 500 passes; the form check refuses such
    // values.
    const CoordinateInputFormatter filter;
    for (const auto &[typed, kept] : { std::pair { u"12.1234567891"_s, u"12.12345678"_s },
             { u"-8.61"_s, u"-8.61"_s }, { u"500"_s, u"500"_s }, { u"4a5"_s, u"4"_s },
             { u"--1"_s, u"-"_s }, { u"-23,5505201"_s, u"-23,5505201"_s }, { u"1,5,2"_s, u"1,5"_s },
             { u"1.5,2"_s, u"1.5"_s } })
        EXPECT_EQ(filter.formatEditUpdate({}, TextEditValue::atEnd(typed)).text, kept)
            << typed.toStdString();
}

TEST(ServiceAreaTexts, TitlesKindsAndCentres)
{
    ServiceArea area = circle();
    area.label.reset();
    area.latitude = 40.71234567;
    area.longitude = -74.0;
    EXPECT_EQ(serviceAreaTitle(area, kEnglish), u"Service Area"_s);
    EXPECT_EQ(serviceAreaKind(area, false, kEnglish), u"25.0 mi"_s);
    // Four decimals here, against the six of the form field.
    EXPECT_EQ(serviceAreaCentre(area), u"40.7123, -74.0000"_s);
    area.type = u"polygon"_s;
    // serviceAreaKind leaves the number of corners out and serviceAreaPanelKind adds it, so the
    // same five corners give two texts.
    area.polygonPoints = { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 }, { 0.5, -1 } };
    EXPECT_EQ(serviceAreaKind(area, false, kEnglish), u"Polygon"_s);
    EXPECT_EQ(serviceAreaPanelKind(area, false, kEnglish), u"Polygon (5 points)"_s);
    EXPECT_EQ(serviceAreaPanelKind(area, false, AppLocalizations(QLocale(u"pt_BR"_s))),
        u"Polígono (5 pontos)"_s);
}

// A radius is read and typed in the user's units and stored in miles; a radius left as shown keeps
// the stored miles, which the one decimal of kilometres would otherwise shift.
TEST(ServiceAreaUnits, MetricUsersReadAndTypeKilometres)
{
    const AppLocalizations portuguese { QLocale(u"pt_BR"_s) };
    ServiceArea area = circle();
    // Shows as 25.0 miles, and as 40.3 km since 25.04 x 1.609344 is about 40.298. Reading those
    // texts back as plain numbers would give 25 miles and about 25.041 miles, so an untouched
    // field has to be recognised by its text.
    area.radiusMiles = 25.04;
    struct Shown {
        bool metric;
        // A reference, so the object named in the table has to outlive the loop; kEnglish and
        // portuguese both do.
        const AppLocalizations &l10n;
        QString kind;
        QString field;
    };
    for (const Shown &shown : { Shown { false, kEnglish, u"25.0 mi"_s, u"25.0"_s },
             Shown { true, kEnglish, u"40.3 km"_s, u"40.3"_s },
             Shown { true, portuguese, u"40,3 km"_s, u"40,3"_s } }) {
        EXPECT_EQ(serviceAreaKind(area, shown.metric, shown.l10n), shown.kind);
        EXPECT_EQ(serviceAreaPanelKind(area, shown.metric, shown.l10n), shown.kind);
        const ServiceAreaForm form = serviceAreaFormOf(area, shown.metric, shown.l10n);
        EXPECT_EQ(form.radius, shown.field);
        const ServiceAreaFormCheck untouched
            = checkServiceAreaForm(area, form, shown.metric, shown.l10n);
        ASSERT_TRUE(untouched.changes);
        EXPECT_EQ(untouched.changes->radiusMiles, 25.04) << shown.kind.toStdString();
    }

    // At 1.609344 km to the mile, 16.09344 km is ten miles. The comparison below allows for
    // rounding in the conversion.
    ServiceAreaForm typed = serviceAreaFormOf(area, true, kEnglish);
    typed.radius = u"16.09344"_s;
    const ServiceAreaFormCheck tenMiles = checkServiceAreaForm(area, typed, true, kEnglish);
    // Both levels are tested before the double dereference: changes is empty for a refused form,
    // radiusMiles when no radius is sent.
    ASSERT_TRUE(tenMiles.changes && tenMiles.changes->radiusMiles);
    EXPECT_DOUBLE_EQ(*tenMiles.changes->radiusMiles, 10);
}

// The fields show the decimal mark of the user's language and take it back, and a point as well:
// a centre pasted from a map has one whatever the language.
struct LanguageCase {
    const char *name;
    const char *locale;
    QString shownRadius;
    QString shownLatitude;
    // The typed texts stand for 1.5, -23.5505 and -46.6333 in every case, so one set of expected
    // numbers serves the whole table.
    QString radius;
    QString latitude;
    QString longitude;
};

class ServiceAreaLanguages : public testing::TestWithParam<LanguageCase> { };

TEST_P(ServiceAreaLanguages, ShowAndReadTheLanguagesDecimalMark)
{
    const LanguageCase &c = GetParam();
    const AppLocalizations l10n { QLocale(QString::fromLatin1(c.locale)) };
    ServiceArea area = circle();
    area.latitude = -23.55052;
    const ServiceAreaForm shown = serviceAreaFormOf(area, false, l10n);
    EXPECT_EQ(shown.radius, c.shownRadius);
    EXPECT_EQ(shown.latitude, c.shownLatitude);
    // The shown text has to read back as the stored number for the centre to count as unmoved.
    // Reading -23,550520 with the wrong decimal mark would break that.
    const ServiceAreaFormCheck untouched = checkServiceAreaForm(area, shown, false, l10n);
    ASSERT_TRUE(untouched.changes);
    EXPECT_FALSE(untouched.changes->latitude) << "a centre left as shown is not sent";

    // Starts from the shown form so that the label and colour stay as they were.
    ServiceAreaForm typed = shown;
    typed.radius = c.radius;
    typed.latitude = c.latitude;
    typed.longitude = c.longitude;
    const ServiceAreaFormCheck check = checkServiceAreaForm(area, typed, false, l10n);
    EXPECT_TRUE(check.radiusError.isEmpty()) << check.radiusError.toStdString();
    EXPECT_TRUE(check.latitudeError.isEmpty()) << check.latitudeError.toStdString();
    EXPECT_TRUE(check.longitudeError.isEmpty()) << check.longitudeError.toStdString();
    ASSERT_TRUE(check.changes);
    EXPECT_EQ(check.changes->radiusMiles, 1.5);
    EXPECT_EQ(check.changes->latitude, -23.5505);
    EXPECT_EQ(check.changes->longitude, -46.6333);
}

// The Spanish case has blanks around its radius, which must be ignored. PortugueseWithPoints shows
// commas but types points, so what is shown and what is accepted are checked apart.
INSTANTIATE_TEST_SUITE_P(Dialog, ServiceAreaLanguages,
    testing::Values(LanguageCase { "English", "en_US", u"25.0"_s, u"-23.550520"_s, u"1.5"_s,
                        u"-23.5505"_s, u"-46.6333"_s },
        LanguageCase { "Portuguese", "pt_BR", u"25,0"_s, u"-23,550520"_s, u"1,5"_s, u"-23,5505"_s,
            u"-46,6333"_s },
        LanguageCase { "Spanish", "es_ES", u"25,0"_s, u"-23,550520"_s, u" 1,5 "_s, u"-23,5505"_s,
            u"-46,6333"_s },
        LanguageCase { "PortugueseWithPoints", "pt_BR", u"25,0"_s, u"-23,550520"_s, u"1.5"_s,
            u"-23.5505"_s, u"-46.6333"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The dialog itself, driven with the mouse: a refused field keeps it open with the reason under
// that field, and a mended one closes it with the changes.
TEST(ServiceAreaDialogWidget, RefusesUnderTheFieldAndClosesOnceMended)
{
    // Declared before the dialog and so destroyed after it. The other way round, the parent would
    // delete a child that lives on the stack.
    QWidget host;
    host.resize(900, 700);
    host.show();
    ServiceAreaDialog dialog(circle(), false, &host);
    // open() returns at once, whereas exec() would hold the test in its own event loop before it
    // could click.
    dialog.open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog.isVisible(); }));
    auto *radius = dialog.findChild<ui::TextField *>(u"serviceAreaRadius"_s);
    auto *latitude = dialog.findChild<ui::TextField *>(u"serviceAreaLatitude"_s);
    auto *longitude = dialog.findChild<ui::TextField *>(u"serviceAreaLongitude"_s);
    auto *save = dialog.findChild<QAbstractButton *>(u"serviceAreaSave"_s);
    // findChild gives null when the name or type does not match, so the four pointers are checked
    // before use.
    ASSERT_TRUE(radius && latitude && longitude && save);
    EXPECT_EQ(radius->text(), u"25.0"_s);

    // Three bad values at once, to see that the errors appear together and not just the first one.
    radius->setText(u"0"_s);
    latitude->setText(u"91"_s);
    longitude->setText(u"181"_s);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.result());
    EXPECT_EQ(radius->errorText(), u"Enter a radius above 0"_s);
    EXPECT_EQ(latitude->errorText(), u"Enter a latitude from -90 to 90"_s);
    EXPECT_EQ(longitude->errorText(), u"Enter a longitude from -180 to 180"_s);

    radius->setText(u"12.5"_s);
    latitude->setText(u"41.2"_s);
    // The same number as stored, yet expected among the changes because the latitude moved from
    // 41.15 to 41.2.
    longitude->setText(u"-8.61"_s);
    QTest::mouseClick(
        dialog.findChild<QAbstractButton *>(u"serviceAreaColor_7B1FA2"_s), Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    // Closing is waited for, while the errors above are read straight after the click. The result
    // is read only once the dialog is gone.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog.isVisible(); }));
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->action, ServiceAreaDialogResult::Action::save);
    EXPECT_TRUE(sameChanges(dialog.result()->changes,
        ServiceAreaChanges { .latitude = 41.2,
            .longitude = -8.61,
            .radiusMiles = 12.5,
            .label = u"Zona Sul"_s,
            .color = u"#7B1FA2"_s }));
}

} // namespace serviceareadialogtest
