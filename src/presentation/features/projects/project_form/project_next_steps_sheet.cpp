/*
 * Builds the sheet from top to bottom: a confirmation header, a main button with a note, three
 * tiles and an outlined button back to the list. Every choice keeps its own copy of a callback
 * from the given steps and hands it to runAfterClosing, which closes the sheet before the callback
 * runs. Widgets are appended to one content layout, so the order of the calls in the constructor
 * is the order on screen.
 */
#include "presentation/features/projects/project_form/project_next_steps_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/project_form.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_form/layout_button.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectNextStepsSheet::ProjectNextStepsSheet(
    const AppLocalizations &l10n, ProjectNextSteps steps, QWidget *parent)
    : ui::BottomSheet(parent)
{
    setObjectName(u"projectNextStepsSheet"_s);
    // The project already exists at this point, so the user is asked to pick one of the choices
    // rather than dismiss the sheet.
    setDismissible(false);
    QVBoxLayout *layout = contentLayout();
    layout->setSpacing(ui::theme().spacing.md);
    auto *header = new QHBoxLayout;
    auto *check = new QLabel;
    check->setPixmap(ui::icon(u"check_circle"_s, ui::theme().colors.primary, 32).pixmap(32, 32));
    header->addWidget(check);
    auto *title = new QLabel(texts::projectCreatedSuccessfully(l10n));
    title->setObjectName(u"projectNextStepsTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    header->addWidget(title, 1);
    layout->addLayout(header);
    layout->addWidget(new QLabel(texts::whatWouldYouLikeToDoNext(l10n)));

    auto *draw = new ui::Button(texts::startDrawing(l10n));
    draw->setObjectName(u"next-step-draw"_s);
    draw->setIconName(u"architecture"_s);
    draw->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The callback is copied into the lambda because the steps parameter is gone once the
    // constructor returns, long before a click.
    connect(draw, &ui::Button::clicked, this,
        [this, action = steps.startDrawing] { runAfterClosing(action); });
    layout->addWidget(draw);
    auto *drawNote = new QLabel(texts::startDrawingSubtitle(l10n));
    drawNote->setWordWrap(true);
    keepMutedText(drawNote);
    layout->addWidget(drawNote);

    addTile(u"nextStepViewProject"_s, u"folder"_s, texts::viewProject(l10n),
        texts::seeProjectDetails(l10n), steps.viewProject);
    addTile(u"nextStepDiscard"_s, u"undo"_s, texts::discardAndRedo(l10n),
        texts::deleteProjectAndCorrect(l10n), steps.discardAndRedo);
    addTile(u"nextStepAnother"_s, u"add"_s, texts::createAnotherProject(l10n),
        texts::discardAndCreateNew(l10n), steps.createAnother);

    auto *back = new ui::Button(texts::backToProjectsList(l10n), ui::Button::Variant::Outlined);
    back->setObjectName(u"nextStepBackToList"_s);
    back->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(back, &ui::Button::clicked, this,
        [this, action = steps.backToList] { runAfterClosing(action); });
    layout->addWidget(back);
}

// Makes a button whose content is a layout of its own: icon, two lines of text and a chevron.
// Plain labels leave mouse presses unhandled, so a click on the text or an icon still reaches the
// tile.
void ProjectNextStepsSheet::addTile(const QString &name, const QString &icon, const QString &title,
    const QString &subtitle, std::function<void()> action)
{
    auto *tile = new LayoutButton;
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    const auto &colors = ui::theme().colors;
    // Padding is zero because the row's margins below do the spacing; padding here would be a
    // second source of it.
    tile->setStyleSheet(u"QPushButton { border: 1px solid %1; border-radius: 12px; "
                        u"text-align: left; padding: 0; background: transparent; }"_s.arg(
                            colors.outlineVariant.name()));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    auto *glyph = new QLabel;
    glyph->setPixmap(ui::icon(icon, colors.primary, 24).pixmap(24, 24));
    row->addWidget(glyph);
    auto *lines = new QVBoxLayout;
    auto *heading = new QLabel(title);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    lines->addWidget(heading);
    auto *note = new QLabel(subtitle);
    note->setWordWrap(true);
    keepMutedText(note);
    lines->addWidget(note);
    // The stretch gives the texts all spare width, which keeps the chevron at the right edge.
    row->addLayout(lines, 1);
    auto *chevron = new QLabel;
    chevron->setPixmap(ui::icon(u"chevron_right"_s, colors.onSurfaceVariant, 20).pixmap(20, 20));
    row->addWidget(chevron);
    tile->setMinimumHeight(64);
    // The lambda owns the callback and passes on a copy at each click, so its own stays intact.
    connect(tile, &QPushButton::clicked, this,
        [this, action = std::move(action)] { runAfterClosing(action); });
    contentLayout()->addWidget(tile);
}

// Closes first, then queues the action with a zero timer, so it runs when control is back in the
// event loop and not inside the click handler of a closing sheet. An empty action just closes the
// sheet.
void ProjectNextStepsSheet::runAfterClosing(std::function<void()> action)
{
    accept();
    // The parent is the timer's context, not the sheet: the action still runs if the sheet is
    // deleted meanwhile, and is dropped if the parent goes first. The timer holds its own copy of
    // the action.
    if (action)
        QTimer::singleShot(0, parentWidget(), action);
}
