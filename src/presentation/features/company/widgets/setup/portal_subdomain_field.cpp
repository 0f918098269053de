/*
 * Connects a text field to a PortalSubdomainCheck, which holds the text, the checking state, the
 * result and the suggestions. Typing goes to the check, and its signals bring back either a
 * replaced text or a change that redraws the status row and the suggestion chips. The widget keeps
 * no result of its own: showStatus() and showSuggestions() read the check afresh each time, so
 * they can be called at any point and in either order.
 */
#include "presentation/features/company/widgets/setup/portal_subdomain_field.h"

#include "core/config/outside_services.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/company/providers/portal_subdomain_check.h"
#include "ui/flow_layout.h"

#include "ui/buttons/chip.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QColor kSuccessGreen = argb(fixedcolors::kForest);
constexpr int kStatusIconSize = 16;

struct SubdomainStatus {
    QString iconName;
    QString text;
    QColor color;
};

// The order of the tests matters: an available name wins, then the two specific reasons are tried,
// and whatever else is unavailable is reported as taken.
SubdomainStatus subdomainStatusOf(const AppLocalizations &l10n, const SubdomainCheckResult &result)
{
    const QColor error = ui::theme().colors.error;
    if (result.available)
        return { u"check_circle"_s, texts::subdomainAvailable(l10n), kSuccessGreen };
    if (result.isInvalidFormat())
        return { u"error"_s, texts::subdomainInvalid(l10n), error };
    if (result.isReserved())
        return { u"error"_s, texts::subdomainReserved(l10n), error };
    return { u"error"_s, texts::subdomainTaken(l10n), error };
}

QLabel *smallMuted(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

} // namespace

// The check is held by reference and must outlive this widget. _status is the parent of the
// loader, the icon and the label, so it has to be declared before them, since members are
// initialised in the order of their declaration.
PortalSubdomainField::PortalSubdomainField(
    const AppLocalizations &l10n, PortalSubdomainCheck &check, QWidget *parent)
    : QWidget(parent)
    , _check(check)
    , _input(new ui::TextField({}, this))
    , _status(new QWidget(this))
    , _statusLoader(new ui::CircularProgress(_status))
    , _statusIcon(new QLabel(_status))
    , _statusLabel(new QLabel(_status))
    , _suggestions(new QWidget(this))
    , _suggestionsTitle(smallMuted(texts::subdomainSuggestions(l10n), this))
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"portalSubdomainField"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, theme.spacing.lg, 0, 0);
    column->setSpacing(theme.spacing.sm);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(theme.spacing.sm);
    auto *linkIcon = new QLabel(this);
    linkIcon->setPixmap(ui::icon(u"link"_s, theme.colors.primary, 20).pixmap(20, 20));
    auto *title = new QLabel(texts::portalSubdomain(l10n), this);
    title->setFont(theme.font(theme.text.titleMedium));
    titleRow->addWidget(linkIcon);
    titleRow->addWidget(title);
    titleRow->addWidget(smallMuted(u"("_s + texts::optional(l10n) + u")"_s, this));
    titleRow->addStretch();
    column->addLayout(titleRow);
    column->addWidget(smallMuted(texts::subdomainOptional(l10n), this));

    _input->setObjectName(u"subdomainInput"_s);
    _input->setHint(texts::portalSubdomainHint(l10n));
    _input->setHelperText(texts::onlyLowercaseLettersNumbersHyphens(l10n));
    _input->setPrefixIcon(u"language"_s);
    _input->setSuffixText(u"."_s + OutsideServices::webDomain());
    _input->lineEdit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    column->addWidget(_input);

    auto *statusRow = new QHBoxLayout(_status);
    statusRow->setContentsMargins({});
    statusRow->setSpacing(theme.spacing.xs);
    _statusLoader->setDiameter(kStatusIconSize);
    _statusLoader->setStrokeWidth(2);
    _statusLabel->setObjectName(u"subdomainStatus"_s);
    _statusLabel->setFont(theme.font(theme.text.bodySmall));
    statusRow->addWidget(_statusLoader);
    statusRow->addWidget(_statusIcon);
    statusRow->addWidget(_statusLabel, 1);
    column->addWidget(_status);

    column->addWidget(_suggestionsTitle);
    auto *flow = new ui::FlowLayout(_suggestions, theme.spacing.sm);
    flow->setContentsMargins({});
    column->addWidget(_suggestions);

    // The text is filled in before textChanged is connected, so showing what the check already
    // holds is not reported to it as typing.
    _input->setText(check.text());
    connect(_input, &ui::TextField::textChanged, this,
        [this](const QString &text) { _check.onTextChanged(text); });
    connect(&check, &PortalSubdomainCheck::textReplaced, this, [this](const QString &text) {
        // Without the blocker, the text set by the check would come back to it through
        // onTextChanged() as if the user had typed it.
        const QSignalBlocker quiet(_input);
        _input->setText(text);
    });
    connect(&check, &PortalSubdomainCheck::changed, this, [this] {
        showStatus();
        showSuggestions();
    });
    // The status colours and the icon pixmap are worked out when they are drawn, so a new theme
    // needs them drawn again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { showStatus(); });
    // The check may already hold a result or suggestions from earlier, and no signal announces
    // those, so both parts are drawn once here.
    showStatus();
    showSuggestions();
}

