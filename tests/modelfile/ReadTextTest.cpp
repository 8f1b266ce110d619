// Reading the model's sections: the round trip through a file, hand-written files of older versions and the
// section search.
#include <cmath>
#include <sstream>

#include "core/TextStream.h"
#include "sections/ConcreteSection.h"
#include "sections/SteelSectionI.h"
#include "tests/modelfile/ModelFileTestSupport.h"
#include "tests/modelfile/ModelSectionsText.h"
#include "tests/modelfile/SampleModel.h"

namespace {

// Checks that a model's text is read back into the right objects, with the value layout chosen by
// the file's version. Most tests build a document as a string, through ModelText or Write, have it
// written to a file and hand the result to FrameModel::ReadText. A few feed one record straight to
// the ReadText of a Material or VexaBeam, and the element tests first set the version in
// GetProgramPaths, because the record itself does not carry it. The version, Globals and the
// message list live outside the model, so tests that rely on a starting value of Globals set it
// before reading.
class ReadText : public ModelFileTest {};

// The model's sections of a hand-written file of the version (times 100; negative for 1.0): the project
// texts, the report settings line of the defaults as the version holds it, with as many legend lines as the
// version has, the [GLOBALS] values and further text.
std::wstring ModelText(int version, const std::wstring& globals, const std::wstring& rest) {
    // The legend counts must match the version, since legend lines are skipped by number and not
    // recognised by their text. Version 110 still has one line here and 111 has three. The value
    // -1 falls below each limit, so it gives the layout of 1.0: one legend line in both sections
    // and none of the report values that came later.
    const std::wstring protocolLegend = version > 110 ? L"l1\r\nl2\r\nl3\r\n" : L"l1\r\n";
    const std::wstring globalsLegend = version > 171 ? L"g1\r\ng2\r\n" : L"g1\r\n";
    // The description holds "[NODES]" in the middle of a line on purpose. A search that took the
    // header anywhere in a line would stop here, in the project texts, and read the rest of this
    // section as node records.
    return L"\r\n\r\n\r\n[PROJECT]\r\nElement Description\r\nHall\r\nDescribed [NODES] here\r\n\r\n"
           L"[PROTOCOL]\r\n" +
           protocolLegend + ReportSettingsLineOf(version) + L"\r\n[GLOBALS]\r\n" + globalsLegend + globals +
           L"\r\n\r\n" + rest;
}

// Hands back a copy of the text that WriteText leaves in WriteBuffer, so the result stays as it is
// when the model is changed or written again later.
std::wstring Write(FrameModel& model) {
    model.WriteText();
    return model.WriteBuffer;
}

} // namespace

// Written, read into a newly set-up model and written again, the model gives the same text: every value of
// every record survives, and the reader's model holds the objects themselves.
TEST_F(ReadText, RoundTripGivesTheSameModel) {
    FrameModel original;
    BuildSampleModel(original);
    const std::wstring text = Write(original);
    FrameModel copy;
    // The text of the model's sections alone is not a whole document, so DocumentAround completes
    // it before it goes to a file. Reading goes through a real file here, as the tests of single
    // records further down do not.
    EXPECT_TRUE(copy.ReadText(WriteDocument(DocumentAround(text))));
    EXPECT_TRUE(Messages().empty());
    // Comparing the two texts covers all that is written without naming the fields. It cannot see
    // a value that is missing from both texts or a pointer that is wrong, which is why single
    // members are checked below as well.
    EXPECT_EQ(Write(copy), text);
    EXPECT_FALSE(copy.ResultsValid);
    EXPECT_EQ(copy.Element, L"Hall 2");
    EXPECT_EQ(copy.Description, L"Portal frame, axis B");
    ASSERT_EQ(copy.GetNodeCount(), 4);
    EXPECT_EQ(copy.GetNode(2)->CurrentX, 6.25);
    EXPECT_EQ(copy.GetNode(3)->GetSupport()->Angle, 0.125);
    // The back pointer must lead to the model that was read. A support still tied to another model
    // would take its data from there.
    EXPECT_EQ(copy.GetNode(3)->GetSupport()->Model, &copy);
    EXPECT_EQ(copy.GetMaterial(1)->betaM, 0.1);
    EXPECT_EQ(copy.GetMaterial(1)->G005, 600000.0);
    ASSERT_EQ(copy.GetSectionCount(), 5);
    // static_cast makes no check at run time, so this line relies on section 1 having come back as
    // a SteelSectionI. The count asserted just before only makes sure that the index exists.
    EXPECT_TRUE(static_cast<SteelSectionI*>(copy.GetSection(1))->HalfSection);
    EXPECT_TRUE(copy.GetSection(2)->Rotated);
    const auto* concrete = static_cast<ConcreteSection*>(copy.GetSection(3));
    EXPECT_TRUE(concrete->Column);
    EXPECT_TRUE(concrete->ModelColumn);
    EXPECT_FALSE(concrete->Sway);
    ASSERT_EQ(copy.GetBeamCount(), 3);
    EXPECT_TRUE(copy.GetBeam(2)->TensionOnly);
    EXPECT_TRUE(copy.GetBeam(2)->Truss);
    EXPECT_EQ(copy.GetBeam(0)->cThetak, 12.5);
    EXPECT_EQ(copy.GetBeam(0)->Model, &copy);
    // The stiffness of row 0 has fixed the directions: the column runs up along z.
    EXPECT_NEAR(copy.GetBeam(0)->AxisSin, 1.0, 1e-12);
    EXPECT_EQ(copy.GetLoadCaseCount(), 2);
    EXPECT_EQ(copy.GetLoadCase(1)->LoadType, LoadCase::Snow);
    // The factor is looked up by the load case's name, so this also shows that the name in the
    // combination came back as the case has it.
    EXPECT_EQ(copy.GetLoadCombination(0)->GetFactor(L"LC02"), 1.5);
    EXPECT_EQ(copy.GetLoadCombination(0)->Comments, L"ULS");
    EXPECT_EQ(copy.GetNode(0)->Displacements.size(), 5u);
    EXPECT_EQ(original.NumIt, copy.NumIt);
}

