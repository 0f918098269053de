/*
 * Runs the creation of an API token from form to revealed secret. The constructor builds the
 * fields and then watches the scopes provider, whose changes rebuild the scope area through
 * showScopes. Two flags, `_busy` and `_scopesLoaded`, decide which buttons work, and
 * refreshActions is where they are applied. Submitting checks the name and the lifetime, hands the
 * creation to the tokens manager, and on success closes this dialog and opens the one that shows
 * the token's text.
 */
#include "presentation/features/administration/api/create_token_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/api/api_token_lines.h"
#include "presentation/features/administration/api/api_tokens_provider.h"
#include "presentation/features/administration/shared/secret_reveal_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScopesLoader = 20;
constexpr int kCreateTokenLoader = 16;

QLabel *mutedNote(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// Empties the area but keeps its layout for the next content. takeAt hands the item over to the
// caller, and deleting a layout item does not delete its widget, so both are deleted here.
void clearScopeArea(QWidget *area)
{
    while (QLayoutItem *item = area->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

// open() returns at once, so the dialog outlives this call and has to delete itself when closed.
void revealToken(QWidget *window, const QString &name, const QString &plainToken)
{
    const AppLocalizations l10n = pageTexts(window);
    auto *dialog = new SecretRevealDialog({ .title = texts::tokenCreated(l10n, name),
                                              .iconName = u"check_circle"_s,
                                              .warning = texts::copyTokenWarning(l10n),
                                              .copied = texts::tokenCopied(l10n),
                                              .footnote = texts::useTokenInstructions(l10n) },
        plainToken, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

CreateTokenDialog::CreateTokenDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::createApiToken(pageTexts(parent)), parent)
    , _scope(scope)
    , _name(new ui::TextField)
    , _scopes(new QWidget)
    , _expires(new ui::Switch)
    , _expiryNote(mutedNote(QString()))
    , _days(new ui::TextField)
    , _busyMark(new ui::CircularProgress)
{
    setObjectName(u"createTokenDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _name->setObjectName(u"createTokenName"_s);
    _name->setLabel(texts::name(l10n));
    _name->setHint(texts::hintExampleIntegrationName(l10n));

    auto *heading = new QLabel(texts::permissionsSection(l10n));
    heading->setFont(theme.font(theme.text.titleSmall));
    _scopes->setObjectName(u"createTokenScopes"_s);
    // showScopes and clearScopeArea reach this layout through `_scopes->layout()`, so it must
    // exist before the scopes are watched.
    new QVBoxLayout(_scopes);
    _scopes->layout()->setContentsMargins({});

    _expires->setObjectName(u"createTokenExpires"_s);
    _expiryNote->setObjectName(u"createTokenExpiryNote"_s);
    auto *expiryTitle = new QLabel(texts::tokenExpiration(l10n));
    auto *expiryRow = new QWidget;
    auto *expiryTexts = new QVBoxLayout;
    expiryTexts->setSpacing(theme.spacing.xxs);
    expiryTexts->addWidget(expiryTitle);
    expiryTexts->addWidget(_expiryNote);
    auto *expiryLine = new QHBoxLayout(expiryRow);
    expiryLine->setContentsMargins({});
    expiryLine->addLayout(expiryTexts, 1);
    expiryLine->addWidget(_expires, 0, Qt::AlignVCenter);

    _days->setObjectName(u"createTokenDays"_s);
    _days->setLabel(texts::expiresInDaysLabel(l10n));
    _days->setHint(texts::hintExampleDays(l10n));
    // Lets only digits be typed, which rules out signs and fractions. An empty field and numbers
    // out of range still pass, and are caught by apiTokenLifetimeError on submit.
    _days->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), _days->lineEdit()));

    contentLayout()->setSpacing(theme.spacing.md);
    for (QWidget *item : { static_cast<QWidget *>(_name), static_cast<QWidget *>(heading),
             static_cast<QWidget *>(mutedNote(texts::leaveEmptyForFullAccess(l10n))), _scopes,
             expiryRow, static_cast<QWidget *>(_days) })
        contentLayout()->addWidget(item);

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"createTokenCancel"_s);
    _create = addAction(texts::create(l10n), ActionRole::Primary);
    _create->setObjectName(u"createTokenCreate"_s);
    _busyMark->setDiameter(kCreateTokenLoader);
    _busyMark->setStrokeWidth(2);
    _busyMark->hide();
    _create->setIconCover(_busyMark);
    connect(_create, &QAbstractButton::clicked, this, &CreateTokenDialog::submit);
    connect(_expires, &QAbstractButton::toggled, this, &CreateTokenDialog::showExpiry);
    // `toggled` fires only on a change, so the first note and the hidden days field have to be set
    // by hand.
    showExpiry();
    // Comes after the buttons and the busy mark are made, because showScopes ends in
    // refreshActions, which uses all three.
    _scopesWatch
        = state::watch(scope, apiTokenScopesProvider, this, [this](const auto &) { showScopes(); });
    _name->lineEdit()->setFocus();
}

// Rebuilds the scope area from the provider's present value: an error row with a retry button, a
// loader, or one chip per scope. The choice itself lives in `_chosen`, not in the chips, so it
// survives each rebuild.
void CreateTokenDialog::showScopes()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto value = _scope.read(apiTokenScopesProvider);
    clearScopeArea(_scopes);
    // Off until the branch with the chips has run, so Create stays disabled beside a loader or an
    // error.
    _scopesLoaded = false;
    // A failure stays in words while the container tries again, and a reload keeps the scopes
    // shown.
    if (value.hasError() && !value.hasValue()) {
        auto *row = new QWidget;
        row->setObjectName(u"createTokenScopesError"_s);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins({});
        auto *failed = new QLabel(texts::failedToLoadScopes(l10n));
        failed->setWordWrap(true);
        keepTextColor(failed, [] { return ui::theme().colors.error; });
        line->addWidget(failed, 1);
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
        retry->setObjectName(u"createTokenScopesRetry"_s);
        retry->setIconName(u"refresh"_s);
        connect(retry, &QAbstractButton::clicked, this,
            [this] { _scope.invalidate(apiTokenScopesProvider); });
        line->addWidget(retry);
        _scopes->layout()->addWidget(row);
    } else if (!value.hasValue()) {
        auto *loader = new ui::CircularProgress;
        loader->setObjectName(u"createTokenScopesLoading"_s);
        loader->setDiameter(kScopesLoader);
        loader->setStrokeWidth(2);
        _scopes->layout()->addWidget(loader);
    } else {
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
        for (const ApiTokenScope &scope : value.value()) {
            auto *chip = new ui::Chip(scope.scope, ui::Chip::Kind::Filter);
            chip->setObjectName(u"createTokenScope_"_s + scope.scope);
            chip->setToolTip(scope.description);
            chip->setCheckable(true);
            // Set before the signal is connected: restoring a tick must not run the handler, which
            // would move that scope to the end of `_chosen`.
            chip->setChecked(_chosen.contains(scope.scope));
            connect(chip, &QAbstractButton::toggled, this, [this, name = scope.scope](bool on) {
                // Removing first keeps each name in the list once. Ticking a, then b, then a off
                // and on again leaves b, a.
                _chosen.removeAll(name);
                if (on)
                    _chosen.append(name);
            });
            flow->addWidget(chip);
        }
        _scopes->layout()->addWidget(chips);
        _scopesLoaded = true;
    }
    refreshActions();
}

