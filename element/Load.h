// Load: the base of the element loads. A load names its element and its load case and finds both through its
// model (the element it remembers while the model is unchanged); the element's lists delete loads of every
// kind through this class.
#pragma once

#include <string>
#include <iosfwd>

#include "core/CachedReference.h"

class ElementModel;
class FrameModel;
class VexaBeam;
class LoadCase;

class Load {
public:
    virtual ~Load() = default;

    void SetModel(ElementModel* model) { Model = model; }
    void SetLoadCaseName(const std::wstring& name) { LoadCaseName = name; }
    void SetBeamName(const std::wstring& name) { BeamName = name; }
    const std::wstring& GetLoadCaseName() const { return LoadCaseName; }
    VexaBeam* GetBeam() const;
    LoadCase* GetLoadCase() const;
    // The common beginning of the element-load records: the load-case name and two blanks.
    void WriteText(std::wostream& out) const;

    ElementModel* Model = nullptr;
    std::wstring LoadCaseName;
    std::wstring BeamName;

protected:
    friend class FrameModel; // fills the reference of a FrameModel::ResolvedScope

    Load() = default;
    Load(const Load&) = default;
    Load& operator=(const Load&) = default;

    // The inclination of the loaded element, or false when it cannot be found; c = cos a, s = sin a.
    bool GetAxis(double& c, double& s) const;

private:
    CachedReference<VexaBeam> beamReference;
};
