#include "core/utils/csv/csv_file_reader.h"

#include <QStringDecoder>

#include <stdexcept>

QString readPlatformFileText(const PlatformFile &file)
{
    if (!file.bytes)
        throw std::runtime_error("Selected file has no data");
    // A byte-order mark stays in the text; the parser trims it off the first line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(*file.bytes);
}
