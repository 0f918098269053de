#pragma once

#include "presentation/features/catalog_quote/box_list/box_list_parser.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

/// A file that is no kit drawing, or one whose header or packed payload does not read.
class KitFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether the bytes are a kit drawing of the design program: more than 100 bytes and the
/// signature, version and header-length bytes it writes.
[[nodiscard]] bool isKitFile(const QByteArray &bytes);

/// The boxes of a kit drawing (SKU and hand), counted and joined like a box list. Throws
/// KitFormatError for bytes that are no kit file or whose payload cannot be unpacked.
[[nodiscard]] QList<BoxListEntry> parseKit(const QByteArray &bytes);

/// The boxes as the box-list text the dialog reads back: "Qty,SKU,Hinge", then a line a box.
[[nodiscard]] QString kitListText(const QList<BoxListEntry> &entries);
