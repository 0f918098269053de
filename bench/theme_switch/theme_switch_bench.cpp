// Switches between the light and the dark theme under a shown window whose scrolled page holds
// cards of labels, fields and buttons nested a few levels deep, and reports the time of a switch
// with its layouts settled and how many times a switch restyles each widget.

#include "bench_timing.h"

#include "ui/theme_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Shows the page of cards in the light theme and lets it settle, then hands bench::timed a step
// that applies a theme and drains the event queue. An event filter on the application counts the
// style changes during those steps alone, so the work of the first show stays out of the figure.
// The count is one total for the whole run and becomes a mean per widget and switch when it is
// printed.
constexpr int kCards = 40;
constexpr int kSwitches = 20;

// Counts the style changes that reach widgets.
class StyleChanges final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType())
            ++count;
        // False passes the event on to its receiver; true would swallow it, and the widgets would
        // miss the very change being timed.
        return false;
    }
};

// Makes 13 widgets itself: the frame and its label, four for each of the two rows, and the inner
// frame with its note and choice. Forty cards make 520, before those Qt adds inside them. The
// frame is returned without a parent, and the layout it is added to takes it over.
QWidget *card(int index)
{
    auto *frame = new QFrame;
    auto *column = new QVBoxLayout(frame);
    column->addWidget(new QLabel(u"Card %1"_s.arg(index)));
    for (int row = 0; row < 2; ++row) {
        auto *line = new QWidget;
        auto *cells = new QHBoxLayout(line);
        cells->addWidget(new QLabel(u"Field %1"_s.arg(row)));
        cells->addWidget(new QLineEdit(u"value"_s));
        cells->addWidget(new QPushButton(u"Apply"_s));
        column->addWidget(line);
    }
    auto *inner = new QFrame;
    auto *innerColumn = new QVBoxLayout(inner);
    auto *note = new QLabel(u"A note long enough to wrap over more than one line of the card."_s);
    note->setWordWrap(true);
    innerColumn->addWidget(note);
    auto *choice = new QComboBox;
    choice->addItems({ u"One"_s, u"Two"_s });
    innerColumn->addWidget(choice);
    column->addWidget(inner);
    return frame;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication is constructed, which is when Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::applyTheme(ui::Theme::light());

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *cards = new QVBoxLayout(page);
    for (int i = 0; i < kCards; ++i)
        cards->addWidget(card(i));
    scroll->setWidget(page);
    layout->addWidget(scroll);
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();

    StyleChanges changes;
    app.installEventFilter(&changes);
    const bench::Figures figures = bench::timed(kSwitches, [](int i) {
        // The window starts light, so an even index has to mean dark: with light first, the first
        // step would apply the theme already in place.
        ui::applyTheme(i % 2 == 0 ? ui::Theme::dark() : ui::Theme::light());
        QApplication::processEvents();
    });
    app.removeEventFilter(&changes);

    // Includes the window, the scroll area and Qt's internal children, so the divisor is larger
    // than the count of widgets made here.
    const qsizetype widgets = QApplication::allWidgets().size();
    std::printf("%lld widgets, %.1f style changes per widget and switch\n",
        static_cast<long long>(widgets), double(changes.count) / double(widgets * kSwitches));
    bench::report("theme switch, layouts settled", figures, 100);
    return 0;
}
