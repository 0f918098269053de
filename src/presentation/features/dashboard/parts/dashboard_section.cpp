/*
 * Frames a dashboard card and folds its body. The folded state has one source, the dashboard
 * preferences: the chevron only asks them to flip the card's flag, and the subscription brings the
 * result back to applyFolded(). That either settles the body at once or animates its maximum
 * height, and settleFold() ends both ways in the same state. The optional buttons exist only when
 * their callback is given, so the other methods test their pointers for null.
 */
#include "presentation/features/dashboard/parts/dashboard_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/parts/dashboard_card_surface.h"
#include "presentation/features/dashboard/parts/section_shadow_line.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSectionIconSize = 18;
constexpr int kFoldMs = 200;

} // namespace

// The animation acts on the frame around the body, not on the body itself, so it keeps its target
// when setBody() swaps the content.
DashboardSection::DashboardSection(
    state::Scope &scope, DashboardCardId card, DashboardSectionOptions options, QWidget *parent)
    : QFrame(parent)
    , _scope(scope)
    , _card(card)
    , _options(std::move(options))
    , _title(new QLabel(this))
    , _chevron(new ui::IconButton(u"keyboard_arrow_up"_s, ui::IconButton::Variant::Standard, this))
    , _bodyFrame(new QWidget(this))
    , _folding(new QPropertyAnimation(_bodyFrame, "maximumHeight", this))
{
    setObjectName(u"dashboardSection_"_s + dashboardCardName(card));
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.sm, theme.spacing.md);
    column->setSpacing(theme.spacing.xs);

    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *icon = new QLabel(this);
    keepAccentIcon(icon, _options.icon, kSectionIconSize, _options.iconColor);
    header->addWidget(icon);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    _title->setFont(bold);
    _title->setObjectName(u"dashboardSectionTitle"_s);
    header->addWidget(_title, 1);
    if (_options.onAdd) {
        _add = new ui::IconButton(_options.addIcon, ui::IconButton::Variant::Standard, this);
        _add->setObjectName(u"dashboardSectionAdd"_s);
        // Captures the button alone and uses it as the connection's context, so the link to the
        // theme ends with the button.
        const auto paintAdd = [add = _add] { add->setContentColor(ui::theme().colors.primary); };
        paintAdd();
        connect(
            &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, _add, paintAdd);
        connect(_add, &ui::IconButton::clicked, this, [this] { _options.onAdd(); });
        header->addWidget(_add);
    }
    if (_options.onViewAll) {
        _viewAll = new ui::Button(QString(), ui::Button::Variant::Text, this);
        _viewAll->setObjectName(u"dashboardSectionViewAll"_s);
        connect(_viewAll, &ui::Button::clicked, this, [this] { _options.onViewAll(); });
        header->addWidget(_viewAll);
    }
    _chevron->setObjectName(u"dashboardSectionChevron"_s);
    // Nothing is folded here, so the card cannot get out of step with the stored preference.
    connect(_chevron, &ui::IconButton::clicked, this,
        [this] { _scope.notifier(dashboardPreferencesProvider)->toggleCollapsed(_card); });
    header->addWidget(_chevron);
    column->addLayout(header);

    auto *frameColumn = new QVBoxLayout(_bodyFrame);
    frameColumn->setContentsMargins({});
    frameColumn->setSpacing(0);
    frameColumn->addWidget(new SectionShadowLine(_bodyFrame));
    // The body has a column of its own below the shadow line, so replacing it leaves the line in
    // place.
    _bodyColumn = new QVBoxLayout;
    _bodyColumn->setContentsMargins(theme.spacing.xs, theme.spacing.xs, theme.spacing.xs, 0);
    frameColumn->addLayout(_bodyColumn);
    column->addWidget(_bodyFrame);
    _folding->setDuration(kFoldMs);
    _folding->setEasingCurve(QEasingCurve::OutCubic);
    connect(_folding, &QPropertyAnimation::finished, this, [this] { settleFold(); });

    localize();
    // Comes last because applyFolded() uses the animation, the chevron and the optional buttons.
    _preferences = state::watch(
        _scope, dashboardPreferencesProvider, this, [this](const DashboardPreferences &prefs) {
            applyFolded(prefs.collapsedCards.contains(_card));
        });
}

void DashboardSection::setTitle(const QString &title)
{
    _title->setText(title);
}

// Null is allowed and leaves the card without content. Passing the current body again does
// nothing, which also keeps it from being deleted as the old one.
void DashboardSection::setBody(QWidget *body)
{
    if (_body == body)
        return;
    // The old body leaves at once; it is deleted later, as it may be running the click that
    // replaced it.
    if (_body) {
        _body->hide();
        _body->deleteLater();
    }
    _body = body;
    if (_body)
        _bodyColumn->addWidget(_body);
}

// Reached with every change of the preferences, also those of other cards, so an unchanged flag
// must return early and not restart the animation.
void DashboardSection::applyFolded(bool folded)
{
    // The first value has to pass even when it equals the initial false, as the body and the
    // buttons have not been set from it yet.
    const bool first = !_foldShown;
    _foldShown = true;
    if (!first && folded == _folded)
        return;
    _folded = folded;
    // Stopping midway does not emit finished, so settleFold() does not run for the move that is
    // being replaced.
    _folding->stop();
    if (first || !isVisible()) {
        // Nothing to see move: the card takes its place at once.
        settleFold();
    } else {
        // The body's height moves between nothing and its own; the header's buttons change
        // at once.
        const int open = _bodyFrame->sizeHint().height();
        // Starts from the height shown now, so a reversal does not jump: a body of 300 caught at
        // 120 while folding opens again from 120 to 300. A hidden body starts from 0.
        const int from = _bodyFrame->isVisible() ? _bodyFrame->height() : 0;
        // The cap is set before the frame is shown; the other way round, an opening body could
        // appear at full height first.
        _bodyFrame->setMaximumHeight(from);
        _bodyFrame->show();
        _folding->setStartValue(from);
        _folding->setEndValue(folded ? 0 : open);
        _folding->start();
    }
    _chevron->setIconName(folded ? u"keyboard_arrow_down"_s : u"keyboard_arrow_up"_s);
    if (_add)
        _add->setVisible(!folded);
    if (_viewAll)
        _viewAll->setVisible(!folded);
    // The chevron's tooltip depends on the folded flag, so it is set again here.
    localize();
}

// Lifts the cap, as a body left at its animated height could not grow with later content. A folded
// body is hidden instead of being held at height 0.
void DashboardSection::settleFold()
{
    _bodyFrame->setMaximumHeight(QWIDGETSIZE_MAX);
    _bodyFrame->setVisible(!_folded);
}

bool DashboardSection::isFolding() const
{
    return _folding->state() == QAbstractAnimation::Running;
}

// Runs on a locale change and after a fold. Only the texts looked up here follow the language; the
// title and the labels from the options stay as the owner gave them.
void DashboardSection::localize()
{
    const AppLocalizations l10n = pageTexts(this);
    _chevron->setToolTip(_folded ? texts::expand(l10n) : texts::collapse(l10n));
    if (_add)
        _add->setToolTip(_options.addTooltip);
    // A label from the options wins over the translated default.
    if (_viewAll)
        _viewAll->setText(
            _options.viewAllLabel.isEmpty() ? texts::viewAllFemale(l10n) : _options.viewAllLabel);
}

void DashboardSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        localize();
    QFrame::changeEvent(event);
}

void DashboardSection::paintEvent(QPaintEvent *)
{
    // Replaces the painting of QFrame, so no frame style is drawn over the card's surface.
    paintDashboardCardSurface(this);
}
