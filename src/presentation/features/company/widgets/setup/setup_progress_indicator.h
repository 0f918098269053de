#pragma once

#include <QWidget>

class AppLocalizations;
class QLabel;

namespace ui {
class LinearProgress;
}

/// The four steps of the setup wizard as circles with their labels, and a bar under them.
/// Earlier steps show a check mark, the current one its number in bold.
class SetupProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit SetupProgressIndicator(const AppLocalizations &l10n, QWidget *parent = nullptr);

    void setCurrentStep(int step);
    [[nodiscard]] int currentStep() const { return _step; }

private:
    class StepCircle;
    class StepLabel;

    QList<StepCircle *> _circles;
    QList<StepLabel *> _labels;
    ui::LinearProgress *_bar;
    int _step = 0;
};
