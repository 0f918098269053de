#include "presentation/common/calendar/forms/activity_form_setup.h"

#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_phases_provider.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "../../../../core/providers/scratch_container.h"

#include "support/windows_shown.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace activityformsetuptest {

// The picker under the project shows or hides itself as it reads the project; over a project
// read already it shows at once, in the block, never before as a window of its own.
TEST(ActivityProjectBlock, TheAreasOfAProjectReadAlreadyShowInTheBlock)
{
    providertest::ScratchContainer scratch;
    scratch.container.overrideWithValue(projectDetailProvider(u"40"_s),
        Project::fromJson(Json { { "id", "40" }, { "company_id", "1" }, { "title", "Kitchen" },
            { "latest_countertop_drawing",
                { { "area_summaries",
                    Json::array({ { { "id", "a1" }, { "name", "Island" },
                        { "total_area_sqft", 30 } } }) } } } }));
    scratch.container.overrideWithValue(projectPhasesProvider(u"40"_s), QList<ProjectPhase>());
    const testsupport::WindowsShown windows;
    const std::unique_ptr<QWidget> block(
        activityProjectBlock(scratch.container, AppLocalizations(u"en"_s),
            { .project = { .projectId = u"40"_s, .projectName = u"Kitchen"_s },
                .onAreas = [](const AreaPhaseSelection &) {} }));
    EXPECT_EQ(windows.names(), QStringList());
    const auto *picker = block->findChild<QWidget *>(u"activityAreaPhasePicker"_s);
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->isHidden());
}

} // namespace activityformsetuptest