// Loads are named afresh on their element, in file order.
TEST_F(ReadText, LoadsGetFreshNamesInFileOrder) {
    FrameModel original;
    BuildSampleModel(original);
    // The names are given against the order of the list: the first load is DL07 and the third
    // DL01. A reader that kept the names would return DL07 first, and one that sorted by name
    // would put the third load in front.
    original.GetBeam(1)->DistributedLoads.GetAt(0)->Name = L"DL07";
    original.GetBeam(1)->DistributedLoads.GetAt(2)->Name = L"DL01";
    FrameModel copy;
    copy.ReadText(WriteDocument(DocumentAround(Write(original))));
    const VexaBeam* girder = copy.GetBeam(1);
    ASSERT_EQ(girder->DistributedLoads.GetCount(), 3);
    EXPECT_EQ(girder->DistributedLoads.GetAt(0)->Name, L"DL01");
    // The value of lleft identifies the load whatever its name. The first is still the one with
    // -2.5, once DL07 and now DL01, and the third the one with -1.0, once DL01 and now DL03. The
    // numbers follow the position and the loads themselves do not move.
    EXPECT_EQ(girder->DistributedLoads.GetAt(0)->lleft, -2.5);
    EXPECT_EQ(girder->DistributedLoads.GetAt(2)->Name, L"DL03");
    EXPECT_EQ(girder->DistributedLoads.GetAt(2)->lleft, -1.0);
    EXPECT_EQ(copy.GetNode(3)->NodeLoads.at(0).Name, L"NL01");
    EXPECT_EQ(copy.GetBeam(2)->TemperatureLoads.GetAt(0)->dT, 40.0);
}

// A node load made without its node's name (as the load sheets make it) is stored under the node it was
// added to and comes back there.
TEST_F(ReadText, NodeLoadAddedWithoutNodeNameComesBackAtItsNode) {
    FrameModel original;
    BuildSampleModel(original);
    // NodeName stays empty here. The record in the file begins with the node's name, so the writer
    // has to take it from the node that holds the load, or the reader could not tell where the
    // load belongs.
    NodeLoad load;
    load.LoadCaseName = L"LC01";
    load.X = 7.5;
    original.FindNode(L"N03")->AddNodeLoad(load);
    FrameModel copy;
    ASSERT_TRUE(copy.ReadText(WriteDocument(DocumentAround(Write(original)))));
    const Node* node = copy.FindNode(L"N03");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->NodeLoads.size(), 1u);
    EXPECT_EQ(node->NodeLoads[0].X, 7.5);
    EXPECT_EQ(node->NodeLoads[0].NodeName, L"N03");
    // The equal totals rule out that the load was stored a second time under another node or that
    // one of the sample's own loads got lost.
    EXPECT_EQ(copy.CountNodeLoads(), original.CountNodeLoads());
}

// A model with nodes, supports, materials and load cases but no frame element is written and read like any
// other.
TEST_F(ReadText, ModelWithoutFrameElementsComesBack) {
    FrameModel original;
    BuildSampleModel(original);
    // Only the elements are removed. Sections and materials are lists of their own and stay
    // although nothing refers to them any more, hence the 3 materials and 5 sections expected
    // below.
    original.Beams.Clear(true);
    const std::wstring text = Write(original);
    FrameModel copy;
    EXPECT_TRUE(copy.ReadText(WriteDocument(DocumentAround(text))));
    EXPECT_EQ(copy.GetNodeCount(), 4);
    EXPECT_EQ(copy.GetMaterialCount(), 3);
    EXPECT_EQ(copy.GetSectionCount(), 5);
    EXPECT_EQ(Write(copy), text);
}

// Names with blanks come back with "_" and empty names with the kind's zero name; the references between the
// objects still resolve.
TEST_F(ReadText, NamesWithBlanksKeepTheirReferences) {
    FrameModel original;
    // Values in a record are separated by blanks, so a name with a blank would count as two words
    // and shift everything behind it. An empty name would be no word at all and shift the record
    // the other way. Both need a replacement in the file.
    original.AddNode(std::make_unique<Node>(0.0, 0.0))->Name = L"left foot";
    original.AddNode(std::make_unique<Node>(0.0, 3.0))->Name = L"";
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"main column";
    beam->StartNodeName = L"left foot";
    // This reference is as empty as the second node's name. Both have to get the same replacement,
    // N00, or the element would lose its end node.
    beam->EndNodeName = L"";
    beam->MaterialName = L"S 235";
    beam->SetSection(L"my series", L"a b");
    // The unique_ptr is moved into the model, so from here on the element is reached through the
    // returned pointer, which is needed again for the point load.
    VexaBeam* added = original.AddBeam(std::move(beam));
    auto section = std::make_unique<Section>();
    section->Series = L"my series";
    section->Name = L"a b";
    original.AddSection(std::move(section));
    auto steel = std::make_unique<Material>();
    steel->Name = L"S 235";
    original.AddMaterial(std::move(steel));
    // The model already has one load case from its set-up. It is renamed instead of adding
    // another, so that the point load below refers to a case whose name has a blank.
    original.GetLoadCase(0)->Name = L"dead load";
    auto load = std::make_unique<PointLoad>();
    load->LoadCaseName = L"dead load";
    added->AddPointLoad(std::move(load));
    FrameModel copy;
    EXPECT_TRUE(copy.ReadText(WriteDocument(DocumentAround(Write(original)))));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(copy.GetBeamCount(), 1);
    const VexaBeam* read = copy.GetBeam(0);
    EXPECT_EQ(read->Name, L"main_column");
    // A pointer that is not null shows that the replacement was made alike in the object's own
    // name and in the reference to it. If only one side were changed, the lookup by name would
    // find nothing.
    ASSERT_NE(read->GetStartNode(), nullptr);
    EXPECT_EQ(read->GetStartNode()->Name, L"left_foot");
    ASSERT_NE(read->GetEndNode(), nullptr);
    EXPECT_EQ(read->GetEndNode()->Name, L"N00");
    ASSERT_NE(read->GetSection(), nullptr);
    EXPECT_EQ(read->GetSection()->Name, L"a_b");
    ASSERT_NE(read->GetMaterial(), nullptr);
    ASSERT_EQ(read->PointLoads.GetCount(), 1);
    EXPECT_NE(read->PointLoads.GetAt(0)->GetLoadCase(), nullptr);
}

