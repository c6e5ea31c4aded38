// The recovery journal's reader: the fuzzer's bytes are a journal as a crash, a full disk or
// another program may have left it. Reading must neither crash nor read past the bytes; what
// it takes must be exactly what writing those records again gives, a torn or damaged tail
// left out; and the changes it holds must apply to a list without harm.
#include "platform/system/ListJournal.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const platform::TJournalContents contents = platform::DecodeJournal(bytes);
    if (!contents.Recognised) {
        Check(contents.Records.isEmpty());
        return 0;
    }
    Check(contents.SoundSize >= 20 && contents.SoundSize <= bytes.size());

    QByteArray written = platform::EncodeJournalHeader(contents.CreatedMs);
    for (const platform::TJournalRecord &record : contents.Records)
        written += platform::EncodeJournalRecord(record);
    Check(written == bytes.first(contents.SoundSize));
    Check(platform::DecodeJournal(written).Records == contents.Records);

    for (std::uint8_t list = 0; list < 2; ++list) {
        platform::TLineList lines{"000000000 A", "", "000000000 A", "255255255 B"};
        for (const platform::TListChange &change : platform::UnsavedChanges(contents.Records, list))
            platform::ApplyChange(lines, change);
        for (qsizetype i = 0; i < lines.Count(); ++i)
            Check(!lines.View(i).contains('\r') && !lines.View(i).contains('\n'));
    }
    return 0;
}
