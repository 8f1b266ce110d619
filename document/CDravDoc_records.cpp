// The development record: its text form and its tests over the chain.
#include "document/CDravDoc_records.h"

#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "core/SettingsLine.h"
#include "drafting/RecordIO.h"

#include <istream>
#include <ostream>

// The record goes to and from one line of text whose fields have no names in the output, so Write
// and Read must keep the same field order. The chain comes last, preceded by its count. Tests over
// the chain need the owning document for its model, while a request is filled from the record's
// own fields alone.
void DevelopmentSettings::SetDefaults() {
    // The assignment below replaces every field, the owner included; without this copy the record
    // would lose its document, and Read would then return at once.
    CDravDoc* keptOwner = owner;
    *this = DevelopmentSettings();
    owner = keptOwner;
}

bool DevelopmentSettings::HasConcreteElement() const {
    return owner && ChainHasConcreteElement(owner->model, chain);
}

bool DevelopmentSettings::HasStressElement() const {
    return owner && ChainHasStressElement(owner->model, chain);
}

DevelopmentRequest DevelopmentSettings::GetRequest() const {
    DevelopmentRequest request;
    request.chain = chain;
    request.N = N;
    request.V = V;
    request.M = M;
    request.dx = dx;
    request.dz = dz;
    request.dyy = dyy;
    request.SigAs = SigAs;
    request.TauAsw = TauAsw;
    request.caseName = loadCase;
    request.vertDist = vertDist;
    request.horDist = horDist;
    return request;
}

void DevelopmentSettings::Write(std::wostream& out) const {
    out << FileWord(name, L"DEFAULT") << L"  ";
    for (bool flag : {N, V, M, dx, dz, dyy, SigAs, TauAsw})
        out << Flag(flag) << L' ';
    // The distances in the default stream format, whatever notation the document stream is in.
    const auto oldFlags = out.flags();
    // With no float notation set, 3.0 is written as 3 and 0.5 as 0.5; the saved flags come back
    // afterwards for whatever the document writes next.
    out.unsetf(std::ios::floatfield);
    out << FileWord(loadCase, L"LC01") << L"  " << vertDist << L' ' << horDist << L' ';
    out.flags(oldFlags);
    out << chain.size() << L"  ";
    for (const std::wstring& entry : chain)
        out << FileWord(entry, L"_") << L"  ";
    out << L"\r\n";
}

std::wstring DevelopmentSettings::Read(std::wistream& in) {
    if (!owner)
        return {};
    const double version = GetProgramPaths().GetFileVersion();
    // A fresh record supplies the fallback values, so they stay equal to those of SetDefaults.
    const DevelopmentSettings d;
    SettingsLine line(in, L"[DEVELOPMENT]");
    line.Word(L"Name", name, d.name);
    line.Flag(L"N", N, d.N);
    line.Flag(L"V", V, d.V);
    line.Flag(L"M", M, d.M);
    // For an older file these three flags are not touched and keep what the record held before the
    // call.
    if (version > 1.44) {
        line.Flag(L"dx", dx, d.dx);
        line.Flag(L"dz", dz, d.dz);
        line.Flag(L"dyy", dyy, d.dyy);
    }
    line.Flag(L"SigAs", SigAs, d.SigAs);
    line.Flag(L"TauAsw", TauAsw, d.TauAsw);
    line.Word(L"LoadCase", loadCase, d.loadCase);
    line.Real(L"vertDist", vertDist, d.vertDist, FileRealRule::Finite);
    line.Real(L"horDist", horDist, d.horDist, FileRealRule::Finite);
    // The names stand on the rest of the line: a count larger than the names never reads into the next
    // section.
    chain.clear();
    int count = 0;
    line.Number(L"NumOfElements", count, 0);
    std::wstring entry;
    // The loop ends at whichever runs out first: a count of 5 with three names left gives a chain
    // of three.
    for (int i = 0; i < count && line.Next(L"Names", entry); ++i)
        chain.push_back(entry);
    return line.Finish(version > 2.16);
}