// Matches the note and the days field to the switch. Switching off clears the field's error but
// keeps the typed number, which is there again when the switch goes back on.
void CreateTokenDialog::showExpiry()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool on = _expires->isChecked();
    _expiryNote->setText(on ? texts::tokenWillExpire(l10n) : texts::tokenNeverExpires(l10n));
    _days->setVisible(on);
    if (!on)
        _days->setErrorText(QString());
}

// The one place where the buttons follow the flags: call it after changing `_busy` or
// `_scopesLoaded`. Cancel needs only an idle dialog; Create also needs the scopes.
void CreateTokenDialog::refreshActions()
{
    _cancel->setEnabled(!_busy);
    _create->setEnabled(!_busy && _scopesLoaded);
    _busyMark->setVisible(_busy);
}

void CreateTokenDialog::setBusy(bool busy)
{
    _busy = busy;
    refreshActions();
}

void CreateTokenDialog::submit()
{
    // Holds the same condition as the Create button, so a second submit cannot start while one is
    // on its way.
    if (_busy || !_scopesLoaded)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString name = _name->text().trimmed();
    _name->setErrorText(name.isEmpty() ? texts::fieldRequired(l10n) : QString());
    const bool expires = _expires->isChecked();
    // The days count only while the switch is on. Both errors are set before the return below, so
    // a missing name and a bad lifetime show together.
    const QString daysError = expires ? apiTokenLifetimeError(l10n, _days->text()) : QString();
    _days->setErrorText(daysError);
    if (name.isEmpty() || !daysError.isEmpty())
        return;
    // An empty choice is sent as no permissions at all, which means full access. The check on
    // `_scopesLoaded` above is what makes it a choice: the chips were there to be ticked.
    const std::optional<QStringList> permissions
        = _chosen.isEmpty() ? std::nullopt : std::optional(_chosen);
    // The conversion needs no check of its own, since apiTokenLifetimeError has accepted the same
    // trimmed text: "90" gives 90.
    const std::optional<qint64> days
        = expires ? std::optional(_days->text().trimmed().toLongLong()) : std::nullopt;
    setBusy(true);
    const auto manager = _scope.notifier(apiTokensManagerProvider);
    // The values are captured by copy, so the creation does not depend on the fields or on
    // `_chosen` after this point.
    runAction<ApiTokenCreateResult>(
        this,
        [manager, name, permissions, days]() -> QCoro::Task<ApiTokenCreateResult> {
            return manager->create(name, permissions, days);
        },
        [this](ApiTokenCreateResult created) {
            // The token's text is shown over the parent window, not over this dialog, which
            // accept() closes first.
            QWidget *window = parentWidget();
            accept();
            revealToken(window, created.token.name, created.plainToken);
        },
        [this](std::exception_ptr) { setBusy(false); });
}

QRect CreateTokenDialog::surfaceGeometry(const QSize &overlay) const
{
    return adminDialogGeometry(*surface(), overlay);
}
