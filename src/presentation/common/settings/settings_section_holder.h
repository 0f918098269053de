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
/// A save shows what the backend stored; a refused one puts the previous state back and throws
/// the failure on. Without a company a save sends nothing.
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
        const std::shared_ptr<SettingsRepository> settings = settingssection::watchSettings(ref);
        co_return co_await Section::load(*settings, *companyId);
    }

    QCoro::Task<void> save(Value value)
    {
        const std::optional<QString> companyId = settingssection::readCompany(this->ref());
        if (!companyId)
            co_return;
        const state::AsyncValue<Value> before = this->state();
        this->setState(before.asLoading());
        try {
            const std::shared_ptr<SettingsRepository> settings
                = settingssection::readSettings(this->ref());
            Value stored = co_await Section::store(*settings, *companyId, std::move(value));
            if (this->mounted())
                this->setData(std::move(stored));
        } catch (...) {
            if (this->mounted())
                this->setState(before);
            throw;
        }
    }
};
