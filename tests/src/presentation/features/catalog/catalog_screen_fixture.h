#pragma once

// The catalog pages opened through the application's routes against the stand-in, signed in as
// the owner of a company.

#include "presentation/features/catalog/manage/catalog_manage_screen.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/wait.h"

#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace catalogfixture {

using namespace Qt::StringLiterals;
using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

/// The catalog page through the application's routes, against the stand-in, signed in as the
/// owner of a company.
class CatalogScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    CatalogManageScreen *openCatalog(const QString &location = u"/catalog"_s,
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(location, locale, size);
        return qobject_cast<CatalogManageScreen *>(appRouter->currentPage());
    }

    /// `timeout` for a write of many rows, which a loaded machine takes a while over.
    Json post(const QString &path, const Json &body,
        std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        return awaitTask(container.read(apiClientProvider)->post(path, body), timeout).data["data"];
    }

    QString makeManufacturer(const Json &fields)
    {
        const Json made = post(u"/catalog/manufacturers"_s, fields);
        return QString::fromStdString(made["id"].dump()).remove(u'"');
    }

    Json manufacturers()
    {
        return awaitTask(container.read(apiClientProvider)->get(u"/catalog/manufacturers"_s))
            .data["data"];
    }

    bool shows(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *widget : top->findChildren<QWidget *>(name))
                if (widget->isVisible())
                    return true;
        return false;
    }

    template <typename T> T *shown(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *widget : top->findChildren<T *>(name))
                if (widget->isVisible())
                    return widget;
        return nullptr;
    }

    void clickShown(const QString &name)
    {
        QWidget *target = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            target = shown<QWidget>(name);
            return target && target->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    }

    void type(const QString &field, const QString &text)
    {
        auto *edit = shown<ui::TextField>(field);
        ASSERT_TRUE(edit) << field.toStdString();
        edit->lineEdit()->clear();
        QTest::keyClicks(edit->lineEdit(), text);
    }

    /// Adds Fay to the owner's company in `role` and signs her in in place of the owner.
    void signInAsMember(const char *role)
    {
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
                { "role", role }, { "facility_ids", Json::array() } });
        ASSERT_TRUE(awaitTask(
            container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    }
};

} // namespace catalogfixture
