/*
 * Supplies the texts of the introduction steps and turns one step into a scrolling page. A step is
 * plain data: the list is built from the localizations, and the page constructor reads a step once
 * to create the emblem, the texts and the feature card. The page keeps no copy of the step, only
 * the empty layout under the features that a caller may fill later.
 */
#include "presentation/features/onboarding/widgets/onboarding_step_page.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStepEmblemSize = 120;
constexpr int kEmblemIconSize = 56;

// Draws the step's icon over a round gradient tinted with the step's colour; the label's fixed
// size and the radius have to change together.
QLabel *makeEmblem(const FabricatorOnboardingStep &step, QWidget *parent)
{
    auto *emblem = new QLabel(parent);
    emblem->setObjectName(u"onboardingStepEmblem"_s);
    emblem->setFixedSize(kStepEmblemSize, kStepEmblemSize);
    emblem->setAlignment(Qt::AlignCenter);
    // The accent as drawn on the theme of the moment: the navy steps stay visible on a dark one.
    keepAccentIcon(emblem, step.icon, kEmblemIconSize, step.color);
    // The radius is half the side, 120 / 2 = 60, which makes the square label a circle. The first
    // `arg` fills %1 and the second fills %2 and %3 in one call. The colours are written with
    // their alpha first (HexArgb), since the plain name would drop it and paint the gradient
    // opaque. The object name in the selector keeps the rule to this label.
    emblem->setStyleSheet(u"#onboardingStepEmblem { border-radius: %1px; background: "
                          "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %2, stop:1 %3); }"_s
                              .arg(kStepEmblemSize / 2)
                              .arg(ui::withAlpha(step.color, 0.2).name(QColor::HexArgb),
                                  ui::withAlpha(step.color, 0.05).name(QColor::HexArgb)));
    return emblem;
}

// Makes one row per feature, a tick and its text, in the order of the list. The caller leaves the
// card out when the list is empty, so no bare outline appears.
ui::Card *makeFeatureCard(const FabricatorOnboardingStep &step, QWidget *parent)
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined, parent);
    card->setObjectName(u"onboardingStepFeatures"_s);
    for (const QString &feature : step.features) {
        auto *row = new QHBoxLayout;
        auto *tick = new QLabel(card);
        keepAccentIcon(tick, u"check"_s, 18, step.color);
        row->addWidget(tick);
        auto *text = new QLabel(feature, card);
        text->setObjectName(u"onboardingStepFeature"_s);
        text->setWordWrap(true);
        // The stretch gives the text all the width the tick leaves, which is also the width it
        // wraps at.
        row->addWidget(text, 1);
        // The row is created without a parent; adding it to the card's layout hands over its
        // ownership.
        card->contentLayout()->addLayout(row);
    }
    return card;
}

} // namespace

// The values follow the field order of the struct: icon, colour, title, description, features. The
// texts are looked up during the call, so a list already built keeps its language and a new
// language needs a new call.
QList<FabricatorOnboardingStep> fabricatorOnboardingSteps(const AppLocalizations &l10n)
{
    return {
        { u"handshake"_s, argb(fixedcolors::kNavy), texts::fabricatorOnboardingWelcomeTitle(l10n),
            texts::fabricatorOnboardingWelcomeDescription(l10n),
            { texts::fabricatorOnboardingWelcomeFeature1(l10n),
                texts::fabricatorOnboardingWelcomeFeature2(l10n),
                texts::fabricatorOnboardingWelcomeFeature3(l10n) } },
        { u"people_outline"_s, argb(fixedcolors::kOchre), texts::fabricatorOnboardingCrmTitle(l10n),
            texts::fabricatorOnboardingCrmDescription(l10n),
            { texts::fabricatorOnboardingCrmFeature1(l10n),
                texts::fabricatorOnboardingCrmFeature2(l10n),
                texts::fabricatorOnboardingCrmFeature3(l10n) } },
        { u"view_kanban"_s, argb(fixedcolors::kForest),
            texts::fabricatorOnboardingKanbanTitle(l10n),
            texts::fabricatorOnboardingKanbanDescription(l10n),
            { texts::fabricatorOnboardingKanbanFeature1(l10n),
                texts::fabricatorOnboardingKanbanFeature2(l10n),
                texts::fabricatorOnboardingKanbanFeature3(l10n) } },
        { u"request_quote"_s, argb(fixedcolors::kUmber),
            texts::fabricatorOnboardingQuotesTitle(l10n),
            texts::fabricatorOnboardingQuotesDescription(l10n),
            { texts::fabricatorOnboardingQuotesFeature1(l10n),
                texts::fabricatorOnboardingQuotesFeature2(l10n),
                texts::fabricatorOnboardingQuotesFeature3(l10n) } },
        { u"rocket_launch"_s, argb(fixedcolors::kNavy), texts::fabricatorOnboardingReadyTitle(l10n),
            texts::fabricatorOnboardingReadyDescription(l10n),
            { texts::fabricatorOnboardingReadyFeature1(l10n),
                texts::fabricatorOnboardingReadyFeature2(l10n),
                texts::fabricatorOnboardingReadyFeature3(l10n) } },
    };
}

OnboardingStepPage::OnboardingStepPage(const FabricatorOnboardingStep &step, QWidget *parent)
    : QScrollArea(parent)
    , _extra(new QVBoxLayout)
{
    const ui::Theme &theme = ui::theme();
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(theme.spacing.page);
    column->setSpacing(theme.spacing.lg);
    // The alignment centres the fixed-size emblem instead of leaving it at the start of the wider
    // column.
    column->addWidget(makeEmblem(step, body), 0, Qt::AlignHCenter);
    QLabel *title = makeCentredText("headline", body);
    title->setText(step.title);
    title->setObjectName(u"onboardingStepTitle"_s);
    column->addWidget(title);
    QLabel *description = makeCentredText("body", body);
    description->setText(step.description);
    description->setObjectName(u"onboardingStepDescription"_s);
    keepMutedText(description);
    column->addWidget(description);
    if (!step.features.isEmpty())
        column->addWidget(makeFeatureCard(step, body));
    _extra->setContentsMargins({});
    // Placed between the features and the stretch, so widgets added later through `extraLayout()`
    // appear right under the features while the stretch still takes the spare height at the
    // bottom. The column owns the layout from here on.
    column->addLayout(_extra);
    column->addStretch();
    setWidget(body);
}
