// FrameModel: the design defaults file (partial factors, combination coefficients, material factors, the
// design switches and the reinforced-concrete values) and the reinforced-concrete design tables file. Both
// are read section by section, forward only; a section that is missing is passed over without hiding the
// sections after it, and a malformed value ends its section there, keeping the values before it.
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/ProgramPaths.h"
#include "core/DesignTables.h"
#include "core/FileAccessError.h"
#include "core/Globals.h"
#include "core/TextStream.h"
#include "model/FrameModel.h"
#include "sections/ModelRecord.h"

namespace {

// Reads values into their settings one after the other; after the first value that cannot be read no further
// setting of the section changes.
class SettingsLine {
public:
    explicit SettingsLine(std::wistream& in) : in(in) {}

    // Stored to single precision, as the file keeps it.
    SettingsLine& Real(double& target) {
        float value = 0.0f;
        if (ok && (in >> value))
            target = value;
        else
            ok = false;
        return *this;
    }
    SettingsLine& Flag(bool& target) {
        ok = ok && ModelRecord::ReadFlag(in, target);
        return *this;
    }
    SettingsLine& Double(double& target) {
        ok = ok && ModelRecord::ReadReal(in, target);
        return *this;
    }
    SettingsLine& Skip() {
        double ignored = 0.0;
        return Double(ignored);
    }

private:
    std::wistream& in;
    bool ok = true;
};

// FrameModel::SeekSection that, when the section is missing, leaves the stream where the search began, so
// that the sections after it can still be found. A malformed value before it left the stream failed: the
// search goes on from there.
bool SeekSectionOrStay(std::wistream& in, const std::wstring& name, int legendLines) {
    in.clear();
    const std::wistream::pos_type start = in.tellg();
    if (FrameModel::SeekSection(in, name, legendLines))
        return true;
    in.clear();
    in.seekg(start);
    return false;
}

// The file's text after its first word when that word is tag; an unreadable file is reported. The files are
// small catalogue files, read whole so that a failed search can return to where it began.
bool ReadTaggedFile(const std::wstring& path, const wchar_t* tag, std::wistringstream& text) {
    std::wifstream in;
    if (!OpenUtf16File(in, path)) {
        ReportFileAccessError(path);
        return false;
    }
    if (ModelRecord::ReadTag(in) != tag)
        return false;
    std::wostringstream content;
    content << in.rdbuf();
    text.str(content.str());
    text.imbue(std::locale::classic());
    return true;
}

void WriteReals(std::wostream& out, std::initializer_list<double> values) {
    bool first = true;
    for (double v : values) {
        if (!first)
            out << L' ';
        out << static_cast<double>(static_cast<float>(v));
        first = false;
    }
}

} // namespace

void FrameModel::ReadDesignDefaults() {
    DesignFactorSettings& factors = Globals.Factors;
    std::wistringstream in;
    if (!ReadTaggedFile(GetProgramPaths().GetDesignFile(), L"Design", in))
        return;
    if (SeekSectionOrStay(in, L"[LOAD]", 2))
        SettingsLine(in)
            .Real(factors.gammaG_sup)
            .Real(factors.gammaG_inf)
            .Real(factors.G_sup)
            .Real(factors.G_inf)
            .Real(factors.Q)
            .Real(factors.A)
            .Real(factors.W)
            .Real(factors.S)
            .Real(factors.T)
            .Real(factors.Settl)
            .Real(factors.O)
            .Real(factors.psi0)
            .Real(factors.psi0_Q)
            .Real(factors.psi0_W)
            .Real(factors.psi0_S)
            .Real(factors.psi0_T)
            .Real(factors.psi0_Settl)
            .Real(factors.psi0_O)
            .Real(factors.psi1)
            .Real(factors.psi2);
    if (SeekSectionOrStay(in, L"[MATERIAL]", 1))
        SettingsLine(in)
            .Real(factors.gammaMs)
            .Real(factors.gammaMt)
            .Real(factors.kmod_G)
            .Real(factors.kmod_Q)
            .Real(factors.kmod_S);
    if (SeekSectionOrStay(in, L"[DESIGN]", 1))
        SettingsLine(in)
            .Flag(Globals.EE)
            .Flag(Globals.Eurocode)
            .Flag(factors.LCEnvelopes)
            .Flag(factors.StaticEquilibrium);
    if (SeekSectionOrStay(in, L"[RCDESIGN]", 1))
        SettingsLine(in)
            .Real(Globals.RC.fyk)
            .Real(Globals.RC.fywk)
            .Real(Globals.RC.gammaSteel)
            .Real(Globals.RC.gammaConcrete)
            .Real(Globals.RC.Alpha)
            .Flag(Globals.RC.RCFixity)
            .Flag(Globals.RC.MinAs);
}

