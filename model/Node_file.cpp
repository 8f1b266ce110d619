// Node and NodeLoad: their records in the [NODES] and [NODE_LOADS] sections of the document file.
#include <istream>
#include <ostream>

#include "sections/ModelRecord.h"
#include "model/Node.h"

using namespace ModelRecord;

void Node::WriteText(std::wostream& out) const {
    out << FileWord(Name, EmptyNodeName) << L"  " << OrgX << L"  " << OrgZ << L"\r\n";
}

// Only the undeformed position is stored; the current one starts there.
void Node::ReadText(std::wistream& in) {
    ReadWord(in, Name);
    ReadReal(in, OrgX);
    ReadReal(in, OrgZ);
    CurrentX = OrgX;
    CurrentZ = OrgZ;
}

void NodeLoad::WriteText(std::wostream& out) const {
    out << FileWord(NodeName, EmptyNodeName) << L"  " << FileWord(LoadCaseName, EmptyLoadCaseName) << L"  ";
    out << X << L"  " << Z << L"  " << YY << L"  ";
    out << x << L"  " << z << L"  " << yy << L"  " << (bSettlement ? 1 : 0) << L"\r\n";
}

void NodeLoad::ReadText(std::wistream& in) {
    if (!Model)
        return;
    for (double* value : {&X, &Z, &YY, &x, &z, &yy})
        ReadReal(in, *value);
    bSettlement = false;
    if (FileVersion() > 1.92)
        ReadFlag(in, bSettlement);
}
