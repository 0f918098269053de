// Any text handed to the box-list reader gives boxes with a SKU and a quantity.

#include "presentation/features/catalog_quote/box_list/box_list_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const BoxListEntry &entry : parseBoxList(text)) {
        if (entry.qty <= 0 || entry.sku.isEmpty())
            __builtin_trap();
    }
    return 0;
}
