// Support: the restraint of one node's three degrees of freedom (x, z, rotation yy). A stiffness of -1 is
// rigid, 0 free, above 0 a spring (kN/m, kNm/rad); the springs act in axes turned by Angle (rad). The support
// holds the node's reactions of every result row and the extremes of the envelope with their accompanying
// triples.
#pragma once

#include <array>
#include <string>
#include <iosfwd>

#include "core/Matrix.h"

class FrameModel;

class Support {
public:
    explicit Support(FrameModel* model = nullptr);
    Support(const Support& other);
    Support& operator=(const Support& other);

    double GetAngle() const { return Angle; }
    // A reaction (x, z) of this support in global axes: rigid components of a turned support are stored in
    // global axes (the numbering does not turn them), springs in the support's turned axes.
    std::array<double, 2> GetGlobalReaction(double x, double z) const;
    void UpdateRotation();
    // The envelope rows of Reactions and ReactionEnvelope from the combinations, or from the load cases.
    void UpdateEnvelope();
    void UpdateDesignEnvelope();
    // The [SUPPORTS] record; without a model ReadText reads no angle.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    std::wstring Name; // the supported node
    FrameModel* Model = nullptr;
    double StiffnessX = 0.0;
    double StiffnessZ = 0.0;
    double StiffnessYY = 0.0;
    double Angle = 0.0;
    Matrix Reactions;        // result rows x 3
    Matrix ReactionEnvelope; // 6 x 3: rows 0-2 the triples of the minima of x, z, yy; rows 3-5 of the maxima
    Matrix Rotation;         // global displacement triple into support axes
    Matrix RotationTransposed;

private:
    // Whether Reactions holds every result row of the model in three columns.
    bool HasAllRows(int rowCount) const { return Reactions.rows >= rowCount && Reactions.cols >= 3; }
};
