// Prints the time from creating a 10,000-row client table to its first painted frame, and the
// time of each frame (rows built and painted) while it scrolls to the bottom in steps of 120 px.

#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"

#include "l10n/localization_scope.h"

#include "bench_timing.h"
#include "scroll_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds the table, renders the window into an image and prints the time of both along with the
// number of rows built, then passes the same window, image and scroll bar to bench::scrollFrames.
// Cells come from a builder that makes new widgets for the row asked for, so the cost of a frame
// depends on how many rows the table asks for. Selection is a fixed rule on the row number, with
// no state behind it.
constexpr int kRows = 10000;
constexpr int kStep = 120;

QLabel *benchText(const QString &text)
{
    auto *label = new QLabel(text);
    // Plain text spares each label Qt's check for rich text and shows the string literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

VirtualTableOptions clientTable()
{
    VirtualTableOptions options;
    options.columns = { { new SelectAllCheckbox(0, kRows, [](bool) {}), 48, 1 },
        { benchText(u"Name"_s), std::nullopt, 3 }, { benchText(u"E-mail"_s), std::nullopt, 2 },
        { benchText(u"Projects"_s), 72, 1 }, { benchText(u"Status"_s), 100, 1 },
        { benchText({}), 48, 1 } };
    options.rowCount = kRows;
    // Returns one widget per entry of columns, in the same order, so a column added above needs a
    // cell here. Row 14 gets a ticked checkbox (14 % 7 is 0) and 1 project (14 % 13).
    options.cellsBuilder = [](int row) {
        return QList<QWidget *> { selectableTableCheckboxCell([](bool) {}, row % 7 == 0),
            new ClientNameCell(u"Client number %1"_s.arg(row), {}, u"—"_s),
            benchText(u"client%1@example.com"_s.arg(row)), benchText(QString::number(row % 13)),
            new StatusBadge({ .label = u"Active"_s,
                .variant = BadgeVariant::success,
                .size = BadgeSize::small,
                .uppercase = true }),
            benchText(u"⋮"_s) };
    };
    options.onRowTap = [](int) {};
    // Has to stay the same rule as the checkbox cell's, or a row and its tick would disagree.
    options.isRowSelected = [](int row) { return row % 7 == 0; };
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    window.resize(1280, 800);

    QElapsedTimer clock;
    clock.start();
    // clientTable() runs after the clock starts, so making the header widgets and options counts
    // towards the first paint.
    auto *table = new VirtualTable(clientTable(), &window);
    // The window has no layout, so the table is given its size by hand.
    table->resize(window.size());
    window.show();
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    // Paints into the image at once, without waiting for the event loop, so the clock can be read
    // straight after it.
    window.render(&frame);
    std::printf("first paint of %d rows: %.1f ms (%lld rows built)\n", kRows,
        double(clock.nsecsElapsed()) / 1e6, static_cast<long long>(table->builtRows().size()));

    // The first paint is over by now, so its cost does not fall into the first scrolled frame.
    const std::vector<double> frames
        = bench::scrollFrames(*table->body()->verticalScrollBar(), window, frame, kStep);
    bench::reportScrollFrames(frames, kStep);
    return 0;
}
