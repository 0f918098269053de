#pragma once

#include "core/constants/localization_constants.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stdexcept>

/// The application's language.
struct LocaleState {
    LocaleCode locale { QStringLiteral("en"), QStringLiteral("US") };

    [[nodiscard]] LocaleState copyWith(const LocaleCode &locale) const;
    bool operator==(const LocaleState &) const = default;
};

/// The language could not be stored; the state stays as it was.
class LocalePreferenceWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds the language, keeps it in the preferences and hands every change to the request
/// headers; the root view applies it to the window, Qt's own controls and the catalogue.
class LocaleNotifier final : public state::Notifier<LocaleState>,
                             public std::enable_shared_from_this<LocaleNotifier> {
public:
    /// English (United States) at once; the stored language follows when the store answers, the
    /// machine's (when the catalogue has it) when none is stored.
    LocaleState build() override;

    /// Stores the locale, then publishes it as given.
    QCoro::Task<void> setLocale(LocaleCode locale);
    /// Applies the language of the user's server-side settings ("pt-BR" or "pt_BR").
    QCoro::Task<void> syncFromDatabase(QString code);
    /// Signed out: the stored language was the user's, and goes; the pages before the next
    /// sign-in read in the machine's language, as on a first start.
    void followTheMachine();

private:
    void _loadLocale();
    void applyTheMachines();
    void apply(const LocaleCode &locale, const QString &storedText);

    std::optional<LocaleState> _current;
};

inline const auto localeProvider
    = state::notifierProvider<LocaleNotifier>(state::Lifetime::KeepAlive);
