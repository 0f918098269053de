// A keystroke in the client pick sheet of the browse screen over 5,000 clients: the search field
// changed by one letter, the clients filtered and the sheet painted, in a window of 1280 x 800.
#include "browse_bench_figures.h"

#include "data/models/clients/client.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_customer_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_sheet_frame.h"

#include "bench_timing.h"
#include "list_bench.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientCount = 5000;

const char *const kFirstNames[] = { "Maple", "Harbor", "Birch", "Cedar", "Oak", "Walnut",
    "Lakeside", "Summit", "Riverbend", "Pinecrest" };
const char *const kKinds[]
    = { "Kitchens", "Cabinet Co", "Remodeling", "Millwork", "Homes", "Renovations", "Interiors" };
const char *const kCities[] = { "Portland", "Salem", "Eugene", "Bend", "Lake Oswego", "Tigard" };

// Fills the clients from remainders of the index, so the list is the same at each start. The first
// 70 clients cover the 70 pairs of first name and kind, then the pairs repeat; the number at the
// end keeps names apart, as in "Maple Kitchens 1" and "Maple Kitchens 71".
QList<Client> shopClients()
{
    QList<Client> clients;
    clients.reserve(kClientCount);
    for (int i = 0; i < kClientCount; ++i) {
        Client client;
        client.id = u"c"_s + QString::number(i + 1);
        client.name = QString::fromLatin1(kFirstNames[i % 10]) + u' '
            + QString::fromLatin1(kKinds[(i / 10) % 7]) + u' ' + QString::number(i + 1);
        // Contact lines are missing in a pattern: i = 3 has a phone but no email, i = 1 an email
        // but no phone, and i = 9 neither, so rows with different numbers of lines occur.
        if (i % 3 != 0)
            client.email = u"orders"_s + QString::number(i + 1) + u"@shop.example"_s;
        if (i % 4 != 1)
            client.phone = u"503-555-"_s + QString::number(1000 + i % 9000);
        client.city = QString::fromLatin1(kCities[i % 6]);
        // One client in nine is already linked to a QuickBooks customer.
        if (i % 9 == 0)
            client.quickbooksCustomerId = QString::number(200 + i);
        clients.append(client);
    }
    return clients;
}

// One letter typed or taken back at each run.
const QString kTyped[kRuns] = { u"m"_s, u"ma"_s, u"map"_s, u"mapl"_s, u"maple"_s, u"maple "_s,
    u"maple k"_s, u"maple ki"_s, u"maple k"_s, u"maple "_s, u"maple"_s, u"mapl"_s, u"map"_s,
    u"ma"_s, u"m"_s, QString(), u"5"_s, u"50"_s, u"503"_s, u"503-"_s };

} // namespace

// The sheet is modal and pickClientToLink returns once it is closed, so the measuring has to
// happen from inside, in a timer set up beforehand. The results come out through `figures` and
// `listed`, which the timer's function captures by reference.
void reportClientSheetFigures()
{
    bench::ListWindow window;
    window.widget().show();
    const QList<Client> clients = shopClients();
    bench::Figures figures;
    qsizetype listed = 0;
    auto *opened = new QTimer;
    // With an interval of 0 this fires whenever the event loop is idle. Until a modal dialog
    // holding a LinkSheet is up it returns early and the timer tries again.
    QObject::connect(opened, &QTimer::timeout, opened, [&] {
        auto *sheet = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        LinkSheet *body = sheet ? sheet->findChild<LinkSheet *>() : nullptr;
        if (!body)
            return;
        // Stopped as soon as the sheet is found, so the measurement runs once.
        opened->stop();
        QLineEdit *field = body->searchField()->lineEdit();
        QImage frame(sheet->size(), QImage::Format_ARGB32_Premultiplied);
        // A first painting outside the measurement, so that layout and other first-time work does
        // not fall on the first keystroke.
        sheet->render(&frame);
        figures = bench::timed(kRuns, [&](int run) {
            // QLineEdit reports a change only if the text differs, and neighbouring entries of
            // kTyped do differ, so each run is a real keystroke. Rendering into the image paints
            // at once, without waiting for the event loop.
            field->setText(kTyped[run]);
            sheet->render(&frame);
            listed += body->shown().size();
        });
        // Closes the sheet, which lets pickClientToLink return and the figures be printed.
        sheet->reject();
    });
    opened->start(0);
    pickClientToLink(&window.widget(), u"Maple Street Kitchens"_s, clients);
    // The timer has no parent, so it is deleted by hand, after the sheet's event loop that drove
    // it has ended.
    delete opened;
    bench::report(
        "client pick sheet: a keystroke over 5,000 clients, filtered and painted", figures, 16);
    std::printf(
        "  %lld clients listed over the %d keystrokes\n", static_cast<long long>(listed), kRuns);
}
