#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;
struct TaxRate;

/// The statewide base rate the backend proposes for the company's state.
struct StateBaseOffer {
    QString companyId;
    QString stateName;
    double taxPercentage = 0;
    std::optional<QString> taxRateId;

    /// `companyId` is the request's; the object must also hold a `state` text.
    static StateBaseOffer fromJson(const nlohmann::ordered_json &json, QString companyId);
    bool operator==(const StateBaseOffer &) const = default;
};

/// A new tax rate; `state` is sent as null when there is none.
struct NewTaxRate {
    QString name;
    double taxPercentage = 0;
    std::optional<QString> state;
    std::optional<QString> description;
    bool isActive = true;
};

/// What to change on a tax rate; only the given values are sent, and `clearState` sends a null
/// state unless a state is given.
struct TaxRateChanges {
    std::optional<bool> isActive;
    std::optional<QString> name;
    std::optional<double> taxPercentage;
    std::optional<QString> state;
    bool clearState = false;
    std::optional<QString> description;
};

/// The company's sales-tax rates and the offer of its state's base rate. The HTTP client's
/// failures and the type failures of replies of the wrong shape reach the caller unchanged.
class TaxRateRepository {
public:
    explicit TaxRateRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<TaxRate>> getTaxRates(QString companyId);
    QCoro::Task<TaxRate> createTaxRate(QString companyId, NewTaxRate rate);
    QCoro::Task<TaxRate> updateTaxRate(
        QString companyId, QString taxRateId, TaxRateChanges changes);
    QCoro::Task<> deleteTaxRate(QString companyId, QString taxRateId);
    /// None when the backend has no offer for the company.
    QCoro::Task<std::optional<StateBaseOffer>> getStateBaseOffer(QString companyId);
    /// The tax rate made from the offer.
    QCoro::Task<TaxRate> applyStateBase(QString companyId);

private:
    std::shared_ptr<ApiClient> _client;
};
