// Shows what the kit puts on screen, on the X server the test names, for the test to grab from the
// screen itself: "menu" a menu the application's style sheet rounds, "popup" the kit's own popup
// menu, each opened over a window of one plain colour; "scroll" a scrolled column of entries lit
// under the pointer, which scrolls two thirds of an entry at each line read from its input. It
// prints one JSON line whenever the screen shows what it says, and ends when its input does.

#include "probe_screen.h"

#include "ui/buttons/state_button.h"
#include "ui/menu_corners.h"
#include "ui/page_scroll.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kEntry(40, 40, 160);
const QColor kLit(230, 40, 200);
constexpr int kEntryHeight = 60;

// An entry drawn in one colour, another while the kit says the pointer is over it.
class Entry final : public ui::StateButton {
public:
    using ui::StateButton::StateButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), stateOpacity() > 0 ? kLit : kEntry);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyTheme(ui::Theme::light());
    const QString mode = app.arguments().value(1);

    QWidget window;
    window.setGeometry(0, 0, 480, 360);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, probescreen::windowColour());
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    QScrollArea *area = nullptr;
    if (mode == u"scroll"_s) {
        area = new QScrollArea(&window);
        area->setGeometry(0, 0, 240, 300);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int i = 0; i < 12; ++i) {
            auto *entry = new Entry;
            entry->setFixedHeight(kEntryHeight);
            entry->setObjectName(u"entry%1"_s.arg(i));
            layout->addWidget(entry);
        }
        area->setWidget(column);
        ui::followPointerOnScroll(*area);
    }
    window.show();
    probescreen::waitExposed(window);
    probescreen::settle();

    QMenu styled;
    ui::PopupMenu kit(&window);
    QMenu *menu = nullptr;
    if (mode == u"menu"_s) {
        menu = &styled;
        for (const QString &label : { u"Open"_s, u"Rename"_s, u"Move to stage"_s, u"Delete"_s })
            styled.addAction(label);
    } else if (mode == u"popup"_s) {
        menu = &kit;
        kit.addItem(u"edit"_s, u"Edit project"_s, 1);
        kit.addItem(u"content_copy"_s, u"Duplicate"_s, 2);
        kit.addDestructiveItem(u"delete"_s, u"Delete"_s, 3);
    }
    if (menu) {
        menu->popup(QPoint(60, 60));
        probescreen::waitExposed(*menu);
        probescreen::settle();
        probescreen::say({ { u"menu"_s, probescreen::jsonRect(menu->geometry()) },
            { u"blends"_s, ui::windowSystemBlends() },
            { u"background"_s, probescreen::windowColour().name() } });
    } else {
        probescreen::say(
            { { u"entries"_s,
                  probescreen::jsonRect(QRect(area->mapToGlobal(QPoint()), area->size())) },
                { u"entryHeight"_s, kEntryHeight }, { u"entry"_s, kEntry.name() },
                { u"lit"_s, kLit.name() } });
    }

    // Each line read scrolls the column (as a turn of the wheel does) and says when it shows.
    probescreen::onEachInputLine([area] {
        if (!area)
            return;
        area->verticalScrollBar()->setValue(
            area->verticalScrollBar()->value() + kEntryHeight * 2 / 3);
        probescreen::settle();
        probescreen::say({ { u"scrolled"_s, area->verticalScrollBar()->value() } });
    });
    return QApplication::exec();
}
