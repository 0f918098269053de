/*
 * Builds the parts that sign-in pages are put together from. addCentredColumn nests a scroll area,
 * a canvas and a column of limited width in a page and answers the innermost layout, which
 * addDividerWithText can take to add its row. Fonts and spacings are read from the theme once,
 * when a part is made. BusyButton wraps a button made elsewhere and swaps its text for a spinner.
 */
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ui::TextStyle styleFor(const char *role)
{
    const ui::TextTheme &text = ui::theme().text;
    const QByteArray name(role);
    if (name == "headline")
        return text.headlineSmall;
    if (name == "title")
        return text.titleMedium;
    if (name == "small")
        return text.bodySmall;
    // "body" has no test of its own: it and any unknown role end here, without a warning.
    return text.bodyMedium;
}

// A scroll area that settles its scroll bars as it is resized. Qt shows or hides them through a
// queued call once their range has changed, so a page that is shown and painted at once would
// have its first frame drawn with the bars its content needed at the area's size before: the
// sign-in page took its content at a child's default size, and its first frame showed a scroll
// bar that could not scroll.
class SettledScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        // The base class has to run first, as its work on the ranges is what queues the call. Only
        // queued calls to this scroll area are delivered here; other posted events wait their
        // turn.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
};

} // namespace

QVBoxLayout *addCentredColumn(QWidget *page, int maximumWidth)
{
    auto *scroll = new SettledScrollArea(page);
    scroll->setObjectName(u"authPageScroll"_s);
    // Lets the canvas follow the viewport's width; without it the canvas would keep its own size
    // and the column would not stay centred.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *canvas = new QWidget;
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(ui::theme().spacing.page);
    auto *column = new QWidget(canvas);
    column->setMaximumWidth(maximumWidth);
    row->addStretch();
    // The column alone has a stretch factor, so it grows first, up to its maximum, and the two
    // spacers share what is left. With 1000 pixels inside the margins and a maximum of 480, each
    // side gets 260.
    row->addWidget(column, 1);
    row->addStretch();
    // The canvas was made without a parent; from here the scroll area owns it.
    scroll->setWidget(canvas);

    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins({});
    outer->addWidget(scroll);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.lg);
    return layout;
}

QLabel *makeProductLogo(QWidget *parent)
{
    auto *logo = new QLabel(u"Torvanel"_s, parent);
    logo->setObjectName(u"productLogo"_s);
    logo->setAlignment(Qt::AlignCenter);
    QFont font = ui::theme().font(ui::theme().text.displaySmall);
    font.setWeight(QFont::Bold);
    logo->setFont(font);
    logo->setMinimumHeight(80);
    // The colour goes in as a function that reads the theme when called, whereas the font above is
    // fixed at creation.
    keepTextColor(logo, [] { return readableAccent(ui::theme().colors.primary); });
    return logo;
}

QLabel *makeCentredText(const char *role, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(styleFor(role)));
    return label;
}

QLabel *addDividerWithText(QVBoxLayout *column, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    // Both lines have stretch 1 and the label none, so the label keeps its natural width and stays
    // in the middle.
    row->addWidget(new ui::Divider(Qt::Horizontal, parent), 1);
    auto *label = new QLabel(parent);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    row->addWidget(label);
    row->addWidget(new ui::Divider(Qt::Horizontal, parent), 1);
    column->addLayout(row);
    return label;
}

void makePasswordField(ui::TextField *field)
{
    field->lineEdit()->setEchoMode(QLineEdit::Password);
    field->setSuffixIcon(u"visibility"_s);
    QObject::connect(field, &ui::TextField::suffixIconClicked, field, [field] {
        // The echo mode itself is the toggle's state, so there is no flag to keep in step;
        // `hidden` is the state before the click.
        const bool hidden = field->lineEdit()->echoMode() == QLineEdit::Password;
        field->lineEdit()->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
        field->setSuffixIcon(hidden ? u"visibility_off"_s : u"visibility"_s);
    });
}

BusyButton::BusyButton(ui::Button *button)
    : _button(button)
    , _spinner(new ui::CircularProgress(button))
{
    // The button needs its object name before it is wrapped: a button named "send" gives
    // "sendProgress", and a later renaming does not reach the spinner.
    _spinner->setObjectName(button->objectName() + u"Progress"_s);
    _spinner->setDiameter(20);
    _spinner->setStrokeWidth(2);
    _spinner->hide();
    // A widget holds one layout, so the button must come without one.
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins({});
    layout->addWidget(_spinner, 0, Qt::AlignCenter);
}

void BusyButton::setLabel(const QString &label)
{
    _label = label;
    // While busy the new label is only stored; setBusy(false) then shows the latest one.
    if (!_busy)
        _button->setText(label);
}

void BusyButton::setBusy(bool busy)
{
    _busy = busy;
    _button->setEnabled(!busy);
    // The text comes back from _label, which starts empty, so setLabel has to be called before the
    // first setBusy.
    _button->setText(busy ? QString() : _label);
    _spinner->setVisible(busy);
}
