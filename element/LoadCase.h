// LoadCase: a named group of loads, solved as one result row. Its load type selects the partial safety factor
// of the load-case envelopes and, for timber, the load-duration class.
#pragma once

#include <string>
#include <iosfwd>

class ElementModel;

class LoadCase {
public:
    // Load types.
    enum : int {
        Permanent = 1,
        Imposed = 2,
        Accidental = 3,
        Wind = 4,
        Snow = 5,
        Temperature = 6,
        Settlement = 7,
        Other = 8
    };

    explicit LoadCase(ElementModel* model = nullptr);

    void Init();
    void SetModel(ElementModel* model) { Model = model; }
    const std::wstring& GetName() const { return Name; }
    std::wstring GetComment() const { return Comments; }
    // The row of this load case: its position in the model's list; 0 without a model or when not listed.
    int GetIndex() const;
    // The name, HTML-escaped, and with a model the subscript "<sub> " type text ",k</sub>" of the report.
    std::wstring GetTypeLabel() const;
    // The partial safety factor of the load type (design factors); 1.0 for an unknown type.
    double GetPartialFactor() const;
    // The two-line [LOADCASES] record; ReadText needs the model.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    ElementModel* Model = nullptr;
    std::wstring Name;
    std::wstring Comments;
    bool secondorder = false;
    int LoadType = Permanent;
};

// The partial safety factor of a load type from the design factors; 1.0 for an unknown type.
double PartialFactorOfLoadType(int loadType);
