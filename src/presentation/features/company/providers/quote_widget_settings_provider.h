#pragma once

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

QCoro::Task<nlohmann::ordered_json> loadQuoteWidgetSettings(state::Ref &ref, QString companyId);

/// The company's quote widget settings as stored (an empty object when none are).
inline const auto quoteWidgetSettingsProvider
    = state::futureProviderFamily<QString>(loadQuoteWidgetSettings);

/// The quote widget writes hold nothing: their state is always this.
struct QuoteWidgetSettingsWritesIdle {
    bool operator==(const QuoteWidgetSettingsWritesIdle &) const = default;
};

/// Stores the quote widget's settings; throws `AppException` when refused.
class QuoteWidgetSettingsWrites final : public state::Notifier<QuoteWidgetSettingsWritesIdle> {
public:
    QuoteWidgetSettingsWritesIdle build() override { return {}; }

    /// Stores only the members of `changes`.
    QCoro::Task<> save(QString companyId, nlohmann::ordered_json changes);
};

/// Kept from its first use: a save still on its way when the page closes finishes.
inline const auto quoteWidgetSettingsWritesProvider
    = state::notifierProvider<QuoteWidgetSettingsWrites>(state::Lifetime::KeepAlive);
