#include "presentation/features/projects/project_page/files_card/companycam_project_holder.h"
#include "presentation/features/projects/project_page/files_card/companycam_project_panel.h"
#include "presentation/features/projects/project_page/files_card/project_files_card.h"

#include "core/errors/app_exception.h"
#include "l10n/localization_scope.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "state/container.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectfilescardtest {

class FilesCard : public testing::Test {
protected:
    void show(QWidget *content)
    {
        (new QVBoxLayout(&window))->addWidget(content);
        window.resize(800, 600);
        window.show();
    }

    static void offerCompanyCam(state::Container &container, bool offered)
    {
        AuthCompany company;
        company.id = u"1"_s;
        company.userRole = u"owner"_s;
        if (offered)
            company.availableIntegrations = { u"companycam"_s };
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
    }

    template <typename T> T *shown(const QString &name) const
    {
        T *found = window.findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

QCoro::Task<QList<InventoryGroup>> refusedInventory(state::Ref &)
{
    throw ForbiddenException(u"No access"_s);
    co_return {};
}

// The CompanyCam tab stands only for a company with that integration; the inventory's only
// once its groups are read and there are some, over one scope per group.
TEST_F(FilesCard, OffersCompanyCamAndInventoryOnlyWhenThereAreSome)
{
    const QList<InventoryGroup> two { { .filesCount = 2, .id = u"g1"_s, .title = u"Doors"_s },
        { .filesCount = 1, .id = u"g2"_s, .title = u"Hinges"_s } };
    const struct {
        const char *name;
        bool companyCam;
        std::optional<QList<InventoryGroup>> groups; // none: the read is refused
        bool inventory;
    } cases[] = {
        { "neither", false, QList<InventoryGroup> {}, false },
        { "both", true, two, true },
        { "refused inventory", true, std::nullopt, false },
    };
    for (const auto &c : cases) {
        state::Container container;
        offerCompanyCam(container, c.companyCam);
        if (c.groups)
            container.overrideWithValue(projectInventoryFilesProvider(u"p1"_s), *c.groups);
        else
            container.overrideWith(projectInventoryFilesProvider(u"p1"_s), refusedInventory);
        container.overrideWithValue(
            companyCamProjectLinkProvider(u"p1"_s), std::optional<QString>());
        auto *card = new ProjectFilesCard(container, u"p1"_s, u"Files"_s);
        show(card);
        const QString inventoryName = u"project-inventory-files-g1-g2"_s;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return (card->findChild<QWidget *>(inventoryName) != nullptr) == c.inventory;
        })) << c.name;
        testsupport::runQueuedWork();
        EXPECT_EQ(card->findChild<CompanyCamProjectPanel *>() != nullptr, c.companyCam) << c.name;
        EXPECT_EQ(card->findChild<QWidget *>(inventoryName) != nullptr, c.inventory) << c.name;
        delete window.layout();
        delete card;
    }
}

// Linked, the panel pulls the photos; not linked, it makes a CompanyCam project; a failed read
// of the link is its error with a retry, not an unlinked project.
TEST_F(FilesCard, TheCompanyCamPanelFollowsTheLink)
{
    const struct {
        const char *name;
        std::optional<std::optional<QString>> link; // none: the read failed
        const char *shownName;
    } cases[] = {
        { "linked", std::optional<QString>(u"cc-7"_s), "companyCamPullPhotos" },
        { "not linked", std::optional<QString>(), "companyCamCreateProject" },
        { "failed", std::nullopt, "companyCamProjectError" },
    };
    for (const auto &c : cases) {
        state::Container container;
        if (c.link)
            container.overrideWithValue(companyCamProjectLinkProvider(u"p1"_s), *c.link);
        else
            container.overrideWith(companyCamProjectLinkProvider(u"p1"_s),
                [](state::Ref &) -> QCoro::Task<std::optional<QString>> {
                    throw AppException(u"Down"_s, 500);
                    co_return std::nullopt;
                });
        auto *panel = new CompanyCamProjectPanel(container, u"p1"_s);
        show(panel);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return shown<QWidget>(QString::fromLatin1(c.shownName)) != nullptr;
        })) << c.name;
        delete window.layout();
        delete panel;
    }
}

} // namespace projectfilescardtest
