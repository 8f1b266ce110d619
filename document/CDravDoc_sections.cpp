// DocumentSections: the section search, counts and records of the document file, with the first damage kept.
#include "document/CDravDoc_sections.h"

#include "core/TextStream.h"

#include <limits>
#include <utility>

// Walks the document's sections in file order over one stream and gathers what is wrong with them
// in a single text. Find moves to a section, then ReadRecords or Check judges what was read there.
// Fail records damage and sets stopped, after which each further Find returns false at once, while
// Tell records damage and lets reading go on. Sections must be asked for in the order of the file,
// because the search only moves forward.
DocumentSections::DocumentSections(std::wistream& in, const DocumentVersionSection& version)
    : in(in), complete(version.version >= CompleteVersion) {
    if (version.damage.empty())
        return;
    if (version.readOn)
        Tell(version.damage);
    else
        Fail(version.damage);
}

bool DocumentSections::Find(const std::wstring& name, int legendLines) {
    if (stopped)
        return false;
    // At the end of the text eofbit would make tellg fail and return -1. Failbit and badbit are
    // kept, so an earlier read error still shows.
    in.clear(in.rdstate() & ~std::ios::eofbit);
    searchStart = in.tellg();
    section = name;
    // Emptied on each search, so lines left over are charged only to the section whose records
    // were read just before this one.
    const std::wstring recordsBefore = std::exchange(counted, std::wstring());
    PassedLines passed;
    const SectionSeek stop = SeekSectionHeader(in, name, HeaderMatch::WholeLine, &passed);
    if (complete) {
        // A header of another name before the section opens a section the reader does not know; one where the
        // section belongs means that it is missing.
        if (std::wstring damage = PassedHeaderDamage(stop, passed, name); !damage.empty()) {
            if (stop != SectionSeek::Found) {
                Fail(damage);
                return false;
            }
            Tell(damage);
        } else if (stop == SectionSeek::Found && passed.content && !recordsBefore.empty()) {
            Tell(SurplusRecordsDamage(recordsBefore));
        }
    }
    switch (stop) {
    case SectionSeek::Found:
        for (int i = 0; i < legendLines && in; ++i)
            in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
        return true;
    case SectionSeek::End:
        if (complete)
            Fail(L"section " + name + L" is missing");
        // In an older file only stopped is set, so HasFailed stays false and no damage is
        // recorded.
        stopped = true;
        return false;
    case SectionSeek::EndOfText:
        Fail(L"the text ends before section " + name);
        return false;
    }
    return false;
}

bool DocumentSections::ReadRecords(const std::function<void()>& readRecord) {
    // A count that ReadFileInt does not deliver stays at -1, so the test below covers both an
    // unread and a negative count. Zero is valid and reads no record.
    long long count = -1;
    if (complete)
        ReadCountLine(in, count);
    else if (int listed = 0; ReadFileInt(in, listed))
        count = listed;
    if (count < 0) {
        Fail(L"no valid count in section " + section);
        return false;
    }
    for (long long i = 0; i < count; ++i) {
        // A record that takes nothing from the text would let a huge count run on for ever.
        const std::streampos before = in.tellg();
        readRecord();
        const std::wstring record = RecordOfSection(i, count, section);
        const std::wstring passedOver = TakePassedOverDamage(in, record);
        // Positions are compared only on a good stream: a last record that ends exactly at the end
        // of the text sets eofbit and is still accepted.
        if (in.fail() || (in.good() && in.tellg() == before)) {
            Fail(record + L" cannot be read");
            return false;
        }
        if (!passedOver.empty())
            Tell(passedOver);
    }
    counted = section;
    return true;
}

bool DocumentSections::Check(const std::wstring& what) {
    if (!in.fail())
        return true;
    Fail(what + L" of section " + section + L" cannot be read");
    return false;
}

void DocumentSections::Fail(const std::wstring& reason) {
    // Only the first stopping damage is kept.
    if (failed)
        return;
    Add(reason);
    failed = stopped = true;
}

void DocumentSections::Tell(const std::wstring& reason) {
    if (!stopped)
        Add(reason);
}

void DocumentSections::Add(const std::wstring& reason) {
    failure += (failure.empty() ? L"" : L"; ") + reason;
}

std::streampos DocumentSections::ResumePosition() {
    if (stopped)
        return searchStart;
    // tellg returns -1 on a failed stream, so the state is cleared first.
    in.clear();
    return in.tellg();
}