// The label keeps its last text after the row is hidden, so the row is tested first. isHidden()
// looks at the row's own state, so the answer is right even before the window is on screen.
QString PortalSubdomainField::statusText() const
{
    return _status->isHidden() ? QString() : _statusLabel->text();
}

QStringList PortalSubdomainField::suggestionsShown() const
{
    QStringList shown;
    for (const ui::Chip *chip : _chips)
        shown.append(chip->text());
    return shown;
}

// Draws one of three states: checking, with the loader and no result icon; no result, with the
// whole row hidden; or a result, with its icon both in the row and at the end of the input.
// Checking comes first, so a result still held from before is not shown while a new check runs.
void PortalSubdomainField::showStatus()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool checking = _check.isChecking();
    const auto &result = _check.result();
    _status->setVisible(checking || result);
    _statusLoader->setVisible(checking);
    _statusIcon->setVisible(!checking && result);
    if (checking) {
        _input->setSuffixIcon({});
        _statusLabel->setText(texts::subdomainChecking(l10n));
        setTextColor(_statusLabel, theme.colors.onSurfaceVariant);
        return;
    }
    if (!result) {
        // Removes the icon of an earlier result, which sits in the input and would otherwise stay
        // when the row is hidden.
        _input->setSuffixIcon({});
        return;
    }
    const SubdomainStatus status = subdomainStatusOf(l10n, *result);
    // The success green is a fixed colour, so it is passed through readableAccent(); the error
    // colour already comes from the current theme and is used as it is.
    const QColor color
        = status.color == kSuccessGreen ? readableAccent(kSuccessGreen) : status.color;
    _input->setSuffixIcon(status.iconName);
    _statusIcon->setPixmap(
        ui::icon(status.iconName, color, kStatusIconSize).pixmap(kStatusIconSize, kStatusIconSize));
    _statusLabel->setText(status.text);
    setTextColor(_statusLabel, color);
}

void PortalSubdomainField::showSuggestions()
{
    // A chip's own click may lead here, so the old chips go once their handlers have returned.
    for (ui::Chip *chip : std::exchange(_chips, {})) {
        // _chips is already empty at this point, so suggestionsShown() does not report the old
        // chips, and hide() takes them off the screen until they are deleted.
        chip->hide();
        chip->deleteLater();
    }
    const QStringList suggestions = _check.shownSuggestions();
    // The title and the chip area are shown or hidden together, so the title never stands over an
    // empty row.
    _suggestionsTitle->setVisible(!suggestions.isEmpty());
    _suggestions->setVisible(!suggestions.isEmpty());
    for (const QString &suggestion : suggestions) {
        auto *chip = new ui::Chip(suggestion, ui::Chip::Kind::Action, _suggestions);
        chip->setIconName(u"lightbulb"_s);
        _suggestions->layout()->addWidget(chip);
        _chips.append(chip);
        // The suggestion is captured by value because the list it comes from ends with this call,
        // while the chip can be clicked much later.
        connect(chip, &ui::Chip::clicked, this,
            [this, suggestion] { _check.selectSuggestion(suggestion); });
    }
}
