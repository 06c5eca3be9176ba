// Any bytes as a settings file: reading never crashes, and what the writer
// makes of a file that reads is itself a file that reads, and written again
// gives the same bytes.

#include "hive/reg_file_reader.h"
#include "hive/reg_file_writer.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tempovane;
    auto parsed = parseRegFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto* file = std::get_if<RegFile>(&parsed);
    if (!file)
        return 0;
    const QByteArray written = serialiseRegFile(*file);
    auto again = parseRegFile(written);
    const auto* back = std::get_if<RegFile>(&again);
    if (!back || serialiseRegFile(*back) != written)
        std::abort();
    return 0;
}
