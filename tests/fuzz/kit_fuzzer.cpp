// Any bytes handed to the kit reader give boxes or its format error.

#include "presentation/features/catalog_quote/box_list/kit_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool kit = isKitFile(bytes);
    try {
        for (const BoxListEntry &entry : parseKit(bytes)) {
            if (entry.qty <= 0 || entry.sku.isEmpty())
                __builtin_trap();
        }
    } catch (const KitFormatError &) {
        // The agreed answer to damaged bytes, and the only one for bytes of another kind.
        return 0;
    }
    if (!kit)
        __builtin_trap();
    return 0;
}
