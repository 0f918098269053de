#include "presentation/common/catalog/manufacturer_form.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_manage.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/manufacturer_body.h"
#include "presentation/common/catalog/manufacturers_manager.h"
#include "presentation/common/feedback/run_action.h"

#include "state/container.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotesLines = 3;

struct ManufacturerFields {
    QPointer<ui::TextField> name;
    QPointer<ui::TextField> website;
    QPointer<ui::TextArea> notes;

    [[nodiscard]] ManufacturerInput input() const
    {
        return { name->text(), website->text(), notes->text() };
    }
};

QList<QWidget *> buildManufacturerFields(const AppLocalizations &l10n,
    const std::optional<Manufacturer> &manufacturer, ManufacturerFields &fields)
{
    fields.name = new ui::TextField(texts::name(l10n));
    fields.name->setObjectName(u"manufacturer-name"_s);
    fields.website = new ui::TextField(texts::catWebsite(l10n));
    fields.website->setObjectName(u"manufacturer-website"_s);
    fields.website->setHint(u"https://"_s);
    fields.website->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    fields.notes = new ui::TextArea(texts::notes(l10n), kNotesLines);
    fields.notes->setObjectName(u"manufacturer-notes"_s);
    if (manufacturer) {
        fields.name->setText(manufacturer->name);
        fields.website->setText(manufacturer->website.value_or(QString()));
        fields.notes->setText(manufacturer->notes.value_or(QString()));
    }
    QTimer::singleShot(0, fields.name, [name = fields.name] {
        if (name)
            name->lineEdit()->setFocus();
    });
    return { fields.name, fields.website, fields.notes };
}

} // namespace

QCoro::Task<std::optional<Manufacturer>> editManufacturer(
    QWidget *context, state::Scope &scope, std::optional<Manufacturer> manufacturer)
{
    const AppLocalizations l10n = pageTexts(context);
    auto fields = std::make_shared<ManufacturerFields>();
    auto saved = std::make_shared<std::optional<Manufacturer>>();
    const QString title
        = manufacturer ? texts::catEditManufacturer(l10n) : texts::catNewManufacturer(l10n);
    QPointer<QWidget> owner(context);
    auto build = [l10n, manufacturer, fields](std::function<void()>) {
        return buildManufacturerFields(l10n, manufacturer, *fields);
    };
    auto save = [l10n, owner, &scope, manufacturer, fields, saved]() -> QCoro::Task<bool> {
        const ManufacturerInput input = fields->input();
        const bool named = !input.name.trimmed().isEmpty();
        fields->name->setErrorText(named ? QString() : texts::catRequired(l10n));
        if (!named)
            co_return false;
        nlohmann::ordered_json body = manufacturerBody(input, manufacturer);
        if (body.empty())
            co_return true;
        const std::optional<QString> id
            = manufacturer ? std::optional(manufacturer->id) : std::nullopt;
        const auto manager = scope.notifier(manufacturersManagerProvider);
        auto saving = awaitAction(owner, manager->saveManufacturer(id, std::move(body)));
        *saved = co_await std::move(saving);
        co_return saved->has_value();
    };
    auto showing = showCatalogForm(context, build, save, title);
    if (!co_await std::move(showing))
        co_return std::nullopt;
    co_return *saved;
}
