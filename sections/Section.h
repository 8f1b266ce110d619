// Section: the cross-section of a frame element and the generic section (type 0) whose values are entered.
// Subclasses compute their properties from their dimensions; the getters of A, Avy, Avz, It, Iy and Iz store
// the value they return in the field of the same name. Units: m, m², m³, m⁴ (Iw m⁶); a strength f in kN/m²
// gives forces in kN and moments in kNm; stresses are returned in N/mm² from kN and kNm.
#pragma once
#include <iosfwd>
#include <string>

class Section {
public:
    // Type codes of the section classes.
    enum : int {
        TypeGeneric = 0,
        TypeSteelI = 2,
        TypeSteelO = 3,
        TypeSteelHollowSquare = 4,
        TypeSteelHollowRect = 5,
        TypeSteelIPN = 6,
        TypeSteelU = 7,
        TypeSteelUPE = 8,
        TypeSteelT = 9,
        TypeTimberRect = 10,
        TypeConcreteRect = 20,
        TypeConcreteT = 22,
    };

    Section();
    Section(const Section& other) = default;
    virtual ~Section() = default;

    // The table of virtual operations, in its fixed order.
    virtual Section& operator=(const Section& other);
    virtual double GetYs();
    virtual double GetZs();
    virtual double GetA();
    virtual double GetWebAreaRatio();
    virtual double GetAvy();
    virtual double GetAvz();
    virtual double GetIt();
    virtual double GetIw();
    virtual double GetIy();
    virtual double GetWy();
    virtual double GetIz();
    virtual double GetSy();
    virtual double GetSz();
    virtual double GetCornerStress(double M1, double M2, int corner);
    virtual double GetShearStressY(double V);
    virtual double GetShearStressZ(double V);
    virtual double GetTorsionStressFlange(double T);
    virtual double GetTorsionStressWeb(double T);
    virtual double GetWebDepth();
    virtual double GetFlangeSlenderness();
    virtual double GetWebSlenderness();
    virtual double GetNpl(double f);
    virtual double GetVply(double f);
    virtual double GetVplz(double f);
    virtual double GetWply();
    virtual double GetWplWeb();
    virtual double GetMply(double f);
    virtual double GetWplz();
    virtual double GetMplz(double f);
    virtual double GetMely(double f);
    virtual double GetMelz(double f);
    virtual double GetPerimeter();
    // eps = sqrt(235 / fy), N in kN (tension positive), My and Mz in kNm, fyd in N/mm²; class 1-4, 0 when
    // none.
    virtual int GetSectionClass(double eps, double N, double My, double Mz, double fyd);
    // aboutY true: buckling about the section's y axis; 1 curve a, 2 b, 3 c, 4 d, 0 when none.
    virtual int GetBucklingCurve(bool aboutY);
    virtual Section* Clone();                        // a new section of the same class; the caller owns it
    virtual void WriteText(std::wostream& os) const; // the whole record line, ended by CR LF
    virtual void ReadText(std::wistream& is);        // the record after the type code, without trailing flags

    bool operator==(const Section& other) const;

    std::wstring GetName() const;   // "null" when empty
    std::wstring GetSeries() const; // "null" when empty
    void SetName(const std::wstring& name) { Name = name; }
    void SetSeries(const std::wstring& series) { Series = series; }
    int GetType() const { return Type; }
    double GetHeight() const { return h; }
    double GetWidth() const { return b; }
    bool IsRotated() const { return Rotated; }
    void SetRotated(bool rotated) { Rotated = rotated; }

    // A, Iy and Iz worked out now and returned as they are by GetA, GetIy and GetIz from then on, for a copy
    // that a design asks again and again; the dimensions must not change while it is used.
    void HoldValues();

    double GetAxialStress(double N); // N in kN → N/mm²
    double GetAvyRatio();
    double GetAvzRatio();
    double GetWz();
    double GetRadiusY();
    double GetRadiusZ();
    double GetWebPlasticRatio();
    // Radius term of the lateral-torsional buckling moment: L in m, E and G consistent, cTheta the rotational
    // restraint; sqrt((Iw + L² It G / (E π²)) / I) in m.
    double GetLtbTerm(double L, double E, double G, double cTheta);

    bool IsSteel() const { return Type >= 2 && Type <= 9; }
    bool IsStressDesignType() const { return Type == 0 || (Type >= 2 && Type <= 10); }
    bool IsConcrete() const { return Type >= 20 && Type <= 22; }
    bool IsTimber() const { return Type == 10; }
    bool IsSlab() const { return Type == TypeConcreteRect && b >= 4.0 * h; } // a concrete plate strip

    std::wstring Series; // family code; with the name the section's key in the model
    std::wstring Name;
    double h = 0.0;       // height (extent along z), m
    double b = 0.0;       // width (extent along y), m
    double zs = 0.0;      // centroid below the top edge, m
    double ys = 0.0;      // centroid from the left edge, m
    double A = 0.0;       // m²
    double Avy = 0.0;     // shear area along y, m²
    double Avz = 0.0;     // shear area along z, m²
    double It = 0.0;      // torsion constant, m⁴
    double Iy = 0.0;      // about y (in-plane bending), m⁴
    double Iz = 0.0;      // m⁴
    bool Rotated = false; // turned by 90°: the element bends about the section's z axis
    int Type = TypeGeneric;

protected:
    bool ValuesHeld = false; // set by HoldValues
    // numerator / divisor, or 0 for a zero divisor (the stresses of a degenerate section).
    static double RatioOrZero(double numerator, double divisor) {
        return divisor == 0.0 ? 0.0 : numerator / divisor;
    }
    // Writes the common head: type code, series code, name and h in mm, each followed by two blanks.
    void WriteHead(std::wostream& os) const;
    // Reads series code, name and h (mm).
    void ReadHead(std::wistream& is);
    // The base rule of the corner stresses from the stored zs and ys (moments exchanged when rotated).
    double BaseCornerStress(double M1, double M2, int corner);
};
