/*
 * Shows the account types as two cards, built-in and custom, and lets the custom ones be edited.
 * The watch on the provider calls render(), which puts a list, an error or a loader into the one
 * body slot. Rows never alter the list themselves: a click ends in change(), which runs a notifier
 * call, and the screen is redrawn from the provider's state. Adding, renaming and deleting first
 * ask the user and then take that same path, so messages about success and failure come from one
 * place.
 */
#include "presentation/features/clients/accounts/account_types_screen.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/clients/account_type_item.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/accounts/account_type_label.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A type's name and slug are the shop's own words: shown as typed, never as markup.
QLabel *accountTypeText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    return label;
}

// Icon, title over slug, and whatever ends the row.
QWidget *accountTypeRow(const QString &icon, const QColor &iconColor, QLabel *title,
    const QString &slug, QWidget *parent)
{
    // Lays out the part that both kinds of row share. The callers append their own chip or buttons
    // through the row's layout afterwards, so that layout has to stay the horizontal one.
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    line->addWidget(new IconView(icon, 22, iconColor, row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    // The callers create the title without a parent; from here on the row owns it and deletes it.
    title->setParent(row);
    texts->addWidget(title);
    auto *subtitle = accountTypeText(slug, ui::theme().text.bodySmall, row);
    keepMutedText(subtitle);
    texts->addWidget(subtitle);
    // The stretch gives the texts all spare width, which pushes whatever the caller appends to the
    // far end of the row.
    line->addLayout(texts, 1);
    return row;
}

} // namespace

AccountTypesScreen::AccountTypesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"accountTypesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *bar = new QHBoxLayout;
    bar->addWidget(
        new SettingsScopeTitle(texts::accountTypesSettings(l10n), SettingsScope::company, this), 1);
    auto *add = new ui::FloatingActionButton(u"add"_s, texts::newAccountType(l10n), this);
    add->setObjectName(u"accountTypesAdd"_s);
    connect(add, &ui::FloatingActionButton::clicked, this, &AccountTypesScreen::addType);
    bar->addWidget(add);
    layout->addLayout(bar);
    // Has to exist before the first render(), which places its widget in this layout.
    _body = new QVBoxLayout;
    layout->addLayout(_body, 1);
    _typesWatch
        = state::watch(scope, accountTypesProvider, this, [this](const auto &) { render(); });
    render();
}

void AccountTypesScreen::render()
{
    const auto types = _scope.read(accountTypesProvider);
    QWidget *next = nullptr;
    // A held value comes first, whatever else the state says. While the list reloads after a
    // change, or if that reload fails, the old rows stay on screen and do not give way to a loader
    // or an error.
    if (types.hasValue()) {
        next = buildList(types.value());
    } else if (types.hasError() && !types.isLoading()) {
        auto *error = new ErrorState({ .message = describeFailure(types.error()),
            .onRetry = [this] { _scope.invalidate(accountTypesProvider); },
            .failure = types.error() });
        error->setObjectName(u"accountTypesError"_s);
        next = error;
    } else {
        next = new AppLoader(40, QString());
    }
    // The widget shown now is remembered as the one to replace next time. It is null on the first
    // call, when the body is still empty.
    _shown = swapLayoutWidget(_body, _shown, next, 1);
}

QWidget *AccountTypesScreen::buildList(const QList<AccountTypeItem> &types)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Created without a parent, since the scroll area at the end takes ownership of it in
    // setWidget().
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *info = new ui::Card(ui::Card::Variant::Filled, page);
    auto *infoLine = new QHBoxLayout;
    infoLine->addWidget(new IconView(u"info"_s, 20, theme.colors.primary, info));
    infoLine->addWidget(new QLabel(texts::accountTypesSettingsDescription(l10n), info), 1);
    info->contentLayout()->addLayout(infoLine);
    column->addWidget(info);

    column->addWidget(new FormSectionHeader(texts::builtInTypes(l10n)));
    auto *builtIn = new ui::Card(ui::Card::Variant::Outlined, page);
    builtIn->setObjectName(u"accountTypesBuiltIn"_s);
    // Custom types are collected first because their section depends on the whole set: an empty
    // one shows a hint instead of a card. Built-in rows can go straight into their card. Both
    // groups keep the order of the incoming list.
    QList<AccountTypeItem> custom;
    for (const AccountTypeItem &type : types) {
        if (type.isBuiltin)
            builtIn->contentLayout()->addWidget(builtInRow(type));
        else
            custom.append(type);
    }
    column->addWidget(builtIn);

    column->addWidget(new FormSectionHeader(texts::customTypes(l10n)));
    if (custom.isEmpty()) {
        auto *first = new QLabel(texts::createFirst(l10n), page);
        first->setObjectName(u"accountTypesCreateFirst"_s);
        first->setAlignment(Qt::AlignCenter);
        keepMutedText(first);
        column->addWidget(first);
    } else {
        auto *card = new ui::Card(ui::Card::Variant::Outlined, page);
        card->setObjectName(u"accountTypesCustom"_s);
        for (qsizetype index = 0; index < custom.size(); ++index) {
            // Dividers go only between rows: three types get two dividers, a single type none.
            if (index > 0)
                card->contentLayout()->addWidget(new ui::Divider);
            card->contentLayout()->addWidget(customRow(custom[index]));
        }
        column->addWidget(card);
    }
    column->addSpacing(100);
    // The page grows to the height of the viewport, and this stretch takes up the surplus so that
    // a short list stays at the top with its cards at their natural height.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

