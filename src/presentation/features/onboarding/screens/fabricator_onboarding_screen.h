#pragma once

#include "presentation/common/onboarding/feature_interest_catalog.h"
#include "presentation/features/onboarding/widgets/onboarding_step_page.h"

#include "state/container.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class FeaturePickerPage;
class PageDots;
class QLabel;
class QPropertyAnimation;
class QStackedWidget;

namespace ui {
class Button;
class IconButton;
} // namespace ui

/// The first-run tour after a company is set up: four introduction pages, the optional
/// features the shop wants, the modules to leave out of the menu and a closing page with the
/// picks. Finishing or skipping saves the choices, marks the tour done on this installation and
/// goes to the session's home.
class FabricatorOnboardingScreen : public QWidget {
    Q_OBJECT

public:
    explicit FabricatorOnboardingScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] int currentPage() const;
    [[nodiscard]] QStringList selectedInterests() const { return _selectedInterests; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] int lastPage() const;
    void showPage(int index);
    void previousPage();
    void nextPage();
    void toggleInterest(const QString &key);
    void switchModule(const QString &key, bool on);
    void ensureModuleSets();
    void renderPicks();
    void startCompleting(std::optional<QString> thenPush = std::nullopt);
    QCoro::Task<> completeOnboarding(std::optional<QString> thenPush);

    state::Scope &_scope;
    QList<FabricatorOnboardingStep> _steps;
    QList<FeatureInterest> _catalog;
    QStringList _selectedInterests;
    QStringList _pickedByHand; // the selected keys the user turned on, not the recommended ones
    std::optional<QStringList> _initialDisabled;
    QStringList _disabledModules;
    bool _completing = false;
    ui::IconButton *_back;
    QLabel *_position;
    ui::Button *_skip;
    QStackedWidget *_pages;
    QPropertyAnimation *_slide;
    FeaturePickerPage *_picker = nullptr;
    QWidget *_picks = nullptr;
    PageDots *_dots;
    ui::Button *_next;
};
