/*
 * Loads the company's payment methods, keeps them in order and sends the writes that change them.
 * The active list and the notifier's own state both await the sorted list, so one reload reaches
 * both. The writes pass straight to the datasource and set no state here; their exceptions go to
 * the caller. reorderedMethodIds turns a drop into the full id list that reorderMethods expects.
 */
#include "presentation/common/payments/methods/payment_methods_notifier.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/billing/payment_method_datasource_provider.h"
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Forgotten with the rest of a user's state when the user or the company changes.
const ProviderRegistration kPaymentMethodsListRegistration(
    u"paymentMethodsListProvider"_s, paymentMethodsListProvider);
const ProviderRegistration kPaymentMethodsRegistration(
    u"paymentMethodsProvider"_s, paymentMethodsProvider);

} // namespace

QCoro::Task<QList<PaymentMethod>> loadPaymentMethods(state::Ref &ref)
{
    ref.reads({ backendresource::companyPaymentMethods });
    // Watched for the dependency alone, the value is not used: a change in the gateways runs this
    // load again.
    ref.watch(paymentGatewaysProvider);
    const auto datasource = ref.read(paymentMethodDatasourceProvider);
    auto fetching = datasource->getPaymentMethods();
    QList<PaymentMethod> methods = co_await std::move(fetching);
    // Stable, so methods with the same sequence keep the order the datasource gave them.
    std::stable_sort(methods.begin(), methods.end(),
        [](const PaymentMethod &a, const PaymentMethod &b) { return a.sequence < b.sequence; });
    co_return methods;
}

QCoro::Task<QList<PaymentMethod>> loadActivePaymentMethods(state::Ref &ref)
{
    const QList<PaymentMethod> methods = co_await ref.watchFuture(paymentMethodsListProvider);
    QList<PaymentMethod> active;
    // Copies in list order, so the active methods stay sorted by sequence without a second sort.
    std::copy_if(methods.cbegin(), methods.cend(), std::back_inserter(active),
        [](const PaymentMethod &method) { return method.isActive; });
    co_return active;
}

QCoro::Task<QList<PaymentMethod>> PaymentMethodsNotifier::build()
{
    co_return co_await watchFuture(paymentMethodsListProvider);
}

QCoro::Task<PaymentMethod> PaymentMethodsNotifier::createMethod(NewPaymentMethod method)
{
    const auto datasource = read(paymentMethodDatasourceProvider);
    co_return co_await datasource->createPaymentMethod(std::move(method));
}

QCoro::Task<> PaymentMethodsNotifier::updateMethod(QString id, PaymentMethodChanges changes)
{
    const auto datasource = read(paymentMethodDatasourceProvider);
    co_await datasource->updatePaymentMethod(std::move(id), std::move(changes));
}

QCoro::Task<> PaymentMethodsNotifier::deleteMethod(QString id)
{
    const auto datasource = read(paymentMethodDatasourceProvider);
    co_await datasource->deletePaymentMethod(std::move(id));
}

QCoro::Task<> PaymentMethodsNotifier::reorderMethods(QStringList ids)
{
    const auto datasource = read(paymentMethodDatasourceProvider);
    co_await datasource->reorderPaymentMethods(std::move(ids));
}

QCoro::Task<> PaymentMethodsNotifier::resetToDefaults()
{
    const auto datasource = read(paymentMethodDatasourceProvider);
    co_await datasource->resetPaymentMethods();
}

QStringList reorderedMethodIds(const QList<PaymentMethod> &methods, int oldIndex, int newIndex)
{
    QStringList ids;
    for (const PaymentMethod &method : methods)
        ids.append(method.id);
    // A row outside the list, which includes any row of an empty one, leaves the order as it is.
    if (oldIndex < 0 || oldIndex >= ids.size())
        return ids;
    const QString moved = ids.takeAt(oldIndex);
    // Taking a row out shifts the later ones up by one. With A B C D, moving 0 to 2 gives target 1
    // and B A C D; moving 3 to 1 keeps target 1 and gives A D B C.
    const int target = oldIndex < newIndex ? newIndex - 1 : newIndex;
    // The size is already one smaller here, so a drop past the end lands last and a negative one
    // lands first.
    ids.insert(std::clamp(target, 0, int(ids.size())), moved);
    return ids;
}
