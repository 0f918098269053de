#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/datasources/layout/layout_datasource_provider.h"
#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/templates_sheet.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <memory>

namespace layouteditorfixture {

using Json = nlohmann::ordered_json;
using layout::LayoutDocument;

/// Runs `action` on the templates sheet once it shows, as a click is about to open it.
inline void whenTemplatesShown(std::function<void(TemplatesSheet *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *sheet = top->findChild<TemplatesSheet *>();
            if (sheet && sheet->isVisible()) {
                poll->deleteLater();
                poll->stop();
                action(sheet);
                return;
            }
        }
    });
    poll->start();
}

/// A signed-in company owner at the backend stand-in, with the starter catalog and a project
/// without a drawing.
class LayoutEditorTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        starterLineId
            = post(QStringLiteral("/catalog/starter"), Json::object())["id"].get<std::string>();
        projectId = newProject();
    }

    Json post(const QString &path, const Json &body)
    {
        const auto reply = testsupport::awaitTask(api()->post(path, body));
        return reply.data["data"];
    }

    std::shared_ptr<ApiClient> api() { return container.read(apiClientProvider); }

    QString newProject()
    {
        return QString::fromStdString(
            post(QStringLiteral("/projects"), Json { { "title", "Oak kitchen" } })["id"]
                .get<std::string>());
    }

    /// The layout the stand-in holds for the project, if any.
    std::optional<LayoutDocument> stored(const QString &project)
    {
        return testsupport::awaitTask(container.read(layoutDataSourceProvider)->get(project));
    }

    std::optional<LayoutDocument> stored() { return stored(projectId); }

    /// Stores `doc` as another session would, with the version it names.
    LayoutDocument storeElsewhere(const LayoutDocument &doc)
    {
        return testsupport::awaitTask(container.read(layoutHolderProvider)->save(projectId, doc));
    }

    std::unique_ptr<LayoutEditorState> editor(std::optional<QString> project)
    {
        return std::make_unique<LayoutEditorState>(container.read(layoutHolderProvider),
            container.read(layoutPricingProvider), clock, std::move(project));
    }

    /// An editor of the project, loaded.
    std::unique_ptr<LayoutEditorState> loadedEditor()
    {
        auto state = editor(projectId);
        testsupport::awaitTask(state->load());
        return state;
    }

    static layout::CatalogItem item(const LayoutEditorState &state, const QString &sku)
    {
        for (const layout::CatalogItem &candidate : state.items()) {
            if (candidate.sku == sku)
                return candidate;
        }
        ADD_FAILURE() << "no item " << sku.toStdString();
        return {};
    }

    /// Lets the autosave's two seconds pass on the clock, then waits until `settled` holds.
    template <typename Condition> bool afterAutosaveDelay(Condition settled)
    {
        clock->moveAhead(LayoutEditorState::kAutosaveDelay.count() + 100);
        return testsupport::waitUntil(settled);
    }

    /// The editor of the project, opened through the application's routes and loaded.
    LayoutEditorScreen *openEditor(const QString &project, QSize size = QSize(1280, 720),
        const QLocale &locale = QLocale(QLocale::English))
    {
        open(QStringLiteral("/layout?projectId=") + project, locale, size);
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto *screen = qobject_cast<LayoutEditorScreen *>(appRouter->currentPage());
        EXPECT_TRUE(screen);
        EXPECT_TRUE(testsupport::waitUntil([&] { return screen && !screen->state().loading(); }));
        return screen;
    }

    /// The id of the ready library line of that name, taken into the company's catalogue first
    /// when `activate` is set.
    QString libraryLine(const QString &name, bool activate)
    {
        const auto library = container.read(catalogDataSourceProvider);
        for (const LibraryManufacturer &maker : testsupport::awaitTask(library->getLibrary())) {
            for (const LibraryLine &line : maker.lines) {
                if (line.name != name)
                    continue;
                if (activate)
                    testsupport::awaitTask(library->setLibraryActivation(true, line.id, maker.id));
                return line.id;
            }
        }
        ADD_FAILURE() << name.toStdString();
        return {};
    }

    std::string starterLineId;
    QString projectId;
};

// A Brazilian shop that measures in metres and centimetres, for as long as it lives.
struct BrazilianMetricShop {
    BrazilianMetricShop()
    {
        UserSettings settings;
        settings.measurementUnit = QStringLiteral("metric");
        settings.currency = QStringLiteral("BRL");
        layout::ShopUnits::sync(settings);
    }
    ~BrazilianMetricShop() { layout::ShopUnits::sync(UserSettings {}); }
    BrazilianMetricShop(const BrazilianMetricShop &) = delete;
    BrazilianMetricShop &operator=(const BrazilianMetricShop &) = delete;
};

} // namespace layouteditorfixture
