#pragma once

#include <QColor>
#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>

class AppLocalizations;
class QVBoxLayout;

/// One introduction page of the onboarding tour.
struct FabricatorOnboardingStep {
    QString icon;
    QColor color;
    QString title;
    QString description;
    QStringList features;
};

/// The five introduction steps in the catalogue's language: welcome, clients, kanban, quotes
/// and the closing one.
QList<FabricatorOnboardingStep> fabricatorOnboardingSteps(const AppLocalizations &l10n);

/// A step's emblem, title, description and ticked feature lines, scrolling; what follows the
/// step (the closing page's picks) goes into `extraLayout()`.
class OnboardingStepPage : public QScrollArea {
    Q_OBJECT

public:
    explicit OnboardingStepPage(const FabricatorOnboardingStep &step, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *extraLayout() const { return _extra; }

private:
    QVBoxLayout *_extra;
};
