#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class SettingsRepository;

namespace settingssection {

/// The signed-in user's company, watched; none while nobody is signed in to one. Declares the
/// company's data read, so that a stored section loads again.
std::optional<QString> watchCompany(state::Ref &ref);
std::optional<QString> readCompany(state::Ref &ref);
std::shared_ptr<SettingsRepository> watchSettings(state::Ref &ref);
std::shared_ptr<SettingsRepository> readSettings(state::Ref &ref);

/// What `Section` reads and stores through: what its own `watchSource` and `readSource` give
/// when it has them, the company's settings otherwise.
template <typename Section> auto watchSource(state::Ref &ref)
{
    if constexpr (requires { Section::watchSource(ref); })
        return Section::watchSource(ref);
    else
        return watchSettings(ref);
}

template <typename Section> auto readSource(state::Ref &ref)
{
    if constexpr (requires { Section::readSource(ref); })
        return Section::readSource(ref);
    else
        return readSettings(ref);
}

} // namespace settingssection

/// One settings section of the signed-in user's company, or the section's default while there is
/// no company. `Section` says how it is read and stored:
///
///     struct InvoiceSection {
///         using Value = InvoiceSettings;
///         static QCoro::Task<Value> load(SettingsRepository &, QString companyId);
///         static QCoro::Task<Value> store(SettingsRepository &, QString companyId, Value);
///     };
///
/// A section whose `store` also takes the value shown before (`std::optional<Value>`, none while
/// nothing was shown) sends only what changed.
///
/// A section stored elsewhere than the company's settings says what it goes through with
/// `static std::shared_ptr<Source> watchSource(state::Ref &)` and `readSource`, the same that
/// its `load` and `store` then take.
///
/// A save shows what the backend stored; a refused one puts the previous state back and throws
/// the failure on. Without a company a save (and a reset) sends nothing.
template <typename Section>
class SettingsSectionHolder final : public state::AsyncNotifier<typename Section::Value> {
public:
    using Value = typename Section::Value;

    QCoro::Task<Value> build() override
    {
        state::Ref &ref = this->ref();
        const std::optional<QString> companyId = settingssection::watchCompany(ref);
        if (!companyId)
            co_return Value {};
        const auto source = settingssection::watchSource<Section>(ref);
        co_return co_await Section::load(*source, *companyId);
    }

    QCoro::Task<void> save(Value value)
    {
        const std::optional<QString> companyId = settingssection::readCompany(this->ref());
        if (!companyId)
            co_return;
        const state::AsyncValue<Value> before = this->state();
        this->setState(before.asLoading());
        try {
            const auto source = settingssection::readSource<Section>(this->ref());
            Value stored = co_await storeIn(*source, *companyId, std::move(value), before);
            if (this->mounted())
                this->setData(std::move(stored));
        } catch (...) {
            if (this->mounted())
                this->setState(before);
            throw;
        }
    }

    /// Stores the section's default, as `save` stores any value.
    QCoro::Task<void> resetToDefaults()
    {
        Value defaults;
        auto saving = save(std::move(defaults));
        co_await std::move(saving);
    }

private:
    // A section that sends only what changed is given the value shown before the save.
    template <typename Source>
    static QCoro::Task<Value> storeIn(
        Source &source, QString companyId, Value value, state::AsyncValue<Value> before)
    {
        if constexpr (requires {
                          Section::store(source, companyId, value, before.valueOrNull());
                      }) {
            std::optional<Value> previous = before.valueOrNull();
            co_return co_await Section::store(
                source, std::move(companyId), std::move(value), std::move(previous));
        } else {
            co_return co_await Section::store(source, std::move(companyId), std::move(value));
        }
    }
};