void FrameModel::WriteDesignDefaults() {
    const DesignFactorSettings& factors = Globals.Factors;
    const std::wstring path = GetProgramPaths().GetDesignFile();
    std::wofstream out;
    if (!OpenUtf16File(out, path)) {
        ReportFileAccessError(path);
        return;
    }
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(3);
    text << L"Design default values\r\n\r\n[LOAD]\r\n"
         << L"gammaG_sup, gammaG_inf, G_sup, G_inf, Q, A, W, S, T, Settl, O,\r\n"
         << L"psi0, psi0_Q, psi0_W, psi0_S, psi0_T, psi0_Settl,psi0_O, psi1, psi2\r\n";
    WriteReals(text, {factors.gammaG_sup, factors.gammaG_inf, factors.G_sup,  factors.G_inf,  factors.Q,
                      factors.A,          factors.W,          factors.S,      factors.T,      factors.Settl,
                      factors.O,          factors.psi0,       factors.psi0_Q, factors.psi0_W, factors.psi0_S,
                      factors.psi0_T,     factors.psi0_Settl, factors.psi0_O, factors.psi1,   factors.psi2});
    text << L"\r\n\r\n[MATERIAL]\r\ngammaMs, gammaMt, kmod_G, kmod_Q, kmod_S\r\n";
    WriteReals(text, {factors.gammaMs, factors.gammaMt, factors.kmod_G, factors.kmod_Q, factors.kmod_S});
    text << L"\r\n\r\n[DESIGN]\r\nE-E, Eurocode, LCEnvelopes, StaticEquilibrium\r\n"
         << int(Globals.EE) << L' ' << int(Globals.Eurocode) << L' ' << int(factors.LCEnvelopes) << L' '
         << int(factors.StaticEquilibrium)
         << L"\r\n\r\n[RCDESIGN]\r\nfyk fywk gammaSteel, gammaConcrete, Alpha, PartialFixityReinf, "
            L"MinimumReinf\r\n";
    WriteReals(text, {Globals.RC.fyk, Globals.RC.fywk, Globals.RC.gammaSteel, Globals.RC.gammaConcrete,
                      Globals.RC.Alpha});
    text << L' ' << int(Globals.RC.RCFixity) << L' ' << int(Globals.RC.MinAs) << L"\r\n\r\n";
    out << text.str();
    out.close();
    if (out.fail())
        ReportFileAccessError(path);
}

void FrameModel::ReadDesignTables() {
    std::wistringstream in;
    if (!ReadTaggedFile(GetProgramPaths().GetRCDesignFile(), L"Eurocode2", in))
        return;
    struct Table {
        const wchar_t* header;
        Matrix& table;
    };
    const Table tables[] = {{L"[BT1a]", DesignTables.TableBT1a},
                            {L"[BT1a_Rho]", DesignTables.TableBT1aRho},
                            {L"[BT1b]", DesignTables.TableBT1b},
                            {L"[BT1b_Rho]", DesignTables.TableBT1bRho},
                            {L"[MATERIAL]", DesignTables.ConcreteClasses}};
    // A table this file does not give stays empty rather than keeping another file's contents.
    for (const Table& t : tables)
        t.table.Resize(0, 0);
    for (const Table& t : tables) {
        if (SeekSectionOrStay(in, t.header, 1))
            t.table.Read(in);
    }
    if (SeekSectionOrStay(in, L"[DESIGN]", 1))
        SettingsLine(in)
            .Double(Globals.RC.gammaSteel)
            .Double(Globals.RC.fyk)
            .Double(Globals.RC.fywk)
            .Double(Globals.RC.gammaConcrete)
            .Double(Globals.RC.Alpha)
            .Skip()
            .Skip()
            .Double(Globals.RC.Es);
    ResultsValid = false;
}
