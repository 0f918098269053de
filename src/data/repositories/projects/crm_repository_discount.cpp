#include "data/repositories/projects/crm_repository.h"

namespace {

// A percentage of zero or less is no discount at all.
std::optional<double> positiveDiscount(const std::optional<double> &percentage)
{
    if (percentage.value_or(0) > 0)
        return percentage;
    return std::nullopt;
}

bool isGiven(const std::optional<QString> &id)
{
    return id && !id->isEmpty();
}

} // namespace

QCoro::Task<std::optional<double>> CrmRepository::defaultDiscountForProject(QString projectId)
{
    const Project project = co_await getProject(projectId);
    std::optional<QString> accountId = project.accountId;
    if (!project.clientId.isEmpty()) {
        const Client client = co_await getClient(project.clientId);
        if (const auto discount = positiveDiscount(client.discountPercentage))
            co_return discount;
        // The client's own account wins over the one set on the project.
        if (isGiven(client.accountId))
            accountId = client.accountId;
    }
    if (!isGiven(accountId))
        co_return std::nullopt;
    const Account account = co_await getAccount(*accountId);
    co_return positiveDiscount(account.discountPercentage);
}
