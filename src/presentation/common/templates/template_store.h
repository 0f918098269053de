#pragma once

#include "core/errors/app_exception.h"
#include "data/wire/given.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <optional>

// What the four stores of message templates share. A kind is a traits type giving its record
// (`Record`), the fields its forms save (`Fields`), what its preview takes (`PreviewText`), its
// data source's provider (`source()`) and the backend resource its writes change (`resource()`).

/// The kind's templates by their sort order; equal orders keep the backend's order.
template <typename Kind> QCoro::Task<QList<typename Kind::Record>> loadTemplateList(state::Ref &ref)
{
    ref.reads({ Kind::resource() });
    const auto source = ref.watch(Kind::source());
    QList<typename Kind::Record> templates = co_await source->getTemplates();
    std::stable_sort(templates.begin(), templates.end(),
        [](const auto &a, const auto &b) { return a.sortOrder < b.sortOrder; });
    co_return templates;
}

template <typename Kind>
QCoro::Task<typename Kind::Record> loadTemplateById(state::Ref &ref, QString id)
{
    ref.reads({ Kind::resource() });
    const auto source = ref.watch(Kind::source());
    co_return co_await source->getTemplate(std::move(id));
}

/// The writes of one kind. Each throws `AppException` when it fails, and returns once the
/// watched readers of the kind hold the change; a failed write changes no list. Its provider
/// keeps it alive: a write runs on after the page that started it, and its state, the kind's
/// list, is read only while a page watches it.
template <typename Kind>
class TemplateStoreNotifier : public state::AsyncNotifier<QList<typename Kind::Record>> {
public:
    using Record = typename Kind::Record;

    QCoro::Task<void> deleteTemplate(QString id)
    {
        const auto source = this->read(Kind::source());
        co_await source->deleteTemplate(std::move(id));
        co_await this->readersSettled(Kind::resource());
    }
    /// The copy, named by the backend.
    QCoro::Task<Record> duplicateTemplate(QString id)
    {
        const auto source = this->read(Kind::source());
        Record copy = co_await source->duplicateTemplate(std::move(id));
        co_await this->readersSettled(Kind::resource());
        co_return copy;
    }
    QCoro::Task<Record> createTemplate(typename Kind::Fields fields)
    {
        const auto source = this->read(Kind::source());
        Record created = co_await source->createTemplate(fields.toJson());
        co_await this->readersSettled(Kind::resource());
        co_return created;
    }
    /// Sends only what `fields` changes of `loaded`, the template as its form read it, so that
    /// a save never writes back what somebody else changed meanwhile; what it took away is sent
    /// as null.
    QCoro::Task<Record> updateTemplate(
        QString id, typename Kind::Fields fields, typename Kind::Fields loaded)
    {
        const auto source = this->read(Kind::source());
        const nlohmann::ordered_json now = fields.toJson();
        const nlohmann::ordered_json before = loaded.toJson();
        nlohmann::ordered_json changes = given::changedMembers(now, before);
        // A member the form took away (the reply-to set back to the company's rule) goes as
        // null, so that the stored one goes too.
        for (const auto &[key, value] : before.items()) {
            if (!now.contains(key))
                changes[key] = nullptr;
        }
        Record stored = co_await source->updateTemplate(std::move(id), std::move(changes));
        co_await this->readersSettled(Kind::resource());
        co_return stored;
    }
    /// The rendered template, or none when the backend could not render it: the form then
    /// shows no preview. A reply of another shape is a fault of its own and is thrown.
    QCoro::Task<std::optional<nlohmann::ordered_json>> previewTemplate(
        typename Kind::PreviewText text)
    {
        const auto source = this->read(Kind::source());
        try {
            co_return co_await source->previewTemplate(text.toJson());
        } catch (const AppException &) {
            co_return std::nullopt;
        }
    }

protected:
    /// The kind's defaults, added or put back; for the kinds that have them.
    QCoro::Task<void> seedKindDefaults()
    {
        const auto source = this->read(Kind::source());
        co_await source->seedDefaults();
        co_await this->readersSettled(Kind::resource());
    }
    QCoro::Task<void> restoreKindDefaults()
    {
        const auto source = this->read(Kind::source());
        co_await source->restoreDefaults();
        co_await this->readersSettled(Kind::resource());
    }
};
