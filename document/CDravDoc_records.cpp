// The development record: its text form and its tests over the chain.
#include "document/CDravDoc_records.h"

#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "drafting/RecordIO.h"

#include <istream>
#include <ostream>
#include <sstream>

void DevelopmentSettings::SetDefaults() {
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
    out.unsetf(std::ios::floatfield);
    out << FileWord(loadCase, L"LC01") << L"  " << vertDist << L' ' << horDist << L' ';
    out.flags(oldFlags);
    out << chain.size() << L"  ";
    for (const std::wstring& entry : chain)
        out << FileWord(entry, L"_") << L"  ";
    out << L"\r\n";
}

void DevelopmentSettings::Read(std::wistream& in) {
    if (!owner)
        return;
    in >> name;
    ReadFlag(in, N);
    ReadFlag(in, V);
    ReadFlag(in, M);
    if (GetProgramPaths().GetFileVersion() > 1.44) {
        ReadFlag(in, dx);
        ReadFlag(in, dz);
        ReadFlag(in, dyy);
    }
    ReadFlag(in, SigAs);
    ReadFlag(in, TauAsw);
    in >> loadCase >> vertDist >> horDist;
    chain.clear();
    unsigned long count = 0;
    if (!(in >> count))
        return;
    // The names stand on the rest of the line: a count larger than the names never reads into the next
    // section.
    std::wstring rest;
    std::getline(in, rest, L'\n');
    std::wistringstream names(rest);
    std::wstring entry;
    for (unsigned long i = 0; i < count && names >> entry; ++i)
        chain.push_back(entry);
    if (chain.size() < count)
        in.setstate(std::ios::failbit);
}
