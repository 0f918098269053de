#pragma once

#include "../../settings_screen_fixture.h"

#include "core/providers/http_client_provider.h"
#include "core/services/image_picker_service.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_screen.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "support/sent_request_log.h"
#include "support/wait.h"

#include "http/failure.h"

#include <QAbstractButton>
#include <QTest>

namespace customizertest {

using settingstest::Json;

/// The image picker's choice: the file at `path`, picked from the gallery.
class LogoChooser final : public ImagePickingFacility {
public:
    QString path;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return path;
    }
};

/// The quote PDF customizer opened through the application's route table.
class CustomizerTest : public settingstest::SettingsScreenTest {
protected:
    /// Opens `location` and waits until its form stands.
    QuotePdfCustomizerForm *openCustomizer(
        const QString &location = QStringLiteral("/settings/quote-pdf"),
        QSize size = QSize(1280, 720), const QLocale &locale = QLocale(QLocale::English))
    {
        open(location, locale, size);
        return waitForForm();
    }

    QuotePdfCustomizerForm *waitForForm()
    {
        QuotePdfCustomizerForm *form = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            form = window->findChild<QuotePdfCustomizerForm *>();
            return form != nullptr;
        }));
        return form;
    }

    /// Logs the requests the application sends from now on.
    void logRequests()
    {
        log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    }

    /// The settings the application sent to the company's quote PDF settings, in order.
    [[nodiscard]] QList<Json> settingsWrites() const
    {
        QList<Json> writes;
        for (const auto &sent : log->sent) {
            if (sent.method == "PUT"
                && sent.encodedPath.endsWith(QStringLiteral("/settings/quote-pdf")))
                writes.append(sent.json);
        }
        return writes;
    }

    [[nodiscard]] QString companyPath()
    {
        return QStringLiteral("/companies/") + container.read(authProvider).user->company->id;
    }

    /// The company's settings as the stand-in holds them; none (null) while it holds none of
    /// the company's own.
    Json storedPdfSettings()
    {
        try {
            return testsupport::awaitTask(
                container.read(apiClientProvider)
                    ->get(companyPath() + QStringLiteral("/settings/quote-pdf")))
                .data["data"];
        } catch (const http::Failure &failure) {
            EXPECT_EQ(failure.response() ? failure.response()->statusCode : 0, 404)
                << failure.what();
            return Json();
        }
    }

    void click(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(testsupport::waitUntil([button] { return button->isEnabled(); }))
            << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    /// Leaves the customizer for the settings home.
    void leave()
    {
        appRouter->go(QStringLiteral("/settings"));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return window->findChild<QuotePdfCustomizerForm *>() == nullptr; }));
    }

    /// A form left with edits would save them on its way out, after the test's container is
    /// gone: they are saved here, and every save ends, before it goes.
    void TearDown() override
    {
        auto *form = window ? window->findChild<QuotePdfCustomizerForm *>() : nullptr;
        if (!form)
            return;
        EXPECT_TRUE(testsupport::waitUntil([form] { return !form->isSaving(); }));
        if (!form->hasChanges())
            return;
        form->saveSettings();
        EXPECT_TRUE(testsupport::waitUntil([form] { return !form->isSaving(); }));
    }

    std::shared_ptr<testsupport::SentRequestLog> log;
};

} // namespace customizertest
