// VexaBeam: its two-line record in the [BEAMS] section of the document file. The model reads the element's
// name and its node names; the element reads the rest. Older files hold fewer values and run both lines on.
#include <istream>
#include <ostream>

#include "element/VexaBeam.h"
#include "element/ElementModel.h"
#include "sections/Section.h"
#include "sections/ModelRecord.h"

using namespace ModelRecord;

namespace {
// More places than this are no element the program makes; a file asking for them is damaged, and honouring
// them would size every result table by the file's word.
constexpr int MaxPlaces = 1000;
} // namespace

void VexaBeam::WriteText(std::wostream& out) const {
    // The section as the model's section reports it, else the element's own reference.
    const Section* section = GetSection();
    const std::wstring series = section ? section->GetSeries() : SectionSeries;
    const std::wstring name = section ? section->GetName() : SectionName;
    out << FileWord(Name, EmptyBeamName) << L"  " << FileWord(StartNodeName, EmptyNodeName) << L"  "
        << FileWord(EndNodeName, EmptyNodeName) << L"  " << FileWord(series, EmptySectionName) << L' '
        << FileWord(name, EmptySectionName) << L"  " << FileWord(MaterialName, EmptyMaterialName) << L"  ";
    const std::streamsize precision = out.precision(2);
    out << M1 << L' ' << M2 << L' ' << Q1 << L' ' << Q2 << L' ' << N1 << L' ' << N2 << L' ';
    out.precision(precision);
    out << no_places << L"\r\n";
    out << L' ' << (CompressionOnly ? 1 : 0) << L' ' << (TensionOnly ? 1 : 0) << L' ' << (Truss ? 1 : 0)
        << L' ' << AxialFoundationModulus << L' ' << FoundationModulus << L' ' << beta << L' ' << betaz
        << L' ' << betaLT << L' ' << cThetak << L' ' << (StabilityReport ? 1 : 0);
    for (double offset : Offsets)
        out << L' ' << offset;
    out << L"\r\n";
}

void VexaBeam::ReadText(std::wistream& in) {
    if (!Model)
        return;
    const double version = FileVersion();
    std::wstring series, name;
    if (ReadWord(in, series) && ReadWord(in, name))
        SetSection(series, name);
    ReadWord(in, MaterialName);
    for (double* factor : {&M1, &M2, &Q1, &Q2, &N1, &N2})
        ReadReal(in, *factor);
    int places = no_places;
    if (ReadInt(in, places)) {
        if (places > MaxPlaces)
            in.setstate(std::ios::failbit);
        else
            no_places = places;
    }
    ReadFlag(in, CompressionOnly);
    ReadFlag(in, TensionOnly);
    if (version > 1.2)
        ReadFlag(in, Truss);
    if (version > 1.42) {
        ReadReal(in, AxialFoundationModulus);
        ReadReal(in, FoundationModulus);
    }
    beta = betaz = betaLT = 1.0;
    cThetak = 0.0;
    if (version > 1.75)
        ReadReal(in, beta);
    if (version > 2.12)
        ReadReal(in, betaz);
    if (version > 2.13)
        ReadReal(in, betaLT);
    if (version > 2.14)
        ReadReal(in, cThetak);
    if (version > 2.15)
        ReadFlag(in, StabilityReport);
    if (version > 1.01)
        for (double& offset : Offsets)
            ReadReal(in, offset);
}
