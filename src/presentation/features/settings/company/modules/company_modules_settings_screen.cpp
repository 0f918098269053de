/*
 * Edits a working copy of the company's disabled keys and sends it in one piece on Save. The
 * constructor fills _switches from the session once; after that the toggles write to it and the
 * rows are drawn from it. Because the state lives there and not in the widgets, showRows() can
 * throw the rows away for each new search text without losing an edit, even of a row that is
 * filtered out. saveChanges() passes the keys to the holder, and setSaving() swaps the save bar at
 * the start and end of it.
 */
#include "presentation/features/settings/company/modules/company_modules_settings_screen.h"

#include "core/navigation/company_module_label.h"
#include "core/navigation/company_modules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/modules_company_notifications.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_detail_card_id.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/company/modules/company_modules_holder.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *modulesMutedText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

// The query must already be trimmed and in lower case, as the search handler leaves it. An empty
// query is contained in any label, so it matches every row.
bool matchesQuery(const QString &label, const QString &query)
{
    return label.toLower().contains(query);
}

} // namespace

CompanyModulesSettingsScreen::CompanyModulesSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _rows(new QVBoxLayout)
{
    setObjectName(u"companyModulesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const AuthState &session = scope.read(authProvider);
    // Without a company the list stays empty, which means everything is shown as switched on.
    if (session.user && session.user->company)
        _switches = ModuleSwitches(session.user->company->disabledModules);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *title = new SettingsScopeTitle(texts::modulesScreens, SettingsScope::company, this);
    title->setObjectName(u"companyModulesTitle"_s);
    layout->addWidget(title);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(
        0, ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(modulesMutedText(texts::modulesScreensHelper(l10n)));
    auto *restricted = new ui::Switch;
    restricted->setObjectName(u"modulesRestrictedSwitch"_s);
    // The state is set before the signal is connected, so filling in the stored value does not
    // count as an edit.
    restricted->setChecked(_switches.hidesRestrictedItems());
    connect(restricted, &ui::Switch::toggled, this,
        [this](bool hide) { _switches.setHidesRestrictedItems(hide); });
    column->addWidget(settingsSwitchRow(texts::hideRestrictedMenuItems(l10n),
        texts::hideRestrictedMenuItemsHelper(l10n), restricted));
    auto *search = new SearchField(texts::search(l10n));
    search->setObjectName(u"modulesSearchField"_s);
    search->setPrefixIcon(u"search"_s);
    connect(search, &SearchField::changed, this, [this](const QString &text) {
        // Typing " Quo " gives the query "quo", which finds the label "Quotes".
        _query = text.trimmed().toLower();
        showRows();
    });
    column->addWidget(search);
    column->addLayout(_rows);
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    showRows();
    // This first call makes the save bar. It needs the page's layout and comes after the scroll
    // area is added, which puts the bar below it.
    setSaving(false);
}

QWidget *CompanyModulesSettingsScreen::switchRow(const QString &key, const QString &label)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"moduleSwitch_"_s + key);
    toggle->setChecked(_switches.isShown(key));
    connect(toggle, &ui::Switch::toggled, this,
        [this, key](bool shown) { _switches.setShown(key, shown); });
    return settingsSwitchRow(label, QString(), toggle);
}

// The rows that match the query, made again at each change of it.
void CompanyModulesSettingsScreen::showRows()
{
    // Taking an item out of a layout leaves both the item and its widget to the caller, so each is
    // deleted. A spacing item has no widget, and deleting null does nothing. Deleting at once is
    // possible because the call comes from the search field or the constructor, not from a row.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    for (const CompanyModule &module : CompanyModules::modules()) {
        const QString label = companyModuleLabel(l10n, module.key);
        if (matchesQuery(label, _query))
            _rows->addWidget(switchRow(module.key, label));
    }
    // Matching cards are gathered first, so that the heading and its helper text appear just when
    // at least one card stands below them.
    QList<QWidget *> cards;
    for (const ProjectDetailCardId card : allProjectDetailCards()) {
        // The CompanyCam card stands only for a company with that integration.
        if (card == ProjectDetailCardId::companyCam
            && !isIntegrationAvailable(_scope, u"companycam"_s))
            continue;
        const QString label = projectDetailCardLabel(l10n, card);
        if (matchesQuery(label, _query))
            cards.append(
                switchRow(CompanyModules::projectCardKey(projectDetailCardName(card)), label));
    }
    if (cards.isEmpty())
        return;
    auto *heading = new QLabel(texts::projectDetailsCards(l10n));
    heading->setObjectName(u"modulesCardsHeading"_s);
    QFont font = ui::theme().font(ui::theme().text.titleMedium);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    _rows->addSpacing(ui::theme().spacing.lg);
    _rows->addWidget(heading);
    _rows->addWidget(modulesMutedText(texts::projectDetailsCardsHelper(l10n)));
    for (QWidget *row : cards)
        _rows->addWidget(row);
}

void CompanyModulesSettingsScreen::saveChanges()
{
    if (_saving)
        return;
    const AuthState &session = _scope.read(authProvider);
    if (!session.user || !session.user->company)
        return;
    setSaving(true);
    const auto holder = _scope.notifier(companyModulesHolderProvider);
    // The keys are copied at this moment: a switch moved while the save runs changes _switches but
    // not what is sent, and waits for the next Save.
    runAction(this, [holder, keys = _switches.keys()] { return holder->save(keys); },
        { .done =
                [this] {
                    setSaving(false);
                    SnackBarHelper::showSuccess(this, texts::settingsSaved(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

void CompanyModulesSettingsScreen::setSaving(bool saving)
{
    _saving = saving;
    auto *bar = new SaveButtonBar([this] { saveChanges(); }, saving, texts::save(pageTexts(this)));
    bar->setObjectName(u"modulesSaveBar"_s);
    if (_saveBar) {
        layout()->replaceWidget(_saveBar, bar);
        // The old bar may be the one whose click is being handled right now, so it is deleted
        // later. It is hidden first because, once out of the layout, it would stay visible until
        // then.
        _saveBar->hide();
        _saveBar->deleteLater();
    } else {
        layout()->addWidget(bar);
    }
    _saveBar = bar;
}
