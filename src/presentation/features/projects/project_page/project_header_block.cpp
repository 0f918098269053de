/*
 * Keeps the top of the project page in step with two providers, the project's bundle and the
 * user's settings. Either notice runs render(), which compares the new project and unit with those
 * last drawn and, when one differs, swaps the whole content widget for a new one. The bundle must
 * have a value before anything is drawn; until then, and during a later read without one, the
 * present content stays. dimensions() uses the unit render() has just stored, so that assignment
 * has to come first.
 */
#include "presentation/features/projects/project_page/project_header_block.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_page.h"
#include "presentation/common/layout/project_kitchen_card.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_page/project_dimensions.h"
#include "presentation/features/projects/project_page/project_header_card.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *headerLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setObjectName(name);
    return label;
}

// The value label is named after the item plus "Value": "dimensionLength" holds
// "dimensionLengthValue".
QWidget *dimensionItem(const QString &label, double value, bool metric, const QString &name)
{
    auto *item = new QWidget;
    item->setObjectName(name);
    auto *column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *caption = headerLine(label, {});
    keepMutedText(caption);
    column->addWidget(caption);
    column->addWidget(headerLine(projectDimensionText(value, metric), name + u"Value"_s));
    return item;
}

} // namespace

ProjectHeaderBlock::ProjectHeaderBlock(
    state::Scope &scope, QString projectId, ProjectHeaderActions actions, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _actions(std::move(actions))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectHeaderBlock"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _bundle = state::watch(
        scope, projectDetailsBundleProvider(_projectId), this, [this](const auto &) { render(); });
    _settings = state::watch(scope, userSettingsProvider, this, [this](const auto &) { render(); });
    // Draws at once if the bundle is already there; otherwise the first notice with a value does
    // it.
    render();
}

ProjectHeaderBlock::~ProjectHeaderBlock() = default;

void ProjectHeaderBlock::render()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    if (!bundle.hasValue())
        return;
    const bool metric = metricUnits();
    // A fetch that brings the same project changes nothing on screen.
    if (_content && _shown == bundle.value().project && _metric == metric)
        return;
    _shown = bundle.value().project;
    _metric = metric;
    if (_content) {
        // The old content leaves the layout and is hidden now but deleted only from the event
        // loop, so a handler of one of its own widgets that led here can still return.
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    const Project &project = bundle.value().project;
    _content = new QWidget;
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(new ProjectHeaderCard(_scope, project, _actions));
    column->addWidget(new ProjectKitchenCard(_scope, _projectId, !bundle.value().quotes.isEmpty()));
    // Length or width opens the card, and height and thickness join it if set: with only a height
    // there is no card, with a width of 60 and a height of 90 it has two items.
    if (project.lengthCm || project.widthCm)
        column->addWidget(dimensions(project));
    _layout->addWidget(_content);
}

bool ProjectHeaderBlock::metricUnits() const
{
    const auto settings = _scope.read(userSettingsProvider);
    // Metric also stands in while the settings have no value; any unit other than "metric" means
    // inches.
    return !settings.hasValue() || settings.value().measurementUnit == u"metric";
}

QWidget *ProjectHeaderBlock::dimensions(const Project &project)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<std::optional<double>, std::pair<QString, QString>> items[] {
        { project.lengthCm, { texts::length(l10n), u"dimensionLength"_s } },
        { project.widthCm, { texts::width(l10n), u"dimensionWidth"_s } },
        { project.heightCm, { texts::height(l10n), u"dimensionHeight"_s } },
        { project.thicknessCm, { texts::thickness(l10n), u"dimensionThickness"_s } },
    };
    // Tests whether a value is set, not its size, so a stored 0 still gets its item.
    for (const auto &[value, texts] : items) {
        if (value)
            layout->addWidget(dimensionItem(texts.first, *value, _metric, texts.second));
    }
    layout->addStretch(1);
    auto *card = new SectionCard({ .child = row, .title = texts::dimensions(l10n) });
    card->setObjectName(u"projectDimensionsCard"_s);
    return card;
}
