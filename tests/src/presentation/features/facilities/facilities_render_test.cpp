#include "facilities_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/facilities/form/facility_form_screen.h"
#include "presentation/features/facilities/list/consolidated_report_sheet.h"
#include "presentation/features/facilities/list/facility_card.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"

#include <QDialog>
#include <QTest>

using namespace Qt::StringLiterals;

namespace facilitiesrendertest {

using settingstest::Json;
using testsupport::waitUntil;

using FacilitiesRender = facilitiestest::FacilitiesTest;

// The shop's two facilities with their counts, the list, its report and both forms, in every
// language at the wide and the narrow width, light and dark.
TEST_F(FacilitiesRender, PagesAreReadableInEveryLanguageAndWidth)
{
    iconsJudged = true;
    signInToBackend(true);
    const QString main = postedId(u"/facilities"_s,
        Json { { "name", "Oficina Central São João" }, { "code", "OCSJ" },
            { "address", "Rua dos Açores 128" }, { "city", "Porto" }, { "zip_code", "4000-123" },
            { "country", "PT" }, { "latitude", 41.1496 }, { "longitude", -8.6109 },
            { "is_main", true } });
    postedId(u"/facilities"_s,
        Json { { "name", "Showroom Norte" }, { "code", "SN02" }, { "city", "Braga" } });
    for (const char *status : { "active", "on_hold", "completed" })
        postedId(u"/projects"_s,
            Json { { "title", "Cozinha" }, { "status", status },
                { "facility_id", main.toStdString() } });
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            open(locationOf(routeids::facilitySettings), locale, size);
            ASSERT_NE(card(main), nullptr);
            render(u"facilities-list-"_s + suffix);

            click(find<ui::IconButton>("facilitiesReport"));
            auto *sheet = shownWidget<ConsolidatedReportSheet>(u"consolidatedReportSheet"_s);
            ASSERT_NE(sheet, nullptr);
            ASSERT_TRUE(waitUntil([&] { return sheet->findChild<QWidget *>(u"reportTotals"_s); }));
            render(u"facilities-report-"_s + suffix, sheet->window());
            static_cast<QDialog *>(sheet->parentWidget()->window())->reject();
            ASSERT_TRUE(waitUntil([&] { return !window->findChild<ConsolidatedReportSheet *>(); }));

            click(card(main));
            ASSERT_NE(shownWidget<FacilityFormScreen>(u"facilityFormScreen"_s), nullptr);
            ASSERT_TRUE(
                waitUntil([&] { return window->findChild<QWidget *>(u"facilityNoMembers"_s); }));
            render(u"facilities-form-saved-"_s + suffix);

            open(locationOf(routeids::facilityForm), locale, size);
            ASSERT_NE(shownWidget<FacilityFormScreen>(u"facilityFormScreen"_s), nullptr);
            render(u"facilities-form-new-"_s + suffix);
        }
    }
}

} // namespace facilitiesrendertest
