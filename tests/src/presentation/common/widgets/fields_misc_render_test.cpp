// Renders the address section with its suggestions, the work-hours editor, the avatar picker,
// the dictation button with its level meter and the top bar's avatar in both themes and the three
// languages into build/ui-renders/fields-misc-*.png, for people to look at.

#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_form_section.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/media/entity_avatar_picker_sheet.h"
#include "presentation/common/media/voice_dictation_button.h"
#include "presentation/common/shell/app_bar_avatar.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"

#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fieldsmiscrendertest {

// name ends up in both the test name and the picture's file name, so it must be unique, or one
// case would overwrite another's picture. Cases that leave out width get 1280.
struct RenderCase {
    const char *name;
    bool dark;
    const char *language;
    const char *country;
    int width = 1280;
};

class FieldsMiscRender : public testing::TestWithParam<RenderCase> {
protected:
    // Cases switch a theme that the whole process shares, so light is restored after each.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

// Fixed sample addresses, so the suggestion list can be drawn without a lookup.
QList<AddressSuggestion> suggestions()
{
    return { { u"p1"_s, u"Rua Augusta, 1500 - São Paulo"_s, u"Rua Augusta, 1500"_s,
                 u"Consolação, São Paulo - SP, Brasil"_s },
        { u"p2"_s, u"Rua Augusta - Lisboa"_s, u"Rua Augusta"_s, u"Lisboa, Portugal"_s },
        { u"p3"_s, u"12B Oak Avenue - Ames"_s, u"12B Oak Avenue"_s, u"Ames, IA, USA"_s } };
}

TEST_P(FieldsMiscRender, IntoPngFiles)
{
    const RenderCase &c = GetParam();
    // Must come before the page is built, since the ground colour below is read from the theme in
    // force.
    testsupport::applyAppTheme(c.dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    // One clock is shared by the address section, the avatar sheet and the dictation button.
    const auto clock = std::make_shared<ManualClock>();
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
    page.setPalette(palette);
    // A width of 500 stacks the two columns; 1280 puts them side by side, where the stretches of 3
    // and 2 share out the width.
    const bool narrow = c.width < 600;
    auto *row = new QBoxLayout(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, &page);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);

    auto *left = new QVBoxLayout;
    auto *section = new AddressFormSection(nullptr, clock, l10n,
        { .street = u"Rua Augusta, 1500"_s,
            .city = u"São Paulo"_s,
            .state = u"SP"_s,
            .postalCode = u"01310-100"_s,
            .country = u"Brasil"_s },
        {});
    // A half-typed address gives the search box something that fits the suggestions opened under
    // it later.
    section->search()->textField()->setText(u"Rua Aug"_s);
    left->addWidget(section);
    WorkSchedule week = WorkSchedule::defaultSchedule();
    // The stretch of 1 gives the editor the height that the address section leaves over.
    left->addWidget(new WorkHoursEditor(l10n, week, [](const WorkSchedule &) {}), 1);
    row->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(new EntityAvatarPickerSheet(l10n, { .clock = clock },
        { .name = u"Café Norte"_s, .avatarUrl = u"https://files.example/cafe.png"_s }));
    auto *dictationRow = new QHBoxLayout;
    auto *composer = new QLineEdit(u"Cabinet doors"_s);
    dictationRow->addWidget(composer, 1);
    // Nothing here clicks the button, so the recorder is only handed over; the level meter is
    // added separately below with made-up levels.
    auto *dictation = new VoiceDictationButton(
        composer, l10n, { .recorder = makeSystemDictationRecorder(), .clock = clock });
    dictationRow->addWidget(dictation);
    auto *avatar = new AppBarAvatar([](const QString &) {});
    AuthUser user;
    user.name = u"Ana Lima"_s;
    avatar->setUser(user);
    dictationRow->addWidget(avatar);
    // A second avatar without a user, to show that state next to the one for a named user.
    dictationRow->addWidget(new AppBarAvatar([](const QString &) {}));
    right->addSpacing(56);
    right->addLayout(dictationRow);
    right->addStretch();
    row->addLayout(right, 2);

    // Stacked columns need far more height, hence 2900 against 1100. The picture is exactly as
    // large as the page, so content that grows past this height would be squeezed or cut.
    page.resize(c.width, narrow ? 2900 : 1100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    // The suggestions and the meter are added once the page is on screen and laid out, so the
    // widgets they attach to already have their final places.
    new AddressSuggestionsLayer(section->search()->textField(), suggestions(), {});
    auto *meter = new DictationLevelMeter(dictation);
    QList<qreal> levels;
    for (int i = 0; i < 24; ++i)
        levels << (i % 7) / 6.0;
    meter->setLevels(levels);
    QApplication::processEvents();
    // The test fails if the file cannot be written, but how the picture looks is not compared with
    // anything.
    ASSERT_TRUE(page.grab().toImage().save(testsupport::renderFolder() + u"/fields-misc-"_s
        + QString::fromLatin1(c.name) + u".png"_s));
}

// Six cases cover both themes in each language at full width. The three narrow ones take each
// language once, with only the Portuguese one dark.
INSTANTIATE_TEST_SUITE_P(Themes, FieldsMiscRender,
    testing::Values(RenderCase { "light_en", false, "en", "US" },
        RenderCase { "dark_en", true, "en", "US" }, RenderCase { "light_pt", false, "pt", "BR" },
        RenderCase { "dark_pt", true, "pt", "BR" }, RenderCase { "light_es", false, "es", "ES" },
        RenderCase { "dark_es", true, "es", "ES" },
        RenderCase { "light_en_500", false, "en", "US", 500 },
        RenderCase { "dark_pt_500", true, "pt", "BR", 500 },
        RenderCase { "light_es_500", false, "es", "ES", 500 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace fieldsmiscrendertest
