#pragma once

#include "../settings/settings_screen_fixture.h"

#include <QTest>
#include <QWidget>

namespace reviewstepstest {

using settingstest::Json;

/// The steps every review page test takes beside the shop's owner Ana: typing as keys would,
/// and another shop that reviews or is reviewed.
class ReviewStepsTest : public settingstest::SettingsScreenTest {
protected:
    /// Types `text` into `editor` as keys would, accents and all.
    static void type(QWidget *editor, const QString &text)
    {
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, text, Qt::NoModifier);
    }

    /// Registers Bruno with a company of his own at the stand-in; gives its id.
    QString otherCompany(const char *name = "Marcenaria Ipê Ltda.")
    {
        EXPECT_LT(postToBackend(QStringLiteral("/auth/register"),
                      Json { { "name", "Bruno Araújo" }, { "email", "bruno@ipe.com.br" },
                          { "password", "another horse" },
                          { "password_confirmation", "another horse" } }),
            300);
        const Json signedIn = sendToBackend("POST", QStringLiteral("/auth/login"),
            Json { { "email", "bruno@ipe.com.br" }, { "password", "another horse" } }, {});
        const QString token = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
        const Json made = sendAs(token, QStringLiteral("/companies"),
            Json { { "name", name }, { "trade_name", "Ipê Cozinhas" }, { "country", "BR" } });
        return QString::fromStdString(made["data"]["id"].dump()).remove(u'"');
    }
};

} // namespace reviewstepstest
