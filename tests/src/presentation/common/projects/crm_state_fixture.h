#pragma once

#include "scripted_crm.h"

#include "presentation/common/company/current_company_id_provider.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <memory>

namespace crmstatetest {

/// The signed-in company as the test sets it.
inline const auto testCompanyProvider = state::stateProvider(
    [](state::Ref &) -> std::optional<QString> { return QStringLiteral("1"); },
    state::Lifetime::KeepAlive);

inline Project project(const QString &id, const QString &clientId = {})
{
    Project p;
    p.id = id;
    p.clientId = clientId;
    return p;
}

inline QStringList idsOf(const QList<Project> &projects)
{
    QStringList ids;
    for (const Project &p : projects)
        ids.append(p.id);
    return ids;
}

/// A container whose CRM data source is scripted and whose company is `testCompanyProvider`.
class CrmStateTest : public testing::Test {
protected:
    CrmStateTest()
    {
        source->overrideIn(container);
        container.overrideWith(currentCompanyIdProvider,
            [](state::Ref &ref) { return ref.watch(testCompanyProvider); });
    }

    /// Keeps a provider alive (as a screen watching it would) for the rest of the test.
    template <typename P> void keep(const P &provider)
    {
        subscriptions.push_back(container.listen(provider, [](const auto &, const auto &) {}));
    }

    std::shared_ptr<ScriptedCrm> source = std::make_shared<ScriptedCrm>();
    state::Container container;
    std::vector<state::Subscription> subscriptions;
};

} // namespace crmstatetest