QWidget *AccountTypesScreen::builtInRow(const AccountTypeItem &type)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // The title is looked up from the slug in the user's language, whereas customRow() shows the
    // stored name as it is.
    auto *title = accountTypeText(accountTypeLabel(l10n, type.slug), theme.text.bodyLarge, nullptr);
    title->setObjectName(u"accountTypeTitle"_s);
    QWidget *row
        = accountTypeRow(u"lock"_s, theme.colors.onSurfaceVariant, title, type.slug, nullptr);
    row->setObjectName(u"accountTypeBuiltIn_"_s + type.slug);
    // The muted text colour reads too faintly on the chip's grey in the light theme.
    auto *chip = new PillLabel([] { return ui::theme().colors.surfaceContainerHighest; },
        [] { return ui::theme().colors.onSurface; }, row);
    chip->setText(texts::builtIn(l10n));
    chip->setFont(theme.font(theme.text.labelSmall));
    row->layout()->addWidget(chip);
    return row;
}

QWidget *AccountTypesScreen::customRow(const AccountTypeItem &type)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *title = accountTypeText(type.name, theme.text.bodyLarge, nullptr);
    title->setObjectName(u"accountTypeTitle"_s);
    // A switched-off type stays in the list and is marked by a struck-out, muted title and a paler
    // icon. The font is copied and changed, so it keeps the size and weight set before.
    if (!type.isActive) {
        QFont struck = title->font();
        struck.setStrikeOut(true);
        title->setFont(struck);
        keepMutedText(title);
    }
    QWidget *row = accountTypeRow(u"label"_s,
        type.isActive ? theme.colors.primary : theme.colors.outline, title, type.slug, nullptr);
    row->setObjectName(u"accountTypeCustom_"_s + type.slug);
    auto *edit = new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Standard, row);
    edit->setObjectName(u"accountTypeRename"_s);
    edit->setToolTip(texts::edit(l10n));
    // Captures a copy of the type, because the reference points into a list local to buildList()
    // that is gone before any click.
    connect(edit, &ui::IconButton::clicked, this, [this, type] { renameType(type); });
    row->layout()->addWidget(edit);
    auto *active = new ui::Switch(QString(), row);
    active->setObjectName(u"accountTypeActive"_s);
    active->setChecked(type.isActive);
    connect(active, &ui::Switch::clicked, this, [this, type, active] {
        // The switch shows what is stored: the list drawn again after the change moves it.
        active->setChecked(type.isActive);
        change(
            [scope = &_scope, id = type.id.value_or(QString()), on = !type.isActive] {
                return scope->notifier(accountTypesProvider)->toggleActive(id, on);
            },
            {});
    });
    row->layout()->addWidget(active);
    auto *remove = new ui::IconButton(u"delete_outline"_s, ui::IconButton::Variant::Standard, row);
    remove->setObjectName(u"accountTypeDelete"_s);
    remove->setToolTip(texts::deleteAccountType(l10n));
    remove->setContentColor(theme.colors.error);
    connect(remove, &ui::IconButton::clicked, this, [this, type] { deleteType(type); });
    row->layout()->addWidget(remove);
    return row;
}

void AccountTypesScreen::addType()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> name = TextPromptDialog::ask(this,
        { .title = texts::newAccountType(l10n),
            .label = texts::typeNameLabel(l10n),
            .hint = texts::accountTypeNameHelper(l10n) });
    // A cancelled prompt gives none and a cleared field an empty string; neither sends a request.
    if (!name || name->isEmpty())
        return;
    change([scope = &_scope,
               name = *name] { return scope->notifier(accountTypesProvider)->create(name); },
        texts::savedSuccessfully(l10n));
}

void AccountTypesScreen::renameType(const AccountTypeItem &type)
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> name = TextPromptDialog::ask(this,
        { .title = texts::edit(l10n),
            .label = texts::typeNameLabel(l10n),
            .hint = texts::accountTypeNameHelper(l10n),
            .initial = type.name });
    // An unchanged name also ends here without a request. The comparison is exact, so going from
    // "retail" to "Retail" still counts as a change.
    if (!name || name->isEmpty() || *name == type.name)
        return;
    change([scope = &_scope, id = type.id.value_or(QString()),
               name = *name] { return scope->notifier(accountTypesProvider)->rename(id, name); },
        texts::savedSuccessfully(l10n));
}

void AccountTypesScreen::deleteType(const AccountTypeItem &type)
{
    const AppLocalizations l10n = pageTexts(this);
    // Nothing is deleted unless the callback runs. It holds its own copies of the type and the
    // texts, so it does not depend on the row or on this call's local variables.
    ConfirmationDialog::askThen(this, texts::deleteAccountType(l10n),
        texts::confirmDeleteAccountType(l10n), ConfirmationDialog::deleteOptions(this),
        [this, type, l10n] {
            change(
                [scope = &_scope, id = type.id.value_or(QString())] {
                    return scope->notifier(accountTypesProvider)->remove(id);
                },
                texts::deleted(l10n));
        });
}

void AccountTypesScreen::change(std::function<QCoro::Task<>()> work, QString success)
{
    // The work is passed as a function and started inside the coroutine, so a failure while
    // starting it takes the same route as one that comes later.
    runForOwner(
        this,
        [self = QPointer(this), work, success]() -> QCoro::Task<> {
            co_await work();
            // The screen may have been closed during the wait, in which case the pointer is null
            // and no message is shown. As the notifier's methods also wait for the readers to
            // settle, the message comes after that wait and not right after the request.
            if (self && !success.isEmpty())
                SnackBarHelper::showSuccess(self, success);
        },
        [this](std::exception_ptr failure) {
            SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        });
}
