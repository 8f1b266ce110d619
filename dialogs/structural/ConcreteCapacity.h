// The capacity dialogs' computation: the required reinforcement of a concrete section for one pair of design
// actions, and the concrete materials of the library that the dialogs offer.
#pragma once

#include <string>
#include <vector>

class ConcreteSection;
class FrameModel;

struct CapacityResult {
    float As1 = 0, As2 = 0; // cm², bottom and top layer
    float total = 0;        // As1 + As2, or -1 when the design is impossible
};

// The design of the section for Md (kNm) and Nd (kN) with the concrete class at index cls (its position
// among the library's concrete materials).
CapacityResult ComputeCapacity(ConcreteSection& section, int cls, float Md, float Nd);

// The names of the library's reinforced-concrete materials, in library order.
std::vector<std::wstring> LibraryConcreteNames(const FrameModel& model);
// The entry selected at opening: the third of three or more, the first of one or two, none (-1) of none.
int DefaultConcreteEntry(int count);
