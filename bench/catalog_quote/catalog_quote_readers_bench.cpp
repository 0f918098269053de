// How fast the catalog quote reads what a user brings: a 5 MB kit drawing of 10,000 boxes, and
// a pasted list of 2,000 lines matched against a line of 10,000 items.

#include "features/layout/domain/line_switch.h"
#include "presentation/features/catalog_quote/box_list/kit_parser.h"

#include "bench_timing.h"

#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 10000;
constexpr int kRuns = 20;

// Writes the lowest `bytes` bytes of the value, lowest first: 2400, which is 0x0960, in 4 bytes
// becomes 60 09 00 00.
void appendLittleEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The length goes before the text in two bytes, so a text must stay within 65,535 bytes; the
// longest here has 40.
void appendText(QByteArray &out, const QByteArray &text)
{
    appendLittleEndian(out, quint32(text.size()), 2);
    out.append(text);
}

// A stored drawing: each box with long texts and the padding a drawing keeps between records.
QByteArray kitOfBoxes(int count)
{
    QByteArray file;
    file.append(char(0xE8)).append(char(3)).append(char(0)).append(QByteArray(3, '\0'));
    file.append(char(64)).append(QByteArray(64, 'h')).append(char(0));
    // Brings a box to 500 bytes, or 499 when its number has one digit, so 10,000 boxes make about
    // 5 MB.
    const QByteArray padding(380, '\x01');
    for (int i = 0; i < count; ++i) {
        // The length is given because the bytes hold zeros, at the first of which a plain append
        // would stop.
        file.append("\x03\x00\x00\x00", 4);
        appendText(file, QByteArray(40, 'N'));
        appendText(file, "B" + QByteArray::number(9 + i % 40));
        appendText(file, QByteArray(40, 'D'));
        file.append(i % 2 ? 'L' : 'R').append(QByteArray(10, '\0'));
        for (const quint32 size : { 2400u, 2400u, 0u, 2400u })
            appendLittleEndian(file, size, 4);
        file.append(padding);
    }
    return file;
}

// Kinds and SKU letters go round together by i % 3, giving B0, W1, T2, B3 and so on, so each SKU
// is unique.
QList<layout::CatalogItem> lineItems(int count)
{
    QList<layout::CatalogItem> items;
    for (int i = 0; i < count; ++i) {
        const QString kind = i % 3 == 0 ? u"base"_s : i % 3 == 1 ? u"wall"_s : u"tall"_s;
        items.append({ .id = QString::number(i),
            .lineId = u"line"_s,
            .sku = (i % 3 == 0          ? u"B"_s
                           : i % 3 == 1 ? u"W"_s
                                        : u"T"_s)
                + QString::number(i),
            .kind = kind,
            .widthIn = double(9 + i % 40) });
    }
    return items;
}

// A header row, then codes numbered in fives up to 9995, within the line's 10,000 items. Only some
// name an item exactly: W10 does, but B5 does not, as item 5 is T5. Every fourth row leaves its
// hinge empty.
QString pastedList(int lines)
{
    QStringList text { u"Qty\tCode\tHinge"_s };
    for (int i = 0; i < lines; ++i)
        text.append(QString::number(1 + i % 3) + u'\t' + (i % 2 ? u"B"_s : u"W"_s)
            + QString::number(i * 5) + u'\t' + (i % 4 ? u"L"_s : QString()));
    return text.join(u'\n');
}

} // namespace

int main()
{
    const QByteArray kit = kitOfBoxes(kRecords);
    std::printf("kit drawing: %.1f MB, %d boxes\n", double(kit.size()) / 1e6, kRecords);
    qint64 boxes = 0;
    bench::report("read a 5 MB kit",
        bench::timed(kRuns,
            [&](int) {
                // Starts again in each run, so the total printed is one reading's quantities, not
                // the sum of 20.
                boxes = 0;
                for (const BoxListEntry &entry : parseKit(kit))
                    boxes += entry.qty;
            }),
        100);
    std::printf("  %lld boxes read\n", static_cast<long long>(boxes));

    // Built once outside the timing, so the next figure covers only parsing and matching.
    const layout::LineSkuMatcher matcher(lineItems(kRecords));
    const QString pasted = pastedList(2000);
    qsizetype found = 0;
    bench::report("parse and match 2,000 lines",
        bench::timed(kRuns,
            [&](int) { found = matchBoxList(parseBoxList(pasted), matcher).matched.size(); }),
        50);
    std::printf("  %lld entries found on the line\n", static_cast<long long>(found));
    // Each run makes the 10,000 items as well as the matcher, and the figure covers both.
    bench::report("index a line of 10,000 items",
        bench::timed(kRuns, [&](int) { (void)layout::LineSkuMatcher(lineItems(kRecords)); }), 50);
    return 0;
}
