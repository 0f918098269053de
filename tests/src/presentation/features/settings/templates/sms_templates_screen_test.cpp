/*
 * Checks which template is sent for each event and how the list screen shows it. The first tests
 * build templates in memory and pass them through smsTemplateGroups, whose groups
 * smsTemplatesInEffect then reduces to a set of ids. The end-to-end tests sign in to a backend,
 * fill it through the screen or by posting, and compare the rows with what the backend returned.
 */
#include "../settings_screen_fixture.h"

#include "presentation/features/settings/templates/sms/sms_template_form_screen.h"
#include "presentation/features/settings/templates/sms/sms_template_groups.h"
#include "presentation/features/settings/templates/sms/sms_templates_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/floating_action_button.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace smstemplatesscreentest {

using settingstest::Json;
using testsupport::waitUntil;

// Sets just the fields that grouping and choosing are tested on; the others keep their defaults.
SmsTemplate sms(const char *id, const char *event, bool active, bool system)
{
    SmsTemplate made;
    made.id = QString::fromLatin1(id);
    made.triggerEvent = QString::fromLatin1(event);
    made.isActive = active;
    made.isSystem = system;
    return made;
}

// Templates in list order and the ids expected to be in effect. The order matters, since it
// decides between two active templates of the same kind.
struct EffectCase {
    const char *name;
    QList<SmsTemplate> templates;
    QSet<QString> inEffect;
};

class SmsTemplatesInEffect : public testing::TestWithParam<EffectCase> { };

TEST_P(SmsTemplatesInEffect, AreTheCompanysOwnBeforeTheSystemsAndNeverAnInactiveOne)
{
    EXPECT_EQ(smsTemplatesInEffect(smsTemplateGroups(GetParam().templates)), GetParam().inEffect);
}

// In the second case the system's template 1 comes first in the list, yet the company's own 2 wins
// over it, and 2 wins over 3 by coming earlier. An inactive own template does not block the
// system's: in the first case 2 is chosen. An event with inactive templates only adds nothing to
// the set.
INSTANTIATE_TEST_SUITE_P(Groups, SmsTemplatesInEffect,
    testing::Values(
        EffectCase { "InactiveOwnLeavesTheSystems",
            { sms("1", "quote_sent", false, false), sms("2", "quote_sent", true, true) },
            { u"2"_s } },
        EffectCase { "TheFirstOfTwoActiveOwn",
            { sms("1", "quote_sent", true, true), sms("2", "quote_sent", true, false),
                sms("3", "quote_sent", true, false) },
            { u"2"_s } },
        EffectCase { "OnlyInactiveNone",
            { sms("1", "quote_sent", false, false), sms("2", "quote_sent", false, true) }, {} },
        EffectCase { "OnePerEvent",
            { sms("1", "quote_sent", true, false), sms("2", "stage_changed", true, true) },
            { u"1"_s, u"2"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The input is out of order and includes a made-up event, moon_landing, which is sorted by its key
// like the others. Template 5 is inactive but still belongs to its group, behind 1.
TEST(SmsTemplateGroups, ComeInTheOrderOfTheirKeysWhateverTheLabels)
{
    const QList<SmsTemplateGroup> groups
        = smsTemplateGroups({ sms("1", "stage_changed", true, false),
            sms("2", "appointment_reminder", true, false), sms("3", "moon_landing", true, false),
            sms("4", "contract_sent", true, false), sms("5", "stage_changed", false, false) });
    QStringList keys;
    for (const SmsTemplateGroup &group : groups)
        keys << group.triggerEvent;
    EXPECT_EQ(keys,
        (QStringList { u"appointment_reminder"_s, u"contract_sent"_s, u"moon_landing"_s,
            u"stage_changed"_s }));
    ASSERT_EQ(groups.last().templates.size(), 2);
    EXPECT_EQ(groups.last().templates.at(1).id, u"5"_s) << "the list's order within a group";
}

class SmsTemplatesEndToEnd : public settingstest::SettingsScreenTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }
};

// An empty list loads the defaults from its empty view; a row opens its template's form.
TEST_F(SmsTemplatesEndToEnd, TheDefaultsAreLoadedAndATemplateOpensInItsForm)
{
    open(u"/settings/sms-templates"_s, QLocale(QLocale::English), { 1280, 720 });
    QAbstractButton *load = nullptr;
    // The button is found by its visible text, so this wait depends on the English locale given to
    // open.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->text() == u"Load Default Templates"_s)
                load = button;
        return load != nullptr;
    }));
    // The add button stays hidden while the list is empty and is expected again once the defaults
    // are there.
    EXPECT_FALSE(window->findChild<ui::FloatingActionButton *>(u"smsTemplatesAdd"_s)->isVisible());
    // The click runs inside confirm because loading asks first; true accepts.
    confirm([&] { QTest::mouseClick(load, Qt::LeftButton); }, true);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"smsTemplatesList"_s); }));
    const Json stored
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/sms-templates"_s))
              .data["data"];
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(window->findChild<ui::FloatingActionButton *>(u"smsTemplatesAdd"_s)->isVisible());
    // dump writes a numeric id as 7 and a string id as "7"; removing the quotes gives the same
    // text for both, ready for the row's name and the route.
    const QString id = QString::fromStdString(stored[0]["id"].dump()).remove(u'"');
    const QString event = QString::fromStdString(stored[0]["trigger_event"].get<std::string>());
    ASSERT_TRUE(window->findChild<QLabel *>(u"smsTemplateGroup_"_s + event));

    QWidget *row = window->findChild<QWidget *>(u"smsTemplateRow_"_s + id);
    ASSERT_TRUE(row);
    // Given a point, QTest does not click the row's centre: this press lands a third of the way
    // across.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 3, row->height() / 2));
    ASSERT_TRUE(waitUntil([this] { return window->findChild<SmsTemplateFormScreen *>(); }));
    EXPECT_EQ(location(), u"/settings/sms-templates/form?id="_s + id);
}

// Each row's length is measured against what one message holds in the body's alphabet.
TEST_F(SmsTemplatesEndToEnd, EachRowShowsItsLengthAgainstOneMessage)
{
    // The limit shown stays that of a single message even when the text needs more, so 161 letters
    // read 161/160. "Olá " has four characters, and its á is outside the GSM alphabet, so with 67
    // letters it reads 71/70.
    const struct {
        std::string body;
        QString shown;
    } rows[] { { std::string(160, 'a'), u"160/160"_s }, { std::string(161, 'a'), u"161/160"_s },
        { "Olá " + std::string(67, 'a'), u"71/70"_s } };
    QStringList ids;
    // Posted before the screen opens, so its first load already has them. The ids are kept in the
    // order of rows, which lets the loop below pair them by index.
    for (const auto &row : rows)
        ids << postedId(u"/sms-templates"_s,
            Json {
                { "name", "Reminder" }, { "body", row.body }, { "trigger_event", "quote_sent" } });
    open(u"/settings/sms-templates"_s, QLocale(QLocale::English), { 1280, 720 });
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"smsTemplatesList"_s); }));
    for (qsizetype at = 0; at < ids.size(); ++at) {
        QWidget *row = window->findChild<QWidget *>(u"smsTemplateRow_"_s + ids.at(at));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->findChild<QLabel *>(u"smsTemplateLength"_s)->text(), rows[at].shown);
    }
    // All three templates are for quote_sent, so just one of the rows may carry the mark.
    EXPECT_EQ(window->findChildren<QWidget *>(u"smsTemplateInEffect"_s).size(), 1)
        << "one template sent for the event";
}

} // namespace smstemplatesscreentest
