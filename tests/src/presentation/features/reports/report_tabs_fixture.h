#pragma once

#include "../settings/settings_screen_fixture.h"
#include "report_set_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/labels/fitted_label.h"

#include "support/wait.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace reporttest {

using testsupport::ScriptedReply;

/// One tab of the reports in a window of its own, over a signed-in session of the scripted
/// server.
class ReportTabsTest : public settingstest::SettingsScreenTest {
protected:
    /// Signs in on the scripted server as the owner of company 3, who may see prices, with the
    /// user's settings `settings`.
    void signInSeeingPrices(const Json &settings = Json::object())
    {
        Json owner = authtest::userJson(true);
        owner["company"]["user_permissions"] = Json { { "pricing.view_prices", true } };
        signInScriptedAs(owner, settings);
    }

    /// A new window of `size` in `locale` holding the tab `make` builds in it.
    QWidget *showTab(const std::function<QWidget *(QWidget *)> &make,
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 720))
    {
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        QWidget *tab = make(window);
        layout->addWidget(tab);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return tab;
    }

    /// The shown widget of that name, once there is one.
    template <typename T = QWidget> T *shown(const QString &name)
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name))
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            return false;
        });
        return found;
    }

    /// The widget of that name shown now; for views built at once, or known to be absent.
    template <typename T = QWidget> T *shownNow(const QString &name)
    {
        for (T *each : window->findChildren<T *>(name))
            if (each->isVisibleTo(window))
                return each;
        return nullptr;
    }

    /// The shown widgets of that name.
    template <typename T = QWidget> QList<T *> allShown(const QString &name)
    {
        QList<T *> found;
        for (T *each : window->findChildren<T *>(name))
            if (each->isVisibleTo(window))
                found.append(each);
        return found;
    }

    /// The value a shown KPI card of that name reads.
    QString kpiValue(const QString &name)
    {
        auto *card = shown<KpiCard>(name);
        if (!card)
            return {};
        auto *value = card->findChild<FittedLabel *>(QStringLiteral("kpiValue"));
        return value ? value->text() : QString();
    }

    static QString labelText(QWidget *within, const QString &name)
    {
        auto *label = within ? within->findChild<QLabel *>(name) : nullptr;
        return label ? label->text() : QString();
    }

    /// Clicks the middle of `widget` once the window is laid out: a test click lands on what lies
    /// under the pointer there.
    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        testsupport::settleWindow(*window);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

} // namespace reporttest
