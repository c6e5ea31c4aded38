// The recovery journal's reader: the fuzzer's bytes are a journal as a crash, a full disk or
// another program may have left it. Reading must neither crash nor read past the bytes; what
// it takes must be exactly what writing those records again gives, a torn or damaged tail
// left out; reading the same bytes from a stale journal's file, record by record, must find
// the same changes for each list; a "replacing" note may only shorten what a list lacks, to
// what came after it; and the changes it holds must apply to a list without harm.
#include "platform/system/ListJournal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The journal as a start-up finds it in its folder.
void CheckStreamedReading(const QByteArray &bytes, const platform::TJournalContents &decoded)
{
    static const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("tintora-1.journal"));
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    const auto stale = platform::TListJournal::TakeStale(folder.path());
    Check(stale.size() == (decoded.Recognised ? 1u : 0u));
    if (stale.empty())
        return;
    const platform::TJournalContents &streamed = stale.front()->Contents();
    Check(streamed.SoundSize == decoded.SoundSize && streamed.CreatedMs == decoded.CreatedMs);
    for (std::uint8_t list = 0; list < 2; ++list)
        Check(platform::UnsavedChanges(streamed.Records, list, {}) == platform::UnsavedChanges(decoded.Records, list, {}));
    stale.front()->Remove();
}

// Whatever bytes the file holds, it lacks at most what came after the last "saved" note.
void CheckReplacingNotes(const platform::TJournalContents &contents)
{
    for (std::uint8_t list = 0; list < 2; ++list) {
        const QList<platform::TListChange> all = platform::UnsavedChanges(contents.Records, list, {});
        for (const platform::TJournalRecord &record : contents.Records) {
            if (record.Replacing.IsEmpty())
                continue;
            const QList<platform::TListChange> after = platform::UnsavedChanges(contents.Records, list, record.Replacing);
            Check(after.size() <= all.size() && after == all.sliced(all.size() - after.size()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const platform::TJournalContents contents = platform::DecodeJournal(bytes);
    CheckStreamedReading(bytes, contents);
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
    CheckReplacingNotes(contents);

    for (std::uint8_t list = 0; list < 2; ++list) {
        platform::TLineList lines{"000000000 A", "", "000000000 A", "255255255 B"};
        for (const platform::TListChange &change : platform::UnsavedChanges(contents.Records, list, {}))
            platform::ApplyChange(lines, change);
        for (qsizetype i = 0; i < lines.Count(); ++i)
            Check(!lines.View(i).contains('\r') && !lines.View(i).contains('\n'));
    }
    return 0;
}
