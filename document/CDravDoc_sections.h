// DocumentSections: the section reader of the document file, shared by reading and inserting. It finds the
// sections in the file's order by their header lines, reads each count and then exactly that many records,
// and keeps the damage: what could not be read, and where the text was last known to be in order. In a file
// of version 1.3 or later, which holds every section of the writer in the writer's order, a section that is
// missing, a header line where a section belongs and a count that does not stand alone on its line are damage
// as well, and so are a section the reader does not know and records left after a section's count, which are
// passed over.
#pragma once

#include "drafting/Attribute.h"
#include "drafting/DimensionStyle.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"

#include <functional>
#include <istream>
#include <string>

// What the [VERSION] section of a document gives: the version by whose rules the file is read, and what is
// wrong with the section. A value that names no version the program knows is read as the program's own
// version and the reading goes on; a section that cannot be found stops it.
struct DocumentVersionSection {
    double version = 1.0;
    std::wstring damage;
    bool readOn = true;
};

class DocumentSections {
public:
    // complete: the file is of version 1.3 or later.
    DocumentSections(std::wistream& in, bool complete) : in(in), complete(complete) {}
    // Reads by the version of the file, which is complete from 1.3 on, its damage told first.
    DocumentSections(std::wistream& in, const DocumentVersionSection& version);

    // The first version of the file that holds every section.
    static constexpr double CompleteVersion = 1.3;

    // The document's sections before its tables, in the order of the file.
    static constexpr const wchar_t* LeadingSections[] = {L"[VERSION]", L"[SETTINGS]", L"[DRAVDOCSETTINGS]",
                                                         L"[DRAVVIEWSETTINGS]", L"[DEVELOPMENT]"};

    // Finds the section from the stream's position on and skips its legend lines. False when reading has
    // stopped or the section is missing; a text that ends before the section is damaged, and so is, in a
    // complete file, a missing section or a header line in its place, while in an older file a section
    // missing before "[END]" is not (its values keep their defaults). Either way no later section is found,
    // since the search never goes back. In a complete file a section of another name that stands before the
    // one sought, and lines that are not blank after the records of the section read last, are damage that
    // is passed over: the section is found.
    bool Find(const std::wstring& name, int legendLines = 1);

    // Reads the section's count, then calls readRecord that many times. A count that cannot be read and a
    // record after which the stream has failed are damage; reading stops there. False when it stopped.
    bool ReadRecords(const std::function<void()>& readRecord);

    // Damage when the stream has failed while reading the values of the current section.
    bool Check(const std::wstring& what);

    // Damage at which the reading stops.
    void Fail(const std::wstring& reason);
    // Damage that is passed over: the reading goes on.
    void Tell(const std::wstring& reason);
    bool IsDamaged() const { return !failure.empty(); }
    // Whether reading goes on: no damage that stops it and no section missing.
    bool IsReading() const { return !stopped; }
    // Whether damage stopped the reading, so that the rest of the text is not read.
    bool HasFailed() const { return failed; }
    // Every damage, in the order it was found.
    const std::wstring& Failure() const { return failure; }

    // Where the text was last in order: the start of the search for the section that was missing or
    // damaged, else the stream's position. The model's sections are sought from here.
    std::streampos ResumePosition();

    bool IsComplete() const { return complete; }

    std::wistream& in;

private:
    void Add(const std::wstring& reason);

    const bool complete;
    std::wstring section;
    std::wstring counted; // the section whose records were read last, until the next section is sought
    std::streampos searchStart = 0;
    bool stopped = false;
    bool failed = false;
    std::wstring failure;
};

// What a reader of the four table sections does with them: begin runs when a section is found, take with
// each record read. The document replaces its tables; the insertion merges the records into them.
template <class Record> struct TableSection {
    std::function<void()> begin;
    std::function<void(const Record&)> take;
};

struct TableReaders {
    TableSection<Attribute> attributes;
    TableSection<Layer> layers;
    TableSection<TextStyle> textStyles;
    TableSection<DimensionStyle> dimensionStyles;
};
