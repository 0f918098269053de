/*
 * Builds a centred card with an icon, a title, a subtitle and two buttons, and hands the presses
 * to the callbacks given by the owner. The constructor lays the parts out without texts and ends
 * with setBusy() and localize(), which fill in the state and the words. Later the owner drives
 * setBusy(), while locale and theme changes are handled here.
 */
#include "presentation/features/dashboard/pipeline/empty_project_board.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/dashboard_cards.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/parts/dashboard_card_surface.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBoardIconSize = 48;

// The pixmap has its colour baked in, so it must be drawn again whenever the theme changes; the
// constructor does it once for the first showing.
void paintBoardIcon(QLabel *icon)
{
    icon->setPixmap(ui::icon(u"view_kanban"_s, ui::theme().colors.onSurfaceVariant, kBoardIconSize)
                        .pixmap(kBoardIconSize, kBoardIconSize));
}

} // namespace

EmptyProjectBoard::EmptyProjectBoard(
    bool busy, std::function<void()> onDraw, std::function<void()> onNewProject, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(this))
    , _subtitle(new QLabel(this))
    , _draw(new ui::Button(QString(), ui::Button::Variant::Filled, this))
    , _newProject(new ui::Button(QString(), ui::Button::Variant::Text, this))
{
    setObjectName(u"emptyProjectBoard"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.xl, theme.spacing.xl, theme.spacing.xl, theme.spacing.xl);
    column->setSpacing(theme.spacing.sm);
    auto *icon = new QLabel(this);
    icon->setAlignment(Qt::AlignCenter);
    paintBoardIcon(icon);
    // The label itself is the context object, so the connection ends with it and the lambda can't
    // run on a deleted label.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, icon,
        [icon] { paintBoardIcon(icon); });
    column->addWidget(icon);
    QFont bold = theme.font(theme.text.titleMedium);
    bold.setBold(true);
    _title->setFont(bold);
    _title->setAlignment(Qt::AlignCenter);
    column->addWidget(_title);
    _subtitle->setAlignment(Qt::AlignCenter);
    _subtitle->setWordWrap(true);
    keepMutedText(_subtitle);
    column->addWidget(_subtitle);

    _draw->setObjectName(u"emptyDrawFirstKitchen"_s);
    _draw->setIconName(u"architecture"_s);
    _newProject->setObjectName(u"emptyNewProject"_s);
    connect(_draw, &ui::Button::clicked, this, std::move(onDraw));
    connect(_newProject, &ui::Button::clicked, this, std::move(onNewProject));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_draw);
    buttons->addWidget(_newProject);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // Applied at construction too, because the board may be built while a kitchen is already being
    // made.
    setBusy(busy);
    localize();
}

// Blocks just the drawing button; the new project button stays usable while a kitchen is being
// made.
void EmptyProjectBoard::setBusy(bool busy)
{
    _draw->setEnabled(!busy);
}

void EmptyProjectBoard::localize()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::noProjectsYet(l10n));
    _subtitle->setText(texts::firstKitchenSubtitle(l10n));
    _draw->setText(texts::drawKitchen(l10n));
    _newProject->setText(texts::newProject(l10n));
}

void EmptyProjectBoard::changeEvent(QEvent *event)
{
    // The texts are set by hand, so a locale change has to set them again. The event still goes on
    // to QWidget.
    if (event->type() == QEvent::LocaleChange)
        localize();
    QWidget::changeEvent(event);
}

void EmptyProjectBoard::paintEvent(QPaintEvent *)
{
    paintDashboardCardSurface(this);
}
