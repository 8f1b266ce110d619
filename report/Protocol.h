// Protocol: the report writer of one structural model. It builds the HTML report page chapter by chapter,
// the navigation page and the frameset page into the page texts of the model's report record
// (`FrameModel::Report`), and writes the three report files beside the document. It is made over the model
// for each use and keeps nothing of its own: settings, texts and pages stay with the model.
// Split by concern: Protocol.cpp (driver, files, report language), Protocol_head.cpp (head, style sheet,
// tail, picture, frameset page), Protocol_navigation.cpp, Protocol_summary.cpp, Protocol_staticloads.cpp,
// Protocol_structuralmodel.cpp (nodes and elements), Protocol_sections.cpp (generic, timber and concrete
// sections), Protocol_steelsections.cpp, Protocol_materials.cpp, Protocol_results.cpp (result and design
// chapters).
#pragma once

#include <iosfwd>
#include <string>

#include "model/ReportSettings.h"

class FrameModel;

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
};