// Reads a hand-written document of the current layout with two load cases, then one that ends
// after [GLOBALS]. The set-up's own case LC01 must give way in the first and stay in the second.
TEST_F(ReadText, LoadCasesOfTheFileReplaceTheDefault) {
    // The twelve line feeds are the twelve legend lines of [SECTIONS], left empty; with one fewer,
    // the count 0 would be skipped as a legend. Each load case takes two lines, its values and its
    // comment, so the empty line after S is its empty comment. The last two of the fifteen factors
    // are the envelope flags, both 1.
    const std::wstring rest =
        L"[NODES]\r\nl\r\n0\r\n\r\n[SUPPORTS]\r\nl\r\n0\r\n\r\n[MATERIAL]\r\nl\r\n0\r\n\r\n[SECTIONS]\r\n" +
        std::wstring(12, L'\n') +
        L"0\r\n\r\n[BEAMS]\r\nl\r\nl\r\n0\r\n\r\n"
        L"[LOADCASES]\r\nlegend\r\nlegend\r\n1.35  1.1  0.9  1.5  1  1.5  1.5  1.1  1.3  0.6  0.8  0.9  0.3  "
        L"1  1\r\n"
        L"2\r\nG  1  0\r\nown weight\r\nS  5  0\r\n\r\n"
        L"[LOADCOMBINATIONS]\r\nl\r\n0\r\n\r\n[DISTRIBUTED_LOADS]\r\nl\r\n0\r\n\r\n[IMPERFECTIONS]"
        L"\r\nl\r\n0\r\n\r\n"
        L"[CONCENTRATED_LOADS]\r\nl\r\n0\r\n\r\n[THERMAL_LOADS]\r\nl\r\n0\r\n\r\n[NODE_LOADS]\r\nl\r\n0\r\n";
    FrameModel model;
    EXPECT_TRUE(model.ReadText(WriteDocument(
        DocumentAround(ModelText(218, L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1  1  1", rest)))));
    EXPECT_TRUE(Messages().empty());
    // Two and not three: the file's cases take the place of the one from the set-up instead of
    // being added to it.
    ASSERT_EQ(model.GetLoadCaseCount(), 2);
    EXPECT_EQ(model.GetLoadCase(0)->Name, L"G");
    EXPECT_EQ(model.GetLoadCase(0)->Comments, L"own weight");
    EXPECT_EQ(model.GetLoadCase(1)->LoadType, LoadCase::Snow);
    EXPECT_TRUE(Globals.Factors.LCEnvelopes);
    EXPECT_TRUE(Globals.Factors.StaticEquilibrium);
    // A document without the sections from [NODES] on is damaged; the set-up's load case stays.
    FrameModel other;
    EXPECT_FALSE(other.ReadText(WriteDocument(
        DocumentAround(ModelText(218, L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1  1  1", L"")))));
    // The list was still empty after the first document, so this one message comes from the
    // second.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Holds(Messages()[0], L"section [NODES] is missing"));
    ASSERT_EQ(other.GetLoadCaseCount(), 1);
    EXPECT_EQ(other.GetLoadCase(0)->Name, L"LC01");
}

// Version 1.50: one [GLOBALS] legend line; snap to CheckDiagonal are read, kN and Eurocode are not. RCFixity
// and MinAs are never read back.
TEST_F(ReadText, GlobalsOfVersion150) {
    // The file has no value for kN or RCFixity. Both are set to false beforehand, so that a reader
    // which switched them on would show.
    Globals.kN = false;
    Globals.RC.RCFixity = false;
    FrameModel model;
    // The nine values are snap 0.02, NumIt 3, two flags 1, GraficsPlaces 20, HoldRotation 0, the
    // limits 0.5 and 0.25 and CheckDiagonal 0. If kN were read although it only comes above 1.52,
    // it would take the 0 meant for HoldRotation, and MaxDisp would end up with 0.25 instead of
    // 0.5.
    const std::wstring text = ModelText(150, L"0.02  3  1  1  20  0  0.5  0.25  0", EmptyModelLists(150));
    EXPECT_TRUE(model.ReadText(WriteDocument(DocumentAround(text, 150))));
    EXPECT_EQ(GetProgramPaths().GetFileVersion(), 1.5);
    EXPECT_EQ(model.snap, 0.02);
    EXPECT_EQ(model.NumIt, 3);
    EXPECT_TRUE(model.CalcWithShearDisp);
    EXPECT_TRUE(model.AutoSelfWeight);
    EXPECT_EQ(Globals.GraficsPlaces, 20);
    EXPECT_FALSE(model.HoldRotation);
    EXPECT_EQ(model.MaxDisp, 0.5);
    EXPECT_EQ(model.MaxRot, 0.25);
    EXPECT_FALSE(model.CheckDiagonal);
    EXPECT_FALSE(Globals.kN);
    EXPECT_TRUE(Globals.Eurocode);
    EXPECT_FALSE(Globals.RC.RCFixity);
    EXPECT_EQ(model.Element, L"Hall");
    EXPECT_EQ(model.Description, L"Described [NODES] here");
    EXPECT_TRUE(Messages().empty());
}

// A file without a version is read by the rules of 1.0: one legend line in each section and only
// the first four [GLOBALS] values. The document ends after its single node and is still read with
// success, whereas one of version 2.18 that breaks off early is reported as damaged.
TEST_F(ReadText, FileWithoutVersionIsVersion10) {
    FrameModel model;
    const std::wstring text = ModelText(-1, L"0.01  2  0  1", L"[NODES]\r\nlegend\r\n1\r\nA  1.5  2.5\r\n");
    EXPECT_TRUE(model.ReadText(WriteDocument(DocumentAround(text, -1))));
    EXPECT_EQ(GetProgramPaths().GetFileVersion(), 1.0);
    EXPECT_EQ(model.snap, 0.01);
    EXPECT_EQ(model.NumIt, 2);
    ASSERT_EQ(model.GetNodeCount(), 1);
    EXPECT_EQ(model.GetNode(0)->OrgZ, 2.5);
}

// A file of version 1.2: supports without angle, six [SECTIONS] legend lines and the old section records,
// one [BEAMS] legend line and elements without truss flag, foundation and stability values; element section
// names get "---" as their sections do.
TEST_F(ReadText, OldRecordsOfVersion12) {
    const std::wstring rest =
        L"[NODES]\r\nlegend\r\n2\r\nN1  0.000000  0.000000\r\nN2  4.000000  0.000000\r\n\r\n"
        L"[SUPPORTS]\r\nlegend\r\n1\r\nN1  -1.000000  -1.000000  0.000000\r\n\r\n"
        L"[MATERIAL]\r\nlegend\r\n1\r\n1  S235  210000000  81000000  240  138.56  0.000012  0.3  7850  1.1  "
        L"1.1\r\n\r\n"
        L"[SECTIONS]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n3\r\n"
        L"1  SE  HEA100  96  21.2  5.5  349  45  7  8  9\r\n"
        L"0  SE  R10  10  100  80  833\r\n"
        L"3  TS  T1  20  10\r\n\r\n"
        L"[BEAMS]\r\nlegend\r\n1\r\nFE1  N1  N2  SE HEA100  S235  1.00 1.00 1.00 1.00 1.00 1.00 10\r\n 1 0 "
        L"0.5 0.6 0 0\r\n";
    FrameModel model;
    // At 120 the [GLOBALS] line ends after four values, because the fifth only comes above 1.2.
    // The document also stops after [BEAMS], which a file this old may do without a message.
    EXPECT_TRUE(model.ReadText(WriteDocument(DocumentAround(ModelText(120, L"0.005  1  0  0", rest), 120))));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(model.GetSectionCount(), 3);
    const Section* hea = model.GetSection(0);
    EXPECT_EQ(hea->Name, L"HEA100---");
    EXPECT_EQ(hea->Type, Section::TypeGeneric);
    EXPECT_DOUBLE_EQ(hea->h, 0.096); // 96 mm
    EXPECT_DOUBLE_EQ(hea->b, 0.096);
    EXPECT_DOUBLE_EQ(hea->zs, 0.045); // read from the record, 45 mm
    EXPECT_DOUBLE_EQ(hea->A, 21.2e-4);
    // The old record holds no shear area of this kind. It is the area less the value behind it:
    // 21.2 - 5.5 = 15.7 cm².
    EXPECT_DOUBLE_EQ(hea->Avy, (21.2 - 5.5) * 1e-4);
    EXPECT_DOUBLE_EQ(hea->It, 349e-8);
    const Section* generic = model.GetSection(1);
    EXPECT_DOUBLE_EQ(generic->h, 0.1); // 10 cm
    // The record has no value for this one; it is half of the height, 0.1 / 2.
    EXPECT_DOUBLE_EQ(generic->zs, 0.05);
    const Section* timber = model.GetSection(2);
    EXPECT_EQ(timber->Type, Section::TypeTimberRect);
    EXPECT_DOUBLE_EQ(timber->h, 0.2); // 20 cm, stored where the class reads mm
    EXPECT_DOUBLE_EQ(timber->b, 0.1);
    EXPECT_EQ(model.GetNode(0)->GetSupport()->Angle, 0.0);
    ASSERT_EQ(model.GetBeamCount(), 1);
    const VexaBeam* beam = model.GetBeam(0);
    EXPECT_EQ(beam->SectionName, L"HEA100---");
    // The element's record names the section HEA100, but the section is now called HEA100---. The
    // lookup succeeds only because the element's reference gets the same ending.
    EXPECT_NE(beam->GetSection(), nullptr);
    EXPECT_TRUE(beam->CompressionOnly);
    EXPECT_FALSE(beam->TensionOnly);
    EXPECT_EQ(beam->Offsets[0], 0.5);
    EXPECT_EQ(beam->Offsets[1], 0.6);
    EXPECT_EQ(beam->beta, 1.0);
}

// Version-dependent fields: the load type 5 of files before 2.04 is "other", a concrete section of 1.74 has
// its model-column flag but no sway flag, a node load of 1.92 no settlement flag, and a timber material
// of 2.16 has E005 and betaM but no G005, so that both fractile moduli are derived from betaM 0.1
// (factor 1.2).
TEST_F(ReadText, VersionRulesOfRecords) {
    struct Case {
        int version;
        int loadType;
        bool sway;
        bool settlement;
    };
    // 203 and 204 lie on both sides of the change of load type 5, 192 and 193 on both sides of the
    // settlement flag. 174 is there for the concrete section without a sway flag.
    for (const Case& c : {Case{203, 8, false, true}, Case{204, 5, false, true}, Case{174, 8, true, false},
                          Case{192, 8, false, false}, Case{193, 8, false, true}}) {
        SCOPED_TRACE(c.version);
        // The text is the same for all five versions. Where a version does not know the last value
        // of a record, that value stays unread: the final 0 of the section for 1.74 and the final
        // 1 of the node load for 1.92. The members then show what they have without the file, Sway
        // true and bSettlement false, each the opposite of the value written. The factors line
        // leaves out kmod_S, which none of these versions has.
        const std::wstring rest =
            L"[NODES]\r\nl\r\n1\r\nN01  0  0\r\n\r\n[SUPPORTS]\r\nl\r\n0\r\n\r\n[MATERIAL]\r\nl\r\n0\r\n\r\n"
            L"[SECTIONS]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n1\r\n"
            L"20  CS  01  60  30  4  4  0  0  0\r\n\r\n[BEAMS]\r\nl\r\n0\r\n\r\n"
            L"[LOADCASES]\r\nl\r\nl\r\n1.35  1.1  0.9  1.5  1  1.5  1.5  1.1  1.3  0.6  0.8  0.3  0  "
            L"0\r\n1\r\nLC01  5  0\r\n\r\n\r\n"
            L"[LOADCOMBINATIONS]\r\nl\r\n0\r\n\r\n[DISTRIBUTED_LOADS]\r\nl\r\n0\r\n\r\n[IMPERFECTIONS]"
            L"\r\nl\r\n0\r\n\r\n"
            L"[CONCENTRATED_LOADS]\r\nl\r\n0\r\n\r\n[THERMAL_LOADS]\r\nl\r\n0\r\n\r\n"
            L"[NODE_LOADS]\r\nl\r\n1\r\nN01  LC01  0  0  0  0  0.01  0  1\r\n";
        // Twelve values, snap to E-E. RCFixity and MinAs are left out, as they are not read back
        // anyway.
        const std::wstring globals = L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1";
        FrameModel model;
        model.ReadText(WriteDocument(DocumentAround(ModelText(c.version, globals, rest), c.version)));
        // The result of ReadText is not looked at above, so this count and the one of the sections
        // make sure that the records were reached before they are used.
        ASSERT_EQ(model.GetLoadCaseCount(), 1);
        EXPECT_EQ(model.GetLoadCase(0)->LoadType, c.loadType);
        ASSERT_EQ(model.GetSectionCount(), 1);
        const auto* concrete = static_cast<ConcreteSection*>(model.GetSection(0));
        EXPECT_EQ(concrete->ModelColumn, false);
        EXPECT_EQ(concrete->Sway, c.sway);
        ASSERT_EQ(model.GetNode(0)->NodeLoads.size(), 1u);
        EXPECT_EQ(model.GetNode(0)->NodeLoads[0].bSettlement, c.settlement);
    }
}

// The record of 2.16 gives E005 as 9000000 but has no G005. The moduli are then derived as a pair:
// E005 becomes 12000000 / 1.2 = 10000000, which replaces the value read, and G005 becomes 600000 /
// 1.2 = 500000.
TEST_F(ReadText, TimberOfVersion216DerivesFractileModuli) {
    FrameModel model;
    const std::wstring rest =
        L"[NODES]\r\nl\r\n0\r\n\r\n[SUPPORTS]\r\nl\r\n0\r\n\r\n[MATERIAL]\r\nl\r\n1\r\n"
        L"3  GL  12000000  9000000  600000  24  2.7  16.5  24  0.1  0.000005  0.2  420  1.3  1.3\r\n";
    // The document stops after [MATERIAL], which is too early for a file of this version, so the
    // result is left aside and only the material is checked.
    model.ReadText(WriteDocument(
        DocumentAround(ModelText(216, L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1", rest), 216)));
    ASSERT_EQ(model.GetMaterialCount(), 1);
    const Material* timber = model.GetMaterial(0);
    EXPECT_EQ(timber->betaM, 0.1);
    EXPECT_DOUBLE_EQ(timber->G005, 600000.0 / 1.2);
    EXPECT_DOUBLE_EQ(timber->E005, 12000000.0 / 1.2);
    EXPECT_EQ(timber->Rho, 420.0);
}

// A steel record holds no fractile moduli: both follow from the mean values with the factor 1.5 of betaM 0.2.
TEST_F(ReadText, SteelMaterialDerivesFractileModuli) {
    std::wistringstream in(L"1  S235  210000000  81000000  235  135.7  0.000012  0.3  7850  1.0  1.1");
    Material steel;
    steel.ReadText(in);
    EXPECT_FALSE(in.fail());
    // 81000000 / 1.5 = 54000000, and for E005 210000000 / 1.5 = 140000000.
    EXPECT_DOUBLE_EQ(steel.G005, 81000000.0 / 1.5);
    EXPECT_DOUBLE_EQ(steel.E005, 210000000.0 / 1.5);
    std::wistringstream concreteRecord(L"2  C25/30  30500000  0.00001  0.2  2500  1.5  1.5");
    Material concrete;
    // A concrete record holds neither of these two values. They are filled with others first to
    // show that reading sets them itself, to 0 and 240, so that nothing of an object's earlier
    // content remains.
    concrete.G = 5.0;
    concrete.fyk = 500.0;
    concrete.ReadText(concreteRecord);
    EXPECT_FALSE(concreteRecord.fail());
    EXPECT_EQ(concrete.G, 0.0);
    EXPECT_EQ(concrete.fyk, 240.0);
    EXPECT_EQ(concrete.fvk, 138.56);
    EXPECT_EQ(concrete.GammaM1, 1.5);
}

// A support without a model reads no angle; an element before 1.76 has beta 1, from 1.76 on it reads it.
TEST_F(ReadText, ElementStabilityValuesByVersion) {
    for (const auto& [version, beta] : {std::pair{1.75, 1.0}, std::pair{1.76, 2.5}}) {
        GetProgramPaths().SetFileVersion(version);
        FrameModel model;
        VexaBeam beam;
        beam.Model = &model;
        // Values unlike the expected ones, so that a member the reader merely left alone would
        // show. At 1.75 beta has to be set back to 1, and cThetak has to become 0 in both
        // versions.
        beam.beta = 7.0;
        beam.cThetak = 3.0;
        // An element's own ReadText starts at the section; its name and its two nodes are not part
        // of this text. After the 10 come two flags, the truss flag and two foundation values, all
        // 0. At 1.76 the 2.5 is beta and the four zeros are the offsets. At 1.75 the 2.5 is
        // already the first offset, and the last 0 stays unread.
        std::wistringstream in(L"SE 01  S235  1 1 1 1 1 1 10 0 0 0 0 0 2.5 0 0 0 0");
        beam.ReadText(in);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(beam.beta, beta);
        EXPECT_EQ(beam.betaz, 1.0);
        EXPECT_EQ(beam.cThetak, 0.0);
    }
}

// A path that cannot be opened gives one message and false. The node added before and the set-up's
// load case are both still there, so a failed opening must not clear the model first.
TEST_F(ReadText, UnopenablePathIsReportedAndLeavesTheModel) {
    FrameModel model;
    model.AddNode(std::make_unique<Node>(1.0, 1.0));
    EXPECT_FALSE(model.ReadText(WidePath(TempPath("missing.vmd"))));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(model.GetNodeCount(), 1);
    EXPECT_EQ(model.GetLoadCaseCount(), 1);
}

// The search takes a header only as the first word of a line, and stops at "[END]" found so.
TEST_F(ReadText, SeekSectionMatchesWholeFirstWordsOfLines) {
    // The first line has the header as its second word, and the second line has a longer word that
    // only begins with it. The third matches although blanks stand around it. The argument 2 skips
    // the two legend lines, so that the stream stands before the 7.
    std::wistringstream in(
        L"Text [NODES] in a drawing\r\n  [NODES]x\r\n [NODES]  \r\nlegend 1\r\nlegend 2\r\n7\r\n");
    EXPECT_TRUE(FrameModel::SeekSection(in, L"[NODES]", 2));
    int count = 0;
    in >> count;
    EXPECT_EQ(count, 7);
    // "[END]" behind another word does not stop the search, but as the first word it does, so the
    // [NODES] after it is never reached.
    std::wistringstream end(L"Text [END]\r\n[END]\r\n[NODES]\r\n");
    EXPECT_FALSE(FrameModel::SeekSection(end, L"[NODES]", 0));
    std::wistringstream none(L"[NODE]\r\n");
    EXPECT_FALSE(FrameModel::SeekSection(none, L"[NODES]", 0));
}

// Each [GLOBALS] gate read at its threshold and one hundredth above: a test for versions above 1.2 is false
// for 1.2 itself. A [VERSION] value with rounding noise counts in whole hundredths (120.0000001 is 1.2,
// 152.9999999 is 1.53). A file of an older version holds only the values read for it, in table order.
TEST_F(ReadText, GlobalsVersionGates) {
    // A model that reads nothing, to tell which values must remain where the file's version does
    // not hold them.
    const FrameModel defaults;
    for (const std::wstring version : {L"120", L"121", L"120.0000001", L"140", L"141", L"142", L"150", L"151",
                                       L"152", L"153", L"152.9999999"}) {
        SCOPED_TRACE(version);
        // Rounding and not cutting off: 152.9999999 has to become 153, where a plain conversion to
        // int would give 152 and close the gate for kN.
        const int hundredths = static_cast<int>(std::lround(std::stod(version)));
        std::wstring globals = L"0.02  3  1  1";
        if (hundredths > 120)
            globals += L"  20";
        if (hundredths > 152)
            globals += L"  0";
        if (hundredths > 120)
            globals += L"  1";
        if (hundredths > 140)
            globals += L"  0.5  0.25";
        // The opposite of the default is written, so that a value that was read can be told from
        // one that was kept, whichever the default is.
        if (hundredths > 141)
            globals += L"  " + std::wstring(defaults.CheckDiagonal ? L"0" : L"1");
        if (hundredths > 150)
            globals += L"  0  0";
        // Globals outlives the model and still holds what the previous version's file set. These
        // four are set back each time, to values other than those in the file, so that a value not
        // read shows as 10 or true.
        Globals.kN = true;
        Globals.GraficsPlaces = 10;
        Globals.Eurocode = true;
        Globals.EE = true;
        // DocumentAround is given its version as a whole number and cannot produce 120.0000001. So
        // 999 is written first and then replaced as text. The 7 characters are the three digits
        // with the line ends on both sides, which keeps a 999 within another line from being hit.
        std::wstring document = DocumentAround(ModelText(hundredths, globals, L""), 999);
        document.replace(document.find(L"\r\n999\r\n"), 7, L"\r\n" + version + L"\r\n");
        FrameModel model;
        model.ReadText(WriteDocument(document));
        // Compared exactly: 120.0000001 must give the very same number as 120 / 100.0, with no
        // rounding noise left for the later version tests.
        EXPECT_EQ(GetProgramPaths().GetFileVersion(), hundredths / 100.0);
        EXPECT_EQ(model.snap, 0.02);
        EXPECT_EQ(model.NumIt, 3);
        EXPECT_EQ(Globals.GraficsPlaces, hundredths > 120 ? 20 : 10);
        EXPECT_EQ(model.HoldRotation, hundredths > 120 ? true : defaults.HoldRotation);
        EXPECT_EQ(Globals.kN, hundredths <= 152);
        EXPECT_EQ(model.MaxDisp, hundredths > 140 ? 0.5 : defaults.MaxDisp);
        EXPECT_EQ(model.MaxRot, hundredths > 140 ? 0.25 : defaults.MaxRot);
        EXPECT_EQ(model.CheckDiagonal, hundredths > 141 ? !defaults.CheckDiagonal : defaults.CheckDiagonal);
        EXPECT_EQ(Globals.Eurocode, hundredths <= 150);
        EXPECT_EQ(Globals.EE, hundredths <= 150);
    }
}

// One record of every kind of a file of the current layout, written by hand: the values land in their members
// and the record units become metres and kN (mm × 0.001, cm² × 1e-4, cm⁴ × 1e-8).
TEST_F(ReadText, HandWrittenRecordsOfEveryKind) {
    // Neighbouring values mostly differ, so that a reader which is one place off puts a wrong
    // number into some member checked below. The factors, for example, run 1.6, 1.15, 1.25 where
    // O, gammaMs and gammaMt are expected.
    const std::wstring rest =
        L"[NODES]\r\nName         x[m]:       z[m]:\r\n2\r\nN01  0.000000  0.000000\r\nN02  4.500000  "
        L"-1.250000\r\n\r\n"
        L"[SUPPORTS]\r\nl\r\n1\r\nN02  -1.000000  25000.000000  0.000000  0.523599\r\n\r\n"
        L"[MATERIAL]\r\nl\r\n1\r\n1  S235  210000000.000000  81000000.000000  235.000000  135.700000  "
        L"0.000012  "
        L"0.300000  7850.000000  1.000000  1.100000\r\n\r\n"
        L"[SECTIONS]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n2\r\n"
        L"0  SE  01  300  200  150  100  53  31  17  21  8356  604  \r\n"
        L"2  IPE  300  300  150  7.1  10.7  15  1  0  \r\n\r\n"
        L"[BEAMS]\r\nl\r\nl\r\n1\r\nFE01  N01  N02  IPE 300  S235  1.00 0.00 1.00 1.00 0.00 1.00 14\r\n"
        L" 1 0 1 100.000000 2000.000000 2.000000 0.700000 0.500000 12.500000 1 0.500000 1.250000 0.000000 "
        L"0.000000\r\n"
        L"[LOADCASES]\r\nl\r\nl\r\n"
        L"1.4  1.2  0.95  1.55  1.05  1.45  1.6  1.15  1.25  0.65  0.85  0.95  0.35  1  0\r\n2\r\n"
        L"G  1  0\r\nown weight\r\nS  5  1\r\n\r\n\r\n"
        L"[LOADCOMBINATIONS]\r\nl\r\n1\r\nLCB01  1  1.100000  0.900000  2 G 1.350000 S "
        L"1.500000\r\nULS\r\n\r\n"
        L"[DISTRIBUTED_LOADS]\r\nl\r\n1\r\nFE01  G  0.500000  4.000000  -2.500000  -5.000000  0.250000  "
        L"0.500000  2\r\n\r\n"
        L"[IMPERFECTIONS]\r\nl\r\n1\r\nFE01  S  0.005000  0.012000\r\n\r\n"
        L"[CONCENTRATED_LOADS]\r\nl\r\n1\r\nFE01  S  3.125000  1.500000  -12.000000  2.250000  0.001000  "
        L"-0.002000  "
        L"0.003000  1\r\n\r\n"
        L"[THERMAL_LOADS]\r\nl\r\n1\r\nFE01  S  30.000000  -10.000000  \r\n\r\n"
        L"[NODE_LOADS]\r\nl\r\n1\r\nN02  S  10.000000  -5.000000  1.000000  0.000000  0.010000  0.000000  "
        L"1\r\n";
    FrameModel model;
    const std::wstring globals = L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1  0  0";
    EXPECT_TRUE(model.ReadText(WriteDocument(DocumentAround(ModelText(218, globals, rest), 218))));
    EXPECT_TRUE(Messages().empty());

    ASSERT_EQ(model.GetNodeCount(), 2);
    const Node* n2 = model.GetNode(1);
    EXPECT_EQ(n2->Name, L"N02");
    EXPECT_EQ(n2->OrgX, 4.5);
    EXPECT_EQ(n2->CurrentZ, -1.25);
    ASSERT_NE(n2->GetSupport(), nullptr);
    // The support's record names N02, so only that node may have one; the first node has to stay
    // without.
    EXPECT_EQ(model.GetNode(0)->GetSupport(), nullptr);
    EXPECT_EQ(n2->GetSupport()->StiffnessX, -1.0);
    EXPECT_EQ(n2->GetSupport()->StiffnessZ, 25000.0);
    EXPECT_EQ(n2->GetSupport()->Angle, 0.523599);

    ASSERT_EQ(model.GetMaterialCount(), 1);
    const Material* steel = model.GetMaterial(0);
    EXPECT_EQ(steel->fvk, 135.7);
    EXPECT_EQ(steel->AlphaT, 0.000012); // AlphaT stands before nue
    EXPECT_EQ(steel->nue, 0.3);
    EXPECT_EQ(steel->GammaM1, 1.1);

    ASSERT_EQ(model.GetSectionCount(), 2);
    const Section* generic = model.GetSection(0);
    // Values that are converted, such as 300 × 0.001, can differ from 0.3 in their last bits. They
    // are compared with EXPECT_DOUBLE_EQ, which allows for that, while values taken over unchanged
    // are compared exactly.
    EXPECT_DOUBLE_EQ(generic->h, 0.3);     // 300 mm
    EXPECT_DOUBLE_EQ(generic->b, 0.2);     // 200 mm
    EXPECT_DOUBLE_EQ(generic->zs, 0.15);   // 150 mm
    EXPECT_DOUBLE_EQ(generic->ys, 0.1);    // 100 mm
    EXPECT_DOUBLE_EQ(generic->A, 53e-4);   // 53 cm²
    EXPECT_DOUBLE_EQ(generic->Avy, 31e-4); // 31 cm²
    EXPECT_DOUBLE_EQ(generic->Avz, 17e-4); // 17 cm²
    EXPECT_DOUBLE_EQ(generic->It, 21e-8);  // 21 cm⁴
    EXPECT_DOUBLE_EQ(generic->Iy, 8356e-8);
    EXPECT_DOUBLE_EQ(generic->Iz, 604e-8);
    const auto* ipe = static_cast<const SteelSectionI*>(model.GetSection(1));
    EXPECT_EQ(ipe->Type, Section::TypeSteelI);
    EXPECT_DOUBLE_EQ(ipe->h, 0.3);
    EXPECT_DOUBLE_EQ(ipe->b, 0.15);
    EXPECT_DOUBLE_EQ(ipe->tw, 0.0071);
    EXPECT_DOUBLE_EQ(ipe->tf, 0.0107);
    EXPECT_DOUBLE_EQ(ipe->r, 0.015);
    EXPECT_TRUE(ipe->HalfSection);
    EXPECT_FALSE(ipe->Rotated);

    ASSERT_EQ(model.GetBeamCount(), 1);
    const VexaBeam* beam = model.GetBeam(0);
    EXPECT_EQ(beam->SectionName, L"300");
    // The same object, not just one of the same name: the pair IPE and 300 in the element's record
    // has to lead to the section held by this model.
    EXPECT_EQ(beam->GetSection(), ipe);
    EXPECT_EQ(beam->MaterialName, L"S235");
    EXPECT_EQ(beam->M2, 0.0);
    EXPECT_EQ(beam->N1, 0.0);
    EXPECT_EQ(beam->N2, 1.0);
    EXPECT_EQ(beam->no_places, 14);
    EXPECT_TRUE(beam->CompressionOnly);
    EXPECT_TRUE(beam->Truss);
    EXPECT_EQ(beam->AxialFoundationModulus, 100.0);
    EXPECT_EQ(beam->FoundationModulus, 2000.0);
    EXPECT_EQ(beam->beta, 2.0);
    EXPECT_EQ(beam->betaz, 0.7);
    EXPECT_EQ(beam->betaLT, 0.5);
    EXPECT_EQ(beam->cThetak, 12.5);
    EXPECT_TRUE(beam->StabilityReport);
    EXPECT_EQ(beam->Offsets[1], 1.25);

    EXPECT_EQ(Globals.Factors.gammaG_sup, 1.4);
    EXPECT_EQ(Globals.Factors.O, 1.6);
    EXPECT_EQ(Globals.Factors.gammaMs, 1.15);
    EXPECT_EQ(Globals.Factors.gammaMt, 1.25);
    EXPECT_EQ(Globals.Factors.kmod_S, 0.95);
    EXPECT_EQ(Globals.Factors.psi2, 0.35);
    EXPECT_TRUE(Globals.Factors.LCEnvelopes);
    EXPECT_FALSE(Globals.Factors.StaticEquilibrium);
    ASSERT_EQ(model.GetLoadCaseCount(), 2);
    EXPECT_EQ(model.GetLoadCase(0)->Comments, L"own weight");
    EXPECT_EQ(model.GetLoadCase(1)->LoadType, 5); // from 2.04 on 5 is snow
    EXPECT_TRUE(model.GetLoadCase(1)->secondorder);
    EXPECT_EQ(model.GetLoadCase(1)->Comments, L"");

    ASSERT_EQ(model.GetLoadCombinationCount(), 1);
    const LoadCombination* combination = model.GetLoadCombination(0);
    EXPECT_EQ(combination->kmod, 0.9);
    // The 2 in the record is the number of name and factor pairs that follow it, G 1.35 and S 1.5.
    // The comment stands on a line of its own after them.
    ASSERT_EQ(combination->GetCount(), 2);
    EXPECT_EQ(*combination->LoadCaseNames.GetAt(1), L"S");
    EXPECT_EQ(*combination->Factors.GetAt(0), 1.35);
    EXPECT_EQ(combination->Comments, L"ULS");

    // The load records carry no names of their own. DL01, like IM01, PL01, TL01 and NL01 below, is
    // given while reading, with the count starting at 1 for each kind.
    const DistributedLoad* distributed = beam->FindDistributedLoad(L"DL01");
    ASSERT_NE(distributed, nullptr);
    EXPECT_EQ(distributed->GetLoadCaseName(), L"G");
    EXPECT_EQ(distributed->distl, 4.0);
    EXPECT_EQ(distributed->xldright, 0.5);
    EXPECT_EQ(distributed->Direction, DistributedLoad::SystemGlobal);
    const Imperfection* imperfection = beam->FindImperfection(L"IM01");
    ASSERT_NE(imperfection, nullptr);
    EXPECT_EQ(imperfection->Eccentricity, 0.012);
    const PointLoad* point = beam->FindPointLoad(L"PL01");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->dist, 3.125);
    EXPECT_EQ(point->Z, -12.0);
    EXPECT_EQ(point->yy, 0.003);
    EXPECT_TRUE(point->local);
    const TemperatureLoad* temperature = beam->FindTemperatureLoad(L"TL01");
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->T_bottom, -10.0);
    EXPECT_EQ(temperature->Tm, 10.0); // (30 + (-10)) / 2
    ASSERT_EQ(n2->NodeLoads.size(), 1u);
    EXPECT_EQ(n2->NodeLoads[0].GetName(), L"NL01");
    EXPECT_EQ(n2->NodeLoads[0].YY, 1.0);
    EXPECT_EQ(n2->NodeLoads[0].z, 0.01);
    EXPECT_TRUE(n2->NodeLoads[0].bSettlement);
}

// Every version gate of the element record and of the timber record, read at its threshold (the value is not
// in the file) and one hundredth above (it is). Each record is followed by a marker word that must come next.
TEST_F(ReadText, RecordVersionGates) {
    const VexaBeam fresh;
    // Each gate needs the version at its limit and the one after it. From 2.12 to 2.17 the limits
    // follow one another directly, so one version serves as the step above one gate and as the
    // limit of the next.
    for (const double version :
         {1.01, 1.02, 1.2, 1.21, 1.42, 1.43, 1.75, 1.76, 2.12, 2.13, 2.14, 2.15, 2.16, 2.17}) {
        SCOPED_TRACE(version);
        GetProgramPaths().SetFileVersion(version);
        const auto above = [version](double gate) {
            // Whole hundredths are compared, because a product such as version * 100 need not come
            // out exact and a version at its limit could otherwise seem to lie above it.
            return std::lround(version * 100) > std::lround(gate * 100);
        };
        std::wstring record = L"IPE 300  S235  1.00 1.00 1.00 1.00 1.00 1.00 10\r\n 1 0";
        if (above(1.2))
            record += L" 1";
        if (above(1.42))
            record += L" 10.000000 20.000000";
        if (above(1.75))
            record += L" 2.000000";
        if (above(2.12))
            record += L" 3.000000";
        if (above(2.13))
            record += L" 4.000000";
        if (above(2.14))
            record += L" 5.000000";
        if (above(2.15))
            record += L" 1";
        // The offsets have the lowest gate of all, 1.01, yet they stand at the end of the record.
        // Values of later versions come before them, so one gate set wrongly shifts the offsets
        // too.
        if (above(1.01))
            record += L" 0.100000 0.200000 0.300000 0.400000";
        FrameModel model;
        VexaBeam beam;
        beam.Model = &model;
        std::wistringstream in(record + L"\r\nMARK");
        beam.ReadText(in);
        std::wstring mark;
        in >> mark;
        // With one value too few read, a number would stand here instead of the marker; with one
        // too many, the reader would already have run into the word.
        EXPECT_EQ(mark, L"MARK");
        EXPECT_EQ(beam.Truss, above(1.2) ? true : fresh.Truss);
        EXPECT_EQ(beam.AxialFoundationModulus, above(1.42) ? 10.0 : fresh.AxialFoundationModulus);
        EXPECT_EQ(beam.FoundationModulus, above(1.42) ? 20.0 : fresh.FoundationModulus);
        // The four stability values become 1, 1, 1 and 0 when the file does not have them. Truss,
        // the foundation values, StabilityReport and the offsets are instead compared with those
        // of a new element.
        EXPECT_EQ(beam.beta, above(1.75) ? 2.0 : 1.0);
        EXPECT_EQ(beam.betaz, above(2.12) ? 3.0 : 1.0);
        EXPECT_EQ(beam.betaLT, above(2.13) ? 4.0 : 1.0);
        EXPECT_EQ(beam.cThetak, above(2.14) ? 5.0 : 0.0);
        EXPECT_EQ(beam.StabilityReport, above(2.15) ? true : fresh.StabilityReport);
        EXPECT_EQ(beam.Offsets[3], above(1.01) ? 0.4 : fresh.Offsets[3]);

        // Timber: E005 and betaM above 2.15, G005 above 2.16; without G005 both fractile moduli are derived
        // (betaM 0.1 read: factor 1.2; betaM 0.2 of a new material: factor 1.5).
        std::wstring timber = L"3  C24  11000000";
        // E005 stands before the value 690000, not at the end, so reading it in the wrong version
        // would shift all values after it.
        if (above(2.15))
            timber += L"  7400000";
        timber += L"  690000";
        if (above(2.16))
            timber += L"  460000";
        timber += L"  24  4  14  21";
        if (above(2.15))
            timber += L"  0.1";
        timber += L"  0.000005  0.2  420  1.3  1.3\r\nMARK";
        std::wistringstream timberIn(timber);
        Material material;
        material.ReadText(timberIn);
        timberIn >> mark;
        EXPECT_EQ(mark, L"MARK");
        EXPECT_EQ(material.fck, 21.0);
        EXPECT_EQ(material.Rho, 420.0);
        // Only above 2.16 do the values of the file count. Deriving them there would give 11000000
        // / 1.2, about 9166667, instead of 7400000, and 690000 / 1.2 = 575000 instead of 460000.
        if (above(2.16)) {
            EXPECT_EQ(material.E005, 7400000.0);
            EXPECT_EQ(material.G005, 460000.0);
        } else {
            // At 2.16 E005 is in the file but is still replaced by the derived value, with 1.2
            // from the betaM that was read. Up to 2.15 betaM is missing too, and the 0.2 of a new
            // material gives 1.5, so G005 becomes 690000 / 1.5 = 460000.
            const double factor = above(2.15) ? 1.2 : 1.5;
            EXPECT_DOUBLE_EQ(material.E005, 11000000.0 / factor);
            EXPECT_DOUBLE_EQ(material.G005, 690000.0 / factor);
        }
    }
}
