// Protocol: the report writer of one structural model. It builds the HTML report page chapter by chapter,
// the navigation page and the frameset page into the page texts of the model's report record
// (`FrameModel::Report`), and writes the three report files beside the document. It is made over the model
// for each use and keeps nothing of its own: settings, texts and pages stay with the model.
// Split by concern: Protocol.cpp (driver, files, report language), Protocol_head.cpp (head, style sheet,
// tail, picture, frameset page), Protocol_navigation.cpp, Protocol_summary.cpp, Protocol_staticloads.cpp,
// Protocol_structuralmodel.cpp (nodes and elements), Protocol_sections.cpp (generic, timber and concrete
// sections), Protocol_steelsections.cpp, Protocol_materials.cpp; the result and design chapters:
// Protocol_results.cpp (the three response chapters), Protocol_reactions.cpp (support reactions and elastic
// foundations), Protocol_displacements.cpp, Protocol_internal.cpp (internal forces of a row, at all and at
// specific places), Protocol_envelopes.cpp (internal-force, stress and reinforcement envelopes),
// Protocol_steel.cpp (steel utilisation tables and the design-parameter row), Protocol_stability.cpp
// (steel and timber stability checks), Protocol_matrix.cpp and Protocol_matrix_system.cpp (the matrix
// displacement method), Protocol_beammatrices.cpp, Protocol_quantities.cpp (bill of materials, plastic
// section table, concrete section design table).
#pragma once

#include <iosfwd>
#include <string>

#include "model/ReportSettings.h"

class FrameModel;
class SetAnchor;
class VexaBeam;
struct MatrixChapter;

// Sets the text language to the report language (`OutputLanguage`) while it lives, so that every report
// and GUI text looked up meanwhile comes in that language, and puts the saved language back. A report
// language that is no text language keeps the current one.
class ReportLanguageScope {
public:
    ReportLanguageScope();
    ~ReportLanguageScope();
    ReportLanguageScope(const ReportLanguageScope&) = delete;
    ReportLanguageScope& operator=(const ReportLanguageScope&) = delete;

private:
    int saved;
};

class Protocol {
public:
    explicit Protocol(FrameModel& model);

    // Builds the report page in the report language: head, the chapters the settings ask for (the result
    // chapters only with resultsValid) with a rule after each, tail.
    void BuildReport(bool resultsValid);
    // Writes the report page as last built, then builds and writes the frameset and the navigation page, to
    // the files named after the document. A file that cannot be written gets the file-access message with
    // its path and stops the sequence; true when all three were written.
    bool WriteReport();
    // Replace their page texts.
    void BuildNavigationPage();
    void BuildFramesetPage();

    // Chapter writers: each appends its whole piece to the report page text.
    void WriteHead();
    void WriteTail();
    void WriteImage();
    void WriteSummary();
    void WriteStructuralModel();
    void WriteStaticLoads();

    // The result and design chapters, called only with results except the last two.
    void WriteLoadCaseResponses();
    void WriteCombinationResponses();
    void WriteEnvelopeResponses();
    void WriteMatrixDisplacementMethod();
    void WriteBeamMatrices();
    void WriteBillOfMaterials();
    void WritePlasticSectionTable();
    void WriteConcreteSectionDesign();

    // Table writers of the response chapters; row is a result row (the load cases, the minimum and the
    // maximum envelope, the combinations). Each appends its tables to the report page text.
    void WriteReactions(int row);
    void WriteFoundations(int row);
    void WriteReactionEnvelope(bool minimum);
    void WriteInternalForces(int row);
    void WriteInternalForcesAtSpecificPoints(int row);
    void WriteInternalForceEnvelope(bool minimum);
    void WriteStressEnvelope();
    void WriteReinforcementEnvelope();
    void WriteBeamDisplacements(int row);
    void WriteBeamDisplacementsAtSpecificPoints(int row);
    void WriteNodeDisplacements(int row);

    // Pieces of the element tables, written into the caller's table stream. anchor is the link target of
    // the caller's table set, which the first table written takes; columns is the column count of the
    // table a row is written into, which its one cell spans.
    void WriteFoundationTable(std::wostream& out, int row, VexaBeam& beam);
    // The caption, the table start and the open title cell of an element's internal-force table, up to
    // the element's description; the caller closes the cell.
    void WriteInternalForcesCaption(std::wostream& out, int row, int span, const std::wstring& elementName,
                                    SetAnchor& anchor);
    // The result-row part of a title cell.
    void WriteMinMaxCaption(std::wostream& out, int row);
    void WriteSteelUtilisation(std::wostream& out, int row, VexaBeam& beam, SetAnchor& anchor);
    void WriteSteelUtilisationAtSpecificPoints(std::wostream& out, int row, VexaBeam& beam,
                                               SetAnchor& anchor);
    void WriteSteelUtilisationEnvelope(std::wostream& out, VexaBeam& beam, SetAnchor& anchor);
    void WriteDesignParameters(std::wostream& out, int row, VexaBeam& beam, int columns);
    void WriteSteelStabilityCheck(std::wostream& out, int row, VexaBeam& beam, int columns);
    void WriteTimberStabilityCheck(std::wostream& out, int row, VexaBeam& beam, int columns);

    std::wstring GetText(int n) const { return Settings.GetText(n); }

    FrameModel& Model;
    ReportSettings& Settings;

private:
    // The tables of the structural model chapter, written into its stream.
    void WriteNodeTable(std::wostream& out);
    void WriteElementTable(std::wostream& out);
    void WriteGenericSectionTable(std::wostream& out);
    void WriteTimberSectionTable(std::wostream& out);
    void WriteConcreteRectTable(std::wostream& out);
    void WriteConcreteTTable(std::wostream& out);
    void WriteSteelSectionTable(std::wostream& out);
    void WriteMaterialTable(std::wostream& out);

    // The row's part of a title: lead, the load-case word and the name for a load case; the two envelope
    // rows' own texts; lead, the combination word and the name for a combination. Names escaped.
    std::wstring RowLabel(int row, const std::wstring& lead, const std::wstring& minimum,
                          const std::wstring& maximum) const;
    // The title cell's text of an element's displacement tables.
    std::wstring BeamDisplacementTitle(int row, const VexaBeam& beam) const;
    // The model-column text of a concrete element's internal-force table.
    void WriteModelColumnText(std::wostream& out, int row, VexaBeam& beam, int columns);
    // The table of truss, compression-only and tension-only members of a row.
    void WriteSpecialMemberTable(std::wostream& out, int row, SetAnchor& anchor);
    // The partial-factor line of the envelope chapter.
    std::wstring PartialFactorLine() const;

    // The sections of the matrix displacement method chapter, written into the chapter's stream.
    void WriteMdmExplanation(MatrixChapter& chapter);
    void WriteMdmElements(MatrixChapter& chapter);
    void WriteMdmGlobalSystem(MatrixChapter& chapter);
    void WriteMdmSupportForces(MatrixChapter& chapter);
    void WriteMdmElementForces(MatrixChapter& chapter);
};
