// The stage's role as the designer offers it: each role under a name of its own in every
// language, the field measure and the measurement apart, read whole in the designer's panel.

#include "designer_screen_fixture.h"

#include "ui/dropdown.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>

namespace stagerolechoicetest {

using namespace Qt::StringLiterals;
using testsupport::waitUntil;
using workflowdesignertest::WorkflowDesignerTest;

TEST_F(WorkflowDesignerTest, EachStageRoleHasANameOfItsOwnInEveryLanguage)
{
    signInToBackend(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        const QString language = locale.name().left(2);
        SCOPED_TRACE(language.toStdString());
        openDesigner(QSize(1280, 900), locale);
        ASSERT_NO_FATAL_FAILURE(selectOnFlow(idOf("design")));
        auto *role = panel()->findChild<ui::Dropdown *>(u"stagePropertiesRole"_s);
        ASSERT_NE(role, nullptr);
        QComboBox *combo = role->comboBox();
        QStringList names;
        QHash<QString, QString> byValue;
        for (int row = 0; row < combo->count(); ++row) {
            names.append(combo->itemText(row));
            byValue.insert(combo->itemData(row).toString(), combo->itemText(row));
        }
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
            << names.join(u", "_s).toStdString();
        if (language == u"pt"_s) {
            EXPECT_EQ(byValue.value(u"template"_s), u"Medição em campo"_s);
            EXPECT_EQ(byValue.value(u"measurement"_s), u"Medição"_s);
        }
        if (language == u"es"_s) {
            EXPECT_EQ(byValue.value(u"template"_s), u"Medición en obra"_s);
            EXPECT_EQ(byValue.value(u"measurement"_s), u"Medición"_s);
        }
        // The choice open over the panel, as the user reads it.
        panel()->findChild<QWidget *>(u"stagePropertiesRole"_s)->setFocus();
        combo->showPopup();
        QWidget *popup = combo->view()->window();
        ASSERT_TRUE(waitUntil([popup] { return popup->isVisible(); }));
        testsupport::finishAnimations(*window);
        EXPECT_TRUE(popup->grab().save(
            QDir(testsupport::renderFolder())
                .absoluteFilePath(u"stage-role-choice-"_s + language + u".png"_s)));
        render(u"stage-role-panel-"_s + language, panel());
        combo->hidePopup();
        // The role and the WIP limit keep their labels and values whole in the narrow panel:
        // each has the room it asks for (side by side, each had half of it).
        auto *wip = panel()->findChild<QWidget *>(u"stagePropertiesWip"_s);
        ASSERT_NE(wip, nullptr);
        EXPECT_GE(combo->width(), combo->sizeHint().width());
        EXPECT_GE(wip->width(), wip->sizeHint().width());
    }
}

} // namespace stagerolechoicetest
