/*
 * Runs the form that creates or edits a catalog line. `editLine` gives the dialog two callbacks,
 * one that builds the inputs and one that checks and stores them, and both work on one shared
 * `LineFields`. Storing goes in two steps, first the line and then its door photo, because the
 * photo calls need the id of a stored line. The result of the first step is remembered in the
 * shared fields, so a retry after a failed photo continues from the stored line.
 */
#include "presentation/features/catalog/lines/line_form.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_manage.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/features/catalog/lines/door_photo_field.h"
#include "presentation/features/catalog/lines/line_rules.h"
#include "presentation/features/catalog/shared/catalog_manager.h"
#include "presentation/features/catalog/shared/door_photo_picker_provider.h"

#include "state/container.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The dialog's widgets are held through `QPointer`, since this struct is shared with coroutines
// and can outlive them.
struct LineFields {
    QPointer<ui::TextField> name, doorStyle, finish, construction, priceGroup, swatchHex;
    QPointer<DoorPhotoField> photo;
    QPointer<ui::Switch> active;
    /// The line as stored by an earlier try of this form, when its photo then failed.
    std::optional<CatalogLine> saved;

    // Reads the widgets as they are now, so the fields must have been built and still exist. The
    // hex is trimmed here just as `validate` trims it, so the text sent is the text that was
    // checked.
    [[nodiscard]] LineInput input() const
    {
        return { name->text(), doorStyle->text(), finish->text(), construction->text(),
            priceGroup->text(), swatchHex->text().trimmed(), active->isChecked() };
    }
};

ui::TextField *lineTextField(
    const QString &label, const QString &name, const std::optional<QString> &text)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setText(text.value_or(QString()));
    return field;
}

// Fills `fields` for the later save and returns the same widgets as a list for the form. Without a
// line the texts start empty and the line starts active.
QList<QWidget *> buildLineFields(const AppLocalizations &l10n, state::Scope &scope,
    const std::optional<CatalogLine> &line, LineFields &fields)
{
    fields.name = lineTextField(
        texts::catLineName(l10n), u"line-name"_s, line ? std::optional(line->name) : std::nullopt);
    fields.name->setHint(u"Petit White Shaker"_s);
    fields.doorStyle = lineTextField(
        texts::catDoorStyle(l10n), u"line-door-style"_s, line ? line->doorStyle : std::nullopt);
    fields.finish = lineTextField(
        texts::catFinish(l10n), u"line-finish"_s, line ? line->finish : std::nullopt);
    fields.construction = lineTextField(texts::catConstruction(l10n), u"line-construction"_s,
        line ? line->construction : std::nullopt);
    fields.priceGroup = lineTextField(
        texts::catPriceGroup(l10n), u"line-price-group"_s, line ? line->priceGroup : std::nullopt);
    // Only a hint to input methods such as on-screen keyboards; it does not convert text already
    // in the field.
    fields.priceGroup->lineEdit()->setInputMethodHints(Qt::ImhUppercaseOnly);
    fields.swatchHex = lineTextField(
        texts::catSwatchHex(l10n), u"line-swatch-hex"_s, line ? line->swatchHex : std::nullopt);
    fields.swatchHex->setHint(texts::catSwatchHexHint(l10n));
    fields.photo = new DoorPhotoField(
        scope.read(doorPhotoPickerProvider), line ? line->swatchImageUrl : std::nullopt);
    fields.active = new ui::Switch(texts::catLineActive(l10n));
    fields.active->setObjectName(u"line-active"_s);
    fields.active->setChecked(line ? line->isActive : true);
    // Focus waits for the next turn of the event loop, after the caller has had the chance to
    // place the new field in the dialog. The field may be gone by then, hence the check.
    QTimer::singleShot(0, fields.name, [name = fields.name] {
        if (name)
            name->lineEdit()->setFocus();
    });
    return { fields.name, fields.doorStyle, fields.finish, fields.construction, fields.priceGroup,
        fields.swatchHex, fields.photo, fields.active };
}

/// Shows each field's message; yes when the form may be sent.
bool validate(const AppLocalizations &l10n, const LineFields &fields)
{
    // Both checks run before the result is returned, so a blank name and an unreadable hex are
    // reported together. A field that passes gets an empty text, which clears its message from an
    // earlier try.
    const bool named = !fields.name->text().trimmed().isEmpty();
    fields.name->setErrorText(named ? QString() : texts::catRequired(l10n));
    const QString hex = fields.swatchHex->text().trimmed();
    // The colour is optional: an empty hex passes without being parsed.
    const bool colour = hex.isEmpty() || parseSwatchHex(hex).has_value();
    fields.swatchHex->setErrorText(colour ? QString() : texts::catSwatchHexInvalid(l10n));
    return named && colour;
}

QCoro::Task<> storeLine(std::shared_ptr<CatalogManager> manager, QString manufacturerId,
    std::optional<CatalogLine> line, std::shared_ptr<LineFields> fields)
{
    // A line stored by an earlier try takes precedence over the one the form was opened with. For
    // a new line whose photo failed, the second try thus has an id and updates that line instead
    // of creating another.
    const std::optional<CatalogLine> current = fields->saved ? fields->saved : line;
    nlohmann::ordered_json body = lineBody(fields->input(), manufacturerId, current);
    std::optional<CatalogLine> stored = current;
    // An existing line with an empty body needs no request. A new line is sent in any case,
    // because the photo step below takes its id from `stored`.
    if (!current || !body.empty()) {
        const std::optional<QString> id = current ? std::optional(current->id) : std::nullopt;
        stored = co_await manager->saveLine(id, std::move(body));
        // Recorded before the photo step, which may throw and end this coroutine.
        fields->saved = stored;
    }
    // A missing current address alone does not mean a removal, as a new line has none either.
    // `hadPhoto` tells the two apart: a removed photo gives true for both, a new line without a
    // photo gives true and false.
    const bool hadPhoto = line && line->swatchImageUrl;
    switch (
        photoStep(fields->photo->picked().has_value(), !fields->photo->currentUrl(), hadPhoto)) {
    case PhotoStep::upload:
        co_await manager->uploadDoorPhoto(
            stored->id, fields->photo->picked()->bytes, fields->photo->picked()->name);
        break;
    case PhotoStep::remove:
        co_await manager->removeDoorPhoto(stored->id);
        break;
    case PhotoStep::none:
        break;
    }
}

} // namespace

// Leave `line` empty to create one. `scope` is held by reference across the whole dialog and must
// outlive it, while the other values are copied into the callbacks.
QCoro::Task<> editLine(
    QWidget *context, state::Scope &scope, QString manufacturerId, std::optional<CatalogLine> line)
{
    const AppLocalizations l10n = pageTexts(context);
    // Shared by both callbacks: `build` fills it and `save` reads it, so the form has to be built
    // before it can be saved.
    auto fields = std::make_shared<LineFields>();
    QPointer<QWidget> owner(context);
    auto build = [l10n, &scope, line, fields](
                     std::function<void()>) { return buildLineFields(l10n, scope, line, *fields); };
    auto save = [l10n, owner, &scope, manufacturerId, line, fields]() -> QCoro::Task<bool> {
        // Invalid input ends the save with false before the manager is even looked up, leaving the
        // messages on the fields.
        if (!validate(l10n, *fields))
            co_return false;
        const auto manager = scope.notifier(catalogManagerProvider);
        co_return co_await awaitAction(owner, storeLine(manager, manufacturerId, line, fields));
    };
    co_await showCatalogForm(
        context, build, save, line ? texts::catEditLine(l10n) : texts::catNewLine(l10n));
}
