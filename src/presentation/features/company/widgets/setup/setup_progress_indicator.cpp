/*
 * Draws the wizard's steps in a row and marks how far the user has come. setCurrentStep() is the
 * single way to change that: it hands the step to the circles, restyles the labels and moves the
 * bar. The circles read the theme as they paint, but the labels hold copies of font and colour, so
 * a theme change runs setCurrentStep() again with the same step.
 */
#include "presentation/features/company/widgets/setup/setup_progress_indicator.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kCircleSize = 32;
// Must match the number of names listed in the constructor, which are read by index; it also sets
// the share of the bar each step fills.
constexpr int kStepCount = 4;

} // namespace

// One line, cut with an ellipsis when the column is too narrow.
class SetupProgressIndicator::StepLabel : public QLabel {
public:
    StepLabel(const QString &text, QWidget *parent)
        : QLabel(text, parent)
    { }

    // The colour is kept because paintEvent() draws the text itself with it.
    void setColor(const QColor &color)
    {
        _color = color;
        setTextColor(this, color);
    }

protected:
    // Shortens the text afresh on each paint, so text() stays whole and more of it returns when
    // the column widens.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(_color);
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop,
            fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }

private:
    QColor _color;
};

// Holds its number counted from one, while the current step is counted from zero; paintEvent()
// takes one off before comparing.
class SetupProgressIndicator::StepCircle : public QWidget {
public:
    StepCircle(int number, QWidget *parent)
        : QWidget(parent)
        , _number(number)
    {
        setFixedSize(kCircleSize, kCircleSize);
    }

    void setPlace(int current)
    {
        _current = current;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is 2 wide and centred on the outline, so half of it falls outside; the inset of
        // 1 keeps the ring from being cut at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const int index = _number - 1;
        // With the current step at 2, the circles numbered 1 and 2 (indexes 0 and 1) get the check
        // mark, 3 is highlighted and 4 stays plain.
        if (index < _current) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.colors.primary);
            painter.drawEllipse(box);
            ui::paintIcon(painter, box.adjusted(6, 6, -6, -6), QStringLiteral("check"),
                theme.colors.onPrimary);
            return;
        }
        const bool current = index == _current;
        painter.setPen(QPen(current ? theme.colors.primary : theme.colors.outlineVariant, 2));
        painter.setBrush(current ? theme.colors.primaryContainer : theme.colors.surface);
        painter.drawEllipse(box);
        QFont font = theme.font(theme.text.labelLarge);
        font.setBold(current);
        painter.setFont(font);
        painter.setPen(current ? theme.colors.onPrimaryContainer : theme.colors.onSurfaceVariant);
        painter.drawText(box, Qt::AlignCenter, QString::number(_number));
    }

private:
    int _number;
    int _current = 0;
};

SetupProgressIndicator::SetupProgressIndicator(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _bar(new ui::LinearProgress(this))
{
    setObjectName(QStringLiteral("setupProgress"));
    const QStringList names = { texts::basicInfo(l10n), texts::contact(l10n), texts::address(l10n),
        texts::review(l10n) };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(ui::theme().spacing.xs);
    for (int index = 0; index < kStepCount; ++index) {
        auto *circle = new StepCircle(index + 1, this);
        auto *label = new StepLabel(names.at(index), this);
        label->setAlignment(Qt::AlignHCenter);
        label->setMinimumWidth(0);
        // Ignoring the text's own width keeps a long translation from widening its column; with
        // equal stretch the four columns stay even and the label is cut instead.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid->addWidget(circle, 0, index, Qt::AlignHCenter);
        grid->addWidget(label, 1, index);
        grid->setColumnStretch(index, 1);
        _circles.append(circle);
        _labels.append(label);
    }
    column->addLayout(grid);
    column->addWidget(_bar);
    // Must come after the loop and the bar, as it reaches into both lists by index.
    setCurrentStep(0);
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { setCurrentStep(_step); });
}

// Expects 0 to 3 and does not clamp the step. Setting the same step again is harmless and is how a
// new theme reaches the labels.
void SetupProgressIndicator::setCurrentStep(int step)
{
    _step = step;
    const ui::Theme &theme = ui::theme();
    for (int index = 0; index < kStepCount; ++index) {
        _circles.at(index)->setPlace(step);
        StepLabel *label = _labels.at(index);
        QFont font = theme.font(theme.text.labelSmall);
        font.setBold(index == step);
        label->setFont(font);
        // Steps already done share the accent colour with the current one; only the current one is
        // bold.
        label->setColor(
            index <= step ? readableAccent(theme.colors.primary) : theme.colors.onSurfaceVariant);
    }
    // Counts the current step as filled: step 0 gives 0.25 and step 3 gives 1.0.
    _bar->setValue(double(step + 1) / kStepCount);
}
