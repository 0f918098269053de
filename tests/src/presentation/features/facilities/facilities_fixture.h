#pragma once

#include "../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/facilities/list/facility_card.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QTest>

namespace facilitiestest {

using settingstest::Json;

/// The facilities pages through the application's route table, against the backend stand-in.
class FacilitiesTest : public settingstest::SettingsScreenTest {
protected:
    /// Clicks the settings row titled `title` once a shown list paints it.
    void clickShownRow(const QString &title)
    {
        SettingsRowList *rows = nullptr;
        int index = -1;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (auto *list : window->findChildren<SettingsRowList *>()) {
                index = list->shownIndexOf(title);
                rows = list;
                if (list->isVisible() && index >= 0)
                    return true;
            }
            return false;
        })) << title.toStdString();
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(index).center());
    }

    template <typename T> T *shownWidget(const QString &name)
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name)) {
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            }
            return false;
        });
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    Json facilities()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(QStringLiteral("/facilities")))
            .data["data"];
    }

    QString idOf(const char *name)
    {
        for (const Json &each : facilities())
            if (each.value("name", "") == name)
                return QString::fromStdString(each["id"].dump()).remove(u'"');
        return {};
    }

    FacilityCard *card(const QString &id)
    {
        return shownWidget<FacilityCard>(QStringLiteral("facilityCard_") + id);
    }

    /// Types a new facility into the form the button opens and saves it.
    void createOnTheForm(QWidget *opener, const QString &name, const QString &expectedCode)
    {
        click(opener);
        auto *field = shownWidget<ui::TextField>(QStringLiteral("facilityName"));
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field->lineEdit(), name);
        EXPECT_EQ(shownWidget<ui::TextField>(QStringLiteral("facilityCode"))->text(), expectedCode);
        auto *bar = shownWidget<SaveButtonBar>(QStringLiteral("facilityFormSaveBar"));
        click(bar->button());
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location() == locationOf(routeids::facilitySettings);
        })) << location().toStdString();
    }

    void chooseInCardMenu(const QString &id, const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(card(id)->findChild<ui::IconButton *>(QStringLiteral("facilityCardMenu")));
    }
};

} // namespace facilitiestest
