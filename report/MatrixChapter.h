// The working values of the matrix displacement method chapter, shared by its sections: the chapter's text
// stream, the force factor, the axial-only flag, the printed result rows and the element matrices of the
// first load case, computed apart so that the element's own matrices stay as the analysis left them.
#pragma once

#include <string>
#include <vector>

#include "core/Matrix.h"
#include "report/ReportStream.h"

class FrameModel;
class VexaBeam;

struct MatrixChapter {
    // The element matrices for result row 0.
    struct Element {
        Matrix local, transformation, transformationTransposed, global;
    };

    MatrixChapter(FrameModel& model, int decimals);

    // The name of a printed row: its load case's or combination's.
    std::wstring RowName(int row) const;

    ReportStream out;
    FrameModel& model;
    int P;                 // the report's decimals
    double f;              // force factor: 1 in kN, 1000 in N
    bool axialOnly;        // every element a truss, compression-only or tension-only member
    std::vector<int> rows; // the printed result rows: load cases and combinations, no envelope row
    std::vector<int> dofs; // the element DOFs shown: all six, or without the rotations
    std::vector<Element> elements;
    std::wstring unitLabel; // "[kN],[kNm]" or "[N],[Nm]"
};

// The element's stiffness, transformation and global stiffness for the row, computed on a copy of the
// element.
MatrixChapter::Element ComputeElementMatrices(const VexaBeam& beam, int row);
