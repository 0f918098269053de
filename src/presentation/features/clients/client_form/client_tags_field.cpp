/*
 * Edits a client's tag list through checkable preset chips, a text input and removable chips for
 * the other tags. One list of strings holds the state: each click or accepted entry builds a new
 * list from it and passes that to change(), which stores it, rebuilds both chip rows and reports
 * it. The chips are made anew from the list each time, so nothing may keep a pointer to one.
 */
#include "presentation/features/clients/client_form/client_tags_field.h"

#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "presentation/common/clients/client_tag.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void clearChips(ui::FlowLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // takeAt() hands the item to the caller, and deleting the item does not delete its widget.
        // The widget goes later because a rebuild can start inside that very chip's click signal,
        // which must finish first.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

} // namespace

ClientTagsField::ClientTagsField(const AppLocalizations &l10n, QStringList initial,
    std::function<void(const QStringList &)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _tags(std::move(initial))
    , _onChanged(std::move(onChanged))
    , _presets(new ui::FlowLayout(nullptr, 8))
    , _custom(new ui::FlowLayout(nullptr, 6))
    , _customHolder(new QWidget)
    , _input(new ui::TextField)
{
    setObjectName(u"clientTagsField"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    auto *title = new QLabel(texts::clientTags(l10n));
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    layout->addWidget(title);
    layout->addLayout(_presets);
    auto *entry = new QHBoxLayout;
    _input->setObjectName(u"customTagInput"_s);
    _input->setHint(texts::addCustomTag(l10n));
    auto *add = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Filled);
    add->setObjectName(u"customTagAdd"_s);
    entry->addWidget(_input, 1);
    entry->addWidget(add);
    layout->addLayout(entry);
    // The holder lets the whole row be hidden when there is no custom tag.
    _customHolder->setLayout(_custom);
    _custom->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_customHolder);
    connect(_input, &ui::TextField::returnPressed, this, &ClientTagsField::addCustomTag);
    connect(add, &ui::IconButton::clicked, this, &ClientTagsField::addCustomTag);
    render();
}

void ClientTagsField::render()
{
    clearChips(_presets);
    for (const ClientTag tag : kClientTags) {
        const QString name = clientTagName(tag);
        auto *chip = new ui::Chip(clientTagLabel(_l10n, tag), ui::Chip::Kind::Filter);
        chip->setObjectName(u"tagChip_"_s + name);
        chip->setCheckable(true);
        chip->setChecked(_tags.contains(name));
        // The name is captured by value, while _tags is read at the click, not when the chip is
        // built.
        connect(chip, &ui::Chip::clicked, this, [this, name] { change(toggledTags(_tags, name)); });
        _presets->addWidget(chip);
    }
    clearChips(_custom);
    bool anyCustom = false;
    for (const QString &tag : _tags) {
        // Tags known as presets already stand above as checked chips.
        if (clientTagFromString(tag))
            continue;
        anyCustom = true;
        auto *chip = new ui::Chip(tag, ui::Chip::Kind::Input);
        chip->setObjectName(u"customTag_"_s + tag);
        connect(chip, &ui::Chip::deleteRequested, this, [this, tag] {
            QStringList rest = _tags;
            rest.removeOne(tag);
            change(std::move(rest));
        });
        _custom->addWidget(chip);
    }
    _customHolder->setVisible(anyCustom);
}

void ClientTagsField::change(QStringList tags)
{
    _tags = std::move(tags);
    render();
    // Called last, so that an owner asking tags() sees the new list. The callback is not tested
    // here and must be set.
    _onChanged(_tags);
}

void ClientTagsField::addCustomTag()
{
    // A refused text stays in the input; only an accepted one clears it.
    if (std::optional<QStringList> added = withCustomTag(_tags, _input->text())) {
        _input->setText({});
        change(std::move(*added));
    }
}
