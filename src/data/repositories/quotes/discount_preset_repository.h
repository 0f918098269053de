#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;
struct DiscountPreset;

struct NewDiscountPreset {
    QString name;
    // "fixed" or "percentage".
    QString type;
    double value = 0;
    std::optional<QString> color;
    bool isActive = true;
};

/// What changes of a preset; only what is given is sent.
struct DiscountPresetChanges {
    std::optional<QString> name;
    std::optional<QString> type;
    std::optional<double> value;
    std::optional<QString> color;
    std::optional<bool> isActive;
};

/// The company's discount presets. The HTTP client's failures and the type failure of a reply of
/// the wrong shape reach the caller unchanged.
class DiscountPresetRepository {
public:
    explicit DiscountPresetRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<DiscountPreset>> getDiscountPresets();
    QCoro::Task<DiscountPreset> createDiscountPreset(NewDiscountPreset preset);
    QCoro::Task<DiscountPreset> updateDiscountPreset(
        QString presetId, DiscountPresetChanges changes);
    QCoro::Task<> deleteDiscountPreset(QString presetId);

private:
    std::shared_ptr<ApiClient> _client;
};
