#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/team/team_member.h"
#include "presentation/features/company/screens/widget/quote_widget_settings.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Dropdown;
class SegmentedButton;
class Slider;
class Switch;
} // namespace ui

/// The settings of a company's quote-request form: its look, who hears of each request and
/// which e-mails go out, with the HTML snippet that carries it all. Every stored setting is
/// saved on its own as soon as it changes.
class QuoteWidgetSettingsPage : public QWidget {
    Q_OBJECT
public:
    /// `load` reads the stored settings once; without it the page keeps its initial values.
    QuoteWidgetSettingsPage(
        state::Scope &scope, QString companyId, bool load, QWidget *parent = nullptr);

    [[nodiscard]] const QuoteWidgetSettings &settings() const { return _settings; }
    /// The snippet for the page's current values; empty without a company.
    [[nodiscard]] QString embedCode() const;
    /// Takes a colour, as the colour dialog hands it over; nothing is saved.
    void setPrimaryColor(const QColor &color);

private:
    QWidget *buildContent();
    QWidget *instructionsCard(QWidget *parent);
    QWidget *customizationCard(QWidget *parent);
    QWidget *notificationSection(QWidget *parent);
    QWidget *emailSettingsCard(QWidget *parent);
    QWidget *serviceAreaCard(QWidget *parent);
    QWidget *embedCodeCard(QWidget *parent);
    void loadSettings();
    void showSettings();
    void showMembers(const state::AsyncValue<QList<TeamMember>> &members);
    QWidget *stageSelector(QWidget *parent);
    void showStages(const state::AsyncValue<QList<KanbanStage>> &stages);
    void saveSetting(const char *key, nlohmann::ordered_json value);
    void pickColor();
    /// Opens the editor of the first template of the event, else the list of templates.
    void navigateToTemplate(const QString &triggerEvent);
    void refreshSnippet();

    state::Scope &_scope;
    QString _companyId;
    QuoteWidgetSettings _settings;
    ui::SegmentedButton *_theme = nullptr;
    ui::Dropdown *_language = nullptr;
    ui::Switch *_hideHeader = nullptr;
    ui::Dropdown *_font = nullptr;
    QWidget *_colorSwatch = nullptr;
    ui::Slider *_padding = nullptr;
    QLabel *_paddingValue = nullptr;
    ui::Slider *_radius = nullptr;
    QLabel *_radiusValue = nullptr;
    ui::Switch *_notify = nullptr;
    ui::Dropdown *_responsible = nullptr;
    QWidget *_emailLoader = nullptr;
    QWidget *_emailRows = nullptr;
    ui::Switch *_companyNotification = nullptr;
    ui::Switch *_clientConfirmation = nullptr;
    QLabel *_snippet = nullptr;
    QWidget *_stageLoading = nullptr;
    QWidget *_stageRow = nullptr;
    ui::Dropdown *_stage = nullptr;
    state::Subscription _members;
    state::Subscription _stages;
};
