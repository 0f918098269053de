/*
 * Shows a modal list of payments and returns the index of the one clicked. Each choice becomes a
 * ChoiceButton made of plain labels, stacked in a scroll area under the hint. A click stores its
 * index and closes the dialog; choose() runs this from start to end and reads the index
 * afterwards.
 */
#include "presentation/common/payments/payment_choice_dialog.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text shows any markup in a payment's text as typed. The label lets mouse events through,
// so a click on the words reaches the button beneath it.
QLabel *choiceLabel(const QString &text, QWidget *parent, bool muted, int weight)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = label->font();
    font.setWeight(QFont::Weight(weight));
    if (muted) {
        font.setPixelSize(12);
        keepMutedText(label);
    }
    label->setFont(font);
    return label;
}

// A payment that can be chosen: its icon, title and the lines under it.
class ChoiceButton : public QAbstractButton {
public:
    ChoiceButton(const PaymentChoice &choice, QWidget *parent)
        : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.md,
            ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
            ui::theme().spacing.sm + ui::theme().spacing.xxs);
        row->setSpacing(ui::theme().spacing.md);
        auto *icon = new QLabel(this);
        icon->setPixmap(ui::icon(choice.iconName, ui::theme().colors.primary, 22).pixmap(22, 22));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(ui::theme().spacing.xxs);
        column->addWidget(choiceLabel(choice.title, this, false, QFont::DemiBold));
        column->addWidget(choiceLabel(choice.detail, this, false, QFont::Normal));
        if (!choice.note.isEmpty())
            column->addWidget(choiceLabel(choice.note, this, true, QFont::Normal));
        row->addLayout(column, 1);
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // The labels draw themselves, so the button paints nothing but a faint tint while the pointer
    // is over it. Entering and leaving ask for a repaint because the tint depends on underMouse().
    void paintEvent(QPaintEvent *) override
    {
        if (!underMouse())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ui::withAlpha(ui::theme().colors.onSurface, 0.06));
    }
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
};

} // namespace

PaymentChoiceDialog::PaymentChoiceDialog(
    const QString &title, const QString &hint, const QList<PaymentChoice> &choices, QWidget *parent)
    : ui::Dialog(title, parent)
{
    setObjectName(u"paymentChoiceDialog"_s);
    auto *hintLabel = choiceLabel(hint, this, true, QFont::Normal);
    contentLayout()->addWidget(hintLabel);
    // Has no parent yet; the scroll area takes ownership in setWidget below.
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < choices.size(); ++i) {
        auto *button = new ChoiceButton(choices.at(i), list);
        button->setObjectName(u"paymentChoice_"_s + QString::number(i));
        // The index is captured by value, so each button keeps its own. It is stored before
        // done(), since that ends exec() and choose() then reads it.
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            _chosen = i;
            done(QDialog::Accepted);
        });
        rows->addWidget(button);
    }
    rows->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    // A short list gets its full height and a long one scrolls: a hint of 200 gives 200, a hint of
    // 900 gives 360.
    scroll->setMinimumHeight(std::min(list->sizeHint().height(), 360));
    contentLayout()->addWidget(scroll);
}

// Blocks in exec() until the dialog closes. Without a context no dialog is built and the answer is
// none, the same as for a dismissed one.
std::optional<int> PaymentChoiceDialog::choose(QWidget *context, const QString &title,
    const QString &hint, const QList<PaymentChoice> &choices)
{
    if (!context)
        return std::nullopt;
    PaymentChoiceDialog dialog(title, hint, choices, context);
    dialog.exec();
    return dialog.chosen();
}
