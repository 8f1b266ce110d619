// Shared by the analysis driver and the result tables: the prescribed displacement of a node component in a
// result row.
#pragma once

#include <bit>
#include <cstdint>

class FrameModel;
class Node;

// The sum of the prescribed displacements of component c of the node in the row, each node load weighted by
// 1 (its own load case) or by its load case's factor in a combination; false when none is present.
bool PrescribedDisplacementInRow(const FrameModel& model, const Node& node, int row, int c, double& u);

// Whether two numbers are stored alike, bit for bit (+0 and -0 differ, a NaN equals only its own bits).
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
